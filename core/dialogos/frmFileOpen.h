#pragma once
// "Adjuntos": names the file a grid export writes. A drive list, a folder
// list and a file list to point at a folder, and a free name box (the file
// need not exist; an existing one is not announced). Enter or F6 accepts,
// Esc cancels.
//
// Shown through ui::dialogos().modal("frmFileOpen", ...): a test answers
// the path (empty for a cancel), or acts on the window and answers its
// respuesta().

#include "core/dialogos/dialogo_enter.h"

#include <QVariant>

class ListaCarpetas;
class ListaFicheros;
class ListaUnidades;
class QLineEdit;
class QPushButton;

// What outlives the window: whether the last opening was accepted, and the
// path it built.
struct frmFileOpenEstado {
    bool aceptado = false;
    QString ruta;
};

class frmFileOpen : public DialogoEnter {
    Q_OBJECT
public:
    explicit frmFileOpen(QWidget* padre = nullptr);

    // The full path of the file named, or "" when cancelled. The window opens
    // on Ruta_Entrada (the program folder when empty) when it lies on the
    // current drive; afterwards the program folder is the remembered folder
    // of its drive again.
    static QString Devuelve_Fichero(const QString& Ruta_Entrada);

    static frmFileOpenEstado& estado();

    // The lists on the current drive and its current folder.
    void prepara();
    QVariant respuesta() const { return estado().aceptado ? estado().ruta : QString(); }
    // Accept: refused with a message while the name box is empty.
    void Acepta();

    ListaUnidades* Drive1() const { return m_drive; }
    ListaCarpetas* Dir1() const { return m_dir; }
    ListaFicheros* File1() const { return m_file; }
    QLineEdit* txtFile() const { return m_nombre; }
    QPushButton* Command1() const { return m_aceptar; }
    QPushButton* Command2() const { return m_cancelar; }

    void teclaAceptar() override { Acepta(); }

private:
    ListaUnidades* m_drive = nullptr;
    ListaCarpetas* m_dir = nullptr;
    ListaFicheros* m_file = nullptr;
    QLineEdit* m_nombre = nullptr;
    QPushButton* m_aceptar = nullptr;
    QPushButton* m_cancelar = nullptr;
};
