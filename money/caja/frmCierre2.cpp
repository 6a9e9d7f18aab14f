/*
 * Shows the closing of one day in three grids with their totals, prints it and starts a till exit
 * for that day. A date typed or picked goes through fechaElegida to Cierre, which computes first
 * and replaces m_dia, m_cierre and the grids only on success, so they belong to the same day.
 * Printing and the exit take the day from m_dia and not from the date box, whose text may not have
 * been accepted yet.
 */
#include "money/caja/frmCierre2.h"

#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/frmCalendar.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/caja/frmMovimientos.h"
#include "money/caja/impresion_caja.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Visual Basic colours keep red in the lowest byte, so this value is red, not blue as it would be
// in RGB order.
constexpr grid::ColorVb kRojo = 0x0000FF;

// The window while it exists: the movement window rebuilds it without
// making one.
QPointer<frmCierre2> g_cierre;

Rejilla* rejilla(QWidget* padre, const char* nombre) {
    auto* g = new Rejilla(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setMinimumSize(640, 120);
    return g;
}

QLabel* total(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(QStringLiteral("0.00"), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QHBoxLayout* lineaTotal(QWidget* padre, const QString& texto, QLabel* valor) {
    auto* h = new QHBoxLayout;
    h->addWidget(aspectoFichas::etiqueta(padre, texto));
    h->addStretch(1);
    h->addWidget(valor);
    return h;
}

}  // namespace

frmCierre2::frmCierre2(QWidget* padre) : QWidget(padre) {
    // The QPointer turns null by itself when the window is destroyed, so Cierre_Si_Abierto needs
    // no clean-up elsewhere.
    g_cierre = this;
    setObjectName(QStringLiteral("frmCierre2"));
    setWindowTitle(QStringLiteral("Cierre"));
    aspectoFichas::fondo(this);

    m_txtFecha = aspectoFichas::caja(this, "txtFecha", 10);
    m_txtFecha->setFixedWidth(110);
    auto* picture6 = new QPushButton(this);
    picture6->setObjectName(QStringLiteral("Picture6"));
    picture6->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    picture6->setToolTip(QStringLiteral("Insertar Fecha"));
    picture6->setAutoDefault(false);
    // Without focus of its own, the button leaves the cursor in the date box when it is clicked.
    picture6->setFocusPolicy(Qt::NoFocus);
    m_grid1 = rejilla(this, "Grid1");
    m_grid2 = rejilla(this, "Grid2");
    m_grid3 = rejilla(this, "Grid3");
    m_lblTotFact = total(this, "lblTotFact");
    m_label4 = total(this, "Label4");
    m_label7 = total(this, "Label7");
    auto* salida = new QPushButton(QStringLiteral("&Salida de caja"), this);
    salida->setObjectName(QStringLiteral("Command2"));
    salida->setIcon(aspectoFichas::icono(aspectoFichas::Boton::Borrar));
    salida->setAutoDefault(false);
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    auto* cerrar = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));

    using aspectoFichas::etiqueta;
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(etiqueta(this, QStringLiteral("&Cierre día:"), m_txtFecha));
    fecha->addWidget(m_txtFecha);
    fecha->addWidget(picture6);
    fecha->addStretch(1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fecha);
    todo->addWidget(etiqueta(this, QStringLiteral("Cobros:")));
    todo->addWidget(m_grid1, 1);
    todo->addLayout(lineaTotal(this, QStringLiteral("Total cobros facturas:"), m_lblTotFact));
    todo->addWidget(etiqueta(this, QStringLiteral("Movimientos caja y bancos:")));
    todo->addWidget(m_grid2, 1);
    todo->addLayout(lineaTotal(this, QStringLiteral("Total movimientos:"), m_label4));
    todo->addWidget(etiqueta(this, QStringLiteral("Saldos al cierre:")));
    todo->addWidget(m_grid3, 1);
    todo->addLayout(lineaTotal(this, QStringLiteral("Total movimientos:"), m_label7));
    todo->addLayout(aspectoDialogo::filaBotones({salida, imprimir, cerrar}));

    connect(m_txtFecha, &QLineEdit::returnPressed, this, [this] { fechaElegida(false); });
    connect(picture6, &QPushButton::clicked, this, [this] {
        // The calendar's answer passes through the box, so it meets the same validity check as a
        // typed date.
        m_txtFecha->setText(frmCalendar::Devuelve_Fecha(m_txtFecha->text()));
        fechaElegida(true);
    });
    connect(salida, &QPushButton::clicked, this, &frmCierre2::Salida_Al_Cierre);
    connect(imprimir, &QPushButton::clicked, this, &frmCierre2::Imprime_Cierre);
    connect(cerrar, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // Has to follow the creation of the three grids, which it dereferences.
    Prepara_Rejillas();
}

// Enter in the date box loads the day through returnPressed, so there it must not also move on to
// the next field.
bool frmCierre2::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_txtFecha;
}

void frmCierre2::Entrar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmCierre2& w = ui::ventana<frmCierre2>();
    aspectoFichas::presenta(&w);
    // Opening goes back to today, even if the window was showing an earlier day.
    w.Cierre(Basico::hoy());
    QApplication::restoreOverrideCursor();
}

void frmCierre2::Cierre_Si_Abierto() {
    // The window may exist and yet be hidden, in which case it is not rebuilt.
    if (g_cierre && g_cierre->isVisible())
        g_cierre->Cierre();
}

