/*
 * Asks a question with up to three captioned buttons and returns the number of the one pressed.
 * Entrar opens the window through modalUnico and has prepara fill it in; a click runs Pulsa, which
 * stores the number in the shared estado() and closes the window. respuesta then reads that number
 * back, but only if m_pulsada says that a button was pressed in this opening. closeEvent relies on
 * the same flag to refuse any earlier close.
 */
#include "core/dialogos/frmOpciones.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>


namespace {

constexpr int kAnchoBoton = 140;
constexpr int kAltoBoton = 48;

// A caption too wide for its button goes on two lines, split at the blank
// nearest its middle.
QString enDosLineas(const QString& texto, const QFont& fuente) {
    const QFontMetrics m(fuente);
    // The 16 pixels are held back from the 140 of the button, so a caption up to 124 pixels wide
    // stays on one line.
    if (m.horizontalAdvance(texto) <= kAnchoBoton - 16)
        return texto;
    int mejor = -1;
    // Keeps the blank with the smallest distance to size / 2; on a tie the strict comparison keeps
    // the first. "Guardar y salir" has 15 characters, so the middle is 7; the blanks at 7 and 9
    // lie 0 and 2 away, which gives "Guardar" over "y salir".
    for (int i = 0; i < texto.size(); ++i)
        if (texto[i] == u' ' && (mejor < 0 || qAbs(i - texto.size() / 2) < qAbs(mejor - texto.size() / 2)))
            mejor = i;
    // A single long word has no blank to split at and stays on one line, whatever its width.
    if (mejor < 0)
        return texto;
    return texto.left(mejor) + u'\n' + texto.mid(mejor + 1);
}

}  // namespace

frmOpciones::frmOpciones(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmOpciones"));
    setWindowTitle(QStringLiteral("Atención"));
    // Fixed border, title only: no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    setAutoFillBackground(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(9.75);
    setFont(tahoma);

    auto* dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("Picture1"));
    dibujo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    m_pregunta = new QLabel(this);
    m_pregunta->setObjectName(QStringLiteral("Label1"));
    m_pregunta->setWordWrap(true);
    m_pregunta->setMinimumSize(3 * kAnchoBoton - 48, 60);
    m_pregunta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(dibujo, 0, 0, Qt::AlignTop);
    rejilla->addWidget(m_pregunta, 0, 1, 1, 3);
    QFont negrita = tahoma;
    negrita.setBold(true);
    for (int n = 1; n <= 3; ++n) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command%1").arg(n));
        b->setFont(negrita);
        b->setFixedSize(kAnchoBoton, kAltoBoton);
        // Keeps the dialog from making one of these its default button, which Enter would press
        // from elsewhere in the window.
        b->setAutoDefault(false);
        QSizePolicy politica = b->sizePolicy();
        // A hidden button goes on taking up its cell; without this the grid would close the gap
        // and shift the others.
        politica.setRetainSizeWhenHidden(true);
        b->setSizePolicy(politica);
        connect(b, &QPushButton::clicked, this, [this, n] { Pulsa(n); });
        // The array has four places and place 0 stays null, so that the index is the button's
        // number.
        m_botones[n] = b;
    }
    // Left to right: Command3, Command2, Command1.
    rejilla->addWidget(m_botones[3], 1, 1);
    rejilla->addWidget(m_botones[2], 1, 2);
    rejilla->addWidget(m_botones[1], 1, 3);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
}

// Must run before the window is shown. At least one caption has to be filled, since reject does
// nothing and closeEvent refuses, which leaves the buttons as the user's way out.
void frmOpciones::prepara(const QString& pregunta, const QString& o1, const QString& o2, const QString& o3) {
    m_pulsada = false;
    m_pregunta->setText(pregunta);
    const std::array<QString, 4> textos = {QString(), o1, o2, o3};
    for (int n = 1; n <= 3; ++n) {
        // Measured with the button's own bold font, which is wider than the window's, so the split
        // matches what is drawn.
        m_botones[n]->setText(enDosLineas(textos[n], m_botones[n]->font()));
        m_botones[n]->setVisible(!textos[n].isEmpty());
    }
}

void frmOpciones::Pulsa(int numero) {
    estado().iOpcion = numero;
    // Set before accept, so that closeEvent lets the window go and respuesta has a number to give.
    m_pulsada = true;
    accept();
}

void frmOpciones::closeEvent(QCloseEvent* evento) {
    if (isVisible() && !m_pulsada) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

int frmOpciones::Entrar(const QString& Pregunta, const QString& Opcion1, const QString& Opcion2,
                        const QString& Opcion3) {
    const QVariant r = modalUnico::muestra<frmOpciones>(
        QStringLiteral("frmOpciones"), [&](frmOpciones& w) { w.prepara(Pregunta, Opcion1, Opcion2, Opcion3); });
    bool ok = false;
    const int n = r.toInt(&ok);
    // Without a valid answer iOpcion keeps its value, so the result is then the number from an
    // earlier opening, or 0 if there was none.
    if (ok && n >= 1 && n <= 3)
        estado().iOpcion = n;
    return estado().iOpcion;
}
