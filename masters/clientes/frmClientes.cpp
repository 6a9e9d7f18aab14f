/*
 * Builds the client card's window and carries one record from storage to the boxes and back.
 * m_codigo steers everything: Muestra reads it to choose between loading a client and preparing a
 * new one, and Graba and Borrar pass it on as the client to change. muestraCliente fills the boxes
 * and then keeps ficha() as the baseline that hayCambios compares with. ficha() is the single way
 * back from boxes to record, used for saving, comparing and printing. The boxes must exist before
 * any of this runs, so the constructor builds them first.
 */
#include "masters/clientes/frmClientes.h"

#include "core/ajustes/frmConfGral.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/comun/panel_domicilio.h"
#include "masters/articulos/niveles.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using aspectoFichas::caja;

// A QPointer turns null by itself when the widget is destroyed, so abierta() never hands out a
// dead card, however it was closed.
QPointer<frmClientes> frmClientes::s_abierta;

namespace {

// "12.5", "10": the discount without trailing zeros; "" for none.
QString textoDescuento(double dto) {
    // Written as a negation so that NaN gives an empty text too, as 0 and negative values do: 0
    // gives "", 12.5 gives "12.5".
    if (!(dto > 0))
        return QString();
    return vb::CStrPunto(dto);
}

}  // namespace

// No client is loaded here: Nuevo and Abre set m_codigo and then call Muestra. construye must stay
// first, because the two fills at the end write into boxes it creates.
frmClientes::frmClientes(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmClientes"));
    setWindowTitle(QStringLiteral("Clientes"));
    aspectoFichas::fondo(this);
    construye();
    s_abierta = this;
    // The load: levels, payment methods, the client, the place.
    preparaNiveles();
    Rellena_Formas_Pago();
}

frmClientes::~frmClientes() = default;

frmClientes* frmClientes::abierta() {
    return s_abierta.data();
}

