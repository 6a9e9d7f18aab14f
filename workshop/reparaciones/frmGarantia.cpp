/*
 * Builds the warranty dialog and runs it as one modal exchange. Entrar fills the boxes through
 * muestra and turns the window's QVariant answer back into an optional. Only Aceptar sets
 * m_aceptada, after the two date boxes pass their check, and respuesta hands out that copy or an
 * invalid QVariant. Enter in the distributor box takes the same path as the accept button.
 */
#include "workshop/reparaciones/frmGarantia.h"

#include "core/dialogos/cajas_tecleadas.h"
#include "core/dialogos/modal_unico.h"
#include "masters/comun/aspecto_fichas.h"
#include "core/dialogos/boton_fecha.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmGarantia::frmGarantia(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmGarantia"));
    setWindowTitle(QStringLiteral("Garantía"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    aspectoFichas::fondo(this);
    using aspectoFichas::caja;
    m_txtGarantia = caja(this, "txtGarantia", 50);
    m_txtCodGarantia = caja(this, "txtCodGarantia", 50);
    m_txtFCompra = caja(this, "txtFCompra", 50);
    m_txtNFactura = caja(this, "txtNFactura", 20);
    m_txtPresupuesto = caja(this, "txtPresupuesto", 20);
    m_txtFPresupuesto = caja(this, "txtFPresupuesto", 20);
    m_txtDistribuidor = caja(this, "txtDistribuidor", 100);

    using aspectoFichas::etiqueta;
    auto* g = new QGridLayout;
    g->addWidget(etiqueta(this, QStringLiteral("&Garantía:"), m_txtGarantia), 0, 0);
    g->addWidget(m_txtGarantia, 0, 1, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&Cód. garantía:"), m_txtCodGarantia), 0, 3);
    g->addWidget(m_txtCodGarantia, 0, 4, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&F. Compra:"), m_txtFCompra), 1, 0);
    g->addWidget(m_txtFCompra, 1, 1);
    g->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture2"), m_txtFCompra), 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&Nº Factura:"), m_txtNFactura), 1, 3);
    g->addWidget(m_txtNFactura, 1, 4, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&Presupuesto:"), m_txtPresupuesto), 2, 0);
    g->addWidget(m_txtPresupuesto, 2, 1, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("F. P&resupuesto:"), m_txtFPresupuesto), 2, 3);
    g->addWidget(m_txtFPresupuesto, 2, 4);
    g->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture1"), m_txtFPresupuesto), 2, 5);
    g->addWidget(etiqueta(this, QStringLiteral("&Distribuidor:"), m_txtDistribuidor), 3, 0);
    g->addWidget(m_txtDistribuidor, 3, 1, 1, 5);

    using aspectoFichas::Boton;
    QPushButton* ok = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    QPushButton* salir = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ok);
    botones->addWidget(salir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(botones);

    // Tab runs through the seven boxes row by row; the date buttons are not part of this chain.
    QWidget* orden[] = {m_txtGarantia,    m_txtCodGarantia,  m_txtFCompra,     m_txtNFactura,
                        m_txtPresupuesto, m_txtFPresupuesto, m_txtDistribuidor};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    connect(ok, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(salir, &QPushButton::clicked, this, [this] { reject(); });
    // The distributor is the last box, so its Enter is caught in eventFilter and accepts the
    // dialog instead of moving on.
    m_txtDistribuidor->installEventFilter(this);
}

std::optional<documentos::DatosGarantia> frmGarantia::Entrar(const documentos::DatosGarantia& g) {
    const QVariant r = modalUnico::muestra<frmGarantia>(QStringLiteral("frmGarantia"), [&](frmGarantia& w) {
        w.muestra(g);
        w.m_txtGarantia->setFocus();
    });
    // An invalid answer cannot convert, so leaving gives nullopt. Accepting with every box empty
    // still returns a value, one full of empty texts.
    if (!r.canConvert<documentos::DatosGarantia>())
        return std::nullopt;
    return r.value<documentos::DatosGarantia>();
}

void frmGarantia::muestra(const documentos::DatosGarantia& g) {
    // Drops any earlier acceptance, so filling the window and then leaving it cannot return old
    // data.
    m_aceptada.reset();
    m_txtGarantia->setText(g.Garantia);
    m_txtCodGarantia->setText(g.CodGarantia);
    m_txtFCompra->setText(g.FCompra);
    m_txtNFactura->setText(g.NFactura);
    m_txtPresupuesto->setText(g.Presupuesto);
    m_txtFPresupuesto->setText(g.FPresupuesto);
    m_txtDistribuidor->setText(g.Distribuidor);
}

documentos::DatosGarantia frmGarantia::datos() const {
    // The values are matched by position, so their order must follow the fields of DatosGarantia.
    // All are texts, and a swapped pair would compile unnoticed.
    return {m_txtGarantia->text(),    m_txtCodGarantia->text(),  m_txtFCompra->text(),     m_txtNFactura->text(),
            m_txtPresupuesto->text(), m_txtFPresupuesto->text(), m_txtDistribuidor->text()};
}

void frmGarantia::Aceptar() {
    // With a date refused the dialog stays open, its boxes untouched and m_aceptada still unset.
    if (!cajasTecleadas::fechasValidas(
            {{m_txtFCompra, QStringLiteral("F. Compra")}, {m_txtFPresupuesto, QStringLiteral("F. Presupuesto")}}))
        return;
    // Stored before closing, because respuesta reads this copy and not the boxes.
    m_aceptada = datos();
    accept();
}

QVariant frmGarantia::respuesta() const {
    return m_aceptada ? QVariant::fromValue(*m_aceptada) : QVariant();
}

// The distributor is left out so that the general rule for Enter does not compete with
// eventFilter, which accepts from there.
bool frmGarantia::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_txtDistribuidor && ui::ConTeclas::enterPasaDeCampo(campo);
}

bool frmGarantia::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_txtDistribuidor && ui::esEnter(evento)) {
        Aceptar();
        // Returning true ends the event here; passed on, the same Enter could be acted on twice.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
