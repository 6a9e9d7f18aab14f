#pragma once
// The start-up check of the main window's load: the current year's
// database, CPostal.mdb and Aparatos.mdb are made when missing. The start
// that has to make the year's database is the first of a new year (unless
// its damaged file was set aside), and it offers to set every counter back
// to zero. A file that could not be made is told, with its reason.

#include <QString>
#include <functional>

namespace Basico {

inline constexpr const char* kPreguntaAnoNuevo =
    "Se ha detectado el comienzo de un nuevo año. ¿Desea inicializar los contadores a cero?";
inline constexpr const char* kAvisoContadores =
    "Podrá inicializar más tarde los contadores desde 'Configuración>Contadores'.";

// Some database could not be made (%1: one line per file, its path and
// the reason).
inline const QString kCreacionFallida =
    QStringLiteral("No se pudieron crear estas bases de datos:\n%1\n"
                   "Compruebe que queda espacio libre en el disco y que se puede escribir en la carpeta de datos; "
                   "se intentará de nuevo en el próximo inicio.");

// `inicioNumeracion` is the numbering mode of the general configuration
// (0: plain numbers, asked; any other: numbers with a period prefix, reset
// without asking); it is asked only when the counters are not at zero. With
// none given, plain numbering.
void Comprueba_Bases(const std::function<int()>& inicioNumeracion = {});

}  // namespace Basico
