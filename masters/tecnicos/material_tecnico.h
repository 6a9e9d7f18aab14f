#pragma once
// The list of material one technician holds (Mat_Tecn) and the uses noted
// while it is open, as the material window edits them: lines handed over,
// corrected, returned or used, and the save of the whole list with the uses
// (Mat_Usado of today's year database) in one unit of work. No widgets.

#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>

namespace frmMatTecn {

struct Linea {
    QString fecha;  // hand-over date, "dd/mm/yyyy" (or as typed)
    QString codigo;
    QString concepto;
    QString uds;         // as shown: read back or typed
    bool leida = false;  // read from the table when the list was loaded
    bool operator==(const Linea&) const = default;
};

struct Uso {
    QDate fecha;  // the batch's hand-over date
    QString codigo;
    QString concepto;
    double uds = 0;
    bool operator==(const Uso&) const = default;
};

inline const QString kFechaNoValida = QStringLiteral("La fecha introducida no es válida.");
inline const QString kUnidadesNoValidas = QStringLiteral("Las unidades introducidas no son válidas.");
inline const QString kCantidadNoValida = QStringLiteral("La cantidad introducida no es válida.");

// Units as a user types them: "2,5" and "2.5" are both 2.5; "" is 0.
double unidades(const QString& texto);

class MaterialTecnico {
public:
    // Loads the technician's rows, newest first; the noted uses emptied.
    db::Resultado carga(const QString& tecnico);
    // The entry row's check: its message, or "" when it can be added.
    static QString validaEntrada(const QString& fecha, const QString& uds);
    // Puts the entry into row `fila` (its mark kept) or, with -1, at the end.
    void inserta(int fila, const QString& fecha, const QString& codigo, const QString& concepto, const QString& uds);
    // A return or a use of `cantidad` units of row `fila`: false (nothing
    // changed) when it is below 0 or above the row's units. A row left with
    // no units goes; a use of a row read from the table is noted.
    bool devuelve(int fila, const QString& cantidad);
    bool usa(int fila, const QString& cantidad);
    // The whole list in place of the technician's rows, and the noted uses
    // appended to Mat_Usado of `hoy`'s year (file and table made when
    // missing): all or nothing.
    db::Resultado guarda(const QDate& hoy);

    const QList<Linea>& lineas() const { return m_lineas; }
    const QList<Uso>& usos() const { return m_usos; }
    const QString& tecnico() const { return m_tecnico; }

private:
    bool resta(int fila, const QString& cantidad, bool anotar);

    QString m_tecnico;
    QList<Linea> m_lineas;
    QList<Uso> m_usos;
};

}  // namespace frmMatTecn
