/*
 * Shows a document's client, appliance and repair data in a modal dialog and hands back an edited
 * copy. Entrar fills the window through muestra, which keeps the incoming data in m_original;
 * datos() lays the boxes over that copy, and Aceptar stores the outcome in m_aceptado, from which
 * respuesta() builds the answer. Leaving the client, serial or warranty date box runs its lookup
 * through the event filter and refills boxes at once. The client found by serial number travels
 * apart in m_clienteProv and never overwrites the client box here. The document itself is not
 * touched: the caller applies the result.
 */
#include "workshop/reparaciones/frmAveria.h"

#include "core/basico/estado.h"
#include "core/basico/listas.h"
#include "core/datos/bases.h"
#include "core/dialogos/cajas_tecleadas.h"
#include "core/dialogos/modal_unico.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/db/base.h"
#include "platform/ui/dialogos.h"
#include "core/dialogos/boton_fecha.h"
#include "workshop/reparaciones/frmGarantia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the multi-line boxes alike. Tab is made to change box, since a QPlainTextEdit would
// otherwise insert a tab character; Enter is handled in eventFilter.
QPlainTextEdit* texto(QWidget* padre, const char* nombre) {
    auto* t = new QPlainTextEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setFixedHeight(49);
    t->setTabChangesFocus(true);
    aspectoFichas::letraCaja(t);
    return t;
}

}  // namespace

