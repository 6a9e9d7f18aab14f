/*
 * Ties menu keys to the windows that edit print layouts. At start-up each row of a table of key,
 * base file and caption becomes a registered opener, and the repair receipt gets its own. An
 * opener asks for the series when it runs, resolves that series' layout file and hands its path to
 * the designer, so the series is never fixed at registration.
 */
#include "documents/impresion/aperturas_impresion.h"

#include "core/datos/aperturas.h"
#include "documents/diseno/fichero_diseno.h"
#include "documents/diseno/frmConfImp.h"
#include "documents/diseno/frmConfResguardo.h"
#include "documents/numeracion/frmFijaSerie.h"
#include "platform/ui/dialogos.h"

#include <iterator>

namespace documentos {

namespace {

const OrdenDiseno kOrdenes[] = {
    {"mnuConfImpPres", "ConfImpPres.ini", "Configurar Impresiones Presupuestos"},
    {"mnuConfImpReps", "ConfImpReps.ini", "Configurar Impresiones Reparaciones"},
    {"mnuConfImpAlb", "ConfImpAlb.ini", "Configurar Impresiones Albaranes"},
    {"mnuConfImpFact", "ConfImpFact.ini", "Configurar Impresiones Facturas"},
    {"mnupedi", "ConfImpPed.ini", "Configurar Impresiones Pedidos"},
    {"mnualba", "ConfImpACompra.ini", "Configurar impresiones de albaranes de compra"},
    {"mnufact", "ConfImpCompras.ini", "Configurar Impresiones Compras"},
};

}  // namespace

const OrdenDiseno* ordenesDiseno(int* cuantas) {
    // A null cuantas is accepted; the caller then gets just the table.
    if (cuantas)
        *cuantas = int(std::size(kOrdenes));
    return kOrdenes;
}

void abreDiseno(const QString& base, const QString& titulo) {
    const QString serie = frmFijaSerie::Devuelve_Serie();
    QString error;
    const QString fichero = diseno::Fichero_Serie(base, serie, &error);
    // An empty path means failure; the reason in error wins over the general message.
    if (fichero.isEmpty()) {
        ui::dialogos().mensaje(error.isEmpty() ? QStringLiteral("No se puede abrir la configuración de impresión.")
                                               : error,
                               ui::Icono::Aviso);
        return;
    }
    frmConfImp::abre(fichero, titulo);
}

void registraAperturasDisenos() {
    for (const OrdenDiseno& o : kOrdenes) {
        // Captured by value, since the openers run after this loop's locals are gone.
        const QString base = QLatin1String(o.base);
        const QString titulo = QString::fromUtf8(o.titulo);
        aperturas::registra(QLatin1String(o.clave), [base, titulo] { abreDiseno(base, titulo); });
    }
    aperturas::registra(kMenuResguardo, [] { frmConfResguardo::abre(); });
}

}  // namespace documentos
