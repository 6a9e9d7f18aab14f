#pragma once
// A settings file declared once, as data: its lines in order, each with its
// field, type, default and range. One reader (leeAjustes) and one writer
// (grabaAjustes) serve every declaration, so each file's format lives in
// its declaration alone.
//
// The files are plain text of fixed lines, one value a line, CR LF (a
// declaration may write another line end), UTF-8 (Windows-1252 when the
// bytes are not UTF-8), as the old programs wrote them. How each type reads its line:
// - Texto: the line as it is; Item: the line's first item as the
//   sequential input took it (quotes dropped, trailing blanks cut);
// - Numero and Entero: the leading number as vb::Val reads it ("6abc" is
//   6, "#TRUE#" -1, an empty line 0), with the decimal comma as a point
//   when the line says so; Entero rounds half to even;
// - Logico: "#TRUE#", "True", "Verdadero" or a non-zero number;
// - Fecha: "#yyyy-mm-dd#" or a date as vb::CDate reads it;
// - Color: a whole number 0 to 16,777,215 (the old runtime's RGB value);
// - Bloque: a count line and that many lines after it, the value being the
//   lines joined by CR LF (the count bounded by the range).
// A declaration may end with a record: its lines repeat to the end of the
// file (Conf_Gral.ini's section, item and value), or up to a number of
// records; a record the end of the file cuts short does not count, as the
// old reads stopped there, unless the declaration says it does. Or its
// fields share one line, split at a separator, a record a line.
// A line the file lacks reads as its default without a word. A line that
// is not of its type, or a number out of its range, reads as its default
// too, and gives a message naming the file, the line and the field. A file
// that is not a plain file (a FIFO, a device, a folder, a link to one) is
// not opened: every value is its default and the message says so.
//
// Nothing here shows a message: the caller gets them in the result.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <optional>
#include <vector>

namespace ficheros {

enum class TipoAjuste { Texto, Item, Numero, Entero, Logico, Fecha, Color, Bloque };

struct LineaDeclarada {
    QString campo;
    TipoAjuste tipo = TipoAjuste::Texto;
    // An invalid QVariant: no default, the caller keeps what it had.
    QVariant defecto;
    double minimo = -std::numeric_limits<double>::infinity();
    double maximo = std::numeric_limits<double>::infinity();
    bool comaDecimal = false;  // "21,5" reads 21.5
    // Written as the print statement writes a number (" 5 ", "-2 "),
    // not bare.
    bool impreso = false;
    // A number written by vb::FormatPunto with this pattern ("0.00"); empty:
    // as it is. Either in single precision when the value is a float.
    QString formato = {};
    // A line the file may stop before: at the file's end and without a
    // value, it is not written.
    bool opcional = false;
    // A number line whose value is a text (what its box holds) is written
    // as that text: a window that saves its boxes as typed.
    bool comoSeTeclea = false;
};

// A field of a record: a declared line with the records' own conditions.
struct CampoRegistro : LineaDeclarada {
    bool obligatorio = false;   // an empty value is a bad field
    QList<double> admitidos;    // the only values allowed (none: any in range)
};

// How records of lines repeat: a group of lines, one field a line, read
// again and again. The one reader of records of lines reads both
// declarations' records by it (DeclaracionAjustes::registro after the fixed
// lines, DeclaracionRegistros of FormaRegistro::Lineas from the first line).
struct ReglaRegistros {
    int maximo = std::numeric_limits<int>::max();  // records read at most
    // A last record the end of the file cuts short counts, the lines it
    // lacks reading as their defaults; else it is dropped, its messages kept.
    bool cortoCuenta = false;
    // A group whose first line is empty ends the records; it is dropped and
    // the lines after it are what follows the records.
    bool finEnVacio = false;
};

struct DeclaracionAjustes {
    QString fichero;  // the name the messages give ("orvi.ini")
    QList<LineaDeclarada> lineas;
    // The lines of the record that repeats after them; none: no record.
    QList<LineaDeclarada> registro = {};
    // Read item by item, as the sequential input reads: a comma ends a
    // value as a line end does, and the messages count items, not lines.
    bool porElementos = false;
    // At most this many records are read (0: to the end of the file).
    int maximoRegistros = 0;
    // A last record the end of the file cuts short counts, the lines it
    // lacks reading as their defaults.
    bool registroCortoCuenta = false;
    // Not null: each record is one line, its fields separated by this
    // character and written as they are (no quotes); a blank line is no
    // record, a field the line lacks reads as its default, and a line of
    // more fields is named in the messages.
    QChar separadorRegistro = {};
    // What ends every line the writer writes.
    QByteArray finLinea = QByteArrayLiteral("\r\n");
};

// The values of one file, by field.
class ValoresAjustes {
public:
    // Invalid when the field has no value (a missing or bad line without
    // a default).
    QVariant valor(const QString& campo) const { return m_valores.value(campo); }
    bool tiene(const QString& campo) const { return valor(campo).isValid(); }
    QString texto(const QString& campo) const { return valor(campo).toString(); }
    double numero(const QString& campo, double siNo = 0) const;
    int entero(const QString& campo, int siNo = 0) const;
    bool logico(const QString& campo) const { return valor(campo).toBool(); }
    QDate fecha(const QString& campo) const { return valor(campo).toDate(); }
    void fija(const QString& campo, const QVariant& valor) { m_valores.insert(campo, valor); }

