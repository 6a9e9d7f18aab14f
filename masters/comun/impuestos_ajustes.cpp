/*
 * Carries the tax settings between the settings file, the taxes in force held by Basico, and the
 * texts of the window. Loading reads the file into the taxes in force and copies those out as
 * text; saving writes the texts and has the taxes read again.
 */
#include "masters/comun/impuestos_ajustes.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/rutas.h"
#include "platform/vb/numeros.h"

namespace impuestos {

AjustesImpuestos AjustesImpuestos::carga() {
    QString aviso;
    // This call changes the taxes in force, so the Basico values below must be read after it.
    const bool hayFichero = Basico::Lee_Impuestos_Fichero(true, &aviso);
    // Taxes of the default series' row (Impuestos) count as taxes in force.
    const bool sinImpuestos = Basico::Nombres_Impuestos[1].isEmpty() && Basico::Tipos_Impuestos[1] == 0;
    // Both conditions count: without a file, taxes already in force are shown, and a file without
    // taxes is shown as it stands.
    if (!hayFichero && sinImpuestos)
        return propuesta();
    AjustesImpuestos a;
    a.aviso = aviso;
    a.nombre1 = Basico::Nombres_Impuestos[1];
    a.tasa1 = muestraTasa(Basico::Tipos_Impuestos[1]);
    a.nombre2 = Basico::Nombres_Impuestos[2];
    a.tasa2 = muestraTasa(Basico::Tipos_Impuestos[2]);
    a.retencion = muestraTasa(Basico::Retencion_IRPF);
    return a;
}

AjustesImpuestos AjustesImpuestos::propuesta() {
    return {Basico::kImpuestoPropuesto, muestraTasa(Basico::kTipoPropuesto), QString(), muestraTasa(0.0),
            muestraTasa(0.0)};
}

std::optional<AjustesImpuestos::TasaNoValida> AjustesImpuestos::tasaNoValida() const {
    // The order of this table gives the box numbers, which the window maps back to its boxes. A
    // second rate of "150" yields box 2 and a message that begins "La tasa del Impuesto 2".
    const struct {
        tasas::LineaTasa linea;
        const QString& texto;
        const char* caja;
    } tasasCajas[] = {{tasas::LineaTasa::Tipo1, tasa1, "La tasa del Impuesto 1"},
                      {tasas::LineaTasa::Tipo2, tasa2, "La tasa del Impuesto 2"},
                      {tasas::LineaTasa::Retencion, retencion, "La Retención IRPF"}};
    int caja = 0;
    for (const auto& t : tasasCajas) {
        ++caja;
        if (!tasas::leeTasa(t.linea, t.texto))
            return TasaNoValida{caja, QStringLiteral("%1 ha de ser un número entre %2 y %3.")
                                          .arg(QString::fromUtf8(t.caja), vb::CStrPunto(tasas::kTasaMinima),
                                               vb::CStrPunto(tasas::kTasaMaxima))};
    }
    return std::nullopt;
}

bool AjustesImpuestos::guarda() const {
    // The result of grabaFichero tests true on failure, hence the negation.
    const bool ok = !tasas::grabaFichero(Basico::Ruta_Fichero(Basico::kFicheroImpuestos),
                                         {nombre1, tasa1, nombre2, tasa2, retencion});
    Basico::Lee_Impuestos(Basico::Serie_Defecto(), 1);
    return ok;
}

QString muestraTasa(double tasa) {
    // The rates are Singles on disk and in the old dialog: 5.2 shows as 5.2,
    // not as the fifteen digits of its double.
    return vb::CStrPunto(float(tasa));
}

}  // namespace impuestos
