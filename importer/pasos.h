#pragma once
// The checks made before the wizard leaves a page.

#include "importer/campos.h"

#include "platform/db/esquema.h"

#include <QList>
#include <QString>

namespace vertula {

inline const QString kAvisoSinFichero = QStringLiteral("Se ha de seleccionar el fichero a importar.");
inline const QString kAvisoSinAcceso = QStringLiteral("No se puede acceder al fichero indicado.");
inline const QString kAvisoNoExiste = QStringLiteral("El fichero indicado no existe.");

struct Comprobacion {
    QString aviso;  // empty when the page may be left
    QString ruta;   // page 1: the workbook's full path
    bool ok() const { return aviso.isEmpty(); }
};

// Page 1: the typed name, taken in the folder shown, names exactly one
// regular file that can be read. Wildcards are no file name here.
Comprobacion Comprueba_Fichero(const QString& carpeta, const QString& nombre);

// A column of the target table as the file declares it.
struct ColumnaDestino {
    QString nombre;  // as the file spells it
    db::Columna tipo;
};

// Whether a column holds text (dates included) or a number.
bool columnaDeTexto(const db::Columna& c);
bool columnaDeFecha(const db::Columna& c);

// Page 2, each field against the table: its column exists, a text field
// sits on a text or date column, a number field on a number column, a
// counter on either. The warning names the field and the column.
QString compruebaCamposEnTabla(const QList<Campo_Definido>& campos, const QList<ColumnaDestino>& columnas,
                               const QString& tabla);

// The column of `nombre` (case aside), or nullptr.
const ColumnaDestino* buscaColumna(const QList<ColumnaDestino>& columnas, const QString& nombre);

}  // namespace vertula
