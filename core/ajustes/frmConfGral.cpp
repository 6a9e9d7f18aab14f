/*
 * Shows the general settings in a window of five tabs and answers other windows' questions about
 * them through static getters. The constructor reads the records and the documents page and puts
 * them in the controls; Aceptar goes the other way, collecting the controls with Recoge_Valores
 * and Pagina_Documentos and handing everything to Acepta_Conf_Gral, which writes the files. Edits
 * stay in the window until then, so the getters, which do not look at its controls or records, do
 * not see them before a save.
 */
#include "core/ajustes/frmConfGral.h"

#include "core/datos/ConfGralEstado.h"
#include "core/principal/documentos_en_uso.h"
#include "core/basico/filas.h"
#include "core/dialogos/frmDir.h"
#include "core/dialogos/modal_unico.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kSinVentas = QStringLiteral(
    "La carpeta elegida no contiene la base de datos Ventas.mdb, por lo que no puede ser la ruta del servidor. "
    "Se mantiene la ruta anterior.");

// A check box shows the numeric value of its record: 0 clear, 1 ticked,
// 2 greyed; anything else clear.
void muestraCasilla(QCheckBox* casilla, const QString& valor) {
    const double v = vb::Val(valor);
    // Grey is offered only where the record holds 2; such a box cycles through three states on
    // clicks, the others through two.
    casilla->setTristate(v == 2.0);
    casilla->setCheckState(v == 1.0 ? Qt::Checked : v == 2.0 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// The reverse of muestraCasilla. A record outside 0 to 2, such as "5", was shown clear and so
// comes back as "0".
QString valorCasilla(const QCheckBox* casilla) {
    switch (casilla->checkState()) {
    case Qt::Checked:
        return QStringLiteral("1");
    case Qt::PartiallyChecked:
        return QStringLiteral("2");
    default:
        return QStringLiteral("0");
    }
}

// The match is exact, case included. A value not in the list gives index -1, which leaves the
// combo with no selection and an empty current text.
void muestraCombo(QComboBox* combo, const QString& valor) {
    combo->setCurrentIndex(combo->findText(valor));
}

// The entries are the same constants the getters compare against, and the chosen text itself is
// what gets stored. Rewording them would change the meaning of files already saved.
QComboBox* comboFormato(QWidget* padre, const QString& nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->addItems({ConfGral::kAutonumerico, ConfGral::kLibre});
    return c;
}

// The box takes any text. It is read as a number only when a code format is built, where zero or
// less gives no digits.
QLineEdit* cajaDigitos(QWidget* padre, const QString& nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setMaximumWidth(50);
    return t;
}

}  // namespace

// --- Getters ----------------------------------------------------------------------

int frmConfGral::Devuelve_Inicio_Numeracion() {
    return documentosEnUso::Devuelve_Inicio_Numeracion();
}

void frmConfGral::Inicializa_Acceso_A_Documentos() {
    documentosEnUso::Inicializa_Acceso_A_Documentos();
}

bool frmConfGral::Acceso_A_Documento(const QString& tipo) {
    return documentosEnUso::Acceso_A_Documento(tipo);
}

// With the default records, "Autonumérico" and "3", the answer is "000"; with "Libre" it is empty.
QString frmConfGral::Tipo_Codigo_Cliente() {
    return ConfGral::Carga_Conf_Gral().Tipo_Codigo_Cliente();
}

// Only the value 1 counts as yes, so a greyed box (2) answers no.
bool frmConfGral::Usa_Codigo_Cliente() {
    return ConfGral::Carga_Conf_Gral().Usa_Codigo_Cliente();
}

// Comes from the state kept for the run, not from a fresh read of Conf_Gral.ini as in the getters
// around it.
QString frmConfGral::Ruta_Servidor() {
    return confGralEstado().Ruta_Servidor();
}

// 0 stands both for a missing till record and for a value that does not convert to an integer.
int frmConfGral::Devuelve_N_Caja() {
    return ConfGral::Carga_Conf_Gral().Devuelve_N_Caja();
}

// True only for a stored "0". A missing record or a grey "2" answers false, as a ticked box does;
// the next two getters follow the same rule.
bool frmConfGral::boRepite_Proveedores() {
    return ConfGral::Carga_Conf_Gral().boRepite_Proveedores();
}

bool frmConfGral::boRepite_Clientes() {
    return ConfGral::Carga_Conf_Gral().boRepite_Clientes();
}

bool frmConfGral::boRepite_Conceptos_Articulos() {
    return ConfGral::Carga_Conf_Gral().boRepite_Conceptos_Articulos();
}

// The default records, "Autonumérico" with "5" digits, give "00000". A free format or a missing
// digits record gives an empty string.
QString frmConfGral::Formato_Codigo_Articulos() {
    return ConfGral::Carga_Conf_Gral().Formato_Codigo_Articulos();
}

// --- The window ---------------------------------------------------------------------

frmConfGral::frmConfGral(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmConfGral"));
    setWindowTitle(QStringLiteral("Configruaciones Generales"));

    auto* pestanas = new QHBoxLayout;
    pestanas->setSpacing(2);
    const QStringList titulos = {QStringLiteral("&Artículos"), QStringLiteral("&Clientes"),
                                 QStringLiteral("&Proveedores"), QStringLiteral("&Red"),
                                 QStringLiteral("&Documentos")};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(titulos[i], this);
        b->setObjectName(QStringLiteral("Pestana%1").arg(i + 1));
        b->setFlat(true);
        b->setAutoFillBackground(true);
        // Clicking a tab leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        // Tabs are numbered from 1 but stored from 0: the third button, i = 2, selects tab 3. The
        // index is captured by value because the loop is over when the click comes.
        connect(b, &QPushButton::clicked, this, [this, i] { Selecciona_Pestana(i + 1); });
        pestanas->addWidget(b);
        m_pestanas[i] = b;
    }
    pestanas->addStretch();

    m_pila = new QStackedWidget(this);
    // The order must match the titles above, since Pinta_Pestanas finds the page from the tab
    // number alone.
    m_paneles = {creaPaginaArticulos(), creaPaginaClientes(), creaPaginaProveedores(), creaPaginaRed(),
                 creaPaginaDocumentos()};
    for (int i = 0; i < 5; ++i) {
        m_paneles[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_pila->addWidget(m_paneles[i]);
    }
    m_pila->setFrameShape(QFrame::Box);
    m_pila->setMinimumSize(460, 220);

    m_command1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Aceptar (F6)"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Salir (Esc)"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    connect(m_command1, &QPushButton::clicked, this, &frmConfGral::Aceptar);
    connect(m_command2, &QPushButton::clicked, this, &frmConfGral::Cancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_command1);
    botones->addWidget(m_command2);

    auto* todo = new QVBoxLayout(this);
    todo->setSpacing(0);
    todo->addLayout(pestanas);
    todo->addWidget(m_pila);
    todo->addSpacing(8);
    todo->addLayout(botones);

    // Opening: the records and the documents page, tab 1.
    m_conf = ConfGral::Carga_Conf_Gral();
    Carga_Documentos();
    m_pestana = 1;
    // Needs every page built and the records read. Filling Text2 here also fires actualizaRed,
    // which decides whether the server folder is shown.
    Muestra_Valores();
    Pinta_Pestanas();
}

// The constructor has already read both files and kept what went wrong in their read results; the
// messages wait until the window has been shown.
void frmConfGral::Abre() {
    frmConfGral& w = ui::ventana<frmConfGral>();
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    // What the file could not give is said when the window opens.
    if (!w.m_conf.lectura.ok())
        ui::dialogos().mensaje(w.m_conf.lectura.aviso(), ui::Icono::Aviso);
    // The two files are read separately, so either message can appear without the other, or both
    // in turn.
    if (!w.m_lecturaDocumentos.ok())
        ui::dialogos().mensaje(w.m_lecturaDocumentos.aviso(), ui::Icono::Aviso);
}

QWidget* frmConfGral::creaPaginaArticulos() {
    auto* p = new QWidget(this);
    m_combo1 = comboFormato(p, QStringLiteral("Combo1"));
    m_text1 = cajaDigitos(p, QStringLiteral("Text1"));
    // The two labels are kept as members because Muestra_Valores hides them together with the
    // digits box.
    m_con1 = new QLabel(QStringLiteral("con:"), p);
    m_digitos1 = new QLabel(QStringLiteral("dígitos."), p);
    m_check1 = new QCheckBox(QStringLiteral("Impedir la repetición de Conceptos."), p);
    m_check1->setObjectName(QStringLiteral("Check1"));
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Formato Código:"), p));
    fila->addWidget(m_combo1);
    fila->addWidget(m_con1);
    fila->addWidget(m_text1);
    fila->addWidget(m_digitos1);
    fila->addStretch();
    auto* l = new QVBoxLayout(p);
    l->addLayout(fila);
    l->addWidget(m_check1);
    l->addStretch();
    return p;
}

QWidget* frmConfGral::creaPaginaClientes() {
    auto* p = new QWidget(this);
    m_check2 = new QCheckBox(QStringLiteral("Impedir la repetición de Clientes con el mismo Nombre."), p);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check4 = new QCheckBox(QStringLiteral("Pedir Códigos de Clientes:"), p);
    m_check4->setObjectName(QStringLiteral("Check4"));
    m_formato2 = new QLabel(QStringLiteral("Formato Código:"), p);
    m_combo2 = comboFormato(p, QStringLiteral("Combo2"));
    m_con2 = new QLabel(QStringLiteral("con:"), p);
    m_text2 = cajaDigitos(p, QStringLiteral("Text2"));
    m_digitos2 = new QLabel(QStringLiteral("dígitos."), p);
    // Reacts to the user's click only. Setting the box from code does not send this signal, so
    // Muestra_Valores enables the controls itself.
    connect(m_check4, &QCheckBox::clicked, this, [this] { habilitaCodigosCliente(m_check4->isChecked()); });
    // The slot touches the button and label of the network page, which is built after this one.
    // Text2 must therefore stay unchanged until all the pages exist.
    connect(m_text2, &QLineEdit::textChanged, this, &frmConfGral::actualizaRed);
    auto* fila = new QHBoxLayout;
    fila->addSpacing(20);
    fila->addWidget(m_formato2);
    fila->addWidget(m_combo2);
    fila->addWidget(m_con2);
    fila->addWidget(m_text2);
    fila->addWidget(m_digitos2);
    fila->addStretch();
    auto* l = new QVBoxLayout(p);
    l->addWidget(m_check2);
    l->addWidget(m_check4);
    l->addLayout(fila);
    l->addStretch();
    return p;
}

QWidget* frmConfGral::creaPaginaProveedores() {
    auto* p = new QWidget(this);
    m_check3 = new QCheckBox(QStringLiteral("Impedir la repetición de Proveedores con el mismo Nombre."), p);
    m_check3->setObjectName(QStringLiteral("Check3"));
    auto* l = new QVBoxLayout(p);
    l->addWidget(m_check3);
    l->addStretch();
    return p;
}

QWidget* frmConfGral::creaPaginaRed() {
    auto* p = new QWidget(this);
    m_command3 = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("Ruta Servidor"), p);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_label2 = new QLabel(p);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFrameShape(QFrame::Panel);
    m_label2->setFrameShadow(QFrame::Sunken);
    m_label2->setMinimumWidth(300);
    m_label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until Text2 says otherwise.
    m_command3->setVisible(false);
    m_label2->setVisible(false);
    connect(m_command3, &QPushButton::clicked, this, &frmConfGral::Elige_Ruta_Servidor);
    auto* l = new QVBoxLayout(p);
    l->addWidget(m_command3, 0, Qt::AlignLeft);
    l->addWidget(m_label2);
    l->addStretch();
    return p;
}

