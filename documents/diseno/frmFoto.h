#pragma once
// "Fotografías": picks the picture file of a logo among the files of a
// folder, with a preview that fills its frame as far as the picture's
// proportions allow. Aceptar (F6, a double click) hands the path to the
// window that asked; Borrar hands over "no logo"; Salir (Esc) nothing.
//
// Shown through ui::dialogos().modal("frmFoto", ...): the answer is the
// chosen path (a text), false for Borrar, or nothing for Salir; tests
// script it or act on the prepared window and answer its respuesta().

#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class ListaCarpetas;
class ListaFicheros;
class ListaUnidades;
class QLabel;
class QPushButton;
class ReceptorFoto;

class frmFoto : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmFoto(QWidget* padre = nullptr);

    // Opens the chooser for `receptor` on the current logo path: its drive
    // always, its folder and file name too when `conCarpeta` (the layout
    // designer; the receipt layout opens on the drive's current folder).
    // The file list shows "*.bmp"; the entry matching the path's file name
    // (spaces aside) is selected and previewed.
    static void Entrar(ReceptorFoto* receptor, const QString& rutaActual, bool conCarpeta);

    void prepara(const QString& rutaActual, bool conCarpeta);
    QVariant respuesta() const { return m_respuesta; }

    // The preview of the selected file; a missing file hides it.
    void BuscaFoto();
    void Acepta_Foto();
    void Borra_Foto();
    void Cierra_Foto() { close(); }
    // The chosen path: the list's folder, one separator, the file.
    QString rutaElegida() const;

    // How much a picture is enlarged or reduced to fit its frame.
    static double escala(QSize marco, QSize imagen);

    ListaUnidades* Drive1() const { return m_drive; }
    ListaCarpetas* Dir1() const { return m_dir; }
    ListaFicheros* File1() const { return m_file; }
    QLabel* Image1() const { return m_imagen; }
    QLabel* Picture1() const { return m_marco; }

    void teclaAceptar() override { Acepta_Foto(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    ListaUnidades* m_drive = nullptr;
    ListaCarpetas* m_dir = nullptr;
    ListaFicheros* m_file = nullptr;
    QLabel* m_marco = nullptr;
    QLabel* m_imagen = nullptr;
    QPushButton* m_aceptar = nullptr;
    QPushButton* m_salir = nullptr;
    QPushButton* m_borrar = nullptr;
    QVariant m_respuesta;
};
