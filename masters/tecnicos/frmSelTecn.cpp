/*
 * Lets the user pick one technician by name and opens that technician's material. Entrar empties
 * and refills the list from Ventas.mdb on each call, then shows the window; Aceptar, reached from
 * the button or the accept key, closes the chooser and passes the name to frmMatTecn.
 */
#include "masters/tecnicos/frmSelTecn.h"

#include "core/datos/bases.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/tecnicos/frmMatTecn.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSelTecn::frmSelTecn(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmSelTecn"));
    setWindowTitle(QStringLiteral("Selección de técnico"));
    setAttribute(Qt::WA_DeleteOnClose);
    aspectoFichas::fondo(this);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstVendedores"));
    aspectoFichas::letraCaja(m_lista, aspectoFichas::kAzulOscuro);
    QPushButton* ok = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    QPushButton* cerrar = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Seleccione el técnico:"), m_lista));
    todo->addWidget(m_lista, 1);
    auto* botones = aspectoFichas::filaDerecha(ok);
    botones->addWidget(cerrar);
    todo->addLayout(botones);
    // The divisions give a fixed window of 328 by 264 pixels.
    setFixedSize(4920 / 15, 3960 / 15);
    connect(ok, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cerrar, &QPushButton::clicked, this, [this] { ui::cierra(this); });
}

frmSelTecn& frmSelTecn::Entrar() {
    frmSelTecn& w = ui::ventana<frmSelTecn>();
    w.m_lista->clear();
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    QStringList nombres;
    // The query runs only if the file opened. A failure of either leaves ok false, and the message
    // waits until the window is on screen.
    const bool ok = ventas.estaAbierta() &&
                    ventas.paraCada(QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre"), {},
                                    [&nombres](const db::Cursor& c) { nombres.append(c.texto(0)); });
    w.m_lista->addItems(nombres);
    aspectoFichas::presenta(&w);
    w.m_lista->setFocus();
    if (!ok)
        ui::dialogos().mensaje(QStringLiteral("No se pudo leer la lista de técnicos de Ventas.mdb."), ui::Icono::Error);
    return w;
}

void frmSelTecn::Aceptar() {
    QListWidgetItem* elegido = m_lista->currentItem();
    // A list can have a current item that is not selected, so both are checked.
    if (!elegido || !elegido->isSelected())
        return;
    // The name is copied first: the window deletes itself on close, and its list items go with it.
    const QString tecnico = elegido->text();
    ui::cierra(this);
    frmMatTecn::Entrar(tecnico);
}
