/*
 * Checks the program password and lets the user set, change or remove the password of a file.
 * Permite reads the stored line and, if there is one, compares it with what frmPidePassword
 * returns. Establece_Password reads the line of its file, opens the window and writes the outcome.
 * The window itself never touches the file: Aceptar leaves its decision in the shared estado(),
 * and Establece_Password acts on it once the window has closed. That state is reset before each
 * opening and its password is emptied at the end.
 */
#include "core/dialogos/frmPassword.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/filas.h"
#include "core/dialogos/frmPidePassword.h"
#include "core/dialogos/modal_unico.h"
#include "core/basico/password_programa.h"
#include "core/datos/titulo.h"
#include "platform/ui/dialogos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

const QString kNoValido = QStringLiteral("El password introducido no es válido.");
const QString kNoCoincide = QStringLiteral("La clave no coincide con su reintroducción.");
const QString kConfirmaNueva = QStringLiteral("¿Está seguro de establecer como válida la nueva clave?");
const QString kConfirmaNinguna = QStringLiteral("¿Está seguro de no establecer ninguna clave?");
const QString kSinMemoria = QStringLiteral("No se ha podido guardar la clave: falta memoria.");

QLineEdit* cajaPassword(QWidget* padre, const QString& nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setEchoMode(QLineEdit::Password);
    aspectoDialogo::letraAzul(c, aspectoDialogo::verdana());
    return c;
}

}  // namespace

// Eight bullet characters that stand for a stored password in both boxes. prepara writes them and
// Aceptar compares against them, so both must take the text from here.
QString frmPassword::marcaSinCambio() {
    return QString(8, QChar(0x2022));
}

frmPassword::frmPassword(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    aspectoDialogo::fondoAzulVioleta(this);

    auto* label1 = new QLabel(QStringLiteral("&Password:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("&Reintroduzca el Password:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_text1 = cajaPassword(this, QStringLiteral("Text1"));
    m_text2 = cajaPassword(this, QStringLiteral("Text2"));
    // The buddy is what makes the & in the captions work: Alt+P goes to the first box and Alt+R to
    // the second.
    label1->setBuddy(m_text1);
    label2->setBuddy(m_text2);
    m_command1 = aspectoDialogo::aceptar(this, QStringLiteral("Command1"));
    m_command2 = aspectoDialogo::salir(this, QStringLiteral("Command2"));
    connect(m_command1, &QPushButton::clicked, this, &frmPassword::Aceptar);
    connect(m_command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(label1, 0, 0);
    rejilla->addWidget(m_text1, 0, 1);
    rejilla->addWidget(label2, 1, 0);
    rejilla->addWidget(m_text2, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_command1);
    botones->addWidget(m_command2);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
}

void frmPassword::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Basico::Centra_Formulario(this);
    m_text1->setFocus();
}

// Fills both boxes alike, so that accepting them untouched passes the equality check in Aceptar.
void frmPassword::prepara(bool hayPassword) {
    m_hayPassword = hayPassword;
    const QString inicial = hayPassword ? marcaSinCambio() : QString();
    m_text1->setText(inicial);
    m_text2->setText(inicial);
}

// Checks the boxes, asks for confirmation and only then writes estado(). A mismatch or a refused
// confirmation returns early with the window open, the boxes as typed and the state unchanged.
void frmPassword::Aceptar() {
    const QString t1 = m_text1->text();
    const QString t2 = m_text2->text();
    if (t1 != t2) {
        ui::dialogos().mensaje(kNoCoincide, ui::Icono::Ninguno, Basico::kTituloPrograma);
        return;
    }
    // Both conditions count: with no password stored, eight typed bullets are a password like any
    // other. With one stored and the boxes untouched, t1 is the marker, so Password stays empty
    // and boConserva becomes true; typing "abc" twice gives Password "abc" and boConserva false.
    const bool conserva = m_hayPassword && t1 == marcaSinCambio();
    if (!t1.isEmpty()) {
        if (!ui::dialogos().pregunta(kConfirmaNueva, Basico::kTituloPrograma, ui::Icono::Pregunta))
            return;
        estado().Password = conserva ? QString() : t1;
    } else {
        if (!ui::dialogos().pregunta(kConfirmaNinguna, Basico::kTituloPrograma, ui::Icono::Pregunta))
            return;
        estado().Password.clear();
    }
    estado().boConserva = conserva;
    estado().boValido = true;
    m_text1->clear();
    m_text2->clear();
    accept();
}

// True when no password is stored or the typed one matches. The prompt opens only if there is a
// line to check against, and a cancelled prompt is verified as an empty text.
bool frmPassword::Permite() {
    QString error;
    const QString linea = passwordPrograma::Linea_Fichero(passwordPrograma::kFicheroPrograma, &error);
    // A lock that cannot be read stays shut.
    if (!error.isEmpty()) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return false;
    }
    if (linea.isEmpty())
        return true;
    if (passwordPrograma::Verifica(linea, frmPidePassword::PidePassword()))
        return true;
    ui::dialogos().mensaje(kNoValido, ui::Icono::Error);
    return false;
}

void frmPassword::Establece_Password(const QString& Fichero) {
    frmPasswordEstado& e = estado();
    // Clears what an earlier call left, so that a cancelled window is seen below as boValido false
    // and nothing is written. e refers to the same state that Aceptar fills in.
    e = {};
    QString error;
    const QString guardada = passwordPrograma::Linea_Fichero(Fichero, &error);
    if (!error.isEmpty()) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return;
    }
    modalUnico::muestra<frmPassword>(QStringLiteral("frmPassword"),
                                     [&](frmPassword& w) { w.prepara(!guardada.isEmpty()); });
    if (e.boValido) {
        // A kept password is written back as the line read above, because the password itself is
        // not known and the marker must not be encoded. Otherwise Codifica makes a new line, also
        // from the empty password that stands for none, and an empty optional means that it failed
        // and the file is left alone.
        const std::optional<QString> linea =
            e.boConserva ? std::optional<QString>(guardada) : passwordPrograma::Codifica(e.Password);
        if (!linea)
            ui::dialogos().mensaje(kSinMemoria, ui::Icono::Error);
        else if (!passwordPrograma::Graba_Linea(Fichero, *linea, &error))
            ui::dialogos().mensaje(error, ui::Icono::Error);
    }
    // Reached after a cancel, a failure or a successful write, so the plain password does not stay
    // in the shared state.
    e.Password.clear();
}
