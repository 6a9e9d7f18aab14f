/*
 * Builds the controls of the article card, names them and lays them out on the widget it is given.
 * Small helpers make the repeated pieces, and construye joins them: the data grid on top, then the
 * purchase, sale and stock frames side by side, the serial number box and the button row. Each
 * control is a child of the card or of one of its frames, so Qt destroys them with the card and
 * the struct holds plain pointers to them. No signals are connected here; the card does that after
 * construye returns.
 */
#include "masters/articulos/formulario_articulo.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "masters/comun/aspecto_fichas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

template <class T>
T* con(T* w, const char* nombre) {
    // Returns the widget with its own type, so that a new control can be named and stored in one
    // expression.
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

using aspectoFichas::cajaSimple;

// A figure box: right-aligned, of a fixed width.
QLineEdit* cifra(QWidget* padre, const char* nombre) {
    QLineEdit* c = cajaSimple(padre, nombre);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(90);
    return c;
}

QComboBox* lista(QWidget* padre, const char* nombre) {
    QComboBox* c = aspectoFichas::comboSimple(padre, nombre);
    c->setMinimumWidth(200);
    return c;
}

QLabel* etiqueta(const QString& texto, QWidget* amigo, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    // The buddy makes the letter after & in the text an access key that moves the focus to amigo.
    l->setBuddy(amigo);
    return l;
}

// A price frame: its currency label, the price without and with taxes.
QGroupBox* marcoPrecios(QWidget* padre, const char* titulo, const char* nombre, QLineEdit*& sin, const char* nombreSin,
                        QLineEdit*& con_, const char* nombreCon, QLabel*& moneda, const char* nombreMoneda,
                        const QString& textoMoneda) {
    auto* marco = con(new QGroupBox(QString::fromUtf8(titulo), padre), nombre);
    // sin, con_ and moneda are references to the caller's pointers: the new boxes are stored
    // straight into the struct's fields.
    sin = cifra(marco, nombreSin);
    con_ = cifra(marco, nombreCon);
    moneda = con(new QLabel(textoMoneda, marco), nombreMoneda);
    // The currency text may carry an &, as the one the card sets later does; its key then goes to
    // the price without taxes.
    moneda->setBuddy(sin);
    auto* g = new QGridLayout(marco);
    g->addWidget(moneda, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("B. Imponible:"), marco), 1, 0);
    g->addWidget(sin, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("B.I.+Impuestos:"), marco), 2, 0);
    g->addWidget(con_, 2, 1);
    // Row 3 stays free for the level picker that construye adds to the sale frame; row 4 takes the
    // spare height, so the boxes keep to the top.
    g->setRowStretch(4, 1);
    return marco;
}

}  // namespace

