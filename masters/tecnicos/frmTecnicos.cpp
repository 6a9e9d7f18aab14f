/*
 * Edits one record of technician data through a single card whose m_codigo tells an edit (the code
 * it was opened on) from a new technician (empty). Nuevo and Abre check the right, set m_codigo
 * and call Muestra, which loads the record or proposes a fresh code and fills the boxes. ficha()
 * goes the other way, laying the boxes over the record last shown; Abre compares the two to detect
 * unsaved changes. After a successful save or delete, m_codigo is cleared and Muestra runs again,
 * so the card stays open ready for a new technician.
 */
#include "masters/tecnicos/frmTecnicos.h"

#include "core/basico/estado.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/comun/panel_domicilio.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A QPointer turns null by itself when the card is destroyed, so abierta() gives either a live
// card or nullptr.
QPointer<frmTecnicos> frmTecnicos::s_abierta;

namespace {

// The position here is the index into Permisos and m_chPermisos, so the order must match the
// stored profile. The Permiso_ constants count from 1, hence the "- 1" where one of them is used
// as an index.
const char* const kPermisos[frmVendedores::kNumPermisos] = {
    "Ventas", "Compras", "Abrir cajón", "Movimientos y bancos", "Gestión de artículos",
    "Gestión de clientes", "Listados y estadísticas", "Administrar", "Utilidades",
    "Modificar/eliminar documentos guardados"};

// True means refused, with the message already shown, so a caller only has to return.
bool sinPermiso() {
    if (tecnicos::puedeAdministrar())
        return false;
    ui::dialogos().mensaje(tecnicos::textoAviso(tecnicos::Aviso::SinPermiso), ui::Icono::Aviso);
    return true;
}

}  // namespace

frmTecnicos::frmTecnicos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmVendedores"));
    setWindowTitle(QStringLiteral("Técnicos"));
    aspectoFichas::fondo(this);
    construye();
    s_abierta = this;
}

frmTecnicos::~frmTecnicos() = default;

frmTecnicos* frmTecnicos::abierta() {
    return s_abierta.data();
}

