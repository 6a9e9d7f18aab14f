/*
 * Connects menu entries and the document window's payments button to the debt windows through the
 * aperturas registry, and carries an edited schedule back into the open document.
 */
#include "money/deudas/aperturas_deudas.h"

#include "core/datos/aperturas.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/frmUniversal.h"
#include "money/deudas/frmDeudas.h"
#include "money/deudas/frmDiasCobro.h"
#include "money/deudas/frmVencimientos.h"
#include "platform/vb/tecleado.h"

#include <QCheckBox>
#include <QLineEdit>

namespace aperturasDeudas {

namespace {

// "Pagos y vencimientos": the dialog edits a copy of the schedule, which
// goes through Basico's schedule arrays as every reader of them expects;
// then the paid tick follows the schedule.
void abrePagos() {
    frmUniversal* w = frmUniversal::abierta();
    if (!w)
        return;
    documentos::Documento& doc = frmUniversal::estado().documento;
    // Publishing first lets the copy be filled from the shared arrays, so the dialog works on what
    // they hold and doc stays untouched until acceptance.
    doc.publicaEnBasico();
    documentos::Documento copia = doc;
    copia.recogeDeBasico();
    FinalesUniversal& f = w->finales();
    const QString total = f.txtTotal->text();
    const QString palabra = doc.tipo == documentos::Tipo::Compras ? QStringLiteral("Pagos") : QStringLiteral("Cobros");
    // Without a returned schedule nothing is copied back, and the document keeps its own.
    if (const std::optional<documentos::Calendario> c = frmVencimientos::Entrar(palabra, copia.calendario, total)) {
        copia.calendario = *c;
        copia.publicaEnBasico();
        doc.recogeDeBasico();
    }
    // Runs after a cancel too. When a value comes back, it sets the tick and locks it; otherwise
    // the user may change it.
    const std::optional<bool> cobrado = deudas::cobradoTrasPagos(doc.calendario, vb::ValTecleado(total));
    f.chCobro->setEnabled(!cobrado);
    if (cobrado)
        f.chCobro->setChecked(*cobrado);
}

}  // namespace

// Each window serves two menu entries, told apart by the argument 1 or -1.
void registraAperturasDeudas() {
    aperturas::registra(frmUniversal::kAbrePagos, &abrePagos);
    aperturas::registra(QStringLiteral("mnuDeudClis"), [] { frmDeudas::Entrar(1); });
    aperturas::registra(QStringLiteral("mnuDeudsProvs"), [] { frmDeudas::Entrar(-1); });
    aperturas::registra(QStringLiteral("mnuVencClis"), [] { frmDiasCobro::Entrar(1); });
    aperturas::registra(QStringLiteral("mnuVencsProvs"), [] { frmDiasCobro::Entrar(-1); });
}

}  // namespace aperturasDeudas