frmAveria::frmAveria(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmAveria"));
    setWindowTitle(QStringLiteral("Datos Avería"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    aspectoFichas::fondo(this);
    // The order matters: construye creates the combos that rellenaListas fills.
    construye();
    rellenaListas();
}

void frmAveria::construye() {
    using aspectoFichas::caja;
    using aspectoFichas::etiqueta;
    // The boxes are created as children of the dialog; adding them to a group's layout makes them
    // children of that group. Their object names stay the same.
    m_cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    m_txtNif = caja(this, "txtNif", 25);
    m_txtCalle = caja(this, "txtCalle", 100);
    m_txtPoblacion = caja(this, "txtPoblacion", 30);
    m_txtProvincia = caja(this, "txtProvincia", 30);
    m_txtPostal = caja(this, "txtPostal", 10);
    m_txtTfno = caja(this, "txtTfno", 25);
    m_txtTfno2 = caja(this, "txtTfno2", 25);
    m_txtMovil = caja(this, "txtMovil", 10);
    auto* cliente = new QGroupBox(QStringLiteral("Cliente"), this);
    auto* gc = new QGridLayout(cliente);
    gc->addWidget(etiqueta(cliente, QStringLiteral("&Nombre:"), m_cmbClientes), 0, 0);
    gc->addWidget(m_cmbClientes, 0, 1, 1, 3);
    gc->addWidget(etiqueta(cliente, QStringLiteral("CIF/NIF:"), m_txtNif), 0, 4);
    gc->addWidget(m_txtNif, 0, 5);
    gc->addWidget(etiqueta(cliente, QStringLiteral("Ca&lle:"), m_txtCalle), 1, 0);
    gc->addWidget(m_txtCalle, 1, 1, 1, 5);
    // Label and box pairs for the two lower rows of the client group. The loop's limit of 6 must
    // follow the length of this array.
    const std::pair<const char*, QLineEdit*> filas[] = {
        {"Poblac&ión:", m_txtPoblacion}, {"P&rovincia:", m_txtProvincia}, {"C&. Postal:", m_txtPostal},
        {"Teléfono&1:", m_txtTfno},      {"Teléfono&2:", m_txtTfno2},     {"&Móvil:", m_txtMovil}};
    // Three pairs to a row, each taking two columns, from row 2 on: for i = 4 the second telephone
    // gets its label at row 3, column 2 and its box at column 3.
    for (int i = 0; i < 6; ++i) {
        // fromUtf8 is needed because these labels are plain char strings with accented letters.
        gc->addWidget(etiqueta(cliente, QString::fromUtf8(filas[i].first), filas[i].second), 2 + i / 3, (i % 3) * 2);
        gc->addWidget(filas[i].second, 2 + i / 3, (i % 3) * 2 + 1);
    }

    m_txtNSerie = caja(this, "txtNSerie", 50);
    m_txtTipo = aspectoFichas::comboEditable(this, "txtTipo");
    m_txtMarca = aspectoFichas::comboEditable(this, "txtMarca");
    m_txtModelo = caja(this, "txtModelo", 50);
    m_txtFGarantia = caja(this, "txtFGarantia");
    auto* aparato = new QGroupBox(QStringLiteral("Aparato"), this);
    auto* ga = new QGridLayout(aparato);
    ga->addWidget(etiqueta(aparato, QStringLiteral("Nº Serie&:"), m_txtNSerie), 0, 0);
    ga->addWidget(m_txtNSerie, 0, 1, 1, 2);
    ga->addWidget(etiqueta(aparato, QStringLiteral("&Familia:"), m_txtTipo), 1, 0);
    ga->addWidget(m_txtTipo, 1, 1, 1, 2);
    ga->addWidget(etiqueta(aparato, QStringLiteral("&Marca:"), m_txtMarca), 2, 0);
    ga->addWidget(m_txtMarca, 2, 1, 1, 2);
    ga->addWidget(etiqueta(aparato, QStringLiteral("M&odelo:"), m_txtModelo), 3, 0);
    ga->addWidget(m_txtModelo, 3, 1, 1, 2);
    ga->addWidget(etiqueta(aparato, QStringLiteral("&F. Garantía:"), m_txtFGarantia), 4, 0);
    ga->addWidget(m_txtFGarantia, 4, 1);
    ga->addWidget(tallerUi::botonFecha(aparato, QStringLiteral("Picture1"), m_txtFGarantia), 4, 2);

    // These boxes are QPlainTextEdit, so muestra and datos use the plain text calls for them and
    // not those of QLineEdit.
    m_txtDescripcion = texto(this, "txtDescripcion");
    m_txtReparacion = texto(this, "txtReparacion");
    m_txtAccesorios = texto(this, "txtAccesorios");
    auto* averia = new QGroupBox(QStringLiteral("Avería:"), this);
    auto* gv = new QVBoxLayout(averia);
    gv->addWidget(etiqueta(averia, QStringLiteral("Descri&pción Avería:"), m_txtDescripcion));
    gv->addWidget(m_txtDescripcion);
    gv->addWidget(etiqueta(averia, QStringLiteral("Reparación a E&fectuar:"), m_txtReparacion));
    gv->addWidget(m_txtReparacion);
    gv->addWidget(etiqueta(averia, QStringLiteral("&Accesorios entregados:"), m_txtAccesorios));
    gv->addWidget(m_txtAccesorios);

    m_chGarantia = new QCheckBox(QStringLiteral("Reparación en garantía"), this);
    m_chGarantia->setObjectName(QStringLiteral("chGarantia"));
    m_txtFecha = caja(this, "txtFecha");
    m_cmbTecnico = aspectoFichas::comboEditable(this, "cmbTecnico");
    m_cmbEstado = aspectoFichas::comboEditable(this, "cmbEstado");
    m_txtRMA = caja(this, "txtRMA", 10);
    auto* rma = new QPushButton(QStringLiteral("Generar RMA"), this);
    rma->setObjectName(QStringLiteral("Command1"));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // press it. Turning it off keeps Enter in a box from generating a number; the warranty button
    // gets the same treatment.
    rma->setAutoDefault(false);
    auto* garantia = new QPushButton(QStringLiteral("Garantía"), this);
    garantia->setObjectName(QStringLiteral("cmdGarantia"));
    garantia->setAutoDefault(false);
    // Created without a parent: the dialog's main layout takes it over below, as it does `medio`
    // and `botones`. Its widgets already belong to the dialog.
    auto* gb = new QGridLayout;
    gb->addWidget(m_chGarantia, 0, 0, 1, 2);
    gb->addWidget(garantia, 0, 2);
    gb->addWidget(etiqueta(this, QStringLiteral("Fecha de &entrega:"), m_txtFecha), 1, 0);
    gb->addWidget(m_txtFecha, 1, 1);
    gb->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture6"), m_txtFecha), 1, 2);
    gb->addWidget(etiqueta(this, QStringLiteral("Técnico:"), m_cmbTecnico), 1, 3);
    gb->addWidget(m_cmbTecnico, 1, 4, 1, 2);
    gb->addWidget(etiqueta(this, QStringLiteral("&Estado  reparación:"), m_cmbEstado), 2, 0);
    gb->addWidget(m_cmbEstado, 2, 1, 1, 2);
    gb->addWidget(rma, 2, 3);
    gb->addWidget(m_txtRMA, 2, 4, 1, 2);

    using aspectoFichas::Boton;
    QPushButton* restaurar = aspectoFichas::boton(this, Boton::Restaurar, QStringLiteral("Command6"));
    QPushButton* ok = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    QPushButton* salir = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {restaurar, ok, salir})
        botones->addWidget(b);

    auto* medio = new QHBoxLayout;
    medio->addWidget(aparato);
    medio->addWidget(averia, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(cliente);
    todo->addLayout(medio);
    todo->addLayout(gb);
    todo->addLayout(botones);

    // Tab follows this list and not the order of creation. It runs from the client through the
    // appliance and the texts; the warranty date, although drawn in the appliance group, comes
    // after the technician. A new box must be added here to get its place.
    QWidget* orden[] = {m_cmbClientes,   m_txtNif,        m_txtCalle,      m_txtPoblacion, m_txtProvincia,
                        m_txtPostal,     m_txtTfno,       m_txtTfno2,      m_txtMovil,     m_txtNSerie,
                        m_txtTipo,       m_txtMarca,      m_txtModelo,     m_txtDescripcion, m_txtReparacion,
                        m_txtAccesorios, m_txtFecha,      m_cmbEstado,     m_cmbTecnico,   m_txtFGarantia,
                        m_chGarantia,    m_txtRMA};
    // Starts at 1 because each step links a box to the one before it.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    connect(ok, &QPushButton::clicked, this, [this] { Aceptar(); });
    // Leaving this way never sets m_aceptado, so the edits are dropped.
    connect(salir, &QPushButton::clicked, this, [this] { reject(); });
    connect(restaurar, &QPushButton::clicked, this, [this] { Restaurar(); });
    connect(rma, &QPushButton::clicked, this, [this] { Genera_RMA(); });
    connect(garantia, &QPushButton::clicked, this, [this] { Garantia(); });
    // Three of these boxes are watched for losing the focus (client, serial, warranty date) and
    // the other five for Enter. A box missing from this list never reaches the special cases of
    // eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{m_cmbClientes, m_txtNSerie, m_txtFGarantia, m_txtTfno,
                                                     m_txtDescripcion, m_txtReparacion, m_txtAccesorios, m_cmbTecnico})
        w->installEventFilter(this);
}

