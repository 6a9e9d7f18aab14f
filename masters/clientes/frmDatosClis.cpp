/*
 * Lets the user type or pick a client for a document and hands the resulting texts to a receiver.
 * Entrar makes the box, prepara stores the receiver and the document's texts, and the modal loop
 * runs until Acepta or a rejection. Leaving the name box triggers a lookup that overwrites the
 * other boxes, except when the name is still the document's own. datos() and fijaDatos() are the
 * one passage between the boxes and the struct that travels. The client is not linked to the
 * document here: only texts are passed.
 */
#include "masters/clientes/frmDatosClis.h"

#include "core/basico/mdOnline.h"
#include "core/datos/bases.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/clientes/clientes.h"
#include "platform/db/base.h"
#include "platform/ui/dialogos.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using aspectoFichas::caja;

frmDatosClis::frmDatosClis(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmDatosClis"));
    setWindowTitle(QStringLiteral("Datos del Cliente"));
    aspectoFichas::fondo(this);
    // CustomizeWindowHint turns off the default title bar buttons, so only those named here
    // appear: the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_cmbClientes = new QComboBox(this);
    m_cmbClientes->setObjectName(QStringLiteral("cmbClientes"));
    m_cmbClientes->setEditable(true);
    // A name typed with Enter is not added to the list, which shows only names read from the
    // table.
    m_cmbClientes->setInsertPolicy(QComboBox::NoInsert);
    m_cmbClientes->setMinimumWidth(300);
    aspectoFichas::letraCaja(m_cmbClientes);
    m_txtNif = caja(this, "txtNif", 25);
    m_txtCalle = caja(this, "txtCalle", 100);
    m_txtPoblacion = caja(this, "txtPoblacion", 30);
    m_txtProvincia = caja(this, "txtProvincia", 30);
    m_txtPostal = caja(this, "txtPostal", 10);
    m_txtTfno = caja(this, "txtTfno", 25);
    m_txtTfno2 = caja(this, "txtTfno2", 25);
    m_txtMovil = caja(this, "txtMovil", 25);

    using aspectoFichas::etiqueta;
    auto* g = new QGridLayout;
    g->addWidget(etiqueta(this, QStringLiteral("&Nombre:"), m_cmbClientes), 0, 0);
    g->addWidget(m_cmbClientes, 0, 1, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("CIF/NIF:"), m_txtNif), 0, 4);
    g->addWidget(m_txtNif, 0, 5);
    g->addWidget(etiqueta(this, QStringLiteral("Ca&lle:"), m_txtCalle), 1, 0);
    g->addWidget(m_txtCalle, 1, 1, 1, 5);
    g->addWidget(etiqueta(this, QStringLiteral("Poblac&ión:"), m_txtPoblacion), 2, 0);
    g->addWidget(m_txtPoblacion, 2, 1);
    g->addWidget(etiqueta(this, QStringLiteral("P&rovincia:"), m_txtProvincia), 2, 2);
    g->addWidget(m_txtProvincia, 2, 3);
    g->addWidget(etiqueta(this, QStringLiteral("C&. Postal:"), m_txtPostal), 2, 4);
    g->addWidget(m_txtPostal, 2, 5);
    g->addWidget(etiqueta(this, QStringLiteral("Tfno. &1:"), m_txtTfno), 3, 0);
    g->addWidget(m_txtTfno, 3, 1);
    g->addWidget(etiqueta(this, QStringLiteral("Tfno. 2:"), m_txtTfno2), 3, 2);
    g->addWidget(m_txtTfno2, 3, 3);
    g->addWidget(etiqueta(this, QStringLiteral("Móvil:"), m_txtMovil), 3, 4);
    g->addWidget(m_txtMovil, 3, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    using aspectoFichas::Boton;
    m_command6 = aspectoFichas::boton(this, Boton::Restaurar, QStringLiteral("command6"));
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_command6);
    botones->addWidget(m_cmdOk);
    botones->addWidget(m_command7);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(botones);

    QWidget* orden[] = {m_cmbClientes, m_txtNif,  m_txtCalle, m_txtPoblacion, m_txtProvincia,
                        m_txtPostal,   m_txtTfno, m_txtTfno2, m_txtMovil};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_command6, &QPushButton::clicked, this, [this] { Restaurar(); });
    // Enter in the first telephone accepts the box. enterPasaDeCampo answers false there, so the
    // key does not also move the focus.
    connect(m_txtTfno, &QLineEdit::returnPressed, this, [this] { Acepta(); });
    // Leaving the name box is caught through its FocusOut event, which eventFilter turns into the
    // lookup.
    m_cmbClientes->installEventFilter(this);
    Carga_Clientes();
}

