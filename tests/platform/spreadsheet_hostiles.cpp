// Workbooks from outside as they really come: every cell type of an .ods
// saved by LibreOffice, and damaged or hostile workbooks, each refused
// whole with its reason, quickly and without growing memory first.
//
// tests/platform/libros/tipos.ods and precios.xls were saved by LibreOffice
// Calc 7.4, headless, from the flat documents written by hand in
// tests/platform/libros/fuentes: "soffice --headless --convert-to ods
// tipos.fods" and "soffice --headless --convert-to 'xls:MS Excel 97'
// precios.fods". The hostile workbooks are written here, small, by the
// table below.

#include "platform/spreadsheet/lector.h"
#include "platform/spreadsheet/paquete.h"
#include "tests/common/entorno_prueba.h"
#include "tests/platform/bytes_prueba.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

QString rutaFuente(const char* nombre) {
    return entorno::fuente(QStringLiteral("tests/platform/libros/") + QLatin1String(nombre));
}

QByteArray leeFuente(const char* nombre) {
    QFile f(rutaFuente(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(HojaLectorOds, CadaTipoDeCeldaQueGuardaLibreOffice) {
    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(rutaFuente("tipos.ods"), &filas, &error)) << error.toStdString();
    // Empty rows at the end are left out; the second sheet is not read.
    ASSERT_EQ(filas.size(), 8u);
    auto celda = [&](size_t f, size_t c) { return c < filas[f].size() ? filas[f][c] : hoja::Celda(); };
    auto numero = [&](size_t f, size_t c, double n) {
        EXPECT_TRUE(celda(f, c).esNumero()) << f << "," << c;
        EXPECT_EQ(celda(f, c).numero(), n) << f << "," << c;
    };
    auto texto = [&](size_t f, size_t c, const QString& t) {
        EXPECT_TRUE(celda(f, c).esTexto()) << f << "," << c;
        EXPECT_EQ(celda(f, c).texto(), t) << f << "," << c;
    };
    texto(0, 0, QStringLiteral("Código"));
    texto(0, 11, QStringLiteral("Nota"));
    texto(1, 0, QStringLiteral("A-1"));
    numero(1, 1, 12.5);  // currency
    numero(1, 2, 0.21);  // percentage
    texto(1, 3, QStringLiteral("14:30:15"));  // time
    numero(1, 4, 1);  // boolean
    texto(1, 5, QStringLiteral("15/03/2024"));
    numero(1, 6, 3);
    texto(1, 7, QStringLiteral("A-1 Tornillo"));  // a formula's text
    numero(1, 8, 37.5);  // a formula's currency
    numero(1, 9, 1);  // a formula's boolean
    texto(1, 10, QStringLiteral("#DIV/0!"));  // a formula's error, as it shows
    // Two paragraphs, runs of spaces kept; the cell's comment is no value.
    texto(1, 11, QStringLiteral("dos   espacios\nsegunda línea"));
    numero(2, 1, -0.75);
    texto(2, 3, QStringLiteral("08:05:00"));
    numero(2, 4, 0);
    texto(2, 5, QStringLiteral("31/12/2023"));
    ASSERT_EQ(filas[2].size(), 9u);  // a value repeated over three cells
    for (size_t c = 6; c < 9; ++c)
        numero(2, c, 7);
    texto(3, 0, QStringLiteral("unidas"));  // merged over the covered cell
    EXPECT_TRUE(celda(3, 1).vacia());
    texto(3, 2, QStringLiteral("tras unidas"));
    texto(4, 0, QStringLiteral("igual"));
    texto(5, 0, QStringLiteral("igual"));
    EXPECT_TRUE(filas[6].empty());
    ASSERT_EQ(filas[7].size(), 3u);
    numero(7, 2, 1e20);
}

// --- hostile workbooks ---------------------------------------------------------

struct Parte {
    Parte(const QByteArray& n, const QByteArray& d, bool c = true) : nombre(n), datos(d), comprimida(c) {}
    QByteArray nombre, datos;
    bool comprimida;
    qint64 tamanoDicho = -1;  // the size the directory gives, when it lies
    bool cifrada = false;
    QByteArray crcDe;  // the contents whose CRC the directory gives, when it lies
    // Contents deflated already (desinflaRepetido), of this size and CRC.
    QByteArray desinflados;
    quint32 tamanoDesinflado = 0, crcDesinflado = 0;
};

using bytesPrueba::pon16;
using bytesPrueba::pon32;

QByteArray desinfla(const QByteArray& d) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray r(qsizetype(deflateBound(&z, uLong(d.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.constData()));
    z.avail_in = uInt(d.size());
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = uInt(r.size());
    deflate(&z, Z_FINISH);
    r.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return r;
}

quint32 crc(const QByteArray& d) { return quint32(crc32(0, reinterpret_cast<const Bytef*>(d.constData()), uInt(d.size()))); }

// A piece deflated on its own and flushed to a byte's end, the last one
// ending the stream: pieces so deflated, joined, are one stream.
QByteArray desinflaPieza(const QByteArray& d, bool ultima) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray r(qsizetype(deflateBound(&z, uLong(d.size()))) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.constData()));
    z.avail_in = uInt(d.size());
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = uInt(r.size());
    deflate(&z, ultima ? Z_FINISH : Z_FULL_FLUSH);
    r.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return r;
}

// A part of `cabeza`, `cuerpo` n times and `cola`, deflated at the cost of
// one `cuerpo`: a part of tens of megabytes made in milliseconds.
Parte desinflaRepetido(const QByteArray& nombre, const QByteArray& cabeza, const QByteArray& cuerpo, int n,
                       const QByteArray& cola) {
    Parte p(nombre, {});
    p.desinflados = desinflaPieza(cabeza, false) + desinflaPieza(cuerpo, false).repeated(n) + desinflaPieza(cola, true);
    uLong suma = crc32(0, reinterpret_cast<const Bytef*>(cabeza.constData()), uInt(cabeza.size()));
    const uLong sumaCuerpo = crc32(0, reinterpret_cast<const Bytef*>(cuerpo.constData()), uInt(cuerpo.size()));
    for (int i = 0; i < n; ++i)
        suma = crc32_combine(suma, sumaCuerpo, z_off_t(cuerpo.size()));
    p.crcDesinflado = quint32(crc32_combine(suma, crc(cola), z_off_t(cola.size())));
    p.tamanoDesinflado = quint32(cabeza.size() + qint64(cuerpo.size()) * n + cola.size());
    return p;
}

// The zip64 end of a package: its end record and the locator naming it
// before the plain end record, whose counts and places then say "see the
// zip64 record". What the record or locator give, when they lie.
struct Fin64 {
    quint64 inicio = ~0ULL, tamano = ~0ULL, donde = ~0ULL;  // ~0: the true one
};

void pon64(QByteArray& b, quint64 v) {
    pon32(b, quint32(v));
    pon32(b, quint32(v >> 32));
}

QByteArray zip(const std::vector<Parte>& partes, const Fin64* fin64 = nullptr) {
    QByteArray cuerpo, indice;
    for (const Parte& p : partes) {
        const bool hechos = !p.desinflados.isNull();
        const QByteArray datos = hechos ? p.desinflados : p.comprimida ? desinfla(p.datos) : p.datos;
        const quint32 tamano = p.tamanoDicho >= 0 ? quint32(p.tamanoDicho)
                             : hechos             ? p.tamanoDesinflado
                                                  : quint32(p.datos.size());
        const quint32 suma = hechos ? p.crcDesinflado : crc(p.crcDe.isNull() ? p.datos : p.crcDe);
        auto cabecera = [&](QByteArray& b) {
            pon16(b, 20);
            pon16(b, p.cifrada ? 1 : 0);
            pon16(b, p.comprimida ? 8 : 0);
            pon32(b, 0);  // time and date
            pon32(b, suma);
            pon32(b, quint32(datos.size()));
            pon32(b, tamano);
            pon16(b, quint32(p.nombre.size()));
            pon16(b, 0);
        };
        const quint32 desde = quint32(cuerpo.size());
        pon32(cuerpo, 0x04034b50);
        cabecera(cuerpo);
        cuerpo += p.nombre + datos;
        pon32(indice, 0x02014b50);
        pon16(indice, 20);
        cabecera(indice);
        pon16(indice, 0);  // comment
        pon32(indice, 0);  // disk, attributes
        pon32(indice, 0);
        pon32(indice, desde);
        indice += p.nombre;
    }
    QByteArray r = cuerpo + indice;
    if (fin64) {
        const quint64 donde = quint64(r.size());
        auto o = [](quint64 dado, quint64 cierto) { return dado == ~0ULL ? cierto : dado; };
        pon32(r, 0x06064b50);
        pon64(r, 44);
        pon32(r, 45 | 45 << 16);  // versions
        pon64(r, 0);  // disks
        pon64(r, partes.size());
        pon64(r, partes.size());
        pon64(r, o(fin64->tamano, quint64(indice.size())));
        pon64(r, o(fin64->inicio, quint64(cuerpo.size())));
        pon32(r, 0x07064b50);
        pon32(r, 0);
        pon64(r, o(fin64->donde, donde));
        pon32(r, 1);
    }
    pon32(r, 0x06054b50);
    pon32(r, 0);
    pon16(r, fin64 ? 0xFFFF : quint32(partes.size()));
    pon16(r, fin64 ? 0xFFFF : quint32(partes.size()));
    pon32(r, fin64 ? 0xFFFFFFFF : quint32(indice.size()));
    pon32(r, fin64 ? 0xFFFFFFFF : quint32(cuerpo.size()));
    pon16(r, 0);
    return r;
}

// An .xlsx of one sheet (the rows of its sheetData) and its shared texts.
std::vector<Parte> partesXlsx(const QByteArray& filas, const QByteArray& textos = "<si><t>Tornillo</t></si>") {
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    return {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"xl/workbook.xml", "<workbook " + ns + " xmlns:r=\"" + rel + "\"><sheets><sheet name=\"H\" sheetId=\"1\" "
                            "r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "</Relationships>"},
        {"xl/sharedStrings.xml", "<sst " + ns + ">" + textos + "</sst>"},
        {"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData>" + filas + "</sheetData></worksheet>"},
    };
}
QByteArray xlsx(const QByteArray& filas, const QByteArray& textos = "<si><t>Tornillo</t></si>") {
    return zip(partesXlsx(filas, textos));
}

const QByteArray kFilaBuena = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>5</v></c></row>";

// The good .xlsx with one place of its zip64 end given as `valor`.
QByteArray zip64Con(quint64 Fin64::*campo, quint64 valor) {
    Fin64 f;
    f.*campo = valor;
    return zip(partesXlsx(kFilaBuena), &f);
}

// An .ods of one sheet (the rows of its table), its content as given.
std::vector<Parte> partesOds(const QByteArray& filas) {
    return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
            {"content.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
             "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
             "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
             "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
             "<table:table table:name=\"H\">" + filas + "</table:table></office:spreadsheet></office:body>"
             "</office:document-content>"}};
}
QByteArray ods(const QByteArray& filas) { return zip(partesOds(filas)); }

