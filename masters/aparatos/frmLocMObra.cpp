/*
 * Sets up the generic locator for labour types, hides the export button the base window provides,
 * and opens it with the name order selected at start.
 */
#include "masters/aparatos/frmLocMObra.h"

#include "masters/aparatos/localizador_mano_obra.h"
#include "platform/ui/ventanas.h"

#include <QPushButton>

namespace lm = manoObraLocalizador;

frmLocMObra::frmLocMObra(QWidget* padre)
    : localizador::Ventana(lm::descripcion(), lm::kTitulo, QString(), QString(), true, padre) {
    setObjectName(QStringLiteral("frmLocMObra"));
    boton(Boton::Exportar)->hide();
}

frmLocMObra& frmLocMObra::Abre() {
    frmLocMObra& w = ui::ventana<frmLocMObra>();
    w.localizador::Ventana::Entrar(lm::kOrdenNombre, 0);
    return w;
}
