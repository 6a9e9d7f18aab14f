/*
 * Reads, checks, writes and deletes appliance rows, each named by its rowid. A card's save runs
 * every check before the write, inside a unit of work that must be confirmed before mdOnline hears
 * of the change; the delete follows the same order. The guarda overload that takes a connection,
 * and anotaDeDocumento, neither open nor confirm anything, so their caller decides whether the
 * work is kept. Text lookups compare folded values, while the rows store the text as given.
 * Refusals by a check travel as an Aviso, database failures as a Resultado or, for documents, as
 * false.
 */
#include "masters/aparatos/aparatos.h"

#include "core/basico/conversiones.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/valores.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"

#include <QStringList>

namespace aparatos {

namespace {

const QString kNoGuardado = QStringLiteral("No se pudo guardar el aparato");

}  // namespace

// An empty string and no value mean different things to the caller: a blank box is an accepted
// missing date, no value is a refusal. 5 March 2025 becomes "20250305", a form whose text order is
// also its date order.
std::optional<QString> fechaGuardada(const QString& texto) {
    if (texto.trimmed().isEmpty())
        return QString();
    const std::optional<QDate> f = vb::FechaTecleada(texto);
    if (!f)
        return std::nullopt;
    return f->toString(QStringLiteral("yyyyMMdd"));
}

QString fechaFicha(const QString& guardada) {
    return guardada.isEmpty() ? QString() : Basico::Fecha_Con_Barras(guardada);
}

// --- Load --------------------------------------------------------------------

Aparato deFila(const db::Fila& f) {
    // Columns are read by name, so the same code serves the plain SELECT * of carga and the query
    // in donde that puts an extra Id in front.
    Aparato a;
    a.Cliente = f.texto(QStringLiteral("Cliente"));
    a.NSerie = f.texto(QStringLiteral("NSerie"));
    a.Tipo = f.texto(QStringLiteral("Tipo"));
    a.Marca = f.texto(QStringLiteral("Marca"));
    a.Modelo = f.texto(QStringLiteral("Modelo"));
    a.Revision = f.texto(QStringLiteral("Revision"));
    a.FGarantia = f.texto(QStringLiteral("FGarantia"));
    return a;
}

Lectura carga(qlonglong id) {
    Lectura l;
    db::Base b = Basico::abreBase(kFichero);
    if (!b.estaAbierta()) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Aparatos.mdb"));
        return l;
    }
    const db::Filas f = b.consulta(QStringLiteral("SELECT * FROM Aparatos WHERE rowid = ?"), {id});
    if (!f.ok) {
        l.resultado = db::Resultado::de(b, QStringLiteral("No se pudo leer el aparato"));
        return l;
    }
    // An id without a row is no failure: resultado stays ok and aparato stays empty, so callers
    // must test both.
    if (!f.isEmpty())
        l.aparato = deFila(f.first());
    return l;
}

namespace {

// "Col = ?" for a text column (a constant of ours), bound to pliega(value):
// the serial number through its indexed key column, the others by their
// own collation, which matches alike.
QString igual(const QString& columna) {
    return (columna == QLatin1String("NSerie") ? db::expresionClave(columna) : db::comillas(columna)) +
           QStringLiteral(" = ?");
}

// The rows whose text key `columna` (a constant of ours) equals `valor`.
DeCliente donde(const QString& columna, const QString& valor, const QString& orden, const QString& error) {
    DeCliente d;
    db::Base b = Basico::abreBase(kFichero);
    if (!b.estaAbierta()) {
        d.resultado = db::Resultado::de(b, QStringLiteral("No se pudo abrir Aparatos.mdb"));
        return d;
    }
    // SQLite leaves an implicit rowid out of *, so it is asked for by name as Id. The column and
    // the order are spliced into the statement as text and must stay constants; only the searched
    // value is bound.
    const db::Filas f = b.consulta(QStringLiteral("SELECT rowid AS Id, * FROM Aparatos WHERE ") + igual(columna) +
                                       QStringLiteral(" ORDER BY ") + orden,
                                   {db::pliega(valor)});
    if (!f.ok) {
        d.resultado = db::Resultado::de(b, error);
        return d;
    }
    for (const db::Fila& fila : f)
        d.aparatos.append({fila.valor(QStringLiteral("Id")).toLongLong(), deFila(fila)});
    return d;
}

}  // namespace

DeCliente delCliente(const QString& cliente) {
    // The rowid settles ties between appliances with equal or missing serial numbers, so the list
    // keeps the same order on each read.
    return donde(QStringLiteral("Cliente"), cliente, QStringLiteral("NSerie, rowid"),
                 QStringLiteral("No se pudieron leer los aparatos del cliente"));
}

