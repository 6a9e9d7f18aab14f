#pragma once
// ModeloRejilla: what a Rejilla holds and how its cells are drawn, as the
// model its views show. Texts are kept per column (ColumnaTextos); a cell's
// own colours and font are kept only for the cells that have them, a row's
// background once for the row; fixed cells, alignment and selectability are
// worked out when a cell is drawn. Nothing exists per cell but its text.
//
// The views hear of changes in batches: rows added at the end and cells
// rewritten are told once, when `anuncia` runs (posted to the event loop
// after the first change, at once when the grid needs its views, or when
// grouping ends). Until then rowCount() is what the views were last told,
// while the storage verbs (filas, texto) already answer with everything.
// Any other change of shape announces what is pending first.

#include "platform/grid/colores_vb.h"
#include "platform/grid/columna_textos.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <optional>
#include <span>
#include <vector>

namespace grid {

// The look the program gave one cell itself.
struct AspectoPropio {
    std::optional<ColorVb> fondo;
    std::optional<ColorVb> texto;
    std::optional<bool> negrita;
    QString fuente;     // empty: the grid's
    double puntos = 0;  // 0: the grid's
};

class ModeloRejilla : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloRejilla(QObject* parent = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    void multiData(const QModelIndex& indice, QModelRoleDataSpan roles) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // --- Storage: every row, announced or not -------------------------------
    int filas() const { return m_filas; }
    int columnas() const { return int(m_textos.size()); }
    bool esFija(int fila, int columna) const { return fila < m_filasFijas || columna < m_columnasFijas; }
    QString texto(int fila, int columna) const { return m_textos[size_t(columna)].texto(fila); }
    QUtf8StringView utf8(int fila, int columna) const { return m_textos[size_t(columna)].utf8(fila); }
    void fijaTexto(int fila, int columna, QStringView texto);
    // The tab-separated fields from column 0 on; those past the last column
    // are dropped and the cells after the last field keep their text.
    void fijaFila(int fila, QStringView tabulada);
    // The same with the fields apart (a field may hold a tab), from column
    // `desde` on.
    void fijaCampos(int fila, int desde, std::span<const QAnyStringView> campos);
    void insertaFilas(int desde, int n);
    // Room for `filas` rows in all.
    void reservaFilas(int filas);
    void quitaFilas(int desde, int n);
    void fijaColumnas(int n);
    // Every text and every cell's own look gone; the shape stays.
    void vacia();
    // Rows from `desde` on, with their looks, in the order `origen` gives
    // (see ColumnaTextos::reordena).
    void reordena(int desde, const std::vector<int>& origen);

    // --- Looks ----------------------------------------------------------------
    const AspectoPropio* aspectoPropio(int fila, int columna) const;
    // The background of row `fila`'s cells that are not fixed, as if each
    // had been given it as its own (an own background given before goes,
    // one given after wins), kept in one place for the row: a list of
    // 100,000 banded rows needs no look for each of its million cells.
    // Such cells are drawn, and measured, as cells with a look of their own.
    void fijaFondoFila(int fila, ColorVb color);
    std::optional<ColorVb> fondoFila(int fila) const {
        return fila >= 0 && fila < int(m_fondoFilas.size()) && m_fondoFilas[size_t(fila)] != kSinFondo
                   ? std::optional<ColorVb>(m_fondoFilas[size_t(fila)])
                   : std::nullopt;
    }
    // Drawn with nothing of its own but its text: not fixed, no look of its
    // own, no row background.
    bool esLlana(int fila, int columna) const {
        return !esFija(fila, columna) && !aspectoPropio(fila, columna) && !fondoFila(fila);
    }
    // Changes a cell's own look; `cambio` edits it in place.
    template <typename F>
    void cambiaAspecto(int fila, int columna, F cambio) {
        cambio(m_aspectos[clave(fila, columna)]);
        marca(fila, columna, fila, columna);
    }
    void fijaZonaFija(int filas, int columnas);
    int filasFijas() const { return m_filasFijas; }
    int columnasFijas() const { return m_columnasFijas; }
    int alineacion(int columna, bool fija) const;
    void fijaAlineacion(int columna, bool fija, int codigo);
    ColorVb fondoFijas() const { return m_fondoFijas; }
    ColorVb textoFijas() const { return m_textoFijas; }
    void fijaColoresFijas(ColorVb fondo, ColorVb texto);
    // Rows below the fixed ones in two colours by turns, the first of them
    // in `primera`; a cell's own background still wins. Nothing: no bands.
    // `reinicios`: rows (ascending) at which `primera` starts again (a list
    // in blocks, each block's first row in the first colour).
    struct Bandas {
        ColorVb primera;
        ColorVb segunda;
        std::vector<int> reinicios = {};
    };
    void fijaBandas(std::optional<Bandas> bandas);
    // The grid's font, on which a cell's own font name, size or bold apply.
    void fijaFuente(const QFont& fuente);
    QFont fuenteDe(int fila, int columna) const;

    // --- Telling the views ------------------------------------------------------
    // While grouping, nothing is posted: it is all told when grouping ends.
    void agrupa(bool agrupa);
    void anuncia();

private:
    QVariant valor(int fila, int columna, int rol, const QString& texto) const;
    static quint64 clave(int fila, int columna) { return (quint64(quint32(fila)) << 32) | quint32(columna); }
    // Marks cells for the next announcement.
    void marca(int fila0, int columna0, int fila1, int columna1);
    void marcaTodo();
    void programa();
    // Moves the looks of the rows from `desde` on by `desplazamiento` rows,
    // dropping those that land before `desde`.
    void desplazaAspectos(int desde, int desplazamiento);

    std::vector<ColumnaTextos> m_textos;
    int m_filas = 0;
    int m_anunciadas = 0;  // rows the views know of
    QHash<quint64, AspectoPropio> m_aspectos;
    // Per row once a row has a background of its own (kSinFondo: none).
    static constexpr ColorVb kSinFondo = 0xFFFFFFFFu;
    std::vector<ColorVb> m_fondoFilas;

    int m_filasFijas = 0;
    int m_columnasFijas = 0;
    std::vector<int> m_alineacion;
    std::vector<int> m_alineacionFija;
    ColorVb m_fondoFijas = kCaraBoton;
    ColorVb m_textoFijas = kTextoBoton;
    std::optional<Bandas> m_bandas;
    QFont m_fuente;

    // Cells changed since the last announcement (fila0 > fila1: none).
    int m_fila0 = 1, m_fila1 = 0, m_columna0 = 0, m_columna1 = 0;
    bool m_agrupa = false;
    bool m_programado = false;
};

}  // namespace grid
