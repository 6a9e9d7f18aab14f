#pragma once
// The main window: the menu bar, the button bar with the output choice, and
// the MDI area every working window opens in.
//
// Commands. Every menu entry and button runs its command through ejecuta(),
// which refuses what the user cannot reach: a hidden entry (itself or a menu
// above it hidden by the permission profile or by the document kinds in
// use), an entry never available, a command whose permission the profile
// denies (checked again, whatever is shown), and a command nobody has
// registered yet. Commands live in the opener registry (aperturas.h) under
// the keys of menu_tabla.h; "&Salir", "C&ompactar las bases de datos",
// "&Bloc de Notas" and "&Calculadora" are built in (a registered opener of
// the same key takes their place). An entry whose key is not registered is
// shown greyed, and so its shortcut does nothing either.
//
// Hooks filled by main():
//   - fijaPermiso: the permission test, frmVendedores::Tiene_Permiso
//     (masters/ is built after core/, so core cannot call it itself).
//     Until it is set, an empty profile grants everything and any other
//     grants permission n only when its n-th character is "1".
//   - fijaCiclo: the life-cycle steps.
//       carga               the load; Carga() runs it once per window, and
//                           showing the window runs Carga() when nobody
//                           did. It must fill the output choice
//                           (Rellena_Impresoras) and apply the document
//                           kinds in use (documentosEnUso::
//                           Inicializa_Acceso_A_Documentos); the window
//                           does neither by itself.
//       primeraActivacion   run once, just after the first activation
//                           following Carga() (queued, so its modal
//                           dialogs do not run inside the activation
//                           event); boPrimera_Activacion is already false.
//       pideSalida          asked on every close request ("&Salir", the
//                           close box, the session ending); false keeps
//                           the window open. Unset: the close goes on.
//       descarga            run after the working windows have closed,
//                           before the window goes.
//
// At 800 pixels wide the button bar takes a second row (barra_botones.h).
//
// The modern design (ribbon) hides the nine menus of the bar and Picture2
// through fijaEntradaVisible, which also silences every shortcut below them.
//
// F6 is both the shortcut of "&Reparaciones" and the accept key of the
// working windows: inside a window that takes part in the shared keys the
// window gets it (the shared key filter keeps it from the menu).

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QComboBox;
class QMdiArea;
class QMenu;
class QToolButton;

class MDIPrinc : public QMainWindow {
    Q_OBJECT
public:
    struct Ciclo {
        std::function<void(MDIPrinc&)> carga;
        std::function<void(MDIPrinc&)> primeraActivacion;
        std::function<bool(MDIPrinc&)> pideSalida;
        std::function<void(MDIPrinc&)> descarga;
    };
    static void fijaCiclo(Ciclo c);

    using Permiso = std::function<bool(const QString& perfil, int n)>;
    static void fijaPermiso(Permiso p);
    // Permission n for the logged-in user (Basico::Perfil_Actual).
    static bool tienePermiso(int n);

    // Menu entries and bar controls that permission n hides, in table order.
    static QStringList controlesDePermiso(int n);

    explicit MDIPrinc(QWidget* padre = nullptr);
    ~MDIPrinc() override;

    // The load: runs the cycle's `carga` once; boPrimera_Activacion is true
    // from here until the first activation.
    void Carga();
    bool cargada() const { return m_cargada; }
    bool boPrimera_Activacion() const { return m_primeraActivacion; }

    // Hides every entry and button of each permission the profile denies.
    // It never shows anything.
    void Muestra_Opciones();
    // Fills the output choice: "Vista Previa", "Generar fichero PDF", then
    // the installed printers; the current printer is selected, else the
    // preview.
    void Rellena_Impresoras();
    // Makes the output choice the destination of impresion::impresora();
    // every printout calls it first.
    void Fija_Impresora();

    // The currency and tax settings, modal (first run and their menu
    // entries).
    void Configura_Monedas();
    void Configura_Impuestos();

    // Visibility of a menu entry, separator or menu, or of a bar control
    // (a button, a panel, Picture1, Picture2, contMenus), by control name.
    // This is the entry's own state; a menu above it may still hide it.
    bool entradaVisible(const QString& control) const;
    void fijaEntradaVisible(const QString& control, bool visible);
    // Whether choosing the entry or clicking the button would run its
    // command now (visible all the way up, granted, registered).
    bool disponible(const QString& control) const;
    // Runs the command of a menu entry or a button; false when refused.
    bool ejecuta(const QString& control);
    // A command by its key, as the menus run it (its opener, or one built
    // in), whatever the menus show: the ribbon, which hides them, checks
    // its own rights before it calls these.
    bool ordenDisponible(const QString& clave) const { return registrada(clave); }
    bool ejecutaOrden(const QString& clave);

    QWidget* Picture2() const { return m_picture2; }
    QWidget* Picture1() const { return m_picture1; }
    QWidget* contMenus() const { return m_contMenus; }
    QComboBox* cmbImpresora() const { return m_cmbImpresora; }
    QMdiArea* area() const { return m_area; }
    QAction* accion(const QString& control) const { return m_acciones.value(control); }
    QToolButton* boton(const QString& control) const { return m_botones.value(control); }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construyeMenus();
    bool visibleHastaArriba(const QString& control) const;
    bool permitidoHastaArriba(const QString& control) const;
    bool registrada(const QString& clave) const;
    bool ejecutaIncorporada(const QString& clave);
    void actualiza();
    // The bar's height for the centring of windows outside the MDI area.
    void actualizaAltoBarra();
    void primeraActivacion();

    QMdiArea* m_area = nullptr;
    QWidget* m_contMenus = nullptr;
    QWidget* m_picture2 = nullptr;
    QWidget* m_picture1 = nullptr;
    QComboBox* m_cmbImpresora = nullptr;
    QHash<QString, QAction*> m_acciones;      // menu entries, separators and menus
    QHash<QString, QWidget*> m_controles;     // bar panels and containers
    QHash<QString, QToolButton*> m_botones;
    QHash<QString, bool> m_oculto;            // controls hidden by the program
    bool m_cargada = false;
    bool m_primeraActivacion = false;
};

// The one main window, created on first use.
MDIPrinc& principal();
// Destroys it (tests; the next principal() makes a new one).
void destruyePrincipal();
