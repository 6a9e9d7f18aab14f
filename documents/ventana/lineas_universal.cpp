// The document window's entry row and line grid.

#include "documents/ventana/lineas_universal.h"

#include "core/basico/articulos.h"
#include "core/basico/estado.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/frmYesNoMem.h"
#include "core/principal/frmLCon.h"
#include "documents/documento/calculos_documento.h"
#include "documents/documento/disposicion_documento.h"
#include "documents/documento/lineas_documento.h"
#include "documents/ventana/medidas_ventana.h"
#include "masters/articulos/consultas_articulos.h"
#include "masters/articulos/frmArts.h"
#include "masters/articulos/frmLocArts.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/tecleado.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace documentos;

namespace {

// Moves article lines between a row of entry boxes, the document's list and a grid rebuilt from
// that list. Leaving the code or concept box runs a lookup that can fill the row; price and total
// are then kept in step through the text signals. Introduce_Linea checks the row, stores it and
// repaints. A click or Enter on a grid line offers to delete it or loads it for editing.
// m_calculoActivo and m_pintando silence signals the code itself raises, m_clicRejilla marks a row
// change as a request to act, and m_filaEditada is the line under edit, -1 for a new one.
const QString kFalta = QStringLiteral("Dicho Artículo no fue dado de alta. ¿ Desea darlo de alta ahora ?");
const QString kRevision = QStringLiteral("Existe variación en el precio de compra del artículo introducido. "
                                         "¿Desea ver la ficha del mismo para revisar sus precios?");
const QString kBorrar = QStringLiteral("¿Desea Borrar la línea seleccionada?");
constexpr int kLargoConcepto = 50;
constexpr grid::ColorVb kAzul = 0xFF0000;      // blue, packed as the grid keeps it
constexpr grid::ColorVb kResalte = 0x80FFFF;   // red 255, green 255, blue 128

template <class T>
T* conLineas(T* w, const char* nombre) {
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// Position and size are in the window's layout units, not pixels; medidas::coloca places the box
// from them. The parent widget owns the box.
QLineEdit* cajaLineas(QWidget* v, const char* nombre, int x, int y, int an, int al) {
    auto* c = conLineas(new QLineEdit(v), nombre);
    aspectoDialogo::letraAzul(c, aspectoDialogo::verdana());
    medidas::coloca(c, x, y, an, al);
    return c;
}

QPushButton* botonLineas(QWidget* v, const char* nombre, const QString& texto, const QString& ayuda, int x, int y, int an,
                   int al) {
    auto* b = conLineas(new QPushButton(texto, v), nombre);
    // Without this, a button inside a dialog could become its default and be pressed by the Enter
    // that should move along the entry row.
    b->setAutoDefault(false);
    b->setFont(medidas::letraEtiqueta());
    // A click leaves the focus in the box being typed in, so it raises no FocusOut and starts no
    // article lookup. It also keeps the buttons out of the Tab order.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(ayuda);
    medidas::coloca(b, x, y, an, al);
    return b;
}

void colorTexto(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

}  // namespace

// The state is held by reference and must outlive this object. The links are moved in, so the
// caller's copy is not to be used afterwards.
LineasUniversal::LineasUniversal(QWidget* v, EstadoUniversal& estado, Enlaces enlaces)
    : QObject(v), m_ventana(v), m_estado(estado), m_enlaces(std::move(enlaces)) {
    struct Titulo {
        const char* nombre;
        const char* texto;
        int x, ancho;
    };
    // The order matters: captions are later reached by index in m_etiquetas, 0 code, 1 concept, 2
    // stock, 3 units, 4 price, 5 discount, 6 total. A caption inserted in the middle would shift
    // the buddies set below and the moves in Dimensiona_Rejilla.
    const Titulo titulos[] = {{"Label4", "&Código", 60, 2055},     {"Label7", "C&oncepto", 2100, 4830},
                              {"lblExists", "Stock", 6360, 615},   {"Label8", "&Uds.", 6920, 615},
                              {"Label9", "&Prec. Unit.", 7520, 1430}, {"Label11", "%Dto", 8940, 495},
                              {"Label12", "&Total", 9420, 1215}};
    for (const Titulo& t : titulos) {
        auto* l = conLineas(new QLabel(QString::fromUtf8(t.texto), v), t.nombre);
        l->setFont(medidas::letraEtiqueta());
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(128, 128, 255));
        l->setPalette(p);
        medidas::coloca(l, t.x, 960, t.ancho, 285);
        // Each caption starts a little inside the box it names, so that the
        // captions of neighbouring boxes do not run together.
        l->setContentsMargins(3, 0, 0, 0);
        m_etiquetas << l;
    }
    // The stock caption doubles as a display: aplica writes the article's stock into it and
    // Limpia_Linea puts the word back.
    lblExists = m_etiquetas[2];
    lblExists->setToolTip(QStringLiteral("Existencias actuales"));
    lblExists->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned against "Uds.": a little room keeps the two apart.
    lblExists->setContentsMargins(0, 0, 4, 0);

    cmbCodigo = cajaLineas(v, "cmbCodigo", 60, 1245, 2055, 360);
    cmbConcepto = cajaLineas(v, "cmbConcepto", 2100, 1245, 4455, 360);
    Command5 = botonLineas(v, "Command5", QStringLiteral("?"), QStringLiteral("Localizar Artículos"), 6560, 1250, 375, 375);
    txtUds = cajaLineas(v, "txtUds", 6920, 1245, 615, 360);
    txtPrecio = cajaLineas(v, "txtPrecio", 7520, 1245, 1050, 360);
    Command8 = botonLineas(v, "Command8", QStringLiteral("-%"),
                     QStringLiteral("Cambiar precio con impuestos a precio sin impuestos"), 8560, 1250, 375, 375);
    txtDto = cajaLineas(v, "txtDto", 8940, 1245, 495, 360);
    txtTotal_Linea = cajaLineas(v, "txtTotal_Linea", 9420, 1240, 1215, 360);
    Picture3 = botonLineas(v, "Picture3", QStringLiteral("↵"), QStringLiteral("Introducir la línea"), 10620, 1280, 255, 300);
    for (QLineEdit* c : {txtUds, txtPrecio, txtDto, txtTotal_Linea})
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy makes the caption's Alt shortcut, the letter after &, put the focus in its box.
    m_etiquetas[0]->setBuddy(cmbCodigo);
    m_etiquetas[1]->setBuddy(cmbConcepto);
    m_etiquetas[3]->setBuddy(txtUds);
    m_etiquetas[4]->setBuddy(txtPrecio);
    m_etiquetas[6]->setBuddy(txtTotal_Linea);
    lblSerie = conLineas(new QLabel(QStringLiteral("&NºSerie:"), v), "lblSerie");
    lblSerie->setFont(medidas::letraEtiqueta());
    medidas::coloca(lblSerie, 60, 1600, 2055, 315);
    txtSerie = cajaLineas(v, "txtSerie", 2100, 1600, 4815, 360);
    lblSerie->setBuddy(txtSerie);

    // The lists of codes and concepts come from the article file as typed.
    Basico::completaArticulos(cmbCodigo, Basico::ListaArticulos::Codigos);
    Basico::completaArticulos(cmbConcepto, Basico::ListaArticulos::Conceptos);

    m_grid = conLineas(new Rejilla(v), "Grid");
    m_grid->setForeColor(kAzul);
    m_grid->setBackColorSel(kResalte);
    m_grid->setForeColorSel(0);
    // Reached by Tab after the entry row; Enter acts on the selected line
    // as a click does.
    m_grid->setFocusPolicy(Qt::StrongFocus);
    // The proxy is the widget that receives the keys, so the filter goes on it; eventFilter
    // recognises the grid by comparing against this same proxy.
    m_grid->focusProxy()->setFocusPolicy(Qt::StrongFocus);
    m_grid->focusProxy()->installEventFilter(this);
    medidas::coloca(m_grid, 60, 1920, 10815, 705);

    QWidget* orden[] = {cmbCodigo, cmbConcepto, txtUds, txtPrecio, txtDto, txtTotal_Linea, txtSerie};
    // setTabOrder links one pair at a time, so the chain is built from neighbours and has to run
    // from first to last.
    for (size_t i = 1; i < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
    QWidget::setTabOrder(txtSerie, m_grid);
    for (QWidget* w : orden)
        w->installEventFilter(this);

    // textChanged also fires for setText, not just for typing. The two calculations would
    // therefore call each other without end if m_calculoActivo did not stop the echo.
    for (QLineEdit* c : {txtUds, txtPrecio, txtDto})
        connect(c, &QLineEdit::textChanged, this, [this] { Calcula_Total_Linea(); });
    connect(txtTotal_Linea, &QLineEdit::textChanged, this, [this] { Calcula_Precio(); });
    connect(cmbConcepto, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Up to 50 characters stay in the box; the 51st opens frmLCon on it, and so does a longer
        // text set by a lookup or by loading a line.
        if (t.size() > kLargoConcepto)
            frmLCon::Entrar(cmbConcepto, m_ventana);
    });
    connect(Picture3, &QPushButton::clicked, this, &LineasUniversal::Introduce_Linea);
    connect(Command8, &QPushButton::clicked, this, &LineasUniversal::Quita_Impuestos_Precio);
    connect(Command5, &QPushButton::clicked, this, [this] { abreLocalizador(QString()); });
    // The press only raises the flag; the change of cell that follows does the work in
    // cambioCelda. A press on the cell already current changes nothing, so the flag stays up until
    // a key in the grid or a later change clears it.
    connect(m_grid, &Rejilla::ratonPulsado, this, [this] { m_clicRejilla = true; });
    connect(m_grid, &Rejilla::filaColumnaCambiada, this, [this] {
        if (!m_pintando)
            cambioCelda();
    });
    // Comes last because it writes to the boxes and hides the serial row by moving the grid, so
    // all of them must exist by now.
    Limpia_Linea();
}

LineasUniversal::~LineasUniversal() {
    // Comprueba_Articulo hands this object to the article card as its receiver. The card must drop
    // it here, or it could call back into a destroyed object.
    frmArts::olvidaReceptor(this);
}

// Boxes, captions and grid columns take their places from one set of measures, so they stay
// aligned. Run muestraLineas afterwards to fill the grid again.
void LineasUniversal::Dimensiona_Rejilla(const AnchosRejilla& a) {
    medidas::fijaAncho(m_grid, a.anchoRejilla);
    medidas::fijaAncho(cmbConcepto, a.anchoConcepto);
    medidas::fijaAncho(txtSerie, a.anchoSerie);
    medidas::fijaIzquierda(Command5, a.izquierdaLocalizador);
    medidas::fijaAncho(m_etiquetas[1], a.anchoEtiquetaConcepto);
    medidas::fijaIzquierda(lblExists, a.izquierdaStock);
    medidas::fijaIzquierda(txtUds, a.izquierdaUnidades);
    medidas::fijaIzquierda(m_etiquetas[3], a.izquierdaUnidades);
    medidas::fijaIzquierda(txtPrecio, a.izquierdaPrecio);
    medidas::fijaIzquierda(Command8, a.izquierdaQuitaImpuestos);
    medidas::fijaIzquierda(m_etiquetas[4], a.izquierdaPrecio);
    medidas::fijaIzquierda(txtDto, a.izquierdaDescuento);
    medidas::fijaIzquierda(m_etiquetas[5], a.izquierdaDescuento);
    medidas::fijaIzquierda(txtTotal_Linea, a.izquierdaTotal);
    medidas::fijaIzquierda(m_etiquetas[6], a.izquierdaTotal);
    medidas::fijaIzquierda(Picture3, a.izquierdaIntroducir);
    // Setting up the grid and moving its current cell raises change signals; the flag keeps them
    // from being handled as moves by the user.
    m_pintando = true;
    // No title row: the columns stand under the entry boxes (the last one,
    // the article's series, under its own box).
    QList<grid::Columna> columnas;
    for (const int ancho : a.columnas)
        columnas.append({QString(), ancho});
    // Needs at least two entries in a.columnas. Column 1 is the article code.
    columnas[1].alineacion = Rejilla::IzquierdaArriba;
    // Keeps the present number of rows but never fewer than one, so that row 0 exists for the
    // selection set next.
    grid::cabecera(*m_grid, columnas, qMax(1, m_grid->Rows()), true, {0, 1});
    m_grid->setRow(0);
    m_grid->setCol(1);
    m_grid->setColSel(m_grid->Cols() - 1);
    m_pintando = false;
}

// The grid moves up over the space of the serial row while its bottom edge stays put: the edge is
// read before the move and the height worked out from the new top. Calling it twice changes
// nothing more.
void LineasUniversal::Oculta_Serie_Articulo() {
    const int abajo = m_grid->y() + m_grid->height();
    medidas::fijaArriba(m_grid, 1560);
    m_grid->resize(m_grid->width(), abajo - m_grid->y());
    txtSerie->hide();
    lblSerie->hide();
}

// The reverse of Oculta_Serie_Articulo: the top goes down by 360 units, from 1560 to 1920, and the
// grid gets shorter by that much, its bottom edge unmoved.
void LineasUniversal::Muestra_Serie_Articulo() {
    const int abajo = m_grid->y() + m_grid->height();
    medidas::fijaArriba(m_grid, 1920);
    m_grid->resize(m_grid->width(), abajo - m_grid->y());
    txtSerie->show();
    lblSerie->show();
}

void LineasUniversal::ajustaAlto(int arribaPanel) {
    // arribaPanel comes in layout units while y() is in pixels, hence the conversion before
    // subtracting.
    m_grid->resize(m_grid->width(), medidas::aPx(arribaPanel) - m_grid->y());
}

// Rebuilds the whole grid from the document, so it has to be called after a change to the lines.
// Grid row r is line r of the list: three lines give four rows, 0 to 2 filled and row 3 empty for
// the next line.
void LineasUniversal::muestraLineas() {
    const QList<LineaArticulo>& lineas = m_estado.documento.lineas;
    m_pintando = true;
    m_grid->setRedraw(false);
    m_grid->setRows(int(lineas.size()) + 1);
    for (int r = 0; r < lineas.size(); ++r) {
        const LineaArticulo& l = lineas[r];
        const QString textos[] = {QString::number(r + 1), l.codigo, l.concepto, l.unidades, l.precio,
                                  l.descuento, l.total, l.serie};
        for (int c = 0; c < 8; ++c)
            m_grid->setTextMatrix(r, c, textos[c]);
    }
    // After a deletion the last row may still hold an old line. Going from three lines to two, row
    // 2 showed the third line and now has to be blank.
    for (int c = 0; c < 8; ++c)
        m_grid->setTextMatrix(int(lineas.size()), c, QString());
    // Units and amounts whole (each under its box while they fit); the
    // concept gives the room.
    m_grid->ajustaAnchos({3, 4, 5, 6}, {2});
    m_grid->setRedraw(true);
    alFinal();
    m_pintando = false;
}

void LineasUniversal::alFinal() {
    // The earlier value is put back at the end because muestraLineas calls this while its own
    // painting is still going on; a plain false would let signals through too soon.
    const bool antes = m_pintando;
    m_pintando = true;
    m_grid->setRow(m_grid->Rows() - 1);
    m_grid->setCol(1);
    m_grid->setColSel(1);
    // Scrolls so that the last four rows are in view: with 10 rows the top one is 6, showing 6 to
    // 9. With four rows or fewer there is no need.
    if (m_grid->Rows() > 4)
        m_grid->setTopRow(m_grid->Rows() - 4);
    m_pintando = antes;
}

void LineasUniversal::reinicia() {
    m_calculoActivo = false;
    // Dropped before the grid is rebuilt, since an index kept from the former document could point
    // at an unrelated line of the new one.
    m_filaEditada = -1;
    m_clicRejilla = false;
    Limpia_Linea();
    m_calculoActivo = true;
    muestraLineas();
}

// Empties the boxes without recalculating at each step. It does not leave edit mode, so callers
// reset m_filaEditada themselves, and it ends with the calculations switched on whatever their
// state before.
void LineasUniversal::Limpia_Linea() {
    m_calculoActivo = false;
    for (QLineEdit* c : {cmbCodigo, cmbConcepto, txtPrecio, txtDto, txtTotal_Linea, txtSerie})
        c->clear();
    txtUds->setText(QStringLiteral("1"));
    lblExists->setText(QStringLiteral("Stock"));
    colorTexto(lblExists, Qt::white);
    Oculta_Serie_Articulo();
    m_calculoActivo = true;
}

void LineasUniversal::Calcula_Total_Linea() {
    if (!m_calculoActivo)
        return;
    // The documentos:: prefix is needed: unqualified, the name would find this member and not the
    // free function that does the sum.
    const std::optional<QString> total =
        documentos::Calcula_Total_Linea(txtUds->text(), txtPrecio->text(), txtDto->text(), Basico::Moneda_Trabajo);
    // No result leaves the total box as it stands.
    if (!total)
        return;
    // Writing the total fires its textChanged, which would run Calcula_Precio and rewrite the
    // price the user is still typing.
    m_calculoActivo = false;
    txtTotal_Linea->setText(*total);
    m_calculoActivo = true;
}

void LineasUniversal::Calcula_Precio() {
    if (!m_calculoActivo)
        return;
    // The mirror of the guard in Calcula_Total_Linea: writing the price must not send the total
    // back over the figure being typed. Units and discount are inputs here and stay as they are.
    m_calculoActivo = false;
    if (const std::optional<QString> precio = documentos::Calcula_Precio(txtTotal_Linea->text(), txtUds->text(),
                                                                        txtDto->text(), Basico::Moneda_Trabajo))
        txtPrecio->setText(*precio);
    m_calculoActivo = true;
}

// Put together anew for each lookup, so a change of document type, currency or price level counts
// from the next article on.
ContextoPrecio LineasUniversal::contexto() const {
    ContextoPrecio c;
    c.tipo = m_estado.documento.tipo;
    c.moneda = Basico::Moneda_Trabajo;
    c.nivel = m_estado.documento.NivelPrec;
    return c;
}

// Writes a lookup's result into the row. Units and discount are not touched; a missing concept
// keeps the typed one, and the new price recalculates the total through its signal.
void LineasUniversal::aplica(const RellenoLinea& r) {
    cmbCodigo->setText(r.codigo);
    if (r.concepto)
        cmbConcepto->setText(*r.concepto);
    if (!r.stock.texto.isEmpty() || r.stock.color != ColorStock::Ninguno) {
        lblExists->setText(r.stock.texto);
        // Red is shown just for Rojo; any other value, including Ninguno with a text, comes out
        // blue.
        colorTexto(lblExists, r.stock.color == ColorStock::Rojo ? QColor(255, 0, 0) : QColor(0, 0, 255));
    } else {
        lblExists->setText(QString());
    }
    txtPrecio->setText(r.precio);
    if (r.pideSerie)
        Muestra_Serie_Articulo();
    else
        Oculta_Serie_Articulo();
}

void LineasUniversal::Localiza_Articulo_Codigo() {
    if (const std::optional<RellenoLinea> r = documentos::Localiza_Articulo_Codigo(contexto(), cmbCodigo->text()))
        aplica(*r);
    // Run even when nothing was found, or when the price came out the same and its box raised no
    // signal.
    Calcula_Total_Linea();
}

void LineasUniversal::Localiza_Articulo_Concepto() {
    const ResultadoConcepto r =
        documentos::Localiza_Articulo_Concepto(contexto(), cmbConcepto->text(), cmbCodigo->text());
    // One match fills the row and several open the locator with the typed concept; any other
    // outcome leaves the boxes alone.
    if (r.clase == ResultadoConcepto::Clase::Relleno)
        aplica(r.relleno);
    else if (r.clase == ResultadoConcepto::Clase::Varios)
        abreLocalizador(cmbConcepto->text());
    Calcula_Total_Linea();
}

// The 1 passed here is the mission number that comes back in recibe. With a concept the search
// runs at once; the ? button passes an empty one and the locator opens without searching.
void LineasUniversal::abreLocalizador(const QString& concepto) {
    frmLocArts& loc = frmLocArts::Entrar(QStringLiteral("Concepto"), 1, this);
    if (!concepto.isEmpty()) {
        if (QComboBox* c = loc.caja(QStringLiteral("cmbConcepto")))
            c->setEditText(concepto);
        loc.Label2()->show();
        (void)loc.Localizar();
    }
    loc.activateWindow();
    loc.setFocus();
}

void LineasUniversal::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    if (mision != 1)
        return;
    cmbConcepto->clear();
    cmbConcepto->setFocus();
    // While this is not zero, eventFilter skips the lookups on FocusOut. Otherwise moving the
    // focus from the concept box to the units would start a concept lookup in the middle of this
    // one.
    m_estado.Mostrando = -1;
    cmbCodigo->setText(eleccion.texto(QStringLiteral("CBarras")));
    txtUds->setFocus();
    Localiza_Articulo_Codigo();
    txtUds->setFocus();
    m_estado.Mostrando = 0;
}

