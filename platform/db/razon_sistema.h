#pragma once
// A system error number in Spanish words, for every reason given to the
// user: Qt's and the C library's texts are English, and a buffered device's
// own text is often only "Error desconocido".

#include <QString>

namespace db {

// "no queda espacio en el disco" for ENOSPC, and so on; another number
// gives "error del sistema N (its C library text)".
QString razonSistema(int codigo);

}  // namespace db
