/*
 * Edits the list of document series in memory and writes it back as a whole. Entrar reads the
 * table into m_lista and shows the window; adding and deleting act on m_lista, and Refresca_Lista
 * then rebuilds the visible list from it, which keeps both in the same order. Rows of the widget
 * count from 0 and positions in m_lista from 1, and seleccionaEntrada converts between them.
 * Graba_Series hands the list to series::grabaSeries and closes the window only when that
 * succeeds.
 */
#include "documents/numeracion/frmSeries.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/filas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Only builds the widgets; the list is read by Entrar, at each opening.
frmSeries::frmSeries(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmSeries"));
    setWindowTitle(QStringLiteral("Series de facturación"));
    construye();
}

void frmSeries::construye() {
    auto* label1 = new QLabel(QStringLiteral("Serie:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_txtSerie = new QLineEdit(this);
    m_txtSerie->setObjectName(QStringLiteral("txtSerie"));
    m_txtSerie->setMaxLength(series::kLargoMaximo);
    label1->setBuddy(m_txtSerie);
    m_picture3 = new QToolButton(this);
    m_picture3->setObjectName(QStringLiteral("Picture3"));
    m_picture3->setArrowType(Qt::DownArrow);
    m_picture3->setToolTip(QStringLiteral("Introducir la línea"));
    // Clicking the arrow leaves the focus where it was, so the user can go on typing in the edit
    // box.
    m_picture3->setFocusPolicy(Qt::NoFocus);
    auto* fila = new QHBoxLayout;
    fila->addWidget(label1);
    fila->addWidget(m_txtSerie, 1);
    fila->addWidget(m_picture3);

    m_chDefecto = new QCheckBox(QStringLiteral("Serie por defecto"), this);
    m_chDefecto->setObjectName(QStringLiteral("chDefecto"));
    m_chImprimir = new QCheckBox(QStringLiteral("Imprimir serie tras el número del documento"), this);
    m_chImprimir->setObjectName(QStringLiteral("chImprimir"));

    m_lstSeries = new QListWidget(this);
    m_lstSeries->setObjectName(QStringLiteral("lstSeries"));
    // Two filters are needed: key events reach the list itself, while mouse presses go to its
    // viewport.
    m_lstSeries->installEventFilter(this);
    m_lstSeries->viewport()->installEventFilter(this);

    m_cmdOk = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    m_command7 = aspectoDialogo::salir(this, QStringLiteral("command7"));
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(m_command7);
    abajo->addWidget(m_cmdOk);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addWidget(m_chDefecto);
    todo->addWidget(m_chImprimir);
    todo->addWidget(m_lstSeries, 1);
    todo->addLayout(abajo);

    connect(m_picture3, &QToolButton::clicked, this, [this] { Anade_Serie(); });
    connect(m_txtSerie, &QLineEdit::returnPressed, this, [this] { Anade_Serie(); });
    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Graba_Series(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { Salir(); });
    // A click chooses the entry under the mouse; a key that moves the
    // selection chooses the entry it lands on.
    connect(m_lstSeries, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { seleccionaEntrada(m_lstSeries->row(item)); });
    // A mouse click can change the current row too, and itemClicked already handles it; without
    // the flag one click would ask twice.
    connect(m_lstSeries, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (!m_porTeclado)
            return;
        // Cleared before seleccionaEntrada opens its question, because the key's release may then
        // go to that window and never reach the list's filter.
        m_porTeclado = false;
        seleccionaEntrada(fila);
    });

    setFixedSize(QSize(380, 380).expandedTo(sizeHint()));
}

bool frmSeries::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_lstSeries && evento->type() == QEvent::KeyPress)
        m_porTeclado = true;
    else if (objeto == m_lstSeries && evento->type() == QEvent::KeyRelease)
        m_porTeclado = false;
    else if (objeto == m_lstSeries->viewport() && evento->type() == QEvent::MouseButtonPress)
        m_porTeclado = false;
    // The filter only watches: the events go on to the list, which still moves its selection.
    return QWidget::eventFilter(objeto, evento);
}

bool frmSeries::enterPasaDeCampo(QWidget* campo) const {
    // Enter in the edit box adds the series.
    return campo != m_txtSerie && ui::ConTeclas::enterPasaDeCampo(campo);
}

