#include "workshop/aparatos/avisos_revisiones.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/vb/numeros.h"

namespace avisosRevisiones {

namespace {

const QString kCampoDias = QStringLiteral("días de aviso"), kCampoAvisar = QStringLiteral("avisar al iniciar");

// The two lines bounded as their readers take them: the days a 16-bit
// whole number (written as typed), the warning a check box's 0 or 1.
ficheros::DeclaracionAjustes declaracion() {
    ficheros::LineaDeclarada dias{kCampoDias, ficheros::TipoAjuste::Entero, QVariant(), -32768, 32767};
    dias.comoSeTeclea = true;
    ficheros::LineaDeclarada avisar{kCampoAvisar, ficheros::TipoAjuste::Numero, QVariant(), 0, 1};
    avisar.impreso = true;
    return {kFichero, {dias, avisar}};
}

}  // namespace

Ajustes lee() {
    Ajustes a;
    const ficheros::DeclaracionAjustes d = declaracion();
    const ficheros::BytesAjustes b = ficheros::leeBytesAjustes(Basico::Ruta_Fichero(kFichero));
    if (!b.existe)
        return a;
    a.existe = true;
    a.aviso = b.error ? *b.error : ficheros::leeAjustesDe(d, b.bytes).aviso();
    // Each value as the Parts' readers take it, the bad lines too: the
    // messages only say so. A file not read reads as an empty one.
    const ficheros::ValoresAjustes t =
        ficheros::leeAjustesDe(ficheros::comoTexto(d), b.error ? QByteArray() : b.bytes).valores;
    a.dias = t.texto(kCampoDias);
    bool ok = false;
    const int n = vb::CInt(vb::Val(a.dias.trimmed()), &ok);
    a.diasAviso = ok ? n : 0;
    const double avisar = vb::Val(t.texto(kCampoAvisar).trimmed());
    a.alInicio = avisar == 1;
    const int marca = vb::CInt(avisar, &ok);
    if (ok && (marca == 0 || marca == 1))
        a.avisar = marca == 1;  // any other leaves the box as it was, ticked
    return a;
}

int Dias_Avisos() { return lee().diasAviso; }

bool Avisar_Al_Inicio() { return lee().alInicio; }

bool graba(const Ajustes& a) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoDias, a.dias);
    v.fija(kCampoAvisar, qlonglong(a.avisar ? 1 : 0));
    return !ficheros::grabaAjustes(declaracion(), v, Basico::Ruta_Fichero(kFichero));
}

}  // namespace avisosRevisiones
