/*
 * Runs the main window: it builds the menus, the button bar and the MDI area from tables and
 * decides what the user can see and start. A click goes to ejecuta, which asks disponible and then
 * tries a registered opener before the built-in commands. What is hidden is kept by control name
 * in m_oculto, and actualiza turns that into the state of the widgets. Permissions are tested
 * against Basico::Perfil_Actual, so Muestra_Opciones belongs after the login. Loading, first
 * activation, exit and the permission test can be supplied through fijaCiclo and fijaPermiso.
 */
#include "core/principal/MDIPrinc.h"

#include "core/datos/aperturas.h"
#include "core/datos/avisos_principal.h"
#include "core/principal/barra_botones.h"
#include "core/datos/compacta.h"
#include "core/basico/estado.h"
#include "core/principal/menu_tabla.h"
#include "core/basico/salida_impresora.h"
#include "core/basico/utilidades.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/ventanas.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

using menuPrincipal::EntradaMenu;
using menuPrincipal::TipoEntrada;

namespace {

// A static inside the function, so the callbacks can be registered before a window exists and do
// not depend on one.
MDIPrinc::Ciclo& ciclo() {
    static MDIPrinc::Ciclo c;
    return c;
}

MDIPrinc::Permiso& permiso() {
    static MDIPrinc::Permiso p;
    return p;
}

// Until main() gives the real test: an empty profile (nobody logged in, or
// no users at all) grants everything; otherwise only a "1" grants.
bool permisoPorDefecto(const QString& perfil, int n) {
    if (perfil.isEmpty()) return true;
    // Permission n is the nth character, counted from 1. With the profile "101", 1 and 3 are
    // granted, 2 is refused, and 4 is refused because it lies past the end.
    return n >= 1 && n <= perfil.size() && perfil.at(n - 1) == u'1';
}

// Commands of this folder, run when no opener of the same key is registered.
const QStringList& incorporadas() {
    static const QStringList k = {QStringLiteral("mnuSalir"), QStringLiteral("mnuCompacta"),
                                  QStringLiteral("mnuBloc"), QStringLiteral("mnuCalc")};
    return k;
}

// The control a bar control or menu entry sits in; "" at the top.
QString padreDe(const QString& control) {
    // Callers climb by repeating this until it returns an empty string, so the parent names in the
    // tables must never form a loop.
    if (const EntradaMenu* e = menuPrincipal::busca(control)) return e->nombrePadre();
    if (const barraBotones::Boton* b = barraBotones::buscaBoton(control)) return QString::fromUtf8(b->panel);
    if (barraBotones::buscaPanel(control)) return QStringLiteral("Picture2");
    return QString();
}

// 0 means that no permission is needed, and it is also the result for a control found in none of
// the tables.
int permisoDe(const QString& control) {
    if (const EntradaMenu* e = menuPrincipal::busca(control)) return e->permiso;
    if (const barraBotones::Boton* b = barraBotones::buscaBoton(control)) return b->permiso;
    if (const barraBotones::Panel* p = barraBotones::buscaPanel(control)) return p->permiso;
    return 0;
}

// Becomes null by itself when the window is destroyed, which is how principal() knows that it has
// to build one.
QPointer<MDIPrinc> g_principal;

}  // namespace

void MDIPrinc::fijaCiclo(Ciclo c) { ciclo() = std::move(c); }

void MDIPrinc::fijaPermiso(Permiso p) { permiso() = std::move(p); }

bool MDIPrinc::tienePermiso(int n) {
    // A registered test replaces the default one completely, including its rule for the empty
    // profile.
    const Permiso& p = permiso();
    return p ? p(Basico::Perfil_Actual, n) : permisoPorDefecto(Basico::Perfil_Actual, n);
}

QStringList MDIPrinc::controlesDePermiso(int n) {
    QStringList r;
    // 0 marks the controls that need no permission; without this exit, asking for 0 would list all
    // of them.
    if (n <= 0) return r;
    for (const EntradaMenu& e : menuPrincipal::tabla())
        if (e.permiso == n) r << e.nombre();
    for (const barraBotones::Panel& p : barraBotones::paneles())
        if (p.permiso == n) r << QString::fromUtf8(p.control);
    for (const barraBotones::Boton& b : barraBotones::botones())
        if (b.permiso == n) r << QString::fromUtf8(b.control);
    return r;
}