void frmDatosClis::Entrar(ReceptorDatosCliente& receptor, bool confirmar, const DatosClienteDocumento& inicial,
                          const QString& nombreDocumento) {
    // The lambda captures by copy, and a captured reference would copy the receiver itself. The
    // pointer keeps the caller's own object, which must outlive the modal box.
    ReceptorDatosCliente* r = &receptor;
    (void)ui::dialogos().modal(QStringLiteral("Datos del Cliente"), [=] {
        frmDatosClis caja(aspectoDialogo::ventanaPrincipal());
        caja.prepara(*r, confirmar, inicial, nombreDocumento);
        return QVariant(caja.exec() == QDialog::Accepted);
    });
}

// Has to run before the box is shown: without it Acepta has no receiver to hand the texts to.
// Filling the boxes looks nothing up, so the document's own address is shown even where the client
// table differs.
void frmDatosClis::prepara(ReceptorDatosCliente& receptor, bool confirmar, const DatosClienteDocumento& inicial,
                           const QString& nombreDocumento) {
    m_receptor = &receptor;
    m_confirmar = confirmar;
    m_nombreDocumento = nombreDocumento;
    fijaDatos(inicial);
}

bool frmDatosClis::enterPasaDeCampo(QWidget* campo) const {
    // Enter accepts in the first telephone and does nothing in the other two.
    if (campo == m_txtTfno || campo == m_txtTfno2 || campo == m_txtMovil)
        return false;
    return ui::ConTeclas::enterPasaDeCampo(campo);
}

bool frmDatosClis::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_cmbClientes && evento->type() == QEvent::FocusOut)
        buscaNombre();
    // The event is passed on, not consumed, because the combo still has to deal with its own loss
    // of focus.
    return QDialog::eventFilter(objeto, evento);
}

void frmDatosClis::Carga_Clientes() {
    QStringList nombres;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (ventas.estaAbierta())
        (void)ventas.paraCada(QStringLiteral("SELECT Nombre FROM Clientes WHERE Nombre IS NOT NULL ORDER BY Nombre"), {},
                              [&](const db::Cursor& c) { nombres << c.texto(0); });  // an unreadable table: no list
    // Filling an empty combo selects its first entry, so the text is saved and put back; otherwise
    // the box would show the first client of the list as if it had been chosen.
    const QString texto = m_cmbClientes->currentText();
    m_cmbClientes->clear();
    m_cmbClientes->addItems(nombres);
    m_cmbClientes->setCurrentText(texto);
}

DatosClienteDocumento frmDatosClis::datos() const {
    // By position, in the order of the struct's nine texts; buscaNombre builds the same struct in
    // the same order.
    return {m_cmbClientes->currentText(), m_txtNif->text(),  m_txtCalle->text(),
            m_txtPoblacion->text(),       m_txtProvincia->text(), m_txtPostal->text(),
            m_txtTfno->text(),            m_txtTfno2->text(),     m_txtMovil->text()};
}

