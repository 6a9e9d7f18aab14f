/*
 * Builds a search window from a description, fills its grid from the database and passes the
 * chosen row on. A search takes the box texts through Localizar to buscaDeNuevo, which remembers
 * the search and has llena lay out and fill the grid. Both ways of choosing a row end in entrega,
 * where the mission stored by Entrar decides between opening a card and answering the receiver.
 * Throughout, m_columnas must describe the grid as it stands: its element i is grid column i + 1,
 * because column 0 is the fixed one. The listing and label windows read a shared record that is
 * filled just before they are opened.
 */
#include "core/dialogos/localizador_ventana.h"

#include "core/basico/estado.h"
#include "core/basico/exporta.h"
#include "core/basico/filas.h"
#include "core/basico/listas.h"
#include "core/basico/listados.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/db/base.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace localizador {

namespace {

constexpr int kTwipsPorPixel = 15;
// Integer division drops any remainder: px(1590) is 106 and px(510) is 34.
constexpr int px(int twips) { return twips / kTwipsPorPixel; }
// The fixed column, and the twips the other columns leave to the one that
// takes the rest.
constexpr int kAnchoFija = 300;

// One record serves all locator windows, so each hand-over overwrites the one before. Outside code
// gets only the const view that traspaso() returns.
Traspaso& traspasoEditable() {
    static Traspaso t;
    return t;
}

// Qt stacks override cursors, so each set needs exactly one restore. Leaving that to the
// destructor covers the early returns of a failed search too.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

struct BotonDef {
    const char* nombre;
    const char* texto;
    QStyle::StandardPixmap icono;
};

// In the order of Ventana::Boton.
const BotonDef kBotones[] = {
    {"Command2", "Borrar", QStyle::SP_TrashIcon},
    {"Command7", "Etiquetas", QStyle::SP_FileDialogDetailedView},
    {"Command8", "Exportar", QStyle::SP_DialogSaveButton},
    {"Command6", "Listado", QStyle::SP_FileDialogListView},
    {"cmdImprimir", "Imprimir", QStyle::SP_FileIcon},
    {"Command3", "Ficha", QStyle::SP_FileDialogContentsView},
    {"Command4", "Elegir (F6)", QStyle::SP_DialogApplyButton},
    {"Command5", "Salir (Esc)", QStyle::SP_DialogCloseButton},
};

}  // namespace

const Traspaso& traspaso() {
    return traspasoEditable();
}

Ventana::Ventana(Descripcion descripcion, const QString& titulo, const QString& claveListado,
                 const QString& claveEtiquetas, bool imprime, QWidget* padre)
    : QWidget(padre), m_descripcion(std::move(descripcion)), m_claveListado(claveListado),
      m_claveEtiquetas(claveEtiquetas) {
    setWindowTitle(titulo);
    // Closing also destroys the window, so code that runs after a close must not count on its
    // members.
    setAttribute(Qt::WA_DeleteOnClose);
    construye(claveListado, claveEtiquetas, imprime);
    // Keeps the listing and label buttons in step with the opener registry while the window is
    // open. With this window as the receiving object, Qt drops the connection when it is
    // destroyed.
    connect(&aperturas::avisos(), &aperturas::Avisos::cambiado, this, &Ventana::actualizaBotonesApertura);
}

Ventana::~Ventana() = default;