MDIPrinc::MDIPrinc(QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("MDIPrinc"));
    setWindowTitle(QStringLiteral("Ostrevane"));

    auto* cliente = new QWidget(this);
    auto* columna = new QVBoxLayout(cliente);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    // The ribbon's container: built by the ribbon front end; the classic
    // design keeps it hidden.
    m_contMenus = new QWidget(cliente);
    m_contMenus->setObjectName(QStringLiteral("contMenus"));
    m_contMenus->hide();
    m_oculto.insert(QStringLiteral("contMenus"), true);
    columna->addWidget(m_contMenus);

    barraBotones::Widgets barra = barraBotones::construye(cliente);
    m_picture2 = barra.picture2;
    m_picture1 = barra.picture1;
    m_cmbImpresora = barra.cmbImpresora;
    m_controles = barra.controles;
    // The bar and the ribbon container join the panels under their own names, so they can be
    // hidden like any other control.
    m_controles.insert(QStringLiteral("Picture2"), m_picture2);
    m_controles.insert(QStringLiteral("contMenus"), m_contMenus);
    m_botones = barra.botones;
    columna->addWidget(m_picture2);
    connect(barra.picture2, &barraBotones::Barra::altoCambiado, this, [this] { actualizaAltoBarra(); });
    for (auto it = m_botones.cbegin(); it != m_botones.cend(); ++it) {
        // The name is copied into the lambda, since the iterator does not outlive the loop.
        const QString control = it.key();
        connect(it.value(), &QToolButton::clicked, this, [this, control] { ejecuta(control); });
    }

    m_area = new QMdiArea(cliente);
    m_area->setObjectName(QStringLiteral("area"));
    m_area->setBackground(QColor(128, 128, 128));
    columna->addWidget(m_area, 1);
    setCentralWidget(cliente);
    ui::fijaAreaMdi(m_area);

    construyeMenus();
    // Openers may be registered after the window is built; each change enables or disables the
    // commands again.
    connect(&aperturas::avisos(), &aperturas::Avisos::cambiado, this, &MDIPrinc::actualiza);
    // What lower code asks of this window without including it.
    const avisosPrincipal::Avisos* avisos = &avisosPrincipal::avisos();
    connect(avisos, &avisosPrincipal::Avisos::fijaEntradaVisible, this, &MDIPrinc::fijaEntradaVisible);
    connect(avisos, &avisosPrincipal::Avisos::muestraOpciones, this, &MDIPrinc::Muestra_Opciones);
    connect(avisos, &avisosPrincipal::Avisos::fijaImpresora, this, &MDIPrinc::Fija_Impresora);
    actualiza();
    // No larger than the screen: on a small one the window would start cut
    // when it is not maximised (no window manager, or one that ignores it).
    QSize tamano(1024, 768);
    // Each dimension is limited separately: with 1366 by 728 available, the window starts at 1024
    // by 728.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size());
    resize(tamano);
}

MDIPrinc::~MDIPrinc() {
    // Withdraws the area only if it is still this window's, so that one registered later by
    // another window is kept.
    if (ui::areaMdi() == m_area) ui::fijaAreaMdi(nullptr);
    ui::fijaAltoBarra(0);
}

// Builds everything in one pass, in table order. A menu must come before its own entries, because
// a parent not yet in menus is not found and the entry would land in the menu bar. A separator
// needs a parent that has already been built, since it is added to it directly.
void MDIPrinc::construyeMenus() {
    QHash<QString, QMenu*> menus;
    for (const EntradaMenu& e : menuPrincipal::tabla()) {
        QMenu* padre = e.padre[0] ? menus.value(e.nombrePadre()) : nullptr;
        QAction* accion = nullptr;
        switch (e.tipo) {
        case TipoEntrada::Menu: {
            auto* menu = new QMenu(e.caption(), padre ? static_cast<QWidget*>(padre) : menuBar());
            menu->setObjectName(e.nombre());
            menus.insert(e.nombre(), menu);
            accion = padre ? padre->addMenu(menu) : menuBar()->addMenu(menu);
            break;
        }
        case TipoEntrada::Separador:
            accion = padre->addSeparator();
            break;
        case TipoEntrada::Orden: {
            accion = padre ? padre->addAction(e.caption()) : menuBar()->addAction(e.caption());
            if (e.tecla) accion->setShortcut(QKeySequence(e.tecla));
            const QString control = e.nombre();
            connect(accion, &QAction::triggered, this, [this, control] { ejecuta(control); });
            break;
        }
        }
        accion->setObjectName(e.nombre());
        m_acciones.insert(e.nombre(), accion);
    }
}

// A name absent from m_oculto counts as visible, so only changes have to be recorded.
bool MDIPrinc::entradaVisible(const QString& control) const { return !m_oculto.value(control, false); }