    // The repeated records, in file order, each its fields by name.
    std::vector<ValoresAjustes> registros;

    bool operator==(const ValoresAjustes&) const = default;

private:
    QHash<QString, QVariant> m_valores;
};

struct RegistroLeido {
    ValoresAjustes valores;
    int linea = 0;        // the file's line where it starts, from 1
    QStringList avisos;   // one per bad field
    bool ok() const { return avisos.isEmpty(); }
};

struct LecturaAjustes {
    ValoresAjustes valores;
    bool existe = false;     // there was a file to read
    int lineasLeidas = 0;    // declared lines the file held
    QStringList lineasSobrantes;  // what follows the declared lines
    int lineasFichero = 0;   // every line the file holds, blocks' lines too
    QString ultimaLinea;     // the file's last line, whatever it is
    // The file could not be read at all (not a plain file, unreadable):
    // every value is its default.
    std::optional<QString> error;
    // One per line that is not of its type or is out of range.
    QStringList avisos;

    bool ok() const { return !error && avisos.isEmpty(); }
    // Every message, one a line; "" when all was well.
    QString aviso() const;
};

// The declaration's defaults (what a missing file reads as).
ValoresAjustes valoresPorDefecto(const DeclaracionAjustes& d);
// The same lines, each read as the text it holds (a missing one empty):
// what shows and writes boxes as typed reads, beside the declaration's own
// read for the messages.
DeclaracionAjustes comoTexto(DeclaracionAjustes d);

// Reads the file (its name found case aside). A missing file reads as the
// defaults, existe false, and no message.
LecturaAjustes leeAjustes(const DeclaracionAjustes& d, const QString& ruta);
// The same on bytes already read (the reader without the disk).
LecturaAjustes leeAjustesDe(const DeclaracionAjustes& d, const QByteArray& bytes);

// "no es un fichero normal, es una carpeta" (a FIFO, a device, a link to
// one...) when the path (its name found case aside) names something that
// is not a plain file, a link that leads nowhere too; none for a plain
// file or for nothing at all. Asked before anything opens the path: a
// FIFO would block the open.
std::optional<QString> noEsFicheroNormal(const QString& ruta);

// What the reader makes of one line of a declaration: its value, or why it
// has none (the message's end, "«x» no es un número"). The records' reader
// (declaracion_registros.h) reads its items by it too.
struct ValorLeido {
    QVariant valor;
    std::optional<QString> motivo;
};
ValorLeido leeValor(const LineaDeclarada& l, const QString& linea);
// A value as the writer writes it ("21.5", "1", "#2024-03-01#").
QString formaEscrita(const LineaDeclarada& l, const QVariant& v);
// "El fichero orvi.ini, línea 3 (Tipo1): «x» no es un número."
QString avisoLinea(const QString& fichero, int numero, const QString& campo, const QString& motivo);

// A settings file's bytes as the readers take them: nothing (existe false)
// when it is missing; the message when it is not a plain file or cannot be
// read.
struct BytesAjustes {
    bool existe = false;
    std::optional<QString> error;
    QByteArray bytes;
};
BytesAjustes leeBytesAjustes(const QString& ruta);
// A reader on the bytes (leeAjustesDe, leeRegistrosDe) made a reader of
// the file: what no bytes read as when the file is missing or not read.
template <class Lectura, class DeBytes>
Lectura leeDeFichero(const QString& ruta, DeBytes deBytes) {
    const BytesAjustes b = leeBytesAjustes(ruta);
    Lectura r = deBytes(b.existe && !b.error ? b.bytes : QByteArray());
    r.existe = b.existe;
    r.error = b.error;
    return r;
}

// One line read by its declaration as leeAjustes reads it, numbered `numero`
// in the messages: its value set in `v`, or its message appended.
void leeLineaSuelta(const DeclaracionAjustes& d, int numero, const LineaDeclarada& l, const QString& linea,
                    ValoresAjustes& v, QStringList& avisos);

// One field of a record read from its text as leeLineaSuelta reads a line,
// with the record's conditions: an empty obligatory field, or a value not
// among those allowed, is a bad field too.
void leeCampoRegistro(const QString& fichero, int numero, const CampoRegistro& c, const QString& texto,
                      ValoresAjustes& v, QStringList& avisos);

// The records of lines a file holds from its first line, read by the one
// reader of records of lines (the same that reads DeclaracionAjustes's).
struct RegistrosLeidos {
    QList<RegistroLeido> registros;
    bool deMas = false;       // the file held more than the rule's maximum
    QStringList resto;        // the lines after the end group
    QStringList avisosCortado;  // a last record cut short and dropped: its messages
};
RegistrosLeidos leeRegistrosDeLineas(const QString& fichero, const QList<CampoRegistro>& campos,
                                     const ReglaRegistros& regla, const QByteArray& bytes);
// The records' lines as the one writer of records of lines writes them,
// each ended by CR LF; then the end group and `resto` when the rule ends
// the records so.
QByteArray textoRegistrosDeLineas(const QList<CampoRegistro>& campos, const ReglaRegistros& regla,
                                  const QList<ValoresAjustes>& registros, const QStringList& resto);

// The lines of a block's text as the files store them: each CR ends a line
// (an empty one too), LF is dropped, a last unfinished line counts when it
// is not empty.
QStringList lineasDeBloque(const QString& texto);

// The lines of the values as the writer writes them, each ended by CR LF.
QByteArray textoAjustes(const DeclaracionAjustes& d, const ValoresAjustes& v);

// Why the file at `ruta` must not be written ("No se guarda X: ..."): its
// read failed (`leidaFallida`), or it is not a plain file. None when it may.
std::optional<QString> noSeGraba(const QString& ruta, bool leidaFallida);

// Writes the file whole, atomically. Refused, with its message, when the
// path is not a plain file, or when `leida` (the read these values came
// from) failed: a file that could not be read is never replaced by
// defaults behind the user's back. None when it was written.
std::optional<QString> grabaAjustes(const DeclaracionAjustes& d, const ValoresAjustes& v, const QString& ruta,
                                    const LecturaAjustes* leida = nullptr);

// What grabaAjustes does once the bytes are made: refused when the read
// failed (`lecturaFallida`) or the path is no plain file, else written
// atomically. The records' writer writes through it too.
std::optional<QString> grabaBytesAjustes(const QByteArray& bytes, const QString& ruta, bool lecturaFallida);

}  // namespace ficheros