void Ventana::construye(const QString& claveListado, const QString& claveEtiquetas, bool imprime) {
    aspectoDialogo::fondoAzulVioleta(this);
    auto* todo = new QVBoxLayout(this);

    m_marcoPanel = new QWidget(this);
    m_marcoPanel->setObjectName(QStringLiteral("Picture1"));
    m_panel = new QGridLayout(m_marcoPanel);
    m_panel->setContentsMargins(px(120), px(120), px(120), px(60));
    // Half the filters, rounded up, go in the left pair of grid columns and the others in the
    // right pair. With 5 filters this is 3: filters 0 to 2 take rows 0 to 2 of columns 0 and 1,
    // filters 3 and 4 take rows 0 and 1 of columns 2 and 3. With no filters it is 0, but the loop
    // that divides by it does not run.
    const int porColumna = (int(m_descripcion.filtros.size()) + 1) / 2;
    for (int i = 0; i < m_descripcion.filtros.size(); ++i) {
        const Filtro& f = m_descripcion.filtros.at(i);
        auto* etiqueta = new QLabel(f.etiqueta, m_marcoPanel);
        QFont tahoma = etiqueta->font();
        tahoma.setFamily(QStringLiteral("Tahoma"));
        etiqueta->setFont(tahoma);
        auto* caja = new QComboBox(m_marcoPanel);
        caja->setObjectName(f.nombre);
        caja->setEditable(true);
        caja->setInsertPolicy(QComboBox::NoInsert);
        caja->setFont(aspectoDialogo::verdana());
        caja->setMinimumWidth(px(3000));
        // The filter sits on the inner line edit because that is the widget that receives the
        // typed keys; eventFilter turns Enter there into a search.
        caja->lineEdit()->installEventFilter(this);
        etiqueta->setBuddy(caja);
        const int fila = i % porColumna;
        const int col = (i / porColumna) * 2;
        m_panel->addWidget(etiqueta, fila, col);
        m_panel->addWidget(caja, fila, col + 1);
        m_cajas.append(caja);
    }
    auto* buscar = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                   QStringLiteral("Buscar"), m_marcoPanel);
    buscar->setObjectName(QStringLiteral("Command1"));
    buscar->setAutoDefault(false);
    connect(buscar, &QPushButton::clicked, this, &Ventana::buscaUsuario);
    // Columns 0 to 3 belong to the two label and box pairs, so the button stands to their right,
    // two rows high.
    m_panel->addWidget(buscar, 0, 4, 2, 1);
    auto* centrado = new QHBoxLayout;
    centrado->addStretch();
    centrado->addWidget(m_marcoPanel);
    centrado->addStretch();
    todo->addLayout(centrado);

    m_rejilla = new Rejilla(this);
    m_rejilla->setObjectName(QStringLiteral("Grid"));
    m_rejilla->setFont(aspectoDialogo::verdana());
    m_rejilla->setModoSeleccion(Rejilla::SeleccionPorFila);
    connect(m_rejilla, &Rejilla::dobleClic, this, [this] {
        // isHidden tells whether the button itself was hidden, whatever the state of its parents,
        // so the double click follows what Entrar last set.
        if (!boton(Boton::AbrirFicha)->isHidden())
            Abre_Ficha();
        else
            Selecciona();
    });
    todo->addWidget(m_rejilla, 1);

    auto* barra = new QHBoxLayout;
    m_barra = barra;
    barra->addStretch();
    for (const BotonDef& d : kBotones) {
        auto* b = new QPushButton(style()->standardIcon(d.icono), QString::fromUtf8(d.texto), this);
        b->setObjectName(QString::fromLatin1(d.nombre));
        b->setAutoDefault(false);
        b->setFixedSize(px(1590), px(510));
        barra->addWidget(b);
        // The position in this list is the button's identity: boton() indexes it by the enum
        // value, so kBotones and Ventana::Boton must change together.
        m_botones.append(b);
    }
    todo->addLayout(barra);

    connect(boton(Boton::Borrar), &QPushButton::clicked, this, &Ventana::Borra);
    connect(boton(Boton::Etiquetas), &QPushButton::clicked, this, &Ventana::Etiquetas);
    connect(boton(Boton::Exportar), &QPushButton::clicked, this, &Ventana::Exporta);
    connect(boton(Boton::Listado), &QPushButton::clicked, this, &Ventana::Listado);
    connect(boton(Boton::Imprimir), &QPushButton::clicked, this, &Ventana::Imprime);
    connect(boton(Boton::AbrirFicha), &QPushButton::clicked, this, &Ventana::Abre_Ficha);
    connect(boton(Boton::Elegir), &QPushButton::clicked, this, &Ventana::Selecciona);
    connect(boton(Boton::Cerrar), &QPushButton::clicked, this, [this] { ui::cierra(this); });

    // A button shows only if the description or the constructor's arguments give it something to
    // do. For the card and choose buttons this is just a start, since Entrar sets them again by
    // mission.
    boton(Boton::Borrar)->setVisible(bool(m_descripcion.elimina));
    boton(Boton::AbrirFicha)->setVisible(bool(m_descripcion.abreFicha));
    boton(Boton::Listado)->setVisible(!claveListado.isEmpty());
    boton(Boton::Etiquetas)->setVisible(!claveEtiquetas.isEmpty());
    boton(Boton::Imprimir)->setVisible(imprime);
    actualizaBotonesApertura();

    // The description's columns give the grid its headers before any search has run;
    // preparaRejilla reads m_columnas, so it has to be set first.
    m_columnas = m_descripcion.columnas;
    preparaRejilla();
    rellenaListas();
}

