#pragma once
// The repair receipt layout: Resguardo.ini of the data folder, one value a
// line, 25 lines: waiver, footer, receipt size, logo path and frame,
// company text and block, client caption and block, fault caption and
// block, copies. The company text, the waiver and the footer keep their
// line breaks as "^" (a "^" typed in them comes back as a line break), so
// no text shifts the lines after it.
//
// The receipt window edits one of these and the repair-receipt printing
// reads one; neither needs the other.

#include "platform/files/declaracion_ajustes.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace impresion {
class Impresora;
}

namespace resguardo {

inline const QString kFichero = QStringLiteral("Resguardo.ini");
// The layout whose company text a receipt without one of its own takes.
inline const QString kDisenoFacturas = QStringLiteral("ConfImpFact.ini");
inline const QString kRenunciaDefecto =
    QStringLiteral("El cliente renuncia al presupuesto previo. FIRMA CONFORME:");
inline const QString kPieDefecto = QStringLiteral("ESTA REPARACIÓN TIENE UNA GARANTIA DE TRES MESES");

// The boxes in file order (line 1 is txtRenuncia, line 25 txtCopias).
const QStringList& cajas();
inline constexpr int kLineas = 25;

struct Resguardo {
    // One value per box, in file order; texts with several lines hold
    // CR LF between them.
    QStringList valores = QStringList(kLineas, QString());

    QString valor(const QString& caja) const;
    void fija(const QString& caja, const QString& valor);
    // Positions and sizes: the leading number, "." as decimal point.
    double numero(const QString& caja) const;
    // The copies to print: the box's number rounded, halves to the even
    // neighbour (2.5 gives 2, 3.5 gives 4); 0 or less prints none.
    int copias() const;
};

// The complete layout a file takes for the lines it lacks, in file order.
const QStringList& valoresDefecto();

// Creates the file with the waiver and footer when there is nothing of
// that name; false with the reason when it cannot be written.
bool Inicializa_Resguardo(QString* error = nullptr);
// Reads the file (creating it first); a line the file lacks takes its
// default value (the company text: the invoice layout's), and the copies
// read "1" unless the stored number is above 1 (then that number, decimals
// kept). Every line is kept as typed; a number its five-character box
// could not hold (below -9999 or above 99999: a file edited outside) takes
// its default too, and is named with its line in `leida`'s messages. A
// file that is not a plain file reads as the defaults and is said there.
// `aviso`: every message, the creation's failure too; "" when all was well.
Resguardo Lee_Resguardo(QString* aviso = nullptr, ficheros::LecturaAjustes* leida = nullptr);
// Writes the 25 lines (written beside the file, then renamed); false with
// the reason, and the old file stays: so it does when `leida`, the read
// these values came from, failed, or the path is not a plain file.
bool Graba_Resguardo(const Resguardo& r, QString* error = nullptr,
                     const ficheros::LecturaAjustes* leida = nullptr);

// The first and second delimited value of the file, as a settings reader
// takes them (a value ends at a comma; a quoted one at its quote).
QString Renuncia();
QString Pie();

// The receipt's preview on the printer page, in centimetres: the receipt
// (light grey, at the page's top left corner) with its company, client and
// fault blocks, and the logo placed on the page. Nothing is sent.
void dibuja(impresion::Impresora& p, const Resguardo& r, const QImage& logo);
// The logo of the path when it can be loaded, else `anterior`.
QImage cargaLogo(const QString& ruta, const QImage& anterior);

}  // namespace resguardo
