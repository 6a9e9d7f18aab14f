/*
 * Lays out a fixed-size window of task buttons and sends each click to code outside the class. The
 * menu buttons run the opener registered under their key, while Crear and Localizar work out the
 * document kind and prefer a hook from asistente::enganches() when one is set. Entrar is the way
 * in: it decides whether to show, applies permissions, fills the kinds and then resets the client
 * box. The chosen kind drives the client label, the names offered and the greying of the document
 * buttons. Rellena_Clientes only marks in m_pendientes which names are wanted, and aseguraClientes
 * reads them on first use.
 */
#include "core/principal/frmAsistente.h"

#include "core/principal/MDIPrinc.h"
#include "core/datos/aperturas.h"
#include "core/principal/asistente.h"
#include "core/basico/filas.h"
#include "core/principal/documentos_en_uso.h"
#include "platform/shell/programas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Fifteen twips make a pixel and the fraction is dropped, so 5415 gives 361 and 1615 gives 107.
constexpr int px(int twips) { return twips / 15; }

QRect lugar(int izquierda, int arriba, int ancho, int alto) {
    return {px(izquierda), px(arriba), px(ancho), px(alto)};
}

}  // namespace

frmAsistente::frmAsistente(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmAsistente"));
    setWindowTitle(QStringLiteral("Asistente"));

    // "Nuevo documento:"
    m_fraDocumento = new QGroupBox(QStringLiteral("Nuevo documento:"), this);
    m_fraDocumento->setObjectName(QStringLiteral("fraDocumento"));
    m_fraDocumento->setGeometry(lugar(120, 0, 5415, 2100));
    auto* lblDocumento = new QLabel(QStringLiteral("&Documento:"), m_fraDocumento);
    m_documento = new QComboBox(m_fraDocumento);
    m_documento->setObjectName(QStringLiteral("cmbDocumento"));
    // Installed before m_clientes exists, which is why eventFilter tests that pointer for null.
    m_documento->installEventFilter(this);
    // activated fires only for a choice made by the user; code that sets the index must call
    // Rellena_Clientes itself, as Entrar does.
    connect(m_documento, &QComboBox::activated, this, [this] { Rellena_Clientes(); });
    lblDocumento->setBuddy(m_documento);
    m_lblCliente = new QLabel(QStringLiteral("&Cliente:"), m_fraDocumento);
    m_lblCliente->setObjectName(QStringLiteral("lblCliente"));
    m_clientes = new QComboBox(m_fraDocumento);
    m_clientes->setObjectName(QStringLiteral("cmbClientes"));
    m_clientes->setEditable(true);
    m_clientes->setInsertPolicy(QComboBox::NoInsert);
    m_clientes->installEventFilter(this);
    // The inner line edit gets the clicks and keys made in the text, so it needs the filter as
    // well as the box.
    if (m_clientes->lineEdit())
        m_clientes->lineEdit()->installEventFilter(this);
    m_lblCliente->setBuddy(m_clientes);
    m_locCliente = new QToolButton(m_fraDocumento);
    m_locCliente->setObjectName(QStringLiteral("cmdLocCliente"));
    m_locCliente->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The kind is read at the click: a purchase kind picks a supplier, another one a client.
    // Without a hook, the opener of the matching key runs.
    connect(m_locCliente, &QToolButton::clicked, this, [this] {
        const bool proveedor = asistente::esCompra(tipoElegido());
        if (asistente::enganches().eligeCliente)
            asistente::enganches().eligeCliente(proveedor);
        else
            aperturas::abre(asistente::claveEligeCliente(proveedor));
    });
    m_crear = nuevoBoton(m_fraDocumento, QStringLiteral("Crear"), QStyle::SP_FileIcon);
    m_localizar = nuevoBoton(m_fraDocumento, QStringLiteral("Localizar"), QStyle::SP_FileDialogContentsView);
    m_crear->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_localizar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_crear, &QAbstractButton::clicked, this, &frmAsistente::Crear);
    connect(m_localizar, &QAbstractButton::clicked, this, &frmAsistente::Localizar);
    // Connected only here because Habilita_Botones uses m_crear, m_localizar and m_locCliente,
    // which must exist by then.
    connect(m_documento, &QComboBox::currentIndexChanged, this, [this] { Habilita_Botones(); });
    auto* rejilla = new QGridLayout(m_fraDocumento);
    rejilla->addWidget(lblDocumento, 0, 0);
    rejilla->addWidget(m_documento, 0, 1, 1, 2);
    rejilla->addWidget(m_lblCliente, 1, 0);
    rejilla->addWidget(m_clientes, 1, 1);
    rejilla->addWidget(m_locCliente, 1, 2);
    auto* botonesDoc = new QHBoxLayout;
    botonesDoc->addStretch();
    botonesDoc->addWidget(m_crear);
    botonesDoc->addWidget(m_localizar);
    rejilla->addLayout(botonesDoc, 2, 0, 1, 3);
    rejilla->setColumnStretch(1, 1);

    // "Caja y bancos:"
    m_fraCaja = new QGroupBox(QStringLiteral("Caja y bancos:"), this);
    m_fraCaja->setObjectName(QStringLiteral("fraCaja"));
    m_fraCaja->setGeometry(lugar(120, 2120, 5415, 1615));
    auto* caja = new QHBoxLayout(m_fraCaja);
    const struct {
        const char* texto;
        const char* clave;
        QStyle::StandardPixmap icono;
    } kCaja[] = {{"Alta de movimientos", "mnuMovs", QStyle::SP_FileIcon},
                 {"Localizar movimientos", "mnuLocMovs", QStyle::SP_FileDialogContentsView},
                 {"Cierre de caja", "mnuCierreCaja", QStyle::SP_DialogSaveButton}};
    for (const auto& b : kCaja)
        caja->addWidget(botonDeMenu(m_fraCaja, QString::fromUtf8(b.texto), b.icono, b.clave, true));

    // "Ficheros generales:"
    m_fraFicheros = new QGroupBox(QStringLiteral("Ficheros generales:"), this);
    m_fraFicheros->setObjectName(QStringLiteral("fraFicheros"));
    m_fraFicheros->setGeometry(lugar(5640, 0, 3615, 3735));
    auto* ficherosGrales = new QVBoxLayout(m_fraFicheros);
    const struct {
        const char* texto;
        const char* clave;
        QStyle::StandardPixmap icono;
    } kFicheros[] = {{"Gestión de aparatos", "mnuGestAp", QStyle::SP_ComputerIcon},
                     {"Localizar proveedores", "mnuLocProvs", QStyle::SP_FileDialogContentsView},
                     {"Alta de proveedores", "mnuAltaProvs", QStyle::SP_FileIcon},
                     {"Localizar clientes", "mnuLocCli", QStyle::SP_FileDialogContentsView},
                     {"Alta de clientes", "mnuAltCli", QStyle::SP_FileIcon},
                     {"Localizar artículos", "mnuLocArts", QStyle::SP_FileDialogContentsView},
                     {"Alta de artículos", "mnuAltaArts", QStyle::SP_FileIcon}};
    for (const auto& b : kFicheros)
        ficherosGrales->addWidget(botonDeMenu(m_fraFicheros, QString::fromUtf8(b.texto), b.icono, b.clave));

    // "Utilidades:"
    m_fraUtilidades = new QGroupBox(QStringLiteral("Utilidades:"), this);
    m_fraUtilidades->setObjectName(QStringLiteral("fraUtilidades"));
    m_fraUtilidades->setGeometry(lugar(9360, 0, 1935, 2295));
    auto* utilidades = new QVBoxLayout(m_fraUtilidades);
    // The menu's own commands, so that a missing program is told alike.
    utilidades->addWidget(
        botonDeMenu(m_fraUtilidades, QStringLiteral("Calculadora"), QStyle::SP_DesktopIcon, "mnuCalc", true));
    utilidades->addWidget(botonDeMenu(m_fraUtilidades, QStringLiteral("Bloc de notas"),
                                      QStyle::SP_FileDialogDetailedView, "mnuBloc", true));
    utilidades->addStretch();

    auto* web = new QLabel(QStringLiteral("<a href=\"%1\">Web del programa</a>").arg(asistente::kWebFabricante), this);
    web->setObjectName(QStringLiteral("lblWeb"));
    web->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(web, &QLabel::linkActivated, this, [](const QString& direccion) { shell::abreDocumento(direccion); });
    web->setGeometry(lugar(9360, 2400, 1935, 300));
    web->setVisible(!asistente::kWebFabricante.isEmpty());
    auto* logo = new QLabel(QStringLiteral("<b><i>Ostrevane</i></b>"), this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); font-size: 18px;"));
    logo->setGeometry(lugar(9360, 2760, 1935, 900));

    m_check = new QCheckBox(QStringLiteral("Mostrar el asistente al iniciar Ostrevane"), this);
    m_check->setObjectName(QStringLiteral("Check1"));
    m_check->setGeometry(lugar(120, 3800, 6000, 300));
    // toggled fires for setChecked as well as for a click, so ticking the box from code also
    // writes the setting. If the write fails the user is told, but the box keeps its new state.
    connect(m_check, &QCheckBox::toggled, this, [](bool marcado) {
        if (QString error; !asistente::Graba_Muestra(marcado, &error))
            ui::dialogos().mensaje(error, ui::Icono::Error);
    });

    setFixedSize(px(11430), px(4200));

    // An opener registered while the window is open ungreys its button.
    connect(&aperturas::avisos(), &aperturas::Avisos::cambiado, this, [this] { Habilita_Botones(); });
    // The list of kinds is still empty here, so Crear and Localizar start grey until Entrar fills
    // it.
    Habilita_Botones();
}

