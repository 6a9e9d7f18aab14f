#include "platform/db/copia_bytes.h"

#include "platform/db/base.h"
#include "platform/db/razon_sistema.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <sqlite3.h>
#include <unistd.h>

namespace db {

namespace {

// Closes the connection (ending its read transaction) on every way out.
struct Conexion {
    sqlite3* db = nullptr;
    ~Conexion() { sqlite3_close_v2(db); }
};

// Writes `n` bytes to `destino`; false with the reason. A file is written
// through its descriptor, whose error names the cause (a full disk, a quota):
// a buffered QFile's own text is often only "Error desconocido".
bool escribeTodo(QIODevice& destino, const char* datos, qint64 n, QString* motivo) {
    auto* fichero = qobject_cast<QFileDevice*>(&destino);
    if (!fichero || fichero->handle() < 0) {
        if (destino.write(datos, n) == n)
            return true;
        *motivo = destino.errorString();
        return false;
    }
    // What the caller wrote before goes first.
    if (!fichero->flush()) {
        *motivo = fichero->errorString();
        return false;
    }
    for (qint64 hecho = 0; hecho < n;) {
        const ssize_t r = ::write(fichero->handle(), datos + hecho, size_t(n - hecho));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            *motivo = razonSistema(r < 0 ? errno : ENOSPC);  // nothing written and no error: no room
            return false;
        }
        hecho += r;
    }
    // The file's own position follows what went past it.
    if (!fichero->isSequential() && !fichero->seek(fichero->pos() + n)) {
        *motivo = fichero->errorString();
        return false;
    }
    return true;
}

}  // namespace

bool copiaBytesBloqueada(const QString& ruta, QIODevice& destino, QString* error, int* codigo) {
    Conexion c;
    auto falla = [&](int rc, const QString& texto) {
        if (codigo)
            *codigo = rc;
        if (error)
            *error = c.db && rc != 0 ? texto + QStringLiteral(" (") + QString::fromUtf8(sqlite3_errmsg(c.db)) + u')'
                                     : texto;
        return false;
    };
    const QString noLeido = QStringLiteral("No se puede leer la base de datos %1").arg(ruta);
    int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c.db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        return falla(rc, noLeido);
    sqlite3_busy_timeout(c.db, Base::esperaPorDefecto());
    // The SELECT takes the shared lock that BEGIN alone defers; it is held
    // until the connection closes.
    rc = sqlite3_exec(c.db, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return falla(rc, noLeido);
    sqlite3_file* fichero = nullptr;
    rc = sqlite3_file_control(c.db, "main", SQLITE_FCNTL_FILE_POINTER, &fichero);
    if (rc != SQLITE_OK || !fichero || !fichero->pMethods)
        return falla(rc == SQLITE_OK ? SQLITE_MISUSE : rc, noLeido);
    sqlite3_int64 tamano = 0;
    rc = fichero->pMethods->xFileSize(fichero, &tamano);
    if (rc != SQLITE_OK)
        return falla(rc, noLeido);
    constexpr int kTrozo = 1 << 20;
    QByteArray trozo(kTrozo, Qt::Uninitialized);
    for (sqlite3_int64 hecho = 0; hecho < tamano;) {
        const int n = int(std::min<sqlite3_int64>(kTrozo, tamano - hecho));
        rc = fichero->pMethods->xRead(fichero, trozo.data(), n, hecho);
        if (rc != SQLITE_OK)  // a short read too: the size was read under the same lock
            return falla(rc, noLeido);
        QString motivo;
        if (!escribeTodo(destino, trozo.constData(), n, &motivo))
            return falla(0, QStringLiteral("No se puede escribir la copia de %1 (%2)").arg(ruta, motivo));
        hecho += n;
    }
    return true;
}

}  // namespace db
