/*
 * Builds and runs the modal window that edits two taxes and the withholding rate. Entrar checks
 * that the settings file can be read, says what is wrong in it, and only then creates the window,
 * whose constructor fills the boxes. Accepting gathers the boxes into an AjustesImpuestos, which
 * checks the rates and writes the file. The window object lives for one use and is deleted when
 * its modal loop ends.
 */
#include "masters/comun/frmImpu.h"

#include "core/basico/impuestos.h"
#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_ajustes.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Hands the two boxes back through the reference parameters, so the constructor's members point at
// them as soon as the frame exists. The frame owns the boxes; the members are plain pointers that
// must not be deleted.
QGroupBox* marcoImpuesto(QWidget* padre, const QString& titulo, QLineEdit*& nombre, const char* nombreCaja,
                         QLineEdit*& tasa, const char* nombreTasa) {
    auto* marco = new QGroupBox(titulo, padre);
    auto* g = new QGridLayout(marco);
    nombre = aspectoFichas::cajaSimple(marco, nombreCaja);
    nombre->setFixedWidth(120);
    tasa = aspectoFichas::cajaSimple(marco, nombreTasa);
    tasa->setFixedWidth(60);
    tasa->setAlignment(Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("Nombre:"), marco), 0, 0);
    g->addWidget(nombre, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tasa(%):"), marco), 1, 0);
    g->addWidget(tasa, 1, 1, Qt::AlignLeft);
    return marco;
}

}  // namespace

frmImpu::frmImpu(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setWindowTitle(QStringLiteral("Impuestos"));
    aspectoDialogo::fondoAzulVioleta(this);

    auto* marcos = new QHBoxLayout;
    marcos->addWidget(marcoImpuesto(this, QStringLiteral("Impuesto 1"), m_nombre1, "txtNombreImp1", m_tasa1,
                                    "txtTasaImp1"));
    marcos->addWidget(marcoImpuesto(this, QStringLiteral("Impuesto 2"), m_nombre2, "txtNombreImp2", m_tasa2,
                                    "txtTasaImp2"));

    auto* retencion = new QGridLayout;
    m_retencion = aspectoFichas::cajaSimple(this, "txtRet");
    m_retencion->setFixedWidth(60);
    m_retencion->setAlignment(Qt::AlignRight);
    retencion->addWidget(new QLabel(QStringLiteral("Retención IRPF:"), this), 0, 0);
    retencion->addWidget(m_retencion, 0, 1);
    auto* pista = new QLabel(QStringLiteral("0, en caso de no haber retención sobre las facturas o 2º impuesto."), this);
    retencion->addWidget(pista, 1, 0, 1, 3);
    retencion->setColumnStretch(2, 1);

    const aspecto::Botones botones = aspecto::botonesAceptarCerrar(this);
    connect(botones.aceptar, &QPushButton::clicked, this, [this] { Graba(); });
    connect(botones.cerrar, &QPushButton::clicked, this, [this] { close(); });

    auto* v = new QVBoxLayout(this);
    v->addLayout(marcos);
    v->addLayout(retencion);
    v->addLayout(botones.fila);
    aspecto::tamanoFijo(this);

    // Comes last because it writes into all five boxes, which must exist by then.
    carga();
}

// The result is true only when the dialog ended through accept(); an unreadable file gives false
// before any window is made. The warning has to be taken from a load of its own, since carga() of
// the window fills the boxes without showing the notice.
bool frmImpu::Entrar() {
    // The accept writes the whole file: one that is there but unreadable
    // would be replaced by the proposal.
    if (!ui::ficherosLegibles(nullptr, {Basico::Ruta_Fichero(Basico::kFicheroImpuestos)}))
        return false;
    // A rate the file holds that is not taken is said before the boxes
    // show the one in force in its place.
    if (const QString aviso = impuestos::AjustesImpuestos::carga().aviso; !aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    return ui::dialogos()
        .modal(QStringLiteral("Impuestos"),
               [] {
                   // Made anew, it loads the file as it is built.
                   frmImpu& w = ui::ventana<frmImpu>();
                   // The outcome is copied before the delete, as the window cannot be asked
                   // afterwards.
                   const bool grabado = w.exec() == QDialog::Accepted;
                   delete &w;  // loaded anew for each use
                   return QVariant(grabado);
               })
        .toBool();
}

// More than a display step: AjustesImpuestos::carga() also makes the file's values the taxes in
// force.
void frmImpu::carga() {
    const impuestos::AjustesImpuestos a = impuestos::AjustesImpuestos::carga();
    m_nombre1->setText(a.nombre1);
    m_tasa1->setText(a.tasa1);
    m_nombre2->setText(a.nombre2);
    m_tasa2->setText(a.tasa2);
    m_retencion->setText(a.retencion);
}

impuestos::AjustesImpuestos frmImpu::ajustes() const {
    return {m_nombre1->text(), m_tasa1->text(), m_nombre2->text(), m_tasa2->text(), m_retencion->text()};
}

void frmImpu::Graba() {
    const impuestos::AjustesImpuestos a = ajustes();
    // Nothing is written until all three rates pass. The number in mal->caja picks the box to
    // correct: 1 and 2 are the tax rates, anything else the withholding. With the second rate
    // refused, the cursor goes to m_tasa2 with its text selected, and the window stays open.
    if (const auto mal = a.tasaNoValida()) {
        ui::dialogos().mensaje(mal->mensaje, ui::Icono::Aviso);
        QLineEdit* caja = mal->caja == 1 ? m_tasa1 : mal->caja == 2 ? m_tasa2 : m_retencion;
        caja->setFocus();
        caja->selectAll();
        return;
    }
    a.guarda();
    accept();
}
