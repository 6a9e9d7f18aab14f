/*
 * Builds and runs the window that shows and edits the last number used under each counter key.
 * Three tables of boxes drive the construction: each entry becomes a line edit held in m_casillas
 * under its key, and loading, saving, tab order and the Enter moves all find the boxes through
 * that hash. Loading fills the boxes and keeps the same texts in m_leidas; saving hands both sets
 * to contadores::grabaCasillas, which tells edited boxes by the difference. The window reloads
 * when it is shown, when the series changes and when it becomes the active child again, so typing
 * not yet saved is replaced then.
 */
#include "documents/numeracion/frmContadores.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/filas.h"
#include "documents/numeracion/combo_series.h"
#include "documents/numeracion/series.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The hexadecimal forms hold blue, green and red from the high byte down, the reverse of QColor's
// arguments: C00000 is blue 192 alone, and 80FFFF is blue 128 with green and red at 255.
const QColor kTextoCasillas(0, 0, 192);       // &H00C00000&
const QColor kFondoInstruccion(255, 255, 128);  // &H0080FFFF&

// Box name, key, caption: the three frames from top to bottom.
struct DefCasilla {
    const char* nombre;
    // Indexes m_casillas and the texts exchanged with contadores, so it must be unique across the
    // three tables: a repeated key would replace the earlier box in the hash.
    const char* clave;
    // UTF-8, as some captions carry accents; the & marks the access key.
    const char* etiqueta;
};

const DefCasilla kVenta[] = {
    {"txtNumPres", "Pres", "&Presupuestos:"}, {"txtNumAlb", "Alb", "&Albaranes:"},
    {"txtNumTicket", "Ticket", "&Tickets:"},  {"txtNumFact", "Fact", "&Facturas:"},
    {"txtNumRecs", "Recibos", "&Recibos:"},   {"txtNumVales", "Vales", "&Vales:"},
    {"txtReparacion", "Reps", "&Reparaciones:"},
};
const DefCasilla kCompra[] = {
    {"txtNumPeds", "Ped", "&Pedidos:"},
    {"txtNumACompra", "ACompra", "&Albaranes:"},
    {"txtNumCompras", "Compras", "&Facturas:"},
};
const DefCasilla kOtros[] = {
    {"txtNumArts", "Arts", "&Artículos:"},       {"txtNumClis", "Clientes", "&Clientes:"},
    {"txtNumProvs", "Proveedores", "&Proveedores:"}, {"txtNumMovs", "Movs", "&Movimientos:"},
    {"txtRMA", "RMA", "&RMA:"},
};

// Where Enter goes from a box; the RMA box saves instead, the rest stay.
const std::pair<const char*, const char*> kEnterPasaA[] = {
    {"Pres", "Alb"},      {"Alb", "Ticket"},  {"Ticket", "Fact"}, {"Fact", "Compras"},
    {"Compras", "Recibos"}, {"Recibos", "Vales"}, {"Vales", "Movs"}, {"Movs", "RMA"},
};

// Tab order by key, starting after the series list. A key that is in none of the three tables
// would look up as a null box in construye.
const char* const kOrdenTab[] = {"Ticket",  "Fact", "Alb",  "Pres",     "Compras",     "Vales", "Recibos", "ACompra",
                                 "Ped",     "Arts", "Clientes", "Proveedores", "Movs", "RMA",  "Reps"};

// A key's caption without its access key and colon: "Facturas".
QString rotulo(const QString& clave) {
    // Generic because the three arrays have different types, their lengths being 7, 3 and 5.
    auto busca = [&clave](const auto& defs) -> QString {
        for (const DefCasilla& d : defs)
            if (clave == QLatin1String(d.clave))
                return QString::fromUtf8(d.etiqueta).remove(u'&').remove(u':');
        return {};
    };
    for (const QString& r : {busca(kVenta), busca(kCompra), busca(kOtros)})
        if (!r.isEmpty()) return r;
    // An unknown key is returned as it is, so the message still names the counter.
    return clave;
}

}  // namespace

// The widgets must exist before the series are loaded. Filling the list can change its current
// index, and construye has by then connected that signal to Carga_Contadores.
frmContadores::frmContadores(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmContadores"));
    setWindowTitle(QStringLiteral("Contadores"));
    construye();
    Carga_Series();
}

QLineEdit* frmContadores::casilla(const QString& nombre, const QString& clave) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nombre);
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPointSizeF(9.75);
    letra.setBold(true);
    c->setFont(letra);
    QPalette p = c->palette();
    p.setColor(QPalette::Text, kTextoCasillas);
    c->setPalette(p);
    c->setAlignment(Qt::AlignRight);
    // The hash only points to the box; its Qt parent owns it, first the window and then the frame
    // whose grid takes it in.
    m_casillas.insert(clave, c);
    return c;
}

