/*
 * Edits one technician's material in memory and saves it as a whole. carga reads the list into
 * m_material and muestraLineas draws the grid from it; Inserta_Linea and pulsaFila change
 * m_material and redraw, and Guarda_Material stores the result. m_filaModificada links those two
 * commands: pulsaFila sets it to the row copied into the boxes, and Inserta_Linea passes it to the
 * model, -1 meaning a new line. Grid row i is line i of m_material, so a change to the list needs
 * a redraw before the next click.
 */
#include "masters/tecnicos/frmMatTecn.h"

#include "core/basico/articulos.h"
#include "core/basico/filas.h"
#include "core/datos/reloj.h"
#include "core/dialogos/frmCalendar.h"
#include "core/dialogos/frmOpciones.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/articulos/consultas_articulos.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/localizador_articulos.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

namespace frmMatTecn {

namespace {

using aspectoFichas::px;

// Twips, turned into pixels by px at each use.
constexpr int kAncho = 10215;
constexpr int kTopCajas = 405;
constexpr int kAltoCaja = 345;
constexpr int kTopRejilla = 765;
constexpr int kAltoBoton = 510;

// The entry boxes: left and width in twips; each grid column stands under its box.
constexpr int kFechaX = 375, kFechaAncho = 1660;
// Neighbours in the row touch or overlap slightly: the date box ends at 375 + 1660 = 2035, this
// button runs from 1995 to 2295, and the code box starts at 2280.
constexpr int kCalendarioX = 1995, kCalendarioAncho = 300;
constexpr int kCodigoX = 2280, kCodigoAncho = 2055;
constexpr int kConceptoX = 4320, kConceptoAncho = 4455;
constexpr int kLocalizadorX = 8775, kLocalizadorAncho = 375;
constexpr int kUdsX = 9135, kUdsAncho = 615;
constexpr int kAnadirX = 9740, kAnadirAncho = 255;

const QString kDevuelto = QStringLiteral("Indicar\nmaterial devuelto");
const QString kUsado = QStringLiteral("Indicar material usado");
const QString kModificar = QStringLiteral("Modificar el registro");

// A control of the entry row: at its left and width in twips.
template <class T>
T* enFila(T* w, int x, int ancho) {
    w->setGeometry(px(x), px(kTopCajas), px(ancho), px(kAltoCaja));
    return w;
}

QPushButton* botonPequeno(QWidget* padre, const QString& nombre, const QString& texto, const QString& ayuda,
                          int x, int ancho) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    // A click takes the focus, so the box left does its lookup first.
    b->setFocusPolicy(Qt::ClickFocus);
    enFila(b, x, ancho);
    return b;
}

QWidget* etiqueta(QWidget* padre, const QString& texto, QWidget* caja, int x, int ancho) {
    QLabel* l = aspectoFichas::etiqueta(padre, texto, caja);
    // The caption ends at 120 + 255 = 375 twips, 30 above the boxes.
    l->setGeometry(px(x), px(120), px(ancho), px(255));
    return l;
}

// The grid's widths of the date, code, concept and units columns as
// designed: each its box's width, with the button beside it.
constexpr int kColFecha = kFechaAncho + kCalendarioAncho - 100;
constexpr int kColCodigo = kCodigoAncho;
// 4455 + 375 - 100 = 4730 twips; the date column likewise comes to 1660 + 300 - 100 = 1860.
constexpr int kColConcepto = kConceptoAncho + kLocalizadorAncho - 100;
constexpr int kColUds = kUdsAncho;

}  // namespace

