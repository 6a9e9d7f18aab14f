// A libFuzzer target of the settings files' one reader: the bytes given are
// a settings file, read against a declaration that holds a line of every
// type (a block among them) and against one with a repeated record, then
// written back and read again. A message is a good end; what the
// sanitizers catch, a crash, a hang, memory past the run's limit, or a
// value that does not come back as written, is a fault.

#include "platform/files/declaracion_ajustes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const ficheros::DeclaracionAjustes& declaracionFuzz() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d{
        QStringLiteral("fuzz.ini"),
        {
            {QStringLiteral("Nombre"), TipoAjuste::Item, QStringLiteral("IVA")},
            {QStringLiteral("Tipo"), TipoAjuste::Numero, QVariant(), 0, 100, true},
            {QStringLiteral("Datos"), TipoAjuste::Bloque, QString(), 0, 254},
            {QStringLiteral("Filas"), TipoAjuste::Entero, 3, 1, 50},
            {QStringLiteral("Activo"), TipoAjuste::Logico, false},
            {QStringLiteral("Desde"), TipoAjuste::Fecha, QDate(2000, 1, 1)},
            {QStringLiteral("Color"), TipoAjuste::Color, 0},
            {QStringLiteral("Pie"), TipoAjuste::Texto, QString()},
        },
    };
    return d;
}

// A repeated record after one line, as Conf_Gral.ini's.
const ficheros::DeclaracionAjustes& declaracionFuzzRegistros() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d{
        QStringLiteral("fuzz_registros.ini"),
        {{QStringLiteral("Cabecera"), TipoAjuste::Entero, 0, 0, 9, false, true}},
        {
            {QStringLiteral("Seccion"), TipoAjuste::Entero, 0, 0, 255, false, true},
            {QStringLiteral("Valor"), TipoAjuste::Item, QString()},
        },
    };
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(largo));
    const ficheros::DeclaracionAjustes& d = declaracionFuzz();
    const ficheros::LecturaAjustes r = ficheros::leeAjustesDe(d, bytes);
    (void)r.aviso();
    // What a clean read gives back must read back the same once written.
    if (r.ok()) {
        const ficheros::LecturaAjustes otra = ficheros::leeAjustesDe(d, ficheros::textoAjustes(d, r.valores));
        if (otra.valores.valor(QStringLiteral("Filas")) != r.valores.valor(QStringLiteral("Filas")) ||
            otra.valores.valor(QStringLiteral("Color")) != r.valores.valor(QStringLiteral("Color")))
            std::abort();
    }
    const ficheros::DeclaracionAjustes& dr = declaracionFuzzRegistros();
    const ficheros::LecturaAjustes rr = ficheros::leeAjustesDe(dr, bytes);
    if (rr.ok()) {
        const ficheros::LecturaAjustes otra = ficheros::leeAjustesDe(dr, ficheros::textoAjustes(dr, rr.valores));
        if (otra.valores.registros.size() != rr.valores.registros.size())
            std::abort();
    }
    return 0;
}
