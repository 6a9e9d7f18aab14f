#pragma once
// The printed receipt: a bill-of-exchange form of ruled boxes with shaded
// title bands (number, place, amount, issue and due dates, concept,
// account), then the payer's and the issuer's name and address, drawn on
// the printer in force (impresion::impresora()) in twips from a top offset.
// It makes no page break of its own and shows no message; choosing the
// printer before and ending the document after are the caller's. The print
// button, the save's question and the printing in series all draw through
// Dibuja_Recibo.

#include "money/recibos/recibos.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace recibos {

// What one receipt prints, as the window's boxes hold it.
struct Valores {
    qint64 Numero = 0;
    QString Localidad;
    double Importe = 0;
    QString Expedicion;
    QString Vencimiento;
    QString Concepto;
    QString Cuenta;
    QString Pagador;
};
// The boxes read for printing: the number's leading whole value, the amount
// through the one parser of typed numbers (",", "."), 0 when it is none.
Valores valoresDe(const Tecleado& t);
// A stored receipt as the window would show it.
Valores valoresDe(const Recibo& r);

// The payer's block: the client's name, street and town line ("Población -
// CPostal Provincia" as each is not Null) when a client bears the payer's
// name; otherwise the name typed alone.
struct BloquePagador {
    std::optional<QString> nombre;
    std::optional<QString> calle;
    QString poblacion;
};
BloquePagador bloquePagador(const QString& pagador);

// Draws one receipt with its top at `Posicion`, which comes back 11.4 title
// lines lower (the top of the names area).
void Dibuja_Recibo(double& Posicion, const Valores& v, const BloquePagador& pagador, const QStringList& expedidor);
// The same with the payer looked up and the issuer of ConfImpRec.ini.
void Imprime_Recibo(double& Posicion, const Valores& v);

// Top offset of a receipt at the top of a page, and a page's three places.
inline constexpr double kMargenRecibo = 500;
double posicionEnPagina(int lugar, double alturaPagina);

}  // namespace recibos