// The same rounded-up half that construye uses for the boxes, so it is the first row below them: 5
// filters fill rows 0 to 2 and this returns 3. A change to the layout of the boxes must be made in
// both places.
int Ventana::filaLibre() const {
    return (int(m_descripcion.filtros.size()) + 1) / 2;
}

QPushButton* Ventana::boton(Boton b) const {
    return m_botones.value(int(b));
}

// An index out of range gives a null pointer, as does an unknown name in the overload below.
QComboBox* Ventana::caja(int filtro) const {
    return m_cajas.value(filtro);
}

QComboBox* Ventana::caja(const QString& nombre) const {
    for (QComboBox* c : m_cajas)
        if (c->objectName() == nombre)
            return c;
    return nullptr;
}

QStringList Ventana::textos() const {
    QStringList t;
    for (const QComboBox* c : m_cajas)
        t.append(c->currentText());
    return t;
}

// The new button is not added to m_botones, so the enum indexing of boton() stays valid. Its click
// is not connected here; that is left to the caller.
QPushButton* Ventana::anadeBoton(const QString& nombre, const QString& texto, const QIcon& icono, Boton antesDe) {
    auto* b = new QPushButton(icono, texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    b->setFixedSize(px(1590), px(510));
    m_barra->insertWidget(m_barra->indexOf(boton(antesDe)), b);
    return b;
}

void Ventana::ocultaBotonesFicha() {
    boton(Boton::Borrar)->hide();
    boton(Boton::AbrirFicha)->hide();
}

void Ventana::actualizaBotonesApertura() {
    boton(Boton::Listado)->setEnabled(!m_claveListado.isEmpty() && aperturas::existe(m_claveListado));
    boton(Boton::Etiquetas)->setEnabled(!m_claveEtiquetas.isEmpty() && aperturas::existe(m_claveEtiquetas));
}

void Ventana::rellenaListas() {
    db::Base base;
    for (int i = 0; i < m_descripcion.filtros.size(); ++i) {
        const Filtro& f = m_descripcion.filtros.at(i);
        if (f.sqlLista.isEmpty())
            continue;
        // The database is opened only when a first filter with a list turns up, and the connection
        // then serves the lists that follow. While it is not open, each further list tries again.
        if (!base.estaAbierta())
            base = Basico::abreBase(m_descripcion.fichero);
        // A list that cannot be read stays empty: the box still takes text.
        (void)Basico::Rellena_Lista(m_cajas.at(i), base, f.sqlLista, f.listaConVacios);
    }
}

void Ventana::Entrar(const QString& orden, int mision, Receptor* receptor) {
    const QString ordenAnterior = m_orden;
    m_orden = orden;
    m_mision = mision;
    // Mission 0 has nobody to answer, so a receiver passed with it is dropped.
    m_receptor = mision != 0 ? receptor : nullptr;
    // Each opening shows the buttons of its purpose again: a card button
    // hidden by a pick or a listing comes back for browsing. The delete
    // button a listing hid stays hidden while the window lives.
    if (m_descripcion.ocultaSinMostrar) {
        // This variant only hides and never shows, so a button hidden by one opening stays hidden
        // in the next. A window opened first with mission 0 and later with another has both
        // buttons hidden.
        boton(mision == 0 ? Boton::Elegir : Boton::AbrirFicha)->hide();
    } else {
        boton(Boton::AbrirFicha)->setVisible(mision == 0 && bool(m_descripcion.abreFicha));
        boton(Boton::Elegir)->setVisible(mision != 0);
    }
    // The first opening lists every row; a window already open keeps the
    // user's list, unless the opener asks for another order.
    const bool busca = !m_abierta || orden != ordenAnterior;
    m_abierta = true;
    if (!isVisible()) {
        // When the window sits inside a parent, it is the parent that must be resized. It gets
        // four fifths of the area's width and its full height: an area of 1000 by 700 gives 800 by
        // 700.
        QWidget* w = parentWidget() ? parentWidget() : this;
        if (QWidget* area = ui::areaMdi()) {
            const QSize cliente = area->size();
            w->resize(cliente.width() * 4 / 5, cliente.height());
        }
        Basico::Centra_Formulario(this);
        // Showing comes before the search below, so that llena computes the column widths from the
        // grid's real size.
        show();
    }
    // A failure on opening is not reported; only buscaUsuario shows a message.
    if (busca)
        (void)Localizar();
    activateWindow();
    if (!m_cajas.isEmpty())
        m_cajas.first()->setFocus();
}

QList<Columna> Ventana::columnasBusqueda() const {
    return m_descripcion.columnas;
}

QString Ventana::tituloColumna(const Columna& columna) const {
    return columna.titulo.isEmpty() ? columna.campo : columna.titulo;
}

void Ventana::preparaRejilla() {
    Rejilla& r = *m_rejilla;
    r.setRedraw(false);
    int ocupado = kAnchoFija + 350;  // the fixed column and the scroll bar
    for (const Columna& c : m_columnas)
        if (c.ancho > 0)
            ocupado += c.ancho;
    // The grid's width in twips, to compare with the column widths. At 800 pixels it is 12000;
    // with ocupado at 4150 a kAnchoResto column gets 7850, and once ocupado passes 10500 it keeps
    // the minimum of 1500.
    const int total = r.width() * kTwipsPorPixel;
    QList<grid::Columna> cabecera{{QString(), kAnchoFija}};
    for (const Columna& c : m_columnas)
        cabecera.append({tituloColumna(c), c.ancho == kAnchoResto ? qMax(1500, total - ocupado) : c.ancho,
                         c.alineacion});
    // The rows found stay: a new size lays out the same list again.
    grid::cabecera(r, cabecera, qMax(1, r.Rows()));
    ensanchaEnteras();
    r.setRedraw(true);
}

// Sorts the grid columns into those that must show their texts whole and those that give up room
// for them. The kAnchoResto test comes first, so such a column always yields, even if
// right-aligned or formatted. The alignment test needs the right-hand values of Rejilla to be
// consecutive. As the widths follow the texts, this has to run again once cells have been written.
void Ventana::ensanchaEnteras() {
    std::vector<int> enteras, ceden;
    for (int i = 0; i < m_columnas.size(); ++i) {
        const Columna& c = m_columnas.at(i);
        if (c.ancho == kAnchoResto)
            ceden.push_back(i + 1);
        else if (c.entera || c.formato || (c.alineacion >= Rejilla::DerechaArriba && c.alineacion <= Rejilla::DerechaAbajo))
            enteras.push_back(i + 1);
    }
    if (!enteras.empty())
        m_rejilla->ajustaAnchos(enteras, ceden);
}

void Ventana::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // The kAnchoResto width depends on the grid's width, so the columns are laid out again; the
    // rows are kept.
    preparaRejilla();
}

