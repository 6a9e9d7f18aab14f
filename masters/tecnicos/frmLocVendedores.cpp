/*
 * Runs the generic locator with the technician description and listing key. Entrar gets the window
 * from ui::ventana and opens it in name order with the caller's mission and receiver; Abre does
 * the same with mission 0 and no receiver.
 */
#include "masters/tecnicos/frmLocVendedores.h"

#include "masters/tecnicos/aperturas_tecnicos.h"
#include "masters/tecnicos/localizador_tecnicos.h"
#include "platform/ui/ventanas.h"

#include <QPushButton>

namespace lt = tecnicosLocalizador;

frmLocVendedores::frmLocVendedores(QWidget* padre)
    : localizador::Ventana(lt::descripcion(), lt::kTitulo, aperturasTecnicos::kListadoTecnicos, QString(), false, padre) {
    setObjectName(QStringLiteral("frmLocVendedores"));
    // Its print is the technician listing; it exports nothing.
    boton(Boton::Exportar)->hide();
}

void frmLocVendedores::Abre() {
    Entrar(0);
}

frmLocVendedores& frmLocVendedores::Entrar(int mision, localizador::Receptor* receptor) {
    frmLocVendedores& w = ui::ventana<frmLocVendedores>();
    w.localizador::Ventana::Entrar(lt::kOrdenNombre, mision, receptor);
    return w;
}
