#pragma once
// "Localización y Gestión de Aparatos": the generic locator window with the
// appliance description (localizador_aparatos.h), which also adds, edits
// and deletes appliances and opens the repair history of one. Edit and
// delete act on the chosen row's id; after the card closes the list is
// searched again.

#include "core/dialogos/localizador_ventana.h"

class QPushButton;

class frmLocAparatos : public localizador::Ventana {
    Q_OBJECT
public:
    explicit frmLocAparatos(QWidget* padre = nullptr);

    // The menu entry and the button bar: the window with the filters as
    // they stand (empty when it was closed), searched.
    static frmLocAparatos& Abre();

    // The new-appliance button: the card with the client filter's text.
    void Nuevo_Aparato();
    // The edit button and a double click: the card on the chosen row.
    void Modifica_Aparato(qlonglong id);
    // The history button: the repair history of the chosen row's serial.
    void Historial();

    QPushButton* botonNuevo() const { return m_nuevo; }
    QPushButton* botonHistorial() const { return m_historial; }

private:
    void actualizaHistorial();

    QPushButton* m_nuevo = nullptr;
    QPushButton* m_historial = nullptr;
};