void MDIPrinc::fijaEntradaVisible(const QString& control, bool visible) {
    // Names that belong to no action, panel or button are ignored, and a request that changes
    // nothing returns early to spare a full refresh.
    if (!m_acciones.contains(control) && !m_controles.contains(control) && !m_botones.contains(control)) return;
    if (entradaVisible(control) == visible) return;
    m_oculto.insert(control, !visible);
    actualiza();
}

// A control inside a hidden menu or panel counts as hidden even when its own entry says visible.
bool MDIPrinc::visibleHastaArriba(const QString& control) const {
    for (QString c = control; !c.isEmpty(); c = padreDe(c))
        if (!entradaVisible(c)) return false;
    return true;
}

// Every level that carries a permission number must be granted; one refusal on a parent blocks all
// that is under it.
bool MDIPrinc::permitidoHastaArriba(const QString& control) const {
    for (QString c = control; !c.isEmpty(); c = padreDe(c)) {
        const int n = permisoDe(c);
        if (n && !tienePermiso(n)) return false;
    }
    return true;
}

bool MDIPrinc::registrada(const QString& clave) const {
    return aperturas::existe(clave) || incorporadas().contains(clave);
}

// A button must pass its own checks and, when its order is a menu entry, those of the entry too,
// so hiding the entry also stops the button. Any other order only needs an opener. For menu
// entries, just orders can run: menus, separators and those marked nuncaDisponible never do.
bool MDIPrinc::disponible(const QString& control) const {
    if (const barraBotones::Boton* b = barraBotones::buscaBoton(control)) {
        if (!visibleHastaArriba(control) || !permitidoHastaArriba(control)) return false;
        const QString orden = QString::fromUtf8(b->orden);
        return menuPrincipal::busca(orden) ? disponible(orden) : aperturas::existe(orden);
    }
    const EntradaMenu* e = menuPrincipal::busca(control);
    if (!e || e->tipo != TipoEntrada::Orden || e->nuncaDisponible) return false;
    return visibleHastaArriba(control) && permitidoHastaArriba(control) && registrada(e->claveOrden());
}

bool MDIPrinc::ejecuta(const QString& control) {
    // Checked again at the click because actualiza does not look at permissions when it enables a
    // control.
    if (!disponible(control)) return false;
    if (const barraBotones::Boton* b = barraBotones::buscaBoton(control)) {
        const QString orden = QString::fromUtf8(b->orden);
        if (menuPrincipal::busca(orden)) return ejecuta(orden);
        return aperturas::abre(orden);
    }
    const QString clave = menuPrincipal::busca(control)->claveOrden();
    // A registered opener goes first, so it can take the place of a built-in command with the same
    // key; the built-in one runs only if abre returns false.
    return aperturas::abre(clave) || ejecutaIncorporada(clave);
}

// Works on an order key and not on a control name, so visibility and permissions, which belong to
// controls, are not consulted.
bool MDIPrinc::ejecutaOrden(const QString& clave) {
    if (!registrada(clave)) return false;
    return aperturas::abre(clave) || ejecutaIncorporada(clave);
}

bool MDIPrinc::ejecutaIncorporada(const QString& clave) {
    if (clave == QLatin1String("mnuSalir")) {
        // Goes through closeEvent, which may refuse. The command still counts as run, so the
        // result is true either way.
        close();
    } else if (clave == QLatin1String("mnuCompacta")) {
        Basico::Compacta_Bases();
    } else if (clave == QLatin1String("mnuBloc")) {
        Basico::Abre_Bloc_Notas();
    } else if (clave == QLatin1String("mnuCalc")) {
        Basico::Abre_Calculadora();
    } else {
        return false;
    }
    return true;
}

// Recomputes the state of every widget from m_oculto and the registered openers, so it can be
// called at any time and as often as needed. Anything that changes m_oculto must call it
// afterwards, or the screen keeps the old state.
void MDIPrinc::actualiza() {
    for (const EntradaMenu& e : menuPrincipal::tabla()) {
        QAction* a = m_acciones.value(e.nombre());
        // Entries without an action are passed over.
        if (!a) continue;
        a->setVisible(entradaVisible(e.nombre()));
        if (e.tipo == TipoEntrada::Orden)
            a->setEnabled(!e.nuncaDisponible && registrada(e.claveOrden()) && visibleHastaArriba(e.nombre()));
    }
    // With every menu of the bar hidden (the ribbon design) the bar goes too.
    bool algunaArriba = false;
    for (const EntradaMenu& e : menuPrincipal::tabla())
        if (!e.padre[0] && entradaVisible(e.nombre())) algunaArriba = true;
    menuBar()->setVisible(algunaArriba);
    for (auto it = m_controles.cbegin(); it != m_controles.cend(); ++it) it.value()->setVisible(entradaVisible(it.key()));
    for (const barraBotones::Boton& b : barraBotones::botones()) {
        const QString control = QString::fromUtf8(b.control);
        QToolButton* boton = m_botones.value(control);
        if (!boton) continue;
        boton->setVisible(entradaVisible(control));
        const QString orden = QString::fromUtf8(b.orden);
        const EntradaMenu* e = menuPrincipal::busca(orden);
        // Here e decides which rule applies: a button tied to a menu entry follows that entry's
        // key, and any other needs an opener for its own order.
        boton->setEnabled(e ? !e->nuncaDisponible && registrada(e->claveOrden()) : aperturas::existe(orden));
    }
    actualizaAltoBarra();
}

