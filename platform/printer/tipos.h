#pragma once
// Plain values of the printer object: units, paper, fill and line styles,
// colours and fonts. Every length the printer keeps internally is in twips
// (1440 to the inch); the scale mode only changes what callers read and write.

#include <QSizeF>
#include <QString>
#include <QtGlobal>

namespace impresion {

constexpr double kTwipsPorPulgada = 1440.0;
constexpr double kTwipsPorCm = kTwipsPorPulgada / 2.54;
constexpr double kTwipsPorMm = kTwipsPorPulgada / 25.4;
constexpr double kTwipsPorPunto = 20.0;
// One unit of DrawWidth: a dot of a 300 dpi device, whatever the real device,
// so a line is as thick on paper, in a PDF and in the preview.
constexpr double kTwipsPorPuntoTrazo = kTwipsPorPulgada / 300.0;

// The old scale-mode numbers, so stored or ported values keep their meaning.
enum class Escala { Twips = 1, Puntos = 2, Pulgadas = 5, Milimetros = 6, Centimetros = 7 };

// Twips in one unit of the scale.
constexpr double twipsPorUnidad(Escala e) {
    switch (e) {
    case Escala::Twips: return 1.0;
    case Escala::Puntos: return kTwipsPorPunto;
    case Escala::Pulgadas: return kTwipsPorPulgada;
    case Escala::Milimetros: return kTwipsPorMm;
    case Escala::Centimetros: return kTwipsPorCm;
    }
    return 1.0;
}

enum class Orientacion { Vertical = 1, Horizontal = 2 };

// Paper sizes by their old numbers.
enum class Papel { Carta = 1, Legal = 5, A3 = 8, A4 = 9, A5 = 11 };

// Paper size in twips, whole twips as the old object reported them
// (A4 portrait 11906 x 16838), turned for landscape.
QSizeF tamanoPapel(Papel papel, Orientacion orientacion);
QString nombrePapel(Papel papel);

// Where EndDoc sends the document.
enum class Destino { Impresora, FicheroPdf, VistaPrevia };

// FillStyle: interior of boxes drawn with B and of closed circles.
enum class Relleno {
    Solido = 0,
    Transparente = 1,
    Horizontal = 2,
    Vertical = 3,
    DiagonalAscendente = 4,
    DiagonalDescendente = 5,
    Cruz = 6,
    CruzDiagonal = 7,
};

// DrawStyle of lines and outlines.
enum class EstiloTrazo {
    Continuo = 0,
    Guiones = 1,
    Puntos = 2,
    GuionPunto = 3,
    GuionPuntoPunto = 4,
    Invisible = 5,
    Interior = 6,
};

// Line with B is a box whose interior follows FillStyle; BF fills it in the
// line's own colour.
enum class Trazo { Linea, Caja, CajaLlena };

// A colour packed red + 256 * green + 65536 * blue. The old system colours
// (0x80000000 plus an index, such as button face) are accepted as input and
// resolved to plain RGB before anything is drawn or recorded.
using Color = qint64;

struct Fuente {
    QString nombre = QStringLiteral("Arial");
    double tamano = 10.0;  // points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;

    bool operator==(const Fuente&) const = default;
};

}  // namespace impresion
