#pragma once
// The controls of the article card, built and laid out on the card; each
// carries the name the card's behaviour and its tests know it by.

#include "core/dialogos/etiqueta_pulsable.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

struct FormularioArticulo {
    QLineEdit* codigo = nullptr;
    QLineEdit* txtReferencia = nullptr;
    QLineEdit* concepto = nullptr;
    QComboBox* marca = nullptr;
    QComboBox* familia = nullptr;
    QComboBox* proveedor = nullptr;
    QComboBox* cmbUbicacion = nullptr;
    QPlainTextEdit* observaciones = nullptr;
    QLineEdit* puc = nullptr;
    QLineEdit* puciva = nullptr;
    QLineEdit* PVP = nullptr;
    QLineEdit* pvpIva = nullptr;
    QFrame* Picture3 = nullptr;  // the level picker, shown with 2 levels or more
    QComboBox* cmbNivelP = nullptr;
    QLabel* Label4 = nullptr;   // currency of the sale frame
    QLabel* Label10 = nullptr;  // currency of the purchase frame
    QLineEdit* actuales = nullptr;
    QLineEdit* minimas = nullptr;
    QLineEdit* maximas = nullptr;
    QCheckBox* control = nullptr;
    QCheckBox* chEspecifica = nullptr;
    EtiquetaPulsable* Label3 = nullptr;  // units held by technicians; a click shows who holds them
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command3 = nullptr;  // price calculator
    QPushButton* command1 = nullptr;  // "Borrar"
    QPushButton* command6 = nullptr;  // "Restaurar", over command1
    // Below the visible area: reached only by their access keys; cmdAdd
    // and Command2 hold the card's mode in their captions.
    QPushButton* cmdAdd = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdClose = nullptr;

    void construye(QWidget* ventana);
};
