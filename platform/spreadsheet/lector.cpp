#include "platform/spreadsheet/lector.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <cerrno>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/string_pool.hpp>
#include <freexl.h>

namespace hoja {

namespace {

namespace ss = orcus::spreadsheet;

class Compartidas : public ss::iface::import_shared_strings {
public:
    size_t append(std::string_view s) override {
        m_textos.push_back(QString::fromUtf8(s.data(), qsizetype(s.size())));
        return m_textos.size() - 1;
    }
    size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { m_segmentos += QString::fromUtf8(s.data(), qsizetype(s.size())); }
    size_t commit_segments() override {
        m_textos.push_back(std::move(m_segmentos));
        m_segmentos.clear();
        return m_textos.size() - 1;
    }
    QString texto(size_t i) const { return i < m_textos.size() ? m_textos[i] : QString(); }

private:
    std::vector<QString> m_textos;
    QString m_segmentos;
};

// Collects one sheet; a sheet after the first is read into nothing.
class Hoja;

// A formula cell: only the value it last showed is kept.
class Formula : public ss::iface::import_formula {
public:
    explicit Formula(Hoja& hoja) : m_hoja(hoja) {}
    void set_position(ss::row_t fila, ss::col_t col) override {
        m_fila = fila;
        m_col = col;
        m_valor = Celda();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view v) override { m_valor = QString::fromUtf8(v.data(), qsizetype(v.size())); }
    void set_result_value(double v) override { m_valor = v; }
    void set_result_bool(bool v) override { m_valor = v ? 1 : 0; }
    void set_result_empty() override { m_valor = Celda(); }
    void commit() override;

private:
    Hoja& m_hoja;
    ss::row_t m_fila = 0;
    ss::col_t m_col = 0;
    Celda m_valor;
};

class Hoja : public ss::iface::import_sheet {
public:
    Hoja(const Compartidas& compartidas, std::vector<Fila>* filas) : m_compartidas(compartidas), m_filas(filas) {}
    ss::iface::import_formula* get_formula() override { return &m_formula; }
    void set_auto(ss::row_t f, ss::col_t c, std::string_view s) override {
        pon(f, c, QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
    void set_string(ss::row_t f, ss::col_t c, ss::string_id_t i) override { pon(f, c, m_compartidas.texto(i)); }
    void set_value(ss::row_t f, ss::col_t c, double v) override { pon(f, c, v); }
    void set_bool(ss::row_t f, ss::col_t c, bool v) override { pon(f, c, v ? 1 : 0); }
    void set_date_time(ss::row_t f, ss::col_t c, int ano, int mes, int dia, int, int, double) override {
        pon(f, c, QDate(ano, mes, dia).toString(QStringLiteral("dd/MM/yyyy")));
    }
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t f, ss::col_t c, ss::row_t n) override {
        if (!m_filas || f < 0 || size_t(f) >= m_filas->size() || c < 0 || size_t(c) >= (*m_filas)[size_t(f)].size())
            return;
        const Celda valor = (*m_filas)[size_t(f)][size_t(c)];
        for (ss::row_t i = 1; i <= n; ++i)
            pon(f + i, c, valor);
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

    void pon(ss::row_t f, ss::col_t c, const Celda& valor) {
        if (!m_filas || f < 0 || c < 0)
            return;
        if (size_t(f) >= m_filas->size())
            m_filas->resize(size_t(f) + 1);
        Fila& fila = (*m_filas)[size_t(f)];
        if (size_t(c) >= fila.size())
            fila.resize(size_t(c) + 1);
        fila[size_t(c)] = valor;
    }

private:
    const Compartidas& m_compartidas;
    std::vector<Fila>* m_filas;
    Formula m_formula{*this};
};

void Formula::commit() { m_hoja.pon(m_fila, m_col, m_valor); }

// Cell references of the form "A1" or "$A$1" (ranges "A1:D4"), the form
// the workbook's parts name cells in.
class Referencias : public ss::iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view a) override {
        ss::src_address_t r{0, 0, 0};
        size_t i = 0;
        auto salta = [&] {
            if (i < a.size() && a[i] == '$')
                ++i;
        };
        salta();
        int col = 0;
        for (; i < a.size() && a[i] >= 'A' && a[i] <= 'Z'; ++i)
            col = col * 26 + (a[i] - 'A' + 1);
        salta();
        int fila = 0;
        for (; i < a.size() && a[i] >= '0' && a[i] <= '9'; ++i)
            fila = fila * 10 + (a[i] - '0');
        if (col == 0 || fila == 0 || i != a.size())
            throw std::invalid_argument("referencia de celda no válida: " + std::string(a));
        r.row = fila - 1;
        r.column = col - 1;
        return r;
    }
    ss::src_range_t resolve_range(std::string_view r) override {
        const size_t dos = r.find(':');
        if (dos == std::string_view::npos) {
            const ss::src_address_t a = resolve_address(r);
            return {a, a};
        }
        return {resolve_address(r.substr(0, dos)), resolve_address(r.substr(dos + 1))};
    }
};

class Fabrica : public ss::iface::import_factory {
public:
    explicit Fabrica(std::vector<Fila>* filas) : m_filas(filas) {}
    ss::iface::import_shared_strings* get_shared_strings() override { return &m_compartidas; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override {
        return &m_referencias;
    }
    ss::iface::import_sheet* append_sheet(ss::sheet_t indice, std::string_view nombre) override {
        m_hojas.push_back(std::make_unique<Hoja>(m_compartidas, indice == 0 ? m_filas : nullptr));
        m_nombres.emplace_back(nombre);
        return m_hojas.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view nombre) override {
        for (size_t i = 0; i < m_nombres.size(); ++i)
            if (m_nombres[i] == nombre)
                return m_hojas[i].get();
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t indice) override {
        return indice >= 0 && size_t(indice) < m_hojas.size() ? m_hojas[size_t(indice)].get() : nullptr;
    }
    // The .ods reader files its number and date styles here (it does not
    // check for a missing store); nothing reads them back.
    ss::iface::import_styles* get_styles() override { return &m_importaEstilos; }
    void finalize() override {}

private:
    orcus::string_pool m_cadenas;
    ss::styles m_estilos;
    ss::import_styles m_importaEstilos{m_estilos, m_cadenas};
    std::vector<Fila>* m_filas;
    Compartidas m_compartidas;
    Referencias m_referencias;
    std::vector<std::unique_ptr<Hoja>> m_hojas;
    std::vector<std::string> m_nombres;
};

// --- .xlsx ---------------------------------------------------------------------
//
// The library's .xlsx filter reads neither a sheet its workbook names by an
// absolute part name ("/xl/worksheets/sheet1.xml", as openpyxl writes) nor
// inline-string cells (libxlsxwriter's constant-memory mode): the package is
// read here, through the library's zip reader, with the values a cell last
// showed.

constexpr int kMaxFilas = 1048576;  // what a sheet holds

// A fault of the package, told in Spanish.
struct ErrorLibro : std::runtime_error {
    explicit ErrorLibro(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
};
constexpr int kMaxColumnas = 16384;

const QString kRelaciones = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kRelacionesEstrictas = QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships");

class Paquete {
public:
    explicit Paquete(const QByteArray& datos)
        : m_flujo(reinterpret_cast<const uint8_t*>(datos.constData()), size_t(datos.size())), m_zip(&m_flujo) {
        m_zip.load();
    }
    // A part by its name (no leading "/"); empty and false when missing.
    bool parte(const QString& nombre, QByteArray* datos) const {
        std::vector<unsigned char> buf;
        const std::string n = nombre.toStdString();
        if (!m_zip.read_file_entry(n, buf))
            return false;
        // The zip reader ends what it gives with a NUL of its own.
        if (!buf.empty() && buf.back() == 0)
            buf.pop_back();
        *datos = QByteArray(reinterpret_cast<const char*>(buf.data()), qsizetype(buf.size()));
        return true;
    }

private:
    orcus::zip_archive_stream_blob m_flujo;
    orcus::zip_archive m_zip;
};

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
std::vector<Relacion> relacionesDe(const Paquete& p, const QString& parte) {
    std::vector<Relacion> r;
    QByteArray datos;
    const QString carpeta = carpetaDe(parte);
    if (!p.parte(carpeta + QStringLiteral("_rels/") + parte.mid(carpeta.size()) + QStringLiteral(".rels"), &datos))
        return r;
    QXmlStreamReader x(datos);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != QStringLiteral("Relationship"))
            continue;
        const QXmlStreamAttributes a = x.attributes();
        if (a.value(QStringLiteral("TargetMode")) != QStringLiteral("External"))
            r.push_back({a.value(QStringLiteral("Id")).toString(), a.value(QStringLiteral("Type")).toString(),
                         resuelve(carpeta, a.value(QStringLiteral("Target")).toString())});
    }
    return r;
}

const Relacion* porTipo(const std::vector<Relacion>& r, const QString& final) {
    for (const Relacion& x : r)
        if (x.tipo.endsWith(final))
            return &x;
    return nullptr;
}

void fallaXml(const QXmlStreamReader& x, const QString& parte) {
    if (x.hasError())
        throw ErrorLibro(QStringLiteral("la parte %1 no es XML válido (línea %2)").arg(parte).arg(x.lineNumber()));
}

// The text of an <si> or <is>: its <t> runs, phonetic runs left out.
QString textoRico(QXmlStreamReader& x) {
    QString t;
    const QString fin = x.name().toString();
    int fonetico = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QStringLiteral("rPh"))
                ++fonetico;
            else if (x.name() == QStringLiteral("t") && fonetico == 0)
                t += x.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (x.isEndElement()) {
            if (x.name() == QStringLiteral("rPh"))
                --fonetico;
            else if (x.name() == fin)
                break;
        }
    }
    return t;
}

