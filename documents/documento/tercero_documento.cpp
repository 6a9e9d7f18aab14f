// The client or supplier of a document, looked up by the client box's name.

#include "documents/documento/tercero_documento.h"

#include "core/datos/bases.h"
#include "masters/clientes/cuenta_bancaria.h"
#include "masters/clientes/proveedores.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

namespace terceroDocumento {

// With repiten up to two records are read instead of one, which is enough to tell that a name is
// repeated. The data then come from the last one read: for a name held twice, the second record
// with repiten and the first without. An empty name or a file that does not open gives the same
// result as nothing found.
Busqueda busca(bool compra, const QString& nombre, bool repiten) {
    Busqueda b;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta() || nombre.isEmpty())
        return b;
    if (compra) {
        const db::Filas f = ventas.consulta(
            QStringLiteral("SELECT [Datos Bancarios] FROM Proveedores WHERE ") + db::expresionClave(QStringLiteral("Proveedor")) +
                QStringLiteral(" = ? ORDER BY rowid LIMIT ?"),
            {db::pliega(nombre), repiten ? 2 : 1});
        // A supplier gives only a payment method; cliente stays empty, which aplica() relies on.
        if (!f.ok || f.isEmpty())
            return b;
        b.encontrado = true;
        b.repetido = f.size() > 1;
        b.formaPago = f.filas.last().texto(0);
        return b;
    }
    const QList<clientes::Cliente> c = clientes::primerosPorNombre(ventas, nombre, repiten ? 2 : 1);
    if (c.isEmpty())
        return b;
    b.encontrado = true;
    b.repetido = c.size() > 1;
    b.cliente = c.last();
    b.formaPago = b.cliente->FormaPago;
    return b;
}

// Moves the four characters at position 20 to the front and groups the rest 4, 4, 2 and 10:
// "AAAABBBBCCDDDDDDDDDDEEEE" becomes "EEEE AAAA BBBB CC DDDDDDDDDD". A Null account with a bank
// gives just the bank in brackets.
QString textoCuenta(const QVariant& CCC, const QString& banco) {
    QString t;
    if (!CCC.isNull()) {
        const QString c = CCC.toString();
        t = c.mid(20, 4) + u' ' + c.mid(0, 4) + u' ' + c.mid(4, 4) + u' ' + c.mid(8, 2) + u' ' + c.mid(10, 10);
    }
    if (!banco.isEmpty())
        t += QStringLiteral(" (") + banco + u')';
    return t;
}

// Starts from the caller's values and replaces only what the record decides, so a supplier leaves
// the price level and account as they were.
Aplicado aplica(const Busqueda& b, int NivelPrec, const QString& forma, const QString& cuenta) {
    Aplicado a{NivelPrec, forma, cuenta};
    if (!b.encontrado)
        return a;
    if (b.cliente)
        a.NivelPrec = b.cliente->NivelPrec.value_or(1);
    if (!b.formaPago.isEmpty())
        a.forma = b.formaPago;
    // Must follow the payment method step, since it tests the resulting method, whether the
    // record's or the caller's.
    if (b.cliente && !a.forma.isEmpty())
        a.cuenta = textoCuenta(b.cliente->CCC, b.cliente->Banco);
    return a;
}

}  // namespace terceroDocumento