void frmAveria::rellenaListas() {
    db::Base b = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!b.estaAbierta())
        return;  // the lists stay empty; every box still takes typed text
    (void)Basico::Rellena_Lista(m_txtMarca, b, QStringLiteral("SELECT nombre FROM Marca ORDER BY nombre"));
    (void)Basico::Rellena_Lista(m_txtTipo, b, QStringLiteral("SELECT nombre FROM Familia ORDER BY nombre"));
    (void)Basico::Rellena_Lista(m_cmbEstado, b, QStringLiteral("SELECT nombre FROM Estado"), true);
    (void)Basico::Rellena_Lista(m_cmbClientes, b, QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre"), true);
    // Entry 0 is skipped and the list's size also limits the loop: with Num_Tecnicos at 5 and a
    // list of size 4, entries 1 to 3 are added.
    for (int i = 1; i <= Basico::Num_Tecnicos && i < Basico::Nombres_Tecnicos.size(); ++i)
        m_cmbTecnico->addItem(Basico::Nombres_Tecnicos.at(i));
}

// --- Opening and hand-back -------------------------------------------------------

std::optional<frmAveria::Resultado> frmAveria::Entrar(const datosAveria::Averia& datos, const QString& nombreDocumento) {
    const QVariant r = modalUnico::muestra<frmAveria>(QStringLiteral("frmAveria"), [&](frmAveria& w) {
        w.muestra(datos, nombreDocumento);
        w.m_cmbClientes->setFocus();
    });
    // An empty QVariant, which is what respuesta() gives without an acceptance, does not convert
    // to Resultado; the caller then receives nothing and leaves its document alone.
    if (!r.canConvert<Resultado>())
        return std::nullopt;
    return r.value<Resultado>();
}

