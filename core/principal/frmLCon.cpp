/*
 * Lends a one-line control a roomy editor and brings the result back. Entrar records the control
 * in file-wide pointers, has modalUnico show the dialog and loads it through prepara. Enter or the
 * button leads to Aceptar, which writes to the recorded control, and respuesta then tells Entrar
 * whether the edit was accepted or dropped. The pointers and g_abierto are shared by every caller,
 * so Entrar never opens a second editor over the first.
 */
#include "core/principal/frmLCon.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/filas.h"
#include "core/dialogos/modal_unico.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// QPointer turns null when its widget is destroyed, so a control that goes away while the editor
// is open leaves no dangling reference.
QPointer<QWidget> g_control;
QPointer<QWidget> g_ventana;
bool g_abierto = false;

constexpr int kTwipsPorPixel = 15;
// Integer division drops the fraction: 195 twips become 13 pixels, and 100 become 6.
constexpr int pxLCon(int twips) { return twips / kTwipsPorPixel; }

// Null for a combo box that is not editable, as for the multi-line boxes.
QLineEdit* cajaDe(QWidget* control) {
    if (auto* l = qobject_cast<QLineEdit*>(control))
        return l;
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->lineEdit();
    return nullptr;
}

void cursorAlFinal(QWidget* control) {
    if (QLineEdit* l = cajaDe(control)) {
        l->deselect();
        l->setCursorPosition(int(l->text().size()));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        p->moveCursor(QTextCursor::End);
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
        t->moveCursor(QTextCursor::End);
    }
}

}  // namespace

frmLCon::frmLCon(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmLCon"));
    setWindowTitle(QStringLiteral("Concepto Largo"));
    aspectoDialogo::fondoAzulVioleta(this);

    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(QStringLiteral("Text1"));
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    aspectoDialogo::letraAzul(m_texto, aspectoDialogo::tahomaNegrita());
    QPalette p = m_texto->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    m_texto->setPalette(p);
    m_texto->installEventFilter(this);
    m_texto->move(pxLCon(60), pxLCon(60));

    m_ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    m_ok->setText(QStringLiteral("Aceptar"));
    connect(m_ok, &QPushButton::clicked, this, &frmLCon::Aceptar);
    // Both children exist by now, as resizeEvent needs them; 7200 x 4200 twips give 480 x 280
    // pixels.
    resize(pxLCon(7200), pxLCon(4200));
}

void frmLCon::prepara(const QString& texto) {
    m_aceptado = false;
    m_texto->setPlainText(texto);
    m_texto->moveCursor(QTextCursor::End);
}

bool frmLCon::abierto() { return g_abierto; }
QWidget* frmLCon::control() { return g_control; }
QWidget* frmLCon::ventanaEntrada() { return g_ventana; }

QString frmLCon::textoDe(const QWidget* control) {
    if (auto* l = qobject_cast<const QLineEdit*>(control))
        return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(control))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(control))
        return t->toPlainText();
    return {};
}

void frmLCon::fijaTexto(QWidget* control, const QString& texto) {
    if (auto* l = qobject_cast<QLineEdit*>(control))
        l->setText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setEditText(texto);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->setPlainText(texto);
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        t->setPlainText(texto);
}

void frmLCon::Entrar(QWidget* Objeto_Entrada, QWidget* FEntrada) {
    g_control = Objeto_Entrada;
    g_ventana = FEntrada;
    // A call made while the editor is open ends here: Aceptar will write to the new control, but
    // the text being edited is not reloaded.
    if (g_abierto)
        return;
    g_abierto = true;
    const QString texto = textoDe(Objeto_Entrada);
    const QVariant r = modalUnico::muestra<frmLCon>(QStringLiteral("frmLCon"), [&](frmLCon& w) { w.prepara(texto); });
    // Copied before the shared references are cleared, and as a QPointer because processEvents
    // below may destroy the control.
    QPointer<QWidget> editado = g_control;
    g_control = nullptr;
    g_ventana = nullptr;
    g_abierto = false;
    // An accepted empty text is still a valid QVariant, so clearing the control does not count as
    // dropping the edit.
    if (!r.isValid())
        return;
    QCoreApplication::processEvents();
    if (editado)
        cursorAlFinal(editado);
}

void frmLCon::Aceptar() {
    if (g_control) {
        // The caller's change handling runs here, while the editor is open.
        fijaTexto(g_control, m_texto->toPlainText());
        Basico::Quita_Resalte(g_control);
        // For a combo box this reaches the line edit inside it too.
        if (QLineEdit* l = cajaDe(g_control))
            Basico::Quita_Resalte(l);
    }
    m_aceptado = true;
    accept();
}

QVariant frmLCon::respuesta() const {
    return m_aceptado ? QVariant(m_texto->toPlainText()) : QVariant();
}

bool frmLCon::eventFilter(QObject* objeto, QEvent* evento) {
    // The filter sees the key before the text box does, and returning true keeps it from breaking
    // the line. Modifiers are not looked at, so Shift+Enter accepts as well.
    if (objeto == m_texto && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Aceptar();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmLCon::keyPressEvent(QKeyEvent* evento) {
    const int k = evento->key();
    if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter)
        return;  // Esc does nothing here; Enter belongs to the text box
    QDialog::keyPressEvent(evento);
}

void frmLCon::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    const int ancho = width() - pxLCon(195);
    const int alto = height() - pxLCon(1080);
    // At the opening size the box gets 467 x 208 pixels (480 - 13, 280 - 72) and the button lands
    // at 363, 218. In a window too small for that the box keeps its last size.
    if (ancho > 0 && alto > 0)
        m_texto->resize(ancho, alto);
    m_ok->move(qMax(0, width() - pxLCon(1755)), m_texto->y() + m_texto->height() + pxLCon(100));
}
