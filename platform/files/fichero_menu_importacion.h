#pragma once
// The import menu imp_menu.ini of the program folder, declared once for both
// programs: the import shows its buttons, and the main program's own-files
// check takes the databases and field-definition files it names as its own.
// A group of four text lines a kind (caption, database, table,
// field-definition file), taken whole; a group starts wherever a line is
// left and lines missing at the end of the last group are empty. At most
// kMaxGruposMenuImportacion: a menu of more would be no menu to choose from
// (LecturaRegistros::deMas says the file holds more).

#include "platform/files/declaracion_registros.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ficheros {

inline const QString kFicheroMenuImportacion = QStringLiteral("imp_menu.ini");
inline constexpr int kMaxGruposMenuImportacion = 100;

struct GrupoMenuImportacion {
    QString Titulo;
    QString Base_Datos;
    QString Tabla;
    QString Fichero_Campos;
};

const DeclaracionRegistros& declaracionMenuImportacion();
QList<GrupoMenuImportacion> gruposMenuImportacion(const LecturaRegistros& lectura);
// The groups of a menu file's text.
QList<GrupoMenuImportacion> leeGruposMenuImportacion(const QByteArray& texto, bool* deMas = nullptr);

// A name of the menu or of a definition file as a path: stored Windows
// separators mapped, a name without a folder taken from `carpeta` (the
// program folder).
QString rutaDeNombreMenu(const QString& nombre, const QString& carpeta);

}  // namespace ficheros
