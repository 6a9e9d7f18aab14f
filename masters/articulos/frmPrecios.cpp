/*
 * Collects which articles to reprice and by which rule, then hands the work to precios::aplica.
 * carga puts the controls in their starting state and refills the lists; eleccion turns the
 * controls into one Actualizacion, which Acepta validates, applies and reports. The rules, radio
 * buttons and percentage boxes are parallel arrays of four, tied together by position. The OK
 * button and Enter lead to Acepta, which closes the window after an update that changed something.
 */
#include "masters/articulos/frmPrecios.h"

#include "core/basico/estado.h"
#include "core/basico/filas.h"
#include "core/basico/listas.h"
#include "core/datos/bases.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_ajustes.h"
#include "masters/articulos/revision_precios.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/db/base.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using precios::Regla;

// The order must match kOpciones below and the numeric values of Regla, because opcion() and
// porcentaje() use the rule itself as an index. A rule moved in one place would read another
// rule's percentage.
constexpr Regla kReglas[4] = {Regla::PVP, Regla::Compra, Regla::PVPCompra, Regla::Margen};

// The object names of a rule's radio button and percentage box, and the button's text. The names
// are read as Latin-1 and the text as UTF-8, so accents belong in the text alone.
struct DefOpcion {
    const char* nombre;
    const char* caja;
    const char* texto;
};
const DefOpcion kOpciones[4] = {
    {"opPVP", "txtPVP", "Incrementar el precio de venta en un"},
    {"opCompra", "txtCompra", "Incrementar el precio de compra en un"},
    {"opPVPCompra", "txtPVPCompra", "Incrementar tanto el precio de venta como el de compra en un"},
    {"opMargen", "txtMargen", "Fijar el precio de venta con un margen sobre el de compra del:"},
};

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

frmPrecios::frmPrecios(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmPrecios"));
    setWindowTitle(QStringLiteral("Actualización masiva de precios"));
    aspectoDialogo::fondoAzulVioleta(this);
    construye();
}

