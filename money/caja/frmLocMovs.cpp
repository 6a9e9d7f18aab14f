/*
 * Lets the user filter movements by dates, bank, concept and direction, list them in a grid and
 * then open or print what is listed. Entrar refreshes the filters and runs Busca_Movimientos,
 * which turns the boxes into a search and keeps its answer in m_resultado before drawing the grid
 * from it. Grid row n therefore stands for element n - 1 of m_resultado.filas, and Abre_Movimiento
 * relies on that to find the ID and the year file. Printing takes its rows from the grid itself
 * and runs no new search.
 */
#include "money/caja/frmLocMovs.h"

#include "core/basico/listados.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/caja/formas_pago.h"
#include "money/caja/frmMovimientos.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"
#include "core/dialogos/boton_fecha.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A ColorVb holds blue in its high byte and red in its low one, so 0xFF0000 is blue and 0x0000FF
// is red, the reverse of the usual RRGGBB order.
constexpr grid::ColorVb kBlanco = 0xFFFFFF;
constexpr grid::ColorVb kAzulClaro = 0xFFC0C0;
constexpr grid::ColorVb kAzul = 0xFF0000;
constexpr grid::ColorVb kRojoMovimientos = 0x0000FF;

}  // namespace

// The boxes are created before the layouts because labels and date buttons are handed the box they
// belong to. The grid gets its columns last, so the headings are in place before the first search
// fills it.
frmLocMovs::frmLocMovs(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmLocMovs"));
    setWindowTitle(QStringLiteral("Localización de movimientos"));
    aspectoFichas::fondo(this);
    m_txtFechaIni = aspectoFichas::caja(this, "txtFechaIni", 10);
    m_txtFechaFin = aspectoFichas::caja(this, "txtFechaFin", 10);
    m_txtConcepto = aspectoFichas::caja(this, "txtConcepto", 255);
    m_cmbBanco = aspectoFichas::comboEditable(this, "cmbBanco");
    // The order of these texts fixes the meaning of m_opciones: index 1 is entries and index 2
    // exits, and both the search and the printout test those indexes.
    const char* textos[] = {"Mostrar &tanto Entradas como Salidas", "Mostrar sólo &Entradas", "Mostrar sólo Salidas"};
    for (int i = 0; i < 3; ++i) {
        m_opciones[i] = new QRadioButton(QString::fromUtf8(textos[i]), this);
        m_opciones[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    }
    // Radio buttons with the same parent exclude one another, so with one checked from the start a
    // click moves the mark and cannot leave the group empty.
    m_opciones[0]->setChecked(true);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(700, 260);
    m_lblTotal = new QLabel(QStringLiteral("0.00"), this);
    m_lblTotal->setObjectName(QStringLiteral("lblTotal"));
    auto* localizar = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command1"));
    auto* consultar = new QPushButton(QStringLiteral("Consultar (F6)"), this);
    consultar->setObjectName(QStringLiteral("Command3"));
    consultar->setAutoDefault(false);
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("command6"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command5"));

    using aspectoFichas::etiqueta;
    auto* filtros = new QGridLayout;
    filtros->addWidget(etiqueta(this, QStringLiteral("&Fecha Inicio:"), m_txtFechaIni), 0, 0);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(m_txtFechaIni);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture6"), m_txtFechaIni));
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Fi&n:"), m_txtFechaFin));
    fechas->addWidget(m_txtFechaFin);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture1"), m_txtFechaFin));
    fechas->addStretch(1);
    filtros->addLayout(fechas, 0, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Concepto:"), m_txtConcepto), 1, 0);
    filtros->addWidget(m_txtConcepto, 1, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Bancos:"), m_cmbBanco), 2, 0);
    filtros->addWidget(m_cmbBanco, 2, 1);
    auto* opciones = new QHBoxLayout;
    for (QRadioButton* o : m_opciones)
        opciones->addWidget(o);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(etiqueta(this, QStringLiteral("TOTAL:")));
    total->addWidget(m_lblTotal);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addLayout(opciones);
    // The stretch factor gives the grid the height left over when the window grows.
    todo->addWidget(m_grid, 1);
    todo->addLayout(total);
    todo->addLayout(aspectoDialogo::filaBotones({localizar, consultar, imprimir, salir}));

    connect(localizar, &QPushButton::clicked, this, &frmLocMovs::Busca_Movimientos);
    connect(consultar, &QPushButton::clicked, this, &frmLocMovs::Abre_Movimiento);
    connect(imprimir, &QPushButton::clicked, this, &frmLocMovs::Imprime_Movimientos);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    Prepara_Rejilla();
}

// Refreshes what may have changed since the last visit (the banks and the first day of the month)
// and then searches at once. The end date is not touched: if it is empty, Busca_Movimientos fills
// it in.
void frmLocMovs::Entrar() {
    frmLocMovs& w = ui::ventana<frmLocMovs>();
    // Clearing and refilling the combo would lose the text in it, so that text is put aside and
    // set again afterwards. A blank bank stays blank, which searches every bank.
    const QString banco = w.m_cmbBanco->currentText();
    w.m_cmbBanco->clear();
    w.m_cmbBanco->addItems(formasPago::bancos());
    w.m_cmbBanco->setCurrentText(banco);
    // The first day of the current month: on 17 March 2024 the box gets "01/03/2024".
    w.m_txtFechaIni->setText(QStringLiteral("01/") + Basico::hoy().toString(QStringLiteral("MM/yyyy")));
    aspectoFichas::presenta(&w);
    w.Busca_Movimientos();
}

// The columns must keep the order in which Busca_Movimientos joins its fields. Column 0 is a
// narrow one without text, and column 6 has width 0 and carries the ID out of sight.
void frmLocMovs::Prepara_Rejilla() {
    Rejilla& g = *m_grid;
    grid::cabecera(g, {{QString(), 300}, {QStringLiteral("Número"), 1200}, {QStringLiteral("Fecha"), 1500},
                       {QStringLiteral("Banco"), 2000}, {QStringLiteral("Concepto"), 4000},
                       {QStringLiteral("Importe"), 1500}, {QString(), 0}},
                   1);
    g.setCol(6);
}

// Checks the dates, searches, and replaces the list only when the search succeeded. The start date
// is compulsory, while an empty or invalid end date becomes today.
void frmLocMovs::Busca_Movimientos() {
    if (m_txtFechaIni->text().isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("La fecha inicial es obligatoria."), ui::Icono::Informacion);
        return;
    }
    const QDate desde = vb::CDateDia(m_txtFechaIni->text());
    if (!desde.isValid()) {
        ui::dialogos().mensaje(QStringLiteral("La fecha inicial no es válida."), ui::Icono::Informacion);
        return;
    }
    QDate hasta = vb::CDateDia(m_txtFechaFin->text());
    if (!hasta.isValid()) {
        hasta = Basico::hoy();
        // The date that replaces the missing one is written back to the box, so the user sees the
        // range really searched and the printout shows it too.
        m_txtFechaFin->setText(hasta.toString(QStringLiteral("dd/MM/yyyy")));
    }
    using localizaMovimientos::Sentido;
    const Sentido s = m_opciones[1]->isChecked()   ? Sentido::Entradas
                      : m_opciones[2]->isChecked() ? Sentido::Salidas
                                                   : Sentido::Todos;
    localizaMovimientos::Resultado r =
        localizaMovimientos::busca({desde, hasta, m_cmbBanco->currentText(), m_txtConcepto->text(), s});
    if (!r.resultado) {
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
        return;  // the list shown stays
    }
    // Stored only after the error check, together with the redraw below, so the rows on screen and
    // m_resultado.filas keep matching by position.
    m_resultado = r;
    Rejilla& g = *m_grid;
    // Redrawing stays off while rows are added and coloured cell by cell, and has to be turned on
    // again at the end.
    g.setRedraw(false);
    // One row is left, the heading; the movements are added below it.
    g.setRows(1);
    grid::ColorVb fondo = kBlanco;
    for (const localizaMovimientos::Fila& f : std::as_const(m_resultado.filas)) {
        // Tabs separate the cells. The leading empty text is for column 0, so the number lands in
        // column 1 and the ID in column 6.
        g.AddItem(QString() + u'\t' + f.numero + u'\t' + f.fecha + u'\t' + f.banco + u'\t' + f.concepto + u'\t' +
                  f.importe + u'\t' + QString::number(f.ID));
        // Cell colours apply to the current cell, so the row just added is made current before its
        // columns are visited.
        g.setRow(g.Rows() - 1);
        for (int c = 1; c <= 6; ++c) {
            g.setCol(c);
            g.setCellBackColor(fondo);
        }
        g.setCol(5);
        // Only the amount in column 5 shows the direction by colour: red for an exit, blue for an
        // entry.
        g.setCellForeColor(f.salida ? kRojoMovimientos : kAzul);
        // The background alternates from row to row, beginning with white after each search.
        fondo = fondo == kBlanco ? kAzulClaro : kBlanco;
    }
    // Number, date and amount whole within the grid: the concept, then the
    // bank, give the room.
    g.ajustaAnchos({1, 2, 5}, {4, 3});
    g.setRedraw(true);
    m_lblTotal->setText(m_resultado.total);
    g.setCol(6);
}

// Reached from the "Consultar" button and, through teclaAceptar, from the keyboard.
void frmLocMovs::Abre_Movimiento() {
    // Grid row 0 is the heading, so row 1 gives index 0. With the heading current the index is -1,
    // and the range check below turns it away, as it does when the list is empty.
    const int fila = m_grid->Row() - 1;
    if (fila < 0 || fila >= m_resultado.filas.size()) {
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar el movimiento a consultar."), ui::Icono::Informacion);
        return;
    }
    const localizaMovimientos::Fila& f = m_resultado.filas.at(fila);
    // The year goes with the ID because IDs are numbered separately in each year file, so the same
    // ID can exist in two years.
    frmMovimientos::Entrar(f.ID, f.ano);
}

// Prints the dates, the concept if there is one and the direction, followed by the grid. The
// current row is noted first so that it can be selected again afterwards.
void frmLocMovs::Imprime_Movimientos() {
    const int fila = m_grid->Row();
    // The printer is settled before impresora() is asked for it; everything below writes to that
    // reference.
    emit avisosPrincipal::avisos().fijaImpresora();
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 0;
    const QString titulo = Basico::empiezaListado(pagina, windowTitle(), {}, Basico::hoy());
    // Prints a bold label and its value in normal type on one line: PrintSeguido leaves the line
    // open and Print ends it.
    auto linea = [&imp](const QString& etiqueta, const QString& valor) {
        imp.setCurrentX(1000);
        imp.setFontBold(true);
        imp.PrintSeguido(etiqueta);
        imp.setFontBold(false);
        imp.Print(valor);
    };
    linea(QStringLiteral("Fecha Inicio: "), m_txtFechaIni->text());
    linea(QStringLiteral("Fecha Fin: "), m_txtFechaFin->text());
    if (!m_txtConcepto->text().isEmpty())
        linea(QStringLiteral("Concepto: "), m_txtConcepto->text());
    imp.setCurrentX(1000);
    imp.setFontBold(true);
    imp.Print(m_opciones[1]->isChecked()   ? QStringLiteral("Mostrar sólo Entradas")
              : m_opciones[2]->isChecked() ? QStringLiteral("Mostrar sólo Salidas")
                                           : QStringLiteral("Mostrar tanto Entradas como Salidas"));
    imp.setFontBold(false);
    imp.Print();
    imp.Print();
    Basico::Imprime_Rejilla(pagina, *m_grid, titulo);
    impresion::terminaDocumento(imp, QStringLiteral("el listado"));
    m_grid->setRow(fila);
    // Starting at the last column and extending the selection back to column 1 marks the whole row
    // again.
    m_grid->setCol(m_grid->Cols() - 1);
    m_grid->setColSel(1);
}
