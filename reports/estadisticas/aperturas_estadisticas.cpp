/*
 * Ties menu keys to the functions that open the statistics windows. The document statistics differ
 * only in data, so a table feeds one loop, and each row ends in a call to frmEst::Muestra with its
 * kind, link filter and title. The other windows have a lambda of their own; the profitability
 * reports share frmRentVar and differ in the texts they pass.
 */
#include "reports/estadisticas/aperturas_estadisticas.h"

#include "core/datos/aperturas.h"
#include "reports/estadisticas/frmEst.h"
#include "reports/estadisticas/frmRenta.h"
#include "reports/estadisticas/frmTaller.h"

namespace aperturasEstadisticas {

namespace {

struct Documento {
    const char* clave;
    const char* tipo;
    // Empty counts every line of the kind; "F" has the Envio of each line's header checked by
    // cuentaTipoEnvio.
    const char* tipoEnvio;
    const char* titulo;
};

// The document statistics: kind, link filter and title of each entry. The
// tickets' entry of the menu stays unavailable; the ribbon opens it.
const Documento kDocumentos[] = {
    {"mnuEstTicks", "Ticket", "", "Estadística de Tickets"},
    {"mnuEstFact", "Fact", "", "Estadística de Facturas"},
    {"mnuEstTotAlb", "Alb", "", "Estadística de Todos los Albaranes"},
    {"mnuComCli", "Alb", "F", "Estadística de Albaranes sin Facturar"},
    {"mnuEstTotRep", "Reps", "", "Estadística de Todas las Reparaciones"},
    {"mnuEstRepsFact", "Reps", "F", "Estadística de Reparaciones sin Facturar"},
    {"mnuEstComProv", "Compras", "", "Estadísticas de Compras"},
};

}  // namespace

void registraAperturasEstadisticas() {
    for (const Documento& d : kDocumentos) {
        // The title is read as UTF-8 for its accents: as Latin-1 the í of "Estadística" would come
        // out as two characters. Keys and kinds are plain ASCII.
        const QString tipo = QString::fromLatin1(d.tipo), envio = QString::fromLatin1(d.tipoEnvio),
                      titulo = QString::fromUtf8(d.titulo);
        // Captured by value, since the lambda may run when `d` and these locals are gone. The
        // mnuComCli row, for instance, ends as Muestra("Alb", "F", "Estadística de Albaranes sin
        // Facturar").
        aperturas::registra(QString::fromLatin1(d.clave), [tipo, envio, titulo] { frmEst::Muestra(tipo, envio, titulo); });
    }
    aperturas::registra(QStringLiteral("mnuEstArtsVends"), [] { frmEstArts::Muestra(); });
    aperturas::registra(QStringLiteral("mnuEstAp"), [] { frmEstAp::Entrar(); });
    aperturas::registra(QStringLiteral("mnuEstRepsEf"), [] { frmReps::Entrar(); });
    aperturas::registra(QStringLiteral("mnuEstHorMObra"), [] { frmHoras::Entrar(); });
    aperturas::registra(QStringLiteral("mnuVolVentCli"), [] { frmVolVentasClis::Entrar(); });
    aperturas::registra(QStringLiteral("mnuRentClis"), [] {
        frmRentVar::Entrar(QStringLiteral("Clientes"), QStringLiteral("Informe de rentabilidad de clientes"),
                           QStringLiteral("&Totalizar en VARIOS los clientes con compras inferiores a:"));
    });
    aperturas::registra(QStringLiteral("mnuRentProvs"), [] {
        frmRentVar::Entrar(QStringLiteral("Proveedores"), QStringLiteral("Informe de rentabilidad de proveedores"),
                           QStringLiteral("&Totalizar en VARIOS los proveedores con ventas inferiores a:"));
    });
    aperturas::registra(QStringLiteral("mnuRentVarVend"), [] {
        frmRentVar::Entrar(QStringLiteral("Dependientes"), QStringLiteral("Informe de rentabilidad de dependientes"),
                           QStringLiteral("&Totalizar en VARIOS los dependientes con ventas inferiores a:"));
    });
}

}  // namespace aperturasEstadisticas
