/*
 * Edits one labour type: its name and its hourly price with and without tax in two currencies.
 * ID_Actual sets the mode, -1 for a new type or the id of a stored one, and must be set before
 * Muestra fills the boxes. Typing in a price box marks it as m_pendiente; leaving it recomputes
 * the four prices from it. Graba settles a pending price first, then validates, saves and clears
 * the card for another new type. Only the working currency's two boxes are visible, but all four
 * are computed, checked and saved.
 */
#include "masters/aparatos/frmObra.h"

#include "core/basico/estado.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/aparatos/mano_obra.h"
#include "masters/articulos/precios_articulo.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/tecleado.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A QPointer turns null by itself when the window is destroyed, so abierta() cannot return a dead
// card.
QPointer<frmObra> frmObra::s_abierta;

frmObra::frmObra(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmObra"));
    setWindowTitle(QStringLiteral("Mano de Obra"));
    aspectoFichas::fondo(this);
    construye();
    s_abierta = this;
}

frmObra* frmObra::abierta() {
    return s_abierta.data();
}

void frmObra::construye() {
    m_txtNombre = aspectoFichas::caja(this, "txtNombre", 100);
    m_txtPVPMon1 = aspectoFichas::cajaImporte(this, "txtPVPMon1");
    m_txtPVPMon1Iva = aspectoFichas::cajaImporte(this, "txtPVPMon1Iva");
    m_txtPVPMon2 = aspectoFichas::cajaImporte(this, "txtPVPMon2");
    m_txtPVPMon2Iva = aspectoFichas::cajaImporte(this, "txtPVPMon2Iva");

    using aspectoFichas::etiqueta;
    m_label4 = etiqueta(this, QStringLiteral("&") + Basico::Nombre_Moneda1 + QStringLiteral(":"), m_txtPVPMon1);
    m_label5 = etiqueta(this, QStringLiteral("&") + Basico::Nombre_Moneda2 + QStringLiteral(":"), m_txtPVPMon2);
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label5->setObjectName(QStringLiteral("Label5"));

    auto* marco = new QGroupBox(QStringLiteral("Importes:"), this);
    auto* g = new QGridLayout(marco);
    g->addWidget(etiqueta(marco, QStringLiteral("B. Imponible:")), 0, 1);
    g->addWidget(etiqueta(marco, QStringLiteral("B.I.+Impuestos:")), 0, 2);
    // Only the working currency's row shows; the other takes part unseen.
    const bool trabajo2 = !Basico::trabajaEnMoneda1();
    QLabel* etiquetaVisible = trabajo2 ? m_label5 : m_label4;
    QLineEdit* sin = trabajo2 ? m_txtPVPMon2 : m_txtPVPMon1;
    QLineEdit* con = trabajo2 ? m_txtPVPMon2Iva : m_txtPVPMon1Iva;
    g->addWidget(etiquetaVisible, 1, 0);
    g->addWidget(sin, 1, 1);
    g->addWidget(con, 1, 2);
    // These are children of the card but belong to no layout, so unless hidden they would be drawn
    // over its corner. They must still exist, since cajas() and Graba read them.
    for (QWidget* w : {static_cast<QWidget*>(trabajo2 ? m_label4 : m_label5),
                       static_cast<QWidget*>(trabajo2 ? m_txtPVPMon1 : m_txtPVPMon2),
                       static_cast<QWidget*>(trabajo2 ? m_txtPVPMon1Iva : m_txtPVPMon2Iva)})
        w->hide();

    using aspectoFichas::Boton;
    m_command6 = aspectoFichas::boton(this, Boton::Restaurar, QStringLiteral("command6"));
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {m_command6, m_cmdOk, m_command7})
        botones->addWidget(b);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(etiqueta(this, QStringLiteral("&Nombre:"), m_txtNombre));
    todo->addWidget(m_txtNombre);
    todo->addWidget(marco);
    todo->addLayout(botones);

    setTabOrder(m_txtNombre, sin);
    setTabOrder(sin, con);

    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Graba(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(m_command6, &QPushButton::clicked, this, [this] { Limpia(); });
    for (QLineEdit* c : {m_txtNombre, m_txtPVPMon1, m_txtPVPMon1Iva, m_txtPVPMon2, m_txtPVPMon2Iva})
        c->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so the values written by
    // fijaCajas do not mark a box as pending.
    for (QLineEdit* c : {m_txtPVPMon1, m_txtPVPMon1Iva, m_txtPVPMon2, m_txtPVPMon2Iva})
        connect(c, &QLineEdit::textEdited, this, [this, c] { m_pendiente = c; });
}

