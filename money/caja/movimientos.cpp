/*
 * Checks, reads, stores and deletes movements, which live in one database per year. The year of a
 * movement's date decides its file, so changing the date can move it from one file to another.
 * Writes go through a unit of work that also raises the number counter and discards the cached
 * balances affected, and everything takes effect together at confirma. The changes are reported to
 * mdOnline only after that succeeds.
 */
#include "money/caja/movimientos.h"

#include "core/basico/mdOnline.h"
#include "core/basico/saldos_cache.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "documents/numeracion/contadores.h"
#include "platform/db/base.h"
#include "platform/vb/fechas.h"
#include "platform/vb/tecleado.h"

#include <cmath>

namespace movimientos {

namespace {

const QString kMovs = QStringLiteral("Movs");
// deFila reads these columns by name, so a field added there must be added here too.
const QString kColumnas = QStringLiteral("ID, Numero, Fecha, Concepto, Cantidad, Entrada, Banco");

Movimiento deFila(const db::Fila& f) {
    return {f.entero(QStringLiteral("ID")),        f.entero(QStringLiteral("Numero")),
            f.texto(QStringLiteral("Fecha")),      f.texto(QStringLiteral("Concepto")),
            f.real(QStringLiteral("Cantidad")),    int(f.entero(QStringLiteral("Entrada"))),
            f.texto(QStringLiteral("Banco"))};
}

// Returns the first match in one year file. `donde` is SQL text with placeholders, and its values
// travel bound in `p`. A year without a file gives the same empty result as no match; if several
// rows match, the lowest rowid wins.
std::optional<Movimiento> primero(int ano, const QString& donde, const db::Parametros& p) {
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!Basico::existeEnDatos(fichero))
        return std::nullopt;
    db::Base b = Basico::abreBase(fichero);
    const db::Filas f = b.consulta(QStringLiteral("SELECT ") + kColumnas + QStringLiteral(" FROM Movimientos WHERE ") +
                                       donde + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                   p);
    if (f.isEmpty())
        return std::nullopt;
    return deFila(f.first());
}

// The number a new movement takes in `tabla` (Movimientos, qualified as
// the caller reaches it): `numero` when no movement holds it, else the one
// after the highest stored, so a deleted movement's number is not given
// again. Nothing when the table could not be read.
std::optional<qint64> numeroLibre(db::Base& b, const QString& tabla, qint64 numero) {
    const db::Filas f =
        b.consulta(QStringLiteral("SELECT 1 FROM ") + tabla + QStringLiteral(" WHERE Numero = ? LIMIT 1"), {numero});
    if (!f.ok)
        return std::nullopt;
    // If 40 is offered and free, 40 is returned; if it is taken and the highest stored is 57, the
    // result is 58.
    if (f.isEmpty())
        return numero;
    // At least one row exists at this point, so a MAX without a valid value can only mean a failed
    // read.
    const QVariant max = b.consultaValor(QStringLiteral("SELECT MAX(Numero) FROM ") + tabla);
    if (!max.isValid())
        return std::nullopt;
    return max.toLongLong() + 1;
}

}  // namespace

// Turns the typed texts into a movement, or into the first error met together with the box to
// return to. The order of the checks decides which message appears when several boxes are wrong.
Comprobacion comprueba(const Tecleado& t) {
    Comprobacion c;
    const std::optional<QDate> fecha = vb::FechaTecleada(t.fecha);
    if (!fecha)
        return {std::nullopt, QStringLiteral("La fecha no es válida."), Campo::Fecha};
    const double numero = vb::ValTecleado(t.numero);
    // Accepts whole numbers from 0 to 2147483647, the range of the int used for the counter and
    // for the window's next number; 12.5 fails because it differs from its floor.
    if (!vb::EsNumeroTecleado(t.numero) || numero != std::floor(numero) || numero < 0 || numero > 2147483647.0)
        return {std::nullopt, QStringLiteral("El número de movimiento no es válido."), Campo::Numero};
    if (t.banco.trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("Es precios rellenar el banco."), Campo::Banco};
    if (t.banco.size() > 50)
        return {std::nullopt, QStringLiteral("El banco admite como mucho 50 caracteres."), Campo::Banco};
    if (t.concepto.isEmpty())
        return {std::nullopt, QStringLiteral("Se ha de introducir el concepto"), Campo::Concepto};
    if (t.concepto.size() > 255)
        return {std::nullopt, QStringLiteral("El concepto admite como mucho 255 caracteres."), Campo::Concepto};
    const double importe = vb::ValTecleado(t.importe);
    // Tested before the format, so any text that reads as zero gets this message rather than the
    // one for an invalid amount.
    if (importe == 0)
        return {std::nullopt, QStringLiteral("El importe ha de ser distinto de cero."), Campo::Importe};
    // A number followed by anything else is no amount (it was read as its
    // leading digits); past a Single's range it would not read back.
    if (!vb::EsNumeroTecleado(t.importe) || !std::isfinite(importe) || std::fabs(importe) > 3.4e38)
        return {std::nullopt, QStringLiteral("El importe introducido no es válido."), Campo::Importe};
    if (t.entrada != 0 && t.entrada != 1)
        return {std::nullopt, QStringLiteral("Se ha de seleccionar si es una Entrada o una Salida"), Campo::Ninguno};
    // The ID -1 marks it as not stored. The date is kept as yyyyMMdd, so 5 March 2024 becomes
    // "20240305"; guarda takes the year from its first four characters.
    c.movimiento = Movimiento{-1,         qint64(numero), fecha->toString(QStringLiteral("yyyyMMdd")),
                              t.concepto, importe,        t.entrada,
                              t.banco};
    return c;
}

