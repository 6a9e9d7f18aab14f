/*
 * Collects a file path, a kind of document and the choice to print, and hands them to
 * importaVentas::importa. Importa checks them in that order and stops at the first one lacking,
 * before anything is imported. The result is either a list of what is missing, shown in
 * frmMensaje, or one message.
 */
#include "documents/agrupar/frmImpVen.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/frmMensaje.h"
#include "core/dialogos/frmRuta.h"
#include "documents/agrupar/facturas_serie.h"
#include "documents/agrupar/importa_ventas.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmImpVen::frmImpVen(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmImpVen"));
    setWindowTitle(QStringLiteral("Importación de Ventas"));
    aspectoFichas::fondo(this);
    Command1 = new QPushButton(QStringLiteral("Ruta Fichero a Importar:"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Text1 = aspectoFichas::caja(this, "Text1", 0);
    Text1->setMinimumWidth(370);
    Combo1 = aspectoFichas::comboSimple(this, "Combo1");
    // Its three entries only: a typed text would name no kind.
    Combo1->setEditable(false);
    Combo1->addItems(importaVentas::entradasDestino());
    // Nothing is preselected, so the user has to choose the kind: with index -1 the text is empty
    // and Importa stops with kFaltaDestino.
    Combo1->setCurrentIndex(-1);
    Check1 = new QCheckBox(QStringLiteral("Imprimir las ventas importadas."), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    cmdOk = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    auto* cierra = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));
    auto* g = new QGridLayout(this);
    g->addWidget(Command1, 0, 0);
    g->addWidget(Text1, 0, 1, 1, 2);
    g->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Pasar a:"), Combo1), 1, 0);
    g->addWidget(Combo1, 1, 1);
    g->addWidget(Check1, 1, 2);
    g->addLayout(aspectoDialogo::filaBotones({cmdOk, cierra}), 2, 0, 1, 3);
    connect(Command1, &QPushButton::clicked, this, &frmImpVen::Elige_Fichero);
    connect(cmdOk, &QPushButton::clicked, this, &frmImpVen::Importa);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
}

frmImpVen& frmImpVen::Muestra() {
    frmImpVen& w = ui::ventana<frmImpVen>();
    aspectoFichas::presenta(&w);
    return w;
}

void frmImpVen::Elige_Fichero() {
    const QString ruta = frmRuta::Elige();
    // An empty path means that nothing was chosen, and the text already in the box is kept.
    if (!ruta.isEmpty())
        Text1->setText(ruta);
}

void frmImpVen::Importa() {
    if (Text1->text().isEmpty()) {
        ui::dialogos().mensaje(importaVentas::kFaltaArchivo, ui::Icono::Aviso);
        // The chooser is opened as a help, but the import does not go on with its answer; the
        // button has to be pressed again.
        Elige_Fichero();
        return;
    }
    const std::optional<importaVentas::Destino> destino = importaVentas::destinoDe(Combo1->currentText());
    if (!destino) {
        ui::dialogos().mensaje(importaVentas::kFaltaDestino, ui::Icono::Aviso);
        Combo1->setFocus();
        return;
    }
    QString rutaPdf;
    // The output is settled before the import and just when printing is asked for. Cancelling the
    // path ends everything here, so no sales are imported without their print.
    if (Check1->isChecked() && !facturasSerie::preparaSalida(&rutaPdf))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const importaVentas::Importacion r = importaVentas::importa(Text1->text(), *destino, Check1->isChecked(), rutaPdf);
    QApplication::restoreOverrideCursor();
    // When something is missing its list takes the place of the closing message, and r.ok is not
    // looked at.
    if (!r.faltan.isEmpty()) {
        frmMensaje::Muestra(r.faltan);
        return;
    }
    ui::dialogos().mensaje(r.mensaje, r.ok ? ui::Icono::Informacion : ui::Icono::Error);
}