void frmClientes::construye() {
    auto* g = new QGridLayout;
    // Kept because colocaCodigo moves the name within this grid each time the card is shown.
    m_rejilla = g;
    g->setHorizontalSpacing(6);
    m_txtCodigo = caja(this, "txtCodigo", 100);
    m_txtNombre = caja(this, "txtNombre", 100);
    m_txtNif = caja(this, "txtNif", 25);
    // Rows 1 to 4; nine digits and more in view in the short boxes, and the
    // card fits 800x600.
    m_domicilio = new domicilio::Panel(this, g, 1, {QStringLiteral("&Dirección:"), 8, 100, false});
    m_txtNif->setMinimumWidth(100);
    m_txtFPago = new QComboBox(this);
    m_txtFPago->setObjectName(QStringLiteral("txtFPago"));
    m_txtFPago->setEditable(true);
    // The user may type a payment method that is not listed; NoInsert keeps Enter from adding it
    // to the list, and ficha() takes the text, not the index.
    m_txtFPago->setInsertPolicy(QComboBox::NoInsert);
    aspectoFichas::letraCaja(m_txtFPago);
    m_cmbNivelP = new QComboBox(this);
    m_cmbNivelP->setObjectName(QStringLiteral("cmbNivelP"));
    aspectoFichas::letraCaja(m_cmbNivelP);
    m_txtDto = caja(this, "txtDto", 15);
    m_txtIban = caja(this, "txtIban", 4, aspectoFichas::kAzulOscuro);
    m_txtEntidad = caja(this, "txtEntidad", 4, aspectoFichas::kAzulOscuro);
    m_txtOficina = caja(this, "txtOficina", 4, aspectoFichas::kAzulOscuro);
    m_txtDC = caja(this, "txtDC", 2, aspectoFichas::kAzulOscuro);
    m_txtCta = caja(this, "txtCta", 10, aspectoFichas::kAzulOscuro);
    m_txtBanco = caja(this, "txtBanco", 20, aspectoFichas::kAzulOscuro);
    m_txtCodProv = caja(this, "txtCodProv", 50);
    m_txtObservaciones = new QPlainTextEdit(this);
    m_txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    m_txtObservaciones->setFixedHeight(48);
    // Without this, Tab would write a tab character into the notes instead of moving on to the
    // next box.
    m_txtObservaciones->setTabChangesFocus(true);
    aspectoFichas::letraCaja(m_txtObservaciones);

    using aspectoFichas::etiqueta;
    m_lblCodigo = etiqueta(this, QStringLiteral("&Código:"), m_txtCodigo);
    m_lblCodigo->setObjectName(QStringLiteral("lblLabels21"));
    m_lblNombre = etiqueta(this, QStringLiteral("&Nombre:"), m_txtNombre);
    m_label1 = etiqueta(this, QStringLiteral("&Descuento (%):"), m_txtDto);
    m_label1->setObjectName(QStringLiteral("Label1"));

    // Row 0: code, name, tax id.
    g->addWidget(m_lblCodigo, 0, 0);
    g->addWidget(m_txtCodigo, 0, 1);
    g->addWidget(m_lblNombre, 0, 2);
    g->addWidget(m_txtNombre, 0, 3, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("NIF / CIF:"), m_txtNif), 0, 6);
    g->addWidget(m_txtNif, 0, 7);
    g->addWidget(etiqueta(this, QStringLiteral(" &F. Pago:"), m_txtFPago), 5, 0);
    g->addWidget(m_txtFPago, 5, 1, 1, 3);
    g->addWidget(m_label1, 5, 4, 1, 2, Qt::AlignRight);
    // Price level and discount share these cells; preparaNiveles leaves just one of the two
    // visible.
    auto* nivel = new QHBoxLayout;
    nivel->addWidget(m_cmbNivelP);
    nivel->addWidget(m_txtDto);
    g->addLayout(nivel, 5, 6, 1, 2);

    auto* cuenta = new QHBoxLayout;
    cuenta->setSpacing(3);
    cuenta->addWidget(m_txtIban);
    for (QLineEdit* c : {m_txtEntidad, m_txtOficina, m_txtDC, m_txtCta}) {
        cuenta->addWidget(new QLabel(QStringLiteral("/"), this));
        cuenta->addWidget(c);
    }
    m_txtIban->setFixedWidth(52);
    m_txtEntidad->setFixedWidth(52);
    m_txtOficina->setFixedWidth(52);
    m_txtDC->setFixedWidth(34);
    m_txtCta->setFixedWidth(110);
    cuenta->addStretch(1);
    g->addWidget(etiqueta(this, QStringLiteral(" Cta. &Banc:"), m_txtIban), 6, 0);
    g->addLayout(cuenta, 6, 1, 1, 4);
    g->addWidget(etiqueta(this, QStringLiteral("Ba&nco:"), m_txtBanco), 6, 5);
    g->addWidget(m_txtBanco, 6, 6, 1, 2);
    auto* prov = new QHBoxLayout;
    prov->addWidget(etiqueta(this, QStringLiteral("&Para este cliente, tengo el código de proveedor:"), m_txtCodProv));
    prov->addWidget(m_txtCodProv, 1);
    g->addLayout(prov, 7, 0, 1, 8);
    g->addWidget(etiqueta(this, QStringLiteral("Obser&vaciones:"), m_txtObservaciones), 8, 0);
    g->addWidget(m_txtObservaciones, 8, 1, 1, 7);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);

    using aspectoFichas::Boton;
    m_command26 = aspectoFichas::boton(this, Boton::Imprimir, QStringLiteral("command26"));
    m_command6 = aspectoFichas::boton(this, Boton::Restaurar, QStringLiteral("command6"));
    m_command3 = aspectoFichas::boton(this, Boton::Borrar, QStringLiteral("command3"));
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {m_command26, m_command6, m_command3, m_cmdOk, m_command7})
        botones->addWidget(b);

    auto* todo = new QVBoxLayout(this);
    // On a small screen the boxes scroll; the buttons stay in view.
    todo->addWidget(aspectoFichas::zonaDesplazable(this, g), 1);
    todo->addLayout(botones);

    // Tab (and Enter) order.
    QList<QWidget*> orden = {m_txtCodigo, m_txtNombre, m_txtNif};
    orden.append({m_domicilio->cajas().begin(), m_domicilio->cajas().end()});
    orden.append({m_txtFPago, m_txtDto, m_cmbNivelP, m_txtIban, m_txtEntidad, m_txtOficina, m_txtDC, m_txtCta,
                  m_txtBanco, m_txtCodProv, m_txtObservaciones});
    // Links each box to the one before it, so a box added to the card has to be put in this list
    // at its place. Hidden boxes may stay in it, since Qt passes over them when Tab is pressed.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Graba(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(m_command6, &QPushButton::clicked, this, [this] { Restaurar(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { Borrar(); });
    connect(m_command26, &QPushButton::clicked, this, [this] { Imprime_Ficha(); });
    // Enter from the discount goes to the bank code, past the IBAN prefix.
    connect(m_txtDto, &QLineEdit::returnPressed, this, [this] { m_txtEntidad->setFocus(); });
}

bool frmClientes::enterPasaDeCampo(QWidget* campo) const {
    // The discount sends Enter on itself (to the bank code, past the IBAN).
    return campo != m_txtDto && ui::ConTeclas::enterPasaDeCampo(campo);
}

