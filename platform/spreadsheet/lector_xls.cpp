#include "platform/spreadsheet/lectura.h"

#include "platform/vb/ansi.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace hoja::lectura {

// The .xls workbooks.
//
// The binary workbooks of Excel 5.0 and later (BIFF5, BIFF7 and BIFF8
// records inside an OLE2 compound file), read here record by record: cells and the value each
// last showed, a formula's as the sheet program last computed it; no macro
// or formula runs. Everything the file names is checked against what it
// holds before it costs anything: each sector of the compound file is
// taken once, each record of the workbook stream walked once, and a record
// out of its place, a cell named twice or outside its sheet, a text that
// does not exist or a value that cannot be read refuses the workbook.

namespace {

// A workbook of Excel 4 or older (BIFF2, BIFF3, BIFF4): its records alone,
// no compound file, from the start record of a sheet, chart, macro sheet
// or workspace.
bool esXlsAntiguo(const QByteArray& c) {
    if (c.size() < 8)
        return false;
    const quint16 tipo = quint16(uchar(c[0]) | uchar(c[1]) << 8), largo = quint16(uchar(c[2]) | uchar(c[3]) << 8);
    const quint16 clase = quint16(uchar(c[6]) | uchar(c[7]) << 8);
    return (tipo == 0x0009 || tipo == 0x0209 || tipo == 0x0409) && largo >= 4 && largo <= 16 &&
           (clase == 0x0010 || clase == 0x0020 || clase == 0x0040 || clase == 0x0100);
}

}  // namespace

