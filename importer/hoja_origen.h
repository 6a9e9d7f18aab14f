#pragma once
// The workbook to import: its first sheet read once into memory, the
// preview and the run reading its cells from there.

#include "platform/spreadsheet/libro.h"

#include <QString>
#include <vector>

namespace vertula {

class Hoja_Origen {
public:
    Hoja_Origen() = default;
    explicit Hoja_Origen(std::vector<hoja::Fila> filas) : m_filas(std::move(filas)) {}

    // Reads the first sheet; false with the reason in `error` (the sheet is
    // then empty).
    bool lee(const QString& ruta, QString* error);

    int filas() const { return int(m_filas.size()); }
    // The cell (rows and columns from 1), empty outside the sheet.
    const hoja::Celda& celda(int fila, int columna) const;
    // The cell as the sheet shows it: a text as it is, a number in Spanish
    // form ("3,5", no grouping, up to 15 digits), an empty cell "".
    QString Lee_Celda(int fila, int columna) const;
    // Whether any of columns 1 to `columnas` of the row holds a text.
    bool Tiene_Datos_Fila(int fila, int columnas) const;

private:
    std::vector<hoja::Fila> m_filas;
};

}  // namespace vertula