DeCliente conSerie(const QString& serie) {
    // Several rows can come back, since guarda refuses a repeat only within one client and two
    // clients may hold the same serial number.
    return donde(QStringLiteral("NSerie"), serie, QStringLiteral("rowid"),
                 QStringLiteral("No se pudo buscar el aparato por su número de serie"));
}

// --- Check and save ------------------------------------------------------------

QString textoAviso(Aviso aviso) {
    switch (aviso) {
    case Aviso::Ninguno:
        return QString();
    case Aviso::SinCampos:
        return QStringLiteral("Hay que rellenar algún campo.");
    case Aviso::SinCliente:
        return QStringLiteral("El campo del cliente es obligatorio.");
    case Aviso::Repetido:
        return QStringLiteral("Ya está dado de alta dicho aparato.");
    case Aviso::SinCaracteristicas:
        return QStringLiteral("Es preciso rellenar alguna característica del aparato.");
    case Aviso::RevisionNoValida:
        return QStringLiteral("La fecha de revisión introducida no es válida.");
    case Aviso::GarantiaNoValida:
        return QStringLiteral("La fecha de garantía introducida no es válida.");
    case Aviso::YaNoExiste:
        return QStringLiteral(
            "El aparato que se estaba modificando ya no existe: se ha eliminado desde otra ventana u otro puesto.");
    }
    // Reached only by a value outside the enum. Leaving default out of the switch lets the
    // compiler warn when a new Aviso has no text.
    return QString();
}

