#pragma once
// The printer ports of receipt printers, cash drawers and customer
// displays, and the raw print queues of installed printers.
//
// A port name (LPT1-LPT3, COM1-COM6, ESDPRT001-ESDPRT003, or any name the
// ports file adds) stands for a device. The ports file (Puertos.ini), one
// line per port, maps a name to its device and, for a serial line, its
// speed (one of kVelocidades; 9600 when not given):
//     "LPT1","/dev/usb/lp0"
//     "COM2","/dev/ttyUSB0",9600
// Names are compared case aside. A name the file does not list falls back
// to /dev/usb/lp0-lp2 (LPT1-3 and ESDPRT001-003) or /dev/ttyS0-S5 (COM1-6,
// 9600 8N1); any other name is unknown.
//
// A device is opened write-only and never created or truncated; only a
// printer (a parallel or USB printer device), a serial line, the slave side
// of a pty or a FIFO is written: a name mapped to a plain file or to another
// character device (/dev/null, /dev/zero, the pty master /dev/ptmx, a
// virtual console, /dev/console) is refused, never opened.
// Serial settings are applied only to a terminal. A write gives up after the time limit; the device is always
// closed. Every failure carries a Spanish reason naming the port and path.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace puertos {

struct Resultado {
    bool ok = false;
    QString motivo;  // Spanish, names the port and the path ("" when ok)
    explicit operator bool() const { return ok; }
};

struct Destino {
    QString nombre;  // the port name as asked
    QString ruta;    // the device
    int velocidad = 9600;
};

// One line of the ports file.
struct Entrada {
    QString nombre;
    QString ruta;
    int velocidad = 0;  // 0: not given
    // A bad line (an empty name or device, a speed not among the serial
    // speeds, more than three items): why, naming the file and the line.
    // Its name resolves to no device, so a print to it says why.
    QString aviso;
};

struct FicheroPuertos {
    QList<Entrada> entradas;  // in file order; blank lines are none
    // The file could not be read (not a plain file, unreadable): no name
    // resolves, since the fallbacks may not be what it maps.
    std::optional<QString> error;
};

// The serial speeds a line may give.
inline constexpr int kVelocidades[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// The lines of a ports file (missing file: none).
FicheroPuertos leeFichero(const QString& fichero);

// The device of a port name: the file's first line of that name, else the
// fallback; none for an unknown name ("Puerto desconocido: <name>" in
// *motivo), for a bad line of that name or a file that cannot be read
// (their message in *motivo).
std::optional<Destino> resuelve(const QString& nombre, const FicheroPuertos& fichero, QString* motivo = nullptr);

inline constexpr int kLimiteEscrituraMs = 5000;

// Called first thing in main(): a FIFO or device whose reader goes away in
// the middle of a write then fails that write (EPIPE, told as its reason)
// instead of ending the program with SIGPIPE.
void ignoraTuberiaRota();

// Why the device at `ruta` is no port, as escribe() gives it; nothing when
// it is one. Told by what the path is and its device numbers: never opened.
std::optional<QString> noEsPuerto(const QString& ruta);

// Writes the bytes to the device.
Resultado escribe(const Destino& destino, const QByteArray& bytes, int limiteMs = kLimiteEscrituraMs);

// resuelve and escribe with the ports file at that path.
Resultado envia(const QString& nombre, const QByteArray& bytes, const QString& ficheroPuertos,
                int limiteMs = kLimiteEscrituraMs);
// The same for a name that may be no port at all (the customer display
// also takes a printer's name): none when the name is unknown, else what
// envia gives, a bad line's message too.
std::optional<Resultado> enviaSiEsPuerto(const QString& nombre, const QByteArray& bytes,
                                         const QString& ficheroPuertos, int limiteMs = kLimiteEscrituraMs);

// The raw print queue of the installed printers: bytes sent to a printer's
// queue as they are, without a driver in between.
class Cola {
public:
    virtual ~Cola() = default;
    virtual Resultado envia(const QString& impresora, const QByteArray& bytes, const QString& titulo) = 0;
};

// The queue in force: libcups unless a test installed another.
Cola& cola();
// Installs a queue (nullptr: back to libcups); returns the one before.
Cola* instalaCola(Cola* nueva);

// For tests: records every job instead of printing it.
class ColaGrabacion : public Cola {
public:
    struct Trabajo {
        QString impresora;
        QByteArray bytes;
        QString titulo;
    };
    Resultado envia(const QString& impresora, const QByteArray& bytes, const QString& titulo) override;
    QList<Trabajo> trabajos;
    bool falla = false;  // every job refused
};

}  // namespace puertos
