/*
 * Lets the user edit a list of labour lines through one row of entry boxes above a grid.
 * Carga_Lineas turns the lines into text rows in m_filas, which the grid and the grand total are
 * redrawn from after each change. Introduce_Linea_Obra appends the entry row, or replaces the row
 * that m_filaModificar points at after a click in the grid. Aceptar converts the rows back and
 * respuesta hands them over; leaving returns nothing. The window size is read from a settings file
 * on construction and written whenever the dialog finishes.
 */
#include "workshop/reparaciones/frmInsObra.h"

#include "core/principal/frmLCon.h"

#include "core/basico/conversiones.h"
#include "core/datos/rutas.h"
#include "core/dialogos/modal_unico.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/aparatos/mano_obra.h"
#include "masters/comun/monedas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The longest labour name its box shows whole.
constexpr int kLargoNombreObra = 30;


// The file name and both keys are what is on disk; after renaming one, sizes already saved are no
// longer found.
const QString kFicheroDimensiones = QStringLiteral("frmInsObra.ini");
const QString kAnchoObra = QStringLiteral("Ancho");
const QString kAltoObra = QStringLiteral("Alto");
// A window spans at least a pixel and at most X's 32,767; a pixel is 15
// twips.
constexpr double kTwipsPixel = 15;
// 32767 * 15 = 491505 twips.
constexpr double kMaximoTwips = 32767 * kTwipsPixel;

// The width and height in twips, written as Numero_SQL writes them.
const ficheros::DeclaracionAjustes& declaracionDimensiones() {
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFicheroDimensiones, {}};
        for (const QString& campo : {kAnchoObra, kAltoObra}) {
            ficheros::LineaDeclarada l{campo, ficheros::TipoAjuste::Numero, QVariant(), kTwipsPixel, kMaximoTwips};
            l.comoSeTeclea = true;
            r.lineas.append(l);
        }
        return r;
    }();
    return d;
}

}  // namespace

