#pragma once
// "Configuración Impresiones": the designer of the full-page layout of one
// document kind and series. Six tabs of boxes, the page preview, the print
// style, and buttons to save (F6), close (Esc), restore the initial layout,
// choose the logo and set the fonts and colours.
//
// The window edits a private copy of the layout (diseno::ValoresDiseno),
// read once when it opens: switching to another window and back keeps what
// was typed, and no printing or other window's reading touches it. Each
// edit writes its line of that copy and redraws the preview; the save
// writes the file through the layout object and closes, or reports why it
// could not and stays open.
//
// The printing never opens this window: it reads the layout through
// diseno::ValoresDiseno::deFichero.

#include "documents/diseno/receptor_foto.h"
#include "documents/diseno/valores_diseno.h"
#include "documents/diseno/vista_diseno.h"
#include "platform/ui/teclas.h"

#include <QHash>
#include <QWidget>

class LienzoPagina;
class QComboBox;
class QLabel;
class QTabWidget;

class frmConfImp : public QWidget, public ui::ConTeclas, public ReceptorFoto {
    Q_OBJECT
public:
    explicit frmConfImp(QWidget* padre = nullptr);

    // Opens the designer on a layout file of the data folder under the
    // caption. With the designer already open on another file, that one is
    // brought to the front and the user is told to finish it first (false).
    static bool abre(const QString& fichero, const QString& titulo);

    const QString& Fichero() const { return m_fichero; }
    const diseno::ValoresDiseno& valores() const { return m_valores; }
    const diseno::VistaDiseno& vista() const { return m_vista; }
    LienzoPagina* Picture1() const { return m_lienzo; }
    QWidget* control(const QString& nombre) const { return m_cajas.value(nombre); }

    // Brings a tab to the front.
    void Muestra(int pestana);
    void Nuevo_Dibuja();
    double Devuelve_Maximo_Ancho_Finales() const { return m_valores.Devuelve_Maximo_Ancho_Finales(); }

    // Save (F6), restore (the label), the logo and fonts buttons.
    void Graba();
    void Restaura();
    void Elige_Logo();
    void Configura_Fuentes();

    void teclaAceptar() override { Graba(); }
    // Enter breaks the line in the company, footer and acceptance texts.
    bool enterPasaDeCampo(QWidget* campo) const override;

    void fijaRutaLogo(const QString& ruta) override;
    void quitaRutaLogo() override { fijaRutaLogo(QString("")); }
    void fotoCerrada() override { Nuevo_Dibuja(); }

private:
    bool carga(const QString& fichero);
    void muestraValores();
    void conecta();
    void cambia(const QString& caja, const QString& valor);

    QString m_fichero;
    diseno::ValoresDiseno m_valores;
    diseno::VistaDiseno m_vista;
    QHash<QString, QWidget*> m_cajas;
    QTabWidget* m_pestanas = nullptr;
    LienzoPagina* m_lienzo = nullptr;
    QComboBox* m_estilo = nullptr;
    bool m_dibujar = false;  // boDibujar
};
