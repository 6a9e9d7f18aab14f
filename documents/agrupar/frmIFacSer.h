#pragma once
// "Impresión de Facturas en Serie": the stored invoices of a range of one
// year and series printed one after another (facturas_serie.h), each as a
// print job (or a PDF file) of its own. The document window is left alone.

#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmIFacSer : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmIFacSer(QWidget* padre = nullptr);
    static frmIFacSer& Muestra();

    // The print button.
    void Imprime();

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* cmbSerie = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;

    void teclaAceptar() override { Imprime(); }

private:
    void Rellena_Series();
    void Propone_Ultimo();
};