bool esXls(const QByteArray& c) {
    static const char firma[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return c.startsWith(QByteArray(firma, 8)) || esXlsAntiguo(c);
}

namespace {

quint16 le16(const QByteArray& d, qsizetype i) { return quint16(uchar(d[i]) | uchar(d[i + 1]) << 8); }
quint32 le32(const QByteArray& d, qsizetype i) { return quint32(le16(d, i)) | quint32(le16(d, i + 2)) << 16; }
double le64(const QByteArray& d, qsizetype i) {
    const quint64 bits = quint64(le32(d, i)) | quint64(le32(d, i + 4)) << 32;
    double r;
    std::memcpy(&r, &bits, sizeof r);
    return r;
}

constexpr quint32 kFinCadena = 0xFFFFFFFE;

// --- the compound file -------------------------------------------------------

// The sectors of a chain, from `inicio` through `tabla`, joined: `tamano`
// bytes of them, or all when it is negative. `sectores` is how many the
// file holds: a chain visits each at most once, and what it joins counts
// against `quedan`, the bytes one workbook may unpack in all. A chain that
// leaves the file, loops or ends short is damage.
QByteArray cadena(quint32 inicio, const std::vector<quint32>& tabla, qint64 tamano, qint64 sectores,
                  const std::function<QByteArray(quint32)>& sector, qint64& quedan) {
    QByteArray r;
    std::vector<bool> visto(size_t(std::max<qint64>(sectores, 0)), false);
    for (quint32 s = inicio; s != kFinCadena && (tamano < 0 || r.size() < tamano); s = tabla[s]) {
        if (s >= tabla.size() || qint64(s) >= sectores)
            throw libroDanado(QStringLiteral("una cadena de sectores sale del fichero"));
        if (visto[s])
            throw libroDanado(QStringLiteral("una cadena de sectores da vueltas"));
        visto[s] = true;
        const QByteArray b = sector(s);
        if (b.size() > quedan)
            throw libroGrande(QStringLiteral("lo que guarda pasa de %1 MB").arg(kMaxDescomprimido / (1024 * 1024)));
        quedan -= b.size();
        r += b;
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
    // rest in a chain of their own (the DIFAT). A sector named twice there
    // is damage: it would be read once for each naming.
    std::vector<bool> usado(size_t(std::max<qint64>(sectores, 0)), false);
    std::vector<quint32> idsTabla;
    auto anade = [&](quint32 s) {
        if (qint64(s) >= sectores)
            throw libroDanado(QStringLiteral("un sector está fuera del fichero"));
        if (usado[s])
            throw libroDanado(QStringLiteral("su tabla de sectores nombra un sector dos veces"));
        usado[s] = true;
        idsTabla.push_back(s);
    };
    for (int i = 0; i < 109; ++i)
        if (const quint32 s = le32(d, 0x4C + 4 * i); s < 0xFFFFFFFA)
            anade(s);
    std::vector<bool> enDifat(usado.size(), false);
    for (quint32 s = le32(d, 0x44); s < 0xFFFFFFFA; s = le32(sector(s), qsizetype(tamSector - 4))) {
        if (qint64(s) >= sectores || enDifat[s])
            throw libroDanado(QStringLiteral("su tabla de sectores da vueltas"));
        enDifat[s] = true;
        const QByteArray b = sector(s);
        for (qsizetype i = 0; i + 4 < b.size(); i += 4)
            if (const quint32 t = le32(b, i); t < 0xFFFFFFFA)
                anade(t);
    }
    std::vector<quint32> tabla;
    tabla.reserve(idsTabla.size() * size_t(tamSector / 4));
    for (quint32 s : idsTabla) {
        const QByteArray b = sector(s);
        for (qsizetype i = 0; i < b.size(); i += 4)
            tabla.push_back(le32(b, i));
    }
    qint64 quedan = kMaxDescomprimido;
    const QByteArray directorio = cadena(le32(d, 0x30), tabla, -1, sectores, sector, quedan);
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
        return cadena(quint32(inicio), tabla, tamano, sectores, sector, quedan);
    // A small stream lives in the mini stream, by 64-byte sectors.
    if (inicioMini < 0)
        throw libroDanado(QStringLiteral("no tiene libro dentro"));
    const QByteArray mini = cadena(quint32(inicioMini), tabla, tamMini, sectores, sector, quedan);
    const QByteArray tablaMiniBytes = cadena(le32(d, 0x3C), tabla, -1, sectores, sector, quedan);
    std::vector<quint32> tablaMini;
    for (qsizetype i = 0; i + 4 <= tablaMiniBytes.size(); i += 4)
        tablaMini.push_back(le32(tablaMiniBytes, i));
    return cadena(quint32(inicio), tablaMini, tamano, mini.size() / 64, [&](quint32 s) {
        return mini.mid(qsizetype(s) * 64, 64);
    }, quedan);
}

// --- the records --------------------------------------------------------------

constexpr quint16 kBof = 0x0809, kEof = 0x000A, kHoja = 0x0085, kTextos = 0x00FC, kContinua = 0x003C,
                  kFormato = 0x041E, kFormatoCelda = 0x00E0, kSistemaFechas = 0x0022, kClave = 0x002F,
                  kTamano = 0x0200, kFila = 0x0208, kPaginaCodigos = 0x0042;
constexpr quint16 kTextoCompartido = 0x00FD, kNumero = 0x0203, kNumeroRk = 0x027E, kTextoCelda = 0x0204,
                  kFormula = 0x0006, kLogico = 0x0205, kTextoRico = 0x00D6, kVacia = 0x0201, kNumerosRk = 0x00BD,
                  kVacias = 0x00BE, kTextoFormula = 0x0207;
// The records of one cell or of a run of them; each begins with its row and
// column.
constexpr quint16 kCeldas[] = {kTextoCompartido, kNumero,  kNumeroRk, kTextoCelda, kFormula,
                               kLogico,          kTextoRico, kVacia,  kNumerosRk,  kVacias};
// Among them besides a row (ROW): a block's index (DBCELL), a formula's
// shared or array formula, table, text result and its continuation.
constexpr quint16 kCompartida = 0x04BC, kMatriz = 0x0221, kTablaDatos = 0x0236;
constexpr quint16 kEnTabla[] = {0x00D7, kCompartida, kMatriz, kTablaDatos, kTextoFormula, kContinua};
// What a workbook may name: as many sheets as the sheet programs open.
constexpr int kMaxHojasXls = 10000;

bool esDe(quint16 tipo, const auto& kinds) { return std::find(std::begin(kinds), std::end(kinds), tipo) != std::end(kinds); }

// The bytes of a record and of the CONTINUE records after it, read as one:
// a text's characters may go on in the next, which then starts with the
// byte telling how wide they are.
class Trozos {
public:
    Trozos(const QByteArray& w, qsizetype registro)
        : m_w(w), m_i(registro + 4), m_fin(registro + 4 + le16(w, registro + 2)) {}

    quint8 byte() {
        if (m_i >= m_fin)
            siguiente();
        return uchar(m_w[m_i++]);
    }
    quint16 u16() {
        const quint16 a = byte();
        return quint16(a | byte() << 8);
    }
    quint32 u32() {
        const quint32 a = u16();
        return a | quint32(u16()) << 16;
    }
    void salta(quint64 n) {
        while (n > 0) {
            if (m_i >= m_fin)
                siguiente();
            const quint64 k = std::min<quint64>(n, quint64(m_fin - m_i));
            m_i += qsizetype(k);
            n -= k;
        }
    }
    // `n` characters, of one byte (Latin-1) or two (UTF-16) each.
    QString caracteres(quint32 n, bool anchos) {
        QString r;
        while (n > 0) {
            if (m_i >= m_fin) {
                siguiente();
                anchos = byte() & 1;
                continue;
            }
            const qsizetype cabe = (m_fin - m_i) / (anchos ? 2 : 1);
            if (cabe == 0)
                throw libroDanado(QStringLiteral("un texto está cortado"));
            const quint32 k = quint32(std::min<qint64>(n, cabe));
            if (anchos) {
                for (quint32 j = 0; j < k; ++j)
                    r.append(QChar(le16(m_w, m_i + 2 * j)));
                m_i += 2 * k;
            } else {
                r.append(QLatin1StringView(m_w.constData() + m_i, k));
                m_i += k;
            }
            n -= k;
        }
        return r;
    }
    // `n` characters of one byte each in the workbook's code page, as
    // Excel 5.0 and 95 keep them: a CONTINUE record goes on with them, no
    // flag byte before.
    QString octetos(quint32 n) {
        QByteArray r;
        while (n > 0) {
            if (m_i >= m_fin)
                siguiente();
            const quint32 k = quint32(std::min<qint64>(n, m_fin - m_i));
            r.append(m_w.constData() + m_i, k);
            m_i += k;
            n -= k;
        }
        return vb::desdeAnsi(r);
    }
    // A text as a cell and a formula's result hold it: its count of
    // characters, then its flags and characters, or (`ocho`, Excel 5.0 and
    // 95) its bytes.
    QString texto(bool ocho = false) {
        const quint16 n = u16();
        return ocho ? octetos(n) : caracteres(n, byte() & 1);
    }

private:
    void siguiente() {
        if (m_fin + 4 > m_w.size() || le16(m_w, m_fin) != kContinua || m_fin + 4 + le16(m_w, m_fin + 2) > m_w.size())
            throw libroDanado(QStringLiteral("un texto está cortado"));
        m_i = m_fin + 4;
        m_fin = m_i + le16(m_w, m_fin + 2);
    }

    const QByteArray& m_w;
    qsizetype m_i, m_fin;
};

// Walks the part (the workbook's globals or a sheet) that starts at
// `desde`, to its EOF; a part nested in it (a chart of the sheet) is
// walked with it. `cada` sees every record of the part's own level, its
// start too. Where the part ends.
qsizetype recorre(const QByteArray& w, qsizetype desde,
                  const std::function<void(quint16 tipo, qsizetype registro, quint16 largo)>& cada) {
    int nivel = 0;
    for (qsizetype i = desde;;) {
        if (i + 4 > w.size())
            throw libroDanado(QStringLiteral("su libro está cortado"));
        const quint16 tipo = le16(w, i), largo = le16(w, i + 2);
        if (i + 4 + largo > w.size())
            throw libroDanado(QStringLiteral("su libro está cortado"));
        const bool bof = tipo == kBof;
        if (i == desde && !bof)
            throw libroDanado(QStringLiteral("una de sus partes no empieza como debe"));
        if (bof && ++nivel > 8)
            throw libroDanado(QStringLiteral("sus partes se anidan sin fin"));
        if (nivel == 1)
            cada(tipo, i, largo);
        i += 4 + largo;
        if (tipo == kEof && --nivel == 0)
            return i;
    }
}

// What the workbook's globals tell its sheets.
struct Globales {
    bool biff5 = false;  // Excel 5.0 or 95: texts of one byte a character
    std::vector<QString> textos;
    std::vector<bool> fechas, horas;  // by cell format
    bool desde1904 = false;
    std::vector<quint32> hojas;  // where each sheet starts, in the workbook's order
    qsizetype fin = 0;           // where the globals end
};

// The shared texts (SST) of the record at `registro`: each its count of
// characters, flags, the counts of its formatting runs and of its phonetic
// block (both passed over) when the flags say so, and its characters.
std::vector<QString> textosXls(const QByteArray& w, qsizetype registro) {
    std::vector<QString> r;
    if (le16(w, registro + 2) < 8)
        throw libroDanado(QStringLiteral("su tabla de textos está cortada"));
    Trozos t(w, registro);
    t.salta(4);
    const quint32 unicos = t.u32();
    for (quint32 k = 0; k < unicos; ++k) {
        if (r.size() >= size_t(kMaxTextosLibro))
            throw libroGrande(QStringLiteral("tiene más de %1 textos").arg(cifra(kMaxTextosLibro)));
        const quint16 n = t.u16();
        const quint8 marcas = t.byte();
        const quint16 tramos = marcas & 0x08 ? t.u16() : 0;
        const quint32 fonetica = marcas & 0x04 ? t.u32() : 0;
        r.push_back(t.caracteres(n, marcas & 1));
        t.salta(4ULL * tramos + fonetica);
    }
    return r;
}

Globales globalesXls(const QByteArray& w) {
    if (w.size() < 8 || le16(w, 0) != kBof || le16(w, 2) < 4)
        throw libroDanado(QStringLiteral("una de sus partes no empieza como debe"));
    if (le16(w, 4) != 0x0500 && le16(w, 4) != 0x0600)
        throw libroDanado(QStringLiteral("una de sus partes no empieza como debe"));
    Globales g;
    g.biff5 = le16(w, 4) == 0x0500;
    QHash<int, QString> formatos;
    std::vector<int> formatoDe;  // of each cell format
    bool hayTextos = false;
    g.fin = recorre(w, 0, [&](quint16 tipo, qsizetype registro, quint16 largo) {
        const qsizetype datos = registro + 4;
        if (tipo == kClave)
            throw ErrorLibro(QStringLiteral("está protegido con contraseña"));
        if (tipo == kHoja) {
            if (largo < 6)
                throw libroDanado(QStringLiteral("la lista de sus hojas está rota"));
            if (g.hojas.size() >= size_t(kMaxHojasXls))
                throw libroGrande(QStringLiteral("tiene más de %1 hojas").arg(cifra(kMaxHojasXls)));
            g.hojas.push_back(le32(w, datos));
        } else if (tipo == kTextos) {
            if (hayTextos)
                throw libroDanado(QStringLiteral("tiene dos tablas de textos"));
            hayTextos = true;
            g.textos = textosXls(w, registro);
        } else if (tipo == kFormato && largo >= (g.biff5 ? 3 : 5)) {
            // Its code's count of characters in one byte in Excel 5.0 and
            // 95; a date's codes are ASCII in every code page.
            Trozos t(w, registro);
            const int id = t.u16();
            formatos.insert(id, g.biff5 ? t.octetos(t.byte()) : t.texto());
        } else if (tipo == kPaginaCodigos && g.biff5 && largo >= 2) {
            // Excel 5.0 and 95 write their texts in the code page of the
            // system they ran on: Windows-1252 (by its number, by the older
            // one of Excel's own, or as plain ASCII) is the one read.
            const quint16 pagina = le16(w, datos);
            if (pagina != 1252 && pagina != 32769 && pagina != 367)
                throw ErrorLibro(QStringLiteral("sus textos están escritos en la página de códigos %1, que no se lee; "
                                                "guárdelo como libro de Excel 97 o posterior (.xls), .xlsx u .ods")
                                     .arg(pagina));
        } else if (tipo == kFormatoCelda && largo >= 4) {
            formatoDe.push_back(le16(w, datos + 2));
        } else if (tipo == kSistemaFechas && largo >= 2) {
            g.desde1904 = le16(w, datos) == 1;
        }
    });
    if (g.hojas.empty())
        throw libroDanado(QStringLiteral("no tiene hojas"));
    for (int id : formatoDe) {
        g.fechas.push_back(esFormatoFecha(id, formatos.value(id)));
        g.horas.push_back(esFormatoHora(id, formatos.value(id)));
    }
    return g;
}

// An RK number: 30 bits of an integer or of a double's highest, maybe
// hundredths.
double numeroRk(quint32 rk) {
    double n;
    if (rk & 2) {
        n = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&n, &bits, sizeof n);
    }
    return rk & 1 ? n / 100 : n;
}

// The text a formula's error shows, by its code; empty for no code.
QString textoError(quint8 codigo) {
    switch (codigo) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    case 0x2B: return QStringLiteral("#GETTING_DATA");
    default: return QString();
    }
}

// A number as its cell format shows it: a date its day, a time of day
// "hh:mm:ss".
Celda numeroXls(const Globales& g, int f, int c, quint16 xf, double n) {
    if (!std::isfinite(n))
        throw libroDanado(QStringLiteral("la celda %1 no tiene un número válido").arg(nombreCelda(f, c)));
    if (xf < g.fechas.size() && g.fechas[xf]) {
        const QString dia = textoFecha(n, g.desde1904);
        const QDate d = QDate::fromString(dia, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid() || d < QDate(1900, 1, 1))
            throw libroDanado(QStringLiteral("la fecha de la celda %1 no está entre el 01/01/1900 y el 31/12/9999")
                                  .arg(nombreCelda(f, c)));
        return dia;
    }
    if (xf < g.horas.size() && g.horas[xf] && n >= 0 && n < 1e6) {
        const long long s = std::llround(n * 86400);
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600, 2, 10, QLatin1Char('0'))
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    }
    return n;
}

