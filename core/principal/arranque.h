#pragma once
// The road from the program start to the main window and back out: the
// restore of a missing master database, the login (frmAcceso), the main
// window's load, its first activation (first-run set-up and the start-up
// windows) and the close with the shutdown copy of Ventas.mdb.
//
// Core may not reach the later folders. What it needs of them comes through
// the places of Enganches, which main() fills, and through the opener
// registry (aperturas.h) under the keys below; an empty place or a key
// nobody registered is skipped.

#include <QString>
#include <QStringList>
#include <functional>

class MDIPrinc;

namespace arranque {

// The file the login looks for in the data folder before making it the
// current folder: the program itself.
inline const QString kFicheroPrograma = QStringLiteral("ostrevane");
inline const QString kCopiaCierre = QStringLiteral("dll.vrq");
inline const QString kMarcaPrimerArranque = QStringLiteral("ConfIni.ini");
inline const QString kConfGen = QStringLiteral("ConfGen.jpg");

inline const QString kSinServidor =
    QStringLiteral("No se logró establecer la ruta con el servidor remoto. Repase ésta");
inline const QString kPasswordNoValido = QStringLiteral("El password no es válido.");
inline const QString kResolucion = QStringLiteral("Se recomienda una resolución mínima de 800x600");
inline const QString kPrimerArranque1 =
    QStringLiteral("A continuación se procederá a configurar los parámetros básicos del programa.\n"
                   "En caso de duda, simplemente pulse sobre Ok o Aceptar.");
inline const QString kPrimerArranque2 =
    QStringLiteral("Recuerde: tan sólo se han configurado los parámetros básicos.\n"
                   "Más tarde deberá configurar otros parámetros como impresiones, etc. desde la sección de "
                   "configuraciones.");
// The shutdown copy failed: %1 the reason, %2 the copy kept.
inline const QString kCopiaCierreFallida =
    QStringLiteral("No se pudo hacer la copia de cierre de Ventas.mdb: %1\n"
                   "%2 Haga una copia de seguridad de la carpeta de datos "
                   "y consulte a su servicio técnico antes de seguir trabajando.");
// What copiaConservada() says of the copy a failed close leaves.
inline const QString kCopiaAnteriorSana = QStringLiteral("Se conserva la copia anterior, %1, del %2, que está sana.");
inline const QString kCopiaAnteriorDanada =
    QStringLiteral("La copia anterior, %1, del %2, también está dañada (%3) y no sirve para recuperar los datos.");
inline const QString kCopiaAnteriorSinComprobar =
    QStringLiteral("Se conserva la copia anterior, %1, del %2, que no se ha podido comprobar (%3).");
inline const QString kSinCopiaAnterior = QStringLiteral("No hay ninguna copia anterior (%1).");
inline const QString kPreguntaSalir = QStringLiteral("¿Realmente desea salir de la aplicación?");

// Opener keys. The currency and tax dialogs are the menu's own entries
// (modal; the first-run set-up opens them too). The start-up windows are
// opened by the first activation in this order; each opener decides itself
// whether its window has anything to show (the assistant as Entrar(false),
// the below-minimum list as Entrar(false), the revisions as Entrar(true),
// the agenda when Inicia_Agenda allows it).
inline const QString kAbreMonedas = QStringLiteral("mnuEuro");
inline const QString kAbreImpuestos = QStringLiteral("mnuIvas");
inline const QString kAbreConfGral = QStringLiteral("mnuConfGral");
inline const QString kAbreAsistente = QStringLiteral("inicio.asistente");
inline const QString kAbreMinimos = QStringLiteral("inicio.minimos");
inline const QString kAbreRevisiones = QStringLiteral("inicio.revisiones");
inline const QString kAbreAgenda = QStringLiteral("inicio.agenda");
inline const QString kAbreConsejo = QStringLiteral("inicio.consejo");  // the tip of the day, not modal

// The login's outcome for one user.
struct Acceso {
    bool aceptado = false;
    QString perfil;  // "" for a Null profile
};

struct Enganches {
    // Checks the typed password of a user of Vendedores (and renews its
    // stored form when it is accepted in an old one). Never stores or
    // shows the typed text. Unset: every login is refused.
    std::function<Acceso(const QString& nombre, const QString& tecleado)> compruebaAcceso;
    // The run's user state: no users at all (every permission), or a user
    // logged in with a profile. Basico::Usuario_Actual and Perfil_Actual
    // are set by the login in any case.
    std::function<void()> iniciaSinUsuarios;
    std::function<void(const QString& nombre, const QString& perfil)> iniciaSesion;
    // The currency globals (frmMonedas::Establece_Valores).
    std::function<void()> estableceMonedas;
    // Shows a picture behind the main window's children (frmLogo).
    std::function<void(const QString& ruta)> muestraFondo;
    // Ends the program at once. Unset: the event loop is left.
    std::function<void()> termina;
    // The front end for a screen that many twips wide: whether the ribbon
    // is chosen (it may ask, the first time). Unset: the classic menus.
    std::function<bool(int anchoPantalla)> disenoModerno;
    // Builds the ribbon in contMenus and selects its first tab; run by the
    // first activation in both designs (the classic one keeps it hidden).
    std::function<void(MDIPrinc&)> construyeCinta;
    // What the first actions of a run need, made ready once the first
    // activation is done, from the event loop (after the windows it showed
    // are painted): the article locator's first search.
    std::function<void()> enReposo;
};

Enganches& enganches();

// Program start: Ventas.mdb restored from dll.vrq when missing (made empty
// when there is no copy either), then the login (frmAcceso::Entrar).
void inicia();

// The life cycle of the main window, as MDIPrinc::Ciclo.
void Carga(MDIPrinc& principal);
void Primera_Activacion(MDIPrinc& principal);
bool Pide_Salida(MDIPrinc& principal);
void Descarga(MDIPrinc& principal);
// Installs the four above in MDIPrinc.
void fijaCiclo();
// Shows the main window (loading it first when that has not happened yet),
// maximised and active.
void Muestra_Principal();

// Pieces of the above, on their own.
// ConfIni.ini with the single line "0"; false when it could not be written.
bool Marca_Primer_Arranque();
// The first-run set-up, when ConfIni.ini is missing or the folder holds no
// taxes at all (Basico::faltanImpuestos): a box, the marker, the
// currency and tax dialogs (MDIPrinc::Configura_Monedas and
// Configura_Impuestos), a box. Whether it ran.
bool Configuracion_Inicial(MDIPrinc& principal);
// ConfGen.jpg into Basico::Valores_ConfGen (1) to (5); zeros without it.
// An item that is no number or no byte keeps its value; it, or a file that
// is not a plain file, is named in `aviso` ("" when all was well).
void Lee_ConfGen(QString* aviso = nullptr);
// Whether a screen of that width in pixels is narrower than recommended.
bool resolucionInsuficiente(int anchoPixeles);
// The nine menus of the bar, hidden with the button bar and its output
// panel when the ribbon stands in for them.
const QStringList& menusClasicos();
// The background picture named by Fondo.ini, when both exist: its path,
// else "". A Fondo.ini that is not a plain file is said in `aviso`.
QString rutaFondo(QString* aviso = nullptr);
// Whether confcon.txt asks for the tip of the day; its messages in `aviso`.
bool muestraConsejo(QString* aviso = nullptr);
// Ventas.mdb copied over dll.vrq of the data folder, under a read lock,
// through a scratch file that is checked before it replaces the old copy
// (Basico::copiaBaseComprobada): a damaged database or a failure leaves the
// old copy whole. A copy made of a file nothing wrote into meanwhile is
// recorded (Basico::anotaVentasComprobada), so the next start need not check
// every page again. While the record says that neither file changed since
// (Basico::copiaIgualQueVentas) the copy is not made again, but the kept one
// is checked instead: whatever dll.vrq the close leaves, its bytes were
// checked by it. Whether dll.vrq holds Ventas.mdb; else the reason in Spanish.
bool Copia_Cierre(QString* error = nullptr);
// What a close that could not copy leaves: dll.vrq with its date, checked
// now (sound, damaged too, or not checkable), or that there is none.
QString copiaConservada();
// Leaves the program now (the place in Enganches, else the event loop).
void terminaPrograma();
// Whether the program was left before main() entered its event loop: main()
// then does not enter it (an exit asked for before it would be lost, and
// the start may let events run after asking).
bool terminadoAntesDelBucle();

}  // namespace arranque
