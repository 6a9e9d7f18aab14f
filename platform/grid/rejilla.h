#pragma once
// Rejilla: the grid control every list, document line table and report grid
// of the program uses. It keeps the verbs of the flexible grid control the
// windows were written against, so that windows, grid printing and grid export
// address it the same way: rows and columns count from 0, the first FixedRows
// rows and FixedCols columns are fixed cells (row 0 usually holds the column
// titles), sizes are in twips, colours are packed red + 256 green + 65536 blue.
//
// Fixed cells are real cells: TextMatrix reads and writes them like any other.
// They are drawn in the button colour, cannot be selected or edited, and stay
// in place while the rest scrolls (see VistaFija).
//
// A Rejilla is a frame that owns its view and its model (ModeloRejilla, one
// text per cell in a column store, looks only where a cell has its own):
// windows, printing and export reach the grid only through these verbs.
// Filling 100,000 rows costs no more than their texts; with Redraw off the
// views hear of the changes once, when it comes back on.
//
// Refusals: a verb that the old control answered with a run-time error
// (a row count below the fixed rows, a cell out of range) changes nothing and
// returns false, so the caller can skip the step as the old code did.
//
// Events: `ratonPulsado` comes before the selection moves on a click, as the
// old mouse-down did; `filaColumnaCambiada` and `seleccionCambiada` come for
// changes by the user and by the program alike (the old RowColChange and
// SelChange), only when a value really changes.

#include "platform/grid/colores_vb.h"

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <initializer_list>
#include <span>
#include <vector>

class VistaFija;
class VistaRejilla;
namespace grid {
class ModeloRejilla;
struct AspectoPropio;
}

class Rejilla : public QFrame {
    Q_OBJECT

public:
    using ColorVb = grid::ColorVb;

    // Alignment codes of the old control.
    enum Alineacion {
        IzquierdaArriba = 0,
        IzquierdaCentro = 1,
        IzquierdaAbajo = 2,
        CentroArriba = 3,
        CentroCentro = 4,
        CentroAbajo = 5,
        DerechaArriba = 6,
        DerechaCentro = 7,
        DerechaAbajo = 8,
        General = 9,  // numbers right, text left, vertically centred
    };

    // Sort codes of the old control. Generic compares as numbers when both
    // texts are numbers and as text otherwise; numeric puts texts that are no
    // number first; "sin mayúsculas" ignores case.
    enum Orden {
        GenericoAscendente = 1,
        GenericoDescendente = 2,
        NumericoAscendente = 3,
        NumericoDescendente = 4,
        SinMayusculasAscendente = 5,
        SinMayusculasDescendente = 6,
        TextoAscendente = 7,
        TextoDescendente = 8,
    };

    enum TipoSeleccion { SeleccionLibre = 0, SeleccionPorFila = 1, SeleccionPorColumna = 2 };

    explicit Rejilla(QWidget* parent = nullptr);
    ~Rejilla() override;

    // --- Size and structure --------------------------------------------
    int Rows() const;
    bool setRows(int filas);  // refused below FixedRows
    int Cols() const;
    bool setCols(int columnas);  // refused below FixedCols
    int FixedRows() const;
    bool setFixedRows(int filas);  // refused above Rows
    int FixedCols() const;
    bool setFixedCols(int columnas);  // refused above Cols

    // Adds a row holding the tab-separated texts from column 0 on (fields
    // beyond the last column are dropped), at `indice` or after the last row.
    // Refused inside the fixed rows or past the end.
    bool AddItem(const QString& texto, int indice = -1);
    // The same with the fields apart, each as UTF-16, Latin-1 or UTF-8 (a
    // field may hold a tab): a long list fills without joining its texts
    // nor making a QString of a number or a date.
    bool anadeFila(std::initializer_list<QAnyStringView> campos, int indice = -1);
    // The texts of row `fila` from column `desde` on, each as UTF-16,
    // Latin-1 or UTF-8 (those past the last column are dropped): a list's
    // stored UTF-8 reaches the grid as it is. Refused outside the grid.
    bool escribeFila(int fila, int desde, std::span<const QAnyStringView> campos);
    // Room for `filas` rows in all, before a fill of that many.
    void reservaFilas(int filas);
    // Removes a row that is not fixed.
    bool RemoveItem(int indice);
    // Empties every cell, fixed ones included, and drops the cells' own
    // colours and fonts and the rows' backgrounds; the numbers of rows and
    // columns stay.
    void Clear();

    // --- Texts ------------------------------------------------------------
    QString TextMatrix(int fila, int columna) const;  // "" outside the grid
    bool setTextMatrix(int fila, int columna, const QString& texto);
    // The current cell's text.
    QString Text() const { return TextMatrix(m_fila, m_columna); }
    bool setText(const QString& texto) { return setTextMatrix(m_fila, m_columna, texto); }

