#pragma once
// "Importación de Ventas": the workbook's path, the kind to make ("Pasar
// a:") and whether to print; the import itself is importa_ventas.h. The
// window stays open with its choices after a run; the document window is
// left alone.

#include "platform/ui/teclas.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmImpVen : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmImpVen(QWidget* padre = nullptr);
    static frmImpVen& Muestra();

    // "Ruta Fichero a Importar:": the file chooser frmRuta; an accepted file
    // goes into Text1, a cancel leaves it.
    void Elige_Fichero();
    // The import button: the checks, then the import.
    void Importa();

    QPushButton* Command1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdOk = nullptr;

    void teclaAceptar() override { Importa(); }
};
