#pragma once
// A settings file of sections, declared once as data: each section opened
// by its marker line ("[*", its number, "*]"), then its lines in order,
// each a declared line (field, type, default, range) read by the
// fixed-line files' own value reader (declaracion_ajustes.h). A block line
// is a count and that many lines of text after it. One reader
// (leeSecciones) and one writer (grabaSecciones) serve every declaration.
//
// The reader keeps every value line as it is, with the number of the
// section whose marker precedes it: the caller's table is what the file
// holds. A line ends at CR LF or at a lone CR; a lone LF stays inside its
// line. A marker is a line longer than two characters that begins with
// "[*" and ends with "*]" (no trimming); its number is the leading number
// of what lies between, a whole number 0 to 255, and lines after a marker
// of 0 (or of no number), like lines before the first marker, belong to no
// section and are not kept. Reading stops after `maximoLineas` lines or at
// a line longer than `maximoLargo`, what was read before staying; a file
// larger than both allow together is not read at all.
//
// What does not fit the declaration gives a message naming the file, the
// section and the line, and changes nothing of what is read: a marker
// missing, repeated, out of order or of no declared section, lines before
// the first marker, a section of more or fewer lines than its declaration
// and its block counts give, a line not of its type or out of its range
// (checked only in a section of the right length: in any other every later
// line would be taken for another), blocks longer together than allowed,
// the bounds reached. A file that is not a plain file (a FIFO, a device, a
// folder, a link to one) is not opened, and never written.
//
// Nothing here shows a message: the caller gets them in the result.

#include "platform/files/declaracion_ajustes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ficheros {

struct SeccionDeclarada {
    int numero = 0;                   // its marker's number
    QList<LineaDeclarada> lineas;     // in order; a Bloque: a count and its lines
};

struct DeclaracionSecciones {
    QString fichero;  // the name the messages give ("ConfImpFact.ini")
    QList<SeccionDeclarada> secciones;  // in the order they are written
    // A file may end after this section without a word (its caller
    // completes it); 0: every section must be there.
    int bastaHasta = 0;
    // The lines of every block together, at most (negative: no bound).
    int maximoBloques = -1;
    int maximoLineas = 400;
    int maximoLargo = 4000;
};

struct LineaSeccion {
    QString texto;
    int seccion = 0;
    bool operator==(const LineaSeccion&) const = default;
};

struct LecturaSecciones {
    QList<LineaSeccion> lineas;  // the value lines in file order
    int ultimaSeccion = 0;       // the highest section number met
    bool existe = false;
    // Larger than the bounds allow: nothing was read.
    bool excede = false;
    // Not read at all (not a plain file, unreadable, too large).
    std::optional<QString> error;
    QStringList avisos;          // what does not fit the declaration

    bool ok() const { return !error && avisos.isEmpty(); }
    // Every message, one a line; "" when all was well.
    QString aviso() const;
};

// The file's lines as the reader splits them, bounded by the declaration;
// `aviso` (when given) gets the message of a bound reached.
QStringList lineasDeSecciones(const DeclaracionSecciones& d, const QString& texto, QString* aviso = nullptr);

// Reads the file (its name found case aside). A missing file has no lines,
// existe false and no message.
LecturaSecciones leeSecciones(const DeclaracionSecciones& d, const QString& ruta);
LecturaSecciones leeSeccionesDe(const DeclaracionSecciones& d, const QByteArray& bytes);
// The same on text already decoded.
LecturaSecciones leeSeccionesDeTexto(const DeclaracionSecciones& d, const QString& texto);

// The declared sections up to `ultima`, each its marker and then its lines
// in order, every line ended by CR LF, as UTF-8.
QByteArray textoSecciones(const DeclaracionSecciones& d, const QList<LineaSeccion>& lineas, int ultima);

// Writes the file whole, atomically; refused as grabaAjustes refuses (the
// read `leida` failed, or the path is no plain file). None when written.
std::optional<QString> grabaSecciones(const DeclaracionSecciones& d, const QList<LineaSeccion>& lineas, int ultima,
                                      const QString& ruta, const LecturaSecciones* leida = nullptr);

}  // namespace ficheros