// The visible price box without tax; its hidden counterpart could not take the focus.
QLineEdit* frmObra::precioTrabajo() const {
    return Basico::trabajaEnMoneda1() ? m_txtPVPMon1 : m_txtPVPMon2;
}

bool frmObra::eventFilter(QObject* objeto, QEvent* evento) {
    if (ui::esEnter(evento)) {
        // Enter acts once, on the key press: the name box moves on, a price
        // box saves.
        if (objeto == m_txtNombre)
            precioTrabajo()->setFocus();
        else
            Graba();
        return true;
    }
    // The cast holds because the filter is installed on the five line edits only. The event still
    // goes on to the base class, so the box handles its own loss of focus.
    if (evento->type() == QEvent::FocusOut && objeto != m_txtNombre)
        recalcula(static_cast<QLineEdit*>(objeto));
    return QWidget::eventFilter(objeto, evento);
}

// --- Opening -----------------------------------------------------------------

frmObra& frmObra::Nuevo() {
    // A card already open is brought forward with its boxes as they stand; only the id changes, to
    // -1 for a new type.
    if (frmObra* w = abierta()) {
        w->ID_Actual = -1;
        w->show();
        w->activateWindow();
        w->raise();
        return *w;
    }
    frmObra& w = ui::ventana<frmObra>();
    w.ID_Actual = -1;
    w.Muestra();
    aspectoFichas::presenta(&w);
    w.m_txtNombre->setFocus();
    return w;
}

frmObra& frmObra::Abre(qint64 id) {
    // Whatever was typed in an open card is dropped unsaved. Deleting a null pointer does nothing,
    // so no test is needed when none is open.
    delete abierta();  // made anew for the chosen labour type
    frmObra& w = ui::ventana<frmObra>();
    w.ID_Actual = id;
    w.Muestra();
    aspectoFichas::presenta(&w);
    w.m_txtNombre->setFocus();
    return w;
}

// --- Load, recomputation, save --------------------------------------------------

void frmObra::Muestra() {
    if (ID_Actual != -1) {
        const manoObra::Lectura l = manoObra::carga(ID_Actual);
        if (!l.resultado)
            ui::dialogos().mensaje(l.resultado.completo(), ui::Icono::Error);
        // When the read fails or the row is gone, the code falls through to the empty card below.
        if (l.tipo) {
            m_txtNombre->setText(l.tipo->Nombre);
            fijaCajas({manoObra::muestraPrecio(l.tipo->PVP1Hora), manoObra::muestraPrecio(l.tipo->PVP1HoraIva),
                       manoObra::muestraPrecio(l.tipo->PVP2Hora), manoObra::muestraPrecio(l.tipo->PVP2HoraIva)});
            m_command6->hide();
            return;
        }
        // Shown only when the read worked and found no row; a failed read has already given its
        // own message.
        if (l.resultado)
            ui::dialogos().mensaje(QStringLiteral("El tipo de mano de obra ya no existe. La ficha queda preparada "
                                                  "para uno nuevo."),
                                   ui::Icono::Informacion);
        // Without this the next save would still aim at the id that could not be loaded.
        ID_Actual = -1;
    }
    m_txtNombre->clear();
    fijaCajas({});
    m_command6->show();
}

manoObra::Cajas frmObra::cajas() const {
    return {m_txtPVPMon1->text(), m_txtPVPMon1Iva->text(), m_txtPVPMon2->text(), m_txtPVPMon2Iva->text()};
}