void frmAveria::muestra(const datosAveria::Averia& datos, const QString& nombreDocumento) {
    // The whole of the data is kept, not just what has a box, because datos() starts from it.
    m_original = datos;
    m_nombreDocumento = nombreDocumento;
    // The client and the acceptance of an earlier showing must go, or leaving the dialog could
    // hand back the old result.
    m_clienteProv.clear();
    m_aceptado.reset();
    muestraTercero(datos.tercero);
    const documentos::DatosReparacion& r = datos.reparacion;
    m_txtNSerie->setText(r.NSerie);
    m_txtMarca->setEditText(r.marca);
    m_txtModelo->setText(r.Modelo);
    m_txtTipo->setEditText(r.Tipo);
    m_txtDescripcion->setPlainText(r.Descripcion);
    m_txtAccesorios->setPlainText(r.Accesorios);
    m_cmbEstado->setEditText(r.Estado);
    m_txtFecha->setText(r.FAprox);
    m_txtReparacion->setPlainText(r.Reparacion);
    // A repair without a technician shows the current user, and accepting stores that name.
    m_cmbTecnico->setEditText(r.Tecnico.isEmpty() ? Basico::Usuario_Actual : r.Tecnico);
    m_txtFGarantia->setText(r.FGarantia);
    // Only the value 1 ticks the box; datos() writes back 1 or 0.
    m_chGarantia->setChecked(r.EsGarantia == 1);
    m_txtRMA->setText(r.RMA);
}

// Shared by the opening and the client lookup. The name is set as edit text, so a client that is
// not in the list still shows.
void frmAveria::muestraTercero(const documentos::Tercero& t) {
    m_cmbClientes->setEditText(t.Nombre);
    m_txtNif->setText(t.DNI);
    m_txtCalle->setText(t.Calle);
    m_txtPoblacion->setText(t.Poblacion);
    m_txtProvincia->setText(t.Provincia);
    m_txtPostal->setText(t.CPostal);
    m_txtTfno->setText(t.Tfno);
    m_txtTfno2->setText(t.Tfno2);
    m_txtMovil->setText(t.Movil);
}

