/*
 * Searches clients and suppliers for phone numbers and turns each matching record into up to four
 * rows, one per filled column. busca() runs lee() once per table, with a Tabla holding what
 * differs between them, and both runs append to one list.
 */
#include "masters/clientes/telefonos.h"

#include "core/datos/bases.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"

namespace telefonos {

namespace {

struct Tabla {
    const char* tabla;
    const char* nombre;
    bool saltaBlancos;  // a number of blanks only gives no row
};

// One of the two texts must be filled, or the WHERE would have no condition; busca() makes sure of
// it.
bool lee(db::Base& b, const Tabla& t, const QString& nombre, const QString& numero, QList<Fila>& filas) {
    const QString col = QString::fromLatin1(t.nombre);
    QStringList condiciones;
    db::Parametros params;
    if (!nombre.isEmpty()) {
        // The escape clause and literalLike() work as a pair, so a % typed in the name is searched
        // as a plain character.
        condiciones << col + QStringLiteral(" LIKE ?") + db::kEscapeLike;
        params << u'%' + db::literalLike(nombre) + u'%';
    }
    if (!numero.isEmpty()) {
        // The number selects records, not columns: a match on Movil also lists that record's other
        // numbers.
        condiciones << QStringLiteral("(Tfno1 = ? OR Tfno2 = ? OR Movil = ? OR Fax = ?)");
        params << numero << numero << numero << numero;
    }
    const QString sql = QStringLiteral("SELECT ") + col + QStringLiteral(", Tfno1, Tfno2, Movil, Fax FROM ") +
                        QString::fromLatin1(t.tabla) + QStringLiteral(" WHERE ") +
                        condiciones.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY rowid");
    static const QString etiquetas[] = {QStringLiteral("Tfno1"), QStringLiteral("Tfno2"), QStringLiteral("Móvil"),
                                        QStringLiteral("Fax")};
    return b.paraCada(sql, params, [&](const db::Cursor& c) {
        for (int i = 0; i < 4; ++i) {
            // Column 0 is the name, so i = 2 reads Movil from column 3.
            if (c.esNulo(i + 1))
                continue;
            const QString n = c.texto(i + 1);
            if (t.saltaBlancos && n.trimmed().isEmpty())
                continue;
            filas.append({c.texto(0), n, etiquetas[i]});
        }
    });
}

}  // namespace

Resultado busca(db::Base& ventas, const QString& nombre, const QString& numero) {
    Resultado r;
    if (nombre.isEmpty() && numero.isEmpty())
        return r;
    r.ok = lee(ventas, {"Clientes", "Nombre", true}, nombre, numero, r.filas);
    // lee() stands before r.ok so that suppliers are read even when the clients failed.
    r.ok = lee(ventas, {"Proveedores", "Proveedor", false}, nombre, numero, r.filas) && r.ok;
    return r;
}

Resultado busca(const QString& nombre, const QString& numero) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return {false, {}};
    return busca(ventas, nombre, numero);
}

}  // namespace telefonos