    // --- Widths, heights and alignment --------------------------------------
    // Twips (1440 to the inch, at the screen's logical resolution). A width or
    // height of 0 hides the column or row; -1 as the index means all of them.
    // The value set is the value read back.
    int ColWidth(int columna) const;
    bool setColWidth(int columna, int twips);
    int RowHeight(int fila) const;
    bool setRowHeight(int fila, int twips);
    // Widens each of `columnas` (shown ones; empty: every shown column)
    // whose texts do not fit to its widest text: the titles of the fixed
    // rows and the first kFilasMedidas other rows, in the fonts they are
    // drawn with. Never narrows one of them nor shows a hidden one. The room
    // taken comes out of the columns `ceden`, in their order (name columns,
    // whose long texts are cut anyway), each down to half its width but
    // never below its title; in a grid given its size (or, not shown yet, a
    // minimum width), they also give what runs past its right edge.
    // The windows' widths were made for the faces of another machine:
    // called once the grid is filled, a date or an amount shows whole.
    // Returns whether a width changed.
    static constexpr int kFilasMedidas = 1000;
    bool ajustaAnchos(const std::vector<int>& columnas = {}, const std::vector<int>& ceden = {});
    // The width in twips that column `columna`'s texts need (as above),
    // or only its titles (the fixed rows).
    int anchoNecesario(int columna, bool soloTitulos = false) const;
    // The width in twips of the columns shown (as drawn, each in whole
    // pixels), and of the room the grid has for them (less the vertical
    // scroll bar when its rows need one; 0 when it has no size yet).
    int anchoColumnas() const;
    int anchoUtil() const;
    // Alignment of the column's cells that are not fixed (default General),
    // and of its fixed cells (default IzquierdaCentro).
    int ColAlignment(int columna) const;
    bool setColAlignment(int columna, int alineacion);
    int FixedAlignment(int columna) const;
    bool setFixedAlignment(int columna, int alineacion);

    // --- Current cell and selection ------------------------------------------
    // Row and Col may be set to fixed cells too (the export walks row 0);
    // setting either collapses the selection onto the current cell, and
    // RowSel/ColSel then stretch it (they may lie before Row/Col).
    int Row() const { return m_fila; }
    bool setRow(int fila);
    int Col() const { return m_columna; }
    bool setCol(int columna);
    int RowSel() const { return m_filaSel; }
    bool setRowSel(int fila);
    int ColSel() const { return m_columnaSel; }
    bool setColSel(int columna);
    TipoSeleccion modoSeleccion() const { return m_tipoSeleccion; }
    void setModoSeleccion(TipoSeleccion tipo);
    // First row shown below the fixed rows, and first column shown beside
    // the fixed columns; setting either scrolls as far as the grid can.
    int TopRow() const { return primeraVisible(Qt::Vertical); }
    bool setTopRow(int fila) { return desplazaA(Qt::Vertical, fila); }
    int LeftCol() const { return primeraVisible(Qt::Horizontal); }
    bool setLeftCol(int columna) { return desplazaA(Qt::Horizontal, columna); }
    // Row and column under the mouse at the last press (-1 outside cells).
    int MouseRow() const { return m_filaRaton; }
    int MouseCol() const { return m_columnaRaton; }

    // --- Current cell's look ------------------------------------------------
    ColorVb CellBackColor() const;
    void setCellBackColor(ColorVb color);
    // Gives every cell of row `fila` that is not fixed the background
    // `color`, as CellBackColor on each would (one given to a cell after
    // wins), kept once for the row: banding a long list costs nothing per
    // cell. The row's colour moves with the row. Refused outside the grid.
    bool setFondoFila(int fila, ColorVb color);
    ColorVb CellForeColor() const;
    void setCellForeColor(ColorVb color);
    bool CellFontBold() const;
    void setCellFontBold(bool negrita);
    QString CellFontName() const;
    void setCellFontName(const QString& nombre);
    double CellFontSize() const;
    void setCellFontSize(double puntos);

    // --- Whole grid's look --------------------------------------------------
    ColorVb ForeColor() const { return m_colorTexto; }
    void setForeColor(ColorVb color);
    ColorVb BackColor() const { return m_colorFondo; }
    void setBackColor(ColorVb color);
    ColorVb BackColorSel() const { return m_colorFondoSel; }
    void setBackColorSel(ColorVb color);
    ColorVb ForeColorSel() const { return m_colorTextoSel; }
    void setForeColorSel(ColorVb color);
    ColorVb BackColorFixed() const;
    void setBackColorFixed(ColorVb color);
    ColorVb ForeColorFixed() const;
    void setForeColorFixed(ColorVb color);
    // Every row below the fixed ones painted in two colours by turns, the
    // first in `primera`, at no cost per row (a cell's own background still
    // wins); quitaBandas() goes back to the grid's background.
    void setBandas(ColorVb primera, ColorVb segunda);
    // The same starting again in `primera` at each of the rows `reinicios`
    // (ascending): a list in blocks whose first rows are all of one colour.
    void setBandas(ColorVb primera, ColorVb segunda, std::vector<int> reinicios);
    void quitaBandas();
    // Off while a window fills many cells; turning it on draws once.
    bool Redraw() const { return m_redibuja; }
    void setRedraw(bool redibuja);