QWidget* frmConfGral::creaPaginaDocumentos() {
    auto* p = new QWidget(this);
    // The position in this list is the index into the page's chDoc, both when loading and when
    // saving. Reordering the names would attach stored choices to other document types.
    const QStringList tipos = {QStringLiteral("Reparaciones"), QStringLiteral("Presupuestos"),
                               QStringLiteral("Albaranes"),    QStringLiteral("Facturas"),
                               QStringLiteral("Compras"),      QStringLiteral("Tickets")};
    auto* l = new QVBoxLayout(p);
    l->addWidget(new QLabel(QStringLiteral("Deseleccione el tipo de documento con el que no desee trabajar:"), p));
    auto* casillas = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        m_chDoc[i] = new QCheckBox(tipos[i], p);
        m_chDoc[i]->setObjectName(QStringLiteral("chDoc%1").arg(i));
        // Fills downwards, three to a column: Compras, i = 4, goes to row 1, column 1.
        casillas->addWidget(m_chDoc[i], i % 3, i / 3);
    }
    l->addLayout(casillas);
    m_cmbInicio = new QComboBox(p);
    m_cmbInicio->setObjectName(QStringLiteral("cmbInicio"));
    // The index is what the page carries, 0 to 2, not the text, so the order of the entries must
    // stay.
    m_cmbInicio->addItems({QStringLiteral("Anualmente"), QStringLiteral("Mensualmente"), QStringLiteral("Diariamente")});
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Iniciar la numeración:"), p));
    fila->addWidget(m_cmbInicio);
    fila->addStretch();
    l->addLayout(fila);
    l->addStretch();
    return p;
}

