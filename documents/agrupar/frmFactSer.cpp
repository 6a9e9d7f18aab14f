/*
 * Moves the pending documents of one year between two lists and has those of the lower one turned
 * into invoices. Entrar reloads series, options and clients through carga, and Carga_Pendientes
 * then reads the documents that match the filter. The lists m_pendientes and m_elegidos hold the
 * state and the grids are a picture of them, so a move changes the lists first and then repaints
 * both grids. Acepta saves the options, asks, runs agrupar::agrupa on m_elegidos and shows the
 * first invoice made in the document window.
 */
#include "documents/agrupar/frmFactSer.h"

#include "core/datos/reloj.h"
#include "core/datos/titulo.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "documents/agrupar/agrupa_facturas.h"
#include "documents/numeracion/combo_series.h"
#include "documents/ventana/frmUniversal.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/db/base.h"
#include "core/datos/bases.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using agrupar::Pendiente;

namespace {

const QString kSeleccione = QStringLiteral("Ha de seleccionar una línea a pasar.");
const QString kSeguro = QStringLiteral("Esta acción no tendrá vuelta atrás. ¿ Está Seguro ?");

}  // namespace

// Builds widgets and connections; the combo entries, the options and the texts that depend on Modo
// are filled in by carga.
frmFactSer::frmFactSer(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmFactSer"));
    setWindowTitle(QStringLiteral("Agrupar documentos en facturas"));
    aspectoFichas::fondo(this);

    cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    cmbSerie = aspectoFichas::comboSimple(this, "cmbSerie");
    txtAno = aspectoFichas::caja(this, "txtAno", 4);
    Label3 = aspectoFichas::etiqueta(this, QStringLiteral("&Cliente a facturar :"), cmbClientes);
    Grid1 = new Rejilla(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid2 = new Rejilla(this);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    for (Rejilla* g : {Grid1, Grid2})
        g->setMinimumSize(577, 105);
    auto* abajo = new QPushButton(QStringLiteral("Todos &Abajo"), this);
    abajo->setObjectName(QStringLiteral("Command4"));
    auto* arriba = new QPushButton(QStringLiteral("Todos &Arriba"), this);
    arriba->setObjectName(QStringLiteral("Command3"));
    auto* baja = new QPushButton(QStringLiteral("▼"), this);
    baja->setObjectName(QStringLiteral("Picture2"));
    baja->setToolTip(QStringLiteral("Pasar el documento a la lista de abajo"));
    auto* sube = new QPushButton(QStringLiteral("▲"), this);
    sube->setObjectName(QStringLiteral("Picture1"));
    sube->setToolTip(QStringLiteral("Devolver el documento a la lista de arriba"));
    opDesglose[0] = new QRadioButton(QStringLiteral("&Desglosar según documento de procedencia"), this);
    opDesglose[1] = new QRadioButton(QStringLiteral("&Agrupar conceptos"), this);
    const char* rotulos[] = {"Mostrar &número", "Mostrar &fecha", "Mostrar &nº serie",
                             "Mostrar m&arca",  "Mostrar m&odelo", "Mostrar &tipo"};
    for (int i = 0; i < 6; ++i) {
        // fromUtf8 is needed because the captions are narrow literals and "nº" is not plain ASCII.
        chMostrar[size_t(i)] = new QCheckBox(QString::fromUtf8(rotulos[i]), this);
        chMostrar[size_t(i)]->setObjectName(QStringLiteral("chMostrar%1").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        opDesglose[size_t(i)]->setObjectName(QStringLiteral("opDesglose%1").arg(i));
        // Both radio buttons share this handler. It reads opDesglose[0] instead of the signal's
        // argument, so the result is the same whichever of the two reports the change.
        connect(opDesglose[size_t(i)], &QRadioButton::toggled, this, [this] {
            for (QCheckBox* c : chMostrar)
                c->setEnabled(opDesglose[0]->isChecked());
        });
    }
    cmbSerie1 = aspectoFichas::comboSimple(this, "cmbSerie1");
    Label5 = aspectoFichas::etiqueta(this, QStringLiteral("Serie a facturar:"), cmbSerie1);
    Command1 = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("Command1"));
    auto* cierra = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command2"));

    auto* arribaFila = new QHBoxLayout;
    arribaFila->addWidget(Label3);
    arribaFila->addWidget(cmbClientes, 1);
    arribaFila->addWidget(cmbSerie);
    arribaFila->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Año:"), txtAno));
    arribaFila->addWidget(txtAno);
    auto* mover = new QHBoxLayout;
    mover->addStretch(1);
    for (QPushButton* b : {abajo, baja, sube, arriba})
        mover->addWidget(b);
    mover->addStretch(1);
    auto* opciones = new QGridLayout;
    opciones->addWidget(opDesglose[0], 0, 0, 1, 2);
    // Two boxes to a row under the first option: box 3 goes to row 2, column 1, and box 5 to row
    // 3, which leaves row 4 for the second option.
    for (int i = 0; i < 6; ++i)
        opciones->addWidget(chMostrar[size_t(i)], 1 + i / 2, i % 2);
    opciones->addWidget(opDesglose[1], 4, 0, 1, 2);
    auto* derecha = new QGridLayout;
    derecha->addWidget(Label5, 0, 0);
    derecha->addWidget(cmbSerie1, 0, 1);
    derecha->addLayout(aspectoDialogo::filaBotones({Command1, cierra}), 1, 0, 1, 2);
    auto* pie = new QHBoxLayout;
    pie->addLayout(opciones);
    pie->addStretch(1);
    pie->addLayout(derecha);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arribaFila);
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Albaranes y Reparaciones pendientes de Facturar:")));
    todo->addWidget(Grid1, 1);
    todo->addLayout(mover);
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Albaranes o Reparaciones a Facturar:")));
    todo->addWidget(Grid2, 1);
    todo->addLayout(pie);

    connect(Grid1, &Rejilla::dobleClic, this, &frmFactSer::Baja_Seleccionada);
    connect(Grid2, &Rejilla::dobleClic, this, &frmFactSer::Sube_Seleccionada);
    connect(baja, &QPushButton::clicked, this, &frmFactSer::Baja_Seleccionada);
    connect(sube, &QPushButton::clicked, this, &frmFactSer::Sube_Seleccionada);
    connect(abajo, &QPushButton::clicked, this, &frmFactSer::Todos_Abajo);
    connect(arriba, &QPushButton::clicked, this, &frmFactSer::Todos_Arriba);
    connect(Command1, &QPushButton::clicked, this, &frmFactSer::Acepta);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // activated answers to the user's choice and not to changes made by code, so filling the
    // combos in carga does not come through here.
    connect(cmbClientes, &QComboBox::activated, this, [this] { Carga_Pendientes(); });
    // A half-typed name is not looked up at each key; it waits for Enter (eventFilter). Emptying
    // the box reloads at once. Unlike activated, this signal also fires when code changes the
    // text, which is why carga needs m_cargando.
    connect(cmbClientes, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            Carga_Pendientes();
    });
    connect(cmbSerie, &QComboBox::activated, this, [this] { Carga_Pendientes(); });
    // A year is looked at once it has its four digits and its file exists.
    connect(txtAno, &QLineEdit::textEdited, this, [this] {
        if (agrupar::anoDeCaja(txtAno->text()))
            Carga_Pendientes();
    });
    // Combo and inner line edit are both watched, so Enter is caught whichever of them receives
    // it. lineEdit() is null on a combo that is not editable, so cmbClientes must stay editable.
    for (QWidget* w : {static_cast<QWidget*>(cmbClientes), static_cast<QWidget*>(txtAno)})
        w->installEventFilter(this);
    cmbClientes->lineEdit()->installEventFilter(this);
}

