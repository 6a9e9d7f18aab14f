#pragma once
// The printouts of the closing and of the current balances, on the printer
// in force (the caller chose it), as listings: "Courier New" bold 10, the
// page title with its number, the grids through Basico::Imprime_Rejilla.

#include <QDate>
#include <QString>

class Rejilla;

namespace impresionCaja {

// "Ostrevane - Cierre día: dd/mm/yyyy - Pág. n" on every page; the three
// sections, each with its total ending 800 twips before the right edge.
void imprimeCierre(const QDate& dia, const Rejilla& cobros, const QString& totalCobros, const Rejilla& movimientos,
                   const QString& totalMovimientos, const Rejilla& saldos, const QString& totalSaldos);

// "Ostrevane - <caption> - dd/mm/yyyy - Pág. n" and the grid.
void imprimeSaldos(const QString& caption, const QDate& hoy, const Rejilla& saldos);

}  // namespace impresionCaja