// Builds the widgets once, from the constructor; Muestra fills them later. In the grid the name
// and tax id take row 0, the address panel rows 1 to 4 and the remarks row 5.
void frmTecnicos::construye() {
    using aspectoFichas::caja;
    auto* g = new QGridLayout;
    m_txtCodigo = caja(this, "txtCodigo", 25);
    m_txtCodigo->hide();
    m_txtNombre = caja(this, "txtNombre", 100);
    m_txtDni = caja(this, "txtDni", 25);
    // Rows 1 to 4.
    m_domicilio = new domicilio::Panel(this, g, 1, {QStringLiteral("&Calle:"), 6, 0, true});
    m_txtObservaciones = new QPlainTextEdit(this);
    m_txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    m_txtObservaciones->setFixedHeight(48);
    aspectoFichas::letraCaja(m_txtObservaciones);
    m_txtPassword = caja(this, "txtPassword", 0);
    m_txtRePassword = caja(this, "txtRePassword", 0);
    for (QLineEdit* c : {m_txtPassword, m_txtRePassword})
        c->setEchoMode(QLineEdit::Password);

    using aspectoFichas::etiqueta;
    g->addWidget(etiqueta(this, QStringLiteral("&Nombre:"), m_txtNombre), 0, 0);
    g->addWidget(m_txtNombre, 0, 1, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("NIF / CIF:"), m_txtDni), 0, 4);
    g->addWidget(m_txtDni, 0, 5);
    g->addWidget(etiqueta(this, QStringLiteral("Obser&vaciones:"), m_txtObservaciones), 5, 0);
    g->addWidget(m_txtObservaciones, 5, 1, 1, 5);
    g->setColumnStretch(3, 1);

    auto* marco = new QGroupBox(QStringLiteral("Permisos:"), this);
    auto* gp = new QGridLayout(marco);
    // Boxes run down in columns of five: index 7, "Administrar", goes to row 2, column 1. The
    // password boxes then take column 2, beside the ten rights.
    for (int i = 0; i < frmVendedores::kNumPermisos; ++i) {
        m_chPermisos[i] = new QCheckBox(QString::fromUtf8(kPermisos[i]), marco);
        m_chPermisos[i]->setObjectName(QStringLiteral("chPermisos%1").arg(i));
        gp->addWidget(m_chPermisos[i], i % 5, i / 5);
    }
    // The cash drawer's box is kept from the profile but never shown.
    m_chPermisos[frmVendedores::Permiso_Abrir_Cajon - 1]->hide();
    auto* claves = new QVBoxLayout;
    claves->addWidget(etiqueta(this, QStringLiteral("Password acceso:"), m_txtPassword));
    claves->addWidget(m_txtPassword);
    claves->addWidget(etiqueta(this, QStringLiteral("Reintroducción Password:"), m_txtRePassword));
    claves->addWidget(m_txtRePassword);
    claves->addStretch(1);
    gp->addLayout(claves, 0, 2, 5, 1);

    using aspectoFichas::Boton;
    m_command6 = aspectoFichas::boton(this, Boton::Restaurar, QStringLiteral("command6"));
    m_command3 = aspectoFichas::boton(this, Boton::Borrar, QStringLiteral("command3"));
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {m_command6, m_command3, m_cmdOk, m_command7})
        botones->addWidget(b);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addWidget(marco);
    todo->addLayout(botones);

    // The address panel's boxes are spliced in between the tax id and the remarks, so Tab follows
    // the order on screen.
    QList<QWidget*> orden = {m_txtNombre, m_txtDni};
    orden.append({m_domicilio->cajas().begin(), m_domicilio->cajas().end()});
    orden.append(m_txtObservaciones);
    // Each call links a box to the one before it, which is why the loop starts at 1. The calls
    // must run from first to last for the chain to hold.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(m_command6, &QPushButton::clicked, this, [this] { Restaurar(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { Borrar(); });
}

bool frmTecnicos::enterPasaDeCampo(QWidget* campo) const {
    // The remarks take the line break.
    return campo != m_txtObservaciones && ui::ConTeclas::enterPasaDeCampo(campo);
}

// --- Opening -----------------------------------------------------------------

frmTecnicos* frmTecnicos::Nuevo() {
    if (sinPermiso())
        return nullptr;
    // An open card is only brought to the front. It is not emptied or reloaded, so it may still be
    // on an existing technician, with that technician's code in m_codigo.
    if (frmTecnicos* w = abierta()) {
        w->show();
        w->activateWindow();
        w->raise();
        return w;
    }
    frmTecnicos& w = ui::ventana<frmTecnicos>();
    // This must come before Muestra, which takes the new-technician path only when the code is
    // empty.
    w.m_codigo.clear();
    w.Muestra();
    aspectoFichas::presenta(&w);
    w.m_txtNombre->setFocus();
    return &w;
}

// Returns nullptr only when the right is missing. If the user declines to discard changes, the
// card already open is returned, still on its own technician, so a caller must not assume that the
// result shows codigo. Typed passwords are tested apart because ficha() does not include them.
frmTecnicos* frmTecnicos::Abre(const QString& codigo) {
    if (sinPermiso())
        return nullptr;
    // A card with unsaved changes (or a password typed) is replaced only
    // when the user agrees, as the client card does.
    if (frmTecnicos* w = abierta();
        w && !(w->ficha() == w->m_mostrado && w->m_txtPassword->text().isEmpty() &&
               w->m_txtRePassword->text().isEmpty()) &&
        !ui::dialogos().pregunta(QStringLiteral("La ficha del técnico tiene cambios sin guardar.\n"
                                                "¿Desea descartarlos para abrir el técnico elegido?"),
                                 ui::kTituloAtencion, ui::Icono::Aviso))
        return w;
    // The delete acts at once, so s_abierta is already null when the next card is built and
    // registers itself. With no card open it deletes nullptr, which does nothing.
    delete abierta();  // made anew for the chosen technician
    frmTecnicos& w = ui::ventana<frmTecnicos>();
    w.m_codigo = codigo;
    w.Muestra();
    aspectoFichas::presenta(&w);
    w.m_txtNombre->setFocus();
    return &w;
}

