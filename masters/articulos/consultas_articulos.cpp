/*
 * Answers single questions about an article by looking up one column of Arts through one key. The
 * public functions choose key and column, busca runs the query, and small converters turn its
 * Respuesta into the text, number or optional that the caller gets. Those converters decide how a
 * failed read, a missing row and a Null differ or merge. The versions that take a db::Base reuse
 * the caller's connection; the others open Ventas.mdb anew for each call, which costs more in a
 * loop over many lines.
 */
#include "masters/articulos/consultas_articulos.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/numeros.h"

namespace articulos {

namespace {

// The answer of one lookup: the row was found or not, and its column.
struct Respuesta {
    bool ok = false;        // the read worked
    bool hay = false;       // a row has the key
    QVariant valor;         // its column (invalid: Null)
};

// The column of the first row whose key column equals the value, found
// through the key's folded index (CBarras, Referencia, Concepto).
Respuesta busca(db::Base& ventas, const QString& clave, const QString& valorClave, const QString& columna) {
    // clave and columna are joined into the SQL text, so they must be column names chosen by this
    // code, while the value searched for is bound. The folded comparison can use the index but
    // also admits keys that merely fold alike; the second comparison is on the key itself.
    const QString sql = QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM Arts WHERE ") +
                        db::expresionClave(clave) + QStringLiteral(" = ? AND ") + clave + QStringLiteral(" = ?");
    db::Parametros p;
    // The order follows the two question marks: folded first, then as given.
    p << db::pliega(valorClave) << valorClave;
    const db::Filas f = ventas.consulta(sql + QStringLiteral(" LIMIT 1"), p);
    Respuesta r;
    r.ok = f.ok;
    r.hay = f.ok && !f.isEmpty();
    if (r.hay)
        r.valor = f.first().valor(0);
    return r;
}

Respuesta busca(const QString& clave, const QString& valorClave, const QString& columna) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // A closed database gives a default Respuesta, with ok false, the same as a failed query.
    if (!ventas.estaAbierta())
        return {};
    return busca(ventas, clave, valorClave, columna);
}

QString texto(const Respuesta& r) {
    return r.valor.isValid() ? r.valor.toString() : QString();
}

double precio(const QString& codigo, const QString& columna) {
    const Respuesta r = busca(QStringLiteral("CBarras"), codigo, columna);
    return r.valor.isValid() ? r.valor.toDouble() : 0;
}

qint64 codigoInterno(const Respuesta& r) {
    // ok goes first because hay is false after a failed read too: without this test a read error
    // would answer -1, as if no article had the code.
    if (!r.ok)
        return 0;
    if (!r.hay)
        return -1;
    return r.valor.isValid() ? r.valor.toLongLong() : 0;
}

}  // namespace

QString Devuelve_Concepto(const QString& codigo) {
    return texto(busca(QStringLiteral("CBarras"), codigo, QStringLiteral("Concepto")));
}

QString Devuelve_Concepto(db::Base& ventas, const QString& codigo) {
    return texto(busca(ventas, QStringLiteral("CBarras"), codigo, QStringLiteral("Concepto")));
}

QString Devuelve_Codigo(const QString& concepto) {
    return texto(busca(QStringLiteral("Concepto"), concepto, QStringLiteral("CBarras")));
}

QString Devuelve_Referencia(const QString& codigo) {
    return texto(busca(QStringLiteral("CBarras"), codigo, QStringLiteral("Referencia")));
}

QString Devuelve_Referencia(db::Base& ventas, const QString& codigo) {
    return texto(busca(ventas, QStringLiteral("CBarras"), codigo, QStringLiteral("Referencia")));
}

QString Devuelve_Codigo_Segun_Referencia(const QString& referencia) {
    return texto(busca(QStringLiteral("Referencia"), referencia, QStringLiteral("CBarras")));
}

QString Devuelve_Codigo_Segun_Referencia(db::Base& ventas, const QString& referencia) {
    return texto(busca(ventas, QStringLiteral("Referencia"), referencia, QStringLiteral("CBarras")));
}

QString Devuelve_Segun_Referencia(const QString& referencia) {
    if (referencia.trimmed().isEmpty())
        return {};
    return Devuelve_Codigo_Segun_Referencia(referencia);
}

qint64 Devuelve_Codigo_Interno(const QString& codigo) {
    return codigoInterno(busca(QStringLiteral("CBarras"), codigo, QStringLiteral("CInt")));
}

qint64 Devuelve_Codigo_Interno(db::Base& ventas, const QString& codigo) {
    return codigoInterno(busca(ventas, QStringLiteral("CBarras"), codigo, QStringLiteral("CInt")));
}

std::optional<bool> Existe_Concepto(const QString& concepto) {
    const Respuesta r = busca(QStringLiteral("Concepto"), concepto, QStringLiteral("CInt"));
    // Callers must keep two questions apart: the optional being set means the read worked, and the
    // bool inside says whether the concept exists.
    return r.ok ? std::optional<bool>(r.hay) : std::nullopt;
}

double Devuelve_Precio_Compra(const QString& codigo) {
    return precio(codigo, Basico::columnaDeTrabajo(QStringLiteral("PUCMon")));
}

double Devuelve_Coste(const QString& codigo) {
    return precio(codigo, QStringLiteral("PUCMon2"));
}

QString Devuelve_Proveedor(const QString& codigo) {
    const Respuesta r = busca(QStringLiteral("CBarras"), codigo, QStringLiteral("Proveedor"));
    return r.valor.isValid() ? r.valor.toString() : QStringLiteral("Varios");
}

namespace {
std::optional<bool> especifica(const Respuesta& r) {
    if (!r.ok)
        return std::nullopt;
    // A Null and a number other than 1 both give false; no row leaves the value invalid and so
    // gives false as well.
    return r.valor.isValid() && r.valor.toLongLong() == 1;
}
}  // namespace

std::optional<bool> NecesitaEspecificar(const QString& codigo) {
    return especifica(busca(QStringLiteral("CBarras"), codigo, QStringLiteral("Especifica")));
}

std::optional<bool> NecesitaEspecificar(db::Base& ventas, const QString& codigo) {
    return especifica(busca(ventas, QStringLiteral("CBarras"), codigo, QStringLiteral("Especifica")));
}

}  // namespace articulos