Ventana::Ventana(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmMatTecn"));
    setWindowTitle(QStringLiteral("Material entregado a técnicos"));
    // Closing deletes the window and m_material with it, so unsaved changes are gone.
    setAttribute(Qt::WA_DeleteOnClose);
    aspectoFichas::fondo(this);

    m_fecha = enFila(aspectoFichas::caja(this, "txtFecha"), kFechaX, kFechaAncho);
    m_codigo = enFila(aspectoFichas::comboEditable(this, "cmbCodigo", aspectoFichas::kAzulOscuro), kCodigoX, kCodigoAncho);
    m_concepto =
        enFila(aspectoFichas::comboEditable(this, "cmbConcepto", aspectoFichas::kAzulOscuro), kConceptoX, kConceptoAncho);
    m_uds = enFila(aspectoFichas::caja(this, "txtUds"), kUdsX, kUdsAncho);
    m_rotulos[0] = etiqueta(this, QStringLiteral("&Fecha entrega"), m_fecha, kFechaX, kFechaAncho);
    m_rotulos[1] = etiqueta(this, QStringLiteral("&Código"), m_codigo, kCodigoX, kCodigoAncho);
    m_rotulos[2] = etiqueta(this, QStringLiteral("C&oncepto"), m_concepto, kConceptoX, kConceptoAncho);
    // This caption is 400 twips wider than its box, an extra that colocaEntrada must keep when it
    // moves the caption.
    m_rotulos[3] = etiqueta(this, QStringLiteral("&Uds."), m_uds, kUdsX, kUdsAncho + 400);
    // The lists suggest the article codes and concepts as the user types.
    Basico::completaArticulos(m_codigo->lineEdit(), Basico::ListaArticulos::Codigos);
    Basico::completaArticulos(m_concepto->lineEdit(), Basico::ListaArticulos::Conceptos);

    QPushButton* calendario = botonPequeno(this, QStringLiteral("Picture1"), QStringLiteral("..."),
                                           QStringLiteral("Insertar Fecha"), kCalendarioX, kCalendarioAncho);
    QPushButton* localizador = botonPequeno(this, QStringLiteral("Command5"), QString(),
                                            QStringLiteral("Localizar Artículos"), kLocalizadorX, kLocalizadorAncho);
    localizador->setIcon(aspectoFichas::icono(aspectoFichas::Boton::Localizar));
    QPushButton* anadir = botonPequeno(this, QStringLiteral("Picture3"), QStringLiteral("+"),
                                       QStringLiteral("Introducir la línea"), kAnadirX, kAnadirAncho);

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    QPushButton* ok = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    QPushButton* cerrar = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));

    setTabOrder(m_fecha, m_codigo);
    setTabOrder(m_codigo, m_concepto);
    setTabOrder(m_concepto, m_uds);
    // The signal tells of focus moves in the whole application, so focoCambiado filters out those
    // that end elsewhere. The handle is kept for the destructor.
    m_foco = connect(qApp, &QApplication::focusChanged, this, &Ventana::focoCambiado);

    connect(calendario, &QPushButton::clicked, this, [this] { frmCalendar::Fija_Fecha(m_fecha); });
    connect(localizador, &QPushButton::clicked, this, [this] { localizaArticulo(); });
    connect(anadir, &QPushButton::clicked, this, [this] { Inserta_Linea(); });
    connect(m_uds, &QLineEdit::returnPressed, this, [this] { Inserta_Linea(); });
    connect(m_grid, &Rejilla::clic, this, [this] { pulsaFila(m_grid->MouseRow()); });
    connect(ok, &QPushButton::clicked, this, [this] { Guarda_Material(); });
    connect(cerrar, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // Both calls need the grid and the buttons created above; carga repeats them at each load.
    ajustaAltura();
    Prepara_Rejilla();
}

// The boxes, deleted after this body, give up the focus as they go: the
// application would still tell a window that is no longer one.
Ventana::~Ventana() {
    disconnect(m_foco);
}

// Null when no button has that name, so callers check the result before using it.
QPushButton* Ventana::boton(const QString& nombre) const {
    return findChild<QPushButton*>(nombre);
}

void Ventana::ajustaAltura() {
    // As tall as the client area below the button bar.
    int alto = 420;
    // These heights are pixels, not twips: 420 stands when there is no MDI area, and a small area
    // still gives at least 300.
    if (QMdiArea* area = ui::areaMdi())
        alto = qMax(300, area->height() - ui::altoBarra());
    setFixedSize(px(kAncho), alto);
    // The top of the buttons, which leaves 300 twips free below them. The grid fills the space
    // from kTopRejilla down to 300 twips above the buttons, but is never lower than 60 pixels.
    const int botones = alto - px(300) - px(kAltoBoton);
    if (auto* ok = boton(QStringLiteral("cmdOk")))
        ok->setGeometry(px(6840), botones, px(1590), px(kAltoBoton));
    if (auto* cerrar = boton(QStringLiteral("Command7")))
        cerrar->setGeometry(px(8520), botones, px(1590), px(kAltoBoton));
    m_grid->setGeometry(px(120), px(kTopRejilla), px(9975), qMax(60, botones - px(kTopRejilla) - px(300)));
}

void Ventana::Prepara_Rejilla() {
    Rejilla& r = *m_grid;
    r.setRedraw(false);
    // Each column under its entry box; the read mark is kept hidden.
    grid::cabecera(r,
                   {{QString(), 300},
                    {QString(), 0},
                    {QString(), kColFecha},
                    {QString(), kColCodigo},
                    {QString(), kColConcepto},
                    {QString(), kColUds}},
                   0, false, {0, 1});
    r.setCol(1);
    r.setRedraw(true);
    // The columns are back at their designed widths, so the boxes must follow, or they would keep
    // the places of the former list.
    colocaEntrada();
}

