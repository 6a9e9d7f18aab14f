#include "platform/ui/teclas.h"

#include "platform/ui/ventanas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

QWidget* comoWidget(ConTeclas* c) { return dynamic_cast<QWidget*>(c); }

ConTeclas* ventanaDe(QObject* objeto) {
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

}  // namespace

void ConTeclas::teclaCerrar() {
    ui::cierra(comoWidget(this));
}

bool ConTeclas::enterPasaDeCampo(QWidget* campo) const { return esCampo(campo); }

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
        if (qobject_cast<QLineEdit*>(objeto) && ventanaDe(objeto)) resalta(static_cast<QWidget*>(objeto));
        break;
    case QEvent::FocusOut:
        if (qobject_cast<QLineEdit*>(objeto) && ventanaDe(objeto)) quitaResalte(static_cast<QWidget*>(objeto));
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

}  // namespace ui