void frmPrecios::construye() {
    auto* todo = new QVBoxLayout(this);

    auto* condiciones = new QGroupBox(
        QStringLiteral(" Actualizar los precios de los artículos que cumplan con las siguientes condiciones:"), this);
    auto* g = new QGridLayout(condiciones);
    m_chMarca = casilla(condiciones, "chMarca", QStringLiteral("&Marca"));
    m_cmbMarca = aspectoFichas::comboSimple(condiciones, "cmbMarca");
    m_chFamilia = casilla(condiciones, "chFamilia", QStringLiteral("&Familia:"));
    m_cmbFamilia = aspectoFichas::comboSimple(condiciones, "cmbFamilia");
    m_chProveedor = casilla(condiciones, "chProveedor", QStringLiteral("&Proveedor:"));
    m_cmbProveedor = aspectoFichas::comboSimple(condiciones, "cmbProveedor");
    for (QComboBox* c : {m_cmbMarca, m_cmbFamilia, m_cmbProveedor})
        c->setMinimumWidth(260);
    m_chTodos = casilla(condiciones, "chTodos", QStringLiteral("&Todos los artículos"));
    m_chNo = casilla(condiciones, "chNo",
                     QStringLiteral("Actualizar sólo aquellos artículos cuyo precio de venta no haya sido "
                                    "introducido (precio = 0)"));
    g->addWidget(m_chMarca, 0, 0);
    g->addWidget(m_cmbMarca, 0, 1);
    g->addWidget(m_chFamilia, 1, 0);
    g->addWidget(m_cmbFamilia, 1, 1);
    g->addWidget(m_chProveedor, 2, 0);
    g->addWidget(m_cmbProveedor, 2, 1);
    g->addWidget(m_chTodos, 3, 0, 1, 2);
    g->addWidget(m_chNo, 4, 0, 1, 3);
    g->setColumnStretch(2, 1);
    todo->addWidget(condiciones);

    auto* criterio = new QGroupBox(QStringLiteral(" Actualizar los precios según el siguiente  criterio:"), this);
    auto* c = new QGridLayout(criterio);
    for (int i = 0; i < 4; ++i) {
        m_opciones[i] = new QRadioButton(QString::fromUtf8(kOpciones[i].texto), criterio);
        m_opciones[i]->setObjectName(QString::fromLatin1(kOpciones[i].nombre));
        m_porcentajes[i] = new QLineEdit(criterio);
        m_porcentajes[i]->setObjectName(QString::fromLatin1(kOpciones[i].caja));
        m_porcentajes[i]->setFixedWidth(70);
        m_porcentajes[i]->setAlignment(Qt::AlignRight);
        m_porcentajes[i]->installEventFilter(this);
        c->addWidget(m_opciones[i], i, 0);
        c->addWidget(m_porcentajes[i], i, 1);
        c->addWidget(new QLabel(QStringLiteral("%"), criterio), i, 2);
        // The handler asks regla() and ignores the signal's argument, because toggled comes from
        // the button going off as well as from the one going on. The "price = 0" condition is open
        // to the margin rule alone.
        connect(m_opciones[i], &QRadioButton::toggled, this, [this] { m_chNo->setEnabled(regla() == Regla::Margen); });
    }
    c->setColumnStretch(3, 1);
    todo->addWidget(criterio);

    // Ticking a condition unticks "all"; ticking "all" unticks the others.
    for (QCheckBox* ch : {m_chMarca, m_chFamilia, m_chProveedor})
        connect(ch, &QCheckBox::toggled, this, [this](bool marcado) {
            if (marcado)
                m_chTodos->setChecked(false);
        });
    // The two handlers cannot chase each other, as each acts on ticking and ignores unticking.
    // Ticking the brand unticks "all", whose handler then returns at once. Unticking a condition
    // does not tick "all" again, so all four can end up off.
    connect(m_chTodos, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado)
            return;
        for (QCheckBox* ch : {m_chMarca, m_chFamilia, m_chProveedor})
            ch->setChecked(false);
    });
    // lineEdit() is null on a combo that is not editable, so these three must stay editable.
    for (QComboBox* cb : {m_cmbMarca, m_cmbFamilia, m_cmbProveedor})
        cb->lineEdit()->installEventFilter(this);

    const aspecto::Botones botones = aspecto::botonesAceptarCerrar(this);
    m_cmdOk = botones.aceptar;
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_command7 = botones.cerrar;
    m_command7->setObjectName(QStringLiteral("Command7"));
    connect(m_cmdOk, &QPushButton::clicked, this, &frmPrecios::Acepta);
    connect(m_command7, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    todo->addLayout(botones.fila);
    // Runs last, since it sets every control built above and relies on the connections already
    // made.
    carga();
}

void frmPrecios::carga() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_chMarca->setChecked(false);
    m_chFamilia->setChecked(false);
    m_chProveedor->setChecked(false);
    // Its handler would untick the three conditions anyway; they are cleared above so the state
    // does not depend on a signal, which is not sent when the box is already ticked.
    m_chTodos->setChecked(true);
    m_chNo->setChecked(false);
    // The buttons exclude one another, so ticking the first clears whichever rule was chosen
    // before.
    m_opciones[0]->setChecked(true);
    // Done by hand because ticking a button that is already ticked sends no toggled signal.
    m_chNo->setEnabled(false);
    for (QLineEdit* l : m_porcentajes)
        l->clear();
    Carga_Marcas();
    Carga_Familias();
    Carga_Proveedores();
    QApplication::restoreOverrideCursor();
}

namespace {
// Each call opens the base for itself and empties the list before testing it, so names from an
// earlier opening do not remain when the base cannot be opened.
void llena(QComboBox* c, const QString& sql) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    c->clear();
    // An unreadable table leaves the list empty; the box still takes text.
    if (ventas.estaAbierta())
        (void)Basico::Rellena_Lista(c, ventas, sql);
}
}  // namespace

void frmPrecios::Carga_Marcas() {
    llena(m_cmbMarca, QStringLiteral("SELECT nombre FROM Marca ORDER BY nombre"));
}

