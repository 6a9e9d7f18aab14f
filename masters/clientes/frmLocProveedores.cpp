/*
 * Ties the generic locator to the supplier description; Abre and Listado differ only in the order
 * they pass and in Listado hiding the card buttons afterwards.
 */
#include "masters/clientes/frmLocProveedores.h"

#include "masters/clientes/localizador_proveedores.h"
#include "platform/ui/ventanas.h"

namespace lp = proveedoresLocalizador;

// The empty string stands in the place of a labels opener, since suppliers have none.
frmLocProveedores::frmLocProveedores(QWidget* padre)
    : LocalizadorConAviso(lp::descripcion(), lp::kTitulo, lp::kAbreListado, QString(), lp::kAvisoRepetido, padre) {
    setObjectName(QStringLiteral("frmLocProveedores"));
}

void frmLocProveedores::Abre() {
    Entrar(lp::kOrdenNombre, 0);
}

void frmLocProveedores::Listado(const QString& orden) {
    Entrar(orden, 0).ocultaBotonesFicha();
}

frmLocProveedores& frmLocProveedores::Entrar(const QString& orden, int mision, localizador::Receptor* receptor) {
    frmLocProveedores& w = ui::ventana<frmLocProveedores>();
    w.localizador::Ventana::Entrar(orden, mision, receptor);
    return w;
}