void Ventana::colocaEntrada() {
    const Rejilla& r = *m_grid;
    // How much wider than designed each column is; the boxes after it move
    // by what the columns before them gained.
    const int dFecha = r.ColWidth(2) - kColFecha, dCodigo = r.ColWidth(3) - kColCodigo;
    const int dConcepto = r.ColWidth(4) - kColConcepto, dUds = r.ColWidth(5) - kColUds;
    // The gains add up from left to right. If only the concept column is 200 twips wider, its box
    // grows by 200, and the locator button, units box and add button move right by 200, while date
    // and code stay put. A narrower column gives a negative gain and pulls them left.
    const int hastaCodigo = dFecha, hastaConcepto = hastaCodigo + dCodigo, hastaUds = hastaConcepto + dConcepto;
    // Only the left and the width change; the top and height set at creation stay. A button that
    // was not found is skipped.
    const auto coloca = [](QWidget* w, int x, int ancho) {
        if (w)
            w->setGeometry(px(x), w->y(), px(ancho), w->height());
    };
    coloca(m_fecha, kFechaX, kFechaAncho + dFecha);
    // The button sits at the right end of the date box, so it moves by that box's own gain and
    // keeps its width.
    coloca(boton(QStringLiteral("Picture1")), kCalendarioX + dFecha, kCalendarioAncho);
    coloca(m_codigo, kCodigoX + hastaCodigo, kCodigoAncho + dCodigo);
    coloca(m_concepto, kConceptoX + hastaConcepto, kConceptoAncho + dConcepto);
    coloca(boton(QStringLiteral("Command5")), kLocalizadorX + hastaConcepto + dConcepto, kLocalizadorAncho);
    coloca(m_uds, kUdsX + hastaUds, kUdsAncho + dUds);
    coloca(boton(QStringLiteral("Picture3")), kAnadirX + hastaUds + dUds, kAnadirAncho);
    coloca(m_rotulos[0], kFechaX, kFechaAncho + dFecha);
    coloca(m_rotulos[1], kCodigoX + hastaCodigo, kCodigoAncho + dCodigo);
    coloca(m_rotulos[2], kConceptoX + hastaConcepto, kConceptoAncho + dConcepto);
    coloca(m_rotulos[3], kUdsX + hastaUds, kUdsAncho + 400 + dUds);
}

