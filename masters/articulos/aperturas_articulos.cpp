/*
 * Hands aperturas one callback per command key. The five name-table commands differ only in the
 * table they pass, so they come from one array and a loop.
 */
#include "masters/articulos/aperturas_articulos.h"

#include "core/datos/aperturas.h"
#include "masters/articulos/frmArts.h"
#include "masters/articulos/frmCor.h"
#include "masters/articulos/frmNivelPrec.h"

void registraAperturasArticulos() {
    // "Al&ta de Artículos" (F5) and the button "Alta de Artículos".
    aperturas::registra(QStringLiteral("mnuAltaArts"), [] { frmArts::Entrar(); });
    const struct {
        const char* clave;
        nombres::Tabla tabla;
    } tablas[] = {
        {"mnuGestFam", nombres::Tabla::Familia},   {"mnuGestMarc", nombres::Tabla::Marca},
        {"mnuGestUbi", nombres::Tabla::Ubicacion}, {"mnuGestBancos", nombres::Tabla::Bancos},
        {"mnuGestEsta", nombres::Tabla::Estado},
    };
    for (const auto& t : tablas) {
        // Copied to a local so that the lambda captures the value: t refers to an element of
        // tablas, which is gone once this function returns.
        const nombres::Tabla tabla = t.tabla;
        aperturas::registra(QString::fromLatin1(t.clave), [tabla] { frmCor::Entrar(tabla); });
    }
    aperturas::registra(QStringLiteral("mnuNivPrecs"), [] { frmNivelPrec::Entrar(); });
}
