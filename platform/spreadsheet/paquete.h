#pragma once
// The parts of the workbook readers (lector.cpp) that more than one format
// shares: the fault a workbook's reading stops at, the zip package of .xlsx
// and .ods files, and the bounds of what one workbook may cost.
//
// A zip is read here rather than through a library: every part is checked
// against the size and CRC-32 its directory gives (one flipped bit in a
// sheet must not turn its numbers into others), and nothing is inflated
// past what the workbook may unpack in all.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <stdexcept>

struct z_stream_s;

namespace hoja {

// What one workbook may cost. Rows: ten times the 32,767 the imports read;
// columns: what a sheet holds (the sales import gives each client one).
// The other bounds keep the memory of one reading to a few hundred
// megabytes, whatever the file claims.
inline constexpr long long kMaxFilasLibro = 10LL * 32767;
inline constexpr long long kMaxColumnasLibro = 16384;
// Cells holding a value.
inline constexpr long long kMaxCeldasLibro = 2LL * 1024 * 1024;
// Cells of every row up to its last value (what the rows read cost).
inline constexpr long long kMaxHuecosLibro = 4LL * 1024 * 1024;
// Bytes unpacked from one package, all its parts together.
inline constexpr long long kMaxDescomprimido = 256LL * 1024 * 1024;
// Elements one inside another in any part; a workbook needs a dozen.
inline constexpr int kMaxAnidamiento = 256;
// Texts one workbook may share among its cells.
inline constexpr long long kMaxTextosLibro = 4LL * 1024 * 1024;
// Characters of every text of one workbook together (128 MB as UTF-16).
inline constexpr long long kMaxTextoLibro = 64LL * 1024 * 1024;
// Characters of one cell's text.
inline constexpr long long kMaxTextoCelda = 1024 * 1024;

// A workbook the reading stops at, with the reason in Spanish ("está
// dañado o no es un libro válido", "es demasiado grande para leerlo: ...").
struct ErrorLibro : std::runtime_error {
    explicit ErrorLibro(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
    QString motivo() const { return QString::fromUtf8(what()); }
};

// The reason of a damaged workbook, with what was found when it says more.
ErrorLibro libroDanado(const QString& detalle = QString());
// The reason of a workbook past the bounds above.
ErrorLibro libroGrande(const QString& detalle);
// A count as Spanish writes it ("327.670").
QString cifra(long long n);

// One part of a package unpacked a piece at a time, so that a large part
// never lies unpacked whole: what its directory says it holds, no byte more,
// and its CRC-32 checked once the last piece is out.
class ParteLeida {
public:
    ParteLeida(const QByteArray& datos, qint64 desde, quint32 comprimido, quint32 tamano, quint32 crc, quint16 metodo,
               const QString& nombre);
    ~ParteLeida();
    ParteLeida(const ParteLeida&) = delete;
    ParteLeida& operator=(const ParteLeida&) = delete;

    // Up to `maximo` bytes more into `destino`; 0 once the part has ended
    // whole. Throws ErrorLibro when it is damaged (cut, of another size
    // than its directory gives, or failing its CRC-32).
    qsizetype lee(char* destino, qsizetype maximo);
    // The rest passed over, checked as lee checks it: a reading that stops
    // before the part's end still takes no damaged part.
    void acaba();
    // Back to the part's first byte, to be read again.
    void reinicia();

private:
    [[noreturn]] void rota(const QString& como) const;
    void compruebaFin();

    const QByteArray m_datos;  // the package's, shared, never copied
    const char* m_entrada;
    quint32 m_comprimido, m_tamano, m_crc;
    quint16 m_metodo;
    QString m_nombre;
    quint64 m_salidos = 0;
    unsigned long m_suma = 0;  // CRC-32 of what came out
    bool m_acabada = false;
    std::unique_ptr<z_stream_s> m_z;
};

// A zip package held in memory.
class Paquete {
public:
    // Reads the directory; throws ErrorLibro when it is damaged.
    explicit Paquete(const QByteArray& datos);

    // Whether the package names the part (no leading "/").
    bool tiene(const QString& nombre) const { return m_entradas.contains(nombre); }
    // A part unpacked whole; false when the package has none of that name.
    // Throws ErrorLibro when the part is damaged (its size or CRC-32 not
    // the directory's), encrypted, or more than the package may still unpack.
    bool parte(const QString& nombre, QByteArray* datos);
    // The same part to be unpacked a piece at a time; null when the
    // package has none of that name. Its size counts against what the
    // package may still unpack from now.
    std::unique_ptr<ParteLeida> abre(const QString& nombre);

private:
    struct Entrada {
        quint32 cabecera = 0;  // where its local header starts
        quint32 comprimido = 0, tamano = 0, crc = 0;
        quint16 metodo = 0, marcas = 0;
    };
    QByteArray m_datos;
    QHash<QString, Entrada> m_entradas;
    long long m_quedan = kMaxDescomprimido;
};

}  // namespace hoja
