/*
 * Prints the stored invoices of a range of numbers, taken with year and series from the boxes.
 * Muestra fills in the series, the current year and the highest number stored, and choosing a
 * series proposes that number again. Imprime finds the invoices with facturasDe, settles the
 * output with preparaSalida and then prints; either of the first two steps can end the run.
 */
#include "documents/agrupar/frmIFacSer.h"

#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "documents/agrupar/facturas_serie.h"
#include "documents/numeracion/combo_series.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmIFacSer::frmIFacSer(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmIFacSer"));
    setWindowTitle(QStringLiteral("Impresión de Facturas en Serie"));
    aspectoFichas::fondo(this);
    Text1 = aspectoFichas::caja(this, "Text1", 10);
    Text2 = aspectoFichas::caja(this, "Text2", 10);
    Text3 = aspectoFichas::caja(this, "Text3", 4);
    cmbSerie = aspectoFichas::comboEditable(this, "cmbSerie");
    Label4 = aspectoFichas::etiqueta(this, QStringLiteral("Serie:"), cmbSerie);
    Command1 = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command1"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command2"));
    auto* g = new QGridLayout(this);
    g->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Nos. Facturas:"), Text1), 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("a:"), Text2), 0, 2);
    g->addWidget(Text2, 0, 3);
    g->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("año:"), Text3), 1, 0);
    g->addWidget(Text3, 1, 1);
    g->addWidget(Label4, 1, 2);
    g->addWidget(cmbSerie, 1, 3);
    g->addLayout(aspectoDialogo::filaBotones({Command1, salir}), 2, 0, 1, 4);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, cmbSerie);
    connect(Command1, &QPushButton::clicked, this, &frmIFacSer::Imprime);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(cmbSerie, &QComboBox::activated, this, [this] { Propone_Ultimo(); });
}

frmIFacSer& frmIFacSer::Muestra() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmIFacSer& w = ui::ventana<frmIFacSer>();
    w.Rellena_Series();
    w.Text3->setText(QString::number(Basico::anoActual()));
    // No series is given here, so the number proposed is the highest of the year over all of them;
    // Propone_Ultimo narrows it once the user picks one.
    w.Text2->setText(QString::number(facturasSerie::ultimaFactura(Basico::anoActual())));
    w.Text1->clear();
    aspectoFichas::presenta(&w);
    w.Text1->setFocus();
    QApplication::restoreOverrideCursor();
    return w;
}

void frmIFacSer::Rellena_Series() {
    const series::Eleccion e = series::paraElegir();
    series::llenaCombo(cmbSerie, e);
    // The combo is filled even when hidden, because Imprime reads its text in either case.
    cmbSerie->setVisible(e.lista.size() >= 2);
    Label4->setVisible(e.lista.size() >= 2);
}

void frmIFacSer::Propone_Ultimo() {
    // The last invoice stored in the series and year: never a number
    // beyond it, which would name an invoice that does not exist.
    const QString serie = cmbSerie->currentText();
    Text2->setText(QString::number(facturasSerie::ultimaFactura(int(facturasSerie::leeNumero(Text3->text())), &serie)));
}

void frmIFacSer::Imprime() {
    const qint64 desde = facturasSerie::leeNumero(Text1->text());
    const qint64 hasta = facturasSerie::leeNumero(Text2->text());
    const int ano = int(facturasSerie::leeNumero(Text3->text()));
    // A typed series that is none of the list prints the default one, as
    // the document window would take.
    QString serie = cmbSerie->currentText();
    if (cmbSerie->findText(serie, Qt::MatchExactly) < 0) {
        const series::Eleccion e = series::paraElegir();
        // Without a default series the name stays empty, and it is that empty name which
        // facturasDe receives.
        serie = e.seleccion >= 0 ? e.lista.value(e.seleccion) : QString();
    }
    const facturasSerie::Intervalo i = facturasSerie::facturasDe(ano, serie, desde, hasta);
    if (i.numeros.isEmpty()) {
        ui::dialogos().mensaje(i.mensaje, ui::Icono::Aviso);
        return;
    }
    // Gaps do not stop the run by themselves: for 1 to 5 with 3 missing, numeros holds 1, 2, 4 and
    // 5, the message names 3, and the user decides whether to print those four.
    if (!i.mensaje.isEmpty() &&
        !ui::dialogos().aceptaCancela(i.mensaje + QStringLiteral(" Se imprimirán las demás."), ui::kTituloAtencion,
                                      ui::Icono::Aviso))
        return;
    QString rutaPdf;
    // Asked once it is known that there is something to print, so that nobody chooses a PDF path
    // for an empty range.
    if (!facturasSerie::preparaSalida(&rutaPdf))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const facturasSerie::Impresion r = facturasSerie::imprime(ano, serie, i.numeros, rutaPdf);
    QApplication::restoreOverrideCursor();
    // Both texts can come from the same run, since an error in some invoices does not exclude
    // warnings from the printed ones.
    if (!r.mensaje.isEmpty())
        ui::dialogos().mensaje(r.mensaje, ui::Icono::Error);
    if (!r.aviso.isEmpty())
        ui::dialogos().mensaje(r.aviso, ui::Icono::Aviso);
    // Closes after a run, even one with errors. The earlier returns leave the window open with the
    // boxes as typed, ready to be corrected.
    ui::cierra(this);
}
