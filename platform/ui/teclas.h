#pragma once
// The keys every window shares: F6 accepts, Esc closes, Enter moves to the
// next field; a focused text box is highlighted with its text selected. One
// event filter on the application sees every key first, and acts only inside
// windows that take part (those deriving from ConTeclas), so Qt's own
// dialogs keep their usual keys.
//
// Access keys (Alt+letter): a child window of the MDI area shares its top
// window with the main menu bar, so Qt would treat "&Clientes" of the window
// and "&Compras" of the bar as one ambiguous shortcut. The filter lets the
// focused child window answer first: a visible, enabled button, check box,
// tab, group box or label with a buddy of that window whose access key is
// the one pressed acts, and the bar only gets the keys the window lacks.

#include <QColor>
#include <functional>
#include <QObject>

class QEvent;
class QWidget;

namespace ui {

// Mixin for windows that take part in the shared keys.
class ConTeclas {
public:
    virtual ~ConTeclas() = default;
    // F6 (and the accept button): nothing unless the window overrides it.
    virtual void teclaAceptar() {}
    // Esc: closes the window unless it overrides it.
    virtual void teclaCerrar();
    // Enter on a field moves on; a window may keep Enter for itself.
    virtual bool enterPasaDeCampo(QWidget* campo) const;
};

// Old colours: &H80FFFF pale yellow when focused, &HFFFFFF white.
inline constexpr QRgb kColorResalte = qRgb(255, 255, 128);
inline constexpr QRgb kColorNormal = qRgb(255, 255, 255);

// Highlights a text box (line, combo, text or spin box) and selects its
// whole text; and gives it the normal white back.
void resalta(QWidget* campo);
void quitaResalte(QWidget* campo);

class FiltroTeclas : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// What Alt+letter does inside `ventana` (a child window of the MDI area):
// the control whose access key it is acts, and true is returned; false when
// no visible, enabled control of the window has that access key. With two
// or more, the focus moves to the next of them and none acts.
bool teclaDeAcceso(QWidget* ventana, int tecla);

// A key press of Return or Enter (a window that keeps Enter for itself acts
// on the press alone, so the key acts once).
bool esEnter(const QEvent* evento);

// Installs the filter on the application once.
void instalaFiltroTeclas();

// Enter released anywhere in the window runs `accion` (its press has
// already moved the focus along the boxes), once for each press that reached
// the window: the release of an Enter that closed a message box does not.
void enterAlSoltar(QWidget* ventana, std::function<void()> accion);

}  // namespace ui
