/*
 * Lists the movements of one article between two dates in two grids, with four totals under each,
 * and prints both as one listing. Index 0 stands for what went out and index 1 for what came in,
 * in the grids, the printed tables, the labels and the sums alike. Calcula_Movimientos checks the
 * article, completes the dates, runs the query and hands each half to Llena. Llena writes the
 * screen and the copies that Imprime_Movimientos reads later, so a print shows the last
 * computation without querying again. Entrar clears all of this before the window is shown anew.
 */
#include "reports/existencias/frmMovArt.h"

#include "core/basico/articulos.h"
#include "core/basico/impuestos.h"
#include "core/basico/listados.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/informe_impreso.h"
#include "money/marco_consulta.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNombreMovArt = QStringLiteral("frmMovArt");
// Goes out with the article locator and comes back in recibe, which ignores other numbers.
constexpr int kMisionConceptoMov = 3;

}  // namespace

frmMovArt::frmMovArt(QWidget* padre) : QWidget(padre) {
    setObjectName(kNombreMovArt);
    setWindowTitle(QStringLiteral("Movimientos de artículos"));
    aspectoFichas::fondo(this);

    auto* cabecera = new QGridLayout;
    const marco::Fechas fechas = marco::fechas(this, cabecera, 0);
    m_txtFechaIni = fechas.inicio;
    m_txtFechaFin = fechas.fin;
    m_cmbConcepto = aspectoFichas::comboEditable(this, "cmbConcepto");
    Basico::completaArticulos(m_cmbConcepto->lineEdit(), Basico::ListaArticulos::Conceptos);
    auto* localiza = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command5"));
    localiza->setToolTip(QStringLiteral("Localizar Artículos"));
    auto* busca = marco::boton(this, marco::Boton::Calcular, QStringLiteral("Command1"));
    cabecera->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Co&ncepto:"), m_cmbConcepto), 1, 0);
    cabecera->addWidget(m_cmbConcepto, 1, 1, 1, 4);
    cabecera->addWidget(localiza, 1, 5);
    // Column 6 lies beyond the article box and its locator button, and the button spans both rows,
    // so it stands beside the dates and the article together.
    cabecera->addWidget(busca, 0, 6, 2, 1);
    connect(busca, &QPushButton::clicked, this, &frmMovArt::Calcula_Movimientos);
    connect(localiza, &QPushButton::clicked, this, [this] {
        frmLocArts& loc = frmLocArts::Entrar(QStringLiteral("Concepto"), kMisionConceptoMov, this);
        loc.activateWindow();
        loc.setFocus();
    });

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    const char* titulos[] = {"&Salidas:", "&Entradas:"};
    const char* nombres[] = {"Grid", "Grid2"};
    // The same order as the texts in Llena and the sums in the print: units, base, tax, amount.
    // The index t is all that links them.
    const char* totales[] = {"lblTCantidad", "lblTBase", "lblTIva", "lblTImporte"};
    for (int i = 0; i < 2; ++i) {
        m_grid[i] = new Rejilla(this);
        m_grid[i]->setObjectName(QString::fromLatin1(nombres[i]));
        m_grid[i]->setMinimumSize(640, 160);
        todo->addWidget(aspectoFichas::etiqueta(this, QString::fromUtf8(titulos[i]), m_grid[i]));
        todo->addWidget(m_grid[i], 1);
        auto* fila = new QHBoxLayout;
        fila->addStretch(1);
        for (int t = 0; t < 4; ++t) {
            m_totales[i][t] = new QLabel(this);
            // The grid's index ends the name: the base total of the lower grid is "lblTBase_1".
            m_totales[i][t]->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(totales[t])).arg(i));
            m_totales[i][t]->setMinimumWidth(80);
            m_totales[i][t]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_totales[i][t]->setFrameShape(QFrame::Panel);
            m_totales[i][t]->setFrameShadow(QFrame::Sunken);
            fila->addWidget(m_totales[i][t]);
        }
        todo->addLayout(fila);
    }
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command6"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, QStringLiteral("Command2"));
    connect(imprime, &QPushButton::clicked, this, &frmMovArt::Imprime_Movimientos);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    todo->addLayout(aspectoDialogo::filaBotones({imprime, cierra}));
    // Gives both grids their title rows before the window is first shown.
    Prepara_Rejillas();
}

void frmMovArt::Entrar() {
    frmMovArt& w = ui::ventana<frmMovArt>();
    // Given an empty text, both functions return their default date, so whatever was typed in an
    // earlier opening is dropped.
    w.m_txtFechaIni->setText(existencias::movimientos::fechaInicial(QString()));
    w.m_txtFechaFin->setText(existencias::movimientos::fechaFinal(QString()));
    w.m_cmbConcepto->setEditText(QString());
    w.Prepara_Rejillas();
    for (auto& fila : w.m_totales)
        for (QLabel* l : fila)
            l->clear();
    // The print reads these and not the labels. Clearing only the labels would leave the former
    // article's totals to be printed under empty tables.
    for (auto& fila : w.m_sumas)
        for (QString& t : fila)
            t.clear();
    aspectoFichas::presenta(&w);
    // The window takes the client area's top-left corner, its width and its
    // height less the button bar.
    marco::ocupaInterior(&w);
    w.m_cmbConcepto->setFocus();
}