void LineasUniversal::Quita_Impuestos_Precio() {
    // A rate sum of -100 leaves the price as it was.
    if (const std::optional<QString> p = documentos::Quita_Impuestos(txtPrecio->text(), m_enlaces.tasaImpuestos(), 0))
        txtPrecio->setText(*p);
}

// Reads the entry boxes, so it must run before they are cleared. A refusal returns false just as
// an article that is not missing does; in both cases the line is still entered.
bool LineasUniversal::Comprueba_Articulo(int fila) {
    const QString codigo = cmbCodigo->text(), concepto = cmbConcepto->text();
    if (!faltaArticulo(codigo, concepto))
        return false;
    if (frmYesNoMem::Pregunta(kFalta, ui::kTituloAtencion, 1) != 1)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmArts::AbreParaLinea(*this, fila, codigo, concepto, txtPrecio->text(), m_estado.Corrector);
    QApplication::restoreOverrideCursor();
    return true;
}

bool LineasUniversal::Introduce_Linea() {
    QList<LineaArticulo>& lineas = m_estado.documento.lineas;
    // The index the line will have: the edited one if it is still in the list, otherwise the end.
    // With three lines and no edit that is 3, the place of the fourth.
    const int fila = m_filaEditada >= 0 && m_filaEditada < lineas.size() ? m_filaEditada : int(lineas.size());
    // Copied now because Limpia_Linea empties the boxes before revisaPrecioCompra needs both
    // values.
    const QString codigo = cmbCodigo->text(), precio = txtPrecio->text();
    FilaEntrada f;
    f.codigo = codigo;
    f.concepto = cmbConcepto->text();
    f.unidades = txtUds->text();
    f.precio = precio;
    f.descuento = txtDto->text();
    f.total = txtTotal_Linea->text();
    f.serie = txtSerie->text();
    if (const RechazoEntrada r = compruebaEntrada(f); r.caja != CajaEntrada::Ninguna) {
        ui::dialogos().mensaje(r.texto, ui::Icono::Aviso);
        // The refusal names the box at fault, which gets the focus; whatever is not units, price
        // or discount falls to the total. The row keeps its contents for correction.
        QLineEdit* caja = r.caja == CajaEntrada::Unidades ? txtUds
                          : r.caja == CajaEntrada::Precio  ? txtPrecio
                          : r.caja == CajaEntrada::Descuento ? txtDto
                                                              : txtTotal_Linea;
        caja->setFocus();
        return false;
    }
    // Asked before the line is stored, so for a new line the card opens with an index that the
    // list does not hold until the next step.
    const bool tarjeta = Comprueba_Articulo(fila);
    introduceLinea(lineas, m_filaEditada, lineaDeEntrada(f, Basico::Moneda_Trabajo));
    muestraLineas();
    m_filaEditada = -1;
    Limpia_Linea();
    m_enlaces.actualizaFinal();
    cmbCodigo->setFocus();
    // Setting the focus on the code box takes it from the card just opened, so the card is brought
    // forward again. The purchase price review is skipped in this case.
    if (tarjeta) {
        frmArts& card = ui::ventana<frmArts>();
        card.activateWindow();
        card.setFocus();
        return true;
    }
    revisaPrecioCompra(codigo, precio);
    return true;
}

