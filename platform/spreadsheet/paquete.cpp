/*
 * Checks a zip package held in memory and unpacks its parts on request. Building a Paquete finds
 * the end record, walks the central directory and keeps one entry per name, so damage to the index
 * shows before a part is opened. abre then turns an entry into a ParteLeida, which hands out bytes
 * through lee and compares size and CRC-32 with the directory at the end. Both parte and the
 * piecewise readers go through abre, so they draw on one shared allowance, m_quedan. Faults leave
 * as ErrorLibro, worded by libroDanado or libroGrande.
 */
#include "platform/spreadsheet/paquete.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace hoja {

ErrorLibro libroDanado(const QString& detalle) {
    return ErrorLibro(detalle.isEmpty() ? QStringLiteral("está dañado o no es un libro válido")
                                        : QStringLiteral("está dañado o no es un libro válido (%1)").arg(detalle));
}

ErrorLibro libroGrande(const QString& detalle) {
    return ErrorLibro(QStringLiteral("es demasiado grande para leerlo: %1").arg(detalle));
}

// Every group of three digits set off by a point once there are five or
// more digits ("10.000", "1.048.576"; "1000" as Spanish writes it): Qt's
// Spanish locale leaves the top group of a longer number unset ("1048.576").
QString cifra(long long n) {
    // Negating in unsigned arithmetic keeps the lowest long long from overflowing.
    const unsigned long long absoluto = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    QString d = QString::number(absoluto);
    // For 1048576 (seven digits) points go in at 4 and then at 1, giving "1.048.576"; working from
    // the right keeps the positions still to come valid.
    if (d.size() >= 5)
        for (qsizetype i = d.size() - 3; i > 0; i -= 3)
            d.insert(i, u'.');
    return n < 0 ? u'-' + d : d;
}

namespace {

// Little-endian, as zip stores its numbers: bytes 50 4b give 0x4b50. The uchar casts stop a byte
// above 0x7f from extending its sign. The caller must have checked that i + 1 lies inside the
// data.
quint16 u16(const QByteArray& d, qsizetype i) {
    return quint16(uchar(d[i]) | uchar(d[i + 1]) << 8);
}
quint32 u32(const QByteArray& d, qsizetype i) { return quint32(u16(d, i)) | quint32(u16(d, i + 2)) << 16; }

quint64 u64(const QByteArray& d, qsizetype i) { return quint64(u32(d, i)) | quint64(u32(d, i + 4)) << 32; }

constexpr quint32 kFinDirectorio = 0x06054b50;
constexpr quint32 kFinDirectorio64 = 0x06064b50, kLocalizador64 = 0x07064b50;
constexpr quint32 kEntradaDirectorio = 0x02014b50;
constexpr quint32 kCabeceraLocal = 0x04034b50;

}  // namespace