const QByteArray kFilaBuenaOds = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Tornillo"
                                 "</text:p></table:table-cell><table:table-cell office:value-type=\"float\" "
                                 "office:value=\"5\"/></table:table-row>";

QByteArray repite(const QByteArray& a, int n) { return a.repeated(n); }

// The .xls LibreOffice saved, with the first record of a kind changed.
QByteArray xlsCambiado(const QByteArray& registro, int desde, const QByteArray& nuevo) {
    QByteArray d = leeFuente("precios.xls");
    const qsizetype i = d.indexOf(registro);
    if (i >= 0)
        d.replace(i + desde, nuevo.size(), nuevo);
    return d;
}

const QString kDanado = QStringLiteral("está dañado o no es un libro válido");
const QString kGrande = QStringLiteral("es demasiado grande para leerlo: ");

struct Hostil {
    const char* nombre;
    const char* extension;
    std::function<QByteArray()> hace;
    QString motivo;  // what the reason says, after "No se pudo leer el libro <ruta>: "
};

TEST(HojaLectorHostil, LasBasesDeLaTablaSeLeen) {
    const Fin64 fin64;
    const std::vector<std::pair<const char*, QByteArray>> bases = {
        {"base.xlsx", xlsx(kFilaBuena)},
        {"base.ods", ods(kFilaBuenaOds)},
        {"base_zip64.xlsx", zip(partesXlsx(kFilaBuena), &fin64)}};
    for (const auto& [nombre, datos] : bases) {
        const QString ruta = entorno::ruta(QString::fromLatin1(nombre));
        entorno::escribe(QString::fromLatin1(nombre), datos);
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(hoja::leeLibro(ruta, &filas, &error)) << nombre << ": " << error.toStdString();
        ASSERT_EQ(filas.size(), 1u);
        ASSERT_EQ(filas[0].size(), 2u);
        EXPECT_EQ(filas[0][0].texto(), QStringLiteral("Tornillo"));
        EXPECT_EQ(filas[0][1].numero(), 5);
    }
}

