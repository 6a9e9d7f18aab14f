#pragma once
// The import run: the rows of the sheet written into the table of one
// database, as one unit of work. Each row with data finds its record by the
// key fields (bound values, text keys case-blind on their index) or adds a
// new one numbered after the highest of each counter; a row whose value a
// column cannot hold is passed over and listed, the rows that pass are
// committed together. A run that fails as a whole commits nothing.

#include "importer/campos.h"
#include "importer/hoja_origen.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vertula {

struct Pedido_Importacion {
    const Hoja_Origen* hoja = nullptr;
    QList<Campo_Definido> campos;  // with Columna set (Correspondencias::emparejados)
    QStringList asignaciones;
    QString base;   // database file path
    QString tabla;
};

struct Informe_Importacion {
    bool ok = false;     // committed
    QString error;       // why nothing was written, when not ok
    int anadidos = 0;
    int actualizados = 0;
    int leidas = 0;      // rows read, the empty ones included
    QStringList rechazos;  // one line per row passed over
    QStringList avisos;    // assignments that could not apply

    // The closing message: none rejected and every assignment applied, or
    // not.
    QString mensajeFinal() const;
};

inline const QString kFinSinErrores = QStringLiteral("La importación concluyó sin errores.");
inline const QString kFinConErrores =
    QStringLiteral("La importación concluyó, habiédose producido algunos errores. Revise éstos.");

// `progreso` (when given) sees the row number being read and may be called
// for every row; the caller throttles what it shows.
Informe_Importacion Vuelca_Datos(const Pedido_Importacion& pedido,
                                 const std::function<void(int fila, int filas)>& progreso = {});

// Highest column paired, at least 1.
int Devuelve_Columna_Maxima(const QList<Campo_Definido>& campos);

}  // namespace vertula

namespace vertula {

// The target as page 2 checks it before the run: the database opens, the
// table is there and may be written, and each field fits its column. The
// warning, or empty.
QString Comprueba_Destino(const QList<Campo_Definido>& campos, const QString& base, const QString& tabla);

}  // namespace vertula
