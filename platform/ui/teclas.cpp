#include "platform/ui/teclas.h"

#include "platform/ui/ventanas.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace ui {

namespace {

QWidget* comoWidget(ConTeclas* c) { return dynamic_cast<QWidget*>(c); }

ConTeclas* ventanaDe(QObject* objeto) {
    // A frame that holds the focus itself speaks for its window.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(objeto); marco && marco->widget()) objeto = marco->widget();
    for (QObject* o = objeto; o; o = o->parent()) {
        if (auto* c = dynamic_cast<ConTeclas*>(o)) return c;
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && !qobject_cast<QMdiSubWindow*>(w))
            break;
    }
    return nullptr;
}

void fijaFondo(QWidget* campo, QRgb color) {
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, QColor(color));
    campo->setPalette(p);
}

bool esCampo(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
}

// The child window of the MDI area that holds `objeto`, or null.
QWidget* ventanaHija(QObject* objeto) {
    if (auto* marco = qobject_cast<QMdiSubWindow*>(objeto)) return marco->widget();
    for (QObject* o = objeto; o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Alt and a letter or digit, nothing else held.
bool esTeclaDeAcceso(const QKeyEvent* tecla) {
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
    const QString texto = QKeySequence(tecla->key()).toString();
    return texto.size() == 1 && texto.at(0).isLetterOrNumber();
}

bool activo(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

bool tomaFoco(const QWidget* w) { return activo(w) && (w->focusPolicy() & Qt::TabFocus); }

// A control of the window with the access key pressed; `pestana` is the tab
// of a tab bar, -1 otherwise.
struct Acceso {
    QWidget* control;
    int pestana = -1;
};

std::vector<Acceso> accesos(QWidget* ventana, int tecla) {
    const QKeySequence buscada(QKeyCombination(Qt::AltModifier, Qt::Key(tecla)));
    const auto es = [&](const QString& texto) { return QKeySequence::mnemonic(texto) == buscada; };
    std::vector<Acceso> r;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!activo(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (es(b->text())) r.push_back({w});
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (activo(l->buddy()) && es(l->text())) r.push_back({w});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (es(g->title())) r.push_back({w});
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabEnabled(i) && t->isTabVisible(i) && es(t->tabText(i))) r.push_back({w, i});
        }
    }
    return r;
}

// Where the focus goes for a control: a label's buddy, a group box's first
// field in the tab order, the control itself; null when it takes none.
QWidget* destinoFoco(const Acceso& a) {
    if (auto* l = qobject_cast<QLabel*>(a.control)) return tomaFoco(l->buddy()) ? l->buddy() : nullptr;
    if (auto* g = qobject_cast<QGroupBox*>(a.control); g && !g->isCheckable()) {
        for (QWidget* w = g->nextInFocusChain(); w && w != g; w = w->nextInFocusChain())
            if (g->isAncestorOf(w) && tomaFoco(w)) return w;
        return nullptr;
    }
    return tomaFoco(a.control) ? a.control : nullptr;
}

void actua(const Acceso& a) {
    if (QWidget* foco = destinoFoco(a)) foco->setFocus(Qt::ShortcutFocusReason);
    if (auto* t = qobject_cast<QTabBar*>(a.control)) {
        t->setCurrentIndex(a.pestana);
    } else if (auto* l = qobject_cast<QLabel*>(a.control)) {
        if (auto* b = qobject_cast<QAbstractButton*>(l->buddy())) b->click();
    } else if (auto* g = qobject_cast<QGroupBox*>(a.control)) {
        if (g->isCheckable()) g->setChecked(!g->isChecked());
    } else if (auto* b = qobject_cast<QAbstractButton*>(a.control)) {
        b->click();
    }
}

}  // namespace

bool teclaDeAcceso(QWidget* ventana, int tecla) {
    if (!ventana) return false;
    const std::vector<Acceso> lista = accesos(ventana, tecla);
    if (lista.empty()) return false;
    if (lista.size() == 1) {
        actua(lista.front());
        return true;
    }
    // Shared by several: the focus steps to the one after the focused one.
    size_t actual = lista.size() - 1;
    const QWidget* foco = QApplication::focusWidget();
    for (size_t i = 0; i < lista.size(); ++i)
        if (foco && destinoFoco(lista[i]) == foco) actual = i;
    for (size_t paso = 1; paso <= lista.size(); ++paso) {
        if (QWidget* w = destinoFoco(lista[(actual + paso) % lista.size()])) {
            w->setFocus(Qt::ShortcutFocusReason);
            break;
        }
    }
    return true;
}