void frmContadores::construye() {
    auto marco = [this](const QString& titulo, const auto& defs) {
        auto* g = new QGroupBox(titulo, this);
        auto* rejilla = new QGridLayout(g);
        int fila = 0;
        for (const DefCasilla& d : defs) {
            QLineEdit* c = casilla(QLatin1String(d.nombre), QLatin1String(d.clave));
            auto* e = new QLabel(QString::fromUtf8(d.etiqueta), g);
            // The buddy is what makes the caption's access key move the focus to the box.
            e->setBuddy(c);
            rejilla->addWidget(e, fila, 0);
            rejilla->addWidget(c, fila, 1);
            ++fila;
        }
        rejilla->setColumnStretch(1, 1);
        return g;
    };

    m_lblSerie = new QLabel(QStringLiteral("&Serie:"), this);
    m_cmbSerie = new QComboBox(this);
    m_cmbSerie->setObjectName(QStringLiteral("cmbSerie"));
    m_cmbSerie->setMinimumWidth(180);
    QPalette p = m_cmbSerie->palette();
    p.setColor(QPalette::Text, Qt::blue);
    p.setColor(QPalette::ButtonText, Qt::blue);
    m_cmbSerie->setPalette(p);
    m_lblSerie->setBuddy(m_cmbSerie);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(m_lblSerie);
    arriba->addWidget(m_cmbSerie);
    arriba->addStretch(1);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(marco(QStringLiteral("Documentos de compra"), kCompra));
    derecha->addWidget(marco(QStringLiteral("Otros:"), kOtros));
    auto* centro = new QHBoxLayout;
    auto* venta = new QVBoxLayout;
    venta->addWidget(marco(QStringLiteral("Documentos de venta"), kVenta));
    venta->addStretch(1);
    centro->addLayout(venta, 1);
    centro->addLayout(derecha, 1);

    m_lblAviso = new QLabel(
        QStringLiteral("Introduzca el número anterior al que desea que aparezca en el formulario."), this);
    m_lblAviso->setObjectName(QStringLiteral("lblAviso"));
    m_lblAviso->setWordWrap(true);
    // Without this the label would not paint the Window colour set in its palette below.
    m_lblAviso->setAutoFillBackground(true);
    m_lblAviso->setMargin(6);
    QPalette pa = m_lblAviso->palette();
    pa.setColor(QPalette::Window, kFondoInstruccion);
    m_lblAviso->setPalette(pa);

    m_cmdOk = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    m_command7 = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(m_lblAviso, 1);
    abajo->addWidget(m_command7);
    abajo->addWidget(m_cmdOk);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(centro);
    todo->addLayout(abajo);

    // Each call places one widget right after the previous one, so `anterior` must advance with
    // every box: series list, Ticket, Fact and so on to Reps, then the two buttons.
    QWidget* anterior = m_cmbSerie;
    for (const char* clave : kOrdenTab) {
        QWidget* c = m_casillas.value(QLatin1String(clave));
        setTabOrder(anterior, c);
        anterior = c;
    }
    setTabOrder(anterior, m_command7);
    setTabOrder(m_command7, m_cmdOk);

    for (const auto& [desde, hasta] : kEnterPasaA) {
        // Captured by value below, since the variable ends with each pass while the connection
        // stays.
        QLineEdit* destino = m_casillas.value(QLatin1String(hasta));
        connect(m_casillas.value(QLatin1String(desde)), &QLineEdit::returnPressed, this,
                [destino] { destino->setFocus(Qt::TabFocusReason); });
    }
    connect(m_casillas.value(QStringLiteral("RMA")), &QLineEdit::returnPressed, this,
            [this] { Graba_Contadores(); });
    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Graba_Contadores(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { teclaCerrar(); });
    connect(m_cmbSerie, &QComboBox::currentIndexChanged, this, [this] { Carga_Contadores(); });

    // The larger value wins in each direction separately: a hint of 500 x 400 would give 552 x
    // 400.
    setFixedSize(sizeHint().expandedTo(QSize(552, 359)));
}

bool frmContadores::enterPasaDeCampo(QWidget*) const {
    // Each box decides where Enter goes (see kEnterPasaA); the list keeps it.
    return false;
}

void frmContadores::Carga_Series() {
    series::llenaCombo(m_cmbSerie, series::paraElegir());
    // With fewer than two entries there is nothing to choose. The hidden list keeps its current
    // entry, so serieMostrada still answers from it.
    const bool visible = m_cmbSerie->count() >= 2;
    m_cmbSerie->setVisible(visible);
    m_lblSerie->setVisible(visible);
}

QString frmContadores::serieMostrada() const {
    return m_cmbSerie->currentIndex() < 0 ? QString("") : m_cmbSerie->currentText();
}