frmInsObra::frmInsObra(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmInsObra"));
    setWindowTitle(QStringLiteral("Insertar Mano de Obra"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    aspectoFichas::fondo(this);
    // Must precede the sizing, since a resize ends in Ajusta_Columnas, which uses the boxes, the
    // grid and the layout made here.
    construye();
    // The design size, 648 by 390 pixels, which Lee_Dimensiones replaces only when both saved
    // sizes are there.
    resize(9720 / 15, 5850 / 15);
    Lee_Dimensiones();
}

void frmInsObra::construye() {
    m_cmbNombre = aspectoFichas::comboEditable(this, "cmbNombre");
    m_cmbTecnico = aspectoFichas::comboEditable(this, "cmbTecnico");
    m_txtUds = aspectoFichas::cajaImporte(this, "txtUds");
    m_txtPrecio = aspectoFichas::cajaImporte(this, "txtPrecio");
    m_txtDto = aspectoFichas::cajaImporte(this, "txtDto");
    m_txtTotal_Linea = aspectoFichas::cajaImporte(this, "txtTotal_Linea");
    m_txtTotal = aspectoFichas::cajaImporte(this, "txtTotal");
    m_txtTotal->setReadOnly(true);
    m_picture3 = new QPushButton(QStringLiteral("↓"), this);
    m_picture3->setObjectName(QStringLiteral("Picture3"));
    m_picture3->setToolTip(QStringLiteral("Introducir la línea"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    m_picture3->setAutoDefault(false);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setForeColor(0xFF0000);
    m_grid->setBackColorSel(0x80FFFF);
    m_grid->setForeColorSel(0);

    using aspectoFichas::etiqueta;
    auto* g = new QGridLayout;
    g->addWidget(etiqueta(this, QStringLiteral("&Mano de Obra"), m_cmbNombre), 0, 0);
    g->addWidget(etiqueta(this, QStringLiteral("&Técnico"), m_cmbTecnico), 0, 1);
    g->addWidget(etiqueta(this, QStringLiteral("&Horas"), m_txtUds), 0, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&Prec. Hora"), m_txtPrecio), 0, 3);
    g->addWidget(etiqueta(this, QStringLiteral("%Dto"), m_txtDto), 0, 4);
    g->addWidget(etiqueta(this, QStringLiteral("&Total"), m_txtTotal_Linea), 0, 5);
    int col = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_cmbNombre, m_cmbTecnico, m_txtUds, m_txtPrecio, m_txtDto,
                                                     m_txtTotal_Linea, m_picture3})
        g->addWidget(w, 1, col++);
    // The name box takes 1/1.55 of the width the numbers leave, the
    // technician box the rest.
    g->setColumnStretch(0, 100);
    g->setColumnStretch(1, 55);
    m_cmbNombre->setMinimumWidth(220);
    m_cmbTecnico->setMinimumWidth(120);
    m_txtUds->setFixedWidth(48);
    m_txtPrecio->setFixedWidth(80);
    m_txtDto->setFixedWidth(48);
    m_txtTotal_Linea->setFixedWidth(90);
    m_picture3->setFixedWidth(24);

    using aspectoFichas::Boton;
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* total = new QVBoxLayout;
    total->addWidget(etiqueta(this, QStringLiteral("&T O T A L"), m_txtTotal));
    total->addWidget(m_txtTotal);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(m_cmdOk);
    pie->addWidget(m_command7);
    pie->addLayout(total);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addWidget(m_grid, 1);
    todo->addLayout(pie);
    Ajusta_Columnas();

    // Tab goes from the name straight to the hours, passing over the technician, the same path
    // that Enter follows in eventFilter.
    setTabOrder(m_cmbNombre, m_txtUds);
    setTabOrder(m_txtUds, m_txtPrecio);
    setTabOrder(m_txtPrecio, m_txtDto);
    setTabOrder(m_txtDto, m_txtTotal_Linea);

    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_picture3, &QPushButton::clicked, this, [this] { Introduce_Linea_Obra(); });
    // A labour name that outgrows its box is edited in the long-text editor.
    connect(m_cmbNombre, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (t.size() > kLargoNombreObra && !frmLCon::abierto())
            frmLCon::Entrar(m_cmbNombre, this);
    });
    // Only a click picks or deletes a line; moving with the keyboard never asks.
    connect(m_grid, &Rejilla::clic, this, [this] { pulsaFila(m_grid->MouseRow()); });
    // The technician box is not watched: neither Enter nor leaving it sets off a calculation here.
    for (QWidget* w : std::initializer_list<QWidget*>{m_cmbNombre, m_txtUds, m_txtPrecio, m_txtDto, m_txtTotal_Linea})
        w->installEventFilter(this);

    m_cmbNombre->addItems(manoObra::nombres());
    // Names are taken from index 1 on, and both limits hold: with a count of 5 and a list of 4
    // entries, only indexes 1 to 3 are added.
    for (int i = 1; i <= Basico::Num_Tecnicos && i < Basico::Nombres_Tecnicos.size(); ++i)
        m_cmbTecnico->addItem(Basico::Nombres_Tecnicos.at(i));
    Limpia_Entrada();
}

std::optional<QList<Basico::Linea_Obra>> frmInsObra::Entrar(const QList<Basico::Linea_Obra>& lineas) {
    const QVariant r = modalUnico::muestra<frmInsObra>(QStringLiteral("frmInsObra"), [&](frmInsObra& w) {
        w.Carga_Lineas(lineas);
        w.m_cmbNombre->setFocus();
    });
    // An accepted list with no lines is still an answer, so callers must tell it apart from
    // nullopt, which means the user left.
    if (!r.canConvert<QList<Basico::Linea_Obra>>())
        return std::nullopt;
    return r.value<QList<Basico::Linea_Obra>>();
}

QVariant frmInsObra::respuesta() const {
    return m_aceptadas ? QVariant::fromValue(*m_aceptadas) : QVariant();
}

bool frmInsObra::eventFilter(QObject* objeto, QEvent* evento) {
    if (ui::esEnter(evento)) {
        // Moving the focus sends a FocusOut to the box being left, which comes back through this
        // filter. Enter in the name therefore also runs eligeTipo, and in the hours, price or
        // discount it also runs Calcula_Total_Linea.
        if (objeto == m_cmbNombre)
            m_txtUds->setFocus();
        else if (objeto == m_txtUds)
            m_txtPrecio->setFocus();
        else if (objeto == m_txtPrecio)
            m_txtDto->setFocus();
        else if (objeto == m_txtDto)
            m_txtTotal_Linea->setFocus();
        else if (objeto == m_txtTotal_Linea) {
            // The focus has not left the total yet, so the row is settled explicitly. It must be
            // written back to the boxes first, because Introduce_Linea_Obra reads them again.
            fijaEntrada(lineasObra::alIntroducirTotal(entrada(), Basico::Moneda_Trabajo));
            Introduce_Linea_Obra();
        }
        // Swallowed for every watched box, so Enter never reaches the dialog, where it could press
        // a default button.
        return true;
    }
    // The calculation runs both ways: hours, price and discount give the line total, while a total
    // gives the hourly price. The event still goes on to the base class, so the box handles its
    // own loss of focus.
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == m_cmbNombre)
            eligeTipo();
        else if (objeto == m_txtTotal_Linea)
            Calcula_Precio();
        else if (objeto == m_txtUds || objeto == m_txtPrecio || objeto == m_txtDto)
            Calcula_Total_Linea();
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmInsObra::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    Ajusta_Columnas();
}

