#pragma once
// "Selección de impresora": the ribbon's output chooser. One row per output,
// "Vista Previa-Crear PDF" first and then every installed printer, the
// current one in red; a row clicked (or chosen by Enter) becomes the output
// shown under the ribbon's printer label and selected in the main window's
// output choice, which every printout takes its printer from.
//
// Shown through ui::dialogos().modal("frmSelImpresora", ...): a test answers
// the output's name (nothing for a close), or acts on the window.

#include "ribbon/ventana_filas.h"

inline const QString kVistaPreviaPdf = QStringLiteral("Vista Previa-Crear PDF");

struct frmSelImpresoraEstado {
    QString Encabezado;
    QString Nombre_Impresora;
};

class frmSelImpresora : public filas::VentanaFilas {
    Q_OBJECT
public:
    explicit frmSelImpresora(QWidget* padre = nullptr);

    static frmSelImpresoraEstado& estado();
    static const filas::Forma& forma();
    // The outputs, in the order shown.
    static QStringList salidas();
    // Shows the chooser with `Impresora_Defecto` as the current output and
    // answers the output in effect afterwards.
    static QString Selecciona_Impresora(const QString& Impresora_Defecto);

    void prepara();
};