    // --- Where and how a cell is drawn ---------------------------------------
    // The cell's rectangle in the grid's own coordinates (outside its visible
    // part when scrolled away), to lay a box over it; empty when hidden.
    QRect rectanguloCelda(int fila, int columna) const;
    struct AspectoCelda {
        QColor fondo;
        QColor texto;
        QFont fuente;
        Qt::Alignment alineacion;
        bool seleccionable = false;  // the user can select it
        bool seleccionada = false;   // drawn as selected now
    };
    // What the grid draws a cell with (any cell, not only the current one).
    AspectoCelda aspectoCelda(int fila, int columna) const;

    // --- Sorting ------------------------------------------------------------
    // The old Sort: orders the rows below the fixed ones by the columns from
    // Col to ColSel (left to right as keys). Whole rows move, with their looks.
    bool Sort(int orden);
    // The same on one column.
    bool ordena(int columna, int orden);

signals:
    void ratonPulsado(int fila, int columna);
    void clic();
    void dobleClic();
    void filaColumnaCambiada();
    void seleccionCambiada();

protected:
    void changeEvent(QEvent* evento) override;

private:
    friend class VistaFija;
    friend class VistaRejilla;

    bool esFija(int fila, int columna) const { return fila < FixedRows() || columna < FixedCols(); }
    // Adds an empty row at `indice` (-1: after the last), lets `escribe`
    // fill it, and keeps the current cell on its row.
    template <typename F>
    bool anadeFilaCon(int indice, F escribe);
    bool dentro(int fila, int columna) const { return fila >= 0 && columna >= 0 && fila < Rows() && columna < Cols(); }

    // The look (rejilla_formato.cpp).
    void aplicaPaleta();
    const grid::AspectoPropio* aspectoActual() const;
    template <typename F>
    void cambiaAspectoActual(F cambio);

    // Sizes.
    int twipsAPx(int twips, bool horizontal) const;
    // anchoNecesario where it passes `twips`; otherwise no more than
    // `twips` (the texts that cannot pass it are not laid out).
    int anchoNecesarioSobre(int columna, bool soloTitulos, int twips) const;
    int pxATwips(int px, bool horizontal) const;
    int anchoPx(int columna) const;
    int altoPx(int fila) const;
    bool columnaOculta(int columna) const;
    bool filaOculta(int fila) const;
    void aplicaColumna(int columna);
    void aplicaFila(int fila);
    void filasAnunciadas(int desde, int hasta);
    void actualizaZonasFijas();
    // Lays the fixed views over the room the view leaves them.
    void colocaVistasFijas();
    // Tells the views what is pending and lays them out, before reading them.
    void sincroniza() const;
    void pulsado(const QModelIndex& indice);
    int primeraVisible(Qt::Orientation eje) const;
    bool desplazaA(Qt::Orientation eje, int indice);

    // Selection between our values and the view's.
    void fijaActual(int fila, int columna, int filaSel, int columnaSel);
    void muestraSeleccion();
    void leeSeleccionVista();

    grid::ModeloRejilla* m_modelo = nullptr;
    VistaRejilla* m_vista = nullptr;
    std::vector<int> m_anchoTwips;  // per column; -1 = default width
    std::vector<int> m_altoTwips;   // per row; -1 = default height

    int m_fila = 0;
    int m_columna = 0;
    int m_filaSel = 0;
    int m_columnaSel = 0;
    int m_filaRaton = -1;
    int m_columnaRaton = -1;
    TipoSeleccion m_tipoSeleccion = SeleccionLibre;
    bool m_leyendoVista = false;
    bool m_mostrandoSeleccion = false;
    bool m_seleccionPendiente = false;
    bool m_redibuja = true;

    ColorVb m_colorTexto = grid::kTextoVentana;
    ColorVb m_colorFondo = grid::kFondoVentana;
    ColorVb m_colorFondoSel = grid::kResalte;
    ColorVb m_colorTextoSel = grid::kTextoResalte;

    VistaFija* m_vistaFilas = nullptr;     // fixed rows over the scrolling columns
    VistaFija* m_vistaColumnas = nullptr;  // fixed columns beside the scrolling rows
    VistaFija* m_vistaEsquina = nullptr;   // where both meet
};
