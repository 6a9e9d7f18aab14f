#pragma once
// File modes in tests: a umask set for one case and given back, and the
// mode and group of a file as the system sees them.

#include <QFile>
#include <QString>

#include <grp.h>
#include <optional>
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

}  // namespace prueba