db::Resultado Ventana::Localizar() {
    const QList<Columna> columnas = columnasBusqueda();
    return buscaDeNuevo({columnas, textos(), m_orden});
}

// Runs a given search: Localizar passes the present boxes, Borra the search that last filled the
// grid. On either failure it returns before touching the grid or m_ultimaBusqueda, so those two
// keep matching each other.
db::Resultado Ventana::buscaDeNuevo(const Busqueda& busqueda) {
    CursorEspera espera;
    // The connection kept for searches: its statements and pages stay from
    // one search to the next (and from the start's idle preparation).
    const std::shared_ptr<db::Base> base = Basico::baseDeBusqueda(m_descripcion.fichero);
    if (!base->estaAbierta())
        return db::Resultado::de(*base, QStringLiteral("No se pudo realizar la búsqueda"));
    if (db::Resultado r = busca(*base, m_descripcion, busqueda, &m_tabla); !r)
        return r;
    m_ultimaBusqueda = busqueda;
    llena(m_tabla, busqueda.columnas);
    return db::Resultado::bien();
}

void Ventana::llena(const Tabla& tabla, const QList<Columna>& columnas) {
    Rejilla& r = *m_rejilla;
    r.setRedraw(false);
    // Must precede preparaRejilla, which takes headers and widths from m_columnas.
    m_columnas = columnas;
    // Cutting the grid to its header and clearing it removes the old texts; the loop below skips
    // empty cells and would otherwise leave stale ones behind.
    r.setRows(1);
    r.Clear();
    preparaRejilla();
    // preparaRejilla ends by turning redraw on, so it is turned off again while the cells are
    // written.
    r.setRedraw(false);
    const int filas = tabla.filas();
    r.setRows(filas + 1);
    for (int c = 0; c < tabla.columnas; ++c) {
        // value() gives a default column if the table has more columns than the list, and its
        // texts are then shown as they come. A format is never called with an empty text.
        const auto formato = columnas.value(c).formato;
        for (int f = 0; f < filas; ++f)
            if (const QString& t = tabla.celda(f, c); !t.isEmpty())
                r.setTextMatrix(f + 1, c + 1, formato ? formato(t) : t);
    }
    // Second pass: the one inside preparaRejilla ran before the new texts were in the grid.
    ensanchaEnteras();
    if (filas > 0) {
        // Selects the whole first row, from the last column back to column 1, so a choice can be
        // made without clicking.
        r.setRow(1);
        r.setCol(r.Cols() - 1);
        r.setColSel(1);
    }
    pinta();
    r.setRedraw(true);
}

