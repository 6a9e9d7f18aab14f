#pragma once
// "Selección de Archivo": points at an existing file (the background
// picture, the accounting export). A drive list across the top, the folder
// list on the left and the file list, with the caller's pattern, on the
// right. Enter, F6, the accept button or a double click on a file accept;
// with no file selected, "Ha de seleccionar un archivo." and the window
// stays. Esc or the cancel button leave Ruta empty.
//
// Shown through ui::dialogos().modal("frmRuta2", ...): a test answers the
// path (empty for a cancel), or acts on the window and answers its
// respuesta().

#include "core/dialogos/dialogo_enter.h"

#include <QVariant>

class ListaCarpetas;
class ListaFicheros;
class ListaUnidades;
class QPushButton;

// What outlives the window: the full path accepted at the last opening,
// empty after a cancel.
struct frmRuta2Estado {
    QString Ruta;
};

class frmRuta2 : public DialogoEnter {
    Q_OBJECT
public:
    explicit frmRuta2(QWidget* padre = nullptr);

    static frmRuta2Estado& estado();

    // Shows the window with the file pattern ("*.bmp"; every file when
    // empty) and answers Ruta.
    static QString Elige(const QString& patron = QString());

    void prepara(const QString& patron);
    QVariant respuesta() const { return m_aceptada ? estado().Ruta : QString(); }
    void Acepta();

    ListaUnidades* Drive1() const { return m_drive; }
    ListaCarpetas* Dir1() const { return m_dir; }
    ListaFicheros* File1() const { return m_file; }
    QPushButton* cmdOk() const { return m_ok; }
    QPushButton* Command7() const { return m_cancelar; }

    void teclaAceptar() override { Acepta(); }

private:
    ListaUnidades* m_drive = nullptr;
    ListaCarpetas* m_dir = nullptr;
    ListaFicheros* m_file = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
    bool m_aceptada = false;
};