void frmPrecios::Carga_Familias() {
    llena(m_cmbFamilia, QStringLiteral("SELECT nombre FROM Familia ORDER BY nombre"));
}

void frmPrecios::Carga_Proveedores() {
    // Here the name column is called Proveedor, not nombre as in the other two tables.
    llena(m_cmbProveedor, QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor"));
}

void frmPrecios::Entrar() {
    frmPrecios& w = ui::ventana<frmPrecios>();
    // The constructor has loaded the window once already; this call is for a window that exists,
    // which would otherwise keep its old choices and lists.
    w.carga();
    ui::marcoFijo(&w, false);
    Basico::Centra_Formulario(&w);
    w.show();
    w.activateWindow();
    w.m_porcentajes[0]->setFocus();
}

QRadioButton* frmPrecios::opcion(Regla r) const {
    return m_opciones[int(r)];
}

QLineEdit* frmPrecios::porcentaje(Regla r) const {
    return m_porcentajes[int(r)];
}

Regla frmPrecios::regla() const {
    // Maps the ticked button back to its rule by position: the third button, i = 2, gives
    // PVPCompra.
    for (int i = 0; i < 4; ++i)
        if (m_opciones[i]->isChecked())
            return kReglas[i];
    // Reached when no button is ticked; carga always ticks the first.
    return Regla::Margen;
}

// The names are copied whether or not their condition is ticked; the flags beside them tell which
// ones count.
precios::Actualizacion frmPrecios::eleccion() const {
    precios::Actualizacion a;
    a.todos = m_chTodos->isChecked();
    a.porMarca = m_chMarca->isChecked();
    a.marca = m_cmbMarca->currentText();
    a.porFamilia = m_chFamilia->isChecked();
    a.familia = m_cmbFamilia->currentText();
    a.porProveedor = m_chProveedor->isChecked();
    a.proveedor = m_cmbProveedor->currentText();
    a.soloSinPrecio = m_chNo->isChecked();
    a.regla = regla();
    // The percentage travels as typed text, from the chosen rule's box alone. With the purchase
    // rule chosen, "5" in txtCompra is taken and whatever the other three boxes hold is left out.
    a.porcentaje = porcentaje(a.regla)->text();
    return a;
}

void frmPrecios::Acepta() {
    // Taken once, so the choices validated are the very ones applied, and the focus after an error
    // goes to the box of the rule that was checked.
    const precios::Actualizacion a = eleccion();
    // No value means the choices are valid. Otherwise the message is shown, the focus goes to the
    // field at fault and nothing is updated.
    if (const std::optional<precios::Fallo> f = precios::valida(a)) {
        ui::dialogos().mensaje(f->texto, ui::Icono::Aviso);
        switch (f->foco) {
        case precios::Campo::Marca: m_cmbMarca->setFocus(); break;
        case precios::Campo::Familia: m_cmbFamilia->setFocus(); break;
        case precios::Campo::Proveedor: m_cmbProveedor->setFocus(); break;
        case precios::Campo::Porcentaje: porcentaje(a.regla)->setFocus(); break;
        case precios::Campo::Ninguno: break;
        }
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const precios::Resultado r = precios::aplica(a, precios::DecimalesPrecios::vigentes(Basico::Moneda_Trabajo));
    // Put back before any of the messages below, which wait for the user.
    QApplication::restoreOverrideCursor();
    if (!r.resultado) {
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso, QStringLiteral("Aceptar"));
        return;
    }
    // An update that matched nothing leaves the window open with its choices, so the conditions
    // can be changed and tried again.
    if (r.cambiados == 0) {
        ui::dialogos().mensaje(precios::kNingunCambio, ui::Icono::Informacion);
        return;
    }
    ui::dialogos().mensaje(precios::kActualizados, ui::Icono::Informacion);
    ui::cierra(this);
}

// Receives the keys that the focused child did not consume; those typed in the boxes are caught
// earlier by eventFilter.
void frmPrecios::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        Acepta();
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool frmPrecios::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Acepta();
            // Consumes the key. Passed on, it could travel up from the box to keyPressEvent and
            // run the update a second time.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
