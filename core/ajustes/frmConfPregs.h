#pragma once
// "Preguntas y alertas": the questions whose answer can be remembered, by
// title. Clicking a title forgets that question's remembered answer and asks
// it again at once, so the user may answer anew (and have it remembered
// again). Salir or Esc closes. Shown modally through
// ui::dialogos().modal("frmConfPregs", ...).

#include "core/dialogos/preguntas_recordadas.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>
#include <array>

class EtiquetaPulsable;
class QPushButton;

class frmConfPregs : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConfPregs(QWidget* padre = nullptr);

    // The menu entry "&Preguntas y alertas".
    static void Entrar();

    // A click on title i (0..6).
    void Pulsa_Titulo(int indice);

    QVariant respuesta() const { return {}; }
    EtiquetaPulsable* Label1(int indice) const { return m_titulos.at(indice); }
    QPushButton* cmdSalir() const { return m_salir; }

    void teclaAceptar() override {}
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    std::array<QString, preguntas::kConocidas> m_preguntas;
    std::array<EtiquetaPulsable*, preguntas::kConocidas> m_titulos{};
    QPushButton* m_salir = nullptr;
};
