/*
 * Checks, loads, saves and deletes receipts, which are kept in the database of the year of their
 * issue date. Typed boxes become a record in comprueba and go back to text in comoTecleado; guarda
 * stores the record and carga reads it again. A save may touch several year databases at once: the
 * receipt's own, the one it is moved from and those of its source documents. All of them are
 * written in one unit of work, and the online register hears of a change only after that unit is
 * confirmed.
 */
#include "money/recibos/recibos.h"

#include "core/basico/impuestos.h"
#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "documents/documento/tablas_documento.h"
#include "documents/numeracion/contadores.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/valores.h"
#include "platform/vb/fechas.h"
#include "platform/vb/tecleado.h"

namespace recibos {

namespace {

// The INSERT in guarda binds its values by position in this order, so a change here must be made
// in that list too.
const QString kColumnas = QStringLiteral("Numero, Localidad, Importe, Vencimiento, Expedicion, Concepto, Cuenta, Pagador");

std::optional<QString> textoONulo(const db::Fila& f, const QString& columna) {
    if (f.esNulo(columna))
        return std::nullopt;
    return f.texto(columna);
}

// A stored value that cannot be read as a date comes back as none, just like Null; a time of day
// is dropped.
std::optional<QDate> fechaONula(const db::Fila& f, const QString& columna) {
    const QDateTime d = db::fechaDe(f.valor(columna));
    if (!d.isValid())
        return std::nullopt;
    return d.date();
}

Recibo deFila(const db::Fila& f) {
    Recibo r;
    r.Numero = f.entero(QStringLiteral("Numero"));
    r.Localidad = textoONulo(f, QStringLiteral("Localidad"));
    r.Importe = f.real(QStringLiteral("Importe"));
    r.Vencimiento = fechaONula(f, QStringLiteral("Vencimiento"));
    r.Expedicion = fechaONula(f, QStringLiteral("Expedicion"));
    r.Concepto = f.texto(QStringLiteral("Concepto"));
    r.Cuenta = textoONulo(f, QStringLiteral("Cuenta"));
    r.Pagador = textoONulo(f, QStringLiteral("Pagador"));
    return r;
}

// The way back from textoONulo and fechaONula: an absent value is stored as Null.
template <class T> QVariant oNulo(const std::optional<T>& v) {
    return v ? QVariant::fromValue(*v) : db::nulo();
}

// Several year databases can be attached to one connection, each with its own Recibos. Without the
// alias SQLite would take the first table of that name it finds.
QString tabla(int ano) {
    return Basico::UnidadTrabajo::ano(ano).alias + QStringLiteral(".Recibos");
}

QString largo(const QString& caja, int maximo) {
    return QStringLiteral("El %1 admite como mucho %2 caracteres.").arg(caja).arg(maximo);
}

}  // namespace

// Lets an empty box be stored as Null instead of an empty text. Nothing is trimmed, so a box with
// a single space counts as filled.
std::optional<QString> siNoVacio(const QString& t) {
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

// The first check that fails decides the message, so the order of the checks is the order in which
// the user hears of mistakes. Checks that pass no field of their own report Campo::Numero.
Comprobacion comprueba(const Tecleado& t) {
    auto falla = [](const QString& m, Campo c = Campo::Numero) { return Comprobacion{std::nullopt, m, c}; };
    if (t.concepto.isEmpty())
        return falla(QStringLiteral("El Concepto es obligatorio."));
    const QDate vencimiento = vb::FechaTecleada(t.vencimiento).value_or(QDate());
    // The due date is optional: a blank box passes and is stored as Null, while a typed text that
    // is no date is refused.
    if (!t.vencimiento.trimmed().isEmpty() && !vencimiento.isValid())
        return falla(QStringLiteral("La Fecha de vencimiento no es válida."));
    if (t.expedicion.trimmed().isEmpty())
        return falla(QStringLiteral("La fecha de expedición es obligatoria."));
    const QDate expedicion = vb::FechaTecleada(t.expedicion).value_or(QDate());
    if (!expedicion.isValid())
        return falla(QStringLiteral("La Fecha de expedición no es válida."));
    if (t.numero.trimmed().isEmpty())
        return falla(QStringLiteral("El número es obligatorio."));
    const std::optional<qint64> numero = vb::LeeNumeroDocumento(t.numero);
    if (!numero)
        return falla(QStringLiteral("El número no es válido."));
    // What the columns can hold: the amount a finite number (an empty box
    // is 0, as it always was), each text within its column.
    const std::optional<double> importe = vb::LeeTecleado(t.importe);
    if (!importe)
        return falla(vb::AvisoTecleado(QStringLiteral("Importe")), Campo::Importe);
    if (t.localidad.size() > 50)
        return falla(QStringLiteral("La Localidad de Expedición admite como mucho 50 caracteres."), Campo::Localidad);
    if (t.concepto.size() > 255)
        return falla(largo(QStringLiteral("Concepto"), 255), Campo::Concepto);
    if (t.cuenta.size() > 50)
        return falla(largo(QStringLiteral("Número de Cuenta"), 50), Campo::Cuenta);
    if (t.pagador.size() > 255)
        return falla(largo(QStringLiteral("Cliente"), 255), Campo::Pagador);
    Recibo r;
    r.Numero = *numero;
    r.Localidad = siNoVacio(t.localidad);
    r.Importe = *importe;
    if (vencimiento.isValid())
        r.Vencimiento = vencimiento;
    r.Expedicion = expedicion;
    r.Concepto = t.concepto;
    r.Cuenta = siNoVacio(t.cuenta);
    r.Pagador = siNoVacio(t.pagador);
    return {r, QString(), Campo::Ninguno};
}

// The values fill Tecleado by position, with the issue date before the due date, the reverse of
// kColumnas. Absent values become empty texts, which siNoVacio turns back into none when the boxes
// are checked again.
Tecleado comoTecleado(const Recibo& r) {
    auto fecha = [](const std::optional<QDate>& d) {
        return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    return {QString::number(r.Numero), r.Localidad.value_or(QString()), Basico::Formato_Importe(r.Importe),
            fecha(r.Expedicion),       fecha(r.Vencimiento),            r.Concepto,
            r.Cuenta.value_or(QString()), r.Pagador.value_or(QString())};
}

// Only proposes a number and reserves nothing: with 41 as the last one, two workstations may both
// be given 42. The counter moves when guarda saves, and guarda refuses a number already present in
// that year.
qint64 Asigna_Numero() {
    return qint64(contadores::ultimoNumero(kContador, QString())) + 1;
}

// None stands alike for a missing year file, a failed query and an unknown number; the caller
// cannot tell them apart.
std::optional<Recibo> carga(int ano, qint64 numero) {
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!Basico::existeEnDatos(fichero))
        return std::nullopt;
    db::Base b = Basico::abreBase(fichero);
    // If a number is repeated, the lowest rowid is taken. guarda looks for the stored row in the
    // same way, so the row shown is the row replaced.
    const db::Filas f = b.consulta(QStringLiteral("SELECT ") + kColumnas +
                                       QStringLiteral(" FROM Recibos WHERE Numero = ? ORDER BY rowid LIMIT 1"),
                                   {numero});
    if (!f.ok || f.isEmpty())
        return std::nullopt;
    return deFila(f.first());
}

// `almacenado` is the year and number under which the receipt is already stored, none for a new
// one. If both are unchanged the row is updated; otherwise a new row is inserted and the former
// one deleted. A receipt stored as 12 of 2023 and now dated in 2024 is thus inserted in 2024 and
// removed from 2023. Every failure returns before the unit is confirmed.
Guardado guarda(const Recibo& r, const std::optional<Almacenado>& almacenado, const QList<Origen>& origenes) {
    Guardado g;
    auto falla = [&g](const QString& m) {
        g.resultado = db::Resultado::fallo(m);
        return g;
    };
    // Checked here as well as in comprueba, because this date picks the year file to write in.
    if (!r.Expedicion || !r.Expedicion->isValid())
        return falla(QStringLiteral("La fecha de expedición es obligatoria."));
    const int ano = r.Expedicion->year();
    g.ano = ano;
    if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano)))
        return falla(QStringLiteral("No existe la base de datos del año %1: el recibo no se ha guardado.").arg(ano));
    if (r.Numero < 1 || r.Numero > vb::kMaximoNumeroDocumento)
        return falla(QStringLiteral("El número no es válido."));
    const bool mismaFila = almacenado && almacenado->ano == ano && almacenado->numero == r.Numero;
    // Each year is listed once, as its database is attached once. A receipt moved from 2023 to
    // 2024 with sources of 2023 and 2022 gives 2024, 2023, 2022.
    QList<int> anos = {ano};
    if (almacenado && !anos.contains(almacenado->ano)) {
        if (!Basico::existeEnDatos(Basico::nombreBaseAno(almacenado->ano)))
            return falla(QStringLiteral("El recibo %1 del año %2 ya no existe; no se ha guardado.")
                             .arg(almacenado->numero)
                             .arg(almacenado->ano));
        anos.append(almacenado->ano);
    }
    for (const Origen& o : origenes) {
        if (anos.contains(o.ano))
            continue;
        // A missing year file stops the save, unlike a missing source document, since its database
        // has to be attached before anything is written.
        if (!Basico::existeEnDatos(Basico::nombreBaseAno(o.ano)))
            return falla(
                QStringLiteral("No existe la base de datos del año %1 del documento de origen: el recibo no se ha guardado.")
                    .arg(o.ano));
        anos.append(o.ano);
    }
    QList<Basico::UnidadTrabajo::Adjunto> adjuntos;
    for (int a : anos)
        adjuntos.append(Basico::UnidadTrabajo::ano(a));
    Basico::UnidadTrabajo u(adjuntos);
    if (!u.activa()) {
        g.resultado = u.inicio();
        return g;
    }
    db::Base& b = u.base();
    const QString kNoGuardado = QStringLiteral("No se ha guardado el recibo");
    auto fallaBase = [&]() {
        g.resultado = db::Resultado::de(b, kNoGuardado);
        return g;
    };
    const QString destino = tabla(ano);
    QVariant filaAlmacenada;
    if (almacenado) {
        // Looked up again inside the unit, as another workstation may have deleted the receipt
        // since it was loaded. The rowid then limits the UPDATE or DELETE to this one row, even if
        // its number is repeated.
        const db::Filas f = b.consulta(QStringLiteral("SELECT rowid FROM ") + tabla(almacenado->ano) +
                                           QStringLiteral(" WHERE Numero = ? ORDER BY rowid LIMIT 1"),
                                       {almacenado->numero});
        if (!f.ok)
            return fallaBase();
        if (f.isEmpty())
            return falla(QStringLiteral("El recibo %1 del año %2 ya no existe (se ha eliminado desde otro puesto); "
                                        "no se ha guardado.")
                             .arg(almacenado->numero)
                             .arg(almacenado->ano));
        filaAlmacenada = f.first().valor(0);
    }
    // Not asked when the row stays where it is, since it would find itself.
    if (!mismaFila) {
        // A new receipt, or one moved to another number or year, never takes
        // over the row of another receipt.
        const db::Filas f = b.consulta(QStringLiteral("SELECT 1 FROM ") + destino + QStringLiteral(" WHERE Numero = ? LIMIT 1"),
                                       {r.Numero});
        if (!f.ok)
            return fallaBase();
        if (!f.isEmpty())
            return falla(QStringLiteral("Ya existe el recibo %1 en el año %2: no se ha guardado, para no sustituirlo.")
                             .arg(r.Numero)
                             .arg(ano));
    }
    // The order is that of kColumnas and also of the UPDATE's SET list; both statements bind it by
    // position.
    const db::Parametros valores = {r.Numero,           oNulo(r.Localidad), r.Importe,      oNulo(r.Vencimiento),
                                    oNulo(r.Expedicion), r.Concepto,        oNulo(r.Cuenta), oNulo(r.Pagador)};
    if (mismaFila) {
        db::Parametros p = valores;
        // Bound last, to the ninth mark, the one in the WHERE.
        p.append(filaAlmacenada);
        if (!b.ejecuta(QStringLiteral("UPDATE ") + destino +
                           QStringLiteral(" SET Numero = ?, Localidad = ?, Importe = ?, Vencimiento = ?, Expedicion = ?, "
                                          "Concepto = ?, Cuenta = ?, Pagador = ? WHERE rowid = ?"),
                       p))
            return fallaBase();
    } else {
        // A change of number within the same year comes this way too: 12 renumbered as 15 is a new
        // row, and the row of 12 is deleted next.
        if (!b.ejecuta(QStringLiteral("INSERT INTO ") + destino + QStringLiteral(" (") + kColumnas +
                           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       valores))
            return fallaBase();
        if (almacenado && !b.ejecuta(QStringLiteral("DELETE FROM ") + tabla(almacenado->ano) +
                                         QStringLiteral(" WHERE rowid = ?"),
                                     {filaAlmacenada}))
            return fallaBase();
    }
    // Done on the unit's own connection, so that the counter and the receipt are confirmed
    // together. It is the counter Asigna_Numero reads for the next proposal.
    if (auto c = filasContadores::subeContador(b, int(r.Numero), kContador, QString()); !c) {
        g.resultado = c;
        return g;
    }
    // The sources name the number stored, in their own year and series. A
    // source no longer there takes no link, and the receipt is still saved.
    const QString enlace = QStringLiteral("Rec") + QString::number(r.Numero);
    // Receipt 12 leaves "Rec12" in Envio. The table depends on the document's year and type and
    // cannot be a bound value, so it is written into the statement. ifnull lets a document whose
    // Serie is Null be compared as one with an empty series.
    for (const Origen& o : origenes)
        if (!b.ejecuta(QStringLiteral("UPDATE ") +
                           tablas::en(tablas::alias(o.ano), tablas::nombre(QStringLiteral("Gral"), o.tipo)) +
                           QStringLiteral(" SET Envio = ? WHERE Numero = ? AND ifnull(Serie, '') = ?"),
                       {enlace, o.numero, o.serie}))
            return fallaBase();
    g.resultado = u.confirma();
    if (!g.resultado)
        return g;
    // Registered only once the unit is confirmed, so a failed save leaves no trace there. A moved
    // receipt gives two entries, a deletion at its former year and number and a change at the new
    // ones.
    if (almacenado && !mismaFila)
        mdOnline::Registra_Borrado(Basico::nombreBaseAno(almacenado->ano), QStringLiteral("Recibos"),
                                   mdOnline::Claves{{QStringLiteral("Numero"), almacenado->numero}});
    mdOnline::Registra_Cambio(Basico::nombreBaseAno(ano), QStringLiteral("Recibos"),
                              mdOnline::Claves{{QStringLiteral("Numero"), r.Numero}});
    return g;
}