// The key is stored as a property for Habilita_Botones to read. The opener is looked up at the
// click, so one registered after the button was built still runs.
QAbstractButton* frmAsistente::botonDeMenu(QWidget* padre, const QString& texto, int icono, const char* clave,
                                          bool bajoIcono) {
    QAbstractButton* boton = nuevoBoton(padre, texto, icono, bajoIcono);
    const QString k = QString::fromLatin1(clave);
    boton->setProperty("clave", k);
    connect(boton, &QAbstractButton::clicked, this, [k] { aperturas::abre(k); });
    return boton;
}

void frmAsistente::Habilita_Botones() {
    for (QAbstractButton* b : std::as_const(m_botones)) {
        const QString clave = b->property("clave").toString();
        // Crear and Localizar carry no key; the chosen kind decides them below.
        if (!clave.isEmpty())
            b->setEnabled(aperturas::existe(clave));
    }
    const QString tipo = tipoElegido();
    if (tipo.isEmpty()) {
        // Nothing chosen: the buttons stay live (they ask for a choice)
        // while some kind of the list can be handed on.
        bool crear = false;
        bool localizar = false;
        // One usable kind is enough: if only the second of two kinds can be created, crear ends
        // true and Crear stays live.
        for (int i = 0; i < m_documento->count(); ++i) {
            const QString t = asistente::Devuelve_Nombre_Interno(m_documento->itemText(i));
            crear = crear || asistente::puedeCrear(t);
            localizar = localizar || asistente::puedeLocalizar(t);
        }
        m_crear->setEnabled(crear);
        m_localizar->setEnabled(localizar);
    } else {
        m_crear->setEnabled(asistente::puedeCrear(tipo));
        m_localizar->setEnabled(asistente::puedeLocalizar(tipo));
    }
    m_locCliente->setEnabled(asistente::puedeElegirCliente(asistente::esCompra(tipo)));
}

