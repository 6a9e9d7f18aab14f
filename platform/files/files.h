#pragma once
// Files and paths in one include. The settings files go through their
// declarations (declaracion_ajustes.h and the others).

#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
