/*
 * Registers two callbacks, a menu opener and a font chooser, so callers need not include the
 * dialogs.
 */
#include "core/ajustes/aperturas_dialogos.h"

#include "core/datos/aperturas.h"
#include "core/ajustes/frmConfPregs.h"
#include "core/dialogos/frmFuente.h"
#include "core/basico/fuentes.h"

void registraAperturasDialogosComunes() {
    aperturas::registra(QStringLiteral("mnuUtilGuion"), [] { frmConfPregs::Entrar(); });
    Basico::fijaElectorFuente(&frmFuente::Elige);
}
