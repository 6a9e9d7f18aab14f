/*
 * Shows and edits the whole ticket layout of one series: texts, fonts, concept type and default
 * client. abre loads the series of the shared state into m_conf, and muestra spreads that copy
 * over the widgets. valores does the reverse, laying the widgets over m_conf without changing it,
 * and its result is what gets saved or handed to the printer dialog. Fonts and printer settings
 * have no field here, so they live in m_conf alone until Acepta saves everything together.
 */
#include "documents/tickets/frmConfTicket.h"

#include "core/basico/filas.h"
#include "core/basico/fuentes.h"
#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "documents/tickets/frmConfImpTicket.h"
#include "documents/tickets/frmLogoTicket.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace tickets;

namespace {

// The files keep CR LF between lines while the text boxes work with a bare LF.
const QString kFinLineaCaja = QStringLiteral("\r\n");

// The stored lines (CR LF) in a text box, and back.
QString enCaja(const QString& t) {
    // Replaces on a copy, as the argument stays the caller's. "A\r\nB" becomes "A\nB", and deCaja
    // turns it back into "A\r\nB".
    return QString(t).replace(kFinLineaCaja, QStringLiteral("\n"));
}
// Expects text from a box, with LF alone. Text that already had CR LF would end up with a doubled
// CR, so it must not be run through here twice.
QString deCaja(const QString& t) {
    return QString(t).replace(u'\n', kFinLineaCaja);
}

// Two sample article lines of each concept type under the headings.
const char* const kMuestras[] = {
    "Descripción  Cant. Importe\nTORNILLO 4MM    10    1.50\nBOMBILLA 60W     2    3.00",
    "Descripción  Cant. Importe\nTORNILLO 4MM\n  0.15 x     10       1.50\nBOMBILLA 60W\n  1.50 x      2       3.00",
    "Descripción  Cant. Importe\n1001 TORNILLO 4MM\n  0.15 x     10       1.50\n1002 BOMBILLA 60W\n  1.50 x      2       "
    "3.00",
};

}  // namespace

