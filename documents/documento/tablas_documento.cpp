/*
 * Builds the names of a document's tables and asks the connection whether a file or table is
 * there. A caller joins root and kind, gets the year's alias, and qualifies the table with it for
 * use in SQL. An empty schema stands for the main file throughout.
 */
#include "documents/documento/tablas_documento.h"

#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"

namespace tablas {

QString nombre(const QString& raiz, documentos::Tipo tipo) {
    return raiz + documentos::codigo(tipo);
}

QString alias(int ano) {
    return Basico::UnidadTrabajo::ano(ano).alias;
}

QString en(const QString& esquema, const QString& tabla) {
    // Schema and table are quoted separately, because quoting them together would make a single
    // identifier.
    return esquema.isEmpty() ? db::comillas(tabla) : db::comillas(esquema) + u'.' + db::comillas(tabla);
}

bool adjuntada(db::Base& base, const QString& esquema) {
    if (esquema.isEmpty())
        return true;
    return base.consultaValor(QStringLiteral("SELECT 1 FROM pragma_database_list WHERE name = ?"), {esquema}).isValid();
}

bool existe(db::Base& base, const QString& esquema, const QString& tabla) {
    // Each attached file keeps its own sqlite_master, so the catalogue must be qualified to look
    // in the right year.
    const QString maestra = esquema.isEmpty() ? QStringLiteral("sqlite_master") : db::comillas(esquema) + QStringLiteral(".sqlite_master");
    return base
        .consultaValor(QStringLiteral("SELECT 1 FROM ") + maestra + QStringLiteral(" WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                       {tabla})
        .isValid();
}

}  // namespace tablas
