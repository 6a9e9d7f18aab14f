#include "platform/spreadsheet/lectura.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>
#include <freexl.h>

namespace hoja::lectura {

// The .xls workbooks.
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

namespace {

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


}  // namespace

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


}  // namespace hoja::lectura
