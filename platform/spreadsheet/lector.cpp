#include "platform/spreadsheet/lector.h"

#include "platform/spreadsheet/paquete.h"
#include "platform/spreadsheet/xml_parte.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>
#include <freexl.h>

namespace hoja {

namespace {

// The first sheet as it is read: only the cells holding a value, so that
// what a sheet costs is what it holds, whatever columns or repetitions it
// names; checked against the workbook bounds before anything grows.
class Hoja {
public:
    // A value at (fila, col), from 0, given `columnas` times to the right
    // and `filas` times down (the repetitions of an .ods sheet).
    void pon(long long fila, long long col, const Celda& valor, long long columnas = 1, long long filas = 1) {
        if (valor.vacia() || columnas < 1 || filas < 1)
            return;
        if (fila < 0 || col < 0 || fila + filas > kMaxFilasLibro)
            throw libroGrande(QStringLiteral("su primera hoja pasa de %1 filas").arg(cifra(kMaxFilasLibro)));
        if (col + columnas > kMaxColumnasLibro)
            throw libroGrande(QStringLiteral("su primera hoja pasa de %1 columnas").arg(cifra(kMaxColumnasLibro)));
        if (columnas * filas > kMaxCeldasLibro - qint64(m_celdas.size()))
            throw libroGrande(QStringLiteral("su primera hoja pasa de %1 celdas").arg(cifra(kMaxCeldasLibro)));
        for (long long f = fila; f < fila + filas; ++f)
            for (long long c = col; c < col + columnas; ++c)
                m_celdas.push_back({int(f), int(c), valor});
    }

    // A cell holding the shared text of that number, put in its place once
    // the texts are read (resuelveCompartidos).
    void ponCompartido(int fila, int col, qlonglong texto) {
        pon(fila, col, Celda(QString()));
        m_compartidos.push_back({m_celdas.size() - 1, texto});
    }

    // The shared texts in their cells; a number the texts do not reach is
    // damage, not an empty cell.
    void resuelveCompartidos(const std::vector<QString>& textos, const QString& parte) {
        for (const auto& [entrada, texto] : m_compartidos) {
            Entrada& e = m_celdas[entrada];
            if (texto < 0 || size_t(texto) >= textos.size())
                throw libroDanado(
                    QStringLiteral("la celda %1 de %2 nombra un texto que no existe").arg(nombreCelda(e.fila, e.col), parte));
            e.valor = textos[size_t(texto)];
        }
        m_compartidos.clear();
    }

    // The rows, each up to its last value; a later value of a cell replaces
    // an earlier one.
    std::vector<Fila> filas() const {
        std::vector<int> largo;
        for (const Entrada& e : m_celdas) {
            if (size_t(e.fila) >= largo.size())
                largo.resize(size_t(e.fila) + 1, 0);
            largo[size_t(e.fila)] = std::max(largo[size_t(e.fila)], e.col + 1);
        }
        long long huecos = 0;
        for (int l : largo)
            huecos += l;
        if (huecos > kMaxHuecosLibro)
            throw libroGrande(QStringLiteral("sus filas, hasta su última celda, pasan de %1 celdas")
                                  .arg(cifra(kMaxHuecosLibro)));
        std::vector<Fila> r(largo.size());
        for (size_t f = 0; f < largo.size(); ++f)
            r[f].resize(size_t(largo[f]));
        for (const Entrada& e : m_celdas)
            r[size_t(e.fila)][size_t(e.col)] = e.valor;
        return r;
    }

private:
    struct Entrada {
        int fila, col;
        Celda valor;
    };
    std::vector<Entrada> m_celdas;
    std::vector<std::pair<size_t, qlonglong>> m_compartidos;  // entry, shared text

