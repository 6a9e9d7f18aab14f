#include "platform/spreadsheet/paquete.h"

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
    const unsigned long long absoluto = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    QString d = QString::number(absoluto);
    if (d.size() >= 5)
        for (qsizetype i = d.size() - 3; i > 0; i -= 3)
            d.insert(i, u'.');
    return n < 0 ? u'-' + d : d;
}

namespace {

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
        const quint64 donde = u64(m_datos, fin - 12);
        if (donde > quint64(fin - 20) || quint64(fin - 20) - donde < 56 ||
            u32(m_datos, qsizetype(donde)) != kFinDirectorio64)
            throw libroDanado(QStringLiteral("el índice de su paquete está fuera del fichero"));
        total = u64(m_datos, qsizetype(donde) + 32);
        tamano = u64(m_datos, qsizetype(donde) + 40);
        inicio = u64(m_datos, qsizetype(donde) + 48);
        finIndice = qsizetype(donde);
    }
    if (inicio > quint64(finIndice) || tamano > quint64(finIndice) - inicio)
        throw libroDanado(QStringLiteral("el índice de su paquete está fuera del fichero"));
    qsizetype i = qsizetype(inicio);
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
        const qsizetype siguiente = i + 46 + largoNombre + u16(m_datos, i + 30) + u16(m_datos, i + 32);
        e.cabecera = u32(m_datos, i + 42);
        if (siguiente > fin)
            throw libroDanado(QStringLiteral("el índice de su paquete está cortado"));
        const QString nombre = QString::fromUtf8(m_datos.constData() + i + 46, largoNombre);
        if (!m_entradas.contains(nombre))
            m_entradas.insert(nombre, e);
        i = siguiente;
    }
    // The entries fill the index: more there than the count says is a
    // count that wrapped past 65,535, not parts to leave unread.
    if (i != fin)
        throw libroDanado(QStringLiteral("el índice de su paquete no cuenta todas sus partes"));
}

bool Paquete::parte(const QString& nombre, QByteArray* datos) {
    const auto it = m_entradas.constFind(nombre);
    if (it == m_entradas.constEnd())
        return false;
    const Entrada& e = *it;
    const QString parte = QStringLiteral("la parte %1").arg(nombre);
    if (e.marcas & 1)
        throw ErrorLibro(QStringLiteral("está cifrado"));
    // The size the directory gives is what may be unpacked, checked before
    // anything is: a few kilobytes claiming gigabytes cost nothing.
    if (e.tamano > m_quedan)
        throw libroGrande(QStringLiteral("descomprimido pasa de %1 MB").arg(kMaxDescomprimido / (1024 * 1024)));
    const qint64 local = e.cabecera;
    if (local + 30 > m_datos.size() || u32(m_datos, local) != kCabeceraLocal)
        throw libroDanado(QStringLiteral("%1 está fuera del fichero").arg(parte));
    const qint64 desde = local + 30 + u16(m_datos, local + 26) + u16(m_datos, local + 28);
    if (desde + e.comprimido > m_datos.size())
        throw libroDanado(QStringLiteral("%1 está cortada").arg(parte));
    const auto* entrada = reinterpret_cast<const Bytef*>(m_datos.constData() + desde);
    QByteArray salida;
    if (e.metodo == 0) {
        if (e.comprimido != e.tamano)
            throw libroDanado(QStringLiteral("%1 no tiene el tamaño que su índice dice").arg(parte));
        salida = m_datos.mid(desde, e.tamano);
    } else if (e.metodo == 8) {
        salida.resize(qsizetype(e.tamano));
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            throw std::bad_alloc();
        z.next_in = const_cast<Bytef*>(entrada);
        z.avail_in = e.comprimido;
        z.next_out = reinterpret_cast<Bytef*>(salida.data());
        z.avail_out = e.tamano;
        int r = inflate(&z, Z_FINISH);
        // A part that inflates to more than its size says is cut there.
        const bool entera = r == Z_STREAM_END && z.total_out == e.tamano;
        inflateEnd(&z);
        if (!entera)
            throw libroDanado(QStringLiteral("%1 no se puede descomprimir entera").arg(parte));
    } else {
        throw libroDanado(QStringLiteral("%1 está comprimida de un modo desconocido").arg(parte));
    }
    if (crc32(0L, reinterpret_cast<const Bytef*>(salida.constData()), uInt(salida.size())) != e.crc)
        throw libroDanado(QStringLiteral("%1 no pasa la comprobación de su contenido").arg(parte));
    m_quedan -= e.tamano;
    *datos = std::move(salida);
    return true;
}

}  // namespace hoja