// Both grids share one set of ten columns: a margin at 0, the eight values that Llena writes at 1
// to 8, and a last one without width. The printed tables are prepared in the same call as the
// grids.
void frmMovArt::Prepara_Rejillas() {
    const QList<grid::Columna> columnas = {
        {QString(), 300},         {QStringLiteral("Documento:"), 1200}, {QStringLiteral("Número:"), 1200},
        {QStringLiteral("Fecha:"), 1800}, {QStringLiteral("Cliente:"), 2750}, {QStringLiteral("Uds."), 1300},
        {QStringLiteral("Base:"), 1000},  {QStringLiteral("Iva:"), 1000},      {QStringLiteral("Importe:"), 1300},
        {QString(), 0}};
    for (int i = 0; i < 2; ++i)
        marco::preparaRejilla(*m_grid[i], m_impresos[i], columnas, 1);
}

// Turns one half of the result into rows of text for grid i and its printed table, and stores its
// totals. The eight values must keep the order of the columns in Prepara_Rejillas.
void frmMovArt::Llena(int i, const existencias::movimientos::Lista& lista) {
    Rejilla& g = *m_grid[i];
    QList<QStringList> filas;
    filas.reserve(lista.filas.size());
    for (const existencias::movimientos::Movimiento& m : lista.filas)
        filas.append({m.documento, QString::number(m.numero), m.fecha.toString(QStringLiteral("dd/MM/yyyy")), m.cliente,
                      existencias::movimientos::textoCantidad(m.cantidad), Basico::Formato_Importe(m.base),
                      Basico::Formato_Importe(m.iva), Basico::Formato_Importe(m.importe)});
    g.setRedraw(false);
    marco::rellena(g, m_impresos[i], filas);
    g.setRedraw(true);
    // The totals come ready from the list and are not added up from the rows, whose amounts are
    // already formatted text.
    const QString t[] = {lista.textoCantidad(), lista.textoBase(), lista.textoIva(), lista.textoImporte()};
    for (int k = 0; k < 4; ++k) {
        // Each text is stored twice: here for the print and in the label for the screen.
        m_sumas[i][k] = t[k];
        m_totales[i][k]->setText(t[k]);
    }
}

// Nothing is touched when the article box is empty: the user gets a notice and the former lists
// stay.
void frmMovArt::Calcula_Movimientos() {
    const QString concepto = m_cmbConcepto->currentText();
    if (concepto.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Se ha de seleccionar un artículo."), ui::Icono::Aviso);
        m_cmbConcepto->setFocus();
        return;
    }
    // A box that holds no date takes its default, which it then shows.
    m_txtFechaIni->setText(existencias::movimientos::fechaInicial(m_txtFechaIni->text()));
    m_txtFechaFin->setText(existencias::movimientos::fechaFinal(m_txtFechaFin->text()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The dates are read back from the boxes, which by now hold what fechaInicial and fechaFinal
    // returned. Converting before that step would pass on whatever the user had typed.
    const existencias::movimientos::Resultado r =
        existencias::movimientos::calcula(concepto, vb::CDateDia(m_txtFechaIni->text()), vb::CDateDia(m_txtFechaFin->text()));
    // Both grids are emptied after the query, so rows of the former article do not mix with the
    // new ones.
    Prepara_Rejillas();
    Llena(0, r.salidas);
    Llena(1, r.entradas);
    QApplication::restoreOverrideCursor();
    // Comes after the grids are filled, so what a failed query did return can be seen behind the
    // notice.
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
}

// Reads the labels in the order they were created: units, base, tax, amount. The index must be 0
// or 1; it is not checked.
QStringList frmMovArt::totales(int i) const {
    QStringList t;
    for (QLabel* l : m_totales[i])
        t << l->text();
    return t;
}

// The choice replaces the text of the article box but starts no query. The user still has to press
// the search button.
void frmMovArt::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    if (mision != kMisionConceptoMov)
        return;
    m_cmbConcepto->setEditText(eleccion.texto(QStringLiteral("Concepto")));
    activateWindow();
    m_cmbConcepto->setFocus();
}

void frmMovArt::Imprime_Movimientos() {
    const marco::Ventana& datos = marco::ventana(marco::Consulta::MovArt);
    marco::Pagina inf;
    // Both dates on one line, each label in bold with its value after it.
    inf.lineas << informe::Linea{}
               << informe::Linea{{QStringLiteral("Fecha Inicial: "), m_txtFechaIni->text(), 1000},
                                 {QStringLiteral("Fecha Final: "), m_txtFechaFin->text(), 6000}};
    // The article is printed as the box reads at this moment, like the two dates above.
    inf.lineas += informe::filtro(QStringLiteral("Concepto: "), m_cmbConcepto->currentText());
    inf.lineas += informe::blancas(2);
    for (int i = 0; i < 2; ++i) {
        // One bold line: units at the left, bases at a quarter, taxes at
        // half, amounts ending at the right margin; the sums as computed,
        // not as the labels happen to read.
        const informe::Linea totales{
            {QStringLiteral("Total unidades: ") + m_sumas[i][0], QString(), 300},
            {QStringLiteral("Total bases: ") + m_sumas[i][1], QString(), 0, false, true, 0.25},
            {QStringLiteral("Total Ivas: ") + m_sumas[i][2], QString(), 0, false, true, 0.5},
            {QStringLiteral("Total importes: ") + m_sumas[i][3], QString(), datos.margenTotales, true}};
        // Only the second section gets the two blank lines, which set it apart from the totals of
        // the first. Each section closes with its own line of totals.
        inf.secciones.append({informe::blancas(i == 1 ? 2 : 0), m_impresos[i], {{}, totales}});
    }
    // Both grids go along with the page, in the same order as its sections.
    marco::imprime(datos, windowTitle(), inf, {m_grid[0], m_grid[1]});
}