void frmContadores::Carga_Contadores() {
    const contadores::Casillas leidas = contadores::leeCasillas(serieMostrada());
    // Replaced together with the boxes: a copy left from an earlier load would make untouched
    // boxes look edited to the next save.
    m_leidas = leidas.textos;
    for (auto it = leidas.textos.cbegin(); it != leidas.textos.cend(); ++it)
        if (QLineEdit* c = m_casillas.value(it.key()))
            c->setText(it.value());
    // Without the table there is nothing to edit; say so instead of
    // offering boxes that would store nothing.
    for (QLineEdit* c : std::as_const(m_casillas))
        c->setEnabled(leidas.ok);
    // The button's state also records whether the last load worked; Graba_Contadores tests it.
    m_cmdOk->setEnabled(leidas.ok);
    m_lblAviso->setText(
        leidas.ok ? QStringLiteral("Introduzca el número anterior al que desea que aparezca en el formulario.")
                  : QStringLiteral("No se pueden leer los contadores de Ventas.mdb."));
}

void frmContadores::Graba_Contadores() {
    // teclaAceptar calls this method directly, not through the button, so a disabled button alone
    // would not stop a save after a failed load.
    if (!m_cmdOk->isEnabled())
        return;
    QHash<QString, QString> textos;
    for (auto it = m_casillas.cbegin(); it != m_casillas.cend(); ++it)
        textos.insert(it.key(), it.value()->text());
    QList<contadores::CasillaCambiada> cambiadas;
    const db::Resultado r = contadores::grabaCasillas(serieMostrada(), textos, m_leidas, &cambiadas);
    if (!r) {
        // Nothing was stored: the window stays open with the user's numbers.
        ui::dialogos().mensaje(QStringLiteral("No se pudieron grabar los contadores.\n") + r.texto, ui::Icono::Error);
        return;
    }
    if (cambiadas.isEmpty()) {
        teclaCerrar();
        return;
    }
    // Another station moved these counters since they were shown: the
    // boxes are read again, so they show what stands now, and the window
    // stays for another look.
    QStringList lineas;
    for (const contadores::CasillaCambiada& c : cambiadas)
        lineas << QStringLiteral("%1: ahora %2").arg(rotulo(c.clave), c.ahora.isEmpty() ? QStringLiteral("sin valor") : c.ahora);
    // Also renews m_leidas, so a second save compares with the present counters. Example: Fact was
    // read as 120, the user typed 150 and another station stored 125. The table keeps 125, the
    // message says "Facturas: ahora 125", the box shows 125, and 150 has to be typed again.
    Carga_Contadores();
    ui::dialogos().mensaje(QStringLiteral("Otro puesto ha cambiado estos contadores mientras estaban en pantalla, "
                                          "y no se han grabado:\n") +
                               lineas.join(u'\n') + QStringLiteral("\nLos demás cambios se han grabado."),
                           ui::Icono::Aviso);
}

void frmContadores::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Opened (or opened again before its old instance was gone): the first
    // activation. A window restored by the window system is not reloaded.
    if (!evento->spontaneous())
        Carga_Contadores();
    // Show events come each time the window is shown, but a second connection would run
    // alActivarse twice per activation.
    if (m_conectada)
        return;
    m_conectada = true;
    // Null when the window does not sit directly in an MDI frame; then it reloads only on showing
    // and on a change of series.
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (marco && marco->mdiArea()) {
        // Starts as this window's own frame, so the activation that goes with this first showing
        // is not taken for a return and does not load the table twice.
        m_activaAntes = marco;
        connect(marco->mdiArea(), &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow* w) { alActivarse(w); });
    }
}

void frmContadores::alActivarse(QMdiSubWindow* activada) {
    // Coming back from another child window reads the table again; the main
    // window losing and regaining the focus does not.
    if (!activada)
        return;
    // Going from this window to another stores the other one, so coming back finds a different
    // previous window and reloads. When the main window loses the focus the null activation
    // returns above without touching m_activaAntes, so regaining it finds the same frame and does
    // nothing. If the other window is destroyed the QPointer turns null, which also differs and
    // counts as a return.
    const bool vuelve = activada == parentWidget() && m_activaAntes != activada;
    m_activaAntes = activada;
    if (vuelve)
        Carga_Contadores();
}

void frmContadores::abre() {
    frmContadores& w = ui::ventana<frmContadores>();
    ui::marcoFijo(&w, true);
    w.show();
    Basico::Centra_Formulario(&w);
    w.activateWindow();
    // isVisible is true only once the window itself is on screen, so this choice must follow
    // show(). With the list hidden, the focus starts at the first box of kOrdenTab.
    if (w.m_cmbSerie->isVisible())
        w.m_cmbSerie->setFocus();
    else
        w.m_casillas.value(QStringLiteral("Ticket"))->setFocus();
}