    // (6, 1) as "B7".
    static QString nombreCelda(int fila, int col) {
        QString letras;
        for (int c = col + 1; c > 0; c = (c - 1) / 26)
            letras.prepend(QChar(u'A' + (c - 1) % 26));
        return letras + QString::number(fila + 1);
    }
};

QString textoDia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

[[noreturn]] void celdaDemasiadoLarga() {
    throw libroGrande(QStringLiteral("una celda pasa de %1 caracteres").arg(cifra(kMaxTextoCelda)));
}

void limitaTexto(const QString& t) {
    if (t.size() > kMaxTextoCelda)
        celdaDemasiadoLarga();
}

// The same bound on a text still in UTF-8, as it grows: a character takes
// at most three bytes for each of its UTF-16 units.
void limitaBytes(const std::string& t) {
    if (t.size() > 3 * size_t(kMaxTextoCelda))
        celdaDemasiadoLarga();
}

QString texto(std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); }
QByteArrayView bytes(std::string_view v) { return QByteArrayView(v.data(), qsizetype(v.size())); }

// Past the current element and every element inside it.
void salta(Xml& x) {
    const int nivel = x.nivel();
    while (x.siguiente() && x.nivel() >= nivel) {
    }
}

// The characters of the current element and of every element inside it.
void anadeTextoDe(Xml& x, std::string& t) {
    const int nivel = x.nivel();
    while (x.siguiente() && x.nivel() >= nivel)
        if (x.esTexto()) {
            t.append(x.texto());
            limitaBytes(t);
        }
}

// --- .xlsx ---------------------------------------------------------------------
//
// The package is read here: the values a cell last showed, inline strings
// and sheets named by absolute part names ("/xl/worksheets/sheet1.xml", as
// openpyxl writes) among them.

constexpr std::string_view kRelaciones = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kRelacionesEstrictas = "http://purl.oclc.org/ooxml/officeDocument/relationships";

// A relationship's target as a part name: an absolute one from the
// package's root, a relative one from the folder of the part that names it.
QString resuelve(const QString& carpeta, const QString& destino) {
    QStringList partes;
    const QString completo = destino.startsWith(u'/') ? destino.mid(1) : carpeta + destino;
    for (const QString& p : completo.split(u'/')) {
        if (p == QStringLiteral("..")) {
            if (!partes.isEmpty())
                partes.removeLast();
        } else if (!p.isEmpty() && p != QStringLiteral("."))
            partes.append(p);
    }
    return partes.join(u'/');
}

QString carpetaDe(const QString& parte) {
    const qsizetype barra = parte.lastIndexOf(u'/');
    return barra < 0 ? QString() : parte.left(barra + 1);
}

struct Relacion {
    QString id, tipo, destino;
};

// The relationships of a part ("xl/workbook.xml": "xl/_rels/workbook.xml.rels").
std::vector<Relacion> relacionesDe(Paquete& p, const QString& parte) {
    std::vector<Relacion> r;
    QByteArray datos;
    const QString carpeta = carpetaDe(parte);
    const QString nombre = carpeta + QStringLiteral("_rels/") + parte.mid(carpeta.size()) + QStringLiteral(".rels");
    if (!p.parte(nombre, &datos))
        return r;
    Xml x(datos, nombre);
    while (x.siguiente()) {
        if (!x.empieza("Relationship"))
            continue;
        if (x.atributo("TargetMode") != "External")
            r.push_back({texto(x.atributo("Id")), texto(x.atributo("Type")),
                         resuelve(carpeta, texto(x.atributo("Target")))});
    }
    return r;
}

const Relacion* porTipo(const std::vector<Relacion>& r, const QString& final) {
    for (const Relacion& x : r)
        if (x.tipo.endsWith(final))
            return &x;
    return nullptr;
}

// The text of an <si> or <is>, the current element: its <t> runs, phonetic
// runs (<rPh>) left out. Read token by token: however deep a text nests, it
// costs no stack.
void anadeTextoRico(Xml& x, std::string& t) {
    const int nivel = x.nivel();
    while (x.siguiente() && x.nivel() >= nivel) {
        if (x.empieza("rPh"))
            salta(x);
        else if (x.empieza("t"))
            anadeTextoDe(x, t);
    }
}

QString textoRico(Xml& x) {
    std::string t;
    anadeTextoRico(x, t);
    QString r = texto(t);
    limitaTexto(r);
    return r;
}

std::vector<QString> compartidasDe(const QByteArray& datos, const QString& parte) {
    std::vector<QString> r;
    if (datos.isEmpty())
        return r;
    Xml x(datos, parte);
    while (x.siguiente())
        if (x.empieza("si"))
            r.push_back(textoRico(x));
    return r;
}

// "C7" as (6, 2); false when it is no cell reference.
constexpr int kMaxFilas = 1048576;  // what a sheet holds
constexpr int kMaxColumnas = 16384;

bool celdaDe(std::string_view ref, int* fila, int* col) {
    size_t i = 0;
    long long c = 0, f = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && c <= kMaxColumnas; ++i)
        c = c * 26 + (ref[i] - 'A' + 1);
    const size_t letras = i;
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9' && f <= kMaxFilas; ++i)
        f = f * 10 + (ref[i] - '0');
    if (letras == 0 || i == letras || i != ref.size() || c > kMaxColumnas || f < 1 || f > kMaxFilas)
        return false;
    *col = int(c - 1);
    *fila = int(f - 1);
    return true;
}

// Which formats show a date. The built-in ones 14-17 and 22 (the day,
// month and year forms, 22 with the time), and the East Asian 27-36 and
// 50-58; the time-only ones (18-21, 45-47) are no dates. A custom format is
// one when it holds a day or year code, or a month code with no time code
// beside it ("mm:ss" is minutes), outside its quoted texts, escaped
// characters and bracketed parts ("[Red]", "[$-C0A]", "[h]").
bool esFormatoFecha(int id, const QString& codigo) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (id < 164 || codigo.isEmpty())
        return false;
    bool dia = false, mes = false, hora = false;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo[i].toLower();
        if (c == u'"') {
            const qsizetype fin = codigo.indexOf(u'"', i + 1);
            i = fin < 0 ? codigo.size() : fin;
        } else if (c == u'[') {
            const qsizetype fin = codigo.indexOf(u']', i + 1);
            i = fin < 0 ? codigo.size() : fin;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown as it is (or fills)
        } else if (c == u'd' || c == u'y') {
            dia = true;
        } else if (c == u'm') {
            mes = true;
        } else if (c == u'h' || c == u's') {
            hora = true;
        }
    }
    return dia || (mes && !hora);
}

