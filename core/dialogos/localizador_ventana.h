#pragma once
// The window every record locator is: the filter boxes of its description
// (localizador.h) in a panel at the top, the result grid, and a row of
// buttons at the bottom right: delete, labels, export, listing, print, open
// card / choose (one place), close. A table's locator is a small subclass
// that passes its description, adds its own option boxes to the panel and,
// where its options change the columns, overrides columnasBusqueda().
//
// Opening: Entrar(orden, mision, receptor). Mission 0 browses and opens
// cards (the open-card button shows, the choose button hides); any other
// mission hands the chosen row to `receptor`, the window that asked, and
// closes (the choose button shows, the open-card button hides); when that
// window has closed meanwhile, the locator stays open. The mission is the
// caller's own code and travels back with the choice. The first opening
// lists every row; opening the window again keeps the user's list (a new
// order searches again).
//
// Keys: Enter anywhere runs the search and puts the focus in the first box;
// F6 chooses; Esc closes. A double click on the grid opens the card while
// that button shows, else chooses.
//
// Grid: row 0 the headers, column 0 a narrow fixed column, then the
// columns of the search. Every row is painted white and light blue in turn;
// the turn carries over from one search to the next.
//
// The listing and label buttons open windows of a later folder through the
// opener registry (core/datos/aperturas.h): they are disabled until their
// key is registered. What those windows read is in traspaso().

#include "core/dialogos/localizador.h"
#include "core/dialogos/localizador_receptor.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
class Rejilla;

namespace localizador {

// What the listing or label window finds when the locator opens it: the
// grid (only while that window is being opened), the locator's caption and
// the filled boxes. The shared module's Etiquetas_Filtro / Valores_Filtro
// are filled the same way.
struct Traspaso {
    const Rejilla* rejilla = nullptr;
    QString cabecera;
    QList<LineaFiltro> filtros;
};
const Traspaso& traspaso();

// Colours of the painted rows.
inline constexpr unsigned kColorFilaBlanca = 0xFFFFFF;
inline constexpr unsigned kColorFilaAzul = 0xFFC0C0;  // RGB 192, 192, 255

class Ventana : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    enum class Boton { Borrar, Etiquetas, Exportar, Listado, Imprimir, AbrirFicha, Elegir, Cerrar };

    // `claveListado` and `claveEtiquetas`: opener keys of the listing and
    // label windows, empty when the locator has none; `imprime`: whether it
    // prints its grid itself.
    Ventana(Descripcion descripcion, const QString& titulo, const QString& claveListado,
            const QString& claveEtiquetas, bool imprime, QWidget* padre = nullptr);
    ~Ventana() override;

    // The opening (see above). The order must be one of the description's.
    void Entrar(const QString& orden, int mision, Receptor* receptor = nullptr);

    QString Orden() const { return m_orden; }
    int iMision() const { return m_mision; }

    // Runs the search of the boxes into the grid; the grid stays as it was
    // when it fails.
    db::Resultado Localizar();
    // The search as the user runs it: a failure shown, an empty result
    // given one empty row, the focus to the first box.
    void buscaUsuario();
    void Selecciona();
    void Abre_Ficha();
    void Borra();
    void Exporta();
    void Imprime();
    void Listado();
    void Etiquetas();

    // The boxes, in the description's order.
    QComboBox* caja(int filtro) const;
    QComboBox* caja(const QString& nombre) const;
    QStringList textos() const;
    Rejilla& rejilla() const { return *m_rejilla; }
    QPushButton* boton(Boton b) const;
    // Hides the delete and open-card buttons (the article listing commands).
    void ocultaBotonesFicha();
    // A button of a table's own in the bottom row, placed before `antesDe`.
    QPushButton* anadeBoton(const QString& nombre, const QString& texto, const QIcon& icono, Boton antesDe);
    // Reloads the lists of the boxes that have one.
    void rellenaListas();
    const Descripcion& descripcion() const { return m_descripcion; }

    void teclaAceptar() override { Selecciona(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    // The columns of the next search; the description's by default.
    virtual QList<Columna> columnasBusqueda() const;
    // Header texts after a search; each column's title by default.
    virtual QString tituloColumna(const Columna& columna) const;
    // The panel of the boxes, where a subclass adds its own options under
    // the boxes (row `filaLibre()` on).
    QGridLayout* panel() const { return m_panel; }
    int filaLibre() const;
    // Lays the grid out for the columns (widths, alignments, headers).
    void preparaRejilla();

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void construye(const QString& claveListado, const QString& claveEtiquetas, bool imprime);
    void llena(const Tabla& tabla, const QList<Columna>& columnas);
    // Dates and amounts (a column with a shown format or to the right) as
    // wide as their texts and titles, the name column giving the room.
    void ensanchaEnteras();
    void pinta();
    bool eleccion(Eleccion* e);
    void entrega(Via via);
    void actualizaBotonesApertura();
    void preparaTraspaso();
    void vaciaResultado();
    db::Resultado buscaDeNuevo(const Busqueda& busqueda);

    Descripcion m_descripcion;
    QString m_orden;
    int m_mision = 0;
    Receptor* m_receptor = nullptr;
    int m_fase = 1;
    bool m_abierta = false;  // Entrar has run once
    QList<Columna> m_columnas;  // of the grid as it stands
    Busqueda m_ultimaBusqueda;  // the search that filled the grid
    // Its rows, kept so that the next search writes into the same buffers.
    Tabla m_tabla;
    QList<QComboBox*> m_cajas;
    QGridLayout* m_panel = nullptr;
    QHBoxLayout* m_barra = nullptr;  // the bottom row of buttons
    QWidget* m_marcoPanel = nullptr;
    Rejilla* m_rejilla = nullptr;
    QString m_claveListado;
    QString m_claveEtiquetas;
    QList<QPushButton*> m_botones;  // by Boton
};

}  // namespace localizador
