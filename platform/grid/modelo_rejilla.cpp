/*
 * Serves a grid's texts and looks to Qt's views and tells them of changes in batches. Writes go
 * straight to the column stores and widen one pending rectangle of changed cells; rows added at
 * the end are held back as well. A single queued call to anuncia then reports both. Changes of
 * shape elsewhere are told at once, but only after anuncia has cleared what was pending, because
 * the views must know the rows and columns that the new positions refer to.
 */
#include "platform/grid/modelo_rejilla.h"

#include "platform/grid/numeros_rejilla.h"
#include "platform/grid/rejilla.h"

#include <QMetaObject>
#include <algorithm>

namespace grid {

namespace {

Qt::Alignment alineacionQt(int codigo, const QString& texto) {
    // General has to be dealt with before the tables, which take only codes 0 to 8: code / 3 is
    // the horizontal place and code % 3 the vertical one, so 7 is right and centred.
    if (codigo == Rejilla::General)
        return (pareceNumero(texto) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[codigo / 3] | vertical[codigo % 3];
}

}  // namespace

ModeloRejilla::ModeloRejilla(QObject* parent) : QAbstractTableModel(parent) {}

// The count the views have been told, which may lag behind m_filas. Returning m_filas would show
// them rows before beginInsertRows.
int ModeloRejilla::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : m_anunciadas; }

int ModeloRejilla::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : columnas(); }

QVariant ModeloRejilla::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid() || indice.row() >= m_filas || indice.column() >= columnas())
        return QVariant();
    return valor(indice.row(), indice.column(), rol, texto(indice.row(), indice.column()));
}

// A view asks for all the roles of a cell at once when it draws it: the
// text is unpacked once for them all.
void ModeloRejilla::multiData(const QModelIndex& indice, QModelRoleDataSpan roles) const {
    const bool valido = indice.isValid() && indice.row() < m_filas && indice.column() < columnas();
    const QString t = valido ? texto(indice.row(), indice.column()) : QString();
    for (QModelRoleData& r : roles)
        r.setData(valido ? valor(indice.row(), indice.column(), r.role(), t) : QVariant());
}

// The text is passed in by the caller because General alignment depends on it as well as the
// display.
QVariant ModeloRejilla::valor(int f, int c, int rol, const QString& texto) const {
    const bool fija = esFija(f, c);
    switch (rol) {
    case Qt::DisplayRole:
        return texto;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alineacionQt(alineacion(c, fija), texto));
    case Qt::BackgroundRole: {
        // The first that applies wins: the cell's own background, the fixed cells' colour, the
        // row's, the bands. With none of them the view paints its own.
        const AspectoPropio* a = aspectoPropio(f, c);
        if (a && a->fondo)
            return colorQt(*a->fondo);
        if (fija)
            return colorQt(m_fondoFijas);
        if (const std::optional<ColorVb> deFila = fondoFila(f))
            return colorQt(*deFila);
        if (m_bandas) {
            const std::vector<int>& r = m_bandas->reinicios;
            // reinicios must be in ascending order. The last restart at or before the row starts
            // its count: with restarts at 1 and 4, row 4 has the first colour and row 5 the
            // second. A restart inside the fixed rows counts from the first row below them.
            const auto pasado = std::upper_bound(r.begin(), r.end(), f);
            const int desde = pasado == r.begin() ? m_filasFijas : std::max(*(pasado - 1), m_filasFijas);
            return colorQt((f - desde) % 2 == 0 ? m_bandas->primera : m_bandas->segunda);
        }
        return QVariant();
    }
    case Qt::ForegroundRole: {
        const AspectoPropio* a = aspectoPropio(f, c);
        if (a && a->texto)
            return colorQt(*a->texto);
        return fija ? QVariant(colorQt(m_textoFijas)) : QVariant();
    }
    case Qt::FontRole:
        // fuenteDe starts from the grid's font, so a cell with any look of its own gets a complete
        // font here.
        if (aspectoPropio(f, c))
            return fuenteDe(f, c);
        // A row's background is a look of its cells: they are drawn in the
        // grid's font as if each had its own, not in the view's.
        return !fija && fondoFila(f) ? QVariant(m_fuente) : QVariant();
    default:
        return QVariant();
    }
}