std::optional<Movimiento> carga(int ano, qint64 id) {
    return primero(ano, QStringLiteral("ID = ?"), {id});
}

// Numbers can repeat, since guarda checks only new movements for a taken number; the row with the
// lowest rowid is then returned.
std::optional<Movimiento> buscaPorNumero(int ano, qint64 numero) {
    return primero(ano, QStringLiteral("Numero = ?"), {numero});
}

int ultimoNumero() {
    return contadores::ultimoNumero(kMovs, QString());
}

// Proposes the number after the counter, corrected against the current year's movements. With the
// counter at 99, number 100 stored and 130 the highest, the answer is 131.
qint64 siguienteNumero() {
    const qint64 propuesto = qint64(ultimoNumero()) + 1;
    // A counter below the stored movements (a restored Ventas.mdb) would
    // offer a stored number, and leaving the number box opens that one.
    const QString fichero = Basico::nombreBaseAno(Basico::anoActual());
    if (!Basico::existeEnDatos(fichero))
        return propuesto;
    db::Base b = Basico::abreBase(fichero);
    // If the table cannot be read, the counter's proposal stands.
    return numeroLibre(b, QStringLiteral("Movimientos"), propuesto).value_or(propuesto);
}

// Stores a movement in the year file of its date: an insert when the ID is negative, an update
// when the year is unchanged, and a delete plus an insert when the year differs from
// `anoGuardado`. Each early return leaves before confirma and carries the reason in g.resultado.
Guardado guarda(const Movimiento& m, int anoGuardado) {
    Guardado g;
    const int ano = m.Fecha.left(4).toInt();
    g.ano = ano;
    if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano))) {
        g.resultado = db::Resultado::fallo(
            QStringLiteral("No existe la base de datos del año %1: el movimiento no se ha guardado.").arg(ano));
        return g;
    }
    const bool almacenado = m.ID >= 0;
    // A movement stored in 2023 and now dated 05/01/2024 has to move; a new one never does,
    // whatever `anoGuardado` says.
    const bool mueve = almacenado && anoGuardado != ano;
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos = {Basico::UnidadTrabajo::ano(ano)};
    // The old year is attached only if its file exists; otherwise the list keeps one element,
    // which the lookup below takes as its sign to skip the query.
    if (mueve && Basico::existeEnDatos(Basico::nombreBaseAno(anoGuardado)))
        adjuntos.append(Basico::UnidadTrabajo::ano(anoGuardado));
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa()) {
        g.resultado = u.inicio();
        return g;
    }
    db::Base& b = u.base();
    const QString kNoGuardado = QStringLiteral("No se ha guardado el movimiento");
    const QString nuevo = Basico::UnidadTrabajo::ano(ano).alias + QStringLiteral(".Movimientos");
    QString diaAntiguo;
    if (almacenado) {
        const QString viejo = Basico::UnidadTrabajo::ano(anoGuardado).alias + QStringLiteral(".Movimientos");
        // A stored movement whose year file is gone cannot be found either.
        db::Filas f;
        // When the query is skipped, the result is good but empty and falls into the branch for a
        // movement that no longer exists.
        f.ok = true;
        if (adjuntos.size() > 1 || !mueve)
            f = b.consulta(QStringLiteral("SELECT Fecha FROM ") + viejo + QStringLiteral(" WHERE ID = ?"), {m.ID});
        if (!f.ok) {
            g.resultado = db::Resultado::de(b, kNoGuardado);
            return g;
        }
        if (f.isEmpty()) {
            g.resultado = db::Resultado::fallo(
                QStringLiteral("El movimiento ya no existe (se ha eliminado desde otro puesto); no se ha guardado."));
            return g;
        }
        // The old day is kept because the balances from that day on change as well if the date or
        // amount is edited.
        diaAntiguo = f.first().texto(QStringLiteral("Fecha"));
        // Removing the old row and adding the new one belong to the same unit of work, so the
        // movement cannot end up in both years or in neither.
        if (mueve && !b.ejecuta(QStringLiteral("DELETE FROM ") + viejo + QStringLiteral(" WHERE ID = ?"), {m.ID})) {
            g.resultado = db::Resultado::de(b, kNoGuardado);
            return g;
        }
    }
    qint64 numero = m.Numero;
    if (!almacenado) {
        // Another station may have stored the number this window offered
        // since it read the counter: the new movement then takes the next
        // number after the year's highest, as the window proposes.
        const std::optional<qint64> libre = numeroLibre(b, nuevo, numero);
        if (!libre) {
            g.resultado = db::Resultado::de(b, kNoGuardado);
            return g;
        }
        numero = *libre;
    }
    // The final number is returned, as it may differ from the one asked for.
    g.Numero = numero;
    // These values follow the column order of both statements below. The ID is added after them
    // for the UPDATE, where it belongs to the WHERE, and before them for the INSERT.
    const db::Parametros valores = {numero, m.Banco, m.Fecha, m.Concepto, m.Cantidad, m.Entrada};
    if (almacenado && !mueve) {
        db::Parametros p = valores;
        p.append(m.ID);
        if (!b.ejecuta(QStringLiteral("UPDATE ") + nuevo +
                           QStringLiteral(" SET Numero = ?, Banco = ?, Fecha = ?, Concepto = ?, Cantidad = ?, "
                                          "Entrada = ? WHERE ID = ?"),
                       p)) {
            g.resultado = db::Resultado::de(b, kNoGuardado);
            return g;
        }
        g.ID = m.ID;
    } else {
        const QVariant max = b.consultaValor(QStringLiteral("SELECT MAX(ID) FROM ") + nuevo);
        // IDs count within each year file, so a moved movement gets a new one. An empty table
        // starts at 1.
        g.ID = max.isValid() ? max.toLongLong() + 1 : 1;
        db::Parametros p = {g.ID};
        p += valores;
        if (!b.ejecuta(QStringLiteral("INSERT INTO ") + nuevo +
                           QStringLiteral(" (ID, Numero, Banco, Fecha, Concepto, Cantidad, Entrada) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       p)) {
            g.resultado = db::Resultado::de(b, kNoGuardado);
            return g;
        }
    }
    // Only numbers of the current year touch the counter, and it is only raised: at 41, storing 45
    // raises it while storing 30 leaves it alone.
    if (ano == Basico::anoActual()) {
        const int antes = contadores::ultimoNumero(b, kMovs, QString());
        if (antes < numero) {
            if (auto r = filasContadores::subeContador(b, int(numero), kMovs, QString()); !r) {
                g.resultado = r;
                return g;
            }
            g.contadorSubido = true;
        }
    }
    // Both days are passed because cached balances are affected from the earlier of the two. For a
    // new movement the old day is empty.
    if (auto r = Basico::Olvida_Saldos(b, Basico::primerDia({diaAntiguo, m.Fecha})); !r) {
        g.resultado = r;
        return g;
    }
    g.resultado = u.confirma();
    if (!g.resultado) {
        // Without the confirmation the counter was not raised after all, and the window must not
        // work out its next number from it.
        g.contadorSubido = false;
        return g;
    }
    // A move is reported as a deletion in the old year, by its old ID, and then as a change in the
    // new one, by number.
    if (mueve)
        mdOnline::Registra_Borrado(Basico::nombreBaseAno(anoGuardado), QStringLiteral("Movimientos"),
                                   mdOnline::Claves{{QStringLiteral("ID"), m.ID}});
    mdOnline::Registra_Cambio(Basico::nombreBaseAno(ano), QStringLiteral("Movimientos"),
                              mdOnline::Claves{{QStringLiteral("Numero"), numero}});
    return g;
}

// Deletes the movement and discards the balances from its day in one unit of work. An ID that
// matches nothing is not an error: the DELETE removes no row and the result is still good.
db::Resultado elimina(int ano, qint64 id) {
    if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano)))
        return db::Resultado::fallo(
            QStringLiteral("No existe la base de datos del año %1: no se ha eliminado nada.").arg(ano));
    Basico::UnidadTrabajo u({Basico::UnidadTrabajo::ano(ano)});
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    const QString tabla = Basico::UnidadTrabajo::ano(ano).alias + QStringLiteral(".Movimientos");
    const QString kNoEliminado = QStringLiteral("No se ha eliminado el movimiento");
    // The date has to be read before the row goes. MIN returns one row even when no ID matches, so
    // f.first() below has something to read.
    const db::Filas f = b.consulta(QStringLiteral("SELECT MIN(Fecha) FROM ") + tabla + QStringLiteral(" WHERE ID = ?"), {id});
    if (!f.ok || !b.ejecuta(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE ID = ?"), {id}))
        return db::Resultado::de(b, kNoEliminado);
    if (auto r = Basico::Olvida_Saldos(b, Basico::diaDe(f.first().valor(0).toString())); !r)
        return r;
    if (auto r = u.confirma(); !r)
        return r;
    // Reported after the confirmation, so a deletion that did not take effect is not announced.
    mdOnline::Registra_Borrado(Basico::nombreBaseAno(ano), QStringLiteral("Movimientos"),
                               mdOnline::Claves{{QStringLiteral("ID"), id}});
    return db::Resultado::bien();
}

}  // namespace movimientos