// Each button joins m_botones, which Habilita_Botones and boton() walk. The parent widget owns it,
// so the list must not delete it. The unbroken caption is kept as a property because the shown
// text may contain a line break.
QAbstractButton* frmAsistente::nuevoBoton(QWidget* padre, const QString& texto, int icono, bool bajoIcono) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QStringLiteral("cmd") + QString(texto).remove(u' '));
    b->setProperty("caption", texto);
    b->setIcon(style()->standardIcon(QStyle::StandardPixmap(icono)));
    b->setFocusPolicy(Qt::StrongFocus);
    if (bajoIcono) {
        QString dosLineas = texto;
        // Only the last space becomes a break: "Alta de movimientos" puts "movimientos" on the
        // second line. "Calculadora" has no space, gives -1 and stays whole.
        if (const qsizetype espacio = texto.lastIndexOf(u' '); espacio > 0)
            dosLineas[espacio] = u'\n';
        b->setText(dosLineas);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    b->setSizePolicy(QSizePolicy::Expanding, bajoIcono ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    m_botones.append(b);
    return b;
}

// Returns null unless the caption matches exactly, accents and case included. Oculta_Por_Permisos
// uses the result untested, so its captions must stay equal to those in the constructor.
QAbstractButton* frmAsistente::boton(const QString& texto) const {
    for (QAbstractButton* b : m_botones)
        if (b->property("caption").toString() == texto)
            return b;
    return nullptr;
}

bool frmAsistente::Muestra_Al_Inicio() {
    return asistente::Muestra_Al_Inicio();
}

QString frmAsistente::Devuelve_Nombre_Interno(const QString& Documento) {
    return asistente::Devuelve_Nombre_Interno(Documento);
}

// A warning from reading the setting is shown before the decision, so the user sees it even when
// the window then stays closed.
void frmAsistente::Entrar(bool boFuerza) {
    QString aviso;
    const bool alInicio = asistente::Muestra_Al_Inicio(&aviso);
    if (!aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    if (!alInicio && !boFuerza)
        return;
    frmAsistente& w = ui::ventana<frmAsistente>();
    if (alInicio) {
        // A file that could not be read is not written over either: said once.
        const QSignalBlocker sinGrabar(aviso.isEmpty() ? nullptr : w.m_check);
        // After a read without warning the blocker holds null and blocks nothing, so a box that
        // changes to ticked writes the setting through toggled. After a warning only the box
        // changes.
        w.m_check->setChecked(true);
    }
    // Rellena_Clientes must come after Rellena_Documentos: it reads the chosen kind, and it calls
    // Habilita_Botones, which the blocked signals there did not trigger.
    w.Oculta_Por_Permisos();
    w.Rellena_Documentos();
    w.Rellena_Clientes();
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.setFocus();
}

// Runs at each showing and sets visibility both ways, so a change of permissions is followed. The
// two supplier buttons are not tied to a permission here.
void frmAsistente::Oculta_Por_Permisos() {
    m_fraDocumento->setVisible(MDIPrinc::tienePermiso(1) || MDIPrinc::tienePermiso(2));
    m_fraCaja->setVisible(MDIPrinc::tienePermiso(4));
    const bool articulos = MDIPrinc::tienePermiso(5);
    boton(QStringLiteral("Localizar artículos"))->setVisible(articulos);
    boton(QStringLiteral("Alta de artículos"))->setVisible(articulos);
    const bool clientes = MDIPrinc::tienePermiso(6);
    boton(QStringLiteral("Alta de clientes"))->setVisible(clientes);
    boton(QStringLiteral("Localizar clientes"))->setVisible(clientes);
    boton(QStringLiteral("Gestión de aparatos"))->setVisible(clientes);
    m_fraUtilidades->setVisible(MDIPrinc::tienePermiso(9));
}

void frmAsistente::Rellena_Documentos() {
    const asistente::ListaDocumentos l =
        asistente::listaDocumentos(MDIPrinc::tienePermiso(1), MDIPrinc::tienePermiso(2),
                                   documentosEnUso::accesosADocumentos());
    // Without the block, clearing and refilling would fire currentIndexChanged and regrey the
    // buttons against a half-filled list.
    const QSignalBlocker bloqueo(m_documento);
    m_documento->clear();
    m_documento->addItems(l.textos);
    m_documento->setCurrentIndex(l.seleccion);
}

QString frmAsistente::tipoElegido() const {
    return asistente::Devuelve_Nombre_Interno(m_documento->currentText());
}

// Empties the names and notes which ones are wanted, without reading them. m_pendientes has three
// states: true for suppliers, false for clients, and no value when there is nothing to load, as
// when no kind is chosen.
void frmAsistente::Rellena_Clientes() {
    const QString tipo = tipoElegido();
    const QString tecleado = m_clientes->currentText();
    m_clientes->clear();
    m_pendientes.reset();
    if (asistente::esCompra(tipo)) {
        m_lblCliente->setText(QStringLiteral("&Proveedor:"));
        m_pendientes = true;
    } else {
        m_lblCliente->setText(QStringLiteral("&Cliente:"));
        if (!tipo.isEmpty())
            m_pendientes = false;
    }
    // clear() also wipes the edit text of an editable box, so the typed name is put back.
    m_clientes->setEditText(tecleado);
    Habilita_Botones();
}

void frmAsistente::aseguraClientes() {
    // This tests whether a value is held, not the value itself: a held false means clients are
    // still to be read.
    if (!m_pendientes)
        return;
    const bool proveedores = *m_pendientes;
    // Reset before the read, so that a further event finds nothing pending and the names are not
    // added twice.
    m_pendientes.reset();
    const QString tecleado = m_clientes->currentText();
    m_clientes->addItems(asistente::nombres(proveedores));
    // Adding items to an empty combo box selects the first one, which would replace the typed text
    // with a name nobody chose.
    m_clientes->setEditText(tecleado);
}

void frmAsistente::Fija_Cliente(const QString& nombre) {
    m_clientes->setEditText(nombre);
}

void frmAsistente::Crear() {
    const QString tipo = tipoElegido();
    if (tipo.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Seleccione el documento a crear."), ui::Icono::Aviso);
        return;
    }
    const QString cliente = m_clientes->currentText();
    asistente::Enganches& e = asistente::enganches();
    // Receipts have their own hook, which takes just the client; the other kinds pass kind, shown
    // text, corrector and client. With no hook set, both paths fall back to the opener under
    // claveNuevo, which is given only a key.
    if (tipo == asistente::kRecibo) {
        if (e.nuevoRecibo)
            e.nuevoRecibo(cliente);
        else
            aperturas::abre(asistente::claveNuevo(tipo));
        return;
    }
    if (e.creaDocumento)
        e.creaDocumento({tipo, m_documento->currentText(), asistente::corrector(tipo), cliente});
    else
        aperturas::abre(asistente::claveNuevo(tipo));
}

void frmAsistente::Localizar() {
    const QString tipo = tipoElegido();
    if (tipo.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Seleccione el documento a localizar."), ui::Icono::Aviso);
        return;
    }
    asistente::Enganches& e = asistente::enganches();
    // Receipts go straight to their opener by key, so the typed client is not passed on.
    if (tipo == asistente::kRecibo) {
        aperturas::abre(asistente::claveLocalizar(tipo));
        return;
    }
    if (e.localizaDocumento)
        e.localizaDocumento({tipo, m_documento->currentText(), asistente::corrector(tipo), m_clientes->currentText()});
    else
        aperturas::abre(asistente::claveLocalizar(tipo));
}

// A filter runs before its target, so the names are in the box before the click or key that needs
// them is handled. The events are not swallowed here; they go on to the base class.
bool frmAsistente::eventFilter(QObject* objeto, QEvent* evento) {
    // Covers a kind set from code, which fires no activated signal: the label and pending names
    // catch up when the focus leaves.
    if (objeto == m_documento && evento->type() == QEvent::FocusOut)
        Rellena_Clientes();
    if (m_clientes && (objeto == m_clientes || objeto == m_clientes->lineEdit()) &&
        (evento->type() == QEvent::FocusIn || evento->type() == QEvent::MouseButtonPress ||
         evento->type() == QEvent::KeyPress))
        aseguraClientes();
    return QWidget::eventFilter(objeto, evento);
}
