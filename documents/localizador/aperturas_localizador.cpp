#include "documents/localizador/aperturas_localizador.h"

#include "core/datos/aperturas.h"
#include "core/principal/asistente.h"
#include "documents/localizador/frmLoc.h"
#include "documents/localizador/frmPasar.h"

#include "documents/ventana/frmUniversal.h"

namespace aperturasLocalizador {

void registra() {
    for (const localizaDocumentos::Apertura& a : localizaDocumentos::aperturas())
        aperturas::registra(QLatin1String(a.clave), [&a] { (void)frmLoc::Entrar(a); });
    // The assistant names the kind and its list text; with a client, the
    // locator searches for it at once.
    asistente::enganches().localizaDocumento = [](const asistente::Documento& d) {
        if (const std::optional<documentos::Tipo> t = documentos::tipoDeCodigo(d.tipo))
            (void)frmLoc::Entrar(*t, d.corrector, d.titulo, QStringLiteral("Localización de ") + d.titulo, d.cliente);
    };
    aperturas::registra(frmUniversal::kAbrePasar, [] { frmPasar::Entrar(); });
}

}  // namespace aperturasLocalizador
