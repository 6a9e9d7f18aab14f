/*
 * Offers a client's appliances in a modal window and passes the decision to the receiver that
 * asked. Entrar drives it: seleccionAparato::prepara makes the offer, llena copies it into the
 * grid, and the buttons lead to termina, which stores one integer answer and closes the dialog.
 * The window itself does not know the receiver; Entrar turns the answer into a call on it once the
 * window is gone. That answer can be an index into the offer, so grid rows and offer must keep the
 * same order.
 */
#include "workshop/aparatos/frmSelAparato.h"

#include "core/basico/filas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using aspectoFichas::px;

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the grid
    // could then click one of them.
    b->setAutoDefault(false);
    b->setFixedSize(px(2175), px(495));
    b->setFont(aspectoDialogo::tahomaNegrita());
    b->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 255);"));
    return b;
}

}  // namespace

frmSelAparato::frmSelAparato(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmSelAparato"));
    setWindowTitle(QStringLiteral("Selección de aparato"));
    aspectoDialogo::marcoFijo(this);

    auto* aviso = new QLabel(QStringLiteral("Indique el aparato a reparar, o bien seleccione otras opciones."), this);
    aviso->setObjectName(QStringLiteral("Label1"));
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setFont(aspectoDialogo::tahomaNegrita());
    aviso->setFrameShape(QFrame::Box);
    // A child label does not paint its own background by default, so without this the Window
    // colour set below would not show.
    aviso->setAutoFillBackground(true);
    QPalette p = aviso->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    aviso->setPalette(p);
    aviso->setFixedHeight(px(375));

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setModoSeleccion(Rejilla::SeleccionPorFila);
    m_grid->setFixedSize(px(8280), px(4455));

    m_command2 = boton(this, "Command2", QStringLiteral("No asignar aparato"));
    m_command1 = boton(this, "Command1", QStringLiteral("Aparato nuevo"));
    m_command3 = boton(this, "Command3", QStringLiteral("Seleccionar aparato"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_command2);
    botones->addWidget(m_command1);
    botones->addWidget(m_command3);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(aviso);
    todo->addWidget(m_grid);
    todo->addLayout(botones);
    setFixedSize(px(8550), px(5775));

    connect(m_command3, &QPushButton::clicked, this, &frmSelAparato::Selecciona);
    connect(m_command1, &QPushButton::clicked, this, [this] { termina(kNuevo); });
    connect(m_command2, &QPushButton::clicked, this, [this] { termina(kNinguno); });
}

void frmSelAparato::Entrar(const QString& cliente, ReceptorAparato& receptor) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const seleccionAparato::Oferta oferta = seleccionAparato::prepara(cliente, receptor);
    QApplication::restoreOverrideCursor();
    if (oferta.paso == seleccionAparato::Paso::Fallo) {
        ui::dialogos().mensaje(oferta.resultado.completo() +
                                   QStringLiteral("\nEl documento conserva el aparato que tenía."),
                               ui::Icono::Aviso);
        return;
    }
    // Nada and Vaciado end here without a window; for Vaciado, prepara has already told the
    // receiver.
    if (oferta.paso != seleccionAparato::Paso::Mostrar)
        return;

    frmSelAparato& w = ui::ventana<frmSelAparato>();
    w.llena(oferta);
    w.m_command1->setEnabled(receptor.aceptaAparatoNuevo());
    // The window may be destroyed while exec runs its own event loop. The guarded pointer then
    // turns null, the lambda answers kNinguno and the delete below does nothing.
    QPointer<frmSelAparato> p(&w);
    const QVariant r = ui::dialogos().modal(QStringLiteral("frmSelAparato"), [p] {
        if (!p)
            return QVariant(kNinguno);
        Basico::Centra_Formulario(p);
        p->exec();
        return p ? p->respuesta() : QVariant(kNinguno);
    });
    delete p.data();

    // An invalid QVariant converts to 0, which would pick the first appliance, so it is mapped to
    // kNinguno first.
    const int eleccion = r.isValid() ? r.toInt() : kNinguno;
    // kNinguno (-1) fails both tests, so the receiver is not called and keeps what it had.
    if (eleccion == kNuevo)
        receptor.aparatoNuevo();
    else if (eleccion >= 0)
        (void)seleccionAparato::selecciona(oferta, eleccion, receptor);
}

void frmSelAparato::llena(const seleccionAparato::Oferta& oferta) {
    Rejilla& g = *m_grid;
    g.setRedraw(false);
    grid::cabecera(g,
                   {{QString(), 300},
                    {QStringLiteral("N. Serie"), 1450},
                    {QStringLiteral("Familia"), 1450},
                    {QStringLiteral("Marca"), 1450},
                    {QStringLiteral("Modelo"), 1450},
                    {QStringLiteral("Revisión"), 1300}},
                   1, true);
    m_aparatos = int(oferta.aparatos.size());
    g.setRows(m_aparatos + 1);
    // Row 0 holds the headings, so appliance i goes to row i + 1: three appliances make four rows,
    // and the one at index 2 sits in row 3.
    for (int i = 0; i < m_aparatos; ++i) {
        const aparatos::Aparato& a = oferta.aparatos.at(i).aparato;
        const QString celdas[] = {a.NSerie, a.Tipo, a.Marca, a.Modelo, aparatos::fechaFicha(a.Revision)};
        for (int c = 1; c <= 5; ++c)
            g.setTextMatrix(i + 1, c, celdas[c - 1]);
    }
    if (m_aparatos > 0) {
        g.setRow(m_aparatos);
        g.setCol(1);
        g.setRowSel(m_aparatos);
        g.setColSel(5);
    }
    g.setRedraw(true);
    // Closing the window without a button leaves this value, which counts as choosing no
    // appliance.
    m_respuesta = kNinguno;
}

// Undoes the shift made by llena: row 3 answers 2. The heading row or a row past the last
// appliance only brings the warning, and the window stays open.
void frmSelAparato::Selecciona() {
    const int fila = m_grid->Row();
    if (fila < 1 || fila > m_aparatos) {
        ui::dialogos().mensaje(seleccionAparato::textoSinSeleccion(), ui::Icono::Aviso);
        return;
    }
    termina(fila - 1);
}

void frmSelAparato::termina(int respuesta) {
    m_respuesta = respuesta;
    accept();
}