void frmObra::fijaCajas(const manoObra::Cajas& c) {
    // The four values set here belong together, so no typed price is left waiting to be worked
    // out.
    m_pendiente = nullptr;
    m_txtPVPMon1->setText(c.pvp1);
    m_txtPVPMon1Iva->setText(c.pvp1Iva);
    m_txtPVPMon2->setText(c.pvp2);
    m_txtPVPMon2Iva->setText(c.pvp2Iva);
}

void frmObra::recalcula(QLineEdit* dejada) {
    if (dejada == m_pendiente)
        m_pendiente = nullptr;
    using manoObra::Caja;
    // The box just left is the one the other prices are derived from. The last case takes
    // m_txtPVPMon2Iva by elimination, so callers must pass a price box, never the name.
    const Caja c = dejada == m_txtPVPMon1      ? Caja::PVP1
                   : dejada == m_txtPVPMon1Iva ? Caja::PVP1Iva
                   : dejada == m_txtPVPMon2    ? Caja::PVP2
                                               : Caja::PVP2Iva;
    fijaCajas(manoObra::recalcula(c, cajas(), manoObra::Factor_Impuestos(), Basico::Cambio_Monedas));
}

void frmObra::Graba() {
    // A price typed counts as left before anything is read, wherever the
    // focus went meanwhile.
    if (m_pendiente)
        recalcula(m_pendiente);
    const std::pair<QLineEdit*, const char*> precios[] = {{m_txtPVPMon1, "PVP moneda 1"},
                                                          {m_txtPVPMon1Iva, "PVP moneda 1 con IVA"},
                                                          {m_txtPVPMon2, "PVP moneda 2"},
                                                          {m_txtPVPMon2Iva, "PVP moneda 2 con IVA"}};
    // Hidden boxes are checked too, as their values are saved. The first text that cannot be read
    // stops the save and nothing is written.
    for (const auto& [caja, nombre] : precios)
        if (!vb::LeeTecleado(caja->text())) {
            ui::dialogos().mensaje(vb::AvisoTecleado(QString::fromUtf8(nombre)), ui::Icono::Aviso);
            caja->setFocus();
            return;
        }
    // If a price box had the focus, it loses it here and eventFilter recomputes once more before
    // the prices are read below.
    m_txtNombre->setFocus();

    // Both prices without tax come before both with tax, unlike the order in cajas().
    // precios::valor still reaches the namespace despite the local array of that name, because
    // lookup before :: ignores variables.
    const manoObra::Valores v{m_txtNombre->text(), precios::valor(m_txtPVPMon1->text()),
                              precios::valor(m_txtPVPMon2->text()), precios::valor(m_txtPVPMon1Iva->text()),
                              precios::valor(m_txtPVPMon2Iva->text())};
    // The first try does not allow a repeated name. If that is the objection, the user is asked,
    // and only a yes repeats the save with the last argument true.
    manoObra::Guardado g = manoObra::guarda(v, ID_Actual);
    if (g.aviso == manoObra::Aviso::NombreExistente) {
        if (!ui::dialogos().pregunta(manoObra::textoAviso(g.aviso), ui::kTituloAtencion, ui::Icono::Aviso)) {
            m_txtNombre->setFocus();
            return;
        }
        g = manoObra::guarda(v, ID_Actual, true);
    }
    if (g.aviso != manoObra::Aviso::Ninguno) {
        ui::dialogos().mensaje(manoObra::textoAviso(g.aviso), ui::Icono::Aviso);
        m_txtNombre->setFocus();
        return;
    }
    if (!g.resultado) {
        // The card keeps everything typed.
        ui::dialogos().mensaje(QStringLiteral("No se ha guardado el tipo de mano de obra; los datos siguen en la "
                                              "ficha.\n") +
                                   g.resultado.completo(),
                               ui::Icono::Error);
        return;
    }
    Limpia();
}

// Serves both the restore button and the end of a successful save. Setting the id to -1 keeps the
// next save from overwriting the type just stored.
void frmObra::Limpia() {
    m_txtNombre->clear();
    fijaCajas({});
    m_txtNombre->setFocus();
    ID_Actual = -1;
    m_command6->show();
}
