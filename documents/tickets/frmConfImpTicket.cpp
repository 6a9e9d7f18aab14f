/*
 * Edits the printer, drawer and display settings of one ticket series on a private copy. Entrar
 * shows the window, prepara loads the caller's settings into m_conf and from there into the
 * widgets, and Acepta_Configuracion checks the counts, writes the widgets back into m_conf and
 * closes. The caller's object changes only after an accepted answer. Two flags carry a stored
 * printer or display that its list lacks from prepara to the accept; a pick by the user drops
 * them. The constructor only builds and connects, so prepara has to run before the widgets mean
 * anything.
 */
#include "documents/tickets/frmConfImpTicket.h"

#include "core/basico/filas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "documents/tickets/impresora_ticket.h"
#include "platform/ui/dialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace tickets;

namespace {

// The editable lists offer known values but take any typed text, and NoInsert keeps Enter from
// adding that text to the entries. The pick-only ones can give back nothing but an entry, so a
// stored value missing from them has to be carried apart.
QComboBox* listaImp(QWidget* padre, const char* nombre, bool editable) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    // As wide as the dialog gives it, not as its longest entry (a long
    // printer name or code formula would widen the dialog past the screen);
    // the open list still shows each entry whole.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Under this policy the size hint comes from this length and not from the entries; the 330
    // pixels are a floor below which the layout cannot squeeze the list.
    c->setMinimumContentsLength(20);
    c->setMinimumWidth(330);
    return c;
}

QLineEdit* cajaImp(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setFixedWidth(60);
    return c;
}

// A pick-only list selects the entry of exactly that text, or nothing.
bool seleccionaExacta(QComboBox* c, const QString& texto) {
    // findText gives -1 without a match, and index -1 clears the selection. The reset matters
    // after a refill: a list filled from empty can select its first entry by itself, and that
    // entry would pass for the stored one.
    c->setCurrentIndex(c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
    return c->currentIndex() >= 0;
}

}  // namespace

