/*
 * Asks a yes or no question that can remember its answer. Pregunta first looks for a remembered
 * answer and opens the window only if there is none; the buttons and keys then lead to Responde,
 * which stores the answer in estado() and, if the box is ticked, also through preguntas. The
 * static iEnfoque holds the button that counts as chosen: Pregunta sets it from the default,
 * prepara focuses it, and the focus and arrow handling keep it current. closeEvent refuses to
 * close until m_respondida is set.
 */
#include "core/dialogos/frmYesNoMem.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "core/dialogos/preguntas_recordadas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

int frmYesNoMem::iEnfoque = 1;

frmYesNoMem::frmYesNoMem(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmYesNoMem"));
    // Fixed border, title only: no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    aspectoDialogo::fondoAzulVioleta(this);

    auto* icono = new QLabel(this);
    icono->setObjectName(QStringLiteral("Image1"));
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    m_mensaje = new QLabel(this);
    m_mensaje->setObjectName(QStringLiteral("Label1"));
    m_mensaje->setAlignment(Qt::AlignCenter);
    m_mensaje->setWordWrap(true);
    m_mensaje->setMinimumWidth(320);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    m_mensaje->setFont(f);
    m_noPreguntar = new QCheckBox(QStringLiteral("&No volver a preguntar"), this);
    m_noPreguntar->setObjectName(QStringLiteral("chkNoPreguntar"));
    m_si = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Aceptar, QStringLiteral("Sí"), QStringLiteral("cmdSi"));
    m_no = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Salir, QStringLiteral("No"), QStringLiteral("cmdNo"));

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(icono, 0, 0, Qt::AlignTop);
    rejilla->addWidget(m_mensaje, 0, 1, 1, 3);
    rejilla->addWidget(m_noPreguntar, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    rejilla->addWidget(m_si, 1, 2);
    rejilla->addWidget(m_no, 1, 3);
    rejilla->setColumnStretch(1, 1);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    // The arrow keys swap between the two buttons wherever the focus is.
    for (QWidget* w : {static_cast<QWidget*>(m_si), static_cast<QWidget*>(m_no), static_cast<QWidget*>(m_noPreguntar)})
        w->installEventFilter(this);
    connect(m_si, &QPushButton::clicked, this, [this] { Responde(preguntas::kSi); });
    connect(m_no, &QPushButton::clicked, this, [this] { Responde(preguntas::kNo); });
}

// Starts each question with the box unticked and no answer, so neither carries over from an
// earlier one. iEnfoque must already hold the default button, because it is read here.
void frmYesNoMem::prepara(const QString& mensaje, const QString& encabezado) {
    m_mensaje->setText(mensaje);
    setWindowTitle(encabezado);
    m_noPreguntar->setChecked(false);
    m_respondida = false;
    enfoca(iEnfoque);
}

void frmYesNoMem::enfoca(int boton) {
    // Anything other than kNo counts as yes, so iEnfoque holds one of the two values after this.
    iEnfoque = boton == preguntas::kNo ? preguntas::kNo : preguntas::kSi;
    (iEnfoque == preguntas::kNo ? m_no : m_si)->setFocus(Qt::OtherFocusReason);
}

// Tells which button Enter would answer with. focusWidget() also works before the window is
// active, and with the focus on the tick box the last chosen button counts.
int frmYesNoMem::botonEnfocado() const {
    if (focusWidget() == m_no)
        return preguntas::kNo;
    if (focusWidget() == m_si)
        return preguntas::kSi;
    return iEnfoque;
}

void frmYesNoMem::Responde(int valor) {
    // The answer is filed under the message and title as shown. They must be the same texts that
    // Pregunta passes to Preguntado, or the answer would not be found next time.
    if (m_noPreguntar->isChecked())
        preguntas::Graba_Respuesta(m_mensaje->text(), windowTitle(), valor);
    estado().iRetorno = valor;
    m_respondida = true;
    accept();
}

// Answers no without looking at the tick box, so a refusal made this way is not remembered.
void frmYesNoMem::Rehusa() {
    estado().iRetorno = preguntas::kNo;
    m_respondida = true;
    accept();
}

QVariant frmYesNoMem::respuesta() const {
    return m_respondida ? QVariant(estado().iRetorno) : QVariant();
}

