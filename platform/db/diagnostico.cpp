#include "platform/db/diagnostico.h"

#include "platform/db/base.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sqlite3.h>

namespace db {

namespace {

// Closes the connection (ending its read transaction) on every way out.
struct ConexionDiagnostico {
    sqlite3* db = nullptr;
    ~ConexionDiagnostico() { sqlite3_close_v2(db); }
};

quint32 entero(const unsigned char* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

Diagnostico de(EstadoFichero estado, const QString& detalle, int codigo = 0) {
    return {estado, detalle, codigo};
}

// The state a failed read of the file stands for.
Diagnostico deCodigo(int codigo, const QString& mensaje) {
    switch (codigo & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return de(EstadoFichero::Bloqueada, QStringLiteral("otro puesto la mantiene bloqueada"), codigo);
    case SQLITE_NOTADB:
        return de(EstadoFichero::NoEsBase, QStringLiteral("no es un fichero de base de datos"), codigo);
    case SQLITE_CORRUPT:
        return de(EstadoFichero::Danada, QStringLiteral("está dañada (%1)").arg(mensaje), codigo);
    case SQLITE_READONLY:
        // A transaction a crashed program left half done, which cannot be
        // rolled back without writing.
        return de(EstadoFichero::SoloLectura,
                  QStringLiteral("tiene una grabación sin terminar y no se puede escribir en ella"), codigo);
    default:
        return de(EstadoFichero::Ilegible, QStringLiteral("no se puede leer: %1").arg(mensaje), codigo);
    }
}

// The header against the file's size: a file cut short (a copy that ran
// out of disk, a crash of the file server) is shorter than its header says
// or ends inside a page. Read through SQLite's own handle: a second
// descriptor would drop every lock this process holds on the file.
std::optional<Diagnostico> recortada(sqlite3* db) {
    sqlite3_file* fichero = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &fichero) != SQLITE_OK || !fichero ||
        !fichero->pMethods)
        return de(EstadoFichero::Ilegible, QStringLiteral("no se puede leer"));
    sqlite3_int64 tamano = 0;
    unsigned char cabecera[100] = {};
    if (fichero->pMethods->xFileSize(fichero, &tamano) != SQLITE_OK ||
        fichero->pMethods->xRead(fichero, cabecera, sizeof cabecera, 0) != SQLITE_OK)
        return de(EstadoFichero::Danada, QStringLiteral("está incompleta (%1 bytes)").arg(tamano));
    const quint32 pagina = cabecera[16] == 0 && cabecera[17] == 1 ? 65536u : (quint32(cabecera[16]) << 8) | cabecera[17];
    const quint32 paginas = entero(cabecera + 28);
    // The page count of the header holds only when its stamp matches.
    const bool cuentaValida = entero(cabecera + 92) == entero(cabecera + 24) && paginas > 0;
    const sqlite3_int64 debe = cuentaValida ? sqlite3_int64(paginas) * pagina : 0;
    if (pagina >= 512 && (tamano % pagina != 0 || tamano < debe))
        return de(EstadoFichero::Danada, cuentaValida ? QStringLiteral("está incompleta: tiene %1 bytes de %2")
                                                            .arg(tamano)
                                                            .arg(debe)
                                                      : QStringLiteral("está incompleta (%1 bytes)").arg(tamano));
    return std::nullopt;
}

}  // namespace

bool esFicheroSqlite(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

Diagnostico diagnostica(const QString& ruta, bool completo, const std::function<void()>& alBloquear) {
    // Told once: when the read lock is held, or as the look ends without it.
    struct Aviso {
        const std::function<void()>& f;
        bool dado = false;
        void da() {
            if (!dado && f)
                f();
            dado = true;
        }
        ~Aviso() { da(); }
    } aviso{alBloquear};
    const QFileInfo info(ruta);
    if (!info.isFile())
        return de(EstadoFichero::NoExiste, QStringLiteral("no existe"));
    if (info.size() == 0)
        return de(EstadoFichero::Vacia, QStringLiteral("está vacía (0 bytes)"));
    ConexionDiagnostico c;
    int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c.db, SQLITE_OPEN_READWRITE, nullptr);
    auto mensaje = [&c] { return c.db ? QString::fromUtf8(sqlite3_errmsg(c.db)) : QString(); };
    if (rc != SQLITE_OK)
        return deCodigo(rc == SQLITE_CANTOPEN ? SQLITE_IOERR : rc, mensaje());
    sqlite3_extended_result_codes(c.db, 1);
    sqlite3_busy_timeout(c.db, Base::esperaPorDefecto());
    // The SELECT takes the shared lock that BEGIN alone defers; held until
    // the connection closes, so no commit changes the file under the checks.
    rc = sqlite3_exec(c.db, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A file cut short says so better than SQLite's own words.
        if ((rc & 0xFF) == SQLITE_CORRUPT)
            if (const std::optional<Diagnostico> r = recortada(c.db))
                return *r;
        return deCodigo(rc, mensaje());
    }
    aviso.da();
    if (const std::optional<Diagnostico> r = recortada(c.db))
        return *r;
    if (completo) {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(c.db, "PRAGMA quick_check", -1, &s, nullptr);
        QString resultado;
        if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW)
            resultado = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        if (rc != SQLITE_ROW)
            return deCodigo(rc, mensaje());
        if (resultado != QLatin1String("ok")) {
            Diagnostico danada =
                de(EstadoFichero::Danada, QStringLiteral("está dañada (%1)").arg(resultado.left(200)), SQLITE_CORRUPT);
            danada.paginas = true;
            return danada;
        }
    }
    if (sqlite3_db_readonly(c.db, "main") == 1)
        return de(EstadoFichero::SoloLectura, QStringLiteral("es de sólo lectura"), SQLITE_READONLY);
    Diagnostico sana = de(EstadoFichero::Sana, QString());
    sana.paginas = completo;
    // Read under the same lock: the header's own field.
    sqlite3_stmt* v = nullptr;
    if (sqlite3_prepare_v2(c.db, "PRAGMA user_version", -1, &v, nullptr) == SQLITE_OK && sqlite3_step(v) == SQLITE_ROW)
        sana.version = sqlite3_column_int(v, 0);
    sqlite3_finalize(v);
    return sana;
}

}  // namespace db