// Builds the fields and connects the buttons; the values come later, from carga.
frmConfTicket::frmConfTicket(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmConfTicket"));
    setWindowTitle(QStringLiteral("Configuración Impresión de Tickets"));
    aspectoDialogo::fondoAzulVioleta(this);

    auto* campos = new QGridLayout;
    int fila = 0;
    // The number ties three things together: the place in cmdFuentes, the object name and the font
    // that cmdFuentes_Click edits. The button takes no focus, so Tab goes from text field to text
    // field.
    auto fuente = [this](int indice) {
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QStringLiteral("cmdFuentes(%1)").arg(indice));
        b->setToolTip(QStringLiteral("Fuente"));
        b->setFixedSize(24, 22);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        cmdFuentes[size_t(indice)] = b;
        connect(b, &QPushButton::clicked, this, [this, indice] { cmdFuentes_Click(indice); });
        return b;
    };
    // Adds one row of label, field and font button, and moves fila on for the next. A negative
    // font number leaves the button out, as for the amount heading. The two check boxes below take
    // their row by raising fila themselves.
    auto anade = [&](const QString& rotulo, QWidget* c, int indiceFuente) {
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(c);
        campos->addWidget(l, fila, 0, Qt::AlignTop);
        campos->addWidget(c, fila, 1);
        if (indiceFuente >= 0)
            campos->addWidget(fuente(indiceFuente), fila, 2, Qt::AlignTop);
        ++fila;
    };
    auto linea = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QLatin1String(nombre));
        c->setMinimumWidth(300);
        return c;
    };
    auto varias = [this](const char* nombre) {
        auto* c = new QPlainTextEdit(this);
        c->setObjectName(QLatin1String(nombre));
        c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab leaves the box as it does in the single-line fields, instead of writing a tab into
        // the ticket text.
        c->setTabChangesFocus(true);
        c->setFixedHeight(62);
        return c;
    };
    // The last argument of each call is the font number, which does not follow the order on
    // screen: date comes before number but they have 3 and 2. Moving a row must keep its number,
    // or its button would change another text's font.
    txtNombre = linea("txtNombre");
    anade(QStringLiteral("Nombre Empresa:"), txtNombre, 0);
    txtDatos = varias("txtDatos");
    anade(QStringLiteral("Datos Empresa (Calle, Direccción, Tfno., ...):"), txtDatos, 1);
    txtResDescripcion = linea("txtResDescripcion");
    anade(QStringLiteral("Reseña Concepto:"), txtResDescripcion, 4);
    txtResCantidad = linea("txtResCantidad");
    anade(QStringLiteral("Reseña Cantidad:"), txtResCantidad, 5);
    txtResFecha = linea("txtResFecha");
    anade(QStringLiteral("Reseña Fecha:"), txtResFecha, 3);
    txtResNumero = linea("txtResNumero");
    anade(QStringLiteral("Reseña Número:"), txtResNumero, 2);
    txtResImporte = linea("txtResImporte");
    anade(QStringLiteral("Reseña Importe:"), txtResImporte, -1);
    txtResTotal = linea("txtResTotal");
    anade(QStringLiteral("Reseña Total:"), txtResTotal, 8);
    txtMensaje = varias("txtMensaje");
    anade(QStringLiteral("Mensaje Final:"), txtMensaje, 12);
    txtResEntregado = linea("txtResEntregado");
    anade(QStringLiteral("Reseña Entregado:"), txtResEntregado, 9);
    txtResDevolucion = linea("txtResDevolucion");
    anade(QStringLiteral("Reseña Devolución:"), txtResDevolucion, 10);
    txtDependiente = linea("txtDependiente");
    anade(QStringLiteral("Reseña 'Le atendió':"), txtDependiente, 11);
    chMoneda2 = new QCheckBox(QStringLiteral("Mostrar Total 2ª Moneda"), this);
    chMoneda2->setObjectName(QStringLiteral("chMoneda2"));
    campos->addWidget(chMoneda2, fila++, 1);
    txtCliente = linea("txtCliente");
    anade(QStringLiteral("&Cliente por defecto:"), txtCliente, 6);
    chImpCli = new QCheckBox(QStringLiteral("Imprimir datos del cliente"), this);
    chImpCli->setObjectName(QStringLiteral("chImpCli"));
    campos->addWidget(chImpCli, fila++, 1);

    auto* marco = new QGroupBox(QStringLiteral("Tipo de impresión de conceptos:"), this);
    // The ids 0 to 2 match the values of tipoConceptos, while the captions count from 1: Tipo 1 is
    // stored as 0.
    auto* grupo = new QButtonGroup(this);
    auto* gm = new QGridLayout(marco);
    // The samples line up their columns with spaces, so they need a fixed-pitch font; the style
    // hint asks for one where Courier New is not installed.
    QFont fija(QStringLiteral("Courier New"));
    fija.setStyleHint(QFont::TypeWriter);
    fija.setPointSize(7);
    for (int i = 0; i < 3; ++i) {
        opTipo[size_t(i)] = new QRadioButton(QStringLiteral("Tipo %1").arg(i + 1), marco);
        opTipo[size_t(i)]->setObjectName(QStringLiteral("opTipo(%1)").arg(i));
        grupo->addButton(opTipo[size_t(i)], i);
        auto* muestra = new QLabel(QString::fromUtf8(kMuestras[i]), marco);
        muestra->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        muestra->setFont(fija);
        muestra->setFrameShape(QFrame::Box);
        // A label paints no background of its own by default, so the white set below would not
        // show without this.
        muestra->setAutoFillBackground(true);
        QPalette pal = muestra->palette();
        pal.setColor(QPalette::Window, Qt::white);
        muestra->setPalette(pal);
        gm->addWidget(opTipo[size_t(i)], i, 0, Qt::AlignTop);
        gm->addWidget(muestra, i, 1);
    }

    Command16 = new QPushButton(QStringLiteral("Insertar logotipo"), this);
    Command16->setObjectName(QStringLiteral("Command16"));
    Command16->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("Configurar Impresora - Cajón - Visor"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    cmdOk = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    Command7 = aspectoDialogo::salir(this, QStringLiteral("Command7"));

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Command16, 0, Qt::AlignRight);
    derecha->addWidget(marco);
    derecha->addWidget(Command2);
    derecha->addStretch(1);
    derecha->addLayout(aspectoDialogo::filaBotones({cmdOk, Command7}));
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(campos, 1);
    todo->addLayout(derecha);

    connect(Command16, &QPushButton::clicked, this, [this] { Command16_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(Command7, &QPushButton::clicked, this, [this] { teclaCerrar(); });
}

// True for any other field, a null one included, since the cast then gives null.
bool frmConfTicket::enterPasaDeCampo(QWidget* campo) const {
    // Enter breaks the line in the company data and the final message.
    return !qobject_cast<QPlainTextEdit*>(campo);
}

// One instance for the whole program. Imprimir_Ticket writes the series into it on each print, and
// abre reads it from there.
frmConfTicketEstado& frmConfTicket::estado() {
    static frmConfTicketEstado e;
    return e;
}

// Loads only when the window is hidden. If it is already visible it is just brought to the front,
// so edits in progress stay, and so does the series being edited even if a ticket of another one
// was printed meanwhile.
void frmConfTicket::abre() {
    frmConfTicket& w = ui::ventana<frmConfTicket>();
    if (!w.isVisible()) {
        // The accept writes the six files whole: unread ones stay unwritten.
        if (!ui::ficherosLegibles(&w, AjustesSerie::ficheros(estado().serie)))
            return;
        w.carga(estado().serie);
        ui::marcoFijo(&w, true);
        w.show();
        Basico::Centra_Formulario(&w);
    }
    w.activateWindow();
}

// Replaces m_conf whole, so unsaved fonts and printer settings are dropped along with the texts.
// The fields are filled before any notice is given, so what they hold already matches it.
void frmConfTicket::carga(const QString& serie) {
    preparaFicherosDialogo(serie);
    m_conf = ajustesDialogo(serie);
    muestra();
    // A line out of its range reads as its default: the user is told which
    // before saving over it.
    if (!m_conf.avisos.isEmpty())
        ui::dialogos().mensaje(m_conf.avisos.join(u'\n'), ui::Icono::Aviso);
}

// Needs m_conf.ajustes to hold a value, as it is dereferenced unasked. Whatever is shown here must
// be read back in valores, or an edit to it would be lost on saving.
void frmConfTicket::muestra() {
    const AjustesSerie& c = m_conf;
    const AjustesTicket& a = *c.ajustes;
    txtNombre->setText(a.nombreEmpresa);
    txtDatos->setPlainText(enCaja(a.datosEmpresa));
    txtResNumero->setText(a.resNumero);
    txtResFecha->setText(a.resFecha);
    txtResDescripcion->setText(a.resDescripcion);
    txtResCantidad->setText(a.resCantidad);
    txtResImporte->setText(a.resImporte);
    txtResTotal->setText(a.resTotal);
    txtResEntregado->setText(a.resEntregado);
    txtResDevolucion->setText(a.resDevolucion);
    chMoneda2->setChecked(a.moneda2 == 1);
    // One stored text feeds two fields: the part for the assistant and the closing message, joined
    // by ^ in valores.
    txtDependiente->setText(resenaDependiente(a.mensaje));
    txtMensaje->setPlainText(enCaja(mensajeFinal(a.mensaje)));
    txtCliente->setText(c.cliente.value_or(QString()));
    chImpCli->setChecked(c.imprimeCliente);
    auto* grupo = opTipo[0]->group();
    // An exclusive group does not let its ticked button be unticked, so a type from an earlier
    // load would stay on. Exclusivity is lifted while all three are cleared. A type outside 0 to 2
    // then leaves none ticked.
    grupo->setExclusive(false);
    for (QRadioButton* o : opTipo)
        o->setChecked(false);
    grupo->setExclusive(true);
    if (c.tipoConceptos >= 0 && c.tipoConceptos <= 2)
        opTipo[size_t(c.tipoConceptos)]->setChecked(true);
}

// Starts from m_conf so that everything without a field here, such as fonts, margin and printer,
// passes through unchanged.
AjustesSerie frmConfTicket::valores() const {
    AjustesSerie c = m_conf;
    AjustesTicket& a = *c.ajustes;
    a.nombreEmpresa = txtNombre->text();
    a.datosEmpresa = deCaja(txtDatos->toPlainText());
    a.resNumero = txtResNumero->text();
    a.resFecha = txtResFecha->text();
    a.resDescripcion = txtResDescripcion->text();
    a.resCantidad = txtResCantidad->text();
    a.resImporte = txtResImporte->text();
    a.resTotal = txtResTotal->text();
    a.resEntregado = txtResEntregado->text();
    a.resDevolucion = txtResDevolucion->text();
    a.moneda2 = chMoneda2->isChecked() ? 1 : 0;
    // The inverse of the split in muestra: "Le atendió" and "Gracias" are stored as "Le
    // atendió^Gracias". Only the message can have several lines, so only it goes through deCaja.
    a.mensaje = txtDependiente->text() + u'^' + deCaja(txtMensaje->toPlainText());
    // An empty field is stored as an empty text, so a client that was absent on loading has a
    // value from here on.
    c.cliente = txtCliente->text();
    c.imprimeCliente = chImpCli->isChecked();
    // Stays at -1 when no type is ticked, which muestra shows again as none ticked.
    c.tipoConceptos = -1;
    for (int i = 0; i < 3; ++i)
        if (opTipo[size_t(i)]->isChecked())
            c.tipoConceptos = i;
    return c;
}

// The window closes only after a good save; on an error it stays open with the edits, ready for
// another try.
bool frmConfTicket::Graba_Configuracion() {
    if (const std::optional<QString> error = valores().graba()) {
        ui::dialogos().mensaje(*error, ui::Icono::Error);
        return false;
    }
    ui::cierra(this);
    return true;
}

void frmConfTicket::Acepta() {
    // A lost answer only means the question comes again: the save goes on,
    // once the user is told.
    QString aviso;
    // Hay_Servidor can leave a notice in aviso whatever it answers, and a failure to store the
    // reply replaces it, so at most one message comes up. It is shown before the save, which
    // closes the window when it succeeds.
    if (Hay_Servidor(&aviso)) {
        if (const std::optional<QString> no = Basico::Graba_Abre_En_Local(ui::dialogos().pregunta(
                QStringLiteral("¿Desea aplicar la configuración tan sólo al ordenador actual?"))))
            aviso = *no;
    }
    if (!aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    (void)Graba_Configuracion();
}

// Numbers run from 0 to 12 without 7, which no button has. Each font sits one place further on in
// Letras_Ticket: button 4, the concept heading, edits element 5. The reference points into m_conf,
// so the choice reaches the files only with Acepta.
void frmConfTicket::cmdFuentes_Click(int indice) {
    if (indice < 0 || indice > 12 || indice == 7)
        return;
    FuenteTicket& f = m_conf.fuentes.Letras_Ticket[size_t(indice + 1)];
    f = deTipoLetra(Basico::Elige_Fuente(aTipoLetra(f)));
}

// Only the series and the mode are handed over, and m_conf is not reloaded afterwards.
void frmConfTicket::Command16_Click() {
    frmLogoTicket::Entrar(m_conf.serie, int(ModoLogo::Ticket));
}

void frmConfTicket::Command2_Click() {
    // The printer dialog edits the window's copy, boxes included.
    AjustesSerie c = valores();
    // After an accept m_conf takes the printer changes together with the texts as they stood at
    // the click. The fields need no refresh, since the printer dialog changes none of the values
    // they show. After a cancel m_conf stays as it was and the edits remain in the fields.
    if (frmConfImpTicket::Entrar(c))
        m_conf = c;
}
