#pragma once
// The file as the sqlite3 shell sees it, for tests of rows another tool
// writes.

#include <QFile>
#include <QString>
#include <sqlite3.h>

// The file as the sqlite3 shell sees it: a plain connection, none of our
// functions or collation.
class ConexionAjena {
public:
    explicit ConexionAjena(const QString& ruta) {
        sqlite3_open_v2(QFile::encodeName(ruta).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~ConexionAjena() { sqlite3_close_v2(m_db); }
    // The first column of the first row, or the error text.
    QString ejecuta(const QString& texto) {
        const QByteArray sql = texto.toUtf8();
        sqlite3_stmt* s = nullptr;
        QString resultado;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(m_db));
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            resultado = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        else if (rc != SQLITE_DONE)
            resultado = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(s);
        return resultado;
    }

private:
    sqlite3* m_db = nullptr;
};