// A package of another kind (a text document) is no workbook, nor a
// damaged one.
TEST(HojaLectorHostil, UnPaqueteDeOtraClaseNoEsUnLibro) {
    const std::vector<std::pair<const char*, std::vector<Parte>>> otros = {
        {"texto.docx",
         {{"[Content_Types].xml", "<Types><Override PartName=\"/word/document.xml\" ContentType=\"application/"
                                  "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
          {"word/document.xml", "<document/>"}}},
        {"texto.odt", {{"mimetype", "application/vnd.oasis.opendocument.text", false}, {"content.xml", "<a/>"}}},
    };
    for (const auto& [nombre, partes] : otros) {
        entorno::escribe(QString::fromLatin1(nombre), zip(partes));
        const QString ruta = entorno::ruta(QString::fromLatin1(nombre));
        QString error;
        EXPECT_FALSE(hoja::leeLibro(ruta, nullptr, &error));
        EXPECT_EQ(error, ruta + QStringLiteral(" no es un libro de hojas de cálculo (.xlsx, .ods o .xls)."));
    }
}

// A part is parsed a batch of tokens at a time, and the parser hands one
// text over in pieces (at a reference, a line end, a CDATA section): in a
// sheet far longer than a batch, every text comes back whole, and nothing
// of one cell runs into the next.
TEST(HojaLectorHostil, LosTextosQueElAnalisisPartaSeLeenEnteros) {
    const int n = 1500;
    QByteArray filasXlsx, textosXlsx, filasOds;
    for (int i = 0; i < n; ++i) {
        const QByteArray k = QByteArray::number(i), r = QByteArray::number(i + 1);
        textosXlsx += "<si><r><t>Tornillo &amp; tuerca " + k + "</t></r><rPh><t>no</t></rPh>"
                      "<r><t xml:space=\"preserve\">\n&#241;<![CDATA[<" + k + ">]]></t></r></si>";
        filasXlsx += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + k + "</v></c><c r=\"B" + r +
                     "\" t=\"inlineStr\"><is><t>l&#237;nea\n" + k + "</t></is></c><c r=\"C" + r + "\"><v>" + k +
                     ".5</v></c></row>";
        filasOds += "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Tornillo &amp; "
                    "tuerca " + k + "</text:p><text:p>&#241;<text:s text:c=\"2\"/><![CDATA[<" + k + ">]]></text:p>"
                    "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>l&#237;nea</text:p>"
                    "<text:p>" + k + "</text:p></table:table-cell><table:table-cell office:value-type=\"float\" "
                    "office:value=\"" + k + ".5\"/></table:table-row>";
    }
    const std::vector<std::pair<const char*, QByteArray>> libros = {
        {"largo.xlsx", xlsx(filasXlsx, textosXlsx)}, {"largo.ods", ods(filasOds)}};
    for (const auto& [nombre, datos] : libros) {
        SCOPED_TRACE(nombre);
        const bool esOds = QByteArray(nombre).endsWith(".ods");
        entorno::escribe(QString::fromLatin1(nombre), datos);
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(hoja::leeLibro(entorno::ruta(QString::fromLatin1(nombre)), &filas, &error)) << error.toStdString();
        ASSERT_EQ(filas.size(), size_t(n));
        for (int i = 0; i < n; ++i) {
            const QString k = QString::number(i);
            ASSERT_EQ(filas[size_t(i)].size(), 3u) << i;
            ASSERT_EQ(filas[size_t(i)][0].texto(),
                      QStringLiteral("Tornillo & tuerca ") + k + (esOds ? QStringLiteral("\nñ  <") : QStringLiteral("\nñ<")) + k + u'>')
                << i;
            ASSERT_EQ(filas[size_t(i)][1].texto(), QStringLiteral("línea\n") + k) << i;
            ASSERT_EQ(filas[size_t(i)][2].numero(), i + 0.5) << i;
        }
    }
}

TEST(HojaLectorHostil, CadaLibroHostilSeRechazaEnteroConSuMotivo) {
    const std::vector<Hostil> casos = {
        // Crashes: nesting without end, bad character references.
        {"texto_anidado", "xlsx",
         [] {
             return xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>" + repite("<r>", 60000) + "<t>x</t>" +
                         repite("</r>", 60000) + "</is></c></row>");
         },
         kDanado},
        {"compartido_anidado", "xlsx",
         [] { return xlsx(kFilaBuena, "<si>" + repite("<r>", 60000) + repite("</r>", 60000) + "</si>"); }, kDanado},
        {"parrafo_anidado", "ods",
         [] {
             return ods("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>" +
                        repite("<text:span>", 60000) + "x" + repite("</text:span>", 60000) +
                        "</text:p></table:table-cell></table:table-row>");
         },
         kDanado},
        {"referencia_fuera_de_unicode", "ods",
         [] {
             return ods("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>&#x110000;"
                        "</text:p></table:table-cell></table:table-row>");
         },
         kDanado},
        {"referencia_negativa", "ods",
         [] {
             return ods("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>&#-1;"
                        "</text:p></table:table-cell></table:table-row>");
         },
         kDanado},
        {"entidades_que_se_multiplican", "xlsx",
         [] {
             QByteArray dtd = "<!DOCTYPE sst [<!ENTITY a0 \"xxxxxxxxxx\">";
             for (int i = 1; i <= 9; ++i)
                 dtd += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                        repite("&a" + QByteArray::number(i - 1) + ";", 10) + "\">";
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             p[4].datos = "<?xml version=\"1.0\"?>" + dtd + "]><sst><si><t>&a9;</t></si></sst>";
             return zip(p);
         },
         kDanado},
        // No well-formed XML: an element closed by another's end, a prefix
        // no namespace was declared for.
        {"elementos_cruzados", "xlsx", [] { return xlsx("<row r=\"1\"><c r=\"A1\"><v>1</c></v></row>"); }, kDanado},
        {"prefijo_sin_declarar", "ods",
         [] { return ods("<table:table-row><x:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                         "</table:table-row>"); },
         kDanado},
        // No workbook declares a DTD: not one of a harmless entity, not one
        // elsewhere (a text would lose the entity it names), not one that
        // gives an attribute a default.
        {"entidad_declarada", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             p[4].datos = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"Tornillo\">]><sst><si><t>&a;</t></si></sst>";
             return zip(p);
         },
         kDanado},
        {"entidad_de_un_dtd_externo", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             p[4].datos = "<?xml version=\"1.0\"?><!DOCTYPE sst SYSTEM \"sst.dtd\"><sst><si><t>Torni&a;llo</t></si></sst>";
             return zip(p);
         },
         kDanado},
        {"atributo_por_omision", "ods",
         [] {
             std::vector<Parte> p = partesOds(kFilaBuenaOds);
             p.back().datos.replace("<office:document-content",
                                    "<!DOCTYPE office:document-content [<!ATTLIST table:table-row "
                                    "table:number-rows-repeated CDATA \"300000\">]><office:document-content");
             return zip(p);
         },
         kDanado},
        // Damage read as success.
        {"texto_compartido_inexistente", "xlsx",
         [] { return xlsx(kFilaBuena + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>7</v></c></row>"); }, kDanado},
        {"bit_cambiado_en_la_hoja", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             p.back().crcDe = p.back().datos;
             p.back().datos.replace("<v>5</v>", "<v>4</v>");  // well-formed still
             p.back().comprimida = false;
             return zip(p);
         },
         kDanado},
        {"bit_cambiado_en_el_contenido", "ods",
         [] {
             std::vector<Parte> p = partesOds(kFilaBuenaOds);
             p.back().crcDe = p.back().datos;
             p.back().datos.replace("office:value=\"5\"", "office:value=\"0\"");
             return zip(p);
         },
         kDanado},
        // Read only up to its first sheet, the part is still checked whole
        // (its change lies past the pieces the reading took).
        {"bit_cambiado_tras_la_primera_hoja", "ods",
         [] {
             std::vector<Parte> p = partesOds(kFilaBuenaOds);
             p.back().datos.replace("</office:spreadsheet>", "<table:table table:name=\"J\">" +
                                                                 repite("<table:table-row/>", 5000) + kFilaBuenaOds +
                                                                 "</table:table></office:spreadsheet>");
             p.back().crcDe = p.back().datos;
             p.back().datos.replace(p.back().datos.lastIndexOf("office:value=\"5\""), 17, "office:value=\"6\"");
             return zip(p);
         },
         kDanado + QStringLiteral(" (la parte content.xml no pasa la comprobación de su contenido)")},
        {"numero_que_no_lo_es", "ods",
         [] {
             return ods("<table:table-row><table:table-cell office:value-type=\"currency\" office:value=\"doce\"/>"
                        "</table:table-row>");
         },
         kDanado},
        {"hora_que_no_lo_es", "ods",
         [] {
             return ods("<table:table-row><table:table-cell office:value-type=\"time\" office:time-value=\"14:30\"/>"
                        "</table:table-row>");
         },
         kDanado},
        {"sin_hojas", "ods", [] { return zip({partesOds("").front(), {"content.xml", "<a/>"}}); }, kDanado},
        {"indice_cortado", "xlsx", [] { const QByteArray d = xlsx(kFilaBuena); return d.left(d.size() - 10); },
         kDanado},
        {"parte_que_descomprime_mas_de_lo_dicho", "ods",
         [] {
             std::vector<Parte> p = partesOds(kFilaBuenaOds + repite("<table:table-row/>", 1000));
             p.back().tamanoDicho = 100;
             return zip(p);
         },
         kDanado},
        {"parte_cifrada", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             p.back().cifrada = true;
             return zip(p);
         },
         QStringLiteral("está cifrado")},
        {"xls_cortado", "xls", [] { const QByteArray d = leeFuente("precios.xls"); return d.left(d.size() / 2); },
         kDanado},
        // A sheet's list record changed: a workbook of no sheets.
        {"xls_sin_hojas", "xls", [] { return xlsCambiado(QByteArray("\x85\x00\x0F\x00", 4), 0, "\x86"); }, kDanado},
        // A cell's shared text index past the texts: no empty cell.
        {"xls_texto_compartido_inexistente", "xls",
         [] { return xlsCambiado(QByteArray("\xFD\x00\x0A\x00", 4), 10, QByteArray("\xFF\xFF", 2)); }, kDanado},
        // Memory: what the file names, not what it holds.
        {"una_celda_en_la_columna_xfd_por_fila", "xlsx",
         [] {
             QByteArray filas;
             for (int f = 1; f <= 4000; ++f)
                 filas += "<row r=\"" + QByteArray::number(f) + "\"><c r=\"XFD" + QByteArray::number(f) +
                          "\"><v>1</v></c></row>";
             return xlsx(filas);
         },
         kGrande},
        {"fila_mas_alla_del_limite", "xlsx",
         [] { return xlsx(kFilaBuena + "<row r=\"400000\"><c r=\"A400000\"><v>1</v></c></row>"); }, kGrande},
        {"dos_mil_millones_de_columnas", "ods",
         [] {
             return ods("<table:table-row><table:table-cell table:number-columns-repeated=\"2000000000\" "
                        "office:value-type=\"float\" office:value=\"1\"/></table:table-row>");
         },
         kGrande},
        {"dos_mil_millones_de_filas", "ods",
         [] {
             return ods("<table:table-row table:number-rows-repeated=\"2000000000\"><table:table-cell "
                        "office:value-type=\"float\" office:value=\"1\"/></table:table-row>");
         },
         kGrande},
        {"filas_por_columnas_repetidas", "ods",
         [] {
             return ods("<table:table-row table:number-rows-repeated=\"300000\"><table:table-cell "
                        "table:number-columns-repeated=\"1000\" office:value-type=\"float\" office:value=\"1\"/>"
                        "</table:table-row>");
         },
         kGrande},
        {"dos_mil_millones_de_espacios", "ods",
         [] {
             return ods("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>"
                        "<text:s text:c=\"2000000000\"/></text:p></table:table-cell></table:table-row>");
         },
         kGrande},
        // Texts that together cost past what a reading may hold.
        {"textos_compartidos_enormes", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             const QByteArray& sst = p[4].datos;
             p[4] = desinflaRepetido(p[4].nombre, sst.left(sst.indexOf("<si>")),
                                     "<si><t>" + QByteArray(1048566, 'x') + "</t></si>", 70, "</sst>");
             return zip(p);
         },
         kGrande + QStringLiteral("sus textos pasan de 67.108.864 caracteres")},
        {"textos_en_linea_enormes", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx({});
             const QByteArray& hoja = p.back().datos;
             const qsizetype i = hoja.indexOf("</sheetData>");
             p.back() = desinflaRepetido(p.back().nombre, hoja.left(i) + "<row r=\"1\">",
                                         "<c t=\"inlineStr\"><is><t>" + QByteArray(1048566, 'x') + "</t></is></c>", 70,
                                         "</row>" + hoja.mid(i));
             return zip(p);
         },
         kGrande + QStringLiteral("sus textos pasan de")},
        {"hora_de_partes_repetidas", "ods",
         [] {
             return ods("<table:table-row><table:table-cell office:value-type=\"time\" office:time-value=\"P" +
                        QByteArray("999999999999D").repeated(200) + "\"/></table:table-row>");
         },
         kDanado},
        // Read as good although damaged, in .xlsx.
        {"logico_que_no_lo_es", "xlsx", [] { return xlsx("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>x</v></c></row>"); },
         kDanado + QStringLiteral(" (la celda A1 de xl/worksheets/sheet1.xml no tiene un valor válido)")},
        {"logico_vacio", "xlsx", [] { return xlsx("<row r=\"1\"><c r=\"B1\" t=\"b\"><v></v></c></row>"); },
         kDanado + QStringLiteral(" (la celda B1")},
        {"fila_fuera_de_orden", "xlsx",
         [] {
             return xlsx(kFilaBuena + "<row r=\"5000000\"><c><v>2</v></c></row><row r=\"3\"><c r=\"A3\"><v>3</v></c></row>");
         },
         kDanado + QStringLiteral(" (la fila 5000000 de xl/worksheets/sheet1.xml")},
        {"fila_que_vuelve_atras", "xlsx",
         [] { return xlsx("<row r=\"2\"><c r=\"A2\"><v>1</v></c></row>" + kFilaBuena); }, kDanado + QStringLiteral(" (la fila 1 de")},
        {"hoja_que_es_el_libro", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             p[3].datos.replace("worksheets/sheet1.xml", "workbook.xml");
             return zip(p);
         },
         kDanado + QStringLiteral(" (xl/workbook.xml no es una hoja)")},
        {"dia_que_no_existe", "xlsx", [] { return xlsx("<row r=\"1\"><c r=\"C1\" t=\"d\"><v>2024-13-45</v></c></row>"); },
         kDanado + QStringLiteral(" (la celda C1")},
        {"numero_nan", "xlsx", [] { return xlsx("<row r=\"1\"><c r=\"A1\"><v>nan</v></c></row>"); }, kDanado},
        {"numero_inf", "xlsx", [] { return xlsx("<row r=\"1\"><c r=\"A1\"><v>-inf</v></c></row>"); }, kDanado},
        {"valor_con_un_elemento_dentro", "xlsx",
         [] { return xlsx("<row r=\"1\"><c r=\"A1\"><v>1<x>2</x>3</v></c></row>"); },
         kDanado + QStringLiteral(" (la celda A1")},
        {"setenta_mil_partes", "xlsx",
         [] {
             std::vector<Parte> p = partesXlsx(kFilaBuena);
             for (int i = 0; i < 70000; ++i)
                 p.emplace_back("x" + QByteArray::number(i), QByteArray(), false);
             return zip(p);
         },
         kDanado + QStringLiteral(" (el índice de su paquete no cuenta todas sus partes)")},
        // A zip64 end whose places overflow or leave the file.
        {"zip64_indice_que_desborda", "xlsx", [] { return zip64Con(&Fin64::inicio, 0xFFFFFFFFFFFFFFF0ULL); },
         kDanado + QStringLiteral(" (el índice de su paquete está fuera del fichero)")},
        {"zip64_indice_mas_largo_que_el_fichero", "xlsx",
         [] { return zip64Con(&Fin64::tamano, 0x7FFFFFFFFFFFFFFFULL); },
         kDanado + QStringLiteral(" (el índice de su paquete está fuera del fichero)")},
        {"zip64_registro_fuera_del_fichero", "xlsx", [] { return zip64Con(&Fin64::donde, 0xFFFFFFFFFFFFFFF0ULL); },
         kDanado + QStringLiteral(" (el índice de su paquete está fuera del fichero)")},
        {"bomba_que_dice_su_tamano", "ods",
         [] {
             std::vector<Parte> p = partesOds(kFilaBuenaOds);
             p.back().tamanoDicho = 3LL * 1024 * 1024 * 1024;
             return zip(p);
         },
         kGrande},
    };
    for (const Hostil& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString nombre = QString::fromLatin1(c.nombre) + u'.' + QLatin1String(c.extension);
        entorno::escribe(nombre, c.hace());
        const QString ruta = entorno::ruta(nombre);
        std::vector<hoja::Fila> filas = {{"antes"}};
        QString error;
        EXPECT_FALSE(hoja::leeLibro(ruta, &filas, &error));
        const QString prefijo = QStringLiteral("No se pudo leer el libro %1: ").arg(ruta);
        EXPECT_TRUE(error.startsWith(prefijo + c.motivo)) << error.toStdString();
        EXPECT_EQ(filas.size(), 1u) << "left as it was";
    }
}