// An unanswered question refuses the close while it is visible; a hidden window may close.
void frmYesNoMem::closeEvent(QCloseEvent* evento) {
    // Only an answer closes the question.
    if (isVisible() && !m_respondida) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

bool frmYesNoMem::esFlecha(int tecla) {
    return tecla == Qt::Key_Left || tecla == Qt::Key_Right || tecla == Qt::Key_Up || tecla == Qt::Key_Down;
}

bool frmYesNoMem::eventFilter(QObject* objeto, QEvent* evento) {
    // Caught before the widget sees it, since buttons use the arrows to move the focus themselves.
    // All four arrows do the same: from Sí, Left goes to No and Left again goes back to Sí. From
    // the tick box the move starts at the button last chosen.
    if (evento->type() == QEvent::KeyPress && esFlecha(static_cast<QKeyEvent*>(evento)->key())) {
        enfoca(botonEnfocado() == preguntas::kSi ? preguntas::kNo : preguntas::kSi);
        return true;
    }
    // Keeps iEnfoque right when Tab or the mouse moves the focus. The tick box is left out on
    // purpose, so passing through it does not change the chosen button.
    if (evento->type() == QEvent::FocusIn && (objeto == m_si || objeto == m_no))
        iEnfoque = objeto == m_no ? preguntas::kNo : preguntas::kSi;
    return QDialog::eventFilter(objeto, evento);
}

void frmYesNoMem::keyPressEvent(QKeyEvent* evento) {
    // Covers arrows that reach the dialog without passing through one of the three filtered
    // widgets.
    if (esFlecha(evento->key())) {
        enfoca(botonEnfocado() == preguntas::kSi ? preguntas::kNo : preguntas::kSi);
        return;
    }
    // S and N answer as the message boxes' do (Alt with N ticks the box).
    const bool letra = !(evento->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Lets Enter answer from the tick box as well, with the button last chosen.
        Responde(botonEnfocado());
        return;
    case Qt::Key_S:
    case Qt::Key_N:
        // Shift is not among the modifiers tested, so a capital S or N answers too, while Ctrl+S
        // goes on to QDialog.
        if (letra) {
            Responde(evento->key() == Qt::Key_S ? preguntas::kSi : preguntas::kNo);
            return;
        }
        QDialog::keyPressEvent(evento);
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

int frmYesNoMem::Pregunta(const QString& Mensaje, const QString& Encabezado, int Defecto) {
    // 0 means that nothing is remembered; any other value is returned at once and no window opens.
    estado().iRetorno = preguntas::Preguntado(Mensaje, Encabezado);
    if (estado().iRetorno != 0)
        return estado().iRetorno;
    // The default goes into iRetorno before the window opens, so it is the result if no valid
    // answer comes back. It also goes into iEnfoque, which prepara reads to place the focus.
    estado().iRetorno = Defecto == preguntas::kNo ? preguntas::kNo : preguntas::kSi;
    iEnfoque = estado().iRetorno;
    const QVariant r = modalUnico::muestra<frmYesNoMem>(
        QStringLiteral("frmYesNoMem"), [&](frmYesNoMem& w) { w.prepara(Mensaje, Encabezado); });
    const int valor = r.toInt();
    // An invalid QVariant converts to 0, and a value that is neither yes nor no leaves the default
    // in place.
    if (valor == preguntas::kSi || valor == preguntas::kNo)
        estado().iRetorno = valor;
    return estado().iRetorno;
}

// Only looks the answer up, without opening the window or changing estado().
int frmYesNoMem::Preguntado(const QString& Mensaje, const QString& Encabezado) {
    return preguntas::Preguntado(Mensaje, Encabezado);
}

void frmYesNoMem::Graba_Respuesta(const QString& Mensaje, const QString& Encabezado, int Valor) {
    preguntas::Graba_Respuesta(Mensaje, Encabezado, Valor);
}

// Needs the same message and title as the question, since the two together identify the answer.
void frmYesNoMem::Elimina_Grabacion_Respuesta(const QString& Mensaje, const QString& Encabezado) {
    preguntas::Elimina_Grabacion_Respuesta(Mensaje, Encabezado);
}
