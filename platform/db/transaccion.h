#pragma once
// Scoped transaction guard around a user action that writes:
//
//     db::Transaccion t(base);
//     base.ejecuta(...); base.ejecuta(...);
//     if (!t.commit()) { /* nothing was written; base.ultimoError() says why */ }
//
// The scope ending without commit() rolls everything back. commit() also
// refuses (and rolls back) when any statement of the Base failed since the
// guard began, so a failing step never leaves half a document behind; call
// toleraFallos() after a failure that the action means to ignore.
//
// Guards nest: an inner guard is a savepoint of the outer transaction, and
// a failure inside it also stops the outer commit(). The outer transaction
// begins IMMEDIATE, taking the write lock at once (waiting up to the busy
// timeout) instead of failing half-way when another station writes.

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

    bool commit();
    void rollback();
    // Failures so far no longer stop commit().
    void toleraFallos();

private:
    Base* m_base;
    bool m_activa = false;
    bool m_anidada = false;
    quint64 m_fallosAlEmpezar = 0;
};

}  // namespace db