void frmDatosClis::fijaDatos(const DatosClienteDocumento& d) {
    m_cmbClientes->setCurrentText(d.Nombre);
    m_txtNif->setText(d.DNI);
    m_txtCalle->setText(d.Calle);
    m_txtPoblacion->setText(d.Poblacion);
    m_txtProvincia->setText(d.Provincia);
    m_txtPostal->setText(d.CPostal);
    m_txtTfno->setText(d.Tfno);
    m_txtTfno2->setText(d.Tfno2);
    m_txtMovil->setText(d.Movil);
}

void frmDatosClis::buscaNombre() {
    const QString nombre = m_cmbClientes->currentText();
    // With "Taller Sur" in the document, leaving the box with that same text keeps an address
    // edited by hand for this document. An empty name never takes this way out, even if the
    // document's is empty too, so it clears the boxes.
    if (!nombre.isEmpty() && nombre == m_nombreDocumento)
        return;
    std::optional<clientes::Cliente> c;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (ventas.estaAbierta() && !nombre.isEmpty())
        c = clientes::porNombre(ventas, nombre);
    // Starts blank except for the name, so an empty name, a database that does not open and an
    // unknown client all empty the other eight boxes. The name stays as typed, even when a client
    // is found.
    DatosClienteDocumento d;
    d.Nombre = nombre;
    if (c)
        d = {nombre, c->Dni, c->Calle, c->Poblacion, c->Provincia, c->CPostal, c->Tfno1, c->Tfno2, c->Movil};
    fijaDatos(d);
}

// The texts are read once, so the client added and the data handed back are the same. A failed
// check, a known name, a refusal and a failed addition all end in the same way: the receiver gets
// the texts and the box closes.
void frmDatosClis::Acepta() {
    const DatosClienteDocumento d = datos();
    const clientes::NombreNuevo n = clientes::esNombreNuevo(d.Nombre);
    // Tested before n.nuevo, which means nothing if the check itself failed; adding then could
    // duplicate a client.
    if (!n.resultado)
        ui::dialogos().mensaje(QStringLiteral("No se pudo comprobar si el cliente existe; no se da de alta.\n") +
                                   n.resultado.completo(),
                               ui::Icono::Aviso);
    else if (n.nuevo) {
        // Without m_confirmar the question is skipped and the new client is added directly.
        const bool alta = !m_confirmar ||
                          ui::dialogos().pregunta(QStringLiteral("El cliente introducido no existe, ¿desea darlo de alta?"));
        if (alta) {
            // Only the nine texts of this box are set; the remaining fields keep the defaults of
            // Cliente.
            clientes::Cliente c;
            c.Nombre = d.Nombre;
            c.Dni = d.DNI;
            c.Calle = d.Calle;
            c.Poblacion = d.Poblacion;
            c.Provincia = d.Provincia;
            c.CPostal = d.CPostal;
            c.Tfno1 = d.Tfno;
            c.Tfno2 = d.Tfno2;
            c.Movil = d.Movil;
            const clientes::Alta a = clientes::anadeRapido(c);
            if (!a.resultado)
                // The document still takes the texts; the file did not.
                ui::dialogos().mensaje(QStringLiteral("No se ha podido dar de alta el cliente; el documento lleva "
                                                      "sus datos igualmente.\n") +
                                           a.resultado.texto,
                                       ui::Icono::Error);
        }
    }
    mdOnline::Registra_Cambio(QStringLiteral("Ventas.mdb"), clientes::kTabla, {{QStringLiteral("Nombre"), d.Nombre}});
    // Null when the box was shown without prepara. The receiver is called before accept(), so it
    // already has the texts when Entrar returns.
    if (m_receptor)
        m_receptor->recibeDatosCliente(d);
    accept();
}

// Changes the boxes only: nothing is looked up, and the receiver hears nothing until Acepta.
void frmDatosClis::Restaurar() {
    m_cmbClientes->setCurrentText(QString());
    for (QLineEdit* c : {m_txtCalle, m_txtNif, m_txtPoblacion, m_txtProvincia, m_txtPostal})
        c->clear();
}