// For each cell format of the styles part (the index a cell's "s"
// attribute names), whether it shows a date.
std::vector<bool> formatosFechaDe(Paquete& p, const QString& parte) {
    std::vector<bool> r;
    QByteArray datos;
    if (parte.isEmpty() || !p.parte(parte, &datos))
        return r;
    Xml x(datos, parte);
    QHash<int, QString> propios;
    bool enCeldas = false;
    while (x.siguiente()) {
        if (x.esInicio()) {
            if (x.nombre() == "numFmt") {
                propios.insert(bytes(x.atributo("numFmtId")).toInt(), texto(x.atributo("formatCode")));
            } else if (x.nombre() == "cellXfs") {
                enCeldas = true;
            } else if (enCeldas && x.nombre() == "xf") {
                const int id = bytes(x.atributo("numFmtId")).toInt();
                r.push_back(esFormatoFecha(id, propios.value(id)));
            }
        } else if (x.esFin() && x.nombre() == "cellXfs") {
            enCeldas = false;
        }
    }
    return r;
}

// A date cell's serial number as the day it shows, "dd/mm/yyyy"; empty
// when the number is no day a sheet holds. The day of the fraction is
// kept, its time left out, as the .ods and .xls readers give a date.
QString textoFecha(double serie, bool desde1904) {
    if (!std::isfinite(serie) || serie < 0 || serie >= 2958466)
        return QString();
    const QDate cero = desde1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return textoDia(cero.addDays(qint64(std::floor(serie))));
}

// What the workbook part tells the sheets: the date system and the cell
// formats that show a date.
struct Estilos {
    std::vector<bool> fechas;
    bool desde1904 = false;
    bool esFecha(std::string_view s) const {
        bool ok = false;
        const qlonglong i = bytes(s).toLongLong(&ok);
        return ok && i >= 0 && size_t(i) < fechas.size() && fechas[size_t(i)];
    }
};

// The kinds of value a cell's "t" names.
enum class TipoCelda { Numero, Compartido, Dia, Texto, Logico };

TipoCelda tipoCelda(std::string_view t) {
    if (t == "s")
        return TipoCelda::Compartido;
    if (t == "d")
        return TipoCelda::Dia;
    if (t == "inlineStr" || t == "str" || t == "e")
        return TipoCelda::Texto;
    if (t == "b")
        return TipoCelda::Logico;
    return TipoCelda::Numero;
}

// The sheet's cells into `hoja`, each shared text by its number (the texts
// are read apart).
void leeHojaXlsx(const QByteArray& datos, const QString& parte, const Estilos& estilos, Hoja& hoja) {
    Xml x(datos, parte);
    int fila = -1, col = -1;
    std::string valor, ref;
    while (x.siguiente()) {
        if (!x.esInicio())
            continue;
        if (x.nombre() == "row") {
            bool ok = false;
            const int r = bytes(x.atributo("r")).toInt(&ok);
            fila = ok && r >= 1 && r <= kMaxFilas ? r - 1 : fila + 1;
            col = -1;
        } else if (x.nombre() == "c") {
            int f = fila, c = col + 1;
            // What the cell's attributes say is taken before its content
            // is read.
            ref = x.atributo("r");
            if (x.tieneAtributo("r") && !celdaDe(ref, &f, &c))
                throw libroDanado(QStringLiteral("referencia de celda no válida en %1: %2").arg(parte, texto(ref).left(20)));
            fila = std::max(f, 0);
            col = c;
            const TipoCelda tipo = tipoCelda(x.atributo("t"));
            const bool fecha = estilos.esFecha(x.atributo("s"));
            valor.clear();
            bool hayValor = false;
            const int nivel = x.nivel();
            while (x.siguiente() && x.nivel() >= nivel) {
                if (x.empieza("v")) {
                    valor.clear();
                    anadeTextoDe(x, valor);
                    hayValor = true;
                } else if (x.empieza("is")) {
                    valor.clear();
                    anadeTextoRico(x, valor);
                    hayValor = true;
                }
            }
            if (!hayValor)
                continue;
            switch (tipo) {
            case TipoCelda::Compartido: {
                bool ok = false;
                const qlonglong i = bytes(valor).toLongLong(&ok);
                if (!ok)
                    throw libroDanado(QStringLiteral("la celda %1 de %2 nombra un texto que no existe")
                                          .arg(texto(ref).left(20), parte));
                hoja.ponCompartido(fila, col, i);
                break;
            }
            case TipoCelda::Dia: {
                // An ISO 8601 date ("2024-03-15T10:30:00"), given as a date.
                const QString v = texto(valor);
                const QDate d = QDate::fromString(v.left(10), QStringLiteral("yyyy-MM-dd"));
                hoja.pon(fila, col, d.isValid() ? textoDia(d) : v);
                break;
            }
            case TipoCelda::Texto: {
                const QString v = texto(valor);
                limitaTexto(v);
                hoja.pon(fila, col, v);
                break;
            }
            case TipoCelda::Logico:
                hoja.pon(fila, col, bytes(valor).trimmed() == "0" ? 0 : 1);
                break;
            case TipoCelda::Numero:
                if (!valor.empty()) {
                    bool ok = false;
                    const double n = bytes(valor).toDouble(&ok);
                    const QString dia = ok && fecha ? textoFecha(n, estilos.desde1904) : QString();
                    hoja.pon(fila, col, !dia.isEmpty() ? Celda(dia) : ok ? Celda(n) : Celda(texto(valor)));
                }
                break;
            }
        }
    }
}