// --- Opening -----------------------------------------------------------------

void frmClientes::Nuevo() {
    if (frmClientes* w = abierta()) {
        w->show();
        w->activateWindow();
        w->raise();
        return;
    }
    frmClientes& w = ui::ventana<frmClientes>();
    // Emptied before Muestra, which takes an empty code as the order to prepare a new client.
    w.m_codigo.clear();
    w.Muestra();
    aspectoFichas::presenta(&w);
    w.focoInicial();
}

// True means that the card was presented, not that the client was found: when Muestra cannot load
// the code it says so and leaves a new client, and the result is still true. The question is asked
// only if hayCambios() finds a difference.
bool frmClientes::Abre(const QString& codigo) {
    if (frmClientes* w = abierta()) {
        if (w->hayCambios() &&
            !ui::dialogos().pregunta(QStringLiteral("La ficha del cliente tiene cambios sin guardar.\n"
                                                    "¿Desea descartarlos para abrir el cliente elegido?"),
                                     ui::kTituloAtencion, ui::Icono::Aviso))
            return false;
        // Destroyed now, so the one instance is made anew for the new code.
        delete w;
    }
    frmClientes& w = ui::ventana<frmClientes>();
    w.m_codigo = codigo;
    w.Muestra();
    aspectoFichas::presenta(&w);
    w.focoInicial();
    return true;
}

// --- Load --------------------------------------------------------------------

void frmClientes::preparaNiveles() {
    // Level n sits at index n - 1. With 3 levels the list holds "1", "2", "3" and replaces the
    // discount; with 1 the list is hidden and the discount shown. With 0 the list is empty, its
    // index stays -1 and ficha() gives level 0.
    m_cmbNivelP->clear();
    const int n = niveles::Devuelve_Nivel_Precios();
    for (int i = 1; i <= n; ++i)
        m_cmbNivelP->addItem(QString::number(i));
    m_cmbNivelP->setCurrentIndex(0);
    const bool varios = n > 1;
    m_cmbNivelP->setVisible(varios);
    m_txtDto->setVisible(!varios);
    m_label1->setText(varios ? QStringLiteral("&Nivel de precios:") : QStringLiteral("&Descuento (%):"));
    // The cast gives both branches one type, as a combo and a line edit pointer have no common
    // type in a conditional. The buddy must follow the visible box, or the label's shortcut would
    // lead to a hidden one.
    m_label1->setBuddy(varios ? static_cast<QWidget*>(m_cmbNivelP) : m_txtDto);
}

bool frmClientes::nivelesVisibles() const {
    // isHidden() tells whether the list itself was hidden. isVisible() would also be false while
    // the card's window is not yet on screen.
    return !m_cmbNivelP->isHidden();
}

void frmClientes::Rellena_Formas_Pago() {
    m_txtFPago->clear();
    m_txtFPago->addItems(clientes::formasPago());
    // Stands only until muestraCliente puts the record's own text in its place.
    m_txtFPago->setCurrentText(QStringLiteral("Efectivo"));
}

// With codes, the name label is in column 2 and the name covers columns 3 to 5; without them, the
// label is in column 0 and the name covers 1 to 5. Either way the name ends just before the tax id
// label in column 6. Muestra calls this every time, so a changed setting takes effect at the next
// showing.
void frmClientes::colocaCodigo(bool usa) {
    m_lblCodigo->setVisible(usa);
    m_txtCodigo->setVisible(usa);
    // Without codes the name and its label start where the code did.
    m_rejilla->removeWidget(m_lblNombre);
    m_rejilla->removeWidget(m_txtNombre);
    m_rejilla->addWidget(m_lblNombre, 0, usa ? 2 : 0);
    m_rejilla->addWidget(m_txtNombre, 0, usa ? 3 : 1, 1, usa ? 3 : 5);
}

