#include "platform/db/transaccion.h"

#include "platform/db/base.h"

#include <sqlite3.h>

namespace db {

namespace {
const QString kPuntoGuardado = QStringLiteral("ostrevane_tr");
}

Transaccion::Transaccion(Base& base) : m_base(&base) {
    m_anidada = base.enTransaccion();
    m_activa = m_anidada ? base.ejecuta(QStringLiteral("SAVEPOINT ") + kPuntoGuardado)
                         : base.ejecuta(QStringLiteral("BEGIN IMMEDIATE"));
    m_fallosAlEmpezar = base.contadorFallos();
}

Transaccion::~Transaccion() {
    if (m_activa)
        rollback();
}

void Transaccion::toleraFallos() {
    m_fallosAlEmpezar = m_base->contadorFallos();
}

bool Transaccion::commit() {
    if (!m_activa) {
        m_base->fallaCon(SQLITE_MISUSE, QStringLiteral("La transacción no está activa"));
        return false;
    }
    if (m_base->contadorFallos() != m_fallosAlEmpezar) {
        const QString motivo = m_base->ultimoFallo();
        rollback();
        m_base->fallaCon(SQLITE_ABORT, QStringLiteral("Se deshicieron los cambios porque falló una instrucción: ") + motivo);
        return false;
    }
    if (!m_base->enTransaccion()) {
        // SQLite already rolled it back (disk full, I/O error...).
        m_activa = false;
        m_base->fallaCon(SQLITE_ABORT, QStringLiteral("La transacción se deshizo por un error de la base de datos"));
        return false;
    }
    const bool ok = m_anidada ? m_base->ejecuta(QStringLiteral("RELEASE ") + kPuntoGuardado)
                              : m_base->ejecuta(QStringLiteral("COMMIT"));
    if (!ok) {
        const QString motivo = m_base->ultimoError();
        const int codigo = m_base->ultimoCodigo();
        rollback();
        m_base->fallaCon(codigo, motivo);
        return false;
    }
    m_activa = false;
    return true;
}

void Transaccion::rollback() {
    if (!m_activa)
        return;
    m_activa = false;
    if (!m_base->enTransaccion())
        return;
    // Keep the error that made the caller give up, unless rolling back fails.
    const QString error = m_base->m_error;
    const int codigo = m_base->m_codigo;
    const bool ok = m_anidada ? m_base->ejecuta(QStringLiteral("ROLLBACK TO ") + kPuntoGuardado) &&
                                    m_base->ejecuta(QStringLiteral("RELEASE ") + kPuntoGuardado)
                              : m_base->ejecuta(QStringLiteral("ROLLBACK"));
    if (ok) {
        m_base->m_error = error;
        m_base->m_codigo = codigo;
    }
}

}  // namespace db
