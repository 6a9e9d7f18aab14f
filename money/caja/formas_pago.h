#pragma once
// The payment methods, table FPago of Ventas.mdb: for each method its name,
// the bank into which money paid that way goes (the till is "Caja") and the
// bank's commission in percent. No key, no ordering column: rows are read
// in stored order and written back in the order of the list.
//
// The list the window edits lives here as plain data with the rules of its
// entry line; the window only collects the boxes and shows the answers.

#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <optional>

namespace db {
class Base;
}

namespace formasPago {

struct FormaPago {
    QString Nombre;
    QString Banco;
    double Comision = 0;  // percent
    bool operator==(const FormaPago&) const = default;
};

// Every row of FPago in stored order (an absent name or bank reads as "",
// an absent commission as 0). `ok` false when the table cannot be read.
QList<FormaPago> lee(db::Base& ventas, bool* ok = nullptr);
QList<FormaPago> lee(bool* ok = nullptr);
// Every non-null Bancos.Nombre by name.
QStringList bancos(db::Base& ventas);
QStringList bancos();

// Rewrites FPago with the list, in its order, as one unit of work: either
// the table holds the list afterwards or it is as it was. The cached
// balances of the banks whose money the change moves (bancosMovidos) are
// forgotten in the same unit.
db::Resultado guarda(const QList<FormaPago>& lista);
// The banks (as either list names them) of each method, by name case
// aside, that is added, removed or given another bank: the documents paid
// that way move their money between those banks.
QStringList bancosMovidos(const QList<FormaPago>& antes, const QList<FormaPago>& despues);

// The bank of the method named in a payment text ("1Efectivo": flag digit
// and name) or a bare name, by the lookup of the window: the name without
// a leading digit, compared case aside; when none is found, once more
// without its first character. "" when none.
QString Devuelve_Banco(const QList<FormaPago>& metodos, const QString& FPago);
QString Devuelve_Banco(const QString& FPago);
// The name of the first method, in stored order, whose bank is `Banco`
// (case aside); "" when none.
QString Devuelve_FPago(const QList<FormaPago>& metodos, const QString& Banco);
QString Devuelve_FPago(const QString& Banco);

// A commission as typed ("2,5" and "2.5" are 2.5; "" is 0); none when the
// text is not a number.
std::optional<double> leeComision(const QString& texto);
// How a commission is shown in the list: general format, "." decimal point.
QString textoComision(double comision);

// The entry line of the window.
struct Linea {
    QString nombre;
    QString banco;
    QString comision;  // as typed
};
enum class Campo { Ninguno, Nombre, Banco, Comision };
struct Respuesta {
    bool ok = true;
    QString mensaje;  // shown with the warning icon, "Atención"
    Campo foco = Campo::Ninguno;
};

// The list being edited and the row chosen for editing (-1 none).
class Lista {
public:
    explicit Lista(QList<FormaPago> filas = {}) : m_filas(std::move(filas)) {}

    const QList<FormaPago>& filas() const { return m_filas; }
    int editada() const { return m_editada; }

    // Checks the line and enters it: the chosen row leaves first; the new
    // row goes before the first row whose name sorts after it (by character
    // code); a name that any row holds already, case aside, is refused.
    Respuesta introduce(const Linea& linea);
    // A click on a row: "Caja" is protected; otherwise the caller asks the
    // question and calls elimina or elige.
    Respuesta puedeTocar(int fila) const;
    // Deletes the row; the row chosen for editing is forgotten.
    void elimina(int fila);
    // Chooses the row for editing and gives its line to the boxes.
    Linea elige(int fila);

private:
    QList<FormaPago> m_filas;
    int m_editada = -1;
};

}  // namespace formasPago
