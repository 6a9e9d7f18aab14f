#pragma once
// Writing a new .xlsx workbook from rows of cells, for the grid export and
// the reports. Every cell is written as the value it holds, never as a
// formula: a text "=1+1" stays that text, and a text that looks like a number
// or a date ("007", "15/03/2016") stays a text; only a number given as a
// number becomes a number in the sheet.

#include "platform/db/razon_sistema.h"

#include <QString>
#include <variant>
#include <vector>

namespace hoja {

// A cell: empty, a text or a number.
class Celda {
public:
    Celda() = default;
    Celda(const QString& texto) : m_valor(texto) {}
    Celda(const char* texto) : m_valor(QString::fromUtf8(texto)) {}
    Celda(double numero) : m_valor(numero) {}
    Celda(int numero) : m_valor(double(numero)) {}
    // A number shown with a number format of the sheet ("0.00", "#,##0.00"),
    // so that it reads as the grid showed it and still sums.
    Celda(double numero, const QString& formato) : m_valor(numero), m_formato(formato) {}

    bool vacia() const { return std::holds_alternative<std::monostate>(m_valor); }
    bool esNumero() const { return std::holds_alternative<double>(m_valor); }
    bool esTexto() const { return std::holds_alternative<QString>(m_valor); }
    QString texto() const { return esTexto() ? std::get<QString>(m_valor) : QString(); }
    double numero() const { return esNumero() ? std::get<double>(m_valor) : 0.0; }
    // The number format; "" for the sheet's general one.
    QString formato() const { return m_formato; }

private:
    std::variant<std::monostate, QString, double> m_valor;
    QString m_formato;
};

using Fila = std::vector<Celda>;

struct OpcionesLibro {
    // Name of the only sheet; characters a sheet name cannot hold become "_",
    // and it is cut to 31 characters. Empty: "Hoja1".
    QString nombreHoja;
    // The first row in bold (the column titles).
    bool cabeceraNegrita = false;
    // Width of each column in characters of the sheet's default font, from
    // the first column on; 0 hides the column, a negative value keeps the
    // default width. Columns beyond the list keep the default.
    std::vector<double> anchos;
};

// Writes the rows as a new workbook at `ruta`, replacing a file of that name
// only once the new one is complete. Rows and cells count from the sheet's
// first row and column; an empty cell stays empty. False, with the reason in
// `error`, when the workbook could not be written.
bool escribeLibro(const QString& ruta, const std::vector<Fila>& filas, const OpcionesLibro& opciones = {},
                  QString* error = nullptr);

// The same, as a new file of the temporary folder (the workbook a
// spreadsheet program opens unsaved); its path in `ruta`.
bool escribeLibroTemporal(const std::vector<Fila>& filas, const OpcionesLibro& opciones, QString* ruta,
                          QString* error = nullptr);

// A grid column's width in twips as a sheet width in characters (the sheet
// measures at 96 dots to the inch, 7 pixels a character plus 5 of margin).
double anchoDesdeTwips(int twips);

// A system error number (errno) in Spanish words, for the reasons above.
using db::razonSistema;

// The name the sheet will get for a wished name.
QString nombreHojaValido(const QString& deseado);

}  // namespace hoja