frmFactSer& frmFactSer::Entrar(int modo) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmFactSer& w = ui::ventana<frmFactSer>();
    // Modo has to be set before carga, which chooses the client or supplier table, the label and
    // the kind of pending documents by it.
    w.Modo = modo;
    w.carga();
    aspectoFichas::presenta(&w);
    QApplication::restoreOverrideCursor();
    return w;
}

void frmFactSer::carga() {
    // While the flag is up Carga_Pendientes returns at once. Clearing the client text below would
    // otherwise load the lists with the year still left from the previous use; the single load at
    // the end sees the final values.
    m_cargando = true;
    const series::Eleccion e = series::paraElegir();
    series::llenaCombo(cmbSerie, e);
    series::llenaCombo(cmbSerie1, e);
    // With fewer than two series there is nothing to choose, but the combos are filled all the
    // same: Carga_Pendientes and Acepta read them even when hidden.
    const bool variasSeries = e.lista.size() >= 2;
    cmbSerie->setVisible(variasSeries);
    cmbSerie1->setVisible(variasSeries);
    Label5->setVisible(variasSeries);
    Lee_Configuracion();
    Prepara_Rejillas();
    const bool compra = Modo != 1;
    Label3->setText(compra ? QStringLiteral("Facturas del proveedor: ") : QStringLiteral("&Cliente a facturar :"));
    cmbClientes->clear();
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    const db::Filas f = v.consulta(compra ? QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor")
                                          : QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre"));
    QStringList nombres;
    for (const db::Fila& r : f)
        if (!r.esNulo(0))
            nombres.append(r.texto(0));
    cmbClientes->addItems(nombres);
    // Adding entries to an empty combo selects the first one. Without this reset the window would
    // open filtered by the first client of the list.
    cmbClientes->setCurrentIndex(-1);
    cmbClientes->setEditText(QString());
    txtAno->setText(QString::number(Basico::anoActual()));
    m_cargando = false;
    Carga_Pendientes();
}

// The outcome of the reading is kept in m_lecturaAjustes because grabaAjustes needs it later in
// Acepta. The options are put on the window even when the reading failed, and the user is then
// told.
void frmFactSer::Lee_Configuracion() {
    fijaAjustes(agrupar::leeAjustes(&m_lecturaAjustes));
    if (!m_lecturaAjustes.ok())
        ui::dialogos().mensaje(m_lecturaAjustes.aviso(), ui::Icono::Aviso);
}

void frmFactSer::fijaAjustes(const agrupar::AjustesAgrupar& a) {
    for (int i = 0; i < 6; ++i) {
        const int v = a.mostrar[size_t(i)];
        // The stored values are 1 for checked, 2 for partially checked and anything else for
        // unchecked; ajustes turns them back into 1, 2 and 0. The third state is offered just on a
        // box loaded as 2, so the others switch between two states.
        chMostrar[size_t(i)]->setTristate(v == 2);
        chMostrar[size_t(i)]->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    opDesglose[a.desglose ? 0 : 1]->setChecked(true);
    // Set here as well as in the toggled handler, because toggled is not emitted when the radio
    // button already stood as asked.
    for (QCheckBox* c : chMostrar)
        c->setEnabled(a.desglose);
}

// The reverse of fijaAjustes. Disabled boxes are read too, so their marks are kept in the settings
// while "Agrupar conceptos" is chosen.
agrupar::AjustesAgrupar frmFactSer::ajustes() const {
    agrupar::AjustesAgrupar a;
    a.desglose = opDesglose[0]->isChecked();
    for (int i = 0; i < 6; ++i) {
        const Qt::CheckState s = chMostrar[size_t(i)]->checkState();
        a.mostrar[size_t(i)] = s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
    }
    return a;
}

void frmFactSer::Prepara_Rejillas() {
    for (Rejilla* g : {Grid1, Grid2}) {
        const bool arriba = g == Grid1;
        g->Clear();
        // The lower grid gives the letter column no width and adds its 300 to the number (1000 +
        // 300 = 1300), so the remaining columns line up in both grids. pinta still writes the
        // letter there.
        grid::cabecera(*g,
                       {{QString(), 300},
                        {QStringLiteral("Número"), arriba ? 1000 : 1300},
                        {QString(), arriba ? 300 : 0},
                        {QStringLiteral("Fecha"), 1300},
                        {QStringLiteral("Cliente"), 4100},
                        {QStringLiteral("Total"), 1300}},
                       2);
        g->setRow(1);
        g->setColSel(1);
    }
}

// Row 0 is the heading, element i goes to row i + 1 and one blank row closes the grid: three
// documents make five rows. The methods that move a document rely on this when they subtract 1
// from the row.
void frmFactSer::pinta(Rejilla& g, const QList<Pendiente>& filas) {
    const int fila = g.Row();
    g.setRows(1);
    g.setRows(int(filas.size()) + 2);
    for (int i = 0; i < filas.size(); ++i) {
        const Pendiente& p = filas[i];
        const QString celdas[] = {QString(), QString::number(p.numero), p.letra, p.fecha, p.cliente, p.total};
        for (int c = 0; c < 6; ++c)
            g.setTextMatrix(i + 1, c, celdas[c]);
    }
    for (int c = 0; c < 6; ++c)
        g.setTextMatrix(int(filas.size()) + 1, c, QString());
    // The cursor returns to its former row so that several documents can be moved one after
    // another. If that row is gone it stops at the blank one: from row 4 with two documents left
    // it goes to 3, and with none left to 1.
    g.setRow(qBound(1, fila, int(filas.size()) + 1));
    g.setCol(1);
    g.setColSel(1);
}

void frmFactSer::Carga_Pendientes() {
    if (m_cargando)
        return;
    const std::optional<int> ano = agrupar::anoDeCaja(txtAno->text());
    if (!ano)
        return;  // the lists keep what they show
    agrupar::Filtro f;
    f.compra = Modo != 1;
    f.ano = *ano;
    f.cliente = cmbClientes->currentText();
    f.serie = cmbSerie->currentIndex() >= 0 ? cmbSerie->currentText() : QString();
    const agrupar::Lista l = agrupar::cargaPendientes(f);
    m_pendientes = l.filas;
    // The whole pending list is read again, so the chosen documents have to go: kept, they could
    // appear in both lists. Any change of filter therefore empties the lower list.
    m_elegidos.clear();
    Prepara_Rejillas();
    pinta(*Grid1, m_pendientes);
    pinta(*Grid2, m_elegidos);
    // An error is told after both grids are painted, so they already match the lists behind the
    // message.
    if (!l.resultado)
        ui::dialogos().mensaje(l.resultado.completo(), ui::Icono::Error);
}

void frmFactSer::Baja_Seleccionada() {
    const int fila = Grid1->Row();
    // The blank last row passes the first test but has no number, so the second one stops it.
    // mueve comes last because it changes the lists: row 3 moves element 2, and a refusal gives
    // the same message.
    if (fila < 1 || Grid1->TextMatrix(fila, 1).isEmpty() || !agrupar::mueve(m_pendientes, m_elegidos, fila - 1)) {
        ui::dialogos().mensaje(kSeleccione, ui::Icono::Ninguno);
        return;
    }
    pinta(*Grid1, m_pendientes);
    pinta(*Grid2, m_elegidos);
}

// The mirror of Baja_Seleccionada, with the row taken from Grid2 and the lists exchanged.
void frmFactSer::Sube_Seleccionada() {
    const int fila = Grid2->Row();
    if (fila < 1 || Grid2->TextMatrix(fila, 1).isEmpty() || !agrupar::mueve(m_elegidos, m_pendientes, fila - 1)) {
        ui::dialogos().mensaje(kSeleccione, ui::Icono::Ninguno);
        return;
    }
    pinta(*Grid1, m_pendientes);
    pinta(*Grid2, m_elegidos);
}

void frmFactSer::Todos_Abajo() {
    // The loop ends because mueve takes the element out of its source list; index 0 is valid as
    // long as something is left.
    while (!m_pendientes.isEmpty())
        agrupar::mueve(m_pendientes, m_elegidos, 0);
    pinta(*Grid1, m_pendientes);
    pinta(*Grid2, m_elegidos);
    // Leaves the cursor on the blank row below the documents: with four of them Rows() is 6 and
    // the row is 5. A row with a number must be picked before Sube_Seleccionada will move
    // anything.
    Grid2->setRow(Grid2->Rows() - 1);
}

void frmFactSer::Todos_Arriba() {
    while (!m_elegidos.isEmpty())
        agrupar::mueve(m_elegidos, m_pendientes, 0);
    pinta(*Grid1, m_pendientes);
    pinta(*Grid2, m_elegidos);
    Grid1->setRow(Grid1->Rows() - 1);
}

void frmFactSer::Acepta() {
    const agrupar::AjustesAgrupar a = ajustes();
    // The options are saved before the question, so they are kept even if the user answers no. A
    // failure to save is a warning and the run goes on with the values in a.
    if (!agrupar::grabaAjustes(a, &m_lecturaAjustes))
        ui::dialogos().mensaje(QStringLiteral("No se pudieron guardar las opciones en %1.").arg(agrupar::kFicheroAjustes),
                               ui::Icono::Aviso);
    if (!ui::dialogos().pregunta(kSeguro, ui::kTituloAtencion, ui::Icono::Pregunta))
        return;
    if (m_elegidos.isEmpty()) {
        ui::dialogos().mensaje(agrupar::kNadaQueFacturar, ui::Icono::Aviso);
        return;
    }
    // Checked again because the year box may have been left half typed: Carga_Pendientes then
    // returns early and the lists still show the documents of the last valid year.
    const std::optional<int> ano = agrupar::anoDeCaja(txtAno->text());
    if (!ano) {
        ui::dialogos().mensaje(agrupar::kAnoNoValido, ui::Icono::Aviso);
        txtAno->setFocus();
        return;
    }
    agrupar::Peticion p;
    p.compra = Modo != 1;
    p.ano = *ano;
    // The series of the new invoices comes from cmbSerie1; cmbSerie just filters the pending
    // documents.
    p.serieFactura = cmbSerie1->currentIndex() >= 0 ? cmbSerie1->currentText() : QString();
    p.ajustes = a;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const agrupar::Agrupacion r = agrupar::agrupa(m_elegidos, p);
    QApplication::restoreOverrideCursor();
    // A failed run may still have made some invoices. The lists are read again to show what is
    // pending now, the first invoice made is shown if there is one, and the window stays open.
    if (!r.ok) {
        ui::dialogos().mensaje(r.mensaje, ui::Icono::Error);
        Carga_Pendientes();
        if (!r.facturas.isEmpty())
            muestraPrimera(r.facturas, r.ano);
        return;
    }
    muestraPrimera(r.facturas, r.ano);
    ui::dialogos().mensaje(r.mensaje, ui::Icono::Informacion, Basico::kTituloPrograma);
    ui::cierra(this);
}

// The list must hold at least one invoice, since first() is not defined on an empty one.
void frmFactSer::muestraPrimera(const QList<qint64>& facturas, int ano) {
    // The document window shows the first invoice made; what the user typed
    // there and did not save is never dropped without asking.
    frmUniversal* abierta = frmUniversal::Abre(Modo != 1 ? documentos::Tipo::Compras : documentos::Tipo::Fact);
    if (!abierta)
        return;
    frmUniversal& w = *abierta;
    QApplication::processEvents();
    w.Impon_Serie(cmbSerie1->currentIndex() >= 0 ? cmbSerie1->currentText() : QString());
    // The year is the one the run returned, not the text of the box. Series and year are put in
    // place before the invoice is asked for by number.
    frmUniversal::estado().Ano_Actual = ano;
    w.Muestra_Por_Numero(facturas.first());
}

// Enter does not go on to the next field from the client and the year, because eventFilter uses it
// there to reload the lists.
bool frmFactSer::enterPasaDeCampo(QWidget* campo) const { return campo != cmbClientes && campo != txtAno; }

bool frmFactSer::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == txtAno) {
                if (!agrupar::anoDeCaja(txtAno->text()))
                    ui::dialogos().mensaje(agrupar::kAnoNoValido, ui::Icono::Aviso);
                else
                    Carga_Pendientes();
                // Returning true ends the key here, so the box itself does not handle it too.
                // Enter is also where an invalid year is told; while typing it is passed over in
                // silence.
                return true;
            }
            if (objeto == cmbClientes || objeto == cmbClientes->lineEdit()) {
                Carga_Pendientes();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