std::vector<QString> compartidasDe(const Paquete& p, const QString& parte) {
    std::vector<QString> r;
    QByteArray datos;
    if (parte.isEmpty() || !p.parte(parte, &datos))
        return r;
    QXmlStreamReader x(datos);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QStringLiteral("si"))
            r.push_back(textoRico(x));
    }
    fallaXml(x, parte);
    return r;
}

// "C7" as (6, 2); false when it is no cell reference.
bool celdaDe(QStringView ref, int* fila, int* col) {
    qsizetype i = 0;
    long long c = 0, f = 0;
    for (; i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z' && c <= kMaxColumnas; ++i)
        c = c * 26 + (ref[i].unicode() - u'A' + 1);
    const qsizetype letras = i;
    for (; i < ref.size() && ref[i] >= u'0' && ref[i] <= u'9' && f <= kMaxFilas; ++i)
        f = f * 10 + (ref[i].unicode() - u'0');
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
std::vector<bool> formatosFechaDe(const Paquete& p, const QString& parte) {
    std::vector<bool> r;
    QByteArray datos;
    if (parte.isEmpty() || !p.parte(parte, &datos))
        return r;
    QXmlStreamReader x(datos);
    QHash<int, QString> propios;
    bool enCeldas = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QXmlStreamAttributes a = x.attributes();
            if (x.name() == QStringLiteral("numFmt")) {
                propios.insert(a.value(QStringLiteral("numFmtId")).toInt(),
                               a.value(QStringLiteral("formatCode")).toString());
            } else if (x.name() == QStringLiteral("cellXfs")) {
                enCeldas = true;
            } else if (enCeldas && x.name() == QStringLiteral("xf")) {
                const int id = a.value(QStringLiteral("numFmtId")).toInt();
                r.push_back(esFormatoFecha(id, propios.value(id)));
            }
        } else if (x.isEndElement() && x.name() == QStringLiteral("cellXfs")) {
            enCeldas = false;
        }
    }
    fallaXml(x, parte);
    return r;
}

