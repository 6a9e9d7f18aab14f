/*
 * Supplies the shared material window with the hand-over search: Entrar fills the two filters and
 * starts it, and the Localizar override answers with the rows that buscaEntregado finds for those
 * filters.
 */
#include "masters/tecnicos/frmDetExTecn.h"

#include "platform/ui/ventanas.h"

frmDetExTecn::frmDetExTecn(QWidget* padre)
    : VentanaMaterial(QStringLiteral("frmDetExTecn"), QStringLiteral("Localizador de material entregado a técnicos"),
                      kMisionTecnico, kMisionArticulo, false, padre) {}

frmDetExTecn& frmDetExTecn::Entrar(const QString& concepto, const QString& tecnico) {
    frmDetExTecn& w = ui::ventana<frmDetExTecn>();
    w.abre(concepto, tecnico);
    return w;
}

db::Resultado frmDetExTecn::Localizar(QList<materialBusquedas::Fila>* filas) {
    return materialBusquedas::buscaEntregado(filtros(), filas);
}
