#pragma once
// The automatic purchase order: the articles of a supplier (or of all)
// below their minimum, below their maximum or all of them, the quantity
// that brings each up to its maximum, the list kind kept in Tipo_Peds.ini,
// and the order itself, built as the document window builds a typed one
// and saved by the document storage. Plain logic; the windows (frmPeds,
// frmEditPed) only show it.

#include "documents/almacen/almacen_documento.h"
#include "documents/documento/documento.h"
#include "platform/db/base.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/db/resultado.h"
#include "platform/grid/colores_vb.h"

#include <QList>
#include <QString>
#include <optional>

namespace pedidos {

inline const QString kFichero = QStringLiteral("Tipo_Peds.ini");
inline const QString kTodos = QStringLiteral("Todos");

enum class Tipo { BajoMinimos = 0, BajoMaximos = 1, Todos = 2 };

// Tipo_Peds.ini: missing, unreadable or outside 0 to 2 reads 0; `leida`
// names a line beyond 0 to 2 or no number, and a file that is not a plain
// file (never replaced).
Tipo leeTipo(ficheros::LecturaAjustes* leida = nullptr);
bool guardaTipo(Tipo tipo);

// Red below the minimum, else orange below the maximum, else the grid's own.
enum class Marca { Normal, Rojo, Naranja };
inline constexpr grid::ColorVb kRojo = 255u;                 // RGB 255, 0, 0
inline constexpr grid::ColorVb kNaranja = 255u + 128u * 256u;  // RGB 255, 128, 0
Marca marca(std::optional<double> existencias, std::optional<double> minimas, std::optional<double> maximas);
// The maximum less the stock when the maximum is above it, else "?".
QString cantidadPedir(std::optional<double> existencias, std::optional<double> maximas);

struct Linea {
    QString codigo, concepto, proveedor;
    QString existencias;  // in the system's number format; "" when empty
    QString pedir;        // in the system's number format, or "?"
    Marca marca = Marca::Normal;
};

// A supplier box that names no one supplier: empty or "Todos" (any case).
bool esTodos(const QString& proveedor);

struct Lista {
    db::Resultado resultado;
    QString proveedor;  // the box's text it was built for
    bool todos = true;  // built for every supplier
    QList<Linea> lineas;
};
// By supplier and code for every supplier, by code for one.
Lista lista(db::Base& ventas, const QString& proveedor, Tipo tipo);
Lista lista(const QString& proveedor, Tipo tipo);

// The quantity typed into the editor, in the system's number format
// ("2,5" and "2.5" give "2,5"); nothing for a text that is no number.
std::optional<QString> leeCantidad(const QString& texto);

// What stops an order before anything is written: the message and the
// line at fault (-1 none).
struct Rechazo {
    QString texto;
    int linea = -1;
};
inline const QString kSinProveedor = QStringLiteral("Es necesario seleccionar un proveedor determinado");
inline const QString kSinLineas = QStringLiteral(
    "No existen artículos bajo mínimos del proveedor seleccionado. No se puede generar el pedido.");
std::optional<Rechazo> compruebaPedido(const Lista& lista, const QString& proveedor);

// The order as the document window makes it from typed lines: kind "Ped",
// stock sign 0, today, the default series with its next number, the
// supplier's data applied, each line from its code (concept of the list,
// purchase price of the working currency, units of the list) and the
// totals.
documentos::Documento construye(db::Base& ventas, const QString& proveedor, const QList<Linea>& lineas);

// Builds and saves a checked order; the stored number and year.
struct Generado {
    db::Resultado resultado;
    qint64 numero = 0;
    int ano = 0;
};
Generado genera(const QString& proveedor, const QList<Linea>& lineas);

}  // namespace pedidos
