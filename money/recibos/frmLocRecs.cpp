/*
 * Searches the stored receipts by client and issue dates, lists them, and opens, deletes or prints
 * from the list. Busca checks the dates and calls Localizar, which refills m_filas and the grid
 * together. The actions on one receipt depend on that pairing: filaActual turns the grid's current
 * row into an index of m_filas, so neither may be reordered or refilled without the other.
 * Deleting runs the search again to bring both up to date.
 */
#include "money/recibos/frmLocRecs.h"

#include "core/basico/listados.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/principal/asistente.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/recibos/frmRec.h"
#include "money/recibos/recibos.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"
#include "core/dialogos/boton_fecha.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These colours hold blue in the high byte and red in the low one, so 0xFFC0C0 is red 192, green
// 192, blue 255: a light blue.
constexpr grid::ColorVb kFilaBlanca = 0xFFFFFF;
constexpr grid::ColorVb kFilaAzul = 0xFFC0C0;

}  // namespace

frmLocRecs::frmLocRecs(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmLocRecs"));
    setWindowTitle(QStringLiteral("Localización de Recibos"));
    aspectoFichas::fondo(this);
    m_cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes", aspectoFichas::kAzulOscuro);
    m_txtFecha_Inicio = aspectoFichas::caja(this, "txtFecha_Inicio", 10);
    m_txtFecha_Fin = aspectoFichas::caja(this, "txtFecha_Fin", 10);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(aspectoFichas::px(7455), aspectoFichas::px(2775));
    auto* localizar = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command1"));
    auto* borrar = aspectoFichas::boton(this, aspectoFichas::Boton::Borrar, QStringLiteral("Command2"));
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command6"));
    auto* consultar = new QPushButton(QStringLiteral("Consultar"), this);
    consultar->setObjectName(QStringLiteral("Command3"));
    consultar->setAutoDefault(false);
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command5"));

    using aspectoFichas::etiqueta;
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(etiqueta(this, QStringLiteral("&Cliente:"), m_cmbClientes));
    cliente->addWidget(m_cmbClientes, 1);
    auto* periodo = new QGroupBox(QStringLiteral("Período de Emisión"), this);
    periodo->setObjectName(QStringLiteral("Frame2"));
    auto* fechas = new QHBoxLayout(periodo);
    fechas->addWidget(etiqueta(periodo, QStringLiteral("Fecha &Inicio:"), m_txtFecha_Inicio));
    fechas->addWidget(m_txtFecha_Inicio);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture6"), m_txtFecha_Inicio));
    fechas->addWidget(etiqueta(periodo, QStringLiteral("Fecha &Fin:"), m_txtFecha_Fin));
    fechas->addWidget(m_txtFecha_Fin);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture1"), m_txtFecha_Fin));
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cliente);
    todo->addWidget(periodo);
    todo->addLayout(aspectoDialogo::filaBotones({localizar}));
    todo->addWidget(m_grid, 1);
    todo->addLayout(aspectoDialogo::filaBotones({borrar, imprimir, consultar, salir}));
    setTabOrder(m_cmbClientes, m_txtFecha_Inicio);
    setTabOrder(m_txtFecha_Inicio, m_txtFecha_Fin);

    connect(localizar, &QPushButton::clicked, this, &frmLocRecs::Busca);
    connect(borrar, &QPushButton::clicked, this, &frmLocRecs::Elimina_Recibo);
    connect(imprimir, &QPushButton::clicked, this, &frmLocRecs::Imprime_Listado);
    connect(consultar, &QPushButton::clicked, this, &frmLocRecs::Muestra_Recibo);
    connect(m_grid, &Rejilla::dobleClic, this, &frmLocRecs::Muestra_Recibo);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // Enter moves along the boxes as it goes down; released anywhere it
    // checks the dates and searches (once, also from the end date).
    ui::enterAlSoltar(this, [this] { Busca(); });
    Prepara_Rejilla();
}

void frmLocRecs::Entrar() {
    frmLocRecs& w = ui::ventana<frmLocRecs>();
    // An empty end date means the period is still to be proposed: on 15 March 2024 the boxes get
    // "1/03/2024" and "15/03/2024", and the search runs at once, without the checks of Busca.
    // Otherwise the window comes back with its dates and its last list.
    if (w.m_txtFecha_Fin->text().isEmpty()) {
        const QDate hoy = Basico::hoy();
        w.m_txtFecha_Inicio->setText(QStringLiteral("1/") + hoy.toString(QStringLiteral("MM/yyyy")));
        w.m_txtFecha_Fin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
        w.Localizar();
    }
    w.Rellena_Clientes();
    aspectoFichas::presenta(&w);
    w.m_cmbClientes->setFocus();
}

