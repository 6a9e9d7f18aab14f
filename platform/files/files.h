#pragma once
// Files, paths and settings files in one include.

#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/files/rutas.h"
