#pragma once
// What a storage operation answers: ok, or a Spanish text for the user (no
// SQL in it) with the technical detail for a log or a "Detalles" box.
// Storage never shows a message; the window that called it does.
//
// [[nodiscard]] on the type: a caller that drops a failure must say so with
// a (void) cast and a comment giving the reason.

#include <QString>

namespace db {

class Base;

struct [[nodiscard]] Resultado {
    bool ok = true;
    QString texto;
    QString detalle;
    // The detail is only SQLite's generic words and the statement: for the
    // log, never for the user's message.
    bool detalleTecnico = false;

    explicit operator bool() const { return ok; }

    static Resultado bien() { return {}; }
    static Resultado fallo(const QString& texto, const QString& detalle = QString()) {
        return Resultado{false, texto, detalle};
    }
    // The last error of a connection (its user text and its detail).
    static Resultado de(const Base& base);
    // The same, with a lead-in of the caller's ("No se pudo guardar la serie").
    static Resultado de(const Base& base, const QString& queSeHacia);

    // What a plain message shows: the text, with the detail after it unless
    // the detail is technical; a technical detail goes to the log instead.
    QString completo() const;
};

}  // namespace db
