/*
 * Edits one font held in the shared Basico::Fuente_Elegida. Elige copies the caller's font there
 * and opens the window, prepara loads the controls from it, and each control's handler writes its
 * own field back and redraws the sample. Acepta reads all the controls once more and sets
 * boAceptado, without which respuesta() answers nothing. After a leave the caller gets its own
 * font back, while Fuente_Elegida keeps what the handlers wrote.
 */
#include "core/dialogos/frmFuente.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/fuentes.h"
#include "core/basico/listas.h"
#include "core/dialogos/modal_unico.h"
#include "platform/vb/numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmFuente::frmFuente(QWidget* padre) : DialogoEnter(padre) {
    setObjectName(QStringLiteral("frmFuente"));
    setWindowTitle(QStringLiteral("Selección de fuente"));

    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("cmbTipo"));
    m_tipo->setEditable(false);
    aspectoDialogo::letraAzul(m_tipo, aspectoDialogo::verdana());
    QPalette azul = m_tipo->palette();
    azul.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    m_tipo->setPalette(azul);
    m_tipo->setMinimumWidth(260);
    m_tamano = aspectoDialogo::cajaTamano(this);
    const aspectoDialogo::Estilos estilos = aspectoDialogo::estilos(this);
    m_negrita = estilos.negrita;
    m_cursiva = estilos.cursiva;
    m_subrayada = estilos.subrayada;
    m_muestra = aspectoDialogo::muestra(this, QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMm"));
    m_muestra->setAlignment(Qt::AlignCenter);
    m_muestra->setFixedSize(460, 70);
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
    rejilla->addLayout(estilos.fila, 2, 0, 1, 3);
    rejilla->addWidget(m_muestra, 3, 0, 1, 3);
    rejilla->addLayout(aspectoDialogo::filaBotones({m_aceptar, m_cancelar}), 4, 0, 1, 3);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    // The families, afresh at every load, sorted.
    boAceptado = false;
    m_tipo->addItems(Basico::Ordena_Tipos(Basico::Enumera_Fuentes()));
    // Filling an empty combo box selects its first entry. The selection is undone here, before the
    // handlers are connected, so that loading the list does not write that family into
    // Fuente_Elegida.
    m_tipo->setCurrentIndex(-1);

    connect(m_tipo, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // Clearing the selection also changes the text; the guard keeps the family name from being
        // overwritten with an empty one.
        if (m_tipo->currentIndex() < 0)
            return;
        Basico::Fuente_Elegida.Nombre = t;
        Refresca_Fuente();
    });
    // Runs at each keystroke, so typing 12 takes the sample through size 1 and then 12.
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

// Builds on the label's present font and replaces it with one carrying all five fields, so any
// handler can call this after changing just its own.
void frmFuente::Refresca_Fuente() {
    const Basico::Tipo_Letra& f = Basico::Fuente_Elegida;
    m_muestra->setFont(
        aspectoDialogo::letraMuestra(m_muestra->font(), f.Nombre, f.Tamano, f.Negrita, f.Cursiva, f.Subrayada));
}

void frmFuente::prepara() {
    // Copied first: the handlers below write Fuente_Elegida as they go.
    const Basico::Tipo_Letra f = Basico::Fuente_Elegida;
    Basico::Selecciona_En_Lista(m_tipo, f.Nombre);
    // This text is read back by vb::Val, in the handler and again in Acepta, so it needs the
    // decimal sign Val understands: 9.75 has to return as 9.75.
    m_tamano->setText(vb::CStrPunto(float(f.Tamano)));
    m_negrita->setChecked(f.Negrita);
    m_cursiva->setChecked(f.Cursiva);
    m_subrayada->setChecked(f.Subrayada);
    // Called explicitly because Qt signals only real changes: if the controls already hold these
    // values, no handler runs and the sample would keep its old font.
    Refresca_Fuente();
}

void frmFuente::Acepta() {
    Basico::Tipo_Letra& f = Basico::Fuente_Elegida;
    // With no family selected the accepted name is empty, even if Fuente_Elegida still held the
    // name that came in, since the handler ignores that case.
    f.Nombre = m_tipo->currentIndex() < 0 ? QString() : m_tipo->currentText();
    f.Tamano = vb::Val(m_tamano->text());
    f.Negrita = m_negrita->isChecked();
    f.Cursiva = m_cursiva->isChecked();
    f.Subrayada = m_subrayada->isChecked();
    boAceptado = true;
    accept();
}

QVariant frmFuente::respuesta() const {
    return boAceptado ? QVariant::fromValue(Basico::Fuente_Elegida) : QVariant();
}

Basico::Tipo_Letra frmFuente::Elige(const Basico::Tipo_Letra& Fuente) {
    // Must come before the window is shown, because prepara takes its values from here and not
    // from a parameter.
    Basico::Fuente_Elegida = Fuente;
    const QVariant r = modalUnico::muestra<frmFuente>(QStringLiteral("frmFuente"), [](frmFuente& w) { w.prepara(); });
    // An answer of another type counts as a leave, just like an empty one.
    if (r.isValid() && r.canConvert<Basico::Tipo_Letra>()) {
        Basico::Fuente_Elegida = r.value<Basico::Tipo_Letra>();
        return Basico::Fuente_Elegida;
    }
    return Fuente;
}
