#pragma once
// The articles below their minimum stock, by supplier, and the start-up
// offer of that list kept in Minimos.ini of the data folder. Plain logic;
// the window (frmPedsAl) only shows it.

#include "platform/files/declaracion_ajustes.h"
#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <functional>

namespace minimos {

inline const QString kFichero = QStringLiteral("Minimos.ini");

struct Fila {
    QString codigo, concepto, proveedor;
    QString existencias, minimas;  // in the system's number format
};

struct Lista {
    db::Resultado resultado;
    QList<Fila> filas;
};

// Stock below minimum (an empty stock or minimum never is), by supplier
// (no supplier first), then by code: what lee() hands over, kept. Nothing
// when it could not be read whole.
Lista lista();

// One row of the list as it is read: its texts as stored (valid only
// while the row is handed over), its figures in the system's number format.
struct FilaLeida {
    QUtf8StringView codigo, concepto, proveedor;
    QString existencias, minimas;
};
// The same list for a window that shows it as it is read, without a copy:
// Ventas.mdb opened, its rows counted and the count given to `empieza`
// (false: nothing more is read), then each row handed to `fila` in order.
// Another station may change the list between the count and the rows.
// The result says why the list could not be read; the rows handed by
// then are not the list.
db::Resultado lee(const std::function<bool(int filas)>& empieza, const std::function<void(const FilaLeida&)>& fila);

// Whether the list is offered at start-up: Minimos.ini missing, or its
// first line, trimmed, reads 1. `leida` names a line beyond 0 and 1 or no
// number, and a file that is not a plain file (neither offers).
bool ofreceAlInicio(ficheros::LecturaAjustes* leida = nullptr);
// The box's state into Minimos.ini ("1" or "0"); false when not written
// (a file that is not a plain file is never replaced).
bool guardaOferta(bool ofrecer);

// Whether an opening shows the window and ticks its box: `forzada` from the
// menu (always shown), else the start-up offer (shown only when offered and
// the list is not empty). `vacia` is asked only when it matters.
struct Apertura {
    bool muestra = false;
    bool marcada = false;
};
Apertura apertura(bool forzada, bool ofrecida, const std::function<bool()>& vacia);

}  // namespace minimos
