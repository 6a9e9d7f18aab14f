#pragma once
// The window "Saldos actuales": the money of the till and of every bank
// right now (today's opening balance plus today's money), "Caja" first;
// printed as a listing. Computed each time it opens.

#include "platform/ui/teclas.h"

#include <QWidget>

class Rejilla;

class frmArqueo : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmArqueo(QWidget* padre = nullptr);

    static void Entrar();
    void Muestra_Saldos();
    void Imprime_Saldos();

private:
    Rejilla* m_grid = nullptr;
};