// Cells are never edited in place; fixed ones cannot be selected either.
Qt::ItemFlags ModeloRejilla::flags(const QModelIndex& indice) const {
    if (!indice.isValid())
        return Qt::NoItemFlags;
    return esFija(indice.row(), indice.column()) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---------------------------------------------------------------------------
// Storage

void ModeloRejilla::fijaTexto(int fila, int columna, QStringView texto) {
    // Row and column are not checked here; both must exist.
    m_textos[size_t(columna)].fija(fila, texto);
    marca(fila, columna, fila, columna);
}

// Splits at tabs from column 0. Fields beyond the last column are dropped, and columns past the
// last field keep their texts: "a" followed by a tab and "b" leaves column 2 alone. A tab at the
// end gives one more, empty field.
void ModeloRejilla::fijaFila(int fila, QStringView tabulada) {
    int c = 0;
    for (qsizetype desde = 0; c < columnas();) {
        const qsizetype tab = tabulada.indexOf(u'\t', desde);
        const qsizetype hasta = tab < 0 ? tabulada.size() : tab;
        m_textos[size_t(c++)].fija(fila, tabulada.sliced(desde, hasta - desde));
        if (tab < 0)
            break;
        desde = tab + 1;
    }
    if (c > 0)
        marca(fila, 0, fila, c - 1);
}

void ModeloRejilla::fijaCampos(int fila, int desde, std::span<const QAnyStringView> campos) {
    // Fields that would fall past the last column are ignored.
    const int hasta = std::min(desde + int(campos.size()), columnas());
    for (int c = desde; c < hasta; ++c)
        m_textos[size_t(c)].fija(fila, campos[size_t(c - desde)]);
    if (hasta > desde)
        marca(fila, desde, fila, hasta - 1);
}

void ModeloRejilla::reservaFilas(int filas) {
    for (ColumnaTextos& t : m_textos)
        t.reserva(filas);
}

void ModeloRejilla::insertaFilas(int desde, int n) {
    if (n <= 0)
        return;
    // Rows added at the end wait for the next announcement; others are told
    // now, after what was pending.
    const bool alFinal = desde == m_filas;
    if (!alFinal) {
        // Held-back rows have to be told first, or the insertion would be placed against a count
        // the views do not have.
        anuncia();
        beginInsertRows(QModelIndex(), desde, desde + n - 1);
    }
    for (ColumnaTextos& t : m_textos)
        t.inserta(desde, n);
    // m_fondoFilas is either empty, when no row has a colour, or has one entry per row, so it must
    // grow and shrink with the rows.
    if (!m_fondoFilas.empty())
        m_fondoFilas.insert(m_fondoFilas.begin() + desde, size_t(n), kSinFondo);
    m_filas += n;
    if (!alFinal) {
        desplazaAspectos(desde, n);
        m_anunciadas = m_filas;
        endInsertRows();
    } else {
        // Many rows appended in one go thus reach the views as a single insertion.
        programa();
    }
}

void ModeloRejilla::quitaFilas(int desde, int n) {
    if (n <= 0)
        return;
    // Rows the views do not know yet go silently.
    const bool conocidas = desde < m_anunciadas;
    if (conocidas) {
        // The range may reach into rows not yet told; after this the views know them all.
        anuncia();
        beginRemoveRows(QModelIndex(), desde, desde + n - 1);
    }
    for (ColumnaTextos& t : m_textos)
        t.quita(desde, n);
    if (!m_fondoFilas.empty())
        m_fondoFilas.erase(m_fondoFilas.begin() + desde, m_fondoFilas.begin() + desde + n);
    m_filas -= n;
    // The looks of the removed rows are dropped and those below move up.
    desplazaAspectos(desde + n, -n);
    if (conocidas) {
        m_anunciadas = m_filas;
        endRemoveRows();
    }
    // Keeps the pending rectangle within the rows that are left.
    m_fila1 = std::min(m_fila1, m_filas - 1);
}

void ModeloRejilla::fijaColumnas(int n) {
    const int antes = columnas();
    if (n == antes)
        return;
    // Pending cells are reported while the old columns still exist.
    anuncia();
    if (n > antes)
        beginInsertColumns(QModelIndex(), antes, n - 1);
    else
        beginRemoveColumns(QModelIndex(), n, antes - 1);
    m_textos.resize(size_t(n));
    // A new column starts without rows and needs one place for each, or reading it would run past
    // its end.
    for (int c = antes; c < n; ++c)
        m_textos[size_t(c)].redimensiona(m_filas);
    m_alineacion.resize(size_t(n), Rejilla::General);
    m_alineacionFija.resize(size_t(n), Rejilla::IzquierdaCentro);
    // The low half of a key is the column. Looks left behind would come back if the columns were
    // added again.
    if (n < antes)
        m_aspectos.removeIf([n](const auto& par) { return int(quint32(par.key())) >= n; });
    if (n > antes)
        endInsertColumns();
    else
        endRemoveColumns();
}

// Rows, columns, fixed area, alignments and bands stay; texts, cell looks and row colours go.
void ModeloRejilla::vacia() {
    for (ColumnaTextos& t : m_textos)
        t.vacia();
    m_aspectos.clear();
    m_fondoFilas.clear();
    marcaTodo();
}

// origen must hold each offset from 0 up to the last row once, counted from desde. The views hear
// of changed cells, not of moved rows, so a selection stays at its position.
void ModeloRejilla::reordena(int desde, const std::vector<int>& origen) {
    for (ColumnaTextos& t : m_textos)
        t.reordena(desde, origen);
    if (!m_aspectos.isEmpty()) {
        std::vector<int> destino(origen.size());
        // The looks are walked by their old row, so the order is inverted: origen {2, 0, 1} gives
        // destino {1, 2, 0}, and the look at desde + 2 goes to desde.
        for (size_t i = 0; i < origen.size(); ++i)
            destino[size_t(origen[i])] = int(i);
        QHash<quint64, AspectoPropio> movidos;
        for (auto it = m_aspectos.cbegin(); it != m_aspectos.cend(); ++it) {
            const int f = int(it.key() >> 32), c = int(quint32(it.key()));
            movidos.insert(f < desde ? it.key() : clave(desde + destino[size_t(f - desde)], c), it.value());
        }
        m_aspectos = std::move(movidos);
    }
    if (!m_fondoFilas.empty()) {
        // A copy, as the entries are overwritten while they are still being read.
        const std::vector<ColorVb> antes(m_fondoFilas.begin() + desde, m_fondoFilas.end());
        for (size_t i = 0; i < origen.size(); ++i)
            m_fondoFilas[size_t(desde) + i] = antes[size_t(origen[i])];
    }
    marca(desde, 0, m_filas - 1, columnas() - 1);
}

// Moves the looks of the rows from desde on. With a negative shift, the rows just above desde that
// it covers lose theirs: removing rows 3 and 4 calls this with 5 and -2, so rows 0 to 2 stay, 3
// and 4 go, and 6 becomes 4.
void ModeloRejilla::desplazaAspectos(int desde, int desplazamiento) {
    if (m_aspectos.isEmpty())
        return;
    QHash<quint64, AspectoPropio> movidos;
    for (auto it = m_aspectos.cbegin(); it != m_aspectos.cend(); ++it) {
        const int f = int(it.key() >> 32), c = int(quint32(it.key()));
        if (f < desde + std::min(desplazamiento, 0) || f >= desde)
            movidos.insert(f < desde ? it.key() : clave(f + desplazamiento, c), it.value());
    }
    m_aspectos = std::move(movidos);
}

// ---------------------------------------------------------------------------
// Looks

const AspectoPropio* ModeloRejilla::aspectoPropio(int fila, int columna) const {
    if (m_aspectos.isEmpty())
        return nullptr;
    const auto it = m_aspectos.constFind(clave(fila, columna));
    return it == m_aspectos.cend() ? nullptr : &it.value();
}

void ModeloRejilla::fijaFondoFila(int fila, ColorVb color) {
    // The table is made at the first coloured row, so a grid without any pays nothing.
    if (m_fondoFilas.empty())
        m_fondoFilas.assign(size_t(m_filas), kSinFondo);
    m_fondoFilas[size_t(fila)] = color;
    // The row's colour is now the last given to its cells.
    if (!m_aspectos.isEmpty())
        for (int c = m_columnasFijas; c < columnas(); ++c)
            if (const auto it = m_aspectos.find(clave(fila, c)); it != m_aspectos.end())
                it->fondo.reset();
    marca(fila, 0, fila, columnas() - 1);
}

void ModeloRejilla::fijaZonaFija(int filas, int columnas) {
    m_filasFijas = filas;
    m_columnasFijas = columnas;
    marcaTodo();
}

int ModeloRejilla::alineacion(int columna, bool fija) const {
    // Fixed and ordinary cells of a column keep separate codes; a column out of range gets the
    // default of its kind.
    const std::vector<int>& codigos = fija ? m_alineacionFija : m_alineacion;
    return columna >= 0 && columna < int(codigos.size()) ? codigos[size_t(columna)]
           : fija                                        ? int(Rejilla::IzquierdaCentro)
                                                         : int(Rejilla::General);
}

void ModeloRejilla::fijaAlineacion(int columna, bool fija, int codigo) {
    (fija ? m_alineacionFija : m_alineacion)[size_t(columna)] = codigo;
    marca(0, columna, m_filas - 1, columna);
}

void ModeloRejilla::fijaColoresFijas(ColorVb fondo, ColorVb texto) {
    m_fondoFijas = fondo;
    m_textoFijas = texto;
    marcaTodo();
}

void ModeloRejilla::fijaBandas(std::optional<Bandas> bandas) {
    m_bandas = bandas;
    marcaTodo();
}

void ModeloRejilla::fijaFuente(const QFont& fuente) {
    m_fuente = fuente;
    if (!m_aspectos.isEmpty())
        marcaTodo();
}

// Only the parts the cell sets replace those of the grid's font: an empty family, a size of 0 or
// an unset bold leave them as they are.
QFont ModeloRejilla::fuenteDe(int fila, int columna) const {
    QFont f = m_fuente;
    if (const AspectoPropio* a = aspectoPropio(fila, columna)) {
        if (!a->fuente.isEmpty())
            f.setFamily(a->fuente);
        if (a->puntos > 0)
            f.setPointSizeF(a->puntos);
        if (a->negrita)
            f.setBold(*a->negrita);
    }
    return f;
}

// ---------------------------------------------------------------------------
// Telling the views

void ModeloRejilla::marca(int fila0, int columna0, int fila1, int columna1) {
    // A grid without rows marks up to row -1, which is nothing to report.
    if (fila1 < fila0)
        return;
    // A last row below the first means nothing is pending.
    if (m_fila1 < m_fila0) {
        m_fila0 = fila0;
        m_fila1 = fila1;
        m_columna0 = columna0;
        m_columna1 = columna1;
    } else {
        // The rectangle grows to hold both: cells (2, 1) and (9, 4) give rows 2 to 9, columns 1 to
        // 4. The views may refresh more cells than changed, but get one signal.
        m_fila0 = std::min(m_fila0, fila0);
        m_fila1 = std::max(m_fila1, fila1);
        m_columna0 = std::min(m_columna0, columna0);
        m_columna1 = std::max(m_columna1, columna1);
    }
    programa();
}

void ModeloRejilla::marcaTodo() { marca(0, 0, m_filas - 1, columnas() - 1); }

void ModeloRejilla::programa() {
    if (m_agrupa || m_programado)
        return;
    m_programado = true;
    // Runs once control is back in the event loop, so a whole fill of the grid makes one
    // announcement.
    QMetaObject::invokeMethod(this, &ModeloRejilla::anuncia, Qt::QueuedConnection);
}

// A flag and not a count: one call with false ends the grouping and announces at once, however
// many calls with true came before.
void ModeloRejilla::agrupa(bool agrupa) {
    m_agrupa = agrupa;
    if (!agrupa)
        anuncia();
}

void ModeloRejilla::anuncia() {
    // Cleared first, so later changes can queue a new call. A queued call that comes after a
    // direct one finds nothing pending and does nothing.
    m_programado = false;
    // Cells of rows the views are about to hear of need no change of their own.
    const int fila1 = std::min(m_fila1, m_anunciadas - 1);
    // Clipped to the present columns, which may be fewer than when the cells were marked.
    if (m_fila0 <= fila1 && columnas() > 0)
        emit dataChanged(index(m_fila0, std::max(m_columna0, 0)), index(fila1, std::min(m_columna1, columnas() - 1)));
    // First row 1 and last row 0 are the empty rectangle that marca tests for.
    m_fila0 = 1;
    m_fila1 = 0;
    if (m_filas > m_anunciadas) {
        beginInsertRows(QModelIndex(), m_anunciadas, m_filas - 1);
        // Raised between begin and end, since rowCount answers with it and has to change inside
        // the pair.
        m_anunciadas = m_filas;
        endInsertRows();
    }
}

}  // namespace grid
