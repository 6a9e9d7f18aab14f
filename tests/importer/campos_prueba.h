#pragma once
// A field definition as a definition file gives it, for the import tests.

#include "importer/campos.h"

namespace prueba {

inline vertula::Campo_Definido campo(const char* nombre, int tipo, int modo, int clave, int requerido, int columna) {
    vertula::Campo_Definido f;
    f.Nombre = f.Descripcion = QString::fromUtf8(nombre);
    f.Tipo = tipo;
    f.Modo = modo;
    f.Clave = clave;
    f.Requerido = requerido;
    f.Columna = columna;
    return f;
}

}  // namespace prueba
