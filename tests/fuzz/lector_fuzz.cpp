// A libFuzzer target of the workbook reader: the bytes given are one
// format's workbook (FORMATO_XLSX, FORMATO_ODS or FORMATO_XLS, one target
// each), read as leeLibro reads it. A refusal is a good end; what the
// sanitizers catch, a crash, a hang or memory past the run's limit is a
// fault of the reader. An .xlsx or .ods is read twice, by our own XML
// reader and by expat alone: a workbook one takes and the other refuses,
// or rows that differ, are a fault of ours.

#include "platform/spreadsheet/lectura.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>

namespace {

// The rows read, or none for a refusal.
std::optional<std::vector<hoja::Fila>> lee(const QByteArray& contenido) {
    try {
        hoja::lectura::Hoja hoja;
#if defined(FORMATO_XLS)
        hoja::lectura::leeXls(contenido, hoja);
#else
        hoja::Paquete p(contenido);
#if defined(FORMATO_ODS)
        hoja::lectura::leeOds(p, hoja);
#else
        hoja::lectura::leeXlsx(p, hoja);
#endif
#endif
        return hoja.filas();
    } catch (const hoja::ErrorLibro&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

bool iguales(const std::vector<hoja::Fila>& a, const std::vector<hoja::Fila>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t f = 0; f < a.size(); ++f) {
        if (a[f].size() != b[f].size())
            return false;
        for (size_t c = 0; c < a[f].size(); ++c) {
            const hoja::Celda& x = a[f][c];
            const hoja::Celda& y = b[f][c];
            if (x.vacia() != y.vacia() || x.esNumero() != y.esNumero() || x.texto() != y.texto() ||
                x.numero() != y.numero())
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray contenido(reinterpret_cast<const char*>(datos), qsizetype(largo));
    const std::optional<std::vector<hoja::Fila>> propio = lee(contenido);
#if !defined(FORMATO_XLS)
    hoja::Xml::usaLectorPropio(false);
    const std::optional<std::vector<hoja::Fila>> expat = lee(contenido);
    hoja::Xml::usaLectorPropio(true);
    if (propio.has_value() != expat.has_value() || (propio && !iguales(*propio, *expat)))
        std::abort();
#endif
    return 0;
}