// A part is unpacked a piece at a time, deflated or stored, whatever the
// pieces asked for: its bytes come out whole, and once, as the whole part.
TEST(HojaLectorHostil, UnaParteSeDescomprimePorTrozos) {
    QByteArray contenido;
    for (int i = 0; i < 20000; ++i)
        contenido += QByteArray::number(i * 7919 % 10007) + ' ';
    std::vector<Parte> partes = {{"desinflada", contenido}, {"guardada", contenido, false}, {"vacia", {}}};
    partes.push_back(desinflaRepetido("repetida", "<a>", contenido, 3, "</a>"));
    const QByteArray repetida = "<a>" + contenido.repeated(3) + "</a>";
    hoja::Paquete p(zip(partes));
    for (const auto& [nombre, esperado] : std::vector<std::pair<QString, QByteArray>>{
             {QStringLiteral("desinflada"), contenido}, {QStringLiteral("guardada"), contenido},
             {QStringLiteral("vacia"), {}}, {QStringLiteral("repetida"), repetida}}) {
        for (const qsizetype trozo : {qsizetype(1), qsizetype(7), qsizetype(65536)}) {
            SCOPED_TRACE(nombre.toStdString() + " " + std::to_string(trozo));
            const std::unique_ptr<hoja::ParteLeida> leida = p.abre(nombre);
            ASSERT_TRUE(leida);
            QByteArray salida, b(trozo, '\0');
            while (const qsizetype n = leida->lee(b.data(), trozo))
                salida += b.left(n);
            EXPECT_EQ(salida, esperado);
            EXPECT_EQ(leida->lee(b.data(), trozo), 0);
        }
    }
    EXPECT_EQ(p.abre(QStringLiteral("otra")), nullptr);
}

