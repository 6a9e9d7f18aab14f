#pragma once
// The year prompt "Restaurar Copia": frmCopia for the way back.

#include "core/principal/frmCopia.h"

class frmRestaura : public frmCopia {
    Q_OBJECT
public:
    explicit frmRestaura(QWidget* padre = nullptr);

    static void Entrar();
};