// A date cell's serial number as the day it shows, "dd/mm/yyyy"; empty
// when the number is no day a sheet holds. The day of the fraction is
// kept, its time left out, as the .ods and .xls readers give a date.
QString textoFecha(double serie, bool desde1904) {
    if (!std::isfinite(serie) || serie < 0 || serie >= 2958466)
        return QString();
    const QDate cero = desde1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return cero.addDays(qint64(std::floor(serie))).toString(QStringLiteral("dd/MM/yyyy"));
}

// What the workbook part tells the sheets: the date system and the cell
// formats that show a date.
struct Estilos {
    std::vector<bool> fechas;
    bool desde1904 = false;
    bool esFecha(const QStringView s) const {
        bool ok = false;
        const qlonglong i = s.toLongLong(&ok);
        return ok && i >= 0 && size_t(i) < fechas.size() && fechas[size_t(i)];
    }
};

void leeHojaXlsx(const QByteArray& datos, const QString& parte, const std::vector<QString>& compartidas,
                 const Estilos& estilos, Hoja& hoja) {
    QXmlStreamReader x(datos);
    int fila = -1, col = -1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QStringLiteral("row")) {
            bool ok = false;
            const int r = x.attributes().value(QStringLiteral("r")).toInt(&ok);
            fila = ok && r >= 1 && r <= kMaxFilas ? r - 1 : fila + 1;
            col = -1;
        } else if (x.name() == QStringLiteral("c")) {
            const QXmlStreamAttributes a = x.attributes();
            int f = fila, c = col + 1;
            if (a.hasAttribute(QStringLiteral("r")) && !celdaDe(a.value(QStringLiteral("r")), &f, &c))
                throw ErrorLibro(QStringLiteral("referencia de celda no válida en %1: %2")
                                     .arg(parte, a.value(QStringLiteral("r")).toString()));
            fila = std::max(f, 0);
            col = c;
            const QString tipo = a.value(QStringLiteral("t")).toString();
            const bool fecha = estilos.esFecha(a.value(QStringLiteral("s")));
            QString valor;
            bool hayValor = false;
            while (!x.atEnd()) {
                x.readNext();
                if (x.isEndElement() && x.name() == QStringLiteral("c"))
                    break;
                if (!x.isStartElement())
                    continue;
                if (x.name() == QStringLiteral("v")) {
                    valor = x.readElementText();
                    hayValor = true;
                } else if (x.name() == QStringLiteral("is")) {
                    valor = textoRico(x);
                    hayValor = true;
                }
            }
            if (!hayValor || col >= kMaxColumnas)
                continue;
            if (tipo == QStringLiteral("s")) {
                bool ok = false;
                const qlonglong i = valor.toLongLong(&ok);
                if (ok && i >= 0 && size_t(i) < compartidas.size())
                    hoja.pon(fila, col, compartidas[size_t(i)]);
            } else if (tipo == QStringLiteral("d")) {
                // An ISO 8601 date ("2024-03-15T10:30:00"), given as a date.
                const QDate d = QDate::fromString(valor.left(10), QStringLiteral("yyyy-MM-dd"));
                hoja.pon(fila, col, d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : valor);
            } else if (tipo == QStringLiteral("inlineStr") || tipo == QStringLiteral("str") ||
                       tipo == QStringLiteral("e")) {
                hoja.pon(fila, col, valor);
            } else if (tipo == QStringLiteral("b")) {
                hoja.pon(fila, col, valor.trimmed() == QStringLiteral("0") ? 0 : 1);
            } else if (!valor.isEmpty()) {
                bool ok = false;
                const double n = valor.toDouble(&ok);
                const QString dia = ok && fecha ? textoFecha(n, estilos.desde1904) : QString();
                hoja.pon(fila, col, !dia.isEmpty() ? Celda(dia) : ok ? Celda(n) : Celda(valor));
            }
        }
    }
    fallaXml(x, parte);
}