void Ventana::pinta() {
    // Every row, white and light blue by turns; the turn carries over to the
    // next search as if each row had been painted in order.
    Rejilla& r = *m_rejilla;
    if (m_fase == 1)
        r.setBandas(kColorFilaBlanca, kColorFilaAzul);
    else
        r.setBandas(kColorFilaAzul, kColorFilaBlanca);
    // Only an odd number of rows shifts the turn. Three rows starting white end in white, so the
    // next search starts blue; after four it starts white again.
    if ((r.Rows() - 1) % 2 != 0)
        m_fase = -m_fase;
}

// Gives an empty grid one blank row and selects it. That row has no key, so eleccion and Borra
// refuse it. Afterwards Rows() is 2, and the row count alone no longer tells that nothing was
// found.
void Ventana::vaciaResultado() {
    Rejilla& r = *m_rejilla;
    if (r.Rows() < 2)
        r.setRows(2);
    r.setRow(1);
    r.setCol(r.Cols() - 1);
    r.setColSel(1);
}

// A failed search leaves the previous list in place behind the message; the blank row is added
// only after a search that succeeded and found nothing.
void Ventana::buscaUsuario() {
    if (const db::Resultado r = Localizar(); !r)
        ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
    else if (m_rejilla->Rows() < 2)
        vaciaResultado();
    if (!m_cajas.isEmpty())
        m_cajas.first()->setFocus();
}

