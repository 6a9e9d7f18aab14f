/*
 * Loads and saves the export's codes and path through one declaration of keys, types and defaults,
 * which reading and writing share. The defaults come from a default-made AjustesConta, so they are
 * set in the structs' initialisers and nowhere else. carga can hand out the record of its read,
 * and guarda passes that record on when the values are written back.
 */
#include "money/informes/ajustes_conta.h"

#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"

namespace asientos {

namespace {

const QString kComprasConta = QStringLiteral("Compras");
const QString kIvaSoportadoConta = QStringLiteral("IVA soportado");
const QString kVentasConta = QStringLiteral("Ventas");
const QString kIvaRepercutidoConta = QStringLiteral("IVA repercutido");
const QString kCajaConta = QStringLiteral("Caja");
const QString kRutaConta = QStringLiteral("Ruta");

// Each value one whole line, as it is.
const ficheros::DeclaracionAjustes& declaracionConta() {
    using ficheros::TipoAjuste;
    // Declared before the declaration below, whose initialiser reads it; both are made once, at
    // the first call.
    static const AjustesConta defecto;
    static const ficheros::DeclaracionAjustes d{
        kFicheroAjustes,
        {
            {kComprasConta, TipoAjuste::Texto, defecto.cuentas.compras},
            {kIvaSoportadoConta, TipoAjuste::Texto, defecto.cuentas.ivaSoportado},
            {kVentasConta, TipoAjuste::Texto, defecto.cuentas.ventas},
            {kIvaRepercutidoConta, TipoAjuste::Texto, defecto.cuentas.ivaRepercutido},
            {kCajaConta, TipoAjuste::Texto, defecto.cuentas.caja},
            {kRutaConta, TipoAjuste::Texto, defecto.ruta},
        },
    };
    return d;
}

}  // namespace

AjustesConta AjustesConta::carga(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionConta(), Basico::Ruta_Fichero(kFicheroAjustes));
    AjustesConta a;
    // Filled by position, in the order Cuentas declares its fields: all are texts, so two codes
    // exchanged here would still compile.
    a.cuentas = {r.valores.texto(kComprasConta), r.valores.texto(kIvaSoportadoConta), r.valores.texto(kVentasConta),
                 r.valores.texto(kIvaRepercutidoConta), r.valores.texto(kCajaConta)};
    a.ruta = r.valores.texto(kRutaConta);
    // Moved out last, once every value has been taken from it.
    if (leida)
        *leida = std::move(r);
    return a;
}

bool AjustesConta::creaSiFalta() {
    // Whatever exists at that path is left alone, without looking at what it holds.
    if (ficheros::existe(Basico::Ruta_Fichero(kFicheroAjustes)))
        return true;
    return AjustesConta().guarda();
}

bool AjustesConta::guarda(const ficheros::LecturaAjustes* leida) const {
    ficheros::ValoresAjustes v;
    v.fija(kComprasConta, cuentas.compras);
    v.fija(kIvaSoportadoConta, cuentas.ivaSoportado);
    v.fija(kVentasConta, cuentas.ventas);
    v.fija(kIvaRepercutidoConta, cuentas.ivaRepercutido);
    v.fija(kCajaConta, cuentas.caja);
    v.fija(kRutaConta, ruta);
    // Negated because the result of grabaAjustes counts as true when the write failed.
    return !ficheros::grabaAjustes(declaracionConta(), v, Basico::Ruta_Fichero(kFicheroAjustes), leida);
}

}  // namespace asientos
