/*
 * Turns a port name into a device and writes raw bytes to it within a time limit, or hands bytes
 * to a print queue. A send reads the ports file, resolves the name to a Destino (file line first,
 * built-in fallback second), and escribe checks, opens and feeds the device. Failures travel back
 * as a Resultado with a Spanish reason, not as exceptions. The queue side is separate: cola()
 * gives the CUPS queue unless instalaCola has put another in its place, and that pointer is the
 * state the two share.
 */
#include "platform/ports/puertos.h"

#include "platform/files/declaracion_registros.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cups/cups.h>
#include <fcntl.h>
#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace puertos {

namespace {

QString etiqueta(const Destino& d) {
    return QStringLiteral("%1 (%2)").arg(d.nombre, d.ruta);
}

// Takes an errno value, so callers must read errno right after the failing call. escribe also
// passes EPIPE by hand when poll reports that the other end is gone.
QString porQue(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("el dispositivo no existe");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir en él");
    // Opening a FIFO for writing without blocking gives this error when no reader has it open.
    case ENXIO:
        return QStringLiteral("no hay nadie conectado al otro lado");
    case EBUSY:
        return QStringLiteral("está ocupado");
    case ENODEV:
        return QStringLiteral("el dispositivo no está conectado");
    case EIO:
        return QStringLiteral("error de entrada/salida");
    case EPIPE:
        return QStringLiteral("se cerró mientras se escribía");
    default:
        return QStringLiteral("error del sistema %1").arg(error);
    }
}

const QString kNoEsPuerto = QStringLiteral("no es una impresora ni una línea serie");

Resultado falla(const Destino& d, const QString& motivo) {
    return {false, QStringLiteral("%1: %2").arg(etiqueta(d), motivo)};
}

// Raw 8N1 at the asked speed; the common speeds only (9600 otherwise).
void ajustaSerie(int fd, int velocidad) {
    termios t{};
    // A terminal whose settings can't be read is left as it is, and the write still goes ahead.
    if (tcgetattr(fd, &t) != 0)
        return;
    cfmakeraw(&t);
    speed_t v = B9600;
    // Each speed in kVelocidades needs a case here, except 9600, which is the starting value. A
    // speed added there alone would be accepted in the ports file but sent at 9600.
    switch (velocidad) {
    case 1200: v = B1200; break;
    case 2400: v = B2400; break;
    case 4800: v = B4800; break;
    case 19200: v = B19200; break;
    case 38400: v = B38400; break;
    case 57600: v = B57600; break;
    case 115200: v = B115200; break;
    default: break;
    }
    cfsetispeed(&t, v);
    cfsetospeed(&t, v);
    // CSIZE is a mask of several bits, so it is cleared before CS8 is set, or the old size could
    // mix with the new one. CLOCAL ignores the modem control lines, which a simple printer cable
    // may not drive.
    t.c_cflag &= ~(PARENB | CSTOPB | CSIZE);
    t.c_cflag |= CS8 | CLOCAL;
    (void)tcsetattr(fd, TCSANOW, &t);
}

// Whether a character device, named by its numbers alone, is a port: a
// printer of the parallel port (major 6) or of USB (major 180, minors
// 0-15), the slave side of a pseudo-terminal (majors 136-143), a serial
// line (major 4 from minor 64) or another device the kernel files as a
// terminal (USB and Bluetooth serial adapters). Nothing else is ever
// opened: /dev/null or /dev/zero would swallow the ticket, some devices act
// on being opened (a watchdog arms), the pty master (/dev/ptmx) makes a new
// pty nobody reads, and the virtual consoles (major 4 below 64), the
// console and the controlling terminal (major 5) are screens, not printers;
// major 2 holds the masters of the old ptys.
bool esPuerto(dev_t dispositivo) {
    const unsigned mayor = major(dispositivo);
    const unsigned menor = minor(dispositivo);
    if (mayor == 6 || (mayor == 180 && menor < 16) || (mayor >= 136 && mayor <= 143))
        return true;
    if (mayor == 4)
        return menor >= 64;
    if (mayor == 2 || mayor == 5)
        return false;
    // For other majors sysfs tells the kind: the link of a USB serial adapter ends in "/tty". If
    // the link is missing the target is empty, so the device is refused.
    const QString clase =
        QFileInfo(QStringLiteral("/sys/dev/char/%1:%2/subsystem").arg(mayor).arg(menor)).symLinkTarget();
    return clase.endsWith(QLatin1String("/tty"));
}

