#pragma once
// The output choice of the main window: where printouts go. Its entries are
// "Vista Previa", "Generar fichero PDF", then every installed printer. Both
// of the first two are served by our own printer layer (a preview window, a
// PDF file), so no PDF printer has to be installed for them.

#include <QString>
#include <QStringList>

namespace impresion {
class Impresora;
}

namespace salidaImpresora {

inline const QString kVistaPrevia = QStringLiteral("Vista Previa");
inline const QString kFicheroPdf = QStringLiteral("Generar fichero PDF");

struct Lista {
    QStringList entradas;
    int seleccion = 0;
};

// The entries for these installed printers, and the position to select:
// the current printer's (the last one when names repeat), else 0.
Lista lista(const QStringList& impresoras, const QString& actual);

// Makes the entry at `posicion` (with text `texto`) the destination of the
// printer: 0 the preview, 1 a PDF file (asked for when the document ends),
// any other the installed printer of exactly that name. A name that is no
// longer installed, or no selection (-1), leaves the printer as it was.
void aplica(impresion::Impresora& impresora, int posicion, const QString& texto);

}  // namespace salidaImpresora
