#pragma once
// A settings file made of records, declared once as data: the fields of a
// record, each a declared line (field, type, default, range) read by the
// fixed-line files' own value reader (declaracion_ajustes.h). One reader
// (leeRegistros) and one writer (grabaRegistros) serve every declaration.
//
// Two shapes of record:
// - Items: one line a record, its items as the sequential input reads them
//   ("LPT1","/dev/usb/lp0",9600); a blank line is no record; a line with
//   more items than fields is a bad record;
// - Lineas: a group of consecutive lines, one field a line; a group starts
//   wherever a line is left, and lines missing at the end of the last group
//   read as their defaults. Read and written by the one reader and writer
//   of records of lines, the settings files' records' own
//   (leeRegistrosDeLineas).
// A field missing from its record reads as its default without a word. A
// field that is not of its type, out of its range, not among its allowed
// values or empty where it may not be gives a message naming the file, the
// line and the field, and reads as its default: a field without a default
// leaves its record without that value, which the caller then refuses. The
// other records still count. A file that is not a plain file is not opened.
//
// Nothing here shows a message: the caller gets them in the result.

#include "platform/files/declaracion_ajustes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

namespace ficheros {

enum class FormaRegistro { Items, Lineas };

struct DeclaracionRegistros {
    QString fichero;  // the name the messages give ("Puertos.ini")
    FormaRegistro forma = FormaRegistro::Items;
    QList<CampoRegistro> campos;
    // Records read at most; LecturaRegistros::deMas says the file held more.
    int maximo = std::numeric_limits<int>::max();
    // Lineas: a group whose first line is empty ends the records; it is
    // dropped and the lines after it are LecturaRegistros::resto.
    bool finEnVacio = false;
};

struct LecturaRegistros {
    QList<RegistroLeido> registros;  // in file order, the bad ones too
    QStringList resto;               // the lines after the end group
    bool existe = false;
    bool deMas = false;
    std::optional<QString> error;    // not read at all: no record

    bool ok() const;
    // Every message, one a line; "" when all was well.
    QString aviso() const;
};

// Reads the file (its name found case aside). A missing file has no
// records, existe false and no message.
LecturaRegistros leeRegistros(const DeclaracionRegistros& d, const QString& ruta);
LecturaRegistros leeRegistrosDe(const DeclaracionRegistros& d, const QByteArray& bytes);

// The records as the writer writes them, each line ended by CR LF: items
// separated by commas, texts in double quotes, a trailing field without a
// value left out; then the end group and `resto` when the declaration
// ends its records so.
QByteArray textoRegistros(const DeclaracionRegistros& d, const QList<ValoresAjustes>& registros,
                          const QStringList& resto = {});

// Writes the file whole, atomically; refused as grabaAjustes refuses.
std::optional<QString> grabaRegistros(const DeclaracionRegistros& d, const QList<ValoresAjustes>& registros,
                                      const QString& ruta, const LecturaRegistros* leida = nullptr,
                                      const QStringList& resto = {});

}  // namespace ficheros
