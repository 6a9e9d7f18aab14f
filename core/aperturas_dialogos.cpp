/*
 * Ties the menu entry for remembered questions to its window and gives Basico its font chooser.
 */
#include "core/aperturas_dialogos.h"

#include "core/aperturas.h"
#include "core/frmConfPregs.h"
#include "core/frmFuente.h"
#include "core/fuentes.h"

void registraAperturasDialogosComunes() {
    aperturas::registra(QStringLiteral("mnuUtilGuion"), [] { frmConfPregs::Entrar(); });
    Basico::fijaElectorFuente(&frmFuente::Elige);
}
