// The document window's lists.

#include "documents/documento/listas_documento.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "masters/clientes/clientes.h"

namespace documentos {

QStringList nombresTerceros(const QString& Nombre_Form) {
    // The two tables name their key column differently, so the whole statement is chosen, not just
    // the table.
    const QString sql = EsCompra(Nombre_Form)
                            ? QStringLiteral("SELECT DISTINCT Proveedor FROM Proveedores WHERE Proveedor IS NOT NULL "
                                             "ORDER BY Proveedor")
                            : QStringLiteral("SELECT DISTINCT Nombre FROM Clientes WHERE Nombre IS NOT NULL ORDER BY Nombre");
    QStringList r;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (ventas.estaAbierta())
        (void)ventas.paraCada(sql, {}, [&](const db::Cursor& c) { r << c.texto(0); });  // unreadable: no list
    return r;
}

// Only a ticket sets the box text; the other kinds get it empty. "Efectivo" is set as text and is
// not added to the list here.
FormasPago formasPago(Tipo tipo) {
    FormasPago f;
    f.lista = clientes::formasPago();
    if (tipo == Tipo::Ticket) {
        f.lista << QStringLiteral("Vale") << QStringLiteral("Mixta");
        f.texto = QStringLiteral("Efectivo");
    }
    return f;
}

void Rellena_Tecnicos() {
    // The globals are reset before the file is opened, so a failed open leaves no technicians
    // rather than those of an earlier call.
    Basico::Num_Tecnicos = 0;
    Basico::Nombres_Tecnicos = {QString()};
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return;
    (void)ventas.paraCada(QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre"), {}, [](const db::Cursor& c) {
        // Count and list grow together, so technician n stays at element n. Skipping a Null name
        // in only one of them would shift the names that follow.
        ++Basico::Num_Tecnicos;
        Basico::Nombres_Tecnicos.append(c.esNulo(0) ? QString() : c.texto(0));
    });
}

}  // namespace documentos