// Reads the current row into `e` and returns false, leaving `e` untouched, when there is no usable
// row: the header, a search without the key column, or an empty key. The refusal is silent if the
// description has no sinEleccion text. Key and texts are the grid's own, so they carry any format
// applied by llena.
bool Ventana::eleccion(Eleccion* e) {
    Rejilla& r = *m_rejilla;
    const int fila = r.Row();
    int columnaClave = -1;
    for (int i = 0; i < m_columnas.size(); ++i)
        if (m_columnas.at(i).campo.compare(m_descripcion.clave, Qt::CaseInsensitive) == 0)
            columnaClave = i + 1;
    if (fila <= 0 || columnaClave < 0 || r.TextMatrix(fila, columnaClave).isEmpty()) {
        if (!m_descripcion.sinEleccion.isEmpty())
            ui::dialogos().mensaje(m_descripcion.sinEleccion, ui::Icono::Aviso);
        return false;
    }
    e->clave = r.TextMatrix(fila, columnaClave);
    for (int i = 0; i < m_columnas.size(); ++i) {
        e->nombres.append(m_columnas.at(i).campo);
        e->textos.append(r.TextMatrix(fila, i + 1));
    }
    return true;
}

void Ventana::entrega(Via via) {
    Eleccion e;
    if (!eleccion(&e))
        return;
    // When browsing, the locator stays open after the card is opened, ready for another row.
    if (m_mision == 0) {
        if (m_descripcion.abreFicha)
            m_descripcion.abreFicha(e.clave, via);
        return;
    }
    // With no window waiting for the choice any more (it closed) the locator
    // stays open: closing would only lose the user's search.
    Receptor* receptor = Receptor::vive(m_receptor) ? m_receptor : nullptr;
    if (!receptor)
        return;
    // Copied because the close below can destroy this window; from there on only local variables
    // are used.
    const int mision = m_mision;
    // The locator closes after a hand-back, whatever the receiver does.
    ui::cierra(this);
    receptor->recibe(mision, via, e);
}

void Ventana::Selecciona() {
    entrega(Via::Selecciona);
}

void Ventana::Abre_Ficha() {
    entrega(Via::AbreFicha);
}

// Deletes the current row after a question, then reads the list again. The deletion itself belongs
// to the description's elimina, which receives the key text from the grid.
void Ventana::Borra() {
    Rejilla& r = *m_rejilla;
    int columnaNombre = -1;
    int columnaClave = -1;
    for (int i = 0; i < m_columnas.size(); ++i) {
        if (m_columnas.at(i).campo.compare(m_descripcion.columnaNombre, Qt::CaseInsensitive) == 0)
            columnaNombre = i + 1;
        if (m_columnas.at(i).campo.compare(m_descripcion.clave, Qt::CaseInsensitive) == 0)
            columnaClave = i + 1;
    }
    const int fila = r.Row();
    ui::dialogos().pitido();  // once, before the warning or the question
    const QString nombre = r.TextMatrix(fila, columnaNombre);
    const QString clave = r.TextMatrix(fila, columnaClave);
    // A description without a name column deletes by key alone; with one, a row whose name is
    // empty is refused like one without a key.
    const bool conNombre = !m_descripcion.columnaNombre.isEmpty();
    if (fila <= 0 || clave.isEmpty() || (conNombre && (columnaNombre < 0 || nombre.isEmpty()))) {
        ui::dialogos().mensaje(m_descripcion.sinBorrado, ui::Icono::Aviso);
        return;
    }
    const QString& pregunta = m_descripcion.preguntaBorrado;
    // The name is put in only if the question has a %1, since QString::arg warns when there is no
    // place marker to replace.
    if (!ui::dialogos().pregunta(conNombre && pregunta.contains(QLatin1String("%1")) ? pregunta.arg(nombre) : pregunta))
        return;
    // The button is hidden when there is no elimina, but Borra is public and can also be called
    // directly.
    if (!m_descripcion.elimina)
        return;
    if (const db::Resultado res = m_descripcion.elimina(clave); !res) {
        ui::dialogos().mensaje(res.completo(), ui::Icono::Error);
        return;
    }
    // The list is read again with the search that filled it, not with what
    // the boxes hold now.
    const int top = r.TopRow();
    if (const db::Resultado res = buscaDeNuevo(m_ultimaBusqueda); !res)
        ui::dialogos().mensaje(res.completo(), ui::Icono::Aviso);
    // Filling the grid selects row 1 again; restoring the top row keeps the user at the same place
    // in the list.
    r.setTopRow(top);
}