void ConTeclas::teclaCerrar() {
    ui::cierra(comoWidget(this));
}

bool ConTeclas::enterPasaDeCampo(QWidget* campo) const { return esCampo(campo); }

bool esEnter(const QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent*>(evento)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

void resalta(QWidget* campo) {
    if (!campo) return;
    fijaFondo(campo, kColorResalte);
    if (auto* caja = qobject_cast<QLineEdit*>(campo)) {
        // A mouse click places the cursor after focus-in; select once it settles.
        QPointer<QLineEdit> p(caja);
        caja->selectAll();
        QTimer::singleShot(0, caja, [p] {
            if (p && p->hasFocus()) p->selectAll();
        });
    } else if (auto* c = qobject_cast<QComboBox*>(campo); c && c->lineEdit()) {
        c->lineEdit()->selectAll();
    } else if (auto* t = qobject_cast<QTextEdit*>(campo)) {
        t->selectAll();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(campo)) {
        p->selectAll();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(campo)) {
        s->selectAll();
    }
}

void quitaResalte(QWidget* campo) {
    if (campo) fijaFondo(campo, kColorNormal);
}

bool FiltroTeclas::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int k = tecla->key();
        if (esTeclaDeAcceso(tecla)) {
            // The focused child window's own access keys win over the bar's.
            QWidget* hija = ventanaHija(objeto);
            if (!hija) break;
            if (evento->type() == QEvent::ShortcutOverride) {
                if (accesos(hija, k).empty()) break;
                evento->accept();
                return true;
            }
            if (teclaDeAcceso(hija, k)) return true;
            break;
        }
        if (k != Qt::Key_F6 && k != Qt::Key_Escape && k != Qt::Key_Return && k != Qt::Key_Enter) break;
        ConTeclas* ventana = ventanaDe(objeto);
        if (!ventana) break;
        QWidget* foco = qobject_cast<QWidget*>(objeto);
        bool esEnter = (k == Qt::Key_Return || k == Qt::Key_Enter);
        if (esEnter && !(foco && ventana->enterPasaDeCampo(foco))) break;
        if (evento->type() == QEvent::ShortcutOverride) {
            // Keep the key from menu shortcuts: the window takes it.
            evento->accept();
            return false;
        }
        if (k == Qt::Key_F6) ventana->teclaAceptar();
        else if (k == Qt::Key_Escape) ventana->teclaCerrar();
        else {
            // Enter acts as Tab: the focus chain decides the next field.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(foco, &tab);
        }
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A list that opens over the box (its completions, a combo's items)
        // and closes again is no leaving or entering of the box: the box
        // stays highlighted, and what was typed is not selected, or the next
        // key would replace it.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason) break;
        if (qobject_cast<QLineEdit*>(objeto) && ventanaDe(objeto)) {
            if (evento->type() == QEvent::FocusIn) resalta(static_cast<QWidget*>(objeto));
            else quitaResalte(static_cast<QWidget*>(objeto));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void instalaFiltroTeclas() {
    static FiltroTeclas* filtro = nullptr;
    if (!filtro && qApp) {
        filtro = new FiltroTeclas(qApp);
        qApp->installEventFilter(filtro);
    }
}

namespace {

// Watches the whole application, so that it sees the press before the
// field filter takes it and sees children the window gains later. A release
// acts only when the last Enter press reached this same window: the press
// that closes a message box lands on the box, and its release, which Qt
// hands to the window once the box is gone, must not run the action again.
class FiltroEnter : public QObject {
public:
    FiltroEnter(QWidget* ventana, std::function<void()> accion)
        : QObject(ventana), m_ventana(ventana), m_accion(std::move(accion)) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(objeto);
        if (!w) return false;
        const bool dentro = w == m_ventana || m_ventana->isAncestorOf(w);
        if (tipo == QEvent::KeyPress) {
            // A press the window's boxes left unused goes on to the frames
            // that hold the window: it still reached the window.
            if (!w->isAncestorOf(m_ventana)) m_pulsado = dentro;
            return false;
        }
        if (k->isAutoRepeat()) return false;
        const bool actua = dentro && m_pulsado;
        m_pulsado = false;
        if (!actua) return false;
        m_accion();
        return true;
    }

private:
    QWidget* m_ventana;
    std::function<void()> m_accion;
    bool m_pulsado = false;
};

}  // namespace

void enterAlSoltar(QWidget* ventana, std::function<void()> accion) {
    // Installed after the field filter, so it runs first; it goes with the window.
    qApp->installEventFilter(new FiltroEnter(ventana, std::move(accion)));
}

}  // namespace ui