// --- Load --------------------------------------------------------------------

void frmTecnicos::Muestra() {
    // t stays empty when there is no code to load. A failed read and a technician since deleted
    // each give their own message, and whenever t ends up empty the card is set up for a new
    // technician.
    std::optional<tecnicos::Tecnico> t;
    if (!m_codigo.isEmpty()) {
        const tecnicos::Lectura l = tecnicos::carga(m_codigo);
        if (!l.resultado)
            ui::dialogos().mensaje(l.resultado.texto, ui::Icono::Error);
        else if (!l.tecnico)
            ui::dialogos().mensaje(QStringLiteral("El técnico de código ") + m_codigo +
                                       QStringLiteral(" ya no existe. La ficha queda preparada para un técnico nuevo."),
                                   ui::Icono::Informacion);
        t = l.tecnico;
    }
    if (t) {
        muestraTecnico(*t);
        estadoNuevo(false);
        return;
    }
    // A code that could not be loaded must not stay here: Aceptar would hand it to guarda as the
    // technician being edited, and Borrar would try to delete it.
    m_codigo.clear();
    tecnicos::Tecnico vacio;
    // If no code can be proposed, the error is shown and the card still opens with whatever
    // p.codigo holds.
    const tecnicos::Propuesta p = tecnicos::Maximo(Basico::Valores_ConfGen[3] == 1);
    if (!p.resultado)
        ui::dialogos().mensaje(p.resultado.completo(), ui::Icono::Error);
    vacio.Codigo = p.codigo;
    muestraTecnico(vacio);
    estadoNuevo(true);
}

// Fills every box from t and keeps t as the baseline for ficha(). Record and boxes have to change
// together, or Abre would see unsaved changes nobody made.
void frmTecnicos::muestraTecnico(const tecnicos::Tecnico& t) {
    m_mostrado = t;
    m_txtCodigo->setText(t.Codigo);
    m_txtNombre->setText(t.Nombre);
    m_txtDni->setText(t.Dni);
    m_domicilio->muestra(t);
    m_txtObservaciones->setPlainText(t.DatosBancarios);
    for (int i = 0; i < frmVendedores::kNumPermisos; ++i)
        m_chPermisos[i]->setChecked(t.Permisos[i]);
    // A stored password is never shown back.
    m_txtPassword->clear();
    m_txtRePassword->clear();
}

// Restaurar is offered only on a new card and Borrar only on an existing one. The name can be
// typed only while the technician is new; on an edit its box is disabled.
void frmTecnicos::estadoNuevo(bool nuevo) {
    m_command6->setVisible(nuevo);
    m_command3->setVisible(!nuevo);
    m_txtNombre->setEnabled(nuevo);
    m_txtCodigo->setEnabled(nuevo);
}

// Starts from the record last shown, so columns without a box go back to guarda as they were
// loaded. The passwords are not part of the result; Aceptar passes them separately.
tecnicos::Tecnico frmTecnicos::ficha() const {
    tecnicos::Tecnico t = m_mostrado;
    t.Codigo = m_txtCodigo->text();
    t.Nombre = m_txtNombre->text();
    t.Dni = m_txtDni->text();
    // The cast selects just the address part that Tecnico inherits from domicilio::Datos, so this
    // assignment replaces those fields and leaves the rest of t alone.
    static_cast<domicilio::Datos&>(t) = m_domicilio->valor();
    t.DatosBancarios = m_txtObservaciones->toPlainText();
    for (int i = 0; i < frmVendedores::kNumPermisos; ++i)
        t.Permisos[i] = m_chPermisos[i]->isChecked();
    return t;
}