void frmConfGral::Muestra_Valores() {
    // Goes through the records in file order, so when one repeats the last is what stays on
    // screen, the same one Busca_Registro finds. Records without a control here, such as the
    // till's (4,1), are skipped and remain in m_conf to be written back.
    for (const Registro_Conf& r : m_conf.Registros) {
        const auto clave = std::pair(r.Seccion, r.Elemento);
        if (clave == std::pair(1, 1)) {
            muestraCombo(m_combo1, r.Valor);
            // The number of digits matters only to the automatic format. The combo is asked after
            // it has been set, so a stored value missing from its list hides the digits too.
            const bool digitos = m_combo1->currentText() == ConfGral::kAutonumerico;
            m_con1->setVisible(digitos);
            m_text1->setVisible(digitos);
            m_digitos1->setVisible(digitos);
        } else if (clave == std::pair(1, 2)) {
            m_text1->setText(r.Valor);
        } else if (clave == std::pair(1, 3)) {
            muestraCasilla(m_check1, r.Valor);
        } else if (clave == std::pair(2, 1)) {
            muestraCasilla(m_check2, r.Valor);
        } else if (clave == std::pair(2, 2)) {
            muestraCasilla(m_check4, r.Valor);
            habilitaCodigosCliente(vb::Val(r.Valor) == 1.0);
        } else if (clave == std::pair(2, 3)) {
            muestraCombo(m_combo2, r.Valor);
        } else if (clave == std::pair(2, 4)) {
            m_text2->setText(r.Valor);
        } else if (clave == std::pair(3, 1)) {
            muestraCasilla(m_check3, r.Valor);
        }
    }
    // The folder is not one of these records; it comes from the state of the run.
    m_label2->setText(Ruta_Servidor());
}