// Runs once per card, before anything uses the fields, which are null until then. A second run
// would create a second set of controls on the same widget.
void FormularioArticulo::construye(QWidget* v) {
    codigo = cajaSimple(v, "codigo", 20);
    txtReferencia = cajaSimple(v, "txtReferencia", 20);
    concepto = cajaSimple(v, "concepto", 100);
    marca = lista(v, "marca");
    familia = lista(v, "familia");
    proveedor = lista(v, "proveedor");
    cmbUbicacion = lista(v, "cmbUbicacion");
    observaciones = con(new QPlainTextEdit(v), "observaciones");
    observaciones->setTabChangesFocus(true);  // Tab moves on, as in every other box
    observaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    observaciones->setFixedHeight(54);

    // Four columns, label and box twice; the concept and the remarks span the last three.
    auto* datos = new QGridLayout;
    datos->addWidget(etiqueta(QStringLiteral("Có&digo:"), codigo, v), 0, 0);
    datos->addWidget(codigo, 0, 1);
    datos->addWidget(etiqueta(QStringLiteral("&Referencia proveedor:"), txtReferencia, v), 0, 2);
    datos->addWidget(txtReferencia, 0, 3);
    datos->addWidget(etiqueta(QStringLiteral("C&oncepto:"), concepto, v), 1, 0);
    datos->addWidget(concepto, 1, 1, 1, 3);
    datos->addWidget(etiqueta(QStringLiteral("&Marca:"), marca, v), 2, 0);
    datos->addWidget(marca, 2, 1);
    datos->addWidget(etiqueta(QStringLiteral("&Familia:"), familia, v), 2, 2);
    datos->addWidget(familia, 2, 3);
    datos->addWidget(etiqueta(QStringLiteral("Pro&veedor:"), proveedor, v), 3, 0);
    datos->addWidget(proveedor, 3, 1);
    datos->addWidget(etiqueta(QStringLiteral("&Ubicación:"), cmbUbicacion, v), 3, 2);
    datos->addWidget(cmbUbicacion, 3, 3);
    datos->addWidget(etiqueta(QStringLiteral("&Observaciones:"), observaciones, v), 4, 0, Qt::AlignTop);
    datos->addWidget(observaciones, 4, 1, 1, 3);

    // Purchase prices, and the sale prices of the level shown.
    auto* compra = marcoPrecios(v, "Precios de Compra", "Frame2", puc, "puc", puciva, "puciva", Label10, "Label10",
                                QStringLiteral("Moneda 1:"));
    auto* venta = marcoPrecios(v, "Precios de Venta", "Frame1", PVP, "PVP", pvpIva, "pvpIva", Label4, "Label4",
                               QStringLiteral("Moneda 1"));
    // The picker and its label sit in a frame of their own so that the card can show or hide both
    // at once.
    Picture3 = con(new QFrame(venta), "Picture3");
    cmbNivelP = con(new QComboBox(Picture3), "cmbNivelP");
    auto* hn = new QHBoxLayout(Picture3);
    hn->setContentsMargins(0, 0, 0, 0);
    hn->addWidget(new QLabel(QStringLiteral("Nivel de precios:"), Picture3));
    hn->addWidget(cmbNivelP);
    // The cast relies on marcoPrecios giving the frame a QGridLayout.
    static_cast<QGridLayout*>(venta->layout())->addWidget(Picture3, 3, 0, 1, 2);

    // Stock.
    auto* stock = con(new QGroupBox(QStringLiteral("Existencias"), v), "Frame3");
    actuales = cifra(stock, "actuales");
    minimas = cifra(stock, "minimas");
    maximas = cifra(stock, "maximas");
    control = con(new QCheckBox(QStringLiteral("Control de Almacén"), stock), "control");
    Label3 = con(new EtiquetaPulsable(stock), "Label3");
    Label3->setText(QStringLiteral("Pulse aquí para ver detalladas las existencias de este artículo "
                                   "entregadas a los técnicos: "));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); background: rgb(255, 255, 192);"));
    auto* ge = new QGridLayout(stock);
    ge->addWidget(etiqueta(QStringLiteral("Actua&les:"), actuales, stock), 0, 0);
    ge->addWidget(actuales, 0, 1);
    ge->addWidget(etiqueta(QStringLiteral("Mí&nimas:"), minimas, stock), 1, 0);
    ge->addWidget(minimas, 1, 1);
    ge->addWidget(etiqueta(QStringLiteral("Má&ximas:"), maximas, stock), 2, 0);
    ge->addWidget(maximas, 2, 1);
    ge->addWidget(control, 3, 0, 1, 2);
    ge->addWidget(Label3, 4, 0, 1, 2);

    auto* marcos = new QHBoxLayout;
    marcos->addWidget(compra);
    marcos->addWidget(venta);
    marcos->addWidget(stock);

    chEspecifica = con(new QCheckBox(QStringLiteral("Especificar número de serie en las ventas y compras"), v),
                       "chEspecifica");

    cmdOk = aspectoDialogo::aceptar(v, QStringLiteral("cmdOk"));
    Command7 = aspectoDialogo::salir(v, QStringLiteral("Command7"));
    Command3 = aspectoDialogo::boton(v, aspectoDialogo::Dibujo::Imprimir, QStringLiteral("Calcular precios"),
                                     QStringLiteral("Command3"));
    command1 = aspectoDialogo::boton(v, aspectoDialogo::Dibujo::Salir, QStringLiteral("Borrar"), QStringLiteral("command1"));
    command6 = aspectoDialogo::boton(v, aspectoDialogo::Dibujo::Hoy, QStringLiteral("Restaurar"),
                                     QStringLiteral("command6"));
    // "Restaurar" lies over "Borrar": hiding it uncovers the delete.
    auto* sitio = new QWidget(v);
    auto* pila = new QStackedLayout(sitio);
    // StackAll keeps both buttons visible with the current one in front; the default mode would
    // hide the other, and hiding command6 would leave an empty place.
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(command1);
    pila->addWidget(command6);
    pila->setCurrentWidget(command6);
    // Room for the larger of the two, so the row does not shift when one is hidden.
    sitio->setMinimumSize(command1->sizeHint().expandedTo(command6->sizeHint()));
    auto* botones = aspectoDialogo::filaBotones({cmdOk, Command3, sitio, Command7});

    auto* todo = new QVBoxLayout(v);
    todo->addLayout(datos);
    todo->addLayout(marcos);
    todo->addWidget(chEspecifica);
    todo->addLayout(botones);

    // These three go into no layout: the card moves them below its visible area. They have to stay
    // unhidden, because Qt does not fire the access key of a hidden button.
    cmdAdd = con(new QPushButton(QStringLiteral("&Aceptar"), v), "cmdAdd");
    Command2 = con(new QPushButton(QStringLiteral("&Restaurar"), v), "Command2");
    cmdClose = con(new QPushButton(QStringLiteral("&Cancelar"), v), "cmdClose");
    for (QPushButton* b : {cmdAdd, Command2, cmdClose}) {
        b->setAutoDefault(false);
        // Out of sight, they must not receive the focus by Tab or click.
        b->setFocusPolicy(Qt::NoFocus);
    }
}
