#pragma once
// The currency settings window "Monedas" and the currency operations the
// rest of the program calls through it. The window edits one currency (the
// values of currency 1) and saves it as both; the operations work without
// showing it (monedas.h holds them).

#include "masters/comun/monedas.h"
#include "platform/ui/teclas.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmMonedas : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmMonedas(QWidget* padre = nullptr);

    // Opens the window modally ("&Monedas" of the menu, the first-run
    // set-up); true when it was saved. Through the dialog service, under
    // the name "Monedas".
    static bool Entrar();

    // The start: the globals from money.jpg, and a damaged file said.
    static void Establece_Valores();
    static QString Formato_Moneda_Final(const QString& Tipo_Moneda, double Cantidad) {
        return monedas::Formato_Moneda_Final(Tipo_Moneda, Cantidad);
    }
    static QString Formato_Moneda_Articulo(const QString& Tipo_Moneda, double Cantidad) {
        return monedas::Formato_Moneda_Articulo(Tipo_Moneda, Cantidad);
    }
    static void Actualiza() { monedas::Actualiza(); }

    // The boxes from money.jpg (a missing file offers Euro, "€", 2 and 2).
    void carga();
    // What the boxes hold, as the file would be written.
    monedas::AjustesMonedas ajustes() const;
    // Writes money.jpg and closes. The globals keep their start-up values,
    // unless the start-up found no file (a first run): then they are set now.
    void graba();

    void teclaAceptar() override { graba(); }

private:
    QLineEdit* m_nombre = nullptr;
    QLineEdit* m_simbolo = nullptr;
    QLineEdit* m_decArticulos = nullptr;
    QLineEdit* m_decTotales = nullptr;
    // How money.jpg was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lectura;
};
