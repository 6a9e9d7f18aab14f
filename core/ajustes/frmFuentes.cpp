/*
 * Edits the fonts and colours of printed elements on a copy in memory, m_entradas, and writes it
 * back as a whole. Entrar turns the layout name into a fonts file name and carga reads the
 * entries; from then on a change of row in the list leads to Muestra_Elemento, which puts that
 * entry on the controls. User changes go through actual() into the entry that m_actual points at,
 * and the sample label is redrawn from the controls. Graba_Fuentes saves the list and closes,
 * while closing with Salir drops the copy. The two static print functions just forward to
 * fuentesImpresion and touch no window.
 */
#include "core/ajustes/frmFuentes.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/frmColores.h"
#include "core/basico/fuentes.h"
#include "core/basico/listas.h"
#include "core/dialogos/modal_unico.h"
#include "platform/vb/colores.h"
#include "platform/vb/numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Turns the colour text of an entry into a colour. Text that is no number, or a number outside 0
// to 0xFFFFFF, gives nullopt: "255" passes, while "-1" and "16777216" do not.
std::optional<QColor> colorDe(const QString& texto) {
    const auto n = fuentesImpresion::colorDeTexto(texto);
    if (!n || *n < 0 || *n > 0xFFFFFF)
        return std::nullopt;
    return vb::colorDe(*n);
}

}  // namespace

frmFuentes::frmFuentes(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmFuentes"));
    setWindowTitle(QStringLiteral("Configuración de colores y tipos de letra"));
    aspectoDialogo::marcoFijo(this);
    setModal(true);

    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstElementos"));
    aspectoDialogo::letraAzul(m_lista, aspectoDialogo::verdana());
    m_lista->setFixedSize(300, 380);

    m_marco = new QFrame(this);
    m_marco->setObjectName(QStringLiteral("Frame1"));
    m_marco->setFrameShape(QFrame::StyledPanel);
    m_tipo = new QComboBox(m_marco);
    m_tipo->setObjectName(QStringLiteral("cmbTipo"));
    m_tipo->setEditable(false);
    m_tipo->setMinimumWidth(240);
    m_tamano = aspectoDialogo::cajaTamano(m_marco);
    m_color = new QPushButton(QStringLiteral("Color"), m_marco);
    m_color->setObjectName(QStringLiteral("cmdColor"));
    m_color->setAutoDefault(false);
    m_muestraColor = new QLabel(m_marco);
    m_muestraColor->setObjectName(QStringLiteral("lblColor"));
    m_muestraColor->setFixedSize(60, 24);
    m_muestraColor->setFrameShape(QFrame::Box);
    m_muestraColor->setAutoFillBackground(true);
    const aspectoDialogo::Estilos estilos = aspectoDialogo::estilos(m_marco);
    m_negrita = estilos.negrita;
    m_cursiva = estilos.cursiva;
    m_subrayada = estilos.subrayada;
    m_muestra = aspectoDialogo::muestra(m_marco, QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZ"));
    m_muestra->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_muestra->setFixedSize(340, 120);

    auto* lblTipo = new QLabel(QStringLiteral("&Tipo de Fuente:"), m_marco);
    lblTipo->setBuddy(m_tipo);
    auto* lblTamano = new QLabel(QStringLiteral("T&amaño:"), m_marco);
    lblTamano->setBuddy(m_tamano);
    auto* enMarco = new QGridLayout(m_marco);
    enMarco->addWidget(lblTipo, 0, 0, 1, 3);
    enMarco->addWidget(m_tipo, 1, 0, 1, 3);
    enMarco->addWidget(lblTamano, 2, 0);
    enMarco->addWidget(m_tamano, 2, 1, Qt::AlignLeft);
    auto* color = new QHBoxLayout;
    color->addWidget(m_color);
    color->addWidget(m_muestraColor);
    color->addStretch(1);
    enMarco->addLayout(color, 3, 0, 1, 3);
    enMarco->addLayout(estilos.fila, 4, 0, 1, 3);
    enMarco->addWidget(m_muestra, 5, 0, 1, 3);
    QSizePolicy politica = m_marco->sizePolicy();
    // The layout fixes the window to its size hint, so without this the window would shrink each
    // time a section marker hides the frame and grow again on the next element.
    politica.setRetainSizeWhenHidden(true);
    m_marco->setSizePolicy(politica);

    m_aceptar = aspectoDialogo::aceptar(this, QStringLiteral("cmdAceptar"));
    m_salir = aspectoDialogo::salir(this, QStringLiteral("cmdSalir"));
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(m_marco);
    derecha->addStretch(1);
    derecha->addLayout(aspectoDialogo::filaBotones({m_aceptar, m_salir}));
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(m_lista);
    todo->addLayout(derecha);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Rows count from 0 and entries from 1, so row 2 shows entry 3. Row -1, which means no current
    // row, is ignored.
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0)
            Muestra_Elemento(fila + 1);
    });
    // What the user changes goes into the entry at once; what showing an
    // entry sets only reaches the sample.
    connect(m_tipo, &QComboBox::currentTextChanged, this, [this] { refrescaMuestra(); });
    connect(m_tipo, &QComboBox::activated, this, [this] {
        if (auto* l = actual())
            l->Nombre = m_tipo->currentText();
    });
    connect(m_tamano, &QLineEdit::textChanged, this, [this] { refrescaMuestra(); });
    connect(m_tamano, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (auto* l = actual())
            l->Tamano = vb::Val(t);
    });
    for (QCheckBox* c : {m_negrita, m_cursiva, m_subrayada}) {
        // Unlike activated and textEdited above, toggled also fires when the program calls
        // setChecked. Showing an entry therefore writes its styles too, which is harmless only
        // while m_actual already names the entry being shown.
        connect(c, &QCheckBox::toggled, this, [this, c](bool v) {
            if (auto* l = actual()) {
                if (c == m_negrita) l->Negrita = v;
                else if (c == m_cursiva) l->Cursiva = v;
                else l->Subrayada = v;
            }
            refrescaMuestra();
        });
    }
    connect(m_color, &QPushButton::clicked, this, [this] { Elige_Color(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Graba_Fuentes(); });
    connect(m_salir, &QPushButton::clicked, this, [this] { close(); });
}

