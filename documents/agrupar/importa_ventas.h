#pragma once
// The sales import, apart from its window: a workbook whose first sheet
// holds client codes across row 1 (from column 2), article codes down
// column 1 (from row 2) and quantities between becomes one document per
// client column. Every code is checked first; the documents are built as
// values (the client applied by its code, each line priced as the document
// window prices an article) and each is saved on its own; the first
// failure stops the import, with the count of documents made.

#include "documents/documento/documento.h"
#include "platform/spreadsheet/libro.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace importaVentas {

// Rows and columns are counted in 16 bits: each list ends at row
// (column) 32,767 at the latest.
inline constexpr int kMaximo = 32767;

inline const QString kFaltaArchivo = QStringLiteral("Ha de seleccionar el archivo a importar");
inline const QString kFaltaDestino = QStringLiteral("Ha de seleccionar dónde se pasan los datos importados");
inline const QString kExito = QStringLiteral("La importación fue concluida con éxito.");

// The three entries of "Pasar a:" and what each makes; nothing for any
// other text.
struct Destino {
    documentos::Tipo tipo;
    int Corrector;
    QString titulo;
};
std::optional<Destino> destinoDe(const QString& texto);
QStringList entradasDestino();

// A cell as text: a number as plain digits ("8412345678901", "0.5"), a
// text as it is, an empty cell "".
QString textoCelda(const hoja::Celda& c);

// The sheet of the workbook at `ruta`, read by the spreadsheet library
// only; a path that is no regular file, or lists longer than kMaximo,
// are refused with the reason in `error`.
bool leeHoja(const QString& ruta, std::vector<hoja::Fila>* filas, QString* error);

// The codes of the sheet: articles from row 2 and clients from column 2,
// each list up to its first blank cell.
struct Codigos {
    QStringList articulos;  // row r is index r - 2
    QStringList clientes;   // column c is index c - 2
};
Codigos codigosDe(const std::vector<hoja::Fila>& filas);

// The codes that no article (CBarras) or client (Codigo) has, in sheet
// order: the message for the user ("" when all exist), articles first.
struct Faltan {
    bool ok = true;   // the tables could be read
    QString mensaje;  // the codes missing, or why they could not be checked
};
Faltan compruebaCodigos(const Codigos& c);

// The run: one document per client column, saved (and printed, when
// `imprimir`, each to its own file when `rutaPdf` is given) in column
// order.
struct Importacion {
    bool ok = false;
    int documentos = 0;  // saved
    // For the user: success, or what stopped it; then, a line each and each
    // once, what the printed documents warn of.
    QString mensaje;
    QString faltan;      // the missing codes (the "Error" window), "" none
};
Importacion importa(const QString& ruta, const Destino& destino, bool imprimir, const QString& rutaPdf = QString());

// The document of client column `columna` (from 2) as the import builds
// it (for the run and its tests).
struct Construido {
    bool ok = false;
    QString mensaje;
    documentos::Documento doc;
};
Construido construye(const std::vector<hoja::Fila>& filas, const Codigos& c, int columna, const Destino& destino);

}  // namespace importaVentas
