/*
 * Copies bytes between one file and a run of numbered part files, in both directions, through
 * vuelca(). Cutting keeps the source open and lets each part take up where the previous one
 * stopped; joining appends the parts to one destination in number order. Output goes through
 * QSaveFile, so a file takes its final name at commit().
 */
#include "core/datos/particion.h"

#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"

#include <QFile>
#include <QSaveFile>

namespace Particion {

namespace {

// The most read at once, 1048576 bytes, so memory use does not grow with the file. A part of
// kTamanoParte fits in a single read.
constexpr qint64 kBloque = 1 << 20;

bool falla(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

// Copies up to `cuantos` bytes (all when negative) from `origen` to `destino`.
bool vuelca(QFile& origen, QIODevice& destino, qint64 cuantos) {
    QByteArray bloque;
    // A negative count never reaches 0, so that copy ends at the empty read below.
    while (cuantos != 0) {
        const qint64 pide = cuantos < 0 ? kBloque : qMin(cuantos, kBloque);
        bloque = origen.read(pide);
        // Running out of source before the count is met is a success: the last part of a cut ends
        // this way, even when it is empty.
        if (bloque.isEmpty())
            return !origen.error() || origen.atEnd();
        if (destino.write(bloque) != bloque.size())
            return false;
        if (cuantos > 0)
            cuantos -= bloque.size();
    }
    return true;
}

}  // namespace

QString nombreParte(int numero) {
    return QString::number(numero) + QStringLiteral(".par");
}

int Divide_Fichero(const QString& nombre, int tamano, QString* error) {
    if (tamano <= 0) {
        falla(error, QStringLiteral("El tamaño de las partes ha de ser mayor que cero."));
        return 0;
    }
    QFile origen(Basico::rutaExistente(nombre));
    if (!origen.open(QIODevice::ReadOnly)) {
        falla(error, QStringLiteral("No se puede leer el fichero %1: %2").arg(nombre, origen.errorString()));
        return 0;
    }
    const qint64 longitud = origen.size();
    // With parts of 1000000, a file of 2500000 bytes gives 2 + 1 = 3 parts, the last of 500000;
    // one of 2000000 also gives 3, the last empty.
    const int partes = int(longitud / tamano) + 1;
    for (int n = 1; n <= partes; ++n) {
        QSaveFile parte(Basico::rutaExistente(nombreParte(n)));
        if (!parte.open(QIODevice::WriteOnly)) {
            falla(error, QStringLiteral("No se puede escribir la parte %1: %2").arg(nombreParte(n), parte.errorString()));
            return 0;
        }
        // There is no seek: the read position of origen carries over from part to part, so they
        // must be written in order. Parts already committed stay when a later one fails.
        if (!vuelca(origen, parte, tamano) || !parte.commit()) {
            falla(error, QStringLiteral("No se pudo escribir la parte %1: %2").arg(nombreParte(n), parte.errorString()));
            return 0;
        }
    }
    return partes;
}

bool Une_Fichero(const QString& nombre, int partes, int tamano, QString* error) {
    if (partes < 1)
        partes = 1;
    if (tamano <= 0)
        return falla(error, QStringLiteral("El tamaño de las partes ha de ser mayor que cero."));
    QSaveFile destino(Basico::rutaExistente(nombre));
    if (!destino.open(QIODevice::WriteOnly))
        return falla(error, QStringLiteral("No se puede escribir el fichero %1: %2").arg(nombre, destino.errorString()));
    for (int n = 1; n <= partes; ++n) {
        QFile parte(Basico::rutaExistente(nombreParte(n)));
        if (!parte.open(QIODevice::ReadOnly)) {
            destino.cancelWriting();
            return falla(error, QStringLiteral("No se puede leer la parte %1: %2").arg(nombreParte(n), parte.errorString()));
        }
        // The last part is copied to its end, whatever its length.
        if (!vuelca(parte, destino, n < partes ? tamano : -1)) {
            destino.cancelWriting();
            return falla(error, QStringLiteral("No se pudo unir la parte %1.").arg(nombreParte(n)));
        }
    }
    if (!destino.commit())
        return falla(error, QStringLiteral("No se pudo escribir el fichero %1: %2").arg(nombre, destino.errorString()));
    return true;
}

}  // namespace Particion