void frmClientes::Muestra() {
    // Conf_Gral.ini once for the whole showing.
    const ConfGral conf = ConfGral::Carga_Conf_Gral();
    const bool usa = conf.Usa_Codigo_Cliente();
    const QString formato = conf.Tipo_Codigo_Cliente();
    colocaCodigo(usa);
    std::optional<clientes::Cliente> cliente;
    // Three outcomes for a code: read, failed to read, or gone. The last two are told to the user,
    // and a card left without a client goes on to the new-client branch below.
    if (!m_codigo.isEmpty()) {
        const clientes::Lectura l = clientes::carga(m_codigo);
        if (!l.resultado) {
            ui::dialogos().mensaje(l.resultado.texto, ui::Icono::Error);
        } else if (!l.cliente) {
            ui::dialogos().mensaje(QStringLiteral("El cliente de código ") + m_codigo +
                                       QStringLiteral(" ya no existe: se ha eliminado desde otra ventana u otro "
                                                      "puesto. La ficha queda preparada para un cliente nuevo."),
                                   ui::Icono::Informacion);
        }
        cliente = l.cliente;
    }
    if (cliente) {
        muestraCliente(*cliente);
        estadoNuevo(false);
    } else {
        // Cleared so that a later Graba does not try to update a client that could not be loaded.
        m_codigo.clear();
        clientes::Cliente vacio;
        // The next code is proposed when codes are hidden, since the user could not type one, and
        // when they are shown with a format set. With codes shown and no format the box starts
        // empty, for the user to fill in.
        vacio.Codigo = (!usa || !formato.isEmpty()) ? clientes::siguienteCodigo(formato) : QString();
        muestraCliente(vacio);
        m_cmbNivelP->setCurrentIndex(0);
        estadoNuevo(true);
    }
    focoInicial();
}

// Fills every box from c. The stored account and the parts shown have to be set before the last
// line, because ficha() works out the account from both.
void frmClientes::muestraCliente(const clientes::Cliente& c) {
    m_txtCodigo->setText(c.Codigo);
    m_txtNombre->setText(c.Nombre);
    m_txtNif->setText(c.Dni);
    m_domicilio->muestra(c);
    m_txtFPago->setCurrentText(c.FormaPago);
    m_txtObservaciones->setPlainText(c.Observaciones);
    m_txtBanco->setText(c.Banco);
    m_txtCodProv->setText(c.CodProv);
    m_cuentaGuardada = c.CCC;
    m_partesMostradas = cuentaBancaria::separa(c.CCC.toString());
    ponPartes(m_partesMostradas);
    // Turns a level into an index: level 3 of 4 selects index 2. A missing level, 0, or one above
    // the list's count (5 of 4) falls back to the first entry.
    if (c.NivelPrec && *c.NivelPrec >= 1 && *c.NivelPrec <= m_cmbNivelP->count())
        m_cmbNivelP->setCurrentIndex(*c.NivelPrec - 1);
    else
        m_cmbNivelP->setCurrentIndex(0);
    m_txtDto->setText(textoDescuento(c.Dto));
    // Read back from the boxes rather than copied from c, so whatever the boxes alter, such as a
    // level out of range, does not count as a change by the user.
    m_mostrado = ficha();
}

// Shows one of the two buttons and hides the other: an unsaved client cannot be deleted, and an
// existing one cannot be swapped for a blank card from here.
void frmClientes::estadoNuevo(bool nuevo) {
    m_command6->setVisible(nuevo);
    m_command3->setVisible(!nuevo);
}

void frmClientes::focoInicial() {
    // isHidden() again, because Muestra may call this before the window is shown.
    if (!m_txtCodigo->isHidden())
        m_txtCodigo->setFocus();
    else
        m_txtNombre->setFocus();
}

cuentaBancaria::Partes frmClientes::partes() const {
    // Filled by position: IBAN prefix, bank, branch, check digits, account. All five are texts, so
    // a swapped pair would compile unnoticed.
    return {m_txtIban->text(), m_txtEntidad->text(), m_txtOficina->text(), m_txtDC->text(), m_txtCta->text()};
}

void frmClientes::ponPartes(const cuentaBancaria::Partes& p) {
    m_txtIban->setText(p.iban);
    m_txtEntidad->setText(p.entidad);
    m_txtOficina->setText(p.oficina);
    m_txtDC->setText(p.dc);
    m_txtCta->setText(p.cuenta);
}

clientes::Cliente frmClientes::ficha() const {
    clientes::Cliente c;
    // Assigns only the address part of the record, through its base class; the lines below fill in
    // the rest.
    static_cast<domicilio::Datos&>(c) = m_domicilio->valor();
    c.Codigo = m_txtCodigo->text();
    c.Nombre = m_txtNombre->text();
    c.Dni = m_txtNif->text();
    c.FormaPago = m_txtFPago->currentText();
    // Takes the stored value, the parts as shown and the parts as they are now, so that an account
    // left untouched can be told from an edited one.
    c.CCC = cuentaBancaria::aGuardar(m_cuentaGuardada, m_partesMostradas, partes());
    c.Banco = m_txtBanco->text();
    c.Observaciones = m_txtObservaciones->toPlainText();
    c.CodProv = m_txtCodProv->text();
    // "12,5" and "12.5", typed or pasted, are both 12.5.
    c.Dto = vb::ValTecleado(m_txtDto->text());
    // The reverse of muestraCliente: index 0 is level 1.
    c.NivelPrec = m_cmbNivelP->currentIndex() + 1;
    return c;
}