// The first sheet of an .xlsx package into `filas`.
void leeXlsx(const QByteArray& contenido, std::vector<Fila>* filas) {
    const Paquete p(contenido);
    const std::vector<Relacion> raiz = relacionesDe(p, QString());
    const Relacion* documento = porTipo(raiz, QStringLiteral("/officeDocument"));
    const QString libro = documento ? documento->destino : QStringLiteral("xl/workbook.xml");
    QByteArray datos;
    if (!p.parte(libro, &datos))
        throw ErrorLibro(QStringLiteral("falta la parte %1").arg(libro));
    QString id;
    Estilos estilos;
    {
        QXmlStreamReader x(datos);
        while (!x.atEnd() && id.isEmpty()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QStringLiteral("workbookPr")) {
                const QStringView v = x.attributes().value(QStringLiteral("date1904"));
                estilos.desde1904 = v == QStringLiteral("1") || v == QStringLiteral("true");
            }
            if (x.isStartElement() && x.name() == QStringLiteral("sheet"))
                for (const QXmlStreamAttribute& a : x.attributes())
                    if (a.name() == QStringLiteral("id") &&
                        (a.namespaceUri() == kRelaciones || a.namespaceUri() == kRelacionesEstrictas))
                        id = a.value().toString();
        }
        fallaXml(x, libro);
    }
    const std::vector<Relacion> relaciones = relacionesDe(p, libro);
    const Relacion* compartidas = porTipo(relaciones, QStringLiteral("/sharedStrings"));
    const Relacion* estilosParte = porTipo(relaciones, QStringLiteral("/styles"));
    estilos.fechas = formatosFechaDe(p, estilosParte ? estilosParte->destino : QString());
    Compartidas vacias;
    Hoja hoja(vacias, filas);
    for (const Relacion& r : relaciones)
        if (!id.isEmpty() && r.id == id) {
            if (!p.parte(r.destino, &datos))
                throw ErrorLibro(QStringLiteral("falta la hoja %1").arg(r.destino));
            leeHojaXlsx(datos, r.destino, compartidasDe(p, compartidas ? compartidas->destino : QString()), estilos,
                        hoja);
            return;
        }
}

