/*
 * Sets up the generic locator for technicians; Abre is the menu's way in and goes through the same
 * Entrar as other callers, with mission 0.
 */
#include "masters/frmLocVendedores.h"

#include "masters/aperturas_tecnicos.h"
#include "masters/localizador_tecnicos.h"
#include "platform/ui/ventanas.h"

namespace lt = tecnicosLocalizador;

frmLocVendedores::frmLocVendedores(QWidget* padre)
    : localizador::Ventana(lt::descripcion(), lt::kTitulo, aperturasTecnicos::kListadoTecnicos, QString(), true, padre) {
    setObjectName(QStringLiteral("frmLocVendedores"));
}

void frmLocVendedores::Abre() {
    Entrar(0);
}

frmLocVendedores& frmLocVendedores::Entrar(int mision, localizador::Receptor* receptor) {
    frmLocVendedores& w = ui::ventana<frmLocVendedores>();
    // Qualified because this class's own static Entrar hides the base one.
    w.localizador::Ventana::Entrar(lt::kOrdenNombre, mision, receptor);
    return w;
}