void Ventana::muestraLineas() {
    Rejilla& r = *m_grid;
    const QList<Linea>& lineas = m_material.lineas();
    // Drawing is held off until cells, widths and boxes are settled, and must be turned on again
    // at the end.
    r.setRedraw(false);
    r.setRows(int(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
        const Linea& l = lineas.at(i);
        r.setTextMatrix(i, 0, QString::number(i + 1));
        // Column 1 has no width, so this mark is in the grid but not seen.
        r.setTextMatrix(i, 1, l.leida ? QStringLiteral("*") : QString());
        r.setTextMatrix(i, 2, l.fecha);
        r.setTextMatrix(i, 3, l.codigo);
        r.setTextMatrix(i, 4, l.concepto);
        r.setTextMatrix(i, 5, l.uds);
    }
    // Dates and units whole, the concept giving the room; the boxes follow
    // their columns. Where nothing is cut the designed widths stay.
    if (r.ajustaAnchos({2, 5}, {4}))
        colocaEntrada();
    r.setCol(1);
    r.setRedraw(true);
}

void Ventana::carga(const QString& tecnico) {
    const db::Resultado r = m_material.carga(tecnico);
    Limpia_Entrada();
    // A row number left from the former list would make the next entry correct a line of this one.
    m_filaModificada = -1;
    // The designed widths come back before muestraLineas fits them to the new texts.
    Prepara_Rejilla();
    ajustaAltura();
    muestraLineas();
    aspectoFichas::presenta(this);
    m_fecha->setFocus();
    // Told last, when the window is already drawn and shown.
    if (!r)
        ui::dialogos().mensaje(r.completo(), ui::Icono::Error);
}

// Leaves m_filaModificada alone: callers that end a correction reset it themselves.
void Ventana::Limpia_Entrada() {
    m_fecha->setText(Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    m_codigo->setEditText(QString());
    m_concepto->setEditText(QString());
    m_uds->setText(QStringLiteral("1"));
    // The focus moves after the boxes are emptied: if that makes focoCambiado look something up,
    // it starts from an empty text and not from the old line's.
    m_fecha->setFocus();
}

void Ventana::Inserta_Linea() {
    // Only the date and the units are checked here; the code and concept go on as typed.
    const QString aviso = MaterialTecnico::validaEntrada(m_fecha->text(), m_uds->text());
    // The warning text itself tells which box gets the focus: kFechaNoValida means the date, and
    // any other text the units.
    if (!aviso.isEmpty()) {
        (aviso == kFechaNoValida ? m_fecha : m_uds)->setFocus();
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
        return;
    }
    // With m_filaModificada at -1 this adds a line; at 2 it corrects the third one.
    m_material.inserta(m_filaModificada, m_fecha->text(), m_codigo->currentText(), m_concepto->currentText(),
                       m_uds->text());
    muestraLineas();
    Limpia_Entrada();
    // Without this reset the next line entered would go over the one just corrected.
    m_filaModificada = -1;
    m_grid->setCol(1);
}

void Ventana::pulsaFila(int fila) {
    // A click off the lines does nothing: with three lines, rows 0 to 2 pass and 3 does not.
    if (fila < 0 || fila >= m_material.lineas().size())
        return;
    // The answer is the caption's place in this call: 1 returned, 2 used, 3 correct. Any other
    // value leaves the list, the boxes and a correction in progress as they were.
    const int opcion = frmOpciones::Entrar(kPregunta, kDevuelto, kUsado, kModificar);
    if (opcion == 3) {
        const Linea& l = m_material.lineas().at(fila);
        // The list does not change yet; Inserta_Linea later writes the boxes back to this row.
        m_filaModificada = fila;
        m_fecha->setText(l.fecha);
        m_codigo->setEditText(l.codigo);
        m_concepto->setEditText(l.concepto);
        m_uds->setText(l.uds);
        m_grid->setRow(fila);
        m_grid->setCol(1);
        m_grid->setColSel(5);
        return;
    }
    if (opcion != 1 && opcion != 2)
        return;
    const bool usado = opcion == 2;
    const QString cantidad =
        usado ? ui::dialogos().entrada(QStringLiteral("Introduzca las unidades usadas"), QStringLiteral("Material usado"))
              : ui::dialogos().entrada(QStringLiteral("Introduzca las unidades devueltas"),
                                       QStringLiteral("Material devuelto"));
    // The amount goes over as typed, with no check here; the model answers false when it refuses
    // it, and that brings the warning.
    const bool valida = usado ? m_material.usa(fila, cantidad) : m_material.devuelve(fila, cantidad);
    if (!valida)
        ui::dialogos().mensaje(kCantidadNoValida, ui::Icono::Aviso);
    muestraLineas();
    // Whatever the answer, a correction in progress is abandoned.
    m_filaModificada = -1;
    m_grid->setCol(1);
    Limpia_Entrada();
}

void Ventana::Guarda_Material() {
    const db::Resultado r = m_material.guarda(Basico::hoy());
    // After a failure m_material is still there in the open window, so the user can try again.
    if (!r) {
        ui::dialogos().mensaje(r.completo(), ui::Icono::Error);
        return;
    }
    m_grid->setCol(1);
    // The window is deleted on closing, so nothing may use its members after this call.
    ui::cierra(this);
}

void Ventana::localizaArticulo() {
    // The choice comes back through recibe, under the mission given here.
    frmLocArts::Entrar(articulosLocalizador::kOrdenConcepto, kMisionArticulo, this);
}

void Ventana::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    if (mision != kMisionArticulo)
        return;
    // The focus moves first, so the box it leaves looks up nothing over the pick.
    if (isVisible()) {
        activateWindow();
        m_uds->setFocus();
    }
    // Both texts come from the pick itself. Setting them moves no focus, so neither box's lookup
    // runs.
    m_codigo->setEditText(eleccion.texto(QStringLiteral("CBarras")));
    m_concepto->setEditText(eleccion.texto(QStringLiteral("Concepto")));
}

// False for the units box leaves Enter to returnPressed, which calls Inserta_Linea; the other
// boxes follow the rule of ConTeclas.
bool Ventana::enterPasaDeCampo(QWidget* campo) const {
    // Enter in the units box adds the line.
    return campo != m_uds && ConTeclas::enterPasaDeCampo(campo);
}

void Ventana::focoCambiado(QWidget* antes, QWidget* ahora) {
    // Leaving the code fills the concept from the articles, and leaving the
    // concept the code. The focus must go elsewhere in this window: a list
    // or window popping up, or another window taking over, is no leaving.
    const auto en = [](QWidget* caja, QWidget* w) { return w && (w == caja || caja->isAncestorOf(w)); };
    if (!ahora || !isAncestorOf(ahora))
        return;
    // A combo and its inner line edit count as one box, so a move between them looks up nothing.
    // On a real leaving, the answer replaces whatever the other box held.
    if (en(m_codigo, antes) && !en(m_codigo, ahora))
        m_concepto->setEditText(articulos::Devuelve_Concepto(m_codigo->currentText()));
    else if (en(m_concepto, antes) && !en(m_concepto, ahora))
        m_codigo->setEditText(articulos::Devuelve_Codigo(m_concepto->currentText()));
}

Ventana& Entrar(const QString& Tecnico) {
    Ventana& w = ui::ventana<Ventana>();
    w.carga(Tecnico);
    return w;
}

}  // namespace frmMatTecn