void LineasUniversal::revisaPrecioCompra(const QString& codigo, const QString& precio) {
    if (!documentos::revisaPrecioCompra(m_estado.documento.tipo, precio, codigo,
                                        articulos::Devuelve_Precio_Compra(codigo), Basico::Moneda_Trabajo))
        return;
    if (frmYesNoMem::Pregunta(kRevision, ui::kTituloAtencion, 1) != 1)
        return;
    frmArts& card = frmArts::Abre(articulos::Devuelve_Codigo_Interno(codigo));
    // The card opens with the newly typed price already in place as purchase price, converted from
    // text to a number.
    card.fijaPrecioCompra(vb::ValTecleado(precio));
}

void LineasUniversal::cambioCelda() {
    // Moving through the lines by keyboard only selects; a click, or Enter
    // on the selected line, acts on it.
    if (!m_clicRejilla)
        return;
    const int fila = m_grid->Row();
    QList<LineaArticulo>& lineas = m_estado.documento.lineas;
    if (fila >= 0 && fila < lineas.size()) {
        // Lowered before the question opens, so that a change of cell while it is on screen is not
        // taken for another click.
        m_clicRejilla = false;
        m_filaEditada = fila;
        // No by default: Enter on the question keeps the line.
        if (ui::dialogos().pregunta(kBorrar, ui::kTituloAtencion, ui::Icono::Aviso, ui::PorDefecto::No)) {
            borraLinea(lineas, fila);
            // The index now belongs to the following line or to none, so the next entry has to
            // count as new.
            m_filaEditada = -1;
            muestraLineas();
            m_enlaces.actualizaFinal();
        } else {
            // A copy, so that what the boxes' signals set off while they are being filled cannot
            // alter the values still to be written.
            const LineaArticulo l = lineas[fila];
            cmbCodigo->setText(l.codigo);
            // When the article gives no answer it counts as needing no serial number, and the
            // serial row is hidden.
            if (articulos::NecesitaEspecificar(l.codigo).value_or(false))
                Muestra_Serie_Articulo();
            else
                Oculta_Serie_Articulo();
            cmbConcepto->setText(l.concepto);
            txtUds->setText(l.unidades);
            txtPrecio->setText(l.precio);
            txtDto->setText(l.descuento);
            txtTotal_Linea->setText(l.total);
            txtSerie->setText(l.serie);
        }
    }
    // Covers a click on the empty last row, which skips the block above and just returns the focus
    // to the code box.
    m_clicRejilla = false;
    cmbCodigo->setFocus();
}

