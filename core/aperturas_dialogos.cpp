#include "core/aperturas_dialogos.h"

#include "core/aperturas.h"
#include "core/frmConfPregs.h"

void registraAperturasDialogosComunes() {
    aperturas::registra(QStringLiteral("mnuUtilGuion"), [] { frmConfPregs::Entrar(); });
}