ErrorLibro celdasRotas() {
    return libroDanado(QStringLiteral("los registros de sus celdas están rotos"));
}

ErrorLibro sinResultado(int f, int c) {
    return libroDanado(QStringLiteral("no se puede leer el resultado de la fórmula de la celda %1").arg(nombreCelda(f, c)));
}

// The value of one cell record of a single cell at row f, column c; none
// when it holds none here: an empty cell, or a formula whose text comes in
// the next record (its cell then set in `formulaFila`, `formulaCol`).
std::optional<Celda> valorCeldaXls(const QByteArray& w, quint16 tipo, qsizetype registro, quint16 largo,
                                   const Globales& g, int f, int c, int& formulaFila, int& formulaCol) {
    const qsizetype datos = registro + 4;
    const quint16 xf = le16(w, datos + 4);
    switch (tipo) {
    case kTextoCompartido:
        return g.textos[le32(w, datos + 6)];
    case kNumero:
        return numeroXls(g, f, c, xf, le64(w, datos + 6));
    case kNumeroRk:
        return numeroXls(g, f, c, xf, numeroRk(le32(w, datos + 6)));
    case kTextoCelda:
    case kTextoRico: {
        if (largo < (g.biff5 ? 8 : 9))
            throw celdasRotas();
        Trozos t(w, registro);
        t.salta(6);
        return t.texto(g.biff5);
    }
    case kLogico: {
        const quint8 v = uchar(w[datos + 6]), error = uchar(w[datos + 7]);
        if (error == 0 && v <= 1)
            return int(v);
        if (error == 1 && !textoError(v).isEmpty())
            return textoError(v);
        throw libroDanado(QStringLiteral("la celda %1 no tiene un valor válido").arg(nombreCelda(f, c)));
    }
    case kFormula: {
        // The value the formula last gave: a number, or (its last two
        // bytes 0xFFFF) a kind: a text in the STRING record that comes
        // next, a boolean, an error, an empty text.
        if (le16(w, datos + 12) != 0xFFFF)
            return numeroXls(g, f, c, xf, le64(w, datos + 6));
        const quint8 clase = uchar(w[datos + 6]), v = uchar(w[datos + 8]);
        if (clase == 0) {
            formulaFila = f;
            formulaCol = c;
            return std::nullopt;
        }
        if (clase == 1 && v <= 1)
            return int(v);
        if (clase == 2 && !textoError(v).isEmpty())
            return textoError(v);
        if (clase != 3)
            throw sinResultado(f, c);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// One sheet's records, from `desde`: every cell inside the sheet's size
// (DIMENSIONS, which comes before them), named once, in one run of cell
// records; a shared text among the workbook's. Its values into `hoja`
// when it is given (the first sheet). Where the sheet ends.
qsizetype hojaXls(const QByteArray& w, qsizetype desde, const Globales& g, Hoja* hoja) {
    qint64 filas = -1, columnas = -1;
    std::vector<bool> ocupada;  // each cell of the size, once named
    // The rows and cells are one run of records: one of another kind amid
    // them is a cell record whose kind was damaged.
    int tabla = 0;  // 0 before the run, 1 in it, 2 after it
    int formulaFila = -1, formulaCol = -1;  // a formula whose text result comes next
    auto celda = [&](quint32 f, quint32 c) {
        if (filas < 0 || f >= filas || c >= columnas)
            throw libroDanado(QStringLiteral("una celda está fuera de su hoja"));
        const size_t k = size_t(f) * size_t(columnas) + c;
        if (ocupada[k])
            throw libroDanado(QStringLiteral("la celda %1 tiene dos registros").arg(nombreCelda(int(f), int(c))));
        ocupada[k] = true;
    };
    auto pon = [&](int f, int c, const Celda& v) { hoja->pon(f, c, v); };
    bool deCeldas = false;  // a worksheet, as its start says
    const qsizetype fin = recorre(w, desde, [&](quint16 tipo, qsizetype registro, quint16 largo) {
        const qsizetype datos = registro + 4;
        if (registro == desde) {
            deCeldas = largo >= 4 && le16(w, datos + 2) == 0x0010;
            return;
        }
        const bool esCelda = esDe(tipo, kCeldas);
        if (hoja && formulaFila >= 0 && tipo != kTextoFormula && tipo != kContinua && tipo != kCompartida &&
            tipo != kMatriz && tipo != kTablaDatos)
            throw sinResultado(formulaFila, formulaCol);
        if (tipo == kFila && largo != 16)
            throw celdasRotas();
        if (esCelda || tipo == kFila) {
            if (tabla == 2)
                throw celdasRotas();
            tabla = 1;
        } else if (tabla == 1 && !esDe(tipo, kEnTabla)) {
            tabla = 2;
        }
        if (tipo == kTamano) {
            // Its first and last row, of two bytes each in Excel 5.0 and
            // 95, then its first and last column.
            if (largo < (g.biff5 ? 10 : 14) || filas >= 0)
                throw libroDanado(QStringLiteral("el tamaño de una hoja está roto"));
            filas = g.biff5 ? qint64(le16(w, datos + 2)) : qint64(le32(w, datos + 4));
            columnas = le16(w, datos + (g.biff5 ? 6 : 10));
            if (filas > kMaxFilasLibro || columnas > kMaxColumnasLibro)
                throw libroGrande(QStringLiteral("una hoja dice tener más filas o columnas de las que se pueden leer"));
            if (filas * columnas > kMaxHuecosLibro)
                throw libroGrande(QStringLiteral("una hoja dice tener más de %1 celdas").arg(cifra(kMaxHuecosLibro)));
            ocupada.assign(size_t(filas * columnas), false);
            return;
        }
        if (tipo == kTextoFormula && hoja) {
            if (formulaFila < 0)
                throw celdasRotas();  // a formula's text with no formula before it
            Trozos t(w, registro);
            pon(formulaFila, formulaCol, t.texto(g.biff5));
            formulaFila = -1;
            return;
        }
        if (!esCelda)
            return;
        // The records of one size have it: a longer one would hide the
        // records after it.
        const int fijo = tipo == kTextoCompartido || tipo == kNumeroRk ? 10 : tipo == kNumero ? 14
                       : tipo == kLogico ? 8 : tipo == kVacia ? 6 : 0;
        if ((fijo != 0 && largo != fijo) || largo < 6 || (tipo == kFormula && largo < 22))
            throw libroDanado(QStringLiteral("una celda está fuera de su hoja"));
        const quint16 f = le16(w, datos), c = le16(w, datos + 2);
        if (tipo == kNumerosRk || tipo == kVacias) {
            // A run of cells: its first column, each cell's format (and RK
            // number), its last column.
            const int cada = tipo == kNumerosRk ? 6 : 2;
            const int ultima = le16(w, datos + largo - 2);
            if ((largo - 6) % cada != 0 || ultima < c || ultima - c + 1 != (largo - 6) / cada)
                throw celdasRotas();
            for (int k = c; k <= ultima; ++k) {
                celda(f, quint32(k));
                if (tipo == kNumerosRk && hoja) {
                    const qsizetype en = datos + 4 + qsizetype(k - c) * 6;
                    pon(f, k, numeroXls(g, f, k, le16(w, en), numeroRk(le32(w, en + 2))));
                }
            }
            return;
        }
        celda(f, c);
        if (tipo == kTextoCompartido && le32(w, datos + 6) >= g.textos.size())
            throw libroDanado(QStringLiteral("la celda %1 nombra un texto que no existe").arg(nombreCelda(f, c)));
        if (!hoja)
            return;  // another sheet: checked, not read
        if (const std::optional<Celda> v = valorCeldaXls(w, tipo, registro, largo, g, f, c, formulaFila, formulaCol))
            pon(f, c, *v);
    });
    // A worksheet always tells its size: none read is a record that hid it.
    if ((deCeldas || hoja) && filas < 0)
        throw libroDanado(QStringLiteral("una de sus hojas no dice su tamaño"));
    return fin;
}

}  // namespace

void leeXls(const QByteArray& contenido, Hoja& hoja) {
    // Their cell records are not the later ones': not read.
    if (esXlsAntiguo(contenido))
        throw ErrorLibro(QStringLiteral("es un libro de Excel 4 o anterior, que no se lee; guárdelo como libro de "
                                        "Excel 97 o posterior (.xls), .xlsx u .ods"));
    const QByteArray w = flujoLibro(contenido);
    const Globales g = globalesXls(w);
    hoja.cuentaTexto(caracteresDe(g.textos));
    // The sheets' parts follow the globals one after the other: two sheet
    // records naming one part, or a part inside another's, are damage,
    // and each record is walked once.
    std::vector<std::pair<quint32, size_t>> orden;  // start, sheet
    for (size_t k = 0; k < g.hojas.size(); ++k)
        orden.push_back({g.hojas[k], k});
    std::sort(orden.begin(), orden.end());
    qsizetype hasta = g.fin;
    for (size_t i = 0; i < orden.size(); ++i) {
        const auto [desde, k] = orden[i];
        if (i > 0 && desde == orden[i - 1].first)
            throw libroDanado(QStringLiteral("dos de sus hojas son la misma parte del libro"));
        if (qsizetype(desde) < hasta)
            throw libroDanado(QStringLiteral("la parte de una de sus hojas está dentro de otra"));
        hasta = hojaXls(w, qsizetype(desde), g, k == 0 ? &hoja : nullptr);
    }
    // The stream ends with its last part: more after it is a part that
    // ended where it should not.
    for (qsizetype i = hasta; i < w.size(); ++i)
        if (w[i] != 0)
            throw libroDanado(QStringLiteral("su libro sigue tras su última parte"));
}

}  // namespace hoja::lectura