double LineasUniversal::unidadesLinea(int fila) const {
    const QList<LineaArticulo>& l = m_estado.documento.lineas;
    // An index outside the list gives 0. This can happen with a new line, whose card is opened
    // before the line is stored.
    return fila >= 0 && fila < l.size() ? l[fila].unidadesValor() : 0;
}

double LineasUniversal::descuentoLinea(int fila) const {
    const QList<LineaArticulo>& l = m_estado.documento.lineas;
    return fila >= 0 && fila < l.size() ? l[fila].descuentoValor() : 0;
}

void LineasUniversal::recibeArticulo(int fila, const QString& codigo, const QString& precio, const QString& total) {
    QList<LineaArticulo>& l = m_estado.documento.lineas;
    // The line may have been deleted while the card was open; its data is then dropped.
    if (fila < 0 || fila >= l.size())
        return;
    // Units and discount stay as entered; the card can ask for them through unidadesLinea and
    // descuentoLinea. The grid and the totals have to follow, as neither watches the list.
    l[fila].codigo = codigo;
    l[fila].precio = precio;
    l[fila].total = total;
    muestraLineas();
    m_enlaces.actualizaFinal();
}

void LineasUniversal::tarjetaCerrada() {
    // This link may be left empty. The others are called without a check, so the window must
    // supply them: calling an empty std::function throws.
    if (m_enlaces.rellenaClientes)
        m_enlaces.rellenaClientes();
    cmbCodigo->setFocus();
}

