/*
 * Empty bodies for the change announcements: the parameters have no names because nothing reads
 * them, and callers may name rows by condition text or by key values.
 */
#include "core/basico/mdOnline.h"

namespace mdOnline {

void Registra_Borrado(const QString&, const QString&, const QString&) {}

void Registra_Cambio(const QString&, const QString&, const QString&, const QString&) {}

void Registra_Borrado(const QString&, const QString&, const Claves&) {}

void Registra_Cambio(const QString&, const QString&, const Claves&, const QString&) {}

void Registra_Variacion(const QString&, const QString&, const QString&, const QString&, const QString&) {}

}  // namespace mdOnline
