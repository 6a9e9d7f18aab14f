#include "platform/db/transaccion.h"

#include "platform/db/base.h"
#include "platform/db/escrituras_propias.h"

#include <sqlite3.h>

namespace db {

namespace {
const QString kPuntoGuardado = QStringLiteral("ostrevane_tr");
}

Transaccion::Transaccion(Base& base) : m_base(&base) {
    m_anidada = base.enTransaccion() || base.cerradaPorUnidad();
    m_activa = m_anidada ? base.ejecuta(QStringLiteral("SAVEPOINT ") + kPuntoGuardado)
                         : base.ejecuta(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_activa) {
        m_inicio = Resultado::de(base);
        if (!base.cerradaPorUnidad()) {
            // Close the connection for the rest of this unit.
            base.m_cerrada = true;
            base.m_codigoCierre = base.m_codigo;
            base.m_errorCierre = base.m_error;
            base.m_textoCierre = base.m_texto;
            m_cierraBase = true;
        }
    }
    m_sinTolerarAlEmpezar = base.fallosSinTolerar();
}

Transaccion::~Transaccion() {
    if (m_activa)
        rollback();
    if (m_cierraBase)
        m_base->m_cerrada = false;
}

void Transaccion::toleraFallos() {
    const quint64 nuevos = m_base->fallosSinTolerar() - m_sinTolerarAlEmpezar;
    m_base->m_tolerados += nuevos;
}

Resultado Transaccion::commit() {
    if (!m_activa) {
        if (!m_inicio.ok)
            return m_inicio;
        m_base->fallaCon(SQLITE_MISUSE, QStringLiteral("La transacción ya terminó"));
        return Resultado::de(*m_base);
    }
    if (m_base->fallosSinTolerar() != m_sinTolerarAlEmpezar) {
        const QString motivo = m_base->m_ultimoFallo;
        const QString texto = m_base->m_texto.isEmpty() ? motivo : m_base->m_texto;
        rollback();
        m_base->fallaCon(SQLITE_ABORT, QStringLiteral("No se guardó nada porque falló un paso: ") + texto);
        m_base->m_error = m_base->m_texto + QStringLiteral(" (") + motivo + QLatin1Char(')');
        return Resultado::fallo(m_base->m_texto, motivo);
    }
    if (!m_base->enTransaccion()) {
        // SQLite already rolled it back (disk full, I/O error...).
        m_activa = false;
        m_base->fallaCon(SQLITE_ABORT, QStringLiteral("La transacción se deshizo por un error de la base de datos"));
        return Resultado::de(*m_base);
    }
    const bool ok = m_anidada ? m_base->ejecuta(QStringLiteral("RELEASE ") + kPuntoGuardado)
                              : m_base->ejecuta(QStringLiteral("COMMIT"));
    if (!ok) {
        const Resultado r = Resultado::de(*m_base);
        rollback();
        m_base->fallaCon(m_base->m_codigo, r.texto);
        m_base->m_error = r.detalle;
        return r;
    }
    m_activa = false;
    // A connection may be kept for the next unit: the state its commit
    // left is handed on now, not only when it closes, so that a start
    // after a power cut knows the last write was ours.
    if (!m_anidada)
        terminaEscrituras(m_base->m_db);
    return Resultado::bien();
}

void Transaccion::rollback() {
    if (!m_activa)
        return;
    m_activa = false;
    if (!m_base->enTransaccion())
        return;
    // Keep the error that made the caller give up, unless rolling back fails.
    const QString error = m_base->m_error;
    const QString texto = m_base->m_texto;
    const int codigo = m_base->m_codigo;
    const bool ok = m_anidada ? m_base->ejecuta(QStringLiteral("ROLLBACK TO ") + kPuntoGuardado) &&
                                    m_base->ejecuta(QStringLiteral("RELEASE ") + kPuntoGuardado)
                              : m_base->ejecuta(QStringLiteral("ROLLBACK"));
    if (ok) {
        m_base->m_error = error;
        m_base->m_texto = texto;
        m_base->m_codigo = codigo;
    }
}

}  // namespace db
