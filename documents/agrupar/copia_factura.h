#pragma once
// One source document (delivery note, repair order, purchase delivery note)
// copied into the invoice being made from it, as a value: the text lines
// that name the source (number and date, the appliance), its article lines
// one for one with their stored prices and totals, and its labour lines
// after an empty line and the same texts. Reading the source is done on
// the caller's connection, so that it belongs to the unit that marks it.

#include "documents/agrupar/ajustes_agrupar.h"
#include "documents/agrupar/pendientes_agrupar.h"
#include "documents/documento/documento.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Base;
}

namespace agrupar {

// The captions of the repair data in the delivery-note layout
// (ConfImpAlb.ini, ConfImpACompra.ini in purchase mode): the four lines
// after "[*3*]", type, make, model and serial number, as the layout is read
// (diseno::rotulosAparato). Empty when the file, the marker or the lines
// are missing; so they are when the file cannot be read (not a plain
// file...), and `aviso` says why, or what in it does not fit the layout
// ("" when all was well).
struct Rotulos {
    QString tipo, marca, modelo, serie;
    bool operator==(const Rotulos&) const = default;
};
Rotulos leeRotulos(bool compra, QString* aviso = nullptr);

// A source as stored: the header columns the copy reads, its lines and
// labour lines with Null kept apart from empty.
struct Origen {
    bool encontrado = false;
    bool pendiente = false;  // its link still empty
    QVariant Pago, NSerie, Marca, Modelo, Tipo;
    struct Linea {
        QVariant CBarras, Concepto, Cantidad, PVP, Dto, Total;
    };
    QList<Linea> lineas;
    struct Obra {
        QVariant Nombre, Horas, Precio, Dto, Total;
    };
    QList<Obra> obra;
};
// The header, lines and labour of (kind, number, series) in the tables of
// `esquema` on `base`, in stored order; prices and totals of the working
// currency. False with the reason in base when a query failed.
bool leeOrigen(db::Base& base, const QString& esquema, documentos::Tipo tipo, qint64 numero, const QString& serie,
               Origen* origen);

// A stored number as the document window loads it: plain digits with "."
// ("12.5", "0", "8412345678901"); a text is kept as it is.
QString numeroPlano(const QVariant& v);

// Copies `origen` (the listed row `fila`) into `factura`: after its present
// lines an empty line first unless it has none (the blocks of two sources
// stay one empty line apart), the text lines the ticked boxes ask for, the
// lines; the labour lines after an empty labour line and the texts; the
// payment method of a source that has one. Totals are not recomputed here.
void copiaEnFactura(documentos::Documento& factura, const Origen& origen, const Pendiente& fila, bool compra,
                    const AjustesAgrupar& ajustes, const Rotulos& rotulos);

}  // namespace agrupar
