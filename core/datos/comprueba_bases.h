#pragma once
// The start-up check of the main window's load: the current year's
// database, CPostal.mdb and Aparatos.mdb are made when missing. The start
// that has to make the year's database is the first of a new year, and it
// offers to set every counter back to zero.

#include <functional>

namespace Basico {

inline constexpr const char* kPreguntaAnoNuevo =
    "Se ha detectado el comienzo de un nuevo año. ¿Desea inicializar los contadores a cero?";
inline constexpr const char* kAvisoContadores =
    "Podrá inicializar más tarde los contadores desde 'Configuración>Contadores'.";

// `inicioNumeracion` is the numbering mode of the general configuration
// (0: plain numbers, asked; any other: numbers with a period prefix, reset
// without asking); it is asked only when the counters are not at zero. With
// none given, plain numbering.
void Comprueba_Bases(const std::function<int()>& inicioNumeracion = {});

}  // namespace Basico