// The first sheet of an .xlsx package into `filas`.
void leeXlsx(Paquete& p, Hoja& hoja) {
    const std::vector<Relacion> raiz = relacionesDe(p, QString());
    const Relacion* documento = porTipo(raiz, QStringLiteral("/officeDocument"));
    const QString libro = documento ? documento->destino : QStringLiteral("xl/workbook.xml");
    QByteArray datos;
    if (!p.parte(libro, &datos))
        throw libroDanado(QStringLiteral("falta la parte %1").arg(libro));
    QString id;
    Estilos estilos;
    {
        Xml x(datos, libro);
        while (id.isEmpty() && x.siguiente()) {
            if (x.empieza("workbookPr")) {
                const std::string_view v = x.atributo("date1904");
                estilos.desde1904 = v == "1" || v == "true";
            }
            if (x.empieza("sheet"))
                for (const std::string_view espacio : {kRelaciones, kRelacionesEstrictas})
                    if (id.isEmpty() && x.tieneAtributo("id", espacio))
                        id = texto(x.atributo("id", espacio));
        }
    }
    const std::vector<Relacion> relaciones = relacionesDe(p, libro);
    const Relacion* compartidas = porTipo(relaciones, QStringLiteral("/sharedStrings"));
    const Relacion* estilosParte = porTipo(relaciones, QStringLiteral("/styles"));
    estilos.fechas = formatosFechaDe(p, estilosParte ? estilosParte->destino : QString());
    for (const Relacion& r : relaciones)
        if (!id.isEmpty() && r.id == id) {
            const QString parteTextos = compartidas ? compartidas->destino : QString();
            QByteArray datosTextos;
            if (!parteTextos.isEmpty())
                (void)p.parte(parteTextos, &datosTextos);  // none: no shared texts
            if (!p.parte(r.destino, &datos))
                throw libroDanado(QStringLiteral("falta la hoja %1").arg(r.destino));
            // The shared texts are parsed on a thread of their own while
            // the sheet is: about a tenth of a long sheet's reading, taken
            // off the wait. The sheet's cells name them by number meanwhile.
            std::vector<QString> textos;
            std::exception_ptr falloTextos;
            const auto leeTextos = [&] {
                try {
                    textos = compartidasDe(datosTextos, parteTextos);
                } catch (...) {
                    falloTextos = std::current_exception();
                }
            };
            // Joined on every way out, a failure of the sheet's among them.
            std::jthread hilo;
            try {
                hilo = std::jthread(leeTextos);
            } catch (const std::system_error&) {
                leeTextos();  // no thread to be had: one after the other
            }
            leeHojaXlsx(datos, r.destino, estilos, hoja);
            if (hilo.joinable())
                hilo.join();
            if (falloTextos)
                std::rethrow_exception(falloTextos);
            hoja.resuelveCompartidos(textos, r.destino);
            return;
        }
    // A workbook always has a sheet.
    throw libroDanado(QStringLiteral("no tiene hojas"));
}

// Whether a package is a workbook (and not, say, a text document): its
// content types name a sheet.
bool esXlsx(Paquete& p) {
    QByteArray tipos;
    if (!p.parte(QStringLiteral("[Content_Types].xml"), &tipos))
        return p.tiene(QStringLiteral("xl/workbook.xml"));
    return tipos.contains("spreadsheetml") || tipos.contains("ms-excel");
}

// --- .ods -----------------------------------------------------------------------
//
// The first table of content.xml, every value type the format has: a
// number (float, percentage, currency) is its office:value, a date its
// day, a time of day "hh:mm:ss" (as the .xls reader gives one), a boolean
// 1 or 0, a text (a formula's text result among them) its value or, when
// it gives none, its paragraphs one per line; an error result the text
// the cell shows. Repeated rows and cells are repeated values, their cost
// checked before they are taken; empty ones cost nothing.

constexpr std::string_view kTabla = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kOficina = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTexto = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kCalc = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

// How many times the row or cell started is repeated; 1 when it does not say.
long long veces(const Xml& x, std::string_view nombre) {
    bool ok = false;
    const long long n = bytes(x.atributo(nombre, kTabla)).toLongLong(&ok);
    return ok && n >= 1 ? std::min(n, 1LL << 40) : 1;
}

