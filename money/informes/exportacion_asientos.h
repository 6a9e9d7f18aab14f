#pragma once
// The export of journal entries as the window runs it, free of widgets:
// the checks of its boxes, the export path, and the export itself (the
// entries of the period built once, then written by the chosen target).
//
// Beyond the boxes' own checks, nothing is written when the first entry
// number is negative or the period needs numbers above 999999 (the six
// digits of an entry), when the path names a folder, a folder that does
// not exist, anything but a plain file or a new name (a device, a FIFO),
// the running program or what the program folder holds of the program
// (its programs, model files and help), or one of the data folder's own
// files (its databases and settings), also through a link, or when the
// diary has no room for some invoice (named). The
// target is replaced only once the new file is whole, so a failed export
// leaves an old file as it was and no new one.

#include "money/informes/ajustes_conta.h"
#include "money/informes/asientos.h"

#include <QString>
#include <optional>

namespace asientos {

enum class Destino { Access, ContaPlus };

// What the window's boxes hold.
struct Campos {
    AjustesConta ajustes;
    QString numeracion;
    QString fechaIni;
    QString fechaFin;
    // Neither option chosen is the diary.
    Destino destino = Destino::ContaPlus;
};

// The box a refusal sends the user back to.
enum class Campo { Compras, IvaSop, Ventas, IvaRep, Caja, FechaIni, FechaFin, Numeracion, Ruta, Formato };

struct Aviso {
    Campo campo;
    QString texto;
};

inline const QString kExito = QStringLiteral("El archivo de exportación fue creado con éxito.");
inline const QString kYaExiste = QStringLiteral("Ya existe un fichero con dicho nombre. ¿ Desea continuar ?");

// The checks before anything is asked, in order; the first that fails.
std::optional<Aviso> Comprueba_Datos(const Campos& c);

// The file the export writes: the typed path, a bare name in the data
// folder, an existing file of that name found case aside.
QString rutaExportacion(const QString& tecleada);
// Why the export may not write there; nothing when it may.
std::optional<QString> destinoNoValido(const QString& ruta);

struct Exportacion {
    enum class Estado { Hecha, Rechazada, Fallida };
    Estado estado = Estado::Hecha;
    std::optional<Aviso> aviso;  // Rechazada: the box to mend
    db::Resultado resultado;     // Fallida: why
    qint64 asientos = 0;
    qint64 bytes = 0;  // of the diary
};

// Builds the period's entries and writes them to `ruta` (rutaExportacion's)
// as the chosen target. The boxes have passed Comprueba_Datos.
Exportacion Exporta_Asientos(const Campos& c, const QString& ruta);

}  // namespace asientos
