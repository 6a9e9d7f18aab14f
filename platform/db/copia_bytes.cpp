#include "platform/db/copia_bytes.h"

#include "platform/db/base.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

// Closes the connection (ending its read transaction) on every way out.
struct Conexion {
    sqlite3* db = nullptr;
    ~Conexion() { sqlite3_close_v2(db); }
};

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
        if (destino.write(trozo.constData(), n) != n)
            return falla(0, QStringLiteral("No se puede escribir la copia de %1 (%2)").arg(ruta, destino.errorString()));
        hecho += n;
    }
    return true;
}

}  // namespace db
