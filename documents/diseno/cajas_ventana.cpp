/*
 * Carries text between input widgets and their owner as plain strings. One function picks the
 * setter by widget class; the other turns each edit back into a string tagged with the box's name.
 * Multi-line text uses CR LF outside the widget and bare LF inside it.
 */
#include "documents/diseno/cajas_ventana.h"

#include "documents/diseno/formas_diseno.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace cajasVentana {

void muestra(QWidget* caja, const QString& valor) {
    // Holds back the box's signals until return, so a value set by the program does not reach the
    // callback installed by conecta.
    const QSignalBlocker bloqueo(caja);
    if (auto* c = qobject_cast<QLineEdit*>(caja))
        c->setText(valor);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(caja))
        t->setPlainText(diseno::deCrLf(valor));
    else if (auto* ch = qobject_cast<QCheckBox*>(caja))
        ch->setChecked(valor == QStringLiteral("1"));
    else if (auto* l = qobject_cast<QLabel*>(caja))
        l->setText(valor);
}

void conecta(QObject* contexto, const QHash<QString, QWidget*>& cajas,
             const std::function<void(const QString&, const QString&)>& cambio) {
    for (auto it = cajas.cbegin(); it != cajas.cend(); ++it) {
        // Copied into the lambdas, which outlive the iterator. Labels match no branch below, so
        // they are never reported.
        const QString nombre = it.key();
        if (auto* c = qobject_cast<QLineEdit*>(it.value()))
            QObject::connect(c, &QLineEdit::textChanged, contexto, [cambio, nombre](const QString& t) { cambio(nombre, t); });
        else if (auto* t = qobject_cast<QPlainTextEdit*>(it.value()))
            QObject::connect(t, &QPlainTextEdit::textChanged, contexto,
                             [cambio, nombre, t] { cambio(nombre, diseno::aCrLf(t->toPlainText())); });
        else if (auto* ch = qobject_cast<QCheckBox*>(it.value()))
            QObject::connect(ch, &QCheckBox::toggled, contexto, [cambio, nombre](bool v) {
                cambio(nombre, v ? QStringLiteral("1") : QStringLiteral("0"));
            });
    }
}

}  // namespace cajasVentana
