/*
 * Makes the generic locator window into the appliance list. conFicha ties the base's open-card
 * action to Modifica_Aparato, and the constructor adds the buttons for a new appliance and for the
 * history. Both card methods search again once the card returns, whether or not it saved. The
 * history is opened by key through aperturas, with the serial number left beforehand in
 * fijaSerieHistorial.
 */
#include "workshop/aparatos/frmLocAparatos.h"

#include "core/datos/aperturas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/frmAparato.h"
#include "workshop/aparatos/localizador_aparatos.h"

#include <QComboBox>
#include <QPushButton>
#include <QStyle>

namespace la = aparatosLocalizador;

namespace {

// The description, its card opened by this window.
localizador::Descripcion conFicha(frmLocAparatos* w) {
    // Called while the base class is still being built, so w may only be stored here; it is first
    // used when the lambda runs.
    localizador::Descripcion d = la::descripcion();
    d.abreFicha = [w](const QVariant& id, localizador::Via) { w->Modifica_Aparato(id.toLongLong()); };
    return d;
}

}  // namespace

frmLocAparatos::frmLocAparatos(QWidget* padre)
    : localizador::Ventana(conFicha(this), la::kTitulo, QString(), QString(), true, padre) {
    setObjectName(QStringLiteral("frmLocAparatos"));
    boton(Boton::AbrirFicha)->setText(QStringLiteral("Modificar"));
    m_nuevo = anadeBoton(QStringLiteral("cmdNuevo"), QStringLiteral("Nuevo"),
                         style()->standardIcon(QStyle::SP_FileIcon), Boton::Exportar);
    m_historial = anadeBoton(QStringLiteral("cmdHistorial"), QStringLiteral("Historial"),
                             style()->standardIcon(QStyle::SP_FileDialogInfoView), Boton::Cerrar);
    connect(m_nuevo, &QPushButton::clicked, this, &frmLocAparatos::Nuevo_Aparato);
    connect(m_historial, &QPushButton::clicked, this, &frmLocAparatos::Historial);
    connect(&aperturas::avisos(), &aperturas::Avisos::cambiado, this, &frmLocAparatos::actualizaHistorial);
    actualizaHistorial();
}

frmLocAparatos& frmLocAparatos::Abre() {
    frmLocAparatos& w = ui::ventana<frmLocAparatos>();
    w.localizador::Ventana::Entrar(la::kOrdenCliente, 0);
    return w;
}

void frmLocAparatos::Nuevo_Aparato() {
    (void)frmAparato::Nuevo(caja(0)->currentText());
    buscaUsuario();
}

void frmLocAparatos::Modifica_Aparato(qlonglong id) {
    (void)frmAparato::Modifica(id);
    buscaUsuario();
}

// The button is enabled only while something is registered under that key. The constructor calls
// this once itself, since the cambiado signal reports just the later changes.
void frmLocAparatos::actualizaHistorial() {
    m_historial->setEnabled(aperturas::existe(la::kAbreHistorial));
}

void frmLocAparatos::Historial() {
    const Rejilla& r = rejilla();
    // Row 0 holds the headings, so having no row chosen gives an empty serial and gets the same
    // refusal as an appliance without one.
    const QString serie = r.Row() > 0 ? r.TextMatrix(r.Row(), la::kColumnaSerie) : QString();
    if (serie.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar un aparato con número de serie."), ui::Icono::Aviso);
        return;
    }
    // The opening call carries only the key, so the serial must be in place before it. It is
    // emptied afterwards so that a later opening by another route does not pick it up.
    la::fijaSerieHistorial(serie);
    (void)aperturas::abre(la::kAbreHistorial);
    la::fijaSerieHistorial(QString());
}