void MDIPrinc::actualizaAltoBarra() {
    // A hidden bar counts as height 0, because the widget keeps its last height while hidden.
    ui::fijaAltoBarra(entradaVisible(QStringLiteral("Picture2")) ? m_picture2->height() : 0);
}

// With the profile "11", permissions 1 and 2 are granted and the controls of 3 to 9 are hidden. It
// writes m_oculto directly, so the widgets are refreshed once at the end and not once per control.
// It only hides: controls hidden earlier are not shown again.
void MDIPrinc::Muestra_Opciones() {
    for (int n = 1; n <= 9; ++n) {
        if (tienePermiso(n)) continue;
        for (const QString& control : controlesDePermiso(n)) m_oculto.insert(control, true);
    }
    actualiza();
}

void MDIPrinc::Rellena_Impresoras() {
    impresion::Impresora& imp = impresion::impresora();
    const salidaImpresora::Lista l = salidaImpresora::lista(imp.impresoras(), imp.DeviceName());
    m_cmbImpresora->clear();
    m_cmbImpresora->addItems(l.entradas);
    m_cmbImpresora->setCurrentIndex(l.seleccion);
    // The output in effect is the one shown: with no installed printer in
    // effect (none installed, or the current one gone) that is the preview,
    // and the printouts that take the printer as it is go there too instead
    // of failing on a printer nobody can see.
    if (l.seleccion == 0)
        imp.usaVistaPrevia();
}

void MDIPrinc::Fija_Impresora() {
    salidaImpresora::aplica(impresion::impresora(), m_cmbImpresora->currentIndex(), m_cmbImpresora->currentText());
}

void MDIPrinc::Configura_Monedas() { aperturas::abre(QStringLiteral("mnuEuro")); }

void MDIPrinc::Configura_Impuestos() { aperturas::abre(QStringLiteral("mnuIvas")); }

// Runs the load callback once. m_cargada is set before the call, so a callback that shows the
// window does not come back in through showEvent. It also arms the first activation, which event()
// waits for.
void MDIPrinc::Carga() {
    if (m_cargada) return;
    m_cargada = true;
    m_primeraActivacion = true;
    if (ciclo().carga) ciclo().carga(*this);
}

void MDIPrinc::primeraActivacion() {
    if (ciclo().primeraActivacion) ciclo().primeraActivacion(*this);
}

bool MDIPrinc::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && m_primeraActivacion) {
        // Cleared before any dialog opens: the activations those dialogs
        // cause do nothing.
        m_primeraActivacion = false;
        // Queued, so the activation event is fully handled before the callback runs and can open
        // its dialogs.
        QMetaObject::invokeMethod(this, &MDIPrinc::primeraActivacion, Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

void MDIPrinc::showEvent(QShowEvent* e) {
    // The login loads the window while it is still hidden; this covers a window shown without that
    // step.
    if (!m_cargada) Carga();
    QMainWindow::showEvent(e);
}

// The order matters: the exit question comes first, then the working windows, and the unload
// callback runs only when nothing can refuse any more.
void MDIPrinc::closeEvent(QCloseEvent* e) {
    if (ciclo().pideSalida && !ciclo().pideSalida(*this)) {
        e->ignore();
        return;
    }
    // The working windows close first; one that refuses keeps the program.
    for (QMdiSubWindow* s : m_area->subWindowList()) {
        if (!s->close()) {
            e->ignore();
            return;
        }
    }
    if (ciclo().descarga) ciclo().descarga(*this);
    e->accept();
}

// The window is created at the first call and has no parent, so destruyePrincipal has to delete
// it. A call made after that builds a new window.
MDIPrinc& principal() {
    if (!g_principal) g_principal = new MDIPrinc();
    return *g_principal;
}

// Does nothing when no window exists. Qt needs widgets to be destroyed while the application
// object is still alive.
void destruyePrincipal() { delete g_principal.data(); }