void frmInsObra::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Ajusta_Columnas();
}

void frmInsObra::Ajusta_Columnas() {
    // No title row: each column stands under its box, the line number in
    // the first 300 twips.
    layout()->activate();
    // At 96 dpi this is 1440 / 96 = 15 twips per pixel, at 120 dpi 12. qMax guards the division
    // against a zero dpi.
    const double twips = 1440.0 / qMax(1, logicalDpiX());
    const QWidget* cajas[] = {m_cmbNombre, m_cmbTecnico, m_txtUds, m_txtPrecio, m_txtDto, m_txtTotal_Linea};
    QList<grid::Columna> columnas{{QString(), 300}};
    for (int c = 0; c < 6; ++c) {
        // Each column reaches to the start of the next box, so the gaps between boxes are covered;
        // the last takes its box's own width. The first also gives up the number column's 300
        // twips. With the grid at x = 10 and the technician at x = 320 at 96 dpi, it gets 320 - 10
        // - 20 = 290 pixels, or 4350 twips.
        int ancho = cajas[c]->width();
        if (c == 0)
            ancho = cajas[1]->x() - m_grid->x() - 300 / twips;
        else if (c < 5)
            ancho = cajas[c + 1]->x() - cajas[c]->x();
        columnas.append({QString(), int(ancho * twips), c < 2 ? int(Rejilla::IzquierdaArriba) : -1});
    }
    // The present row count is passed along so that laying out the columns again on a resize asks
    // for the same rows, and for one at least.
    grid::cabecera(*m_grid, columnas, qMax(1, m_grid->Rows()), false, {0, 1});
}

void frmInsObra::done(int r) {
    // QDialog brings accept, reject and the closing of the window through done, so the size is
    // saved whichever way the user goes out.
    Graba_Dimensiones();
    QDialog::done(r);
}

// --- Lines ---------------------------------------------------------------------

void frmInsObra::Carga_Lineas(const QList<Basico::Linea_Obra>& lineas) {
    m_filas = lineasObra::filasDeLineas(lineas, Basico::Moneda_Trabajo);
    // -1 means that no row is being changed and the next entry is appended.
    m_filaModificar = -1;
    m_aceptadas.reset();
    muestraFilas();
    Calcula_Total();
}

