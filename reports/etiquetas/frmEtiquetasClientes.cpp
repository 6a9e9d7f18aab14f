/*
 * Prints client labels in one of two fixed types from a list of rows whose quantities can be
 * edited first. Entrar and Entrar_Compras build the rows and hand them to abre, which drops the
 * old selection and repaints the grid. Clicks and quantity changes work through edicionFilas on
 * the state bundled by edicion(), while the radio buttons are the sole record of the type to
 * print. Imprimir passes that type and m_filas on; the settings themselves are edited in
 * frmConfEtsClientes, and this window keeps no copy of them.
 */
#include "reports/etiquetas/frmEtiquetasClientes.h"

#include "core/datos/avisos_principal.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/ventanas.h"
#include "reports/etiquetas/ajustes_etiquetas_clientes.h"
#include "reports/etiquetas/edicion_filas.h"
#include "reports/etiquetas/frmConfEtsClientes.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Holds the open window without owning it. The pointer becomes null when the window is deleted on
// closing, so abierta() can be called at any time and its result must be tested.
QPointer<frmEtiquetasClientes>& unicaClientes() {
    static QPointer<frmEtiquetasClientes> w;
    return w;
}

// The client grid has its own quantity column, so edicion() must use this one and not that of the
// article window.
constexpr int kColumnaCantidad = filasEtiquetas::kColumnaCantidadClientes;

}  // namespace

// Builds the window with an empty grid; rows arrive later through abre. The registration in
// unicaClientes() lets abierta() find it.
frmEtiquetasClientes::frmEtiquetasClientes(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmEtiquetasClientes"));
    setWindowTitle(QStringLiteral("Impresión de etiquetas"));
    setAttribute(Qt::WA_DeleteOnClose);
    aspectoFichas::fondo(this);

    m_txtConcepto = new QLabel(this);
    m_txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    m_txtConcepto->setMinimumWidth(aspectoFichas::px(7215));
    m_txtCantidad = aspectoFichas::caja(this, "txtCantidad");
    m_txtCantidad->setFixedWidth(aspectoFichas::px(2055));
    auto* introducir = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("Picture2"));
    introducir->setToolTip(QStringLiteral("Introducir la línea"));
    connect(introducir, &QPushButton::clicked, this, &frmEtiquetasClientes::Asigna_Cantidad_Linea);

    auto* linea = new QGridLayout;
    linea->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Cliente:")), 0, 0);
    linea->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Cantidad a imprimir:"), m_txtCantidad), 0, 1);
    linea->addWidget(m_txtConcepto, 1, 0);
    linea->addWidget(m_txtCantidad, 1, 1);
    linea->addWidget(introducir, 1, 2);

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(aspectoFichas::px(9855), aspectoFichas::px(3495));
    // The column is ignored, so a click in any cell acts on its whole row.
    connect(m_grid, &Rejilla::ratonPulsado, this, [this](int fila, int) { pulsaFila(fila); });

    m_txtDefecto = aspectoFichas::caja(this, "txtDefecto");
    m_txtDefecto->setText(QStringLiteral("1"));
    m_txtDefecto->setFixedWidth(aspectoFichas::px(1335));
    auto* asignar = new QPushButton(QStringLiteral("&Asignar"), this);
    asignar->setObjectName(QStringLiteral("Command4"));
    asignar->setAutoDefault(false);
    connect(asignar, &QPushButton::clicked, this, &frmEtiquetasClientes::Asigna_Cantidad_Defecto);
    auto* defecto = new QHBoxLayout;
    defecto->addStretch(1);
    defecto->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Cantidad a imprimir por cada etiqueta:"), m_txtDefecto));
    defecto->addWidget(m_txtDefecto);
    defecto->addWidget(asignar);

    auto* configura1 = new QPushButton(QStringLiteral("&Configurar tipo Etiquetas 1"), this);
    configura1->setObjectName(QStringLiteral("Command1"));
    auto* configura2 = new QPushButton(QStringLiteral("&Configurar tipo Etiquetas 2"), this);
    configura2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {configura1, configura2}) {
        b->setAutoDefault(false);
        b->setMinimumSize(aspectoFichas::px(2895), aspectoFichas::px(495));
    }
    // Both configuration calls are modal and return when their window closes, so this window
    // cannot print halfway through an edit.
    connect(configura1, &QPushButton::clicked, this, [] { frmConfEtsClientes::LeeEtiqueta1(); });
    connect(configura2, &QPushButton::clicked, this, [] { frmConfEtsClientes::LeeEtiqueta2(); });
    m_tipo[0] = new QRadioButton(QStringLiteral("&Impresión según tipo 1"), this);
    m_tipo[0]->setObjectName(QStringLiteral("Option2_0"));
    m_tipo[1] = new QRadioButton(QStringLiteral("Impresión según tipo 2"), this);
    m_tipo[1]->setObjectName(QStringLiteral("Option2_1"));
    // One button must start checked, as tipo() reads an unchecked first button as type 2. The two
    // share a parent, so Qt unchecks one when the other is checked.
    m_tipo[0]->setChecked(true);
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    connect(imprimir, &QPushButton::clicked, this, [this] { (void)Imprimir(); });
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("command3"));
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    auto* opciones = new QGridLayout;
    opciones->addWidget(configura1, 0, 0);
    opciones->addWidget(configura2, 1, 0);
    opciones->addWidget(m_tipo[0], 0, 1);
    opciones->addWidget(m_tipo[1], 1, 1);
    opciones->setColumnStretch(2, 1);
    opciones->addWidget(imprimir, 0, 3, 2, 1);
    opciones->addWidget(salir, 0, 4, 2, 1);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(linea);
    todo->addWidget(m_grid, 1);
    todo->addLayout(defecto);
    todo->addLayout(opciones);

    for (QWidget* w : std::initializer_list<QWidget*>{m_txtCantidad, m_txtDefecto})
        w->installEventFilter(this);
    unicaClientes() = this;
    Prepara_Rejilla();
}