void Ventana::Exporta() {
    (void)Basico::Exporta_Rejilla(*m_rejilla);
}

void Ventana::Imprime() {
    QStringList lineas;
    for (const LineaFiltro& l : lineasFiltro(m_descripcion, textos()))
        lineas.append(l.etiqueta + l.valor);
    int pagina = 0;
    // The order matters: this call supplies the title that the grid printing takes, and the
    // document is ended only after the grid is printed.
    const QString titulo = Basico::empiezaListado(pagina, windowTitle(), lineas, Basico::hoy());
    Basico::Imprime_Rejilla(pagina, *m_rejilla, titulo);
    impresion::terminaDocumento(impresion::impresora(), QStringLiteral("el listado"));
}

void Ventana::preparaTraspaso() {
    Traspaso& t = traspasoEditable();
    t.rejilla = m_rejilla;
    t.cabecera = windowTitle();
    t.filtros = lineasFiltro(m_descripcion, textos());
    // Both arrays are emptied first, so that a locator with fewer filled filters leaves no entries
    // of an earlier one.
    Basico::Etiquetas_Filtro = {};
    Basico::Valores_Filtro = {};
    for (int k = 0; k < t.filtros.size(); ++k) {
        // The arrays count from 1: filter 0 goes to element 1 and element 0 stays empty. They
        // therefore need one element more than there are filters.
        Basico::Etiquetas_Filtro[size_t(k) + 1] = t.filtros.at(k).etiqueta;
        Basico::Valores_Filtro[size_t(k) + 1] = t.filtros.at(k).valor;
    }
}

void Ventana::Listado() {
    preparaTraspaso();
    (void)aperturas::abre(m_claveListado);
    // The grid belongs to this window and dies with it, so the shared pointer is withdrawn as soon
    // as the opening returns. The caption and the filters are copies and remain.
    traspasoEditable().rejilla = nullptr;
    if (m_rejilla->Rows() < 2)
        vaciaResultado();
    if (!m_cajas.isEmpty())
        m_cajas.first()->setFocus();
}

// The same hand-over as Listado, but the grid's rows and the focus are left as they are.
void Ventana::Etiquetas() {
    preparaTraspaso();
    (void)aperturas::abre(m_claveEtiquetas);
    traspasoEditable().rejilla = nullptr;
}

bool Ventana::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            buscaUsuario();
            // Returning true ends the event here: the line edit does not handle Enter itself, and
            // it cannot travel up to keyPressEvent and search a second time.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Catches Enter from child widgets that leave the key unhandled, as Qt passes it up to the parent;
// the boxes are already served by eventFilter.
void Ventana::keyPressEvent(QKeyEvent* evento) {
    const int k = evento->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        buscaUsuario();
        return;
    }
    QWidget::keyPressEvent(evento);
}

}  // namespace localizador