// --- Save, restore, delete --------------------------------------------------------

void frmTecnicos::Aceptar() {
    // Only a notice: the save goes on after it. hayUsuarios is asked only for a new card.
    if (m_codigo.isEmpty() && !tecnicos::hayUsuarios())
        ui::dialogos().mensaje(tecnicos::kAvisoPrimerTecnico, ui::Icono::Informacion);
    const tecnicos::Guardado g =
        tecnicos::guarda(ficha(), m_codigo, {m_txtPassword->text(), m_txtRePassword->text()});
    // A broken rule comes back as aviso and a failed write as resultado, so the two are told apart
    // here. The focus goes to the password for a password warning, otherwise to the name, unless
    // that box is disabled because the card is on an existing technician.
    if (g.aviso != tecnicos::Aviso::Ninguno) {
        ui::dialogos().mensaje(tecnicos::textoAviso(g.aviso), ui::Icono::Aviso);
        if (g.aviso == tecnicos::Aviso::PasswordDistinto || g.aviso == tecnicos::Aviso::PasswordVacio)
            m_txtPassword->setFocus();
        else if (m_txtNombre->isEnabled())
            m_txtNombre->setFocus();
        return;
    }
    if (!g.resultado) {
        // The card keeps everything typed.
        ui::dialogos().mensaje(QStringLiteral("No se ha guardado el técnico; los datos siguen en la ficha.\n") +
                                   g.resultado.completo(),
                               ui::Icono::Error);
        return;
    }
    // An edit ends here too: the card does not stay on the saved technician but moves on to an
    // empty one with the next code.
    m_codigo.clear();
    Muestra();
    m_txtNombre->setFocus();
}

void frmTecnicos::Restaurar() {
    // The boxes are emptied; the code, the rights ticked and the passwords
    // typed stay for the next technician.
    tecnicos::Tecnico vacio;
    vacio.Codigo = m_txtCodigo->text();
    for (int i = 0; i < frmVendedores::kNumPermisos; ++i)
        vacio.Permisos[i] = m_chPermisos[i]->isChecked();
    // The passwords are set aside because muestraTecnico clears both boxes. It also makes the
    // emptied record the new baseline, so the rights carried over do not count as unsaved changes.
    const QString password = m_txtPassword->text();
    const QString repetido = m_txtRePassword->text();
    muestraTecnico(vacio);
    m_txtPassword->setText(password);
    m_txtRePassword->setText(repetido);
    m_txtNombre->setFocus();
}

void frmTecnicos::Borrar() {
    if (!ui::dialogos().pregunta(QStringLiteral("¿ Está seguro de eliminar el presente dependiente ?"),
                                 ui::kTituloAtencion, ui::Icono::Ninguno))
        return;
    // The code comes from m_codigo, the technician the card was opened on, not from a box. If a
    // rule or the database stops the deletion, the card is left as it was.
    const tecnicos::Borrado b = tecnicos::elimina(m_codigo);
    if (b.aviso != tecnicos::Aviso::Ninguno) {
        ui::dialogos().mensaje(tecnicos::textoAviso(b.aviso), ui::Icono::Aviso);
        return;
    }
    if (!b.resultado) {
        ui::dialogos().mensaje(QStringLiteral("No se ha eliminado el técnico.\n") + b.resultado.completo(),
                               ui::Icono::Error);
        return;
    }
    m_codigo.clear();
    Muestra();
    m_txtNombre->setFocus();
}

void frmTecnicos::Localiza_Codigo() {
    // Only a code of five digits is looked up; only a code found fills the
    // boxes, so an unknown one leaves what the user typed.
    m_domicilio->buscaCodigoPostal();
}
