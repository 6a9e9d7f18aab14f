/*
 * Keeps a sheet's rows in memory and serves them by 1-based position; the text read and the row
 * test both go through celda, which does the bounds checks.
 */
#include "importer/hoja_origen.h"

#include "platform/spreadsheet/lector.h"
#include "platform/vb/numeros.h"

namespace vertula {

bool Hoja_Origen::lee(const QString& ruta, QString* error) {
    std::vector<hoja::Fila> filas;
    if (!hoja::leeLibro(ruta, &filas, error)) {
        m_filas.clear();
        return false;
    }
    m_filas = std::move(filas);
    return true;
}

const hoja::Celda& Hoja_Origen::celda(int fila, int columna) const {
    // Static, since a reference to it is returned and must outlive the call.
    static const hoja::Celda vacia;
    if (fila < 1 || columna < 1 || fila > int(m_filas.size()))
        return vacia;
    const hoja::Fila& f = m_filas[size_t(fila - 1)];
    // Rows can differ in length, so column 5 of a 3-cell row gives the empty cell.
    return columna <= int(f.size()) ? f[size_t(columna - 1)] : vacia;
}

QString Hoja_Origen::Lee_Celda(int fila, int columna) const {
    const hoja::Celda& c = celda(fila, columna);
    if (c.esNumero())
        return vb::CStr(c.numero());
    return c.texto();
}

bool Hoja_Origen::Tiene_Datos_Fila(int fila, int columnas) const {
    // A number always shows as some text: only texts need looking at.
    for (int c = 1; c <= columnas; ++c)
        if (const hoja::Celda& x = celda(fila, c); x.esNumero() || !x.texto().isEmpty())
            return true;
    return false;
}

}  // namespace vertula