// Overwrites m_conf before anything is saved. If the save fails the window stays open, and another
// accept collects the controls again. Where a record repeats, only the last one changes. Digits
// that are hidden or disabled are collected all the same.
void frmConfGral::Recoge_Valores() {
    m_conf.fija(1, 1, m_combo1->currentText());
    m_conf.fija(1, 2, m_text1->text());
    m_conf.fija(1, 3, valorCasilla(m_check1));
    m_conf.fija(2, 1, valorCasilla(m_check2));
    m_conf.fija(2, 2, valorCasilla(m_check4));
    m_conf.fija(2, 3, m_combo2->currentText());
    m_conf.fija(2, 4, m_text2->text());
    m_conf.fija(3, 1, valorCasilla(m_check3));
}

// Recolours all five tabs from m_pestana each time, so the tab just left loses its highlight
// without anyone having to remember it.
void frmConfGral::Pinta_Pestanas() {
    for (int i = 1; i <= 5; ++i) {
        const bool elegida = i == m_pestana;
        QPalette paleta = Pestana(i)->palette();
        paleta.setColor(QPalette::Button, elegida ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80));
        for (QPalette::ColorRole texto : {QPalette::ButtonText, QPalette::WindowText})
            paleta.setColor(texto, elegida ? Qt::black : Qt::white);
        paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
        Pestana(i)->setPalette(paleta);
        // The style may ignore the palette on flat buttons: say it once more.
        Pestana(i)->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid "
                                                 "#404040; border-bottom: none; padding: 3px 12px; }")
                                      .arg(paleta.color(QPalette::Button).name(), elegida ? QStringLiteral("black")
                                                                                          : QStringLiteral("white")));
    }
    // The stack counts from 0: tab 4, the network page, is index 3.
    m_pila->setCurrentIndex(m_pestana - 1);
}

void frmConfGral::Selecciona_Pestana(int pestana) {
    // A number outside 1 to 5 is ignored and the current tab stays, which keeps the page index
    // valid.
    if (pestana < 1 || pestana > 5)
        return;
    m_pestana = pestana;
    Pinta_Pestanas();
}

// The combo stands for the whole group, because habilitaCodigosCliente switches its five controls
// together.
bool frmConfGral::codigosClienteHabilitados() const {
    return m_combo2->isEnabled();
}

