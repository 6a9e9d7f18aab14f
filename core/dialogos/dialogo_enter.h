#pragma once
// A small modal dialog in which Enter, like F6, accepts wherever the focus
// is (a name box, a list, a button) and Esc closes: the choosers and the
// font chooser.

#include "platform/ui/teclas.h"

#include <QDialog>

class DialogoEnter : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit DialogoEnter(QWidget* padre = nullptr);

    // Enter is the window's, never a move to the next field.
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
