/*
 * Runs frmCopia, built with 2 and its own title, as a fresh modal dialog at each Entrar.
 */
#include "core/principal/frmRestaura.h"

#include "platform/ui/dialogos.h"

frmRestaura::frmRestaura(QWidget* padre) : frmCopia(2, QStringLiteral("Restaurar Copia"), padre) {
    setObjectName(QStringLiteral("frmRestaura"));
}

void frmRestaura::Entrar() {
    ui::dialogos().modal(QStringLiteral("frmRestaura"), [] {
        frmRestaura w;
        return QVariant(w.exec());
    });
}
