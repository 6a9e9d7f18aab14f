#pragma once
// Every window is a single instance, created on first use. A child window
// lives in the main window's MDI area; a dialog (QDialog) stands alone. The
// window is destroyed when it closes; state that must outlive it lives in a
// small state object beside the window, not in the widget.

#include <QDialog>
#include <QMdiArea>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <type_traits>

namespace ui {

// The main window's MDI area, where child windows are placed.
void fijaAreaMdi(QMdiArea* area);
QMdiArea* areaMdi();
// Height of the bar docked at the top of the client area (the button bar),
// which centring leaves out.
void fijaAltoBarra(int pixeles);
int altoBarra();

namespace detalle {
void registra(QWidget* w);
void colocaEnMdi(QWidget* w);
}  // namespace detalle

// The one instance of window T, created on first use.
template <class T>
T& ventana() {
    static QPointer<T> unica;
    if (!unica) {
        unica = new T();
        detalle::registra(unica);
        if constexpr (!std::is_base_of_v<QDialog, T>) detalle::colocaEnMdi(unica);
    }
    return *unica;
}

// Closes a window; inside the MDI area its frame goes with it (closing only
// the inner widget would leave an empty frame behind).
void cierra(QWidget* w);
// The frame of a child window with a fixed border and no maximise box (and
// no minimise box unless asked), shown.
void marcoFijo(QWidget* w, bool conMinimizar);

// A window that reads a whole table or file and writes it back whole never
// writes what a failed read left it showing. When `leido` is false the user
// hears `mensaje` (what could not be read, and why) with kNoSeAbre (kSeCierra
// when `w` is already shown: a read again after a change), and `w`
// closes: one not yet shown never shows, so nothing it holds can be
// accepted. Returns `leido`; the caller stops when it is false (a window in
// the MDI area is gone by then).
bool lecturaCompleta(QWidget* w, bool leido, const QString& mensaje);
// The same for a window that reads settings files: false (the user told
// which by name and why, `w` closed) when one of `rutas` is there but
// cannot be read. `de`, when given, comes first: whose files they are, as
// the user knows them ("Configuración de etiquetas «Precios»: ").
bool ficherosLegibles(QWidget* w, const QStringList& rutas, const QString& de = {});
inline const QString kNoSeAbre = QStringLiteral("La ventana no se abre, para no guardar lo que no se ha podido leer.");
inline const QString kSeCierra = QStringLiteral("La ventana se cierra, para no guardar lo que no se ha podido leer.");

// Closes and destroys every window made by ventana<T>() (tests, shutdown).
void destruyeTodas();

// Top-left corner that centres a window of the given size in a client area
// below a bar of the given height; never negative. Any unit.
QPoint posicionCentrada(QSize cliente, int alto_barra, QSize ventana);
// Places a child window (or its MDI frame) in the middle of the MDI area,
// below the button bar; one larger than that area first gets its content
// scrolled inside a frame the area holds (cabeEn).
void centra(QWidget* w);
// A window whose frame (`w`'s MDI frame, or `w` itself when it stands
// alone) is larger than `area` keeps its controls where and as large as
// they are, scrolled inside a frame bounded to `area`, so every control is
// still reached by mouse and keyboard (the tab order as it was). Nothing
// changes for a window that fits. Whether its content is scrolled now.
bool cabeEn(QWidget* w, QSize area);
// The same against the screen's work area, for a window of its own; one not
// shown yet is also placed (whether it scrolls or not), centred over its
// parent's window with its frame inside the work area.
bool cabeEnPantalla(QWidget* w);
// The width a frame needs for its title bar to show `w`'s title whole: the
// title in bold, as window managers draw it, beside the icon and the
// buttons a window manager adds (the room of five squares of the bar's
// height: the icon, three buttons and their spacing).
int anchoTitulo(const QWidget* w);
// A window of its own whose content scrolls itself (the print preview)
// sized `tamano`, or less where the work area does not hold that, and
// placed as cabeEnPantalla places one not shown yet.
void tamanoEnPantalla(QWidget* w, QSize tamano);

}  // namespace ui
