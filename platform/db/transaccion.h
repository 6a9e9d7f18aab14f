#pragma once
// Scoped transaction guard around a user action that writes:
//
//     db::Transaccion t(base);
//     if (!t.activa()) return db::Resultado::de(base);  // busy: nothing ran
//     if (!base.ejecuta(...)) return db::Resultado::de(base);
//     return t.commit();
//
// It fails closed: when BEGIN fails (another station holds the write lock
// past the one wait of the busy timeout), every statement on the Base fails
// at once with that reason until the guard ends, and commit() answers that
// reason. The scope ending without commit() rolls everything back. commit()
// also refuses (and rolls back) when any statement of the Base failed since
// the guard began, so a failing step never leaves half a document behind;
// call toleraFallos() after a failure that the action means to ignore.
//
// Guards nest: an inner guard is a savepoint of the outer transaction. A
// failure inside it stops the outer commit() as well, unless the inner
// guard tolerated it: toleraFallos() counts for every enclosing guard.
// The outer transaction begins IMMEDIATE, taking the write lock of every
// attached file at once instead of failing half-way.

#include "platform/db/resultado.h"

#include <QtGlobal>

namespace db {

class Base;

class Transaccion {
public:
    explicit Transaccion(Base& base);
    ~Transaccion();

    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    // Began and neither committed nor rolled back yet.
    bool activa() const { return m_activa; }
    // Why it did not begin (ok when it did).
    const Resultado& inicio() const { return m_inicio; }

    Resultado commit();
    void rollback();
    // Failures so far inside this guard no longer stop its commit() nor
    // any enclosing guard's.
    void toleraFallos();

private:
    Base* m_base;
    bool m_activa = false;
    bool m_anidada = false;
    bool m_cierraBase = false;  // this guard's failed BEGIN closed the Base
    quint64 m_sinTolerarAlEmpezar = 0;
    Resultado m_inicio;
};

}  // namespace db
