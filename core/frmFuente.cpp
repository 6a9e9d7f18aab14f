/*
 * Lets the user pick a font by family, size and style, with a live sample. Elige is the way in: it
 * puts the starting font into the shared Basico::Fuente_Elegida, and prepara copies that into the
 * controls. From then on each control's handler writes its own field of Fuente_Elegida and calls
 * Refresca_Fuente, which redraws the sample from it. Acepta reads all the controls once more and
 * sets boAceptado, without which respuesta gives no value and Elige returns the font it was given.
 */
#include "core/frmFuente.h"

#include "core/aspecto_dialogo.h"
#include "core/fuentes.h"
#include "core/listas.h"
#include "core/modal_unico.h"
#include "platform/vb/numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmFuente::frmFuente(QWidget* padre) : DialogoEnter(padre) {
    setObjectName(QStringLiteral("frmFuente"));
    setWindowTitle(QStringLiteral("Selección de fuente"));

    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("cmbTipo"));
    m_tipo->setEditable(false);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    m_tipo->setFont(verdana);
    QPalette azul = m_tipo->palette();
    azul.setColor(QPalette::Text, QColor(0, 0, 255));
    azul.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    m_tipo->setPalette(azul);
    m_tipo->setMinimumWidth(260);
    m_tamano = new QLineEdit(QStringLiteral("10"), this);
    m_tamano->setObjectName(QStringLiteral("txtTamano"));
    m_tamano->setMaximumWidth(80);
    m_negrita = new QCheckBox(QStringLiteral("&Negrita"), this);
    m_negrita->setObjectName(QStringLiteral("chNegrita"));
    m_cursiva = new QCheckBox(QStringLiteral("&Cursiva"), this);
    m_cursiva->setObjectName(QStringLiteral("chCursiva"));
    m_subrayada = new QCheckBox(QStringLiteral("&Subrayada"), this);
    m_subrayada->setObjectName(QStringLiteral("chSubrayada"));
    m_muestra = new QLabel(QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMm"), this);
    m_muestra->setObjectName(QStringLiteral("lblMuestra"));
    m_muestra->setAlignment(Qt::AlignCenter);
    m_muestra->setFixedSize(460, 70);
    m_muestra->setFrameShape(QFrame::Panel);
    m_muestra->setFrameShadow(QFrame::Sunken);
    m_muestra->setAutoFillBackground(true);
    QPalette blanco = m_muestra->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    m_muestra->setPalette(blanco);
    m_aceptar = aspectoDialogo::aceptar(this, QStringLiteral("cmdAceptar"));
    m_cancelar = aspectoDialogo::salir(this, QStringLiteral("cmdCancelar"));

    auto* lblTipo = new QLabel(QStringLiteral("&Tipo de Fuente:"), this);
    lblTipo->setBuddy(m_tipo);
    auto* lblTamano = new QLabel(QStringLiteral("T&amaño:"), this);
    lblTamano->setBuddy(m_tamano);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblTipo, 0, 0);
    rejilla->addWidget(m_tipo, 0, 1, 1, 2);
    rejilla->addWidget(lblTamano, 1, 0);
    rejilla->addWidget(m_tamano, 1, 1);
    auto* estilos = new QHBoxLayout;
    estilos->addWidget(m_negrita);
    estilos->addWidget(m_cursiva);
    estilos->addWidget(m_subrayada);
    estilos->addStretch(1);
    rejilla->addLayout(estilos, 2, 0, 1, 3);
    rejilla->addWidget(m_muestra, 3, 0, 1, 3);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(m_aceptar);
    abajo->addWidget(m_cancelar);
    rejilla->addLayout(abajo, 4, 0, 1, 3);
    // Ties the dialog to its layout's size, so the user cannot resize it.
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    // The families, afresh at every load, sorted.
    boAceptado = false;
    m_tipo->addItems(Basico::Ordena_Tipos(Basico::Enumera_Fuentes()));
    // Adding items to an empty combo box selects the first one. The selection is removed here,
    // before the signals are connected, so that filling the list does not write a family into
    // Fuente_Elegida.
    m_tipo->setCurrentIndex(-1);

    connect(m_tipo, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // Clearing the selection also changes the text; without this test it would replace the
        // chosen name with an empty one.
        if (m_tipo->currentIndex() < 0)
            return;
        Basico::Fuente_Elegida.Nombre = t;
        Refresca_Fuente();
    });
    // Fires on every keystroke, so typing 12 passes through 1 on the way and the sample follows
    // both values.
    connect(m_tamano, &QLineEdit::textChanged, this, [this](const QString& t) {
        Basico::Fuente_Elegida.Tamano = vb::Val(t);
        Refresca_Fuente();
    });
    connect(m_negrita, &QCheckBox::toggled, this, [this](bool v) {
        Basico::Fuente_Elegida.Negrita = v;
        Refresca_Fuente();
    });
    connect(m_cursiva, &QCheckBox::toggled, this, [this](bool v) {
        Basico::Fuente_Elegida.Cursiva = v;
        Refresca_Fuente();
    });
    connect(m_subrayada, &QCheckBox::toggled, this, [this](bool v) {
        Basico::Fuente_Elegida.Subrayada = v;
        Refresca_Fuente();
    });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { close(); });
}

