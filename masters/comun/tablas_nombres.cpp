/*
 * Lists, looks up, adds and deletes names in the Ventas.mdb tables that a Tabla value selects.
 * nombreTabla and columna turn that value into fixed identifiers that are joined into the SQL,
 * while the names themselves are bound as parameters. introduce asks existe first so as not to add
 * a name twice, and additions and deletions are passed to mdOnline only once the database has made
 * them. Failures come back as a db::Resultado with a text naming the table or list.
 */
#include "masters/comun/tablas_nombres.h"

#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"

namespace nombres {

namespace {

const QString kVentas = QStringLiteral("Ventas.mdb");

}  // namespace

QString nombreTabla(Tabla t) {
    switch (t) {
    case Tabla::Bancos: return QStringLiteral("Bancos");
    case Tabla::Estado: return QStringLiteral("Estado");
    case Tabla::Familia: return QStringLiteral("Familia");
    case Tabla::Marca: return QStringLiteral("Marca");
    case Tabla::Ubicacion: return QStringLiteral("Ubicacion");
    case Tabla::TDescAbs: return QStringLiteral("TDescAbs");
    case Tabla::Proveedores: return QStringLiteral("Proveedores");
    }
    // A value outside the enumeration gives an empty name.
    return {};
}

// The suppliers' table keeps its names in a column of its own; the others share "Nombre".
QString columna(Tabla t) {
    return t == Tabla::Proveedores ? QStringLiteral("Proveedor") : QStringLiteral("Nombre");
}

QString descripcion(Tabla t) {
    switch (t) {
    case Tabla::Bancos: return QStringLiteral("bancos");
    case Tabla::Estado: return QStringLiteral("estados");
    case Tabla::Familia: return QStringLiteral("familias");
    case Tabla::Marca: return QStringLiteral("marcas");
    case Tabla::Ubicacion: return QStringLiteral("ubicaciones");
    case Tabla::TDescAbs: return QStringLiteral("tipos de descuentos totales");
    case Tabla::Proveedores: return QStringLiteral("proveedores");
    }
    return {};
}

// Call it straight after the failure, with the same `ventas`, from which the result is built.
db::Resultado noLeida(const db::Base& ventas, Tabla t) {
    return db::Resultado::de(ventas, QStringLiteral("No se pudo leer la lista de ") + descripcion(t));
}

Lista lista(db::Base& ventas, Tabla t, bool sinVacios) {
    const QString c = columna(t);
    const db::Filas filas = ventas.consulta(QStringLiteral("SELECT ") + c + QStringLiteral(" FROM ") + nombreTabla(t) +
                                            QStringLiteral(" WHERE ") + c + QStringLiteral(" IS NOT NULL ORDER BY ") + c);
    Lista r;
    if (!filas.ok) {
        r.resultado = noLeida(ventas, t);
        return r;
    }
    for (const db::Fila& f : filas) {
        const QString n = f.texto(c);
        // NULLs are already left out by the query; this drops the empty strings as well when
        // asked.
        if (!sinVacios || !n.isEmpty())
            r.nombres.append(n);
    }
    return r;
}

// Opens the database for this one read. If it cannot be opened, the result carries the error and
// the list of names is empty.
Lista lista(Tabla t, bool sinVacios) {
    db::Base ventas = Basico::abreBase(kVentas);
    if (!ventas.estaAbierta())
        return {noLeida(ventas, t), {}};
    return lista(ventas, t, sinVacios);
}

// Three answers: nullopt means the query failed and must not be taken for "not there".
std::optional<bool> existe(db::Base& ventas, Tabla t, const QString& nombre) {
    const db::Filas f = ventas.consulta(QStringLiteral("SELECT 1 FROM ") + nombreTabla(t) + QStringLiteral(" WHERE ") +
                                            columna(t) + QStringLiteral(" = ? LIMIT 1"),
                                        {nombre});
    if (!f.ok)
        return std::nullopt;
    return !f.isEmpty();
}

db::Resultado introduce(db::Base& ventas, Tabla t, const QString& nombre, bool* anadido) {
    if (anadido)
        *anadido = false;
    const std::optional<bool> hay = existe(ventas, t, nombre);
    if (!hay)
        return noLeida(ventas, t);
    // A name already present counts as success, with `anadido` left false and nothing registered.
    if (*hay)
        return db::Resultado::bien();
    if (!ventas.ejecuta(QStringLiteral("INSERT INTO ") + nombreTabla(t) + QStringLiteral(" (") + columna(t) +
                            QStringLiteral(") VALUES (?)"),
                        {nombre}))
        return db::Resultado::de(ventas, QStringLiteral("No se pudo añadir a la tabla ") + nombreTabla(t));
    if (anadido)
        *anadido = true;
    mdOnline::Registra_Cambio(kVentas, nombreTabla(t), {{columna(t), nombre}});
    return db::Resultado::bien();
}

db::Resultado borra(db::Base& ventas, Tabla t, const QString& nombre, bool* borrado) {
    if (borrado)
        *borrado = false;
    const QString tabla = nombreTabla(t);
    // Deletes a single row, the one with the lowest rowid: of three equal names, two remain.
    if (!ventas.ejecuta(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") +
                            tabla + QStringLiteral(" WHERE ") + columna(t) +
                            QStringLiteral(" = ? ORDER BY rowid LIMIT 1)"),
                        {nombre}))
        return db::Resultado::de(ventas, QStringLiteral("No se pudo borrar de la tabla ") + tabla);
    // A name that is not there deletes nothing, yet the result is still success; only `borrado`
    // tells the two apart.
    if (ventas.cambios() > 0) {
        if (borrado)
            *borrado = true;
        mdOnline::Registra_Borrado(kVentas, tabla, {{columna(t), nombre}});
    }
    return db::Resultado::bien();
}

}  // namespace nombres
