#pragma once
// The price calculator "Calcula Precios": one of four rules and its
// percentage, remembered in CPrecios.ini; the article card applies it.

#include "masters/articulos/calculadora_precios.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <array>
#include <optional>

class QLineEdit;
class QRadioButton;

class frmCPrecios : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmCPrecios(QWidget* padre = nullptr);

    // Opens the calculator modally, preset from CPrecios.ini (through the
    // dialog service, under the name "Calcula Precios"); the rule chosen,
    // or nothing when it was left with Salir or Esc.
    static std::optional<calculadora::Regla> Entrar();

    void carga();
    // The rule selected with its box's percentage (a typed comma is the
    // decimal point).
    calculadora::Regla regla() const;
    // OK: writes the file and closes.
    void Acepta();
    void teclaAceptar() override { Acepta(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::array<QRadioButton*, 4> m_opciones{};
    std::array<QLineEdit*, 4> m_cajas{};
    QWidget* m_ok = nullptr;
    // How CPrecios.ini was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lectura;
};