datosAveria::Averia frmAveria::datos() const {
    // The copy carries along what has no box here, above all the warranty block that Garantia()
    // may have replaced. The boxes are then written over it unchecked; Aceptar validates the dates
    // before calling this.
    datosAveria::Averia a = m_original;
    documentos::Tercero& t = a.tercero;
    t.Nombre = m_cmbClientes->currentText();
    t.DNI = m_txtNif->text();
    t.Calle = m_txtCalle->text();
    t.Poblacion = m_txtPoblacion->text();
    t.Provincia = m_txtProvincia->text();
    t.CPostal = m_txtPostal->text();
    t.Tfno = m_txtTfno->text();
    t.Tfno2 = m_txtTfno2->text();
    t.Movil = m_txtMovil->text();
    documentos::DatosReparacion& r = a.reparacion;
    r.NSerie = m_txtNSerie->text();
    r.marca = m_txtMarca->currentText();
    r.Modelo = m_txtModelo->text();
    r.Tipo = m_txtTipo->currentText();
    r.Descripcion = m_txtDescripcion->toPlainText();
    r.Reparacion = m_txtReparacion->toPlainText();
    r.Tecnico = m_cmbTecnico->currentText();
    r.FAprox = m_txtFecha->text();
    r.Accesorios = m_txtAccesorios->toPlainText();
    r.Estado = m_cmbEstado->currentText();
    r.FGarantia = m_txtFGarantia->text();
    r.EsGarantia = m_chGarantia->isChecked() ? 1 : 0;
    r.RMA = m_txtRMA->text();
    return a;
}

// An empty QVariant stands for "not accepted"; Entrar relies on that to tell the two endings
// apart.
QVariant frmAveria::respuesta() const {
    return m_aceptado ? QVariant::fromValue(*m_aceptado) : QVariant();
}

// --- Keys and lookups ---------------------------------------------------------------

bool frmAveria::enterPasaDeCampo(QWidget* campo) const {
    // Enter in the telephone jumps to the serial; in the technician it
    // accepts; the second telephone, mobile, warranty date and RMA keep it.
    if (campo == m_txtTfno || campo == m_cmbTecnico || campo == m_txtTfno2 || campo == m_txtMovil ||
        campo == m_txtFGarantia || campo == m_txtRMA)
        return false;
    // The remaining boxes follow the common rule of ui::ConTeclas.
    return ui::ConTeclas::enterPasaDeCampo(campo);
}

bool frmAveria::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter is dealt with before the focus changes below. Returning true consumes the key, so
    // neither the box nor the dialog acts on it a second time.
    if (ui::esEnter(evento)) {
        if (objeto == m_txtTfno) {
            m_txtNSerie->setFocus();
            return true;
        }
        if (objeto == m_cmbTecnico) {
            // The same path as the accept button, date check included.
            Aceptar();
            return true;
        }
        if (objeto == m_txtDescripcion || objeto == m_txtReparacion || objeto == m_txtAccesorios) {
            // Moves on instead of breaking the line, which is what a QPlainTextEdit would do with
            // Enter.
            focusNextChild();
            return true;
        }
    }
    // The reason for losing the focus is not looked at, so switching to another window also runs
    // the lookup. Whatever is called here must therefore bear being repeated on unchanged text.
    // The event still goes on to the base class, because the box needs it too.
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == m_cmbClientes)
            Busca_Cliente();
        else if (objeto == m_txtNSerie)
            Busca_Aparato();
        else if (objeto == m_txtFGarantia)
            Comprueba_Garantia();
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmAveria::Busca_Cliente() {
    const QString nombre = m_cmbClientes->currentText();
    // The document's own client keeps the details the document holds.
    if (!nombre.isEmpty() && nombre == m_nombreDocumento)
        return;
    // Taken from the boxes so that the typed name is kept. aplicaCliente replaces the other
    // details, or empties them when the name is blank or unknown.
    documentos::Tercero t = datos().tercero;
    datosAveria::aplicaCliente(t, datosAveria::buscaCliente(nombre));
    muestraTercero(t);
}

void frmAveria::Busca_Aparato() {
    const datosAveria::Busqueda b = datosAveria::buscaSerie(m_txtNSerie->text());
    // The copy is made from the boxes as they stand, so whatever aplicaSerie leaves alone is
    // written back below with the same text. For a serial that is not found, only m_clienteProv
    // changes.
    datosAveria::Edicion e{datos().reparacion, m_clienteProv};
    datosAveria::aplicaSerie(e, b.aparato, QDate::currentDate());
    // Kept apart from the client box: the caller receives both and decides what to do with this
    // one.
    m_clienteProv = e.Cliente_Prov;
    m_txtTipo->setEditText(e.reparacion.Tipo);
    m_txtMarca->setEditText(e.reparacion.marca);
    m_txtModelo->setText(e.reparacion.Modelo);
    m_txtFGarantia->setText(e.reparacion.FGarantia);
    // The tick is set here because filling the date box from code moves no focus, so
    // Comprueba_Garantia does not run.
    m_chGarantia->setChecked(e.reparacion.EsGarantia == 1);
}

