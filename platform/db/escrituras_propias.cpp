#include "platform/db/escrituras_propias.h"

#include "platform/db/comprobacion_fondo.h"

#include <QFile>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace db {

namespace {

struct Seguido {
    MarcaFichero marca;  // the counter as our last commit found it (or left it, after a close)
    bool exacta = true;  // false after a commit: that commit may have raised it by one
    AnotaMarca anota;
};

std::mutex g_cerrojo;
std::optional<Seguido> g_seguido;
std::unordered_set<sqlite3*> g_escribieron;  // connections that committed into the followed file

// The descriptor a file's header is read through here: one per file
// (device and number), kept open while a name leads to the file. Closing any
// descriptor of a file drops every POSIX lock the process holds on it,
// SQLite's own among them: the commit hook reads here while its connection
// holds the exclusive lock, and a start's page check holds its shared lock
// while the start opens the file. -1 when it cannot be opened; `st` is
// what identifies the file the descriptor reads.
int descriptorDe(const char* ruta, struct stat& st) {
    static std::mutex cerrojo;
    static std::map<std::pair<dev_t, ino_t>, int> abiertos;
    if (::stat(ruta, &st) != 0)
        return -1;
    const std::lock_guard l(cerrojo);
    if (const auto a = abiertos.find({st.st_dev, st.st_ino}); a != abiertos.end())
        return a->second;
    // Those of files no name leads to any more go: no other program can
    // reach such a file, so no lock on it matters to anyone.
    for (auto a = abiertos.begin(); a != abiertos.end();) {
        struct stat visto {};
        if (::fstat(a->second, &visto) == 0 && visto.st_nlink == 0) {
            ::close(a->second);
            a = abiertos.erase(a);
        } else {
            ++a;
        }
    }
    const int fd = ::open(ruta, O_RDONLY | O_CLOEXEC);
    // Not closed, even when it turns out to be another file (the name
    // replaced in between) or a second one of a file already kept.
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return -1;
    return abiertos.try_emplace({st.st_dev, st.st_ino}, fd).first->second;
}

std::optional<MarcaFichero> marcaDe(const char* ruta) {
    struct stat st {};
    const int fd = descriptorDe(ruta, st);
    unsigned char cabecera[4];
    if (fd < 0 || ::pread(fd, cabecera, sizeof cabecera, 24) != sizeof cabecera)
        return std::nullopt;
    return MarcaFichero{quint64(st.st_dev), quint64(st.st_ino),
                        (quint32(cabecera[0]) << 24) | (quint32(cabecera[1]) << 16) | (quint32(cabecera[2]) << 8) |
                            quint32(cabecera[3])};
}

// Whether `ahora` is what our own writes can have left.
bool esPropia(const Seguido& s, const MarcaFichero& ahora) {
    return ahora.contador == s.marca.contador || (!s.exacta && ahora.contador == s.marca.contador + 1);
}

// Ends the following, telling its owner (outside the lock).
void rompe(std::unique_lock<std::mutex>& cerrojo) {
    AnotaMarca anota = std::move(g_seguido->anota);
    g_seguido.reset();
    g_escribieron.clear();
    cerrojo.unlock();
    if (anota)
        anota(std::nullopt);
}

// Each commit of the connection: the followed file, when this commit
// writes into it, must hold what our last commit left.
int alConfirmar(void* datos) {
    auto* conexion = static_cast<sqlite3*>(datos);
    // A file whose pages are still being checked is written into only once
    // they are found sound; a non-zero answer turns the commit into a rollback.
    for (int i = 0; const char* esquema = sqlite3_db_name(conexion, i); ++i)
        if (sqlite3_txn_state(conexion, esquema) == SQLITE_TXN_WRITE &&
            !puedeConfirmarEn(sqlite3_db_filename(conexion, esquema)))
            return 1;
    std::unique_lock cerrojo(g_cerrojo);
    if (!g_seguido)
        return 0;
    for (int i = 0; const char* esquema = sqlite3_db_name(conexion, i); ++i) {
        if (sqlite3_txn_state(conexion, esquema) != SQLITE_TXN_WRITE)
            continue;
        const char* ruta = sqlite3_db_filename(conexion, esquema);
        if (!ruta || !*ruta)
            continue;
        const std::optional<MarcaFichero> ahora = marcaDe(ruta);
        if (!ahora || !mismoFichero(*ahora, g_seguido->marca))
            continue;
        if (!esPropia(*g_seguido, *ahora)) {
            rompe(cerrojo);
            return 0;  // the commit itself goes on
        }
        g_seguido->marca.contador = ahora->contador;
        g_seguido->exacta = false;
        g_escribieron.insert(conexion);
    }
    return 0;
}

}  // namespace

bool mismoFichero(const MarcaFichero& a, const MarcaFichero& b) {
    return a.dispositivo == b.dispositivo && a.nodo == b.nodo;
}

std::optional<MarcaFichero> marcaFichero(const QString& ruta) {
    return marcaDe(QFile::encodeName(ruta).constData());
}

void sigueEscrituras(const MarcaFichero& desde, AnotaMarca anota) {
    const std::lock_guard cerrojo(g_cerrojo);
    g_seguido = Seguido{desde, true, std::move(anota)};
    g_escribieron.clear();
}

void dejaDeSeguirEscrituras() {
    const std::lock_guard cerrojo(g_cerrojo);
    g_seguido.reset();
    g_escribieron.clear();
}

void vigilaEscrituras(sqlite3* conexion) {
    sqlite3_commit_hook(conexion, &alConfirmar, conexion);
}

void terminaEscrituras(sqlite3* conexion) {
    std::unique_lock cerrojo(g_cerrojo);
    if (!g_seguido || g_escribieron.erase(conexion) == 0)
        return;
    // After its commits: the counter they raised, or another's.
    std::optional<MarcaFichero> ahora;
    for (int i = 0; const char* esquema = sqlite3_db_name(conexion, i); ++i) {
        const char* r = sqlite3_db_filename(conexion, esquema);
        if (!r || !*r)
            continue;
        if (const std::optional<MarcaFichero> m = marcaDe(r); m && mismoFichero(*m, g_seguido->marca)) {
            ahora = m;
            break;
        }
    }
    if (!ahora || !esPropia(*g_seguido, *ahora)) {
        rompe(cerrojo);
        return;
    }
    g_seguido->marca = *ahora;
    g_seguido->exacta = true;
    const AnotaMarca anota = g_seguido->anota;
    const MarcaFichero marca = *ahora;
    cerrojo.unlock();
    if (anota)
        anota(marca);
}

}  // namespace db
