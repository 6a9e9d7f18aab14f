#pragma once
// What the printer, drawer and display dialog offers and how it reads its
// boxes: the port entries, the fixed lists of control sequences, the
// display list (with the installed printers' queues), the display setting
// split into its entry and width, and the checks of the typed numbers.

#include <QString>
#include <QStringList>
#include <optional>

namespace tickets {

// The twelve port entries ("LPT1 (Paralelo 1)" ... "ESDPRT003 (Epson 3)").
const QStringList& Puertos_Ticket();
// The drawer-opening, paper-cut and initialisation lists, each entry a
// code formula with its label, or the entry that switches it off.
const QStringList& Aperturas_Cajon();
const QStringList& Cortes_Papel();
const QStringList& Inicios_Impresora();

// "Sin Visor", LPT1-LPT3, COM1-COM3, then for each installed printer its
// queue name, " (", its description and ")".
QStringList Lista_Visor(const QStringList& impresoras);

// The display setting as the dialog shows it: "Sin Visor" and "20" when
// empty; the text before the first "^" and the width after it ("20" when
// the width is not above 0); a setting without "^" is all entry, width 20.
struct VisorPartido {
    QString entrada;
    QString ancho;
};
VisorPartido Separa_Visor(const QString& Visor);

// Characters per line typed: the rounded leading number when it is above
// 0 and fits a line count; none otherwise ("" too).
std::optional<int> Caracteres_Tecleados(const QString& texto);
// A count typed (margin, blank lines): the rounded leading number, 0 when
// there is none; none when it does not fit a 16-bit count.
std::optional<int> Cuenta_Tecleada(const QString& texto);

inline const QString kCaracteresNoValidos = QStringLiteral("Número de Caracteres no Válido");
inline const QString kMargenNoValido = QStringLiteral("Número de caracteres de margen no válido");
inline const QString kInformacionImpresora = QStringLiteral(
    "Consulte el manual de su impresora, cajón y visor; o bien con su técnico, para instalar todo correctamente.");

}  // namespace tickets