// Enter as a walk along the row: code, units, price, discount, total, and then the line is
// entered. The serial box is not on this path and is reached by Tab or mouse. Returns true when
// the key was used, which keeps it from the box itself.
bool LineasUniversal::enter(QObject* o) {
    // The figure boxes are entered with their text selected, so that what is
    // typed replaces it; the lookup run on leaving the box before may have
    // rewritten the text after the focus arrived.
    const auto entra = [](QLineEdit* caja) {
        caja->setFocus(Qt::TabFocusReason);
        caja->selectAll();
    };
    if (o == cmbCodigo) {
        // A known code needs no concept, so the step goes straight to the units; an empty or
        // unknown one (-1) stops at the concept.
        if (cmbCodigo->text().isEmpty() || articulos::Devuelve_Codigo_Interno(cmbCodigo->text()) == -1)
            cmbConcepto->setFocus(Qt::TabFocusReason);
        else
            entra(txtUds);
    } else if (o == cmbConcepto) {
        // With either box filled the line goes on. Both empty means there are no more lines: a
        // ticket is finished, other documents pass to the observations.
        if (!cmbCodigo->text().isEmpty() || !cmbConcepto->text().isEmpty())
            entra(txtUds);
        else if (m_estado.documento.tipo == Tipo::Ticket)
            m_enlaces.finalizar();
        else
            m_enlaces.aObservaciones();
    } else if (o == txtUds) {
        entra(txtPrecio);
    } else if (o == txtPrecio) {
        entra(txtDto);
    } else if (o == txtDto) {
        txtTotal_Linea->setFocus(Qt::TabFocusReason);
    } else if (o == txtTotal_Linea || o == txtSerie) {
        Introduce_Linea();
    } else {
        return false;
    }
    return true;
}

// Watches the entry boxes and the grid's key widget. True swallows the event; false lets the
// widget handle it as usual, as is done with FocusOut, where the lookup is extra work and not a
// replacement.
bool LineasUniversal::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == m_grid->focusProxy()) {
            // A key moves the selection only; a click left pending on the
            // current line (no change followed) does not act later.
            m_clicRejilla = false;
            if (k != Qt::Key_Return && k != Qt::Key_Enter)
                return false;
            // Enter passes for a click: cambioCelda acts only with the flag up, and it lowers it
            // again itself.
            m_clicRejilla = true;
            cambioCelda();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return enter(o);
    } else if (e->type() == QEvent::FocusOut) {
        // A popup (the completer's list) or another application taking the
        // focus is no leaving of the box.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(e)->reason();
        if (razon == Qt::PopupFocusReason || razon == Qt::ActiveWindowFocusReason || m_estado.Mostrando != 0)
            return false;
        if (o == cmbCodigo)
            Localiza_Articulo_Codigo();
        else if (o == cmbConcepto)
            Localiza_Articulo_Concepto();
    }
    return false;
}