Paquete::Paquete(const QByteArray& datos) : m_datos(datos) {
    // The end of the central directory: its 22 bytes and a comment of up
    // to 65,535, at the end of the file.
    const qsizetype n = m_datos.size();
    qsizetype fin = -1;
    // Searched from the back, so the match nearest the end wins. With fewer than 22 bytes the loop
    // never runs and fin stays -1.
    for (qsizetype i = n - 22; i >= 0 && i >= n - 22 - 65535; --i)
        if (u32(m_datos, i) == kFinDirectorio) {
            fin = i;
            break;
        }
    if (fin < 0)
        throw libroDanado(QStringLiteral("no se encuentra el índice de su paquete"));
    quint64 total = u16(m_datos, fin + 10);
    quint64 tamano = u32(m_datos, fin + 12);
    quint64 inicio = u32(m_datos, fin + 16);
    // A package of more than 65,535 parts gives their count (and where
    // its index is) in the zip64 end record, which a locator just before
    // names.
    qsizetype finIndice = fin;
    if (fin >= 20 && u32(m_datos, fin - 20) == kLocalizador64) {
        // The locator takes the 20 bytes before the end record, and its offset field starts 8
        // bytes in, hence fin - 12.
        const quint64 donde = u64(m_datos, fin - 12);
        // The order matters: the first test keeps the unsigned subtraction from wrapping, and the
        // 56 bytes cover the fields read below, the last of them ending at 48 + 8.
        if (donde > quint64(fin - 20) || quint64(fin - 20) - donde < 56 ||
            u32(m_datos, qsizetype(donde)) != kFinDirectorio64)
            throw libroDanado(QStringLiteral("el índice de su paquete está fuera del fichero"));
        total = u64(m_datos, qsizetype(donde) + 32);
        tamano = u64(m_datos, qsizetype(donde) + 40);
        inicio = u64(m_datos, qsizetype(donde) + 48);
        finIndice = qsizetype(donde);
    }
    // Compared by subtraction because inicio + tamano could wrap with 64-bit values.
    if (inicio > quint64(finIndice) || tamano > quint64(finIndice) - inicio)
        throw libroDanado(QStringLiteral("el índice de su paquete está fuera del fichero"));
    qsizetype i = qsizetype(inicio);
    // From here fin is the end of the index, no longer the position of the end record.
    fin = qsizetype(inicio + tamano);
    for (quint64 k = 0; k < total; ++k) {
        if (i + 46 > fin || u32(m_datos, i) != kEntradaDirectorio)
            throw libroDanado(QStringLiteral("el índice de su paquete está cortado"));
        Entrada e;
        e.marcas = u16(m_datos, i + 8);
        e.metodo = u16(m_datos, i + 10);
        e.crc = u32(m_datos, i + 16);
        e.comprimido = u32(m_datos, i + 20);
        e.tamano = u32(m_datos, i + 24);
        const quint16 largoNombre = u16(m_datos, i + 28);
        // An entry is 46 fixed bytes plus name, extra field and comment: lengths 10, 4 and 0 put
        // the next one 60 bytes on.
        const qsizetype siguiente = i + 46 + largoNombre + u16(m_datos, i + 30) + u16(m_datos, i + 32);
        e.cabecera = u32(m_datos, i + 42);
        if (siguiente > fin)
            throw libroDanado(QStringLiteral("el índice de su paquete está cortado"));
        const QString nombre = QString::fromUtf8(m_datos.constData() + i + 46, largoNombre);
        // Of two entries with the same name the first is kept.
        if (!m_entradas.contains(nombre))
            m_entradas.insert(nombre, e);
        i = siguiente;
    }
    // The entries fill the index: more there than the count says is a
    // count that wrapped past 65,535, not parts to leave unread.
    if (i != fin)
        throw libroDanado(QStringLiteral("el índice de su paquete no cuenta todas sus partes"));
}

// The caller must have checked that desde + comprimido lies inside datos, as abre does. m_entrada
// points into m_datos, which keeps those bytes alive as long as this object.
ParteLeida::ParteLeida(const QByteArray& datos, qint64 desde, quint32 comprimido, quint32 tamano, quint32 crc,
                       quint16 metodo, const QString& nombre)
    : m_datos(datos), m_entrada(m_datos.constData() + desde), m_comprimido(comprimido), m_tamano(tamano), m_crc(crc),
      m_metodo(metodo), m_nombre(nombre) {
    if (m_metodo == 0) {
        if (comprimido != tamano)
            rota(QStringLiteral("no tiene el tamaño que su índice dice"));
    } else if (m_metodo == 8) {
        m_z = std::make_unique<z_stream_s>();
        // Negative window bits mean raw deflate, which is how zip stores it: no zlib header or
        // checksum.
        if (inflateInit2(m_z.get(), -MAX_WBITS) != Z_OK) {
            m_z.reset();
            throw std::bad_alloc();
        }
        m_z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_entrada));
        m_z->avail_in = comprimido;
    } else {
        rota(QStringLiteral("está comprimida de un modo desconocido"));
    }
}

ParteLeida::~ParteLeida() {
    if (m_z)
        inflateEnd(m_z.get());
}

void ParteLeida::rota(const QString& como) const {
    throw libroDanado(QStringLiteral("la parte %1 %2").arg(m_nombre, como));
}

// Reached when the data has run out; only a part passing both tests is marked as ended, and lee
// answers 0 from then on.
void ParteLeida::compruebaFin() {
    if (m_salidos != m_tamano)
        rota(QStringLiteral("no se puede descomprimir entera"));
    if (m_suma != m_crc)
        rota(QStringLiteral("no pasa la comprobación de su contenido"));
    m_acabada = true;
}