// Works on the caller's connection and returns at the first check that fails, so the order of the
// checks decides which message the user sees.
Guardado guarda(db::Base& b, const Ficha& c, qlonglong id) {
    Guardado g;
    const bool nuevo = id == 0;
    const bool sinCampos = c.NSerie.isEmpty() && c.Tipo.isEmpty() && c.Marca.isEmpty() && c.Modelo.isEmpty();
    // A new card without any appliance field stops here whether or not it has a client.
    if (nuevo && sinCampos) {
        g.aviso = Aviso::SinCampos;
        return g;
    }
    if (c.Cliente.isEmpty()) {
        g.aviso = Aviso::SinCliente;
        return g;
    }
    // Only an existing row can get here, because a new one with the same fields empty has already
    // returned SinCampos.
    if (sinCampos) {
        g.aviso = Aviso::SinCaracteristicas;
        return g;
    }
    // A blank date passes this check as an empty string and is stored as Null further down; only
    // unreadable text is refused.
    const std::optional<QString> revision = fechaGuardada(c.Revision);
    if (!revision) {
        g.aviso = Aviso::RevisionNoValida;
        return g;
    }
    const std::optional<QString> garantia = fechaGuardada(c.FGarantia);
    if (!garantia) {
        g.aviso = Aviso::GarantiaNoValida;
        return g;
    }

    if (nuevo) {
        // The same appliance: the same client, agreeing on every filled field.
        QStringList condiciones{igual(QStringLiteral("Cliente"))};
        // Values are added in the same order as their conditions, since the placeholders are
        // matched by position. For client "Ana" with only Tipo "Horno" filled, the query is
        // Cliente = ? AND Tipo = ?, so it also finds a row of hers that has a model as well.
        db::Parametros p{db::pliega(c.Cliente)};
        for (const auto& [columna, valor] : {std::pair{QStringLiteral("NSerie"), c.NSerie},
                                             {QStringLiteral("Tipo"), c.Tipo},
                                             {QStringLiteral("Marca"), c.Marca},
                                             {QStringLiteral("Modelo"), c.Modelo}}) {
            if (valor.isEmpty())
                continue;
            condiciones << igual(columna);
            p << db::pliega(valor);
        }
        const db::Filas f = b.consulta(
            QStringLiteral("SELECT 1 FROM Aparatos WHERE ") + condiciones.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1"), p);
        if (!f.ok) {
            g.resultado = db::Resultado::de(b, kNoGuardado);
            return g;
        }
        if (!f.isEmpty()) {
            g.aviso = Aviso::Repetido;
            return g;
        }
    } else {
        // An UPDATE whose rowid matches nothing still succeeds in SQL, so the row is looked for
        // first; without this a deleted appliance would seem saved.
        const db::Filas f = b.consulta(QStringLiteral("SELECT 1 FROM Aparatos WHERE rowid = ?"), {id});
        if (!f.ok) {
            g.resultado = db::Resultado::de(b, kNoGuardado);
            return g;
        }
        if (f.isEmpty()) {
            g.aviso = Aviso::YaNoExiste;
            return g;
        }
    }

    // The order follows the column lists of both statements below, and the UPDATE adds the rowid
    // last for its WHERE. Cliente needs no Null conversion because an empty one was refused above.
    db::Parametros p{c.Cliente,          db::nuloSiVacio(c.Tipo),      db::nuloSiVacio(c.Marca),   db::nuloSiVacio(c.Modelo),
                     db::nuloSiVacio(c.NSerie), db::nuloSiVacio(*revision), db::nuloSiVacio(*garantia)};
    bool ok = false;
    if (nuevo) {
        ok = b.ejecuta(QStringLiteral("INSERT INTO Aparatos (Cliente, Tipo, Marca, Modelo, NSerie, Revision, FGarantia) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       p);
        if (ok)
            g.id = b.ultimoId();
    } else {
        p << id;
        ok = b.ejecuta(QStringLiteral("UPDATE Aparatos SET Cliente = ?, Tipo = ?, Marca = ?, Modelo = ?, NSerie = ?, "
                                      "Revision = ?, FGarantia = ? WHERE rowid = ?"),
                       p);
        g.id = id;
    }
    if (!ok)
        g.resultado = db::Resultado::de(b, kNoGuardado);
    return g;
}

Guardado guarda(const Ficha& ficha, qlonglong id) {
    Basico::UnidadTrabajo u(kFichero, {});
    if (!u.activa()) {
        Guardado g;
        g.resultado = u.inicio();
        return g;
    }
    Guardado g = guarda(u.base(), ficha, id);
    // Leaves without confirming when a check or the write failed.
    if (!g.ok())
        return g;
    g.resultado = u.confirma();
    // Recorded only once the unit is confirmed, so a change that was not kept is not passed on.
    if (g.resultado)
        mdOnline::Registra_Cambio(kFichero, kTabla, {{QStringLiteral("NSerie"), db::nuloSiVacio(ficha.NSerie)}});
    return g;
}

// Stops at the first statement that fails, possibly after others have run. Nothing is undone here,
// so a caller that gets false must not confirm its work.
bool anotaDeDocumento(db::Base& b, const DeDocumento& d) {
    if (d.NSerie.isEmpty())
        return true;
    const QVariant rowid = b.consultaValor(QStringLiteral("SELECT rowid FROM Aparatos WHERE ") +
                                               db::expresionClave(QStringLiteral("NSerie")) +
                                               QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                                           {db::pliega(d.NSerie)});
    qint64 id = rowid.toLongLong();
    // No valid value is taken as no such row. The new row starts with the serial number alone,
    // stored as given though the search used its folded form, and the loop below fills in the
    // rest.
    if (!rowid.isValid()) {
        if (!b.ejecuta(QStringLiteral("INSERT INTO Aparatos (NSerie) VALUES (?)"), {d.NSerie}))
            return false;
        id = b.ultimoId();
    }
    const QList<std::pair<QString, QString>> campos = {{QStringLiteral("Tipo"), d.Tipo},
                                                        {QStringLiteral("Marca"), d.Marca},
                                                        {QStringLiteral("Modelo"), d.Modelo},
                                                        {QStringLiteral("Cliente"), d.Cliente}};
    // One UPDATE for each field given: a document with only Marca filled changes that column and
    // no other. The column names come from the list above, the values are bound.
    for (const auto& [columna, valor] : campos)
        if (!valor.isEmpty() &&
            !b.ejecuta(QStringLiteral("UPDATE Aparatos SET ") + columna + QStringLiteral(" = ? WHERE rowid = ?"), {valor, id}))
            return false;
    return true;
}

db::Resultado elimina(qlonglong id) {
    Basico::UnidadTrabajo u(kFichero, {});
    if (!u.activa())
        return u.inicio();
    // The serial number is read before the delete because Registra_Borrado needs it once the row
    // is gone.
    const db::Filas f = u.base().consulta(QStringLiteral("SELECT NSerie FROM Aparatos WHERE rowid = ?"), {id});
    if (!f.ok)
        return db::Resultado::de(u.base(), QStringLiteral("No se pudo eliminar el aparato"));
    // An already missing row counts as deleted, but no deletion is recorded for it.
    if (f.isEmpty())
        return db::Resultado::bien();
    if (!u.base().ejecuta(QStringLiteral("DELETE FROM Aparatos WHERE rowid = ?"), {id}))
        return db::Resultado::de(u.base(), QStringLiteral("No se pudo eliminar el aparato"));
    db::Resultado r = u.confirma();
    if (r)
        mdOnline::Registra_Borrado(kFichero, kTabla, {{QStringLiteral("NSerie"), f.first().valor(0)}});
    return r;
}

}  // namespace aparatos