// --- .xls -----------------------------------------------------------------------
//
// The old binary workbooks (BIFF inside an OLE2 compound file) through
// freexl, which reads cells and nothing else: no macro or formula runs.

bool esXls(const QByteArray& c) {
    static const char firma[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return c.startsWith(QByteArray(firma, 8));
}

// The first sheet of an .xls file; the reason in Spanish when it fails.
bool leeXls(const QString& ruta, std::vector<Fila>* filas, QString* motivo) {
    const void* libro = nullptr;
    const QByteArray nombre = QFile::encodeName(ruta);
    if (freexl_open(nombre.constData(), &libro) != FREEXL_OK) {
        if (libro)
            freexl_close(libro);
        *motivo = QStringLiteral("está dañado o no es un libro válido");
        return false;
    }
    struct Cierra {
        const void* l;
        ~Cierra() { freexl_close(l); }
    } cierra{libro};
    unsigned int info = 0;
    if (freexl_get_info(libro, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        *motivo = QStringLiteral("está protegido con contraseña");
        return false;
    }
    if (freexl_get_info(libro, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0)
        return true;  // no sheet: no rows
    unsigned int nFilas = 0;
    unsigned short nColumnas = 0;
    if (freexl_select_active_worksheet(libro, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(libro, &nFilas, &nColumnas) != FREEXL_OK) {
        *motivo = QStringLiteral("no se puede leer su primera hoja");
        return false;
    }
    Compartidas vacias;
    Hoja hoja(vacias, filas);
    for (unsigned int f = 0; f < nFilas && f < unsigned(kMaxFilas); ++f)
        for (unsigned short c = 0; c < nColumnas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(libro, f, c, &v) != FREEXL_OK)
                continue;
            switch (v.type) {
            case FREEXL_CELL_INT:
                hoja.pon(int(f), c, double(v.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                hoja.pon(int(f), c, v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                hoja.pon(int(f), c, QString::fromUtf8(v.value.text_value));
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: {
                // "yyyy-mm-dd" (with " hh:mm:ss"), given as the .ods and
                // .xlsx readers give a date: its day.
                const QString t = QString::fromUtf8(v.value.text_value);
                const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
                hoja.pon(int(f), c, d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t);
                break;
            }
            default:
                break;
            }
        }
    return true;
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
    const QByteArray contenido = fichero.readAll();
    const auto* datos = reinterpret_cast<const unsigned char*>(contenido.constData());
    std::vector<Fila> leidas;
    Fabrica fabrica(&leidas);
    // Whatever the libraries throw comes back as a message: the detail of
    // our own reading is Spanish, the library's is not shown.
    try {
        if (esXls(contenido)) {
            QString motivo;
            if (!leeXls(ruta, &leidas, &motivo))
                return falla(QStringLiteral("No se pudo leer el libro %1: %2.").arg(ruta, motivo));
        } else if (orcus::orcus_xlsx::detect(datos, size_t(contenido.size())))
            leeXlsx(contenido, &leidas);
        else if (orcus::orcus_ods::detect(datos, size_t(contenido.size())))
            orcus::orcus_ods(&fabrica).read_stream(std::string_view(contenido.constData(), size_t(contenido.size())));
        else
            return falla(QStringLiteral("%1 no es un libro de hojas de cálculo (.xlsx, .ods o .xls).").arg(ruta));
    } catch (const ErrorLibro& e) {
        return falla(QStringLiteral("No se pudo leer el libro %1: %2.").arg(ruta, QString::fromUtf8(e.what())));
    } catch (...) {
        return falla(QStringLiteral("No se pudo leer el libro %1: está dañado o no es un libro válido.").arg(ruta));
    }
    for (Fila& f : leidas)
        while (!f.empty() && f.back().vacia())
            f.pop_back();
    if (filas)
        *filas = std::move(leidas);
    return true;
}

}  // namespace hoja
