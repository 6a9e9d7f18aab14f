// A libFuzzer target of the workbook reader: the bytes given are one
// format's workbook (FORMATO_XLSX, FORMATO_ODS or FORMATO_XLS, one target
// each), read as leeLibro reads it. A refusal is a good end; what the
// sanitizers catch, a crash, a hang or memory past the run's limit is a
// fault of the reader.

#include "platform/spreadsheet/lectura.h"

#include <cstddef>
#include <cstdint>
#include <new>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray contenido(reinterpret_cast<const char*>(datos), qsizetype(largo));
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
        (void)hoja.filas();
    } catch (const hoja::ErrorLibro&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
