/*
 * Ties the generic locator to the client description: Abre and Listado both go through Entrar,
 * which gets the window from ui::ventana and starts it with an order, a mission and an optional
 * receiver.
 */
#include "masters/clientes/frmLocClientes.h"

#include "core/ajustes/frmConfGral.h"
#include "masters/clientes/localizador_clientes.h"
#include "platform/ui/ventanas.h"

namespace lc = clientesLocalizador;

frmLocClientes::frmLocClientes(QWidget* padre)
    : LocalizadorConAviso(lc::descripcion(frmConfGral::Usa_Codigo_Cliente()), lc::kTitulo, lc::kAbreListado,
                          lc::kAbreEtiquetas, lc::kAvisoRepetido, padre) {
    setObjectName(QStringLiteral("frmLocClientes"));
}

void frmLocClientes::Abre() {
    Entrar(lc::kOrdenNombre, 0);
}

void frmLocClientes::Listado(const QString& orden) {
    Entrar(orden, 0).ocultaBotonesFicha();
}

frmLocClientes& frmLocClientes::Entrar(const QString& orden, int mision, localizador::Receptor* receptor) {
    frmLocClientes& w = ui::ventana<frmLocClientes>();
    // The qualifier is needed: a plain Entrar would find this static function again and recurse.
    w.localizador::Ventana::Entrar(orden, mision, receptor);
    return w;
}
