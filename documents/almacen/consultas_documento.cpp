// Small lookups on stored documents, and the numbers the window shows.

#include "documents/almacen/almacen_documento.h"

#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/almacen/almacen_interno.h"
#include "documents/numeracion/contadores.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/vb/tecleado.h"

namespace almacen {

using documentos::Tipo;

namespace {

// The first header of the number in the series of the year, or nothing
// (no such kind, year, file or row).
std::optional<db::Fila> cabecera(const QString& NForm, qint64 ID, int Ano, const QString& Serie, const QString& columnas) {
    const std::optional<Tipo> tipo = documentos::tipoDeCodigo(NForm);
    if (!tipo || !Basico::existeEnDatos(Basico::nombreBaseAno(Ano)))
        return std::nullopt;
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(Ano));
    const db::Filas f = interno::cabecera(b, {QString(), *tipo, ID, Serie}, columnas);
    if (!f.ok || f.isEmpty())
        return std::nullopt;
    return f.first();
}

}  // namespace

std::optional<QString> Devuelve_Cliente(const QString& NForm, qint64 ID, int Ano, const QString& Serie) {
    const std::optional<db::Fila> f = cabecera(NForm, ID, Ano, Serie, QStringLiteral("Cliente"));
    if (!f)
        return std::nullopt;
    return f->texto(QStringLiteral("Cliente"));
}

std::optional<QDateTime> Devuelve_Fecha(const QString& NForm, qint64 ID, int Ano, const QString& Serie) {
    const std::optional<db::Fila> f = cabecera(NForm, ID, Ano, Serie, QStringLiteral("Fecha"));
    if (!f || f->esNulo(QStringLiteral("Fecha")))
        return std::nullopt;
    return f->fecha(QStringLiteral("Fecha"));
}

bool Existe_Documento(const QString& NForm, qint64 Numero, const QString& Serie_Entrada, int Ano_Entrada) {
    return cabecera(NForm, Numero, Ano_Entrada, Serie_Entrada, QStringLiteral("Numero")).has_value();
}

qint64 Refresca_Numero(Tipo tipo, qint64 numero, const QString& serie, int ano, qint64 ID_Actual) {
    if (ID_Actual != -1 || !Existe_Documento(documentos::codigo(tipo), numero, serie, ano))
        return numero;
    const qint64 ultimo = contadores::ultimoNumero(documentos::codigo(tipo), serie);
    const qint64 desde = numero <= ultimo ? ultimo + 1 : numero;
    // The counter may stand below the stored numbers (another station, a
    // restored Ventas.mdb): what is printed before the save must be the
    // number the save will find, the first free one from there.
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(ano));
    bool ok = false;
    const qint64 libre = numeroLibre(b, QString(), tipo, serie, desde, &ok);
    return ok && libre <= vb::kMaximoNumeroDocumento ? libre : desde;
}

qint64 Siguiente_Numero(Tipo tipo, const QString& serie) {
    return qint64(contadores::ultimoNumero(documentos::codigo(tipo), serie)) + 1;
}

std::optional<qint64> numeroDeTexto(Tipo tipo, int ano, const QString& serie, const QString& NumeroT) {
    if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano)))
        return std::nullopt;
    db::Base b = Basico::abreBase(Basico::nombreBaseAno(ano));
    const QVariant v = b.consultaValor(QStringLiteral("SELECT Numero FROM ") +
                                           db::comillas(tablas::nombre(QStringLiteral("Gral"), tipo)) +
                                           QStringLiteral(" WHERE NumeroT = ? AND Serie = ? ORDER BY rowid LIMIT 1"),
                                       {NumeroT, serie});
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

}  // namespace almacen
