#pragma once
// The keys every window shares: F6 accepts, Esc closes, Enter moves to the
// next field; a focused text box is highlighted with its text selected. One
// event filter on the application sees every key first, and acts only inside
// windows that take part (those deriving from ConTeclas), so Qt's own
// dialogs keep their usual keys.

#include <QColor>
#include <QObject>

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

// Installs the filter on the application once.
void instalaFiltroTeclas();

}  // namespace ui