frmEtiquetasClientes* frmEtiquetasClientes::abierta() { return unicaClientes().data(); }

frmEtiquetasClientes& frmEtiquetasClientes::Entrar(const Rejilla& oGrid) {
    // Both types are prepared, whichever is printed later, because the user can switch between
    // them or configure either one once the window is open.
    for (int tipo : {1, 2})
        (void)etiquetasClientes::creaSiFalta(tipo);  // a missing model is told when that type prints
    frmEtiquetasClientes& w = ui::ventana<frmEtiquetasClientes>();
    w.abre(filasEtiquetas::deLocalizador(oGrid, 1, 2));
    return w;
}

// Takes the rows from a grid and not from document lines: column 3 goes to the row's code, column
// 1 to its concept and column 2 to its quantity.
frmEtiquetasClientes& frmEtiquetasClientes::Entrar_Compras(const Rejilla& oGrid) {
    QList<filasEtiquetas::Fila> filas;
    // Reads from row 0 and leaves out the grid's last row: with 5 rows it takes 0 to 3. A grid of
    // one row or none gives an empty list, and the window still opens.
    for (int f = 0; f <= oGrid.Rows() - 2; ++f)
        filas.append({oGrid.TextMatrix(f, 3), oGrid.TextMatrix(f, 1), oGrid.TextMatrix(f, 2)});
    frmEtiquetasClientes& w = ui::ventana<frmEtiquetasClientes>();
    w.abre(std::move(filas));
    return w;
}

// The selection is reset together with the rows, since an index into the old list means nothing in
// the new one. The grid is painted before the window is presented, so it appears with its new
// content, and takes the focus last.
void frmEtiquetasClientes::abre(QList<filasEtiquetas::Fila> filas) {
    m_filas = std::move(filas);
    m_seleccionada = -1;
    Prepara_Rejilla();
    aspectoFichas::presenta(this);
    m_grid->setFocus();
}

void frmEtiquetasClientes::Prepara_Rejilla() { filasEtiquetas::paintaRejillaClientes(*m_grid, m_filas); }

int frmEtiquetasClientes::tipo() const { return m_tipo[0]->isChecked() ? 1 : 2; }

// A value other than 1 chooses type 2. Checking one button is enough, since the other is unchecked
// by Qt.
void frmEtiquetasClientes::eligeTipo(int tipo) { m_tipo[tipo == 1 ? 0 : 1]->setChecked(true); }

// Made afresh for each click or change, so it works on the rows and selection of that moment.
edicionFilas::Edicion frmEtiquetasClientes::edicion() {
    return {m_filas, m_seleccionada, *m_grid, *m_txtCantidad, kColumnaCantidad};
}

void frmEtiquetasClientes::pulsaFila(int fila) {
    switch (edicionFilas::pulsa(edicion(), fila)) {
    case edicionFilas::Pulsacion::Quitada:
        // The list has lost a row, so the grid is repainted; otherwise later clicks would act on
        // the wrong row.
        Prepara_Rejilla();
        break;
    case edicionFilas::Pulsacion::Elegida:
        // fila indexes m_filas directly, which relies on pulsa answering Elegida only for rows
        // within the list.
        m_txtConcepto->setText(m_filas.at(fila).concepto);
        break;
    case edicionFilas::Pulsacion::Nada:
        break;
    }
}

void frmEtiquetasClientes::Asigna_Cantidad_Linea() {
    // The client's name stays on view when the quantity is not applied, so the box can be
    // corrected and tried again.
    if (edicionFilas::aplica(edicion()))
        m_txtConcepto->clear();
}

// Applies the default box to the rows at once; the result is dropped because no text here depends
// on it.
void frmEtiquetasClientes::Asigna_Cantidad_Defecto() { (void)edicionFilas::aplicaTodas(edicion(), *m_txtDefecto); }

// The printer choice is settled by the signal before imprime runs, so that order must be kept.
// Unlike the article window there is no start cell: the type and the rows are all that is passed.
impresionEtiquetasClientes::Resultado frmEtiquetasClientes::Imprimir() {
    // The output chosen in the main window, as every printout does.
    emit avisosPrincipal::avisos().fijaImpresora();
    // Qt stacks override cursors, so this one needs the matching restore below; a new early return
    // between them would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const impresionEtiquetasClientes::Resultado r = impresionEtiquetasClientes::imprime(tipo(), m_filas);
    QApplication::restoreOverrideCursor();
    return r;
}

// Leaves Enter in the quantity box to eventFilter, which applies the quantity and does not move
// on.
bool frmEtiquetasClientes::enterPasaDeCampo(QWidget* campo) const { return campo != m_txtCantidad; }

bool frmEtiquetasClientes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_txtCantidad && ui::esEnter(evento)) {
        Asigna_Cantidad_Linea();
        // The key is consumed, so the box gets no Enter after the row has been updated; other
        // events go on to QWidget.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