void frmInsObra::muestraFilas() {
    m_grid->Clear();
    // One row more than there are lines: three lines give four rows, the last one empty. pulsaFila
    // relies on that row lying beyond m_filas.
    m_grid->setRows(int(m_filas.size()) + 1);
    for (int i = 0; i < m_filas.size(); ++i) {
        const lineasObra::FilaObra& f = m_filas.at(i);
        const QString textos[] = {QString::number(i + 1), f.nombre, f.tecnico, f.horas, f.precio, f.dto, f.total};
        for (int c = 0; c < 7; ++c)
            m_grid->setTextMatrix(i, c, textos[c]);
    }
    // The last four lines and the empty row stand in sight.
    if (m_grid->Rows() > 4)
        m_grid->setTopRow(m_grid->Rows() - 4);
    // The selection rests on the empty row, from the name to the line total, with the number
    // column left out.
    m_grid->setRow(m_grid->Rows() - 1);
    m_grid->setCol(1);
    m_grid->setColSel(6);
}

lineasObra::FilaObra frmInsObra::entrada() const {
    // Matched by position with the fields of FilaObra; all are texts, so a wrong order would
    // compile and only show as values in the wrong column.
    return {m_cmbNombre->currentText(), m_cmbTecnico->currentText(), m_txtUds->text(),
            m_txtPrecio->text(),        m_txtDto->text(),            m_txtTotal_Linea->text()};
}

// Setting the texts from code starts no calculation, as those hang on FocusOut, so a picked row
// shows exactly the figures it was stored with. A name over 30 characters does open the long-text
// editor, because editTextChanged is emitted here too.
void frmInsObra::fijaEntrada(const lineasObra::FilaObra& f) {
    m_cmbNombre->setEditText(f.nombre);
    m_cmbTecnico->setEditText(f.tecnico);
    m_txtUds->setText(f.horas);
    m_txtPrecio->setText(f.precio);
    m_txtDto->setText(f.dto);
    m_txtTotal_Linea->setText(f.total);
}

void frmInsObra::Introduce_Linea_Obra() {
    if (const std::optional<lineasObra::RechazoObra> r = lineasObra::compruebaFila(entrada())) {
        ui::dialogos().mensaje(r->texto, ui::Icono::Aviso);
        QLineEdit* const cajas[] = {m_txtUds, m_txtPrecio, m_txtDto, m_txtTotal_Linea};
        // The rejection's box number indexes this array, so its order (hours 0, price 1, discount
        // 2, total 3) must match that enumeration. m_filaModificar is kept, and the corrected
        // entry still replaces the row it came from.
        cajas[int(r->caja)]->setFocus();
        return;
    }
    // With five rows, an index of 2 overwrites the third line, while -1 or an index past the end
    // appends a sixth.
    if (m_filaModificar >= 0 && m_filaModificar < m_filas.size())
        m_filas[m_filaModificar] = entrada();
    else
        m_filas << entrada();
    // Without this reset the next entry would overwrite the row just changed.
    m_filaModificar = -1;
    muestraFilas();
    Limpia_Entrada();
    Calcula_Total();
    m_cmbNombre->setFocus();
}

void frmInsObra::Limpia_Entrada() {
    m_cmbNombre->setEditText(QString());
    // A new line starts as one hour by the current user; both can be typed over.
    m_cmbTecnico->setEditText(Basico::Usuario_Actual);
    m_txtUds->setText(QStringLiteral("1"));
    m_txtPrecio->clear();
    m_txtDto->clear();
    m_txtTotal_Linea->clear();
}

void frmInsObra::Calcula_Total() {
    // Only rows in m_filas count; what stands in the entry boxes is left out until it is
    // introduced.
    m_txtTotal->setText(lineasObra::totalFilas(m_filas, Basico::Moneda_Trabajo));
}