// Starts from the font the sample already has, so a part that is not usable keeps its last good
// value. An empty name leaves the family, and a size of 0 or of 3000 leaves the size, since only
// values above 0 and up to 2160 are applied.
void frmFuente::Refresca_Fuente() {
    const Basico::Tipo_Letra& f = Basico::Fuente_Elegida;
    QFont muestra = m_muestra->font();
    if (!f.Nombre.isEmpty())
        muestra.setFamily(f.Nombre);
    if (f.Tamano > 0 && f.Tamano <= 2160)
        muestra.setPointSizeF(f.Tamano);
    muestra.setUnderline(f.Subrayada);
    muestra.setBold(f.Negrita);
    muestra.setItalic(f.Cursiva);
    m_muestra->setFont(muestra);
}

void frmFuente::prepara() {
    // Copied first: the handlers below write Fuente_Elegida as they go.
    const Basico::Tipo_Letra f = Basico::Fuente_Elegida;
    // Each of these setters may run a handler that writes Fuente_Elegida, so the values must come
    // from the copy.
    Basico::Selecciona_En_Lista(m_tipo, f.Nombre);
    m_tamano->setText(vb::CStrPunto(float(f.Tamano)));
    m_negrita->setChecked(f.Negrita);
    m_cursiva->setChecked(f.Cursiva);
    m_subrayada->setChecked(f.Subrayada);
    // The setters signal only a real change: a box that was unticked and stays unticked calls no
    // handler. This call brings the sample up to date in any case.
    Refresca_Fuente();
}

// Reads the controls again instead of relying on the handlers. The family handler ignores an empty
// selection, so this is where no selection becomes an empty name.
void frmFuente::Acepta() {
    Basico::Tipo_Letra& f = Basico::Fuente_Elegida;
    f.Nombre = m_tipo->currentIndex() < 0 ? QString() : m_tipo->currentText();
    f.Tamano = vb::Val(m_tamano->text());
    f.Negrita = m_negrita->isChecked();
    f.Cursiva = m_cursiva->isChecked();
    f.Subrayada = m_subrayada->isChecked();
    // Must be set before the dialog ends, since respuesta depends on it.
    boAceptado = true;
    accept();
}

// An invalid QVariant means the dialog was left without accepting; Elige tests for exactly that.
QVariant frmFuente::respuesta() const {
    return boAceptado ? QVariant::fromValue(Basico::Fuente_Elegida) : QVariant();
}

// Shows the dialog through modalUnico, which gets prepara as the step that loads the controls.
// Only a valid answer of the right type is stored and returned; otherwise the caller gets its
// argument back.
Basico::Tipo_Letra frmFuente::Elige(const Basico::Tipo_Letra& Fuente) {
    Basico::Fuente_Elegida = Fuente;
    const QVariant r = modalUnico::muestra<frmFuente>(QStringLiteral("frmFuente"), [](frmFuente& w) { w.prepara(); });
    if (r.isValid() && r.canConvert<Basico::Tipo_Letra>()) {
        Basico::Fuente_Elegida = r.value<Basico::Tipo_Letra>();
        return Basico::Fuente_Elegida;
    }
    return Fuente;
}
