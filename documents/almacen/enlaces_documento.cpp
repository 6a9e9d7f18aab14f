// Links between documents: Envio texts, the link buttons and the origins.

#include "documents/almacen/enlaces_documento.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

#include <QDate>

namespace enlaces {

using documentos::Tipo;

// The text written in an origin's Envio. Searches compare it exactly, so every link must be built
// in this form; leeEnvio takes it apart again.
QString textoEnlace(Tipo tipo, qint64 numero) {
    return documentos::codigo(tipo) + QString::number(numero);
}

// Null, blank and "0" all mean not passed on.
bool pasado(const QVariant& envio) {
    if (!envio.isValid())
        return false;
    const QString t = envio.toString().trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

// Splits the text where its final digits begin. "Rec12" has 5 characters; the scan stops at 3,
// leaving the code "Rec" and the number "12". A text without final digits gives an empty number.
// Year and series are not in the text, so they stay unset until ubicaDestino looks for them.
std::optional<Enlace> leeEnvio(const QVariant& envio) {
    if (!pasado(envio))
        return std::nullopt;
    const QString t = envio.toString().trimmed();
    int fin = int(t.size());
    while (fin > 0 && t.at(fin - 1).isDigit())
        --fin;
    Enlace e;
    e.codigo = t.left(fin).trimmed();
    e.numero = t.mid(fin);
    for (Tipo k : documentos::kTipos)
        if (e.codigo.compare(documentos::codigo(k), Qt::CaseInsensitive) == 0) {
            e.tipo = k;
            // The code is compared without regard to case but kept in its standard spelling, so
            // captions and later comparisons see one form.
            e.codigo = documentos::codigo(k);
        }
    if (!e.tipo && e.codigo.compare(QLatin1String("Rec"), Qt::CaseInsensitive) == 0) {
        e.recibo = true;
        e.codigo = QStringLiteral("Rec");
    }
    // An unknown code, or a text of digits alone, gives no link, although pasado still says that
    // the document was passed on.
    if (!e.tipo && !e.recibo)
        return std::nullopt;
    return e;
}

namespace {

// The caption's word and the tooltip's name of each kind.
struct Nombres {
    const char* palabra;
    const char* nombre;
};

Nombres nombres(Tipo tipo) {
    switch (tipo) {
    case Tipo::Pres: return {"Pres", "Presupuesto"};
    case Tipo::Reps: return {"Rep", "Reparación"};
    case Tipo::Alb: return {"Alb", "Albarán"};
    case Tipo::Ticket: return {"Ticket", "Ticket"};
    case Tipo::Fact: return {"Fact", "Factura"};
    case Tipo::Ped: return {"Ped", "Pedido"};
    case Tipo::ACompra: return {"ACompra", "Albarán de Compra"};
    case Tipo::Compras: return {"Compras", "Factura de Compra"};
    }
    return {"", ""};
}

}  // namespace

// A receipt gets a caption but no tooltip. An invoice numbered 15 gives "Pasado a Fact.15" and
// "Ver Factura 15".
Boton botonDestino(const Enlace& d) {
    if (d.recibo)
        return {QStringLiteral("Pasado a Rec.") + d.numero, QString()};
    if (!d.tipo)
        return {};
    const Nombres n = nombres(*d.tipo);
    return {QStringLiteral("Pasado a ") + QString::fromUtf8(n.palabra) + u'.' + d.numero,
            QStringLiteral("Ver ") + QString::fromUtf8(n.nombre) + u' ' + d.numero};
}

Boton botonOrigen(const Enlace& o) {
    const QString texto = o.codigo + u'.' + o.numero;
    return {QStringLiteral("Origen: ") + texto, QStringLiteral("Ver documento origen: ") + texto};
}

// The order carries meaning. The deletion takes the first kind with a hit as its group, while
// origenMostrado lets a later kind replace an earlier one. Tickets are not listed; the deletion
// adds them to its own copy.
const QList<Tipo>& tiposOrigen() {
    static const QList<Tipo> t = {Tipo::Pres, Tipo::Alb, Tipo::Reps, Tipo::Fact, Tipo::ACompra, Tipo::Compras, Tipo::Ped};
    return t;
}

namespace {

// The origins of one kind in one year's file, reached through `esquema`
// ("" for the main file, "a2026" for an attached one).
bool pruebaTipo(db::Base& base, const QString& esquema, int ano, Tipo k, const QString& enlace, QList<Enlace>& lista) {
    const QString tabla = tablas::nombre(QStringLiteral("Gral"), k);
    // A kind an older file lacks yields nothing.
    if (!tablas::existe(base, esquema, tabla))
        return true;
    // The link must match both by folded key and by exact text, so a text that differs only in
    // case is not taken as an origin.
    const db::Filas f = base.consulta(QStringLiteral("SELECT Numero, Serie FROM ") + tablas::en(esquema, tabla) +
                                          QStringLiteral(" WHERE ") + db::expresionClave(QStringLiteral("Envio")) +
                                          QStringLiteral(" = ? AND Envio = ? ORDER BY rowid"),
                                      {db::pliega(enlace), enlace});
    if (!f.ok)
        return false;
    // The kind is always set here, which is what lets the deletion dereference it without a test.
    for (const db::Fila& r : f)
        lista.append({k, false, documentos::codigo(k), QString::number(r.entero(QStringLiteral("Numero"))), ano,
                      r.texto(QStringLiteral("Serie"))});
    return true;
}

}  // namespace

// Hits are added year by year and, within each, kind by kind, in the order of the caller's lists;
// the deletion relies on this. A failed query ends the search, and its result must be checked
// before the list is used.
Origenes buscaOrigenes(db::Base& base, Tipo tipo, qint64 numero, const QList<int>& anos, const QList<Tipo>& tipos) {
    Origenes r;
    const QString enlace = textoEnlace(tipo, numero);
    for (int ano : anos) {
        const QString esquema = tablas::alias(ano);
        // A year whose file is not attached to this connection is passed over without an error.
        if (!tablas::adjuntada(base, esquema))
            continue;
        for (Tipo k : tipos)
            if (!pruebaTipo(base, esquema, ano, k, enlace, r.lista)) {
                r.resultado = db::Resultado::de(base, QStringLiteral("No se pudo buscar el documento de origen"));
                return r;
            }
    }
    return r;
}

std::optional<Enlace> origenMostrado(db::Base& delAno, Tipo tipo, qint64 numero, int ano) {
    const QString enlace = textoEnlace(tipo, numero);
    // Goes back from the document's year to three years before, so 2026 looks in 2026, 2025, 2024
    // and 2023. The nearest year with a hit ends the search.
    for (int y = ano; y >= ano - 3; --y) {
        // Declared outside the condition because `b` below may refer to it and needs it for the
        // whole turn of the loop.
        db::Base otra;
        if (y != ano) {
            if (!Basico::existeEnDatos(Basico::nombreBaseAno(y)))
                continue;
            otra = Basico::abreBase(Basico::nombreBaseAno(y));
            if (!otra.estaAbierta())
                continue;
        }
        db::Base& b = y == ano ? delAno : otra;
        QList<Enlace> lista;
        // There is no early exit: each kind with hits replaces the one before, so the last in
        // tiposOrigen order wins, represented by its earliest row.
        for (Tipo k : tiposOrigen()) {
            QList<Enlace> deTipo;
            // A probe that fails counts as no hit, as an older file's missing table does.
            if (pruebaTipo(b, QString(), y, k, enlace, deTipo) && !deTipo.isEmpty())
                lista = {deTipo.first()};
        }
        if (!lista.isEmpty())
            return lista.first();
    }
    return std::nullopt;
}

// Finds the year and series that the link text lacks. `destino` is changed only when a row is
// found; on false it stays as it came.
bool ubicaDestino(Enlace& destino, int anoOrigen, const QString& fechaOrigen) {
    if (!destino.abre())
        return false;
    const QDate desde = QDate::fromString(fechaOrigen.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Stored dates are ISO texts: the day alone sorts before any time of it.
    const QString minimo = desde.isValid() ? desde.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    const QString tabla = tablas::nombre(QStringLiteral("Gral"), *destino.tipo);
    // A document from 2024 opened in 2026 is looked for in 2024, 2025 and 2026. If the origin's
    // year is later than the current one, that year alone is searched.
    for (int y = anoOrigen; y <= qMax(anoOrigen, Basico::anoActual()); ++y) {
        if (!Basico::existeEnDatos(Basico::nombreBaseAno(y)))
            continue;
        db::Base b = Basico::abreBase(Basico::nombreBaseAno(y));
        if (!b.estaAbierta() || !b.existeTabla(tabla))
            continue;
        // Several series may hold the same number, so the one dated soonest on or after the origin
        // is taken, with rowid deciding between equal dates.
        const db::Filas f = b.consulta(QStringLiteral("SELECT Serie FROM ") + db::comillas(b.nombreTabla(tabla)) +
                                           QStringLiteral(" WHERE Numero = ? AND (? = '' OR Fecha >= ?) "
                                                          "ORDER BY Fecha, rowid LIMIT 1"),
                                       {destino.numero.toLongLong(), minimo, minimo});
        if (!f.ok || f.isEmpty())
            continue;
        destino.ano = y;
        // A Null series becomes an empty text that is not itself null, so it can be used as a
        // real, blank series.
        destino.serie = f.first().esNulo(0) ? QString("") : f.first().valor(0).toString();
        return true;
    }
    return false;
}

}  // namespace enlaces