// The entry being edited, or null when m_actual is 0 or past the end. m_actual counts from 1,
// hence the -1. The pointer goes into m_entradas, so use it at once and do not keep it across a
// reload of the list.
fuentesImpresion::Letra_Elemento* frmFuentes::actual() {
    if (m_actual < 1 || m_actual > m_entradas.size())
        return nullptr;
    return &m_entradas[m_actual - 1].letra;
}

void frmFuentes::carga(const QString& fichero) {
    m_fichero = fichero;
    m_grabada = false;
    // The families must be in the box before Muestra_Fuentes runs, because showing the first entry
    // selects its family there.
    m_tipo->clear();
    m_tipo->addItems(Basico::Enumera_Fuentes());
    // As the old list box: nothing chosen until an entry chooses.
    m_tipo->setCurrentIndex(-1);
    // m_lectura keeps how the reading went. It serves the warning below and goes back to
    // fuentesImpresion on saving.
    m_entradas = fuentesImpresion::Lee_Fuentes(fichero, nullptr, &m_lectura);
    Muestra_Fuentes();
    if (!m_lectura.ok())
        ui::dialogos().mensaje(m_lectura.aviso(), ui::Icono::Aviso);
}

void frmFuentes::Muestra_Fuentes() {
    m_lista->clear();
    for (const fuentesImpresion::Entrada& e : m_entradas)
        m_lista->addItem(e.texto);
    m_actual = 0;
    // Selecting row 0 raises currentRowChanged, and that shows entry 1. With an empty list nothing
    // is selected and m_actual stays 0, so actual() gives null and edits go nowhere.
    if (!m_entradas.isEmpty())
        m_lista->setCurrentRow(0);
    m_actual = m_entradas.isEmpty() ? 0 : 1;
}

