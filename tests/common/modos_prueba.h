#pragma once
// File modes in tests: a umask set for one case and given back, and the
// mode and group of a file as the system sees them.

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prueba {

class ConUmask {
public:
    explicit ConUmask(mode_t mascara) : m_antes(::umask(mascara)) {}
    ~ConUmask() { ::umask(m_antes); }
    ConUmask(const ConUmask&) = delete;
    ConUmask& operator=(const ConUmask&) = delete;

private:
    mode_t m_antes;
};

inline mode_t modo(const QString& ruta) {
    struct stat s {};
    return ::stat(QFile::encodeName(ruta).constData(), &s) == 0 ? (s.st_mode & 07777) : mode_t(-1);
}

inline gid_t grupo(const QString& ruta) {
    struct stat s {};
    return ::stat(QFile::encodeName(ruta).constData(), &s) == 0 ? s.st_gid : gid_t(-1);
}

// A group this process may give a file other than its own ("users" when
// there is one); none when it has no other.
inline std::optional<gid_t> otroGrupo() {
    const gid_t propio = ::getegid();
    if (::geteuid() == 0) {
        if (const group* g = ::getgrnam("users"); g && g->gr_gid != propio)
            return g->gr_gid;
        return std::nullopt;
    }
    gid_t grupos[256];
    const int n = ::getgroups(256, grupos);
    for (int i = 0; i < n; ++i)
        if (grupos[i] != propio)
            return grupos[i];
    return std::nullopt;
}

// Gives a file a mode and, when there is one, another group: what a shop
// sets on a folder shared by several accounts. Answers the group given.
inline gid_t comparte(const QString& ruta, mode_t mascara) {
    const std::optional<gid_t> g = otroGrupo();
    if (g)
        (void)::chown(QFile::encodeName(ruta).constData(), static_cast<uid_t>(-1), *g);
    ::chmod(QFile::encodeName(ruta).constData(), mascara);
    return grupo(ruta);
}

// Makes a file or a folder read-only for this process while it lives:
// without its write bits, or, for root (whom those do not stop), with the
// immutable flag. hecho() says whether it worked (a file system without
// that flag does not).
class SoloLectura {
public:
    explicit SoloLectura(const QString& ruta) : m_ruta(QFile::encodeName(ruta)) {
        struct stat s {};
        if (::stat(m_ruta.constData(), &s) != 0)
            return;
        m_modo = s.st_mode & 07777;
        if (::geteuid() == 0)
            m_inmutable = banderaInmutable(true);
        else
            ::chmod(m_ruta.constData(), m_modo & ~0222);
        m_hecho = S_ISDIR(s.st_mode) ? ::access(m_ruta.constData(), W_OK) != 0 || m_inmutable : !escribible();
    }
    ~SoloLectura() {
        if (m_inmutable)
            banderaInmutable(false);
        else if (m_modo != mode_t(-1))
            ::chmod(m_ruta.constData(), m_modo);
    }
    SoloLectura(const SoloLectura&) = delete;
    SoloLectura& operator=(const SoloLectura&) = delete;
    bool hecho() const { return m_hecho; }

private:
    bool banderaInmutable(bool poner) {
        const int fd = ::open(m_ruta.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int banderas = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &banderas) == 0;
        if (ok) {
            banderas = poner ? (banderas | FS_IMMUTABLE_FL) : (banderas & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &banderas) == 0;
        }
        ::close(fd);
        return ok;
    }
    bool escribible() const {
        const int fd = ::open(m_ruta.constData(), O_WRONLY | O_APPEND);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }

    QByteArray m_ruta;
    mode_t m_modo = mode_t(-1);
    bool m_inmutable = false;
    bool m_hecho = false;
};

// No file of this process may grow past `bytes` while it lives: a write
// beyond fails as on a full disk (the signal that would end the process
// ignored meanwhile).
class LimiteFicheros {
public:
    explicit LimiteFicheros(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_antes);
        m_senal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nuevo = m_antes;
        nuevo.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &nuevo);
    }
    ~LimiteFicheros() {
        ::setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_senal);
    }
    LimiteFicheros(const LimiteFicheros&) = delete;
    LimiteFicheros& operator=(const LimiteFicheros&) = delete;

private:
    rlimit m_antes {};
    void (*m_senal)(int) = nullptr;
};

}  // namespace prueba
