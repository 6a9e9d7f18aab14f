/*
 * Reads one year file's maturities, collections and headers into lists and hashes keyed by
 * ClaveDocumento, so that a caller can join them in memory. These reads go through lee, which
 * hands the rows one by one to a callback. leeCabeceras needs the rows leeVencimientos gave, since
 * they tell it which kinds to query, and the same side and condition. The list of names and the
 * guard against overlapping computations stand apart from that path.
 */
#include "money/deudas/lectura_anos.h"

#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "documents/documento/documento.h"
#include "money/caja/saldos.h"
#include "platform/db/valores.h"
#include "platform/vb/fechas.h"

#include <QHashFunctions>
#include <QSet>
#include <cmath>

namespace deudas {

size_t qHash(const ClaveDocumento& c, size_t semilla) {
    return qHashMulti(semilla, c.ano, c.tipo, c.serie, c.numero);
}

QString TextosRepetidos::de(QByteArrayView utf8) {
    // A view without data gives a null QString; without this test it would compare equal to an
    // empty text already in the list.
    if (!utf8.data())
        return QString();
    // Compared as bytes, so a text seen before costs no conversion.
    for (const Visto& v : std::as_const(m_vistos))
        if (QByteArrayView(v.bytes) == utf8)
            return v.texto;
    QString texto = QString::fromUtf8(utf8);
    // The cap keeps the scan above to sixteen comparisons at most, even in a column whose texts
    // hardly repeat.
    if (m_vistos.size() < 16)
        m_vistos.append({utf8.toByteArray(), texto});
    return texto;
}

QDate diaDe(const db::Cursor& c, int columna) {
    if (const std::optional<db::DiaGuardado> g = db::diaGuardado(c.utf8(columna)))
        return g->dia;
    return vb::CDateDia(c.texto(columna));
}

double centimos(double importe) { return Basico::Redondea_Importe(importe); }

// For example 0.30 less 0.10 gives 0.19999999999999998 as doubles; times 100 and rounded it is 20,
// and so 0.20.
double restaCentimos(double a, double b) {
    // An exact number of cents but for the last bits of a double: the
    // nearest cent is the nearest whole number of hundredths.
    return std::round((a - b) * 100.0) / 100.0;
}

bool lee(db::Base& base, int ano, const QString& sql, const db::Parametros& params,
         const std::function<void(const db::Cursor&)>& fila, Traza* traza) {
    // Noted before it runs, so a statement that fails is in the trace too.
    if (traza)
        traza->append({ano, saldos::conValores(sql, params)});
    return base.paraCada(sql, params, fila);
}

bool leeVencimientos(db::Base& base, int ano, int lado, const QString& condicion, const db::Parametros& params,
                     QList<FilaVenc>& filas, Traza* traza) {
    // The side goes first because its "?" comes before those of the condition; the order of the
    // values must follow the text of the statement.
    db::Parametros p{lado};
    p.append(params);
    return lee(
        base, ano,
        QStringLiteral("SELECT ID, Nombre_Form, ifnull(Serie, ''), Fecha, Importe FROM Vencimientos "
                       "WHERE Corrector = ? AND ") +
            condicion + QStringLiteral(" ORDER BY ID, Nombre_Form COLLATE BINARY, ifnull(Serie, ''), Fecha COLLATE BINARY"),
        p, [&, tipos = TextosRepetidos(), series = TextosRepetidos()](const db::Cursor& c) mutable {
            // Rows are added to what the list already holds, so one list can gather several years;
            // the year in the key keeps them apart.
            filas.append({{ano, tipos.de(c.utf8(1)), series.de(c.utf8(2)), c.entero(0)}, c.texto(3), c.real(4)});
        },
        traza);
}

bool leeCobros(db::Base& base, int ano, int lado, QHash<ClaveDocumento, double>& cobros, Traza* traza,
               const QString& yAdemas, const db::Parametros& params) {
    db::Parametros p{lado};
    p.append(params);
    return lee(
        base, ano,
        QStringLiteral("SELECT ID, Nombre_Form, ifnull(Serie, ''), SUM(Importe) FROM Cobros WHERE Corrector = ?") +
            yAdemas + QStringLiteral(" GROUP BY ID, Nombre_Form COLLATE BINARY, ifnull(Serie, '')"),
        p,
        [&, tipos = TextosRepetidos(), series = TextosRepetidos()](const db::Cursor& c) mutable {
            // Adds to a sum already there: reading the same rows twice into one hash would count
            // them twice.
            cobros[{ano, tipos.de(c.utf8(1)), series.de(c.utf8(2)), c.entero(0)}] += c.real(3);
        },
        traza);
}

bool leeCabeceras(db::Base& base, int ano, int lado, const QString& condicion, const db::Parametros& params,
                  const QList<FilaVenc>& filas, QHash<ClaveDocumento, Cabecera>& cabeceras, Traza* traza) {
    QSet<QString> tipos;
    for (const FilaVenc& f : filas)
        tipos.insert(f.doc.tipo);
    bool bien = true;
    for (const QString& codigo : std::as_const(tipos)) {
        const std::optional<documentos::Tipo> tipo = documentos::tipoDeCodigo(codigo);
        if (!tipo)
            continue;  // an unknown kind never names a table
        db::Parametros p{lado, codigo};
        p.append(params);
        // The read stands before "&& bien" so that it runs even after an earlier kind failed; the
        // other way round, the first failure would skip the remaining kinds.
        bien = lee(
                   base, ano,
                   QStringLiteral("SELECT g.Numero, ifnull(g.Serie, ''), g.Cliente, g.Fecha FROM Gral") +
                       documentos::codigo(*tipo) +
                       QStringLiteral(" g WHERE g.Numero IN (SELECT ID FROM Vencimientos "
                                      "WHERE Corrector = ? AND Nombre_Form = ? COLLATE BINARY AND ") +
                       condicion + QStringLiteral(")"),
                   p,
                   [&, series = TextosRepetidos()](const db::Cursor& c) mutable {
                       // The subquery matches by number alone, so a document with the same number
                       // in another series comes in as well; the series in the key keeps the two
                       // apart.
                       const ClaveDocumento k{ano, codigo, series.de(c.utf8(1)), c.entero(0)};
                       if (!cabeceras.contains(k))
                           cabeceras.insert(k, {c.texto(2), diaDe(c, 3)});
                   },
                   traza) &&
               bien;
    }
    return bien;
}

// Any side other than 1 reads the suppliers.
QStringList nombresDelLado(int lado) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    QStringList r;
    (void)ventas.paraCada(lado == 1 ? QStringLiteral("SELECT DISTINCT Nombre FROM Clientes WHERE Nombre IS NOT NULL ORDER BY Nombre")
                                    : QStringLiteral("SELECT DISTINCT Proveedor FROM Proveedores WHERE Proveedor IS NOT NULL "
                                                     "ORDER BY Proveedor"),
                          {}, [&r](const db::Cursor& c) { r.append(c.texto(0)); });  // an unreadable list stays empty
    return r;
}

// The grant is taken from the flag before the flag is raised: the first object finds false and
// gets it, a second one finds true and is refused. The flag is held by reference and must outlive
// the object.
Exclusivo::Exclusivo(bool& enCurso) : m_enCurso(enCurso), m_concedido(!enCurso) {
    if (m_concedido)
        m_enCurso = true;
}
Exclusivo::~Exclusivo() {
    // Only the object that raised the flag lowers it; a refused one must leave the computation in
    // course marked.
    if (m_concedido)
        m_enCurso = false;
}

}  // namespace deudas