frmConfImpTicket::frmConfImpTicket(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmConfImpTicket"));
    setWindowTitle(QStringLiteral("Configuración Impresora Ticket"));
    aspectoDialogo::marcoFijo(this);
    setModal(true);

    // Option1 and Option2 exclude each other without a button group because both are children of
    // the dialog; another radio button created on the dialog would join them.
    Option1 = new QRadioButton(QStringLiteral("Impresora Instalada bajo Windows:"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    cmbPrinter = listaImp(this, "cmbPrinter", false);
    chGrafica = new QCheckBox(QStringLiteral("Impresora con funciones gráficas"), this);
    chGrafica->setObjectName(QStringLiteral("chGrafica"));
    Option2 = new QRadioButton(
        QStringLiteral("Impresora No Instalada bajo Windows. Seleccione el puerto de Conexión:"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    cmbPuerto = listaImp(this, "cmbPuerto", true);
    txtMargen = cajaImp(this, "txtMargen");
    txtCaracteres = cajaImp(this, "txtCaracteres");
    cmbInicio = listaImp(this, "cmbInicio", true);
    cmbCorte = listaImp(this, "cmbCorte", true);
    cmbApertura = listaImp(this, "cmbApertura", true);
    cmbPuertoCajon = listaImp(this, "cmbPuertoCajon", true);
    cmbVisor = listaImp(this, "cmbVisor", false);
    txtCarVisor = cajaImp(this, "txtCarVisor");
    txtLin = cajaImp(this, "txtLin");
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    cmdOk = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    Command7 = aspectoDialogo::salir(this, QStringLiteral("Command7"));

    // The buddy is what makes an & in a label work: its shortcut moves the focus to the field
    // beside it.
    auto rotulo = [this](const QString& texto, QWidget* de) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(de);
        return l;
    };
    auto* impresora = new QGridLayout;
    impresora->addWidget(Option1, 0, 0, 1, 2);
    impresora->addWidget(cmbPrinter, 1, 0, 1, 2);
    impresora->addWidget(chGrafica, 2, 0, 1, 2);
    impresora->addWidget(Option2, 3, 0, 1, 2);
    impresora->addWidget(cmbPuerto, 4, 0, 1, 2);
    impresora->addWidget(rotulo(QStringLiteral("Caracteres margen izquierdo:"), txtMargen), 5, 0);
    impresora->addWidget(txtMargen, 5, 1);
    impresora->addWidget(rotulo(QStringLiteral("Máximo de Caracteres por línea:"), txtCaracteres), 6, 0);
    impresora->addWidget(txtCaracteres, 6, 1);
    impresora->addWidget(rotulo(QStringLiteral("Líneas en blanco tras la impresión:"), txtLin), 7, 0);
    impresora->addWidget(txtLin, 7, 1);

    auto marco = [this, &rotulo](const QString& titulo, QComboBox* a, const QString& ra, QWidget* b,
                                 const QString& rb) {
        auto* g = new QGroupBox(titulo, this);
        // The layout belongs to the group box, so adding the fields and labels to it moves them
        // from the dialog, where they were created, to the box.
        auto* v = new QGridLayout(g);
        v->addWidget(rotulo(ra, a), 0, 0);
        v->addWidget(a, 1, 0);
        v->addWidget(rotulo(rb, b), 2, 0);
        v->addWidget(b, 3, 0, Qt::AlignLeft);
        return g;
    };
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(marco(QStringLiteral("Configuracion impresora:"), cmbInicio,
                             QStringLiteral("Inicialización de la impresora:"), cmbCorte,
                             QStringLiteral("Corte de papel:")));
    derecha->addWidget(marco(QStringLiteral("Configuración cajón"), cmbApertura, QStringLiteral("Apertura de cajón"),
                             cmbPuertoCajon, QStringLiteral("&Cajón instalado en el puerto:")));
    derecha->addWidget(marco(QStringLiteral("Configuración visor"), cmbVisor,
                             QStringLiteral("&Visor instalado en el puerto:"), txtCarVisor,
                             QStringLiteral("&Caracteres por línea:")));

    auto* arriba = new QHBoxLayout;
    arriba->addLayout(impresora);
    arriba->addLayout(derecha);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Label6, 1);
    abajo->addWidget(cmdOk);
    abajo->addWidget(Command7);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(abajo);
    // The dialog keeps the size its layout asks for, and the user cannot resize it.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // activated comes only from a pick by the user, not from the refills and index changes in
    // prepara, so loading the settings cannot drop a stored value that was just put aside.
    connect(cmbPrinter, &QComboBox::activated, this, [this] { m_impresoraSinElegir = false; });
    connect(cmbVisor, &QComboBox::activated, this, [this] { m_visorSinElegir = false; });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Acepta_Configuracion(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Cancela(); });
}

// Works on a copy, filled from the window when accepted fires. conf is assigned only after a true
// answer, so leaving with Salir keeps the caller's settings as they were.
bool frmConfImpTicket::Entrar(AjustesSerie& conf) {
    AjustesSerie resultado = conf;
    const QVariant r = modalUnico::muestra<frmConfImpTicket>(QStringLiteral("frmConfImpTicket"),
                                                             [&](frmConfImpTicket& w) {
                                                                 w.prepara(conf);
                                                                 QObject::connect(&w, &QDialog::accepted, [&w, &resultado] {
                                                                     resultado = w.valores();
                                                                 });
                                                             });
    if (!r.toBool())
        return false;
    conf = resultado;
    return true;
}

void frmConfImpTicket::prepara(const AjustesSerie& conf) {
    m_conf = conf;
    // The rest of prepara and the accept dereference ajustes without asking, so a series without
    // them starts from default ones.
    if (!m_conf.ajustes)
        m_conf.ajustes.emplace();
    const AjustesTicket& a = *m_conf.ajustes;
    m_aceptado = false;
    Label6->setText(kInformacionImpresora);
    const QStringList impresoras = impresorasInstaladas();
    cmbPrinter->clear();
    cmbPrinter->addItems(impresoras);
    cmbPuerto->clear();
    cmbPuerto->addItems(Puertos_Ticket());
    cmbVisor->clear();
    cmbVisor->addItems(Lista_Visor(impresoras));
    cmbPuertoCajon->clear();
    cmbPuertoCajon->addItem(kConectadoImpresora);
    cmbPuertoCajon->addItems(Puertos_Ticket());
    cmbInicio->clear();
    cmbInicio->addItems(Inicios_Impresora());
    cmbCorte->clear();
    cmbCorte->addItems(Cortes_Papel());
    cmbApertura->clear();
    cmbApertura->addItems(Aperturas_Cajon());

    // Any value but 1 counts as the port choice: a stored 0 opens with Option2 ticked and is
    // written back as 2 on accepting.
    m_opcionInicial = a.Opcion == 1 ? 1 : 2;
    m_impresoraGuardada.clear();
    m_impresoraSinElegir = false;
    cmbPrinter->setPlaceholderText(QString());
    if (a.Opcion == 1) {
        Option1->setChecked(true);
        if (!seleccionaExacta(cmbPrinter, a.Impresora) && !a.Impresora.isEmpty()) {
            // Shown, not selectable: kept unless another one is picked.
            m_impresoraGuardada = a.Impresora;
            // With no entry selected, currentText would be empty and an accept would wipe the
            // stored printer. The flag makes the accept use the kept name, while the placeholder
            // shows it to the user.
            m_impresoraSinElegir = true;
            cmbPrinter->setPlaceholderText(a.Impresora);
        }
        cmbPuerto->setEditText(QString());
    } else {
        Option2->setChecked(true);
        // Filling the list may have selected its first printer; with a port in use none must look
        // chosen.
        cmbPrinter->setCurrentIndex(-1);
        cmbPuerto->setEditText(a.Impresora);
    }
    txtCaracteres->setText(QString::number(a.Caracteres));
    txtMargen->setText(QString::number(conf.margen));
    cmbInicio->setEditText(conf.codigos.Inicio);
    cmbCorte->setEditText(conf.codigos.Corte);
    cmbApertura->setEditText(a.Apertura);

    // The display is stored as one text, its port and its width joined by ^. Port COM1 and width
    // 20 are edited in two fields and joined again on accepting as COM1^20.
    const VisorPartido v = Separa_Visor(conf.codigos.Visor);
    m_visorGuardado.clear();
    m_visorSinElegir = false;
    cmbVisor->setPlaceholderText(QString());
    if (!seleccionaExacta(cmbVisor, v.entrada) && !v.entrada.isEmpty()) {
        m_visorGuardado = v.entrada;
        m_visorSinElegir = true;
        cmbVisor->setPlaceholderText(v.entrada);
    }
    txtCarVisor->setText(v.ancho);
    cmbPuertoCajon->setEditText(a.Puerto_Cajon);
    txtLin->setText(QString::number(a.Lineas_Finales));
    // Only a stored 1 ticks the box; the accept writes 1 or 0.
    chGrafica->setChecked(conf.fuentes.Impresora_Grafica == 1);
    Basico::Centra_Formulario(this);
}

// All three counts are checked before the first write to m_conf, so a refused one leaves the copy
// whole and the dialog open, with the focus on the field to mend.
void frmConfImpTicket::Acepta_Configuracion() {
    const std::optional<int> caracteres = Caracteres_Tecleados(txtCaracteres->text());
    if (!caracteres) {
        ui::dialogos().mensaje(kCaracteresNoValidos, ui::Icono::Ninguno);
        txtCaracteres->setFocus();
        return;
    }
    // No margin is refused for what it is (-3 is stored); only one no count holds.
    const std::optional<int> margen = Cuenta_Tecleada(txtMargen->text());
    if (!margen) {
        ui::dialogos().mensaje(kMargenNoValido, ui::Icono::Ninguno);
        txtMargen->setFocus();
        return;
    }
    const std::optional<int> lineas = Cuenta_Tecleada(txtLin->text());
    if (!lineas) {
        ui::dialogos().mensaje(QStringLiteral("Número de líneas en blanco no válido"), ui::Icono::Ninguno);
        txtLin->setFocus();
        return;
    }
    AjustesTicket& a = *m_conf.ajustes;
    a.Caracteres = *caracteres;
    m_conf.margen = *margen;
    if (Option1->isChecked()) {
        a.Opcion = 1;
        // An unlisted printer survives an accept that changed, say, only the margin. Ticking
        // Option2 goes to the other branch, where the port text replaces it.
        const bool mismo = m_opcionInicial == 1 && m_impresoraSinElegir;
        a.Impresora = mismo ? m_impresoraGuardada : cmbPrinter->currentText();
    } else {
        a.Opcion = 2;
        a.Impresora = cmbPuerto->currentText();
    }
    m_conf.codigos.Inicio = cmbInicio->currentText();
    m_conf.codigos.Corte = cmbCorte->currentText();
    a.Apertura = cmbApertura->currentText();
    // Same rule as the printer, but without regard to the printer kind: the kept display goes back
    // unless an entry was picked.
    const QString visor = m_visorSinElegir ? m_visorGuardado : cmbVisor->currentText();
    m_conf.codigos.Visor = visor + u'^' + txtCarVisor->text();
    a.Puerto_Cajon = cmbPuertoCajon->currentText();
    a.Lineas_Finales = *lineas;
    m_conf.fuentes.Impresora_Grafica = chGrafica->isChecked() ? 1 : 0;
    // Set before accept(), whose accepted signal makes Entrar copy m_conf; by then the copy has to
    // be complete.
    m_aceptado = true;
    accept();
}