// While bytes remain, maximo must be above 0, since 0 bytes out of a stored part is taken as its
// end. The final checks may come with the last piece or in a further call, so a caller has to read
// until 0 to know the part is whole.
qsizetype ParteLeida::lee(char* destino, qsizetype maximo) {
    if (m_acabada)
        return 0;
    const quint64 quedan = m_tamano - m_salidos;
    if (m_metodo == 0) {
        const qsizetype n = qsizetype(std::min<quint64>(quedan, quint64(maximo)));
        std::memcpy(destino, m_entrada + m_salidos, size_t(n));
        m_suma = crc32(m_suma, reinterpret_cast<const Bytef*>(destino), uInt(n));
        m_salidos += quint64(n);
        if (n == 0)
            compruebaFin();
        return n;
    }
    // Never more out than the directory says; once that is out, the
    // stream must end with no byte more.
    char sobra;
    // All promised bytes are out but the stream has not said it ended: one byte of room in sobra
    // lets inflate reach its end, and a byte landing there proves the part too long.
    const bool lleno = quedan == 0;
    for (;;) {
        m_z->next_out = reinterpret_cast<Bytef*>(lleno ? &sobra : destino);
        // The cap of 1 << 30 keeps the count within uInt.
        m_z->avail_out = lleno ? 1u : uInt(std::min<quint64>(quedan, quint64(std::min<qsizetype>(maximo, 1 << 30))));
        const uInt antes = m_z->avail_out, entraba = m_z->avail_in;
        const int r = inflate(m_z.get(), Z_NO_FLUSH);
        const qsizetype n = qsizetype(antes - m_z->avail_out);
        // Z_BUF_ERROR only says no progress was possible; the test on avail_in below decides
        // whether that means a cut stream.
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
            rota(QStringLiteral("no se puede descomprimir entera"));
        if (lleno && n > 0)
            rota(QStringLiteral("no se puede descomprimir entera"));
        m_suma = crc32(m_suma, reinterpret_cast<const Bytef*>(destino), uInt(lleno ? 0 : n));
        m_salidos += quint64(lleno ? 0 : n);
        if (r == Z_STREAM_END) {
            compruebaFin();
            return lleno ? 0 : n;
        }
        if (n > 0 && !lleno)
            return n;
        if (m_z->avail_in == entraba)  // no progress: the stream is cut
            rota(QStringLiteral("no se puede descomprimir entera"));
    }
}

// Count, sum and end mark go back together with the input, or the second reading would fail its
// checks. The package's allowance is not charged again.
void ParteLeida::reinicia() {
    if (m_z) {
        if (inflateReset(m_z.get()) != Z_OK)
            rota(QStringLiteral("no se puede descomprimir entera"));
        m_z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_entrada));
        m_z->avail_in = m_comprimido;
    }
    m_salidos = 0;
    m_suma = 0;
    m_acabada = false;
}

void ParteLeida::acaba() {
    char resto[16384];
    while (lee(resto, sizeof resto) > 0) {
    }
}

std::unique_ptr<ParteLeida> Paquete::abre(const QString& nombre) {
    const auto it = m_entradas.constFind(nombre);
    if (it == m_entradas.constEnd())
        return nullptr;
    const Entrada& e = *it;
    if (e.marcas & 1)
        throw ErrorLibro(QStringLiteral("está cifrado"));
    // The size the directory gives is what may be unpacked, checked before
    // anything is: a few kilobytes claiming gigabytes cost nothing.
    if (e.tamano > m_quedan)
        throw libroGrande(QStringLiteral("descomprimido pasa de %1 MB").arg(kMaxDescomprimido / (1024 * 1024)));
    // Held in 64 bits so that the sums below cannot overflow.
    const qint64 local = e.cabecera;
    if (local + 30 > m_datos.size() || u32(m_datos, local) != kCabeceraLocal)
        throw libroDanado(QStringLiteral("la parte %1 está fuera del fichero").arg(nombre));
    // The name and extra lengths come from the local header, as its extra field may differ from
    // the directory's.
    const qint64 desde = local + 30 + u16(m_datos, local + 26) + u16(m_datos, local + 28);
    if (desde + e.comprimido > m_datos.size())
        throw libroDanado(QStringLiteral("la parte %1 está cortada").arg(nombre));
    auto r = std::make_unique<ParteLeida>(m_datos, desde, e.comprimido, e.tamano, e.crc, e.metodo, nombre);
    // Charged only once the part is open, so a refused one uses up nothing.
    m_quedan -= e.tamano;
    return r;
}

bool Paquete::parte(const QString& nombre, QByteArray* datos) {
    const std::unique_ptr<ParteLeida> leida = abre(nombre);
    if (!leida)
        return false;
    const quint32 tamano = m_entradas.value(nombre).tamano;
    // abre has already held this size to the allowance, so the allocation is bounded.
    QByteArray salida(qsizetype(tamano), Qt::Uninitialized);
    qsizetype hecho = 0;
    // Once the buffer is full the last call asks for 0 bytes, which still runs the end checks;
    // *datos is untouched if they throw.
    while (const qsizetype n = leida->lee(salida.data() + hecho, salida.size() - hecho))
        hecho += n;
    *datos = std::move(salida);
    return true;
}

}  // namespace hoja