// Disabling keeps the contents, so the format and digits are still there if the box is ticked
// again. The casts give the list a single element type, as the controls are of different classes.
void frmConfGral::habilitaCodigosCliente(bool si) {
    for (QWidget* w : {static_cast<QWidget*>(m_formato2), static_cast<QWidget*>(m_con2),
                       static_cast<QWidget*>(m_digitos2), static_cast<QWidget*>(m_combo2),
                       static_cast<QWidget*>(m_text2)})
        w->setEnabled(si);
}

void frmConfGral::actualizaRed() {
    const QString t = m_text2->text();
    // Compared as text, not as a number: empty and "1" hide the folder controls, "3" shows them.
    // Typing "12" therefore hides them after the first key and shows them after the second.
    const bool visible = t != QStringLiteral("1") && !t.isEmpty();
    m_command3->setVisible(visible);
    m_label2->setVisible(visible);
}

void frmConfGral::Elige_Ruta_Servidor() {
    const QVariant respuesta =
        modalUnico::muestra<frmDir>(QStringLiteral("frmDir"), [](frmDir& w) { w.prepara(); });
    // An invalid answer and an empty one are treated alike, as a cancelled choice.
    QString elegida = respuesta.isValid() ? ficheros::aPosix(respuesta.toString()) : QString();
    if (elegida.isEmpty())
        return;  // cancelled: the folder shown stays
    // The folder is shown and handed on with a closing slash: "/srv/datos" becomes "/srv/datos/".
    if (!elegida.endsWith(u'/'))
        elegida += u'/';
    // The folder must hold the master database. When it does not, neither the label nor the folder
    // remembered by the dialog has been touched yet.
    if (!ficheros::existe(ficheros::une(elegida, QStringLiteral("Ventas.mdb")))) {
        ui::dialogos().mensaje(kSinVentas, ui::Icono::Aviso);
        return;
    }
    // Only the dialog's remembered folder and the label change here. The data folder of the run
    // waits for Aceptar, which takes it from the label.
    frmDir::estado().Ruta = elegida;
    m_label2->setText(elegida);
}

void frmConfGral::Aceptar() {
    Recoge_Valores();
    QString avisoLocal;
    // The folder passed is the label's text even when the label is hidden. The documents' read
    // result goes along so that a failed read can be told from a good one.
    const db::Resultado r =
        Acepta_Conf_Gral({m_conf, m_label2->text(), Pagina_Documentos(), &m_lecturaDocumentos}, &avisoLocal);
    if (!r) {
        // Kept open with what the user chose, for another try or a cancel.
        ui::dialogos().mensaje(r.completo(), ui::Icono::Error);
        return;
    }
    // This notice comes after a successful save, so it does not keep the window open.
    if (!avisoLocal.isEmpty())
        ui::dialogos().mensaje(avisoLocal, ui::Icono::Aviso);
    close();
}

void frmConfGral::Carga_Documentos() {
    const documentosEnUso::Pagina pagina = documentosEnUso::Carga_Documentos(&m_lecturaDocumentos);
    // The stored number goes through text so that the same 0, 1, 2 rule as for the records
    // applies.
    for (int i = 0; i < 6; ++i)
        muestraCasilla(m_chDoc[i], QString::number(pagina.chDoc[i]));
    // A start of numbering outside 0 to 2 falls back to the first entry, yearly.
    m_cmbInicio->setCurrentIndex(pagina.cmbInicio >= 0 && pagina.cmbInicio <= 2 ? pagina.cmbInicio : 0);
}

documentosEnUso::Pagina frmConfGral::Pagina_Documentos() const {
    documentosEnUso::Pagina pagina;
    for (int i = 0; i < 6; ++i)
        pagina.chDoc[i] = int(vb::Val(valorCasilla(m_chDoc[i])));
    // A combo without a selection gives -1, which is saved as 0.
    pagina.cmbInicio = qMax(0, m_cmbInicio->currentIndex());
    return pagina;
}

// Writes nothing; whatever was edited in the controls is left unsaved.
void frmConfGral::Cancelar() {
    close();
}

void frmConfGral::keyPressEvent(QKeyEvent* evento) {
    // Enter accepts from any control that does not use the key itself. Repeats from a key held
    // down are not taken, so one long press cannot accept several times.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && !evento->isAutoRepeat()) {
        Aceptar();
        return;
    }
    QWidget::keyPressEvent(evento);
}
