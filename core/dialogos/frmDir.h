#pragma once
// "Selección de Directorio": points at a folder (backup and restore, the
// server folder of the general configuration). A drive list and the folder
// list below it; Enter, F6 or the accept button take the folder the list
// is in, Esc or the cancel button leave Ruta as it was. The folder is not
// tested in any way.
//
// Shown through ui::dialogos().modal("frmDir", ...): a test answers the
// folder (empty or nothing for a cancel), or acts on the window and
// answers its respuesta().

#include "core/dialogos/dialogo_enter.h"

#include <QVariant>

class ListaCarpetas;
class ListaUnidades;
class QPushButton;

// What outlives the window: the folder accepted last.
struct frmDirEstado {
    QString Ruta;  // kept after a cancel
};

class frmDir : public DialogoEnter {
    Q_OBJECT
public:
    explicit frmDir(QWidget* padre = nullptr);

    static frmDirEstado& estado();

    // The folder chosen, or the program folder when cancelled.
    static QString Selecciona_Ruta();
    // Shows the window as it is (Ruta untouched before) and answers Ruta.
    static QString Muestra();

    void prepara();
    QVariant respuesta() const { return m_aceptada ? m_elegida : QVariant(); }
    void Acepta();

    ListaUnidades* Drive1() const { return m_drive; }
    ListaCarpetas* Dir1() const { return m_dir; }
    QPushButton* cmdOk() const { return m_ok; }
    QPushButton* Command7() const { return m_cancelar; }

    void teclaAceptar() override { Acepta(); }

private:
    ListaUnidades* m_drive = nullptr;
    ListaCarpetas* m_dir = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
    QString m_elegida;
    bool m_aceptada = false;
};
