#pragma once
// The whole database layer in one include.

#include "platform/db/base.h"
#include "platform/db/cursor.h"
#include "platform/db/esquema.h"
#include "platform/db/fila.h"
#include "platform/db/resultado.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "platform/db/valores.h"