void frmAveria::Comprueba_Garantia() {
    // The date decides each time its box is left: a tick set by hand is lost if the box is then
    // left empty or with a past date.
    m_chGarantia->setChecked(datosAveria::enGarantia(m_txtFGarantia->text(), QDate::currentDate()));
}

void frmAveria::Genera_RMA() {
    // Replaces whatever the box holds. It is only a proposal, so pressing again while the counter
    // has not moved shows the same number.
    m_txtRMA->setText(datosAveria::propuestaRMA());
}

void frmAveria::Restaurar() {
    // Clears the appliance and repair boxes only. The client block, the repair state and the
    // warranty block held in m_original stay as they are.
    for (QLineEdit* c : {m_txtNSerie, m_txtModelo, m_txtFecha, m_txtFGarantia, m_txtRMA})
        c->clear();
    m_txtMarca->setEditText(QString());
    m_txtTipo->setEditText(QString());
    for (QPlainTextEdit* t : {m_txtReparacion, m_txtDescripcion, m_txtAccesorios})
        t->clear();
    m_chGarantia->setChecked(false);
    // The technician returns to the current user instead of being emptied, the same default
    // muestra uses.
    m_cmbTecnico->setEditText(Basico::Usuario_Actual);
}

// The warranty block has no boxes in this dialog, so its edits go straight into m_original, where
// datos() picks them up. Opening it again shows the earlier edits.
void frmAveria::Garantia() {
    // Kept in the copy: handed back only if this dialog is accepted.
    if (const std::optional<documentos::DatosGarantia> g = frmGarantia::Entrar(m_original.garantia))
        m_original.garantia = *g;
}

void frmAveria::Aceptar() {
    // Runs first: an invalid date leaves the dialog open before any client is looked up or added.
    if (!cajasTecleadas::fechasValidas(
            {{m_txtFGarantia, QStringLiteral("F. Garantía")}, {m_txtFecha, QStringLiteral("Fecha de entrega")}}))
        return;
    // Read once, so that the client checked, the client added and the data handed back are the
    // same, even if a message takes the focus and a lookup refills the boxes meanwhile.
    const datosAveria::Averia a = datos();
    const datosAveria::Comprobacion c = datosAveria::compruebaCliente(a.tercero.Nombre);
    // When the check fails nobody knows whether the client exists, so the question is skipped and
    // nothing is added; the acceptance goes on.
    if (!c.resultado)
        ui::dialogos().mensaje(QStringLiteral("No se pudo comprobar si el cliente existe; no se da de alta.\n") +
                                   c.resultado.completo(),
                               ui::Icono::Aviso);
    else if (c.alta == datosAveria::Alta::Nueva &&
             ui::dialogos().pregunta(datosAveria::kPreguntaAlta, ui::kTituloAtencion, ui::Icono::Pregunta)) {
        // A failed insert is reported but does not stop the acceptance: the repair data are still
        // handed back with the typed name.
        if (const db::Resultado r = datosAveria::anadeCliente(a.tercero); !r)
            ui::dialogos().mensaje(QStringLiteral("No se ha dado de alta el cliente.\n") + r.completo(),
                                   ui::Icono::Error);
    }
    // Set before accept(), so that the answer is ready when the dialog closes. A "no" to the
    // question above also arrives here, so the result may name a client that is not in the
    // register.
    m_aceptado = Resultado{a, m_clienteProv};
    accept();
}
