/*
 * Looks up one client or supplier by name and lays the stored address, tax id and telephones over
 * a block the caller supplies. The outcome has two parts, the state of the read and an optional
 * record, so a caller must look at the first before taking an absent record to mean an unknown
 * name.
 */
#include "documents/documento/ficha_tercero.h"

#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

namespace fichaTercero {

Lectura lee(db::Base& ventas, const QString& nombre, bool proveedor, const documentos::Tercero& base) {
    Lectura l;
    const QString tabla = proveedor ? QStringLiteral("Proveedores") : QStringLiteral("Clientes");
    const QString clave = proveedor ? QStringLiteral("Proveedor") : QStringLiteral("Nombre");
    // Both sides of the comparison are folded, the column by expresionClave and the name by
    // pliega; the two must match. The rowid order makes the choice among repeated names stable.
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") +
                                            db::expresionClave(clave) + QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                                        {db::pliega(nombre)});
    if (!f.ok) {
        l.resultado = db::Resultado::de(ventas, QStringLiteral("No se pudo leer la ficha del cliente o proveedor"));
        return l;
    }
    l.resultado = db::Resultado::bien();
    if (f.isEmpty())
        return l;
    const db::Fila& r = f.first();
    documentos::Tercero t = base;
    t.Nombre = nombre;
    // Column names go through UTF-8 because "Población" has an accent. An empty text that is not
    // Null does replace the base value.
    auto toma = [&r](const char* columna, QString& destino) {
        if (!r.esNulo(QString::fromUtf8(columna)))
            destino = r.texto(QString::fromUtf8(columna));
    };
    toma("Calle", t.Calle);
    toma("Población", t.Poblacion);
    toma("Provincia", t.Provincia);
    toma("CPostal", t.CPostal);
    toma("Tfno1", t.Tfno);
    toma("Tfno2", t.Tfno2);
    toma("Movil", t.Movil);
    toma(proveedor ? "Cif" : "DNI", t.DNI);
    l.ficha = t;
    return l;
}

}  // namespace fichaTercero