// "PT14H30M15S" (a duration; days "P1DT2H" and a fraction of a second
// allowed) as "hh:mm:ss"; empty when it is none.
QString textoHora(QStringView v) {
    qsizetype i = 0;
    if (i < v.size() && v[i] == u'-')
        return QString();
    if (i >= v.size() || v[i++] != u'P')
        return QString();
    long long segundos = 0;
    bool enHora = false, algo = false;
    while (i < v.size()) {
        if (v[i] == u'T') {
            enHora = true;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < v.size() && (v[j].isDigit() || v[j] == u'.'))
            ++j;
        if (j == i || j >= v.size() || j - i > 12)
            return QString();
        bool ok = false;
        const double n = v.mid(i, j - i).toDouble(&ok);
        if (!ok)
            return QString();
        const QChar u = v[j];
        if (u == u'D' && !enHora)
            segundos += qint64(n) * 86400;
        else if (u == u'H' && enHora)
            segundos += qint64(n) * 3600;
        else if (u == u'M' && enHora)
            segundos += qint64(n) * 60;
        else if (u == u'S' && enHora)
            segundos += qint64(std::floor(n));
        else
            return QString();
        algo = true;
        i = j + 1;
    }
    if (!algo)
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

// The paragraphs of the current cell, one per line; a comment's left out.
QString parrafosOds(Xml& x) {
    std::string t;
    int parrafos = 0;
    const int nivel = x.nivel();
    int parrafo = 0;  // the level of the paragraph being read
    while (x.siguiente() && x.nivel() >= nivel) {
        if (x.esInicio()) {
            if (x.empieza(kOficina, "annotation")) {
                salta(x);
            } else if (parrafo == 0 && x.empieza(kTexto, "p")) {
                if (parrafos++ > 0)
                    t += '\n';
                parrafo = x.nivel();
            } else if (parrafo != 0 && x.empieza(kTexto, "s")) {
                bool ok = false;
                const long long n = bytes(x.atributo("c", kTexto)).toLongLong(&ok);
                t.append(size_t(ok && n >= 1 ? std::min(n, kMaxTextoCelda + 1) : 1), ' ');
            } else if (parrafo != 0 && x.empieza(kTexto, "tab")) {
                t += '\t';
            } else if (parrafo != 0 && x.empieza(kTexto, "line-break")) {
                t += '\n';
            }
        } else if (x.esFin()) {
            if (x.nivel() < parrafo)
                parrafo = 0;
        } else if (parrafo != 0) {
            t.append(x.texto());
        }
        limitaBytes(t);
    }
    QString r = texto(t);
    limitaTexto(r);
    return r;
}

// The value of the current cell, its content read.
Celda celdaOds(Xml& x) {
    // What the cell's attributes say, taken before its content is read.
    struct {
        QString tipo, tipoCalc, valor, dia, hora, logico, texto;
        bool hayTexto;
    } a{texto(x.atributo("value-type", kOficina)),  texto(x.atributo("value-type", kCalc)),
        texto(x.atributo("value", kOficina)),       texto(x.atributo("date-value", kOficina)),
        texto(x.atributo("time-value", kOficina)),  texto(x.atributo("boolean-value", kOficina)),
        texto(x.atributo("string-value", kOficina)), x.tieneAtributo("string-value", kOficina)};
    const QString texto = parrafosOds(x);
    const QString& tipo = a.tipo;
    auto danado = [&] {
        return libroDanado(QStringLiteral("una celda de content.xml no tiene un valor de su tipo (%1)").arg(tipo.left(20)));
    };
    const Celda comoTexto = texto.isEmpty() ? Celda() : Celda(texto);
    // A formula that failed shows its error; its value is none.
    if (a.tipoCalc == QLatin1StringView("error"))
        return comoTexto;
    if (tipo == QLatin1StringView("float") || tipo == QLatin1StringView("percentage") ||
        tipo == QLatin1StringView("currency")) {
        bool ok = false;
        const double n = a.valor.toDouble(&ok);
        if (!ok || !std::isfinite(n))
            throw danado();
        return n;
    }
    if (tipo == QLatin1StringView("date")) {
        const QDate d = QDate::fromString(a.dia.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            throw danado();
        return textoDia(d);
    }
    if (tipo == QLatin1StringView("time")) {
        const QString hora = textoHora(a.hora);
        if (hora.isEmpty())
            throw danado();
        return hora;
    }
    if (tipo == QLatin1StringView("boolean")) {
        const QString& v = a.logico;
        if (v == QLatin1StringView("true") || v == QLatin1StringView("1"))
            return 1;
        if (v == QLatin1StringView("false") || v == QLatin1StringView("0"))
            return 0;
        throw danado();
    }
    if (tipo == QLatin1StringView("string") && a.hayTexto) {
        const QString& v = a.texto;
        limitaTexto(v);
        return v.isEmpty() ? Celda() : Celda(v);
    }
    // A text, or a cell of no type: what it shows.
    return comoTexto;
}

// The first sheet of an .ods package into `hoja`.
void leeOds(Paquete& p, Hoja& hoja) {
    QByteArray datos;
    if (!p.parte(QStringLiteral("content.xml"), &datos))
        throw libroDanado(QStringLiteral("falta la parte content.xml"));
    Xml x(datos, QStringLiteral("content.xml"));
    int tabla = 0;
    while (tabla == 0 && x.siguiente())
        if (x.empieza(kTabla, "table"))
            tabla = x.nivel();
    if (tabla == 0)
        throw libroDanado(QStringLiteral("no tiene hojas"));
    struct Valor {
        long long col, veces;
        Celda valor;
    };
    std::vector<Valor> valores;  // of the row being read
    long long fila = 0, col = 0, vecesFila = 1;
    int nivelFila = 0;
    while (x.siguiente() && x.nivel() >= tabla) {
        if (x.esInicio()) {
            if (x.empieza(kTabla, "table-row")) {
                valores.clear();
                col = 0;
                vecesFila = veces(x, "number-rows-repeated");
                nivelFila = x.nivel();
            } else if (nivelFila != 0 && (x.empieza(kTabla, "table-cell") || x.empieza(kTabla, "covered-table-cell"))) {
                const long long n = veces(x, "number-columns-repeated");
                const Celda v = celdaOds(x);
                if (!v.vacia()) {
                    if (col + n > kMaxColumnasLibro)
                        throw libroGrande(
                            QStringLiteral("su primera hoja pasa de %1 columnas").arg(cifra(kMaxColumnasLibro)));
                    valores.push_back({col, n, v});
                }
                col = std::min(col + n, 1LL << 50);
            }
        } else if (x.esFin() && nivelFila != 0 && x.nivel() < nivelFila) {
            for (const Valor& v : valores)
                hoja.pon(fila, v.col, v.valor, v.veces, vecesFila);
            fila = std::min(fila + vecesFila, 1LL << 50);
            nivelFila = 0;
        }
    }
}

// --- .xls -----------------------------------------------------------------------
//
// The old binary workbooks (BIFF inside an OLE2 compound file) through
// freexl, which reads cells and nothing else: no macro or formula runs.
// freexl passes over much damage without a word (a broken record gives a
// workbook of no sheets, a shared text out of range an empty cell), so the
// file's structure is checked here first: its sector chains, and in the
// workbook stream every record, every sheet's start and end, and every
// shared-text index.

bool esXls(const QByteArray& c) {
    static const char firma[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return c.startsWith(QByteArray(firma, 8));
}

quint16 le16(const QByteArray& d, qsizetype i) { return quint16(uchar(d[i]) | uchar(d[i + 1]) << 8); }
quint32 le32(const QByteArray& d, qsizetype i) { return quint32(le16(d, i)) | quint32(le16(d, i + 2)) << 16; }

constexpr quint32 kFinCadena = 0xFFFFFFFE;

// The sectors of a chain, from `inicio` through `tabla`, joined: `tamano`
// bytes of them, or all when it is negative. A chain that leaves the file,
// loops or ends short is damage.
QByteArray cadena(quint32 inicio, const std::vector<quint32>& tabla, qint64 tamano,
                  const std::function<QByteArray(quint32)>& sector) {
    QByteArray r;
    size_t pasos = 0;
    for (quint32 s = inicio; s != kFinCadena && (tamano < 0 || r.size() < tamano); s = tabla[s]) {
        if (s >= tabla.size() || ++pasos > tabla.size())
            throw libroDanado(QStringLiteral("una cadena de sectores sale del fichero"));
        r += sector(s);
    }
    if (tamano >= 0) {
        if (r.size() < tamano)
            throw libroDanado(QStringLiteral("su libro está cortado"));
        r.truncate(qsizetype(tamano));
    }
    return r;
}

// The workbook stream ("Workbook", "Book" in the older files).
QByteArray flujoLibro(const QByteArray& d) {
    if (d.size() < 512)
        throw libroDanado(QStringLiteral("está cortado"));
    const int desplaza = le16(d, 0x1E);
    if ((desplaza != 9 && desplaza != 12) || le16(d, 0x20) != 6)
        throw libroDanado(QStringLiteral("su cabecera no es válida"));
    const qint64 tamSector = qint64(1) << desplaza;
    const qint64 sectores = (d.size() - tamSector) / tamSector;
    auto sector = [&](quint32 s) -> QByteArray {
        if (qint64(s) >= sectores)
            throw libroDanado(QStringLiteral("un sector está fuera del fichero"));
        return d.mid(qsizetype((qint64(s) + 1) * tamSector), qsizetype(tamSector));
    };
    // The allocation table: its sectors, 109 named in the header and the
    // rest in a chain of their own.
    std::vector<quint32> idsTabla;
    for (int i = 0; i < 109; ++i)
        if (const quint32 s = le32(d, 0x4C + 4 * i); s < 0xFFFFFFFA)
            idsTabla.push_back(s);
    qint64 guarda = sectores;
    for (quint32 s = le32(d, 0x44); s < 0xFFFFFFFA; s = le32(sector(s), qsizetype(tamSector - 4))) {
        if (--guarda < 0)
            throw libroDanado(QStringLiteral("su tabla de sectores da vueltas"));
        const QByteArray b = sector(s);
        for (qsizetype i = 0; i + 4 < b.size(); i += 4)
            if (const quint32 t = le32(b, i); t < 0xFFFFFFFA)
                idsTabla.push_back(t);
    }
    std::vector<quint32> tabla;
    for (quint32 s : idsTabla) {
        const QByteArray b = sector(s);
        for (qsizetype i = 0; i < b.size(); i += 4)
            tabla.push_back(le32(b, i));
    }
    const QByteArray directorio = cadena(le32(d, 0x30), tabla, -1, sector);
    qint64 inicioMini = -1, tamMini = 0, inicio = -1, tamano = 0;
    for (qsizetype e = 0; e + 128 <= directorio.size(); e += 128) {
        const int largo = std::min<int>(le16(directorio, e + 0x40), 64);
        const QString nombre = QString::fromUtf16(reinterpret_cast<const char16_t*>(directorio.constData() + e),
                                                  std::max(0, largo / 2 - 1));
        const int tipo = uchar(directorio[e + 0x42]);
        if (tipo == 5 && inicioMini < 0) {
            inicioMini = le32(directorio, e + 0x74);
            tamMini = le32(directorio, e + 0x78);
        } else if (tipo == 2 && inicio < 0 &&
                   (nombre == QStringLiteral("Workbook") || nombre == QStringLiteral("Book"))) {
            inicio = le32(directorio, e + 0x74);
            tamano = le32(directorio, e + 0x78);
        }
    }
    if (inicio < 0)
        throw libroDanado(QStringLiteral("no tiene libro dentro"));
    if (tamano >= le32(d, 0x38))
        return cadena(quint32(inicio), tabla, tamano, sector);
    // A small stream lives in the mini stream, by 64-byte sectors.
    if (inicioMini < 0)
        throw libroDanado(QStringLiteral("no tiene libro dentro"));
    const QByteArray mini = cadena(quint32(inicioMini), tabla, tamMini, sector);
    const QByteArray tablaMiniBytes = cadena(le32(d, 0x3C), tabla, -1, sector);
    std::vector<quint32> tablaMini;
    for (qsizetype i = 0; i + 4 <= tablaMiniBytes.size(); i += 4)
        tablaMini.push_back(le32(tablaMiniBytes, i));
    return cadena(quint32(inicio), tablaMini, tamano, [&](quint32 s) -> QByteArray {
        if ((qint64(s) + 1) * 64 > mini.size())
            throw libroDanado(QStringLiteral("un sector está fuera del fichero"));
        return mini.mid(qsizetype(s) * 64, 64);
    });
}

// The records of the workbook stream: each within it, the global part and
// every sheet from their start (BOF) to their end (EOF), every shared text
// a cell names among those the workbook holds.
void compruebaBiff(const QByteArray& w) {
    constexpr quint16 kBof8 = 0x0809, kEof = 0x000A, kHoja = 0x0085, kTextos = 0x00FC, kCeldaTexto = 0x00FD,
                      kTamano = 0x0200;
    // The records of one cell (a shared text, a number, an RK number, a
    // text, a formula, a boolean or error, a rich text, a blank) and of a
    // run of them (RK numbers, blanks): each begins with its row and column.
    static constexpr quint16 kCeldas[] = {0x00FD, 0x0203, 0x027E, 0x0204, 0x0006, 0x0205,
                                          0x00D6, 0x0201, 0x00BD, 0x00BE};
    // Among them besides a row (ROW): a block's index (DBCELL), a formula's
    // shared or array formula, table, text result and its continuation.
    constexpr quint16 kFila = 0x0208;
    static constexpr quint16 kEnTabla[] = {0x00D7, 0x04BC, 0x0221, 0x0236, 0x0207, 0x003C};
    // Walks a part from `desde` to its EOF; `cada` sees every record.
    auto recorre = [&](qsizetype desde, const std::function<void(quint16, qsizetype, quint16)>& cada) {
        bool primero = true;
        for (qsizetype i = desde;;) {
            if (i + 4 > w.size())
                throw libroDanado(QStringLiteral("su libro está cortado"));
            const quint16 tipo = le16(w, i), largo = le16(w, i + 2);
            if (i + 4 + largo > w.size())
                throw libroDanado(QStringLiteral("su libro está cortado"));
            if (primero && (tipo & 0x00FF) != 0x09)
                throw libroDanado(QStringLiteral("una de sus partes no empieza como debe"));
            primero = false;
            cada(tipo, i + 4, largo);
            if (tipo == kEof)
                return;
            i += 4 + largo;
        }
    };
    if (w.size() < 4 || le16(w, 0) != kBof8) {
        recorre(0, [](quint16, qsizetype, quint16) {});  // the older files: one sheet, no parts
        return;
    }
    std::vector<quint32> hojas;
    qint64 textos = -1;
    recorre(0, [&](quint16 tipo, qsizetype datos, quint16 largo) {
        if (tipo == kHoja && largo >= 6)
            hojas.push_back(le32(w, datos));
        else if (tipo == kTextos && largo >= 8)
            textos = le32(w, datos + 4);
    });
    if (hojas.empty())
        throw libroDanado(QStringLiteral("no tiene hojas"));
    // A sheet's size (DIMENSIONS) comes before its cells, and freexl sets
    // its cells aside by it: it bounds what the sheet may cost, and a cell
    // outside it is damage.
    for (quint32 h : hojas) {
        qint64 filas = -1, columnas = -1;
        // The rows and cells are one run of records: one of another kind
        // amid them is a cell record whose kind was damaged (freexl would
        // pass over the cell).
        int tabla = 0;  // 0 before the run, 1 in it, 2 after it
        recorre(qsizetype(h), [&](quint16 tipo, qsizetype datos, quint16 largo) {
            const bool esCelda = std::find(std::begin(kCeldas), std::end(kCeldas), tipo) != std::end(kCeldas);
            if (tipo == kFila && largo != 16)
                throw libroDanado(QStringLiteral("los registros de sus celdas están rotos"));
            if (esCelda || tipo == kFila) {
                if (tabla == 2)
                    throw libroDanado(QStringLiteral("los registros de sus celdas están rotos"));
                tabla = 1;
            } else if (tabla == 1 && std::find(std::begin(kEnTabla), std::end(kEnTabla), tipo) == std::end(kEnTabla)) {
                tabla = 2;
            }
            if (tipo == kTamano && largo >= 14) {
                filas = qint64(le32(w, datos + 4));
                columnas = le16(w, datos + 10);
                if (filas > kMaxFilasLibro || columnas > kMaxColumnasLibro)
                    throw libroGrande(QStringLiteral("una hoja dice tener más filas o columnas de las que se pueden leer"));
                if (filas * columnas > kMaxHuecosLibro)
                    throw libroGrande(QStringLiteral("una hoja dice tener más de %1 celdas").arg(cifra(kMaxHuecosLibro)));
            } else if (esCelda) {
                // The records of one size have it: a longer one would hide
                // the records after it.
                const int fijo = tipo == 0x00FD || tipo == 0x027E ? 10 : tipo == 0x0203 ? 14 : tipo == 0x0205 ? 8
                                                                                 : tipo == 0x0201 ? 6 : 0;
                if ((fijo != 0 && largo != fijo) || largo < 6 || filas < 0 || le16(w, datos) >= filas || le16(w, datos + 2) >= columnas)
                    throw libroDanado(QStringLiteral("una celda está fuera de su hoja"));
                if (tipo == kCeldaTexto && (largo < 10 || qint64(le32(w, datos + 6)) >= textos))
                    throw libroDanado(QStringLiteral("una celda nombra un texto que no existe"));
            }
        });
    }
}

// The first sheet of an .xls file into `hoja`.
void leeXls(const QString& ruta, const QByteArray& contenido, Hoja& hoja) {
    compruebaBiff(flujoLibro(contenido));
    const void* libro = nullptr;
    const QByteArray nombre = QFile::encodeName(ruta);
    if (freexl_open(nombre.constData(), &libro) != FREEXL_OK) {
        if (libro)
            freexl_close(libro);
        throw libroDanado();
    }
    struct Cierra {
        const void* l;
        ~Cierra() { freexl_close(l); }
    } cierra{libro};
    unsigned int info = 0;
    if (freexl_get_info(libro, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw ErrorLibro(QStringLiteral("está protegido con contraseña"));
    // A workbook always has a sheet: none read is damage.
    unsigned int nFilas = 0;
    unsigned short nColumnas = 0;
    if (freexl_get_info(libro, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0 ||
        freexl_select_active_worksheet(libro, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(libro, &nFilas, &nColumnas) != FREEXL_OK)
        throw libroDanado(QStringLiteral("no se puede leer su primera hoja"));
    for (unsigned int f = 0; f < nFilas; ++f)
        for (unsigned short c = 0; c < nColumnas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(libro, f, c, &v) != FREEXL_OK)
                throw libroDanado(QStringLiteral("no se puede leer una de sus celdas"));
            switch (v.type) {
            case FREEXL_CELL_INT:
                hoja.pon(f, c, double(v.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                hoja.pon(f, c, v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                hoja.pon(f, c, QString::fromUtf8(v.value.text_value));
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: {
                // "yyyy-mm-dd" (with " hh:mm:ss"), given as the .ods and
                // .xlsx readers give a date: its day.
                const QString t = QString::fromUtf8(v.value.text_value);
                const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
                hoja.pon(f, c, d.isValid() ? Celda(textoDia(d)) : Celda(t));
                break;
            }
            default:
                break;
            }
        }
}

}  // namespace

bool leeLibro(const QString& ruta, std::vector<Fila>* filas, QString* error) {
    auto falla = [&](const QString& texto) {
        if (error)
            *error = texto;
        return false;
    };
    // Only a regular file is opened: a FIFO or a device would block the
    // read or feed it without end.
    const QFileInfo info(ruta);
    if (info.exists() && !info.isFile())
        return falla(QStringLiteral("%1 no es un fichero normal; no se lee como libro.").arg(ruta));
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly))
        return falla(QStringLiteral("No se puede leer el libro %1: %2.").arg(ruta, razonSistema(errno)));
    const QString noEsLibro = QStringLiteral("%1 no es un libro de hojas de cálculo (.xlsx, .ods o .xls).").arg(ruta);
    // Everything is read on this thread, and whatever stops the reading
    // comes back as the reason: the workbook is taken whole or not at all.
    try {
        const QByteArray contenido = fichero.readAll();
        Hoja hoja;
        if (esXls(contenido)) {
            leeXls(ruta, contenido, hoja);
        } else if (contenido.startsWith("PK")) {
            Paquete p(contenido);
            QByteArray tipo;
            if (p.tiene(QStringLiteral("mimetype")) && p.parte(QStringLiteral("mimetype"), &tipo) &&
                !tipo.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
                return falla(noEsLibro);
            if (!tipo.isEmpty() || (p.tiene(QStringLiteral("content.xml")) && !p.tiene(QStringLiteral("[Content_Types].xml"))))
                leeOds(p, hoja);
            else if (esXlsx(p))
                leeXlsx(p, hoja);
            else
                return falla(noEsLibro);
        } else {
            return falla(noEsLibro);
        }
        std::vector<Fila> leidas = hoja.filas();
        if (filas)
            *filas = std::move(leidas);
        return true;
    } catch (const ErrorLibro& e) {
        return falla(QStringLiteral("No se pudo leer el libro %1: %2.").arg(ruta, e.motivo()));
    } catch (const std::bad_alloc&) {
        return falla(QStringLiteral("No se pudo leer el libro %1: no hay memoria bastante para leerlo.").arg(ruta));
    } catch (...) {
        return falla(QStringLiteral("No se pudo leer el libro %1: %2.").arg(ruta, libroDanado().motivo()));
    }
}

}  // namespace hoja