// Why what `st` describes is no port; nothing when it is one.
std::optional<QString> motivoNoPuerto(const struct stat& st) {
    // A FIFO passes on its type alone, as it has no device numbers to check.
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        return QStringLiteral("no es un puerto ni un dispositivo");
    if (S_ISCHR(st.st_mode) && !esPuerto(st.st_rdev))
        return kNoEsPuerto;
    return std::nullopt;
}

// Owns an open descriptor and closes it on each way out of escribe, early returns included. A
// negative value, from a failed open, is not closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Sends a job in the steps CUPS asks for: create the job, start its one document, write the data,
// finish the document.
class ColaCups : public Cola {
public:
    Resultado envia(const QString& impresora, const QByteArray& bytes, const QString& titulo) override {
        const QByteArray nombre = impresora.toUtf8();
        const QByteArray t = titulo.toUtf8();
        const int trabajo = cupsCreateJob(CUPS_HTTP_DEFAULT, nombre.constData(), t.constData(), 0, nullptr);
        if (trabajo == 0)
            return fallo(impresora);
        // The raw format keeps the queue's filters from converting the bytes, and the final 1
        // marks this as the job's last document.
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, nombre.constData(), trabajo, t.constData(), CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE) {
            // The job already exists on the server by now, so it is cancelled rather than left
            // waiting for a document.
            cupsCancelJob2(CUPS_HTTP_DEFAULT, nombre.constData(), trabajo, 0);
            return fallo(impresora);
        }
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE) {
            (void)cupsFinishDocument(CUPS_HTTP_DEFAULT, nombre.constData());
            cupsCancelJob2(CUPS_HTTP_DEFAULT, nombre.constData(), trabajo, 0);
            return fallo(impresora);
        }
        if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nombre.constData()) != IPP_STATUS_OK)
            return fallo(impresora);
        return {true, {}};
    }

private:
    static Resultado fallo(const QString& impresora) {
        return {false, QStringLiteral("la impresora %1 no admitió el trabajo (%2)")
                           .arg(impresora, QString::fromUtf8(cupsLastErrorString()))};
    }
};

// Returned by reference so that instalaCola can assign it. Null means that the CUPS queue is in
// force.
Cola*& colaInstalada() {
    static Cola* c = nullptr;
    return c;
}

}  // namespace

// Describes a line of the ports file to the record reader, and is built once on first use.
// leeFichero looks the values up by these same field names, so a name changed here must change
// there too.
const ficheros::DeclaracionRegistros& declaracionPuertos() {
    static const ficheros::DeclaracionRegistros d = [] {
        using ficheros::CampoRegistro;
        using ficheros::TipoAjuste;
        ficheros::DeclaracionRegistros r;
        r.fichero = QStringLiteral("Puertos.ini");
        CampoRegistro nombre, ruta, velocidad;
        nombre.campo = QStringLiteral("Nombre");
        nombre.tipo = TipoAjuste::Item;
        nombre.obligatorio = true;
        ruta.campo = QStringLiteral("Dispositivo");
        ruta.tipo = TipoAjuste::Item;
        ruta.obligatorio = true;
        velocidad.campo = QStringLiteral("Velocidad");
        velocidad.tipo = TipoAjuste::Entero;
        for (int v : kVelocidades)
            velocidad.admitidos.append(v);
        r.campos = {nombre, ruta, velocidad};
        return r;
    }();
    return d;
}