bool frmClientes::hayCambios() const {
    // Compares values, not keystrokes: text typed and then put back as it was counts as no change.
    return !(ficha() == m_mostrado);
}

// --- Save, clear, delete --------------------------------------------------------

void frmClientes::avisa(clientes::Aviso aviso) {
    ui::dialogos().mensaje(clientes::textoAviso(aviso), ui::Icono::Aviso);
    switch (aviso) {
    case clientes::Aviso::CodigoVacio:
    case clientes::Aviso::CodigoRepetido:
        focoInicial();
        break;
    default:
        m_txtNombre->setFocus();
        break;
    }
}

// Goes in a fixed order: check the discount, pad the account, read the boxes, store, then sort out
// the answer. Each way out before the end leaves the typed data in the boxes; only success reaches
// the last two lines, which blank the card.
void frmClientes::Graba() {
    // A discount that is no number between 0 and 100 is refused, not stored as 0.
    if (!vb::LeeDescuento(m_txtDto->text())) {
        ui::dialogos().mensaje(vb::kDescuentoNoValido, ui::Icono::Aviso);
        m_txtDto->setFocus();
        return;
    }
    // The account boxes show the padded parts, as they are stored.
    if (partes() != m_partesMostradas) {
        cuentaBancaria::Partes p = partes();
        cuentaBancaria::compone(p);
        ponPartes(p);
    }
    const clientes::Cliente c = ficha();
    // c carries the code now in the box, m_codigo the one the card was opened on. They differ when
    // the user retypes the code, and m_codigo is empty for a new client.
    const clientes::Guardado g = clientes::guarda(c, m_codigo);
    if (g.aviso == clientes::Aviso::YaNoExiste) {
        // The typed data stay; the next accept adds the client anew.
        ui::dialogos().mensaje(clientes::textoAviso(g.aviso), ui::Icono::Aviso);
        // With the code emptied, the same typed data count as a new client at the next accept;
        // Muestra is not called, since it would overwrite them.
        m_codigo.clear();
        estadoNuevo(true);
        return;
    }
    if (g.aviso != clientes::Aviso::Ninguno) {
        avisa(g.aviso);
        return;
    }
    if (!g.resultado) {
        ui::dialogos().mensaje(QStringLiteral("No se ha guardado el cliente; los datos siguen en la ficha.\n") +
                                   g.resultado.texto,
                               ui::Icono::Error);
        return;
    }
    m_codigo.clear();
    Muestra();
}

void frmClientes::Restaurar() {
    m_codigo.clear();
    Muestra();
}

void frmClientes::Borrar() {
    if (!ui::dialogos().pregunta(QStringLiteral("¿ Está seguro de eliminar el presente cliente ?"), ui::kTituloAtencion,
                                 ui::Icono::Aviso)) {
        focoInicial();
        return;
    }
    // Deletes by m_codigo, not by the code box, which the user may have changed. After a failure
    // m_codigo is kept, so the card still stands for that client and the deletion can be tried
    // again.
    const db::Resultado r = clientes::elimina(m_codigo);
    if (!r) {
        ui::dialogos().mensaje(QStringLiteral("No se ha eliminado el cliente.\n") + r.texto, ui::Icono::Error);
        return;
    }
    m_codigo.clear();
    Muestra();
}

// --- Postal code and printing -----------------------------------------------------

void frmClientes::buscaCodigoPostal() {
    m_domicilio->buscaCodigoPostal();
}

fichaCliente::Textos frmClientes::textosImpresos() const {
    const clientes::Cliente c = ficha();
    // Filled by position, so the order must match the fields of Textos; nearly all are texts and a
    // swap would compile. The account comes from the boxes, joined with "/", not from c.CCC, which
    // holds the value meant for storage.
    return {c.Codigo,    c.Nombre,
            c.Dni,       c.Calle,
            c.CPostal,   c.Poblacion,
            c.Provincia, c.Tfno1,
            c.Tfno2,     c.Movil,
            c.Fax,       c.EMail,
            c.FormaPago, m_cmbNivelP->currentText(),
            nivelesVisibles(), cuentaBancaria::textoBarras(partes()),
            c.Banco,     c.CodProv,
            c.Observaciones};
}

void frmClientes::Imprime_Ficha() {
    // Must come before printing: imprime uses the printer in force, and this signal asks for the
    // output choice to be applied to it.
    emit avisosPrincipal::avisos().fijaImpresora();
    fichaCliente::imprime(textosImpresos(), windowTitle(), Basico::hoy());
}