// No byte of the LibreOffice .xls, changed, reads as a workbook with fewer
// rows (an empty one among them): the change is refused, or every row is
// read. One cell may then be lost, the last of its sheet, when its record's
// kind changed into one the reader does not know: nothing tells it from a
// record of a kind it passes over. (A number or letter may change too.)
TEST(HojaLectorHostil, NingunByteCambiadoDeUnXlsSeLeeComoMenos) {
    const QByteArray bueno = leeFuente("precios.xls");
    ASSERT_FALSE(bueno.isEmpty());
    auto llenas = [](const std::vector<hoja::Fila>& filas) {
        int n = 0;
        for (const hoja::Fila& f : filas)
            for (const hoja::Celda& c : f)
                n += !c.vacia() && !(c.esTexto() && c.texto().isEmpty());
        return n;
    };
    std::vector<hoja::Fila> filas;
    ASSERT_TRUE(hoja::leeLibro(rutaFuente("precios.xls"), &filas));
    ASSERT_EQ(filas.size(), 21u);
    const int todas = llenas(filas);
    ASSERT_EQ(todas, 63);
    const QString ruta = entorno::ruta(QStringLiteral("cambiado.xls"));
    int perdidas = 0;
    for (qsizetype i = 0; i < bueno.size(); i += 3) {
        QByteArray malo = bueno;
        malo[i] = char(malo[i] ^ 0xFF);
        QFile::remove(ruta);  // rewriting a file in place flushes it: slow
        entorno::escribe(QStringLiteral("cambiado.xls"), malo);
        std::vector<hoja::Fila> leidas;
        QString error;
        if (hoja::leeLibro(ruta, &leidas, &error)) {
            EXPECT_EQ(leidas.size(), filas.size()) << "byte " << i;
            EXPECT_GE(llenas(leidas), todas - 1) << "byte " << i;
            perdidas += llenas(leidas) < todas;
        } else {
            EXPECT_TRUE(error.contains(kDanado) || error.contains(kGrande) ||
                        error.contains(QStringLiteral("no es un libro")))
                << "byte " << i << ": " << error.toStdString();
        }
    }
    EXPECT_LE(perdidas, 2);  // the two bytes of the last cell's kind, at most
}

// The counts of the reasons, every group of three digits set off once the
// number has five digits.
TEST(HojaLectorHostil, LasCifrasDeLosMotivosSeAgrupanDeTresEnTres) {
    const std::vector<std::pair<long long, QString>> casos = {
        {0, QStringLiteral("0")},           {999, QStringLiteral("999")},
        {1000, QStringLiteral("1000")},     {10000, QStringLiteral("10.000")},
        {327670, QStringLiteral("327.670")}, {1048576, QStringLiteral("1.048.576")},
        {2097152, QStringLiteral("2.097.152")}, {4194304, QStringLiteral("4.194.304")},
        {268435456, QStringLiteral("268.435.456")}, {-1048576, QStringLiteral("-1.048.576")},
    };
    for (const auto& [n, texto] : casos)
        EXPECT_EQ(hoja::cifra(n), texto) << n;
}

}  // namespace
