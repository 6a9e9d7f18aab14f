#pragma once
// Every file of the data folder is reached through these resolvers: code
// hands a bare name and gets its path in the data folder.
//
// Windows rules on POSIX paths: "\" is "/"; a name that starts with "/" is
// already a full path, and so is a stored Windows path holding ":\"
// ("C:\Otro\a.ini" is "/Otro/a.ini"). A name with one leading "\" is joined
// like the bare name, and the caller's variable loses that "\". Resolving is
// string work only; file names are matched without regard to case by the
// lookups below (rutaExistente, existeEnDatos).

#include <QString>
#include <optional>

namespace Basico {

// Full path of a data or settings file in the data folder.
QString Ruta_Fichero(QString& nombre);
QString Ruta_Fichero(const QString& nombre);

// Path of a ticket settings file, or a port name as it is: a full path is
// translated as Ruta_Fichero translates it ("C:\Tpv\t.ini" is "/Tpv/t.ini");
// any other name is unchanged when this computer opens them by bare name
// (Abre_En_Local), when it holds ":" ("LPT1:") or is one of the nine port
// names; otherwise joined to the data folder as Ruta_Fichero joins it.
QString Ruta_Fichero_Local(QString& nombre);
QString Ruta_Fichero_Local(const QString& nombre);

// Whether this computer keeps its ticket settings files by bare name: what
// Abre_En_Local.ini said when it was last read (leeAbreEnLocal), false
// before. Asked at every path, so it opens nothing.
bool Abre_En_Local();
// Reads Abre_En_Local.ini of the current folder: its one line holds 1 when
// this computer keeps its ticket settings files by bare name (anything
// else, or no file, is no). The answer is kept for Abre_En_Local; `aviso`
// gets the file's message ("" when all was well). Read at the start once
// the login has made the data folder current, and again wherever the
// current folder moves or the file is written.
bool leeAbreEnLocal(QString* aviso = nullptr);
// Writes the answer to "only this computer?" as the file's one line, 1 or
// 0, and reads it again. The message when it could not be written
// (something not a plain file there is never replaced).
std::optional<QString> Graba_Abre_En_Local(bool soloEste);

// LPT1-LPT3 and COM1-COM6, case aside, nothing else.
bool Es_Puerto(const QString& nombre);

// The data folder, without a final "/" (except at the root).
QString carpetaDatos();

// The path of an existing file of the data folder, found without regard to
// case; when there is none, Ruta_Fichero's path (where it would go).
QString rutaExistente(const QString& nombre);
// A file of that name (case aside) is in the data folder.
bool existeEnDatos(const QString& nombre);

}  // namespace Basico