// Deletes every row with that number in the year, where guarda acts on a single rowid. The counter
// is left as it is, so deleting the last receipt does not make Asigna_Numero offer its number
// again.
db::Resultado elimina(int ano, qint64 numero) {
    if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano)))
        return db::Resultado::fallo(
            QStringLiteral("No existe la base de datos del año %1: no se ha eliminado el recibo.").arg(ano));
    Basico::UnidadTrabajo u({Basico::UnidadTrabajo::ano(ano)});
    if (!u.activa())
        return u.inicio();
    db::Base& b = u.base();
    if (!b.ejecuta(QStringLiteral("DELETE FROM ") + tabla(ano) + QStringLiteral(" WHERE Numero = ?"), {numero}))
        return db::Resultado::de(b, QStringLiteral("No se ha eliminado el recibo"));
    // A DELETE that matches no row is no error for SQLite, so the count of changed rows is what
    // tells that the receipt was already gone.
    if (b.cambios() == 0)
        return db::Resultado::fallo(
            QStringLiteral("El recibo %1 ya no existe en el año %2: no se ha eliminado nada.").arg(numero).arg(ano));
    if (auto r = u.confirma(); !r)
        return r;
    mdOnline::Registra_Borrado(Basico::nombreBaseAno(ano), QStringLiteral("Recibos"),
                               mdOnline::Claves{{QStringLiteral("Numero"), numero}});
    return db::Resultado::bien();
}

// Finds the client by the same folded name and lowest rowid as bloquePagador, so the account and
// the printed address come from the same client. A database that does not open gives an empty
// text, not an error.
QString cuentaDeCliente(const QString& nombre) {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return QString();
    return v.consultaValor(QStringLiteral("SELECT \"Datos Bancarios\" FROM Clientes WHERE ") +
                               db::expresionClave(QStringLiteral("Nombre")) + QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                           {db::pliega(nombre)})
        .toString();
}

}  // namespace recibos