// Refreshes the names without losing the client typed. Clearing the combo also empties its text,
// and filling an empty one selects its first name, so without the restore the next search could be
// narrowed to a client nobody chose.
void frmLocRecs::Rellena_Clientes() {
    const QString texto = m_cmbClientes->currentText();
    m_cmbClientes->clear();
    m_cmbClientes->addItems(asistente::nombres(false));
    m_cmbClientes->setEditText(texto);
}

// The order of these five columns has to match the cells Localizar adds to each row; the first is
// a narrow column without a title, which gets an empty cell.
void frmLocRecs::Prepara_Rejilla() {
    Rejilla& g = *m_grid;
    grid::cabecera(g, {{QString(), 300}, {QStringLiteral("Num."), 900}, {QStringLiteral("Pagador"), 3600},
                       {QStringLiteral("F. Exp."), 1300}, {QStringLiteral("Importe"), 1000}},
                   1);
}

void frmLocRecs::Busca() {
    struct Paso {
        bool falla;
        const char* mensaje;
        QLineEdit* caja;
    };
    // The conditions are all worked out when the table is built, and the loop reports just the
    // first that fails. Missing dates stand before wrong ones: with "abc" as the start and an
    // empty end, the user is told first that the end is required.
    const Paso pasos[] = {
        {m_txtFecha_Inicio->text().isEmpty(), "La Fecha Inicial es obligatoria.", m_txtFecha_Inicio},
        {m_txtFecha_Fin->text().isEmpty(), "La Fecha Final es obligatoria.", m_txtFecha_Fin},
        {!vb::CDateDia(m_txtFecha_Inicio->text()).isValid(), "La Fecha Inicial es incorrecta.", m_txtFecha_Inicio},
        {!vb::CDateDia(m_txtFecha_Fin->text()).isValid(), "La Fecha Final es incorrecta.", m_txtFecha_Fin},
    };
    for (const Paso& p : pasos)
        if (p.falla) {
            ui::dialogos().mensaje(QString::fromUtf8(p.mensaje), ui::Icono::Aviso);
            p.caja->setFocus();
            return;
        }
    Localizar();
}

// Expects valid dates in the boxes, which Busca checks and Entrar provides.
void frmLocRecs::Localizar() {
    // The grid and m_filas are emptied before searching, so a failed search leaves both empty and
    // no old row can be opened or deleted.
    Prepara_Rejilla();
    m_filas.clear();
    const localizaRecibos::Resultado r = localizaRecibos::busca(
        vb::CDateDia(m_txtFecha_Inicio->text()), vb::CDateDia(m_txtFecha_Fin->text()), m_cmbClientes->currentText());
    if (!r.resultado) {
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
        return;
    }
    m_filas = r.filas;
    // Years that could not be read do not stop the search: the user is told which files are left
    // out, and the rows found in the others are still listed.
    if (!r.anosOmitidos.isEmpty()) {
        QStringList ficheros;
        for (const int ano : r.anosOmitidos)
            ficheros.append(Basico::nombreBaseAno(ano));
        ui::dialogos().mensaje(QStringLiteral("No se ha podido leer %1: la lista no incluye sus recibos.")
                                   .arg(ficheros.join(QStringLiteral(", "))),
                               ui::Icono::Aviso);
    }
    Rejilla& g = *m_grid;
    // Redrawing stays off while the rows go in. A return added between here and setRedraw(true)
    // would leave the grid frozen.
    g.setRedraw(false);
    // Two colours by turns from the one the last search would have given
    // next, as bands: no look of its own for each of a long list's cells.
    g.setBandas(m_blanca ? kFilaBlanca : kFilaAzul, m_blanca ? kFilaAzul : kFilaBlanca);
    // Each row's cells handed on as they are: the number and the payer as
    // read, the day and the amount written into room of their own.
    g.reservaFilas(g.Rows() + int(m_filas.size()));
    // The day and the amount are views into temporaries that last only until the anadeFila call
    // ends, so those views must not be stored for later use.
    for (const localizaRecibos::Fila& f : std::as_const(m_filas))
        g.anadeFila(
            {QStringView(), f.numeroUtf8(), f.pagadorUtf8(), f.expedicionCorta().vista(), f.importeCorto().vista()});
    // Carries the alternation over to the next search. Three rows starting in white go white,
    // blue, white, so the next list starts in blue; after four rows the starting colour stays the
    // same.
    if (m_filas.size() % 2 != 0)
        m_blanca = !m_blanca;
    // The last receipt becomes the current one, so Consultar and the delete button act on it until
    // another row is picked.
    if (!m_filas.isEmpty())
        g.setRow(g.Rows() - 1);
    g.setRedraw(true);
    g.setCol(0);
}