void frmInsObra::eligeTipo() {
    // A price found replaces the one in the box. A name that is in the list but yields no price
    // keeps the present price, and the total is still worked out. The list search ignores case but
    // needs the whole name.
    if (const std::optional<double> p = manoObra::precioHora(m_cmbNombre->currentText(), Basico::Moneda_Trabajo))
        m_txtPrecio->setText(monedas::Formato_Moneda_Articulo(Basico::Moneda_Trabajo, float(*p)));
    else if (m_cmbNombre->findText(m_cmbNombre->currentText(), Qt::MatchFixedString) < 0)
        return;  // not a labour type: price and total stay
    Calcula_Total_Linea();
}

void frmInsObra::Calcula_Total_Linea() {
    m_txtTotal_Linea->setText(
        lineasObra::totalLinea(m_txtUds->text(), m_txtPrecio->text(), m_txtDto->text(), Basico::Moneda_Trabajo));
}

void frmInsObra::Calcula_Precio() {
    // When no price can be derived the box keeps what it had.
    if (const std::optional<QString> p = lineasObra::precioHora(m_txtTotal_Linea->text(), m_txtUds->text(),
                                                                m_txtDto->text(), Basico::Moneda_Trabajo))
        m_txtPrecio->setText(*p);
}

void frmInsObra::pulsaFila(int fila) {
    // A click on the empty row or outside the rows only returns the focus to the name.
    if (fila >= 0 && fila < m_filas.size()) {
        m_filaModificar = fila;
        if (ui::dialogos().pregunta(QStringLiteral("¿Desea Borrar la línea seleccionada?"), ui::kTituloAtencion,
                                    ui::Icono::Aviso)) {
            // Later rows move up by one, so the index is cleared at once; kept, it would point at
            // another line or past the end.
            m_filas.removeAt(fila);
            m_filaModificar = -1;
            muestraFilas();
            Calcula_Total();
        } else {
            // The row stays in m_filas while it is edited, so accepting before introducing the
            // change returns the line as it was.
            fijaEntrada(m_filas.at(fila));
        }
    }
    m_cmbNombre->setFocus();
}

void frmInsObra::Aceptar() {
    // Only introduced rows are converted; text still in the entry boxes is not part of the answer.
    m_aceptadas = lineasObra::lineasDeFilas(m_filas);
    accept();
}

// --- Size ------------------------------------------------------------------------

void frmInsObra::Lee_Dimensiones() {
    // Without both sizes the window keeps its design size; one its window
    // could not take (a damaged file) is said.
    m_lecturaDimensiones = ficheros::leeAjustes(declaracionDimensiones(), Basico::Ruta_Fichero(kFicheroDimensiones));
    // A failed reading is only reported: the window opens all the same, and the reading is kept
    // for Graba_Dimensiones to pass on when saving.
    if (!m_lecturaDimensiones.ok())
        ui::dialogos().mensaje(m_lecturaDimensiones.aviso(), ui::Icono::Aviso);
    const ficheros::ValoresAjustes& v = m_lecturaDimensiones.valores;
    if (v.tiene(kAnchoObra) && v.tiene(kAltoObra))
        resize(int(v.numero(kAnchoObra) / kTwipsPixel), int(v.numero(kAltoObra) / kTwipsPixel));
}

void frmInsObra::Graba_Dimensiones() const {
    // A size that cannot be written only costs the next opening its size,
    // and the user is told.
    ficheros::ValoresAjustes v;
    // Saving and reading both use the fixed 15, not the screen's dpi, so the size comes back
    // exactly: 648 pixels are stored as 9720 and read as 648.
    v.fija(kAnchoObra, Basico::Numero_SQL(width() * kTwipsPixel));
    v.fija(kAltoObra, Basico::Numero_SQL(height() * kTwipsPixel));
    // The failure is shown but not returned, so done goes on to close the dialog.
    if (const std::optional<QString> no = ficheros::grabaAjustes(
            declaracionDimensiones(), v, Basico::Ruta_Fichero(kFicheroDimensiones), &m_lecturaDimensiones))
        ui::dialogos().mensaje(*no, ui::Icono::Aviso);
}
