#pragma once
// The editing of one document's payment schedule in the maturities dialog,
// as plain functions on a copy of Documento::calendario: the checks of the
// entry boxes, placing a row in date order (the same day asks whether to
// replace it), editing a chosen row in place, deleting, and the four totals
// below the grids with the amount proposed for the next maturity.

#include "documents/documento/documento.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace deudas {

// "yyyymmdd" of a date typed day first; "" when the text is no date (it
// then sorts before every date and counts as due).
QString claveFecha(const QString& fecha);

enum class Caja { Ninguna, Fecha, Importe, Banco };

// The entry checked: the amount read, or the message and the box to focus.
struct Entrada {
    double importe = 0;
    QString aviso;  // "" when the entry can be placed
    Caja foco = Caja::Ninguna;
    explicit operator bool() const { return aviso.isEmpty(); }
};
Entrada compruebaVencimiento(const QString& fecha, const QString& importe);
// The bank comes from the list: an empty one is refused.
Entrada compruebaCobro(const QString& fecha, const QString& banco, const QString& importe);
// The place in the list of banks of a stored collection's bank, letter
// case aside (banks compare so everywhere); -1 when the list lacks it.
int bancoEnLista(const QStringList& bancos, const QString& banco);
// What the dialog says when a collection taken up for editing names a bank
// the list lacks: the box is left empty, so the user chooses one.
QString avisoBancoDesconocido(const QString& banco);

// Where an entry dated `fecha` goes among rows in date order: the row of
// the same day (mismoDia), or the row it goes before (rows.size() at the end).
struct Sitio {
    int fila = 0;
    bool mismoDia = false;
};
Sitio sitio(const QStringList& fechas, const QString& fecha);

// The asking of "replace it?": true for Yes.
using PreguntaReemplazo = std::function<bool()>;

// One grid being edited: its rows and the row chosen for editing (-1 none).
template <typename T>
struct Lista {
    QList<T> filas;
    int editada = -1;
};

// Places `nueva` (its date as typed, its amount read): a chosen row is taken
// out first, then the entry goes to its place in date order, replacing the
// row of the same day when `reemplazar` says Yes. For a maturity a No
// changes nothing (the chosen row stays chosen, the boxes keep their text):
// false. A collection answered No is placed after the collections of that
// day: a client may pay twice on one day.
bool coloca(Lista<documentos::Vencimiento>& l, const documentos::Vencimiento& nueva, const PreguntaReemplazo& reemplazar);
bool coloca(Lista<documentos::Cobro>& l, const documentos::Cobro& nueva, const PreguntaReemplazo& reemplazar);
// Deletes a row; a choice of a later row keeps designating it, a choice of
// the deleted row ends. A row past the end deletes nothing.
void borra(Lista<documentos::Vencimiento>& l, int fila);
void borra(Lista<documentos::Cobro>& l, int fila);

// The four figures below the grids, and the amount proposed.
struct Totales {
    double vencimientos = 0;  // V: every maturity
    double vencidos = 0;      // D: the maturities due before today
    double cobrado = 0;       // C: every collection or payment
    double pendiente = 0;     // document total less C
    // D less C: "Pendiente a día de hoy: " when zero or more, otherwise its
    // opposite as "Entregas a cuenta: ".
    double pendienteHoy = 0;
    bool entregasACuenta = false;
    double propuesto = 0;     // pendiente less V: the next maturity's amount
};
Totales totales(const documentos::Calendario& c, double totalDocumento, const QDate& hoy);

// The paid tick of the document window after the dialog: with maturities
// or collections it is locked and ticked exactly when the collections
// cover the total; without either, nothing (the user ticks it by hand).
std::optional<bool> cobradoTrasPagos(const documentos::Calendario& c, double totalDocumento);

// The amount as the grids show it ("0.00") and as accepting keeps it.
double aCentimos(double importe);

}  // namespace deudas