// Gives each grid its titles and widths. A negative width means what is left of 9600, with a floor
// of 600: "Cliente" at -6300 gets 3300, "Concepto" of the second grid at -5000 gets 4600 and
// "Banco" of the third at -6600 gets 3000. With these figures the columns of each grid add up to
// 9300, so widening one means lowering the negative one by as much.
void frmCierre2::Prepara_Rejillas() {
    struct Col {
        const char* titulo;
        int ancho;  // < 0: the grid's width less that
    };
    auto prepara = [](Rejilla& g, std::initializer_list<Col> cols) {
        QList<grid::Columna> columnas;
        for (const Col& col : cols)
            columnas.append({QString::fromUtf8(col.titulo), col.ancho >= 0 ? col.ancho : std::max(600, 9600 + col.ancho)});
        grid::cabecera(g, columnas, 1);
    };
    prepara(*m_grid1, {{"", 300}, {"Concepto", 2500}, {"Cliente", -6300}, {"F.Pago", 2000}, {"Importe", 1200}, {"", 0}});
    prepara(*m_grid2, {{"", 300}, {"Número", 1200}, {"Concepto", -5000}, {"Banco", 2000}, {"Importe", 1200}, {"", 0}});
    prepara(*m_grid3, {{"", 300},
                       {"Banco", -6600},
                       {"Saldo al inicio", 1500},
                       {"Total día", 1500},
                       {"Comisiones", 1500},
                       {"Saldo al cierre", 1500},
                       {"", 0}});
}

// Turns the text of the box into a day and builds its closing. A text that is no date is replaced
// by the day shown, and the lists stay as they were.
void frmCierre2::fechaElegida(bool delCalendario) {
    const QDate dia = vb::CDateDia(m_txtFecha->text());
    if (!dia.isValid()) {
        ui::dialogos().mensaje(QStringLiteral("La fecha no es válida."), ui::Icono::Aviso);
        m_txtFecha->setText(m_dia.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    // The calendar's date is rewritten with a two-digit year; Cierre leaves that text alone as
    // long as it reads back as the same day.
    if (delCalendario)
        m_txtFecha->setText(dia.toString(QStringLiteral("dd/MM/yy")));
    Cierre(dia);
}

void frmCierre2::Cierre(const QDate& dia) {
    // Today itself is allowed; only later days are refused.
    if (dia > Basico::hoy()) {
        ui::dialogos().mensaje(QStringLiteral("El cierre no se puede adelantar."), ui::Icono::Ninguno,
                               QStringLiteral("Ostrevane"));
        // The box shows again the day the lists are of.
        m_txtFecha->setText(m_dia.isValid() ? m_dia.toString(QStringLiteral("dd/MM/yyyy"))
                                            : Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    // Held in a local until the result is known, so m_cierre and m_dia change together and a
    // printed day carries its own totals.
    const cierre::Cierre c = cierre::calcula(dia);
    if (!c.resultado) {
        ui::dialogos().mensaje(c.resultado.completo(), ui::Icono::Aviso);
        return;  // the closing shown before stays
    }
    m_cierre = c;
    m_dia = dia;
    const QString texto = m_txtFecha->text();
    // The box is rewritten only when it names another day, so an accepted date keeps the form in
    // which it was typed.
    if (vb::CDateDia(texto) != dia)
        m_txtFecha->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));

    Rejilla& g1 = *m_grid1;
    // Keeps the title row and drops the rows of the previous day.
    g1.setRows(1);
    for (const cierre::FilaCobro& f : c.cobros)
        g1.AddItem(QString() + u'\t' + f.concepto + u'\t' + f.cliente + u'\t' + f.fpago + u'\t' + f.importe);
    // Column 5 is the zero-width one, which keeps the current cell off the visible columns.
    g1.setCol(5);
    m_lblTotFact->setText(c.totalCobros);

    Rejilla& g2 = *m_grid2;
    g2.setRows(1);
    for (const cierre::FilaMovimiento& f : c.movimientos) {
        g2.AddItem(QString() + u'\t' + f.numero + u'\t' + f.concepto + u'\t' + f.banco + u'\t' + f.importe);
        // The colour goes to the current cell, so the row just added and column 4, the amount, are
        // made current first.
        if (f.salida) {
            g2.setRow(g2.Rows() - 1);
            g2.setCol(4);
            g2.setCellForeColor(kRojo);
        }
    }
    // Must come after the loop, since marking an exit leaves the current column on the amount.
    g2.setCol(5);
    m_label4->setText(c.totalMovimientos);

    Rejilla& g3 = *m_grid3;
    g3.setRows(1);
    for (const cierre::FilaSaldo& f : c.saldos)
        g3.AddItem(QString() + u'\t' + f.banco + u'\t' + f.inicio + u'\t' + f.dia + u'\t' + f.comision + u'\t' +
                   f.cierre);
    // This grid has one column more than the others, so its zero-width column is 6.
    g3.setCol(6);
    m_label7->setText(c.totalSaldos);
}

void frmCierre2::Imprime_Cierre() {
    emit avisosPrincipal::avisos().fijaImpresora();
    // Prints the grids as they stand, with the totals kept from the same calculation; nothing is
    // computed again.
    impresionCaja::imprimeCierre(m_dia, *m_grid1, m_cierre.totalCobros, *m_grid2, m_cierre.totalMovimientos, *m_grid3,
                                 m_cierre.totalSaldos);
    // The grids were handed to the printing, so their current columns are set back to the
    // zero-width ones.
    m_grid1->setCol(5);
    m_grid2->setCol(5);
    m_grid3->setCol(6);
}

void frmCierre2::Salida_Al_Cierre() {
    // Passes the day of the closing on screen, whatever the date box holds at that moment.
    frmMovimientos::Entrar_Al_Cierre(-1, m_dia.toString(QStringLiteral("dd/MM/yyyy")));
}