// Bad lines are kept, with their warnings joined into aviso, so that resuelve can explain them
// instead of treating the name as unlisted.
FicheroPuertos leeFichero(const QString& fichero) {
    const ficheros::LecturaRegistros l = ficheros::leeRegistros(declaracionPuertos(), fichero);
    FicheroPuertos r;
    r.error = l.error;
    for (const ficheros::RegistroLeido& registro : l.registros) {
        const ficheros::ValoresAjustes& v = registro.valores;
        r.entradas.append({v.texto(QStringLiteral("Nombre")), v.texto(QStringLiteral("Dispositivo")),
                           v.entero(QStringLiteral("Velocidad")), registro.avisos.join(u'\n')});
    }
    return r;
}

namespace {

// The file's first line of that name (names case aside).
const Entrada* lineaDe(const QString& nombre, const FicheroPuertos& fichero) {
    // The result points into fichero.entradas, so it is valid only while that list lives
    // unchanged. A bad line counts as a match too, and a later good line of the same name does not
    // replace it.
    for (const Entrada& e : fichero.entradas)
        if (!e.nombre.isEmpty() && e.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

std::optional<Destino> porDefecto(const QString& n) {
    static const QRegularExpression patron(QStringLiteral("^(LPT([1-3])|COM([1-6])|ESDPRT00([1-3]))$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = patron.match(n);
    if (!m.hasMatch())
        return std::nullopt;
    // Group 3 is the COM digit, group 2 the LPT digit and group 4 the last digit of ESDPRT00n.
    // Devices count from zero: COM3 gives /dev/ttyS2, LPT2 gives /dev/usb/lp1 and ESDPRT001 gives
    // /dev/usb/lp0.
    if (!m.captured(3).isEmpty())
        return Destino{n, QStringLiteral("/dev/ttyS%1").arg(m.captured(3).toInt() - 1), 9600};
    const QString lp = !m.captured(2).isEmpty() ? m.captured(2) : m.captured(4);
    return Destino{n, QStringLiteral("/dev/usb/lp%1").arg(lp.toInt() - 1), 9600};
}

// Takes the ports file already read, so enviaSiEsPuerto can look at it first without reading it
// twice.
Resultado enviaCon(const QString& nombre, const QByteArray& bytes, const FicheroPuertos& f, int limiteMs) {
    QString motivo;
    const std::optional<Destino> d = resuelve(nombre, f, &motivo);
    if (!d)
        return {false, motivo};
    return escribe(*d, bytes, limiteMs);
}

}  // namespace

std::optional<Destino> resuelve(const QString& nombre, const FicheroPuertos& fichero, QString* motivo) {
    const QString n = nombre.trimmed();
    // Inside this function the name falla means this lambda, not the namespace function that
    // builds a Resultado.
    const auto falla = [motivo](const QString& m) -> std::optional<Destino> {
        if (motivo)
            *motivo = m;
        return std::nullopt;
    };
    if (fichero.error)
        return falla(*fichero.error);
    if (const Entrada* e = lineaDe(n, fichero)) {
        // A bad line ends the search here. Going on to the fallback could print on a device other
        // than the one the file meant.
        if (!e->aviso.isEmpty())
            return falla(e->aviso);
        return Destino{n, e->ruta, e->velocidad > 0 ? e->velocidad : 9600};
    }
    if (std::optional<Destino> d = porDefecto(n))
        return d;
    return falla(QStringLiteral("Puerto desconocido: %1").arg(n));
}

std::optional<QString> noEsPuerto(const QString& ruta) {
    struct stat st{};
    // stat follows symbolic links, so a link to a device is judged by the device it leads to.
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return porQue(errno);
    // A container's console is a pty slave by its numbers: its name tells.
    if (QFileInfo(ruta).canonicalFilePath() == QLatin1String("/dev/console"))
        return kNoEsPuerto;
    return motivoNoPuerto(st);
}

// Checks the path, opens it, checks what was opened, sets up a terminal, then writes until all the
// bytes are taken or the time runs out. With no bytes the loop is skipped, and success means only
// that the device could be opened.
Resultado escribe(const Destino& destino, const QByteArray& bytes, int limiteMs) {
    const QByteArray ruta = QFile::encodeName(destino.ruta);
    // Looked at before opening: a plain file is never opened for writing.
    if (const std::optional<QString> m = noEsPuerto(destino.ruta))
        return falla(destino, *m);
    // Non-blocking: a FIFO nobody reads fails at once instead of hanging the
    // till; never O_CREAT or O_TRUNC.
    Descriptor d(::open(ruta.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (d.fd() < 0)
        return falla(destino, porQue(errno));
    // Checked again on what was opened, in case the name changed meanwhile.
    struct stat st{};
    if (::fstat(d.fd(), &st) != 0)
        return falla(destino, porQue(errno));
    if (const std::optional<QString> m = motivoNoPuerto(st))
        return falla(destino, *m);
    if (::isatty(d.fd()))
        ajustaSerie(d.fd(), destino.velocidad);

    QElapsedTimer reloj;
    // The clock starts after the open and the serial setup, so the limit covers the writing alone.
    reloj.start();
    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        // The limit is for the whole write, not for each wait: with 5000 ms allowed and 1200 gone,
        // poll waits at most 3800.
        const qint64 queda = limiteMs - reloj.elapsed();
        if (queda <= 0)
            return falla(destino, QStringLiteral("no admitió los datos en %1 s").arg(limiteMs / 1000.0));
        pollfd p{d.fd(), POLLOUT, 0};
        const int listo = ::poll(&p, 1, int(queda));
        if (listo < 0) {
            // A signal cut the wait short. Going round again recomputes the time left, so
            // interruptions can't stretch the limit.
            if (errno == EINTR)
                continue;
            return falla(destino, porQue(errno));
        }
        if (listo == 0)
            continue;  // the limit is checked at the top
        // Tested before writing, because poll reports these flags unasked when a FIFO's reader has
        // left or a line has hung up.
        if (p.revents & (POLLERR | POLLHUP))
            return falla(destino, porQue(EPIPE));
        // A non-blocking write may take only part of the data, so hecho counts what went in and
        // the next round continues from there.
        const ssize_t n = ::write(d.fd(), bytes.constData() + hecho, size_t(bytes.size() - hecho));
        if (n < 0) {
            // Neither error means lost data: nothing was written, and the same bytes are offered
            // again while time remains.
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return falla(destino, porQue(errno));
        }
        hecho += n;
    }
    // The kernel has accepted all the bytes by now, which doesn't tell that the printer has
    // finished with them.
    return {true, {}};
}

std::optional<Resultado> enviaSiEsPuerto(const QString& nombre, const QByteArray& bytes,
                                         const QString& ficheroPuertos, int limiteMs) {
    const FicheroPuertos f = leeFichero(ficheroPuertos);
    const QString n = nombre.trimmed();
    // Only a readable file that doesn't list the name, together with no fallback, makes it "no
    // port". A file error goes on to enviaCon, so the caller gets its message instead of an empty
    // result.
    if (!f.error && !lineaDe(n, f) && !porDefecto(n))
        return std::nullopt;
    return enviaCon(nombre, bytes, f, limiteMs);
}

Resultado envia(const QString& nombre, const QByteArray& bytes, const QString& ficheroPuertos, int limiteMs) {
    return enviaCon(nombre, bytes, leeFichero(ficheroPuertos), limiteMs);
}

void ignoraTuberiaRota() {
    std::signal(SIGPIPE, SIG_IGN);
}

Cola& cola() {
    static ColaCups cups;
    Cola* c = colaInstalada();
    return c ? *c : cups;
}

// Nothing is deleted here: the caller keeps ownership, and nueva must live as long as it is
// installed. The returned pointer may be null, and passing it back restores the earlier state.
Cola* instalaCola(Cola* nueva) {
    Cola* antes = colaInstalada();
    colaInstalada() = nueva;
    return antes;
}

Resultado ColaGrabacion::envia(const QString& impresora, const QByteArray& bytes, const QString& titulo) {
    // This falla is the class's own flag. A refused job is not added to trabajos.
    if (falla)
        return {false, QStringLiteral("la impresora %1 no admitió el trabajo").arg(impresora)};
    trabajos.append({impresora, bytes, titulo});
    return {true, {}};
}

}  // namespace puertos
