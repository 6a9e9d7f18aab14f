#pragma once
// A document layout file ("ConfImp" & kind & series & ".ini" in the data
// folder) and its companion (".pre"): the line table it is read into, the
// reader, which creates a missing file from the model layout and completes
// files that end after section 6 or 7, and the writer, which rebuilds the
// company and acceptance blocks from their texts and replaces both files
// atomically. Every reader of a layout goes through here; nothing holds a
// table for the whole program: each caller keeps its own.
//
// Also the upkeep outside the editing: the layout file of a series, the
// restore of the initial layout, and the print-time questions (totals one
// under another, prices, supplier references), which read the files
// directly.

#include "platform/files/declaracion_secciones.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace diseno {

inline const QString kModelo = QStringLiteral("ModeloConfImp.ini");
inline const QString kInicial = QStringLiteral("ConfImp.ini");

struct Linea {
    QString Texto;
    int Seccion = 0;

    bool operator==(const Linea&) const = default;
};

// The in-memory form of one layout file: its value lines in file order,
// numbered from 1, with their sections.
class LineasDiseno {
public:
    const QList<Linea>& lineas() const { return m_lineas; }
    int Num_Lineas_Configuracion() const { return int(m_lineas.size()); }
    int Ultima_Seccion_Configuracion() const { return m_ultimaSeccion; }

    // Record i (from 1); "" beyond the table.
    QString texto(int i) const;
    int seccion(int i) const;
    bool existe(int i) const { return i >= 1 && i <= m_lineas.size(); }
    // Sets the text of an existing record; false (nothing changed) beyond it.
    bool fija(int i, const QString& texto);

    // The line a box of the line map shows, by the box's name ("chBase",
    // "txtLinIniX"): its index for this table's n and m (0 for a name the
    // map lacks), and its text as stored.
    int indiceDe(const QString& caja) const;
    QString lineaDe(const QString& caja) const { return texto(indiceDe(caja)); }

    // The company text (records 8 to n + 7), CR LF between lines.
    QString empresa() const;

    // n (record 7) and m (record n + 52), whole counts.
    int n() const;
    int m() const;

    void anade(const QString& texto, int seccion);
    void vacia();
    void fijaUltimaSeccion(int s) { m_ultimaSeccion = s; }

    // Reads a layout text (markers, sections, completion of files that end
    // after section 6 or 7).
    static LineasDiseno deTexto(const QString& texto);
    // The file as the writer writes it: sections 1 to the last one, each
    // line normalised; section 8 holds `vertical` ("0" or "1").
    QString aTexto(const QString& vertical) const;
    // The value lines aTexto writes, each with its section.
    QList<ficheros::LineaSeccion> lineasEscritas(const QString& vertical) const;

    // The company and acceptance blocks replaced by the lines of the two
    // texts (CR LF between lines, cortaLineas), their counts rewritten.
    LineasDiseno reconstruida(const QString& empresa, const QString& conformidad) const;

    // Whether every section from 1 to the last holds the lines of the line
    // map in order, with n + m at most 255. A table that does not would put
    // every later line at the wrong index; it is never written.
    bool completa() const;
    // Complete and holding all eight sections (files that end after
    // section 6 or 7 are completed when read): what a print needs.
    bool entera() const { return m_ultimaSeccion == 8 && completa(); }

    bool operator==(const LineasDiseno&) const = default;

private:
    QList<Linea> m_lineas;
    int m_ultimaSeccion = 0;
};

// What a layout reader takes at most: a complete layout holds 8 markers
// and at most 255 + 102 values, of captions and texts a line each.
inline constexpr int kMaxLineas = 400;
inline constexpr int kMaxLargoLinea = 4000;
inline constexpr qint64 kMaxBytes = qint64(kMaxLineas) * kMaxLargoLinea;

// Why a layout that is not complete does not print: names the file and the
// designer's restore.
QString avisoDanado(const QString& fichero);

// "ConfImpFactA.pre" for "ConfImpFactA.ini": the name without its last
// three characters, then "pre".
QString nombreCompanero(const QString& fichero);

// A layout file name is a bare file name (no folder, no ".."), as the
// series check lets through.
bool nombreValido(const QString& fichero);

// The printed name ("Nombre Impreso:") a kind's layout file takes when it
// is first made from the model: "PRESUPUESTO" for ConfImpPres.ini and its
// series (ConfImpPresA.ini); "" for a name that is no kind's layout file.
QString tituloImpreso(const QString& fichero);

// Reads the layout file of the data folder into `tabla`; a missing file is
// first made from the model layout (data folder, else program folder) with
// its kind's printed name. False, with an empty table and the reason, when
// the name is not valid or the file cannot be read (a file that is not a
// plain file is neither read nor made). `avisos` gets what in the file
// does not fit the layout (a marker missing, repeated or out of order, a
// section of the wrong length, a value out of its range), the file and the
// table read staying as they are.
bool lee(const QString& fichero, LineasDiseno& tabla, QString* error = nullptr, QStringList* avisos = nullptr);

// What the designer's save hands the writer besides the table.
struct Grabacion {
    QString empresa;      // txtEmpresa, CR LF between lines
    QString conformidad;  // txtConformidad
    bool vertical = false;
    bool sinPrecios = false;  // "NO MOSTRAR PRECIOS"
    bool referencia = false;  // "MOSTRAR REFERENCIA PROVEEDOR"
};
// Rebuilds the table, refuses one that breaks the line map, and replaces the
// layout file and then its companion (each written beside itself and
// renamed). False with the reason in Spanish; the files then keep what they
// held. On success `tabla` is the rebuilt table.
bool graba(const QString& fichero, LineasDiseno& tabla, const Grabacion& g, QString* error = nullptr);

// The layout file of a series: the base name up to its first ".", the
// series, ".ini"; copied from the base file when it does not exist (an
// existing file is never replaced). "" when the base has no "." or the
// series cannot be part of a file name (then `error` holds the message).
QString Fichero_Serie(const QString& base, const QString& serie, QString* error = nullptr);

// Copies the initial layout over the layout file; false with the reason
// when the initial layout is missing or the copy fails.
bool Restaura_Configuracion_Inicial(const QString& fichero, QString* error = nullptr);

// The company text of a layout file as it stands, or of the model when
// the file does not exist yet (nothing is created); "" when neither reads.
QString Texto_Empresa(const QString& fichero);

// The first four lines of section 3 of a layout file of the data folder,
// the captions of the appliance's type, make, model and serial number, as
// the layout is read (a line each, as the designer wrote it); fewer when
// the file, the section or its lines are missing. A missing file is not
// made. `aviso` gets why the file could not be read, or what in it does not
// fit the layout ("" when all was well).
QStringList rotulosAparato(const QString& fichero, QString* aviso = nullptr);

// Print-time questions, read from the files (never from a table).
bool Imprime_Totales_En_Vertical(const QString& fichero);
bool Muestra_Precios(const QString& fichero);
bool Muestra_Referencia(const QString& fichero);

// The companion's two lines as read: nothing when it does not exist.
struct Companero {
    bool existe = false;
    QString linea1, linea2;
    bool tieneLinea2 = false;
};
Companero leeCompanero(const QString& fichero);

// Path of a shipped model file: the data folder's, else the program
// folder's; "" when neither has it.
QString rutaModelo(const QString& nombre);

}  // namespace diseno