// Grid row 0 holds the titles, so row 1 is index 0 of m_filas. The result is -1 on the title row
// or past the data, as after a search that found nothing, and callers have to test for it before
// indexing.
int frmLocRecs::filaActual() const {
    const int i = m_grid->Row() - 1;
    return i >= 0 && i < m_filas.size() ? i : -1;
}

void frmLocRecs::Muestra_Recibo() {
    const int i = filaActual();
    if (i < 0) {
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar el recibo a consultar o modificar."), ui::Icono::Aviso);
        m_cmbClientes->setFocus();
        return;
    }
    const localizaRecibos::Fila& f = m_filas.at(i);
    // The number alone does not identify a receipt; the year of its row goes with it, here and
    // when deleting.
    frmRec::Muestra_Recibo(f.numero().toLongLong(), f.ano);
}

void frmLocRecs::Elimina_Recibo() {
    const int i = filaActual();
    if (i < 0) {
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar el recibo a eliminar."), ui::Icono::Aviso);
        return;
    }
    const localizaRecibos::Fila f = m_filas.at(i);
    if (ui::dialogos().preguntaNo(QStringLiteral("¿Está seguro de eliminar el recibo seleccionado?"))) {
        if (const db::Resultado r = recibos::elimina(f.ano, f.numero().toLongLong()); !r)
            ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
        // Runs even when the deletion failed, so the list shows what is stored now. It takes the
        // filter from the boxes as they stand, which may differ from the one that produced the
        // list.
        Localizar();
    }
    m_cmbClientes->setFocus();
}

// Prints the heading, the filters in use and then the grid as it is on screen, without searching
// again.
void frmLocRecs::Imprime_Listado() {
    // Kept so that the selection can be put back once the grid has been printed.
    const int fila = m_grid->Row();
    // The output choice has to be settled before the listing starts on the printer.
    emit avisosPrincipal::avisos().fijaImpresora();
    impresion::Impresora& imp = impresion::impresora();
    int pagina = 0;
    // The page counter and the title go on to Imprime_Rejilla below, so the grid continues the
    // listing begun here.
    const QString titulo = Basico::empiezaListado(pagina, windowTitle(), {}, Basico::hoy());
    // The filter block: the client, then both dates on one line.
    double linea = imp.CurrentY();
    // Each filter is printed as a bold label and a plain value: PrintSeguido stays on the line so
    // that the value follows it, and Print ends the line.
    if (!m_cmbClientes->currentText().isEmpty()) {
        imp.setCurrentX(1000);
        imp.setFontBold(true);
        imp.PrintSeguido(QStringLiteral("Cliente: "));
        imp.setFontBold(false);
        imp.Print(m_cmbClientes->currentText());
    }
    if (!m_txtFecha_Inicio->text().isEmpty()) {
        imp.Print();
        // The height of this line is kept because printing the start date moves down; the end date
        // goes back up to it and prints further right, at 6000 against 1000.
        linea = imp.CurrentY();
        imp.setCurrentX(1000);
        imp.setFontBold(true);
        imp.PrintSeguido(QStringLiteral("Fecha Inicio de Emisión: "));
        imp.setFontBold(false);
        imp.Print(m_txtFecha_Inicio->text());
    }
    if (!m_txtFecha_Fin->text().isEmpty()) {
        imp.setCurrentY(linea);
        imp.setCurrentX(6000);
        imp.setFontBold(true);
        imp.PrintSeguido(QStringLiteral("Fecha Final de Emisión: "));
        imp.setFontBold(false);
        imp.Print(m_txtFecha_Fin->text());
        imp.Print();
    }
    imp.Print();
    imp.Print();
    imp.setFontBold(true);
    Basico::Imprime_Rejilla(pagina, *m_grid, titulo);
    impresion::terminaDocumento(imp, QStringLiteral("el listado"));
    m_grid->setRow(fila);
}

// Enter in the end date keeps the focus there, since releasing the key starts the search; the
// other boxes follow the common rule.
bool frmLocRecs::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_txtFecha_Fin && ui::ConTeclas::enterPasaDeCampo(campo);
}

