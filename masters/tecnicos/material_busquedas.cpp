/*
 * Searches the material handed to technicians and the material they used, and puts the rows on a
 * grid or on paper. Both searches build their WHERE with condiciones and read through lee, which
 * turns each record into display text; the used material repeats one query over the database of
 * each year. A window calls preparaRejilla to set up the columns, then llenaRejilla after each
 * search, and imprime prints from that filled grid.
 */
#include "masters/tecnicos/material_busquedas.h"

#include "core/basico/conversiones.h"
#include "core/basico/listados.h"
#include "core/datos/bases.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"

namespace materialBusquedas {

namespace {

constexpr int kAnchoNumero = 300;
constexpr int kAnchoFecha = 1200;
constexpr int kAnchoUds = 1200;

// The conditions of the filled filters, joined by AND, with their values.
QString condiciones(const Filtros& f, QStringList otras, db::Parametros& valores) {
    // Each condition is added together with its value, because the "?" marks are matched by
    // position. Conditions passed in through otras come first, so their values must already be in
    // valores. With concept "tubo" alone the result is " WHERE Concepto LIKE ?" plus the escape
    // clause, with the value "%tubo%".
    if (!f.concepto.isEmpty()) {
        otras.append(QStringLiteral("Concepto LIKE ?") + db::kEscapeLike);
        valores.append(QLatin1Char('%') + db::literalLike(f.concepto) + QLatin1Char('%'));
    }
    if (!f.tecnico.isEmpty()) {
        otras.append(QStringLiteral("Vendedor = ?"));
        valores.append(f.tecnico);
    }
    return otras.isEmpty() ? QString() : QStringLiteral(" WHERE ") + otras.join(QStringLiteral(" AND "));
}

// Date, concept, technician and units, as the grid shows them.
bool lee(db::Base& base, const QString& sql, const db::Parametros& valores, QList<Fila>* filas) {
    // Rows are added as they are read, so a failure halfway leaves some in filas; both callers
    // discard them.
    return base.paraCada(sql, valores, [filas](const db::Cursor& c) {
        filas->append({c.esNulo(0) ? QString() : Basico::Fecha_Con_Barras(c.texto(0)), c.texto(1), c.texto(2),
                       c.esNulo(3) ? QString() : Basico::Numero_SQL(float(c.real(3)))});
    });
}

}  // namespace

db::Resultado buscaEntregado(db::Base& ventas, const Filtros& f, QList<Fila>* filas) {
    filas->clear();
    // condiciones fills valores while the SQL is being put together, so the query has to be built
    // before lee is called. The rowid keeps rows of the same date in a fixed order.
    db::Parametros valores;
    const QString sql = QStringLiteral("SELECT Fecha, Concepto, Vendedor, Uds FROM Mat_Tecn") +
                        condiciones(f, {}, valores) + QStringLiteral(" ORDER BY Fecha, rowid");
    if (!lee(ventas, sql, valores, filas)) {
        filas->clear();
        return db::Resultado::de(ventas, QStringLiteral("No se pudo leer el material entregado a los técnicos."));
    }
    return db::Resultado::bien();
}

// Opens Ventas.mdb for this one search. The list is emptied before that, so a file that fails to
// open does not leave the previous rows behind.
db::Resultado buscaEntregado(const Filtros& f, QList<Fila>* filas) {
    filas->clear();
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return db::Resultado::de(ventas, QStringLiteral("No se pudo abrir Ventas.mdb."));
    return buscaEntregado(ventas, f, filas);
}

db::Resultado buscaUsado(const Filtros& f, const QDate& desde, const QDate& hasta, QList<Fila>* filas) {
    filas->clear();
    // An invalid date gives an empty list and no error; validaFechas is what supplies a message
    // for the user.
    if (!desde.isValid() || !hasta.isValid())
        return db::Resultado::bien();
    // As yyyyMMdd text, dates sort as the calendar does: "20240305" comes before "20241101". These
    // two values go first because their conditions do.
    db::Parametros valores{desde.toString(QStringLiteral("yyyyMMdd")), hasta.toString(QStringLiteral("yyyyMMdd"))};
    const QString sql = QStringLiteral("SELECT FDevolucion, Concepto, Vendedor, Uds FROM Mat_Usado") +
                        condiciones(f, {QStringLiteral("FDevolucion >= ?"), QStringLiteral("FDevolucion <= ?")}, valores) +
                        QStringLiteral(" ORDER BY FDevolucion DESC, rowid");
    QStringList sinLeer;
    QString detalle;
    for (const int ano : Basico::anosConBase(desde.year(), hasta.year())) {
        const QString nombre = Basico::nombreBaseAno(ano);
        db::Base base = Basico::abreBase(nombre);
        // Each year is read into its own list and added only when complete, so a year that fails
        // halfway contributes no rows.
        QList<Fila> delAno;
        if (base.estaAbierta() && lee(base, sql, valores, &delAno)) {
            *filas += delAno;
            continue;
        }
        sinLeer.append(nombre);
        // Every failed file is named in the message, but the detail is that of the last one.
        detalle = base.ultimoError();
    }
    if (sinLeer.isEmpty())
        return db::Resultado::bien();
    return db::Resultado::fallo(QStringLiteral("No se pudo leer el material usado de %1; la lista puede estar incompleta.")
                                    .arg(sinLeer.join(QStringLiteral(", "))),
                                detalle);
}

// Both boxes are checked for being empty before either is read as a date: with "abc" as start and
// nothing as end, the end box (1) is the one reported. When both are valid, caja is left
// untouched.
QString validaFechas(const QString& inicial, const QString& final, int* caja) {
    const auto falla = [caja](int cual) {
        if (caja)
            *caja = cual;
        return cual == 0 ? kFechaInicialNoValida : kFechaFinalNoValida;
    };
    if (inicial.isEmpty())
        return falla(0);
    if (final.isEmpty())
        return falla(1);
    if (!vb::CDateDia(inicial).isValid())
        return falla(0);
    if (!vb::CDateDia(final).isValid())
        return falla(1);
    return QString();
}

void preparaRejilla(Rejilla& r, int anchoTwips) {
    r.setRedraw(false);
    // The two text columns share what the others leave, a half to the even.
    const int texto = vb::CLng((anchoTwips - 3000) / 2.0);
    grid::cabecera(r,
                   {{QString(), kAnchoNumero},
                    {QString(), 0},
                    {QStringLiteral("Fecha"), kAnchoFecha},
                    {QStringLiteral("Artículo"), texto},
                    {QStringLiteral("Técnico"), texto},
                    {QStringLiteral("Uds"), kAnchoUds}},
                   1, true);
    r.setRow(0);
    r.setCol(1);
    r.setRedraw(true);
}

void llenaRejilla(Rejilla& r, const QList<Fila>& filas) {
    r.setRedraw(false);
    // Cutting back to the title row first drops the rows of the previous search.
    r.setRows(1);
    r.setRows(1 + int(filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        const Fila& f = filas.at(i);
        const int fila = i + 1;
        r.setTextMatrix(fila, 0, QString::number(fila));
        r.setTextMatrix(fila, 1, QString());
        r.setTextMatrix(fila, 2, f.fecha);
        r.setTextMatrix(fila, 3, f.concepto);
        r.setTextMatrix(fila, 4, f.tecnico);
        r.setTextMatrix(fila, 5, f.uds);
    }
    // Row 0 holds the titles, so the number of results is also the index of the last one: three
    // results make four rows and leave the current row on 3.
    if (!filas.isEmpty())
        r.setRow(int(filas.size()));
    r.setCol(1);
    r.setRedraw(true);
}

void imprime(const QString& caption, const Filtros& f, const Rejilla& rejilla, const QDate& hoy) {
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 0;
    const QString titulo = Basico::empiezaListado(pagina, caption, {}, hoy);
    const auto parametro = [&imp](const QString& etiqueta, const QString& valor) {
        if (valor.isEmpty())
            return;
        imp.setCurrentX(1000);
        imp.setFontBold(true);
        imp.PrintSeguido(etiqueta);
        imp.setFontBold(false);
        imp.Print(valor);
    };
    parametro(QStringLiteral("Concepto: "), f.concepto);
    parametro(QStringLiteral("Técnico: "), f.tecnico);
    // The filter lines leave bold off, and with no filters filled they set nothing, so the weight
    // for the grid is set here in either case.
    imp.setFontBold(true);
    Basico::Imprime_Rejilla(pagina, rejilla, titulo);
    impresion::terminaDocumento(imp, QStringLiteral("el listado"));
}

}  // namespace materialBusquedas