void frmFuentes::Muestra_Elemento(int n) {
    // Set before any control is touched: the style boxes write through actual() as they change,
    // and with the old number they would put this entry's styles into the one shown before.
    m_actual = n;
    if (n < 1 || n > m_entradas.size())
        return;
    // A copy, because setting the controls below can write into m_entradas while its values are
    // still being read.
    const fuentesImpresion::Entrada e = m_entradas[n - 1];
    if (fuentesImpresion::esMarcador(e.texto)) {
        m_marco->hide();
        return;
    }
    Basico::Selecciona_En_Lista(m_tipo, e.letra.Nombre);
    // setText raises textChanged but not textEdited, so the sample follows while the stored size
    // stays as it was read, whatever the text form does to it.
    m_tamano->setText(vb::CStrPunto(float(e.letra.Tamano)));
    if (const auto c = colorDe(e.letra.Color))
        fijaColorMuestra(*c);
    m_negrita->setChecked(e.letra.Negrita);
    m_cursiva->setChecked(e.letra.Cursiva);
    m_subrayada->setChecked(e.letra.Subrayada);
    refrescaMuestra();
    m_marco->show();
}

// Paints the colour twice: as the background of the small box and as the text colour of the
// sample. The entry itself is not changed here.
void frmFuentes::fijaColorMuestra(const QColor& c) {
    QPalette p = m_muestraColor->palette();
    p.setColor(QPalette::Window, c);
    m_muestraColor->setPalette(p);
    QPalette m = m_muestra->palette();
    m.setColor(QPalette::WindowText, c);
    m_muestra->setPalette(m);
}

// Builds the sample font from what the controls show, not from the entry, so it also follows a
// size while it is being typed.
void frmFuentes::refrescaMuestra() {
    m_muestra->setFont(aspectoDialogo::letraMuestra(m_muestra->font(), m_tipo->currentText(),
                                                    vb::Val(m_tamano->text()), m_negrita->isChecked(),
                                                    m_cursiva->isChecked(), m_subrayada->isChecked()));
}

void frmFuentes::Elige_Color() {
    const long long c = frmColores::Devuelve_Color();
    // A negative result means no colour: sample and entry both stay as they are.
    if (c < 0)
        return;
    fijaColorMuestra(vb::colorDe(c));
    // Kept as decimal text, the form colorDe reads back: 255 becomes "255".
    if (auto* l = actual())
        l->Color = QString::number(c);
}

void frmFuentes::Graba_Fuentes() {
    // A file that cannot be written leaves nothing said: the window closes.
    m_grabada = fuentesImpresion::Graba_Fuentes(m_fichero, m_entradas, &m_lectura);
    accept();
}

void frmFuentes::Fija_Letra_Impresion(const QString& Seccion, const QString& Elemento, const QString& Formulario,
                                      const QString& Serie) {
    fuentesImpresion::Fija_Letra_Impresion(Seccion, Elemento, Formulario, Serie);
}

void frmFuentes::Devuelve_Letra_Impresion(QString& Color, const QString& Seccion, const QString& Elemento,
                                          const QString& Formulario, const QString& Serie) {
    fuentesImpresion::Devuelve_Letra_Impresion(Color, Seccion, Elemento, Formulario, Serie);
}

void frmFuentes::Entrar(const QString& Fichero_Entrada) {
    // An empty result means the name was not accepted, and no window opens.
    const QString fichero = fuentesImpresion::nombreDeConfiguracion(Fichero_Entrada);
    if (fichero.isEmpty())
        return;
    modalUnico::muestra<frmFuentes>(QStringLiteral("frmFuentes"), [&fichero](frmFuentes& w) { w.carga(fichero); });
}
