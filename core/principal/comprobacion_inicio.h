#pragma once
// The data folder looked at before the login upgrade writes into it, so
// that no start ends at a login with an empty user list or waits for a lock
// statement by statement: a folder that cannot be written, a master
// database that is missing, locked, damaged, read-only or unreadable, and
// year or small databases whose content is unusable. Each case is one
// message naming the file and what to do.
//
// A master database the program cannot work with ends the start (nothing
// is written), except where the user takes the offered way out: a damaged
// one set aside for the sound shutdown copy dll.vrq, or a backup restored.
// A damaged year or small database is set aside under a new name and the
// start goes on without it.

#include <QString>

namespace arranque {

// %1 the folder, %2 the reason.
inline const QString kCarpetaSinEscritura =
    QStringLiteral("No se puede escribir en la carpeta de datos %1 (%2): el programa no podría grabar nada.\n"
                   "Compruebe los permisos de la carpeta para este usuario, o que el disco no esté protegido contra "
                   "escritura, y vuelva a iniciar el programa. El programa se cerrará.");
// %1 the file, %2 the reason.
inline const QString kVentasNoCreada =
    QStringLiteral("No existe la base de datos principal %1 y no se pudo crear (%2).\n"
                   "Compruebe que queda espacio libre en el disco y que se puede escribir en la carpeta de datos, y "
                   "vuelva a iniciar el programa. El programa se cerrará.");
inline const QString kVentasBloqueada =
    QStringLiteral("La base de datos principal %1 está bloqueada por otro puesto (puede que esté compactando las "
                   "bases de datos o haciendo una copia de seguridad).\n"
                   "Espere a que termine. ¿Desea intentarlo de nuevo? Si responde No, el programa se cerrará.");
inline const QString kVentasSoloLectura =
    QStringLiteral("No se puede escribir en la base de datos principal %1 (%2).\n"
                   "Compruebe los permisos del fichero y de la carpeta de datos para este usuario y vuelva a iniciar "
                   "el programa. El programa se cerrará.");
inline const QString kVentasIlegible =
    QStringLiteral("No se puede leer la base de datos principal %1 (%2).\n"
                   "Compruebe los permisos del fichero y de la carpeta de datos para este usuario y vuelva a iniciar "
                   "el programa. El programa se cerrará.");
// %1 the file, %2 what is wrong, %3 the date of dll.vrq.
inline const QString kVentasDanadaConCopia =
    QStringLiteral("La base de datos principal %1 %2.\n"
                   "Hay una copia de cierre sana, dll.vrq, del %3. ¿Desea trabajar con ella? Lo grabado después de "
                   "esa fecha no estará. La base dañada se conservará aparte, sin tocarla, con el nombre "
                   "Ventas.mdb.dañada- y la fecha de hoy, para su servicio técnico.\n"
                   "Si responde No, el programa se cerrará sin tocar nada.");
// %1 the file, %2 what is wrong.
inline const QString kVentasDanadaSinCopia =
    QStringLiteral("La base de datos principal %1 %2, y no hay una copia de cierre (dll.vrq) sana que la sustituya.\n"
                   "¿Desea restaurar ahora una copia de seguridad? Lo que la restauración sustituya se conservará "
                   "aparte. Si responde No, el programa se cerrará sin tocar nada; lleve el fichero a su servicio "
                   "técnico.");
// %1 the reason.
inline const QString kVentasNoApartada =
    QStringLiteral("No se pudo apartar la base de datos dañada: %1\nEl programa se cerrará sin tocar nada.");
// %1 one line per file.
inline const QString kBasesApartadas =
    QStringLiteral("Estas bases de datos no se pueden usar:\n%1\n"
                   "Restaure la copia de seguridad ('Restaurar Copia de Seguridad', en el menú Utilidades) o lleve "
                   "los ficheros a su servicio técnico.");
inline const QString kBasesNoApartadas =
    QStringLiteral("Estas bases de datos no se pueden usar:\n%1\n"
                   "Lleve los ficheros a su servicio técnico antes de seguir trabajando. El programa se cerrará.");

// Whether the start may go on. When not, the user has been told and the
// program is ending (or starting anew after a restore).
bool Comprueba_Datos();

}  // namespace arranque