void frmSeries::Entrar() {
    if (!Carga_Series())
        return;
    Refresca_Lista();
    ui::marcoFijo(this, false);
    show();
    Basico::Centra_Formulario(this);
    activateWindow();
    m_txtSerie->setFocus();
}

void frmSeries::abre() {
    ui::ventana<frmSeries>().Entrar();
}

bool frmSeries::Carga_Series() {
    bool ok = false;
    QList<series::Entrada> leidas = series::leeSeries(&ok);
    // The accept rewrites the whole table: an unread list is never shown.
    if (!ui::lecturaCompleta(this, ok, QStringLiteral("No se pudo leer la lista de series de Ventas.mdb.")))
        return false;
    // Reached only after a complete read, so a failed one leaves m_lista as it was.
    m_lista.carga(std::move(leidas));
    return true;
}

// Besides rebuilding the list this empties the edit box and both check boxes, so anything typed
// but not added is dropped.
void frmSeries::Refresca_Lista() {
    m_lista.nueva();
    m_txtSerie->clear();
    m_chDefecto->setChecked(false);
    m_chImprimir->setChecked(false);
    // Clearing and refilling change the current row; with m_porTeclado still set, that signal
    // would ask about deleting an entry nobody chose.
    const QSignalBlocker bloqueo(m_lstSeries);
    m_lstSeries->clear();
    for (const series::Entrada& e : m_lista.entradas())
        m_lstSeries->addItem(e.serie);
    // With no current row, the next key that lands on an entry, even the first, is a change and
    // gets noticed.
    m_lstSeries->setCurrentRow(-1);
}

void frmSeries::seleccionaEntrada(int posicion) {
    // currentRowChanged reports -1 when no row is current.
    if (posicion < 0 || posicion >= m_lista.cuenta())
        return;
    if (ui::dialogos().pregunta(QStringLiteral("¿Desea borrar la serie seleccionada?"))) {
        // Row 0 of the widget is entry 1 of m_lista.
        Borra_Serie(posicion + 1);
        return;
    }
    m_lista.edita(posicion + 1);
    const series::Entrada& e = m_lista.entrada(posicion + 1);
    m_txtSerie->setText(e.serie);
    // Just the value 1 counts as marked; another number shows the box unchecked.
    m_chDefecto->setChecked(e.defecto == 1);
    m_chImprimir->setChecked(e.imprimir == 1);
}

void frmSeries::Anade_Serie() {
    const series::Entrada nueva{m_txtSerie->text(), m_chDefecto->isChecked() ? 1 : 0,
                                m_chImprimir->isChecked() ? 1 : 0};
    switch (m_lista.anade(nueva)) {
    case series::ListaSeries::Resultado::NombreNoSeguro:
        // The typed text stays, for the user to mend.
        ui::dialogos().mensaje(series::avisoNombreNoSeguro(), ui::Icono::Aviso);
        m_txtSerie->setFocus();
        return;
    case series::ListaSeries::Resultado::Duplicada:
        ui::dialogos().mensaje(QStringLiteral("Ya existe dicha serie."), ui::Icono::Aviso);
        // Unlike a rejected name, a duplicate goes on to the refresh below, which clears what was
        // typed.
        break;
    case series::ListaSeries::Resultado::Anadida:
        break;
    }
    Refresca_Lista();
}

void frmSeries::Borra_Serie(int k) {
    m_lista.borra(k);
    // Entries after the deleted one move up a position, so the rows are rebuilt to match m_lista
    // again.
    Refresca_Lista();
}

void frmSeries::Graba_Series() {
    // Saves m_lista alone: a name still in the edit box and not yet added is not part of it.
    const db::Resultado r = series::grabaSeries(m_lista.entradas());
    if (!r) {
        // The table keeps its old list; the dialog keeps the edits.
        ui::dialogos().mensaje(
            QStringLiteral("No se pudo grabar la lista de series; se conserva la lista anterior.\n") + r.texto,
            ui::Icono::Error);
        return;
    }
    Salir();
}

// Shared by the button, the close key and a successful save. It does not ask about unsaved edits,
// and the next Entrar replaces them with the table's list.
void frmSeries::Salir() {
    ui::cierra(this);
}
