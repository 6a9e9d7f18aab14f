#pragma once
// The repair receipt: the paper the client takes away when leaving an
// appliance. It is printed for the document shown in the document window,
// on its own layout (Resguardo.ini: logo, company text, client and fault
// blocks, waiver, footer, copies) with the client captions and switches of
// the repair-order layout (ConfImpReps.ini, whatever the series), in Arial
// 10: captions bold, values regular. Each copy is a print job of its own.
//
// Text that runs past the bottom of the page goes on on a new page.

#include "documents/documento/documento.h"
#include "platform/db/resultado.h"
#include "platform/printer/impresora.h"

#include <QImage>
#include <QString>

namespace diseno {
class ValoresDiseno;
}
namespace resguardo {
struct Resguardo;
}

namespace impresionResguardo {

inline const QString kPregunta = QStringLiteral("¿Renuncia el cliente al presupuesto previo?");
inline const QString kDisenoReparaciones = QStringLiteral("ConfImpReps.ini");

// The town line prints only when the town is not the province (blanks at
// the ends and letter case aside).
bool muestraPoblacion(const QString& Poblacion, const QString& Provincia);

// Prints the receipt of `doc` on the printer in force, from these layouts
// and this logo (a null one leaves the logo out): as many jobs as the
// layout's copies, each ended on its own. Answers the jobs delivered; the
// first job that was not stops the copies and lands in `fallo`.
int imprime(const documentos::Documento& doc, const resguardo::Resguardo& r, const diseno::ValoresDiseno& d,
            bool Imprimir_Renuncia, const QImage& logo, impresion::FinImpresion* fallo = nullptr);

// The client box names another client than the one whose data the
// document holds: that client's record in Clientes replaces the address
// block (a name no record holds leaves it as it is).
db::Resultado refrescaCliente(documentos::Documento& doc);

struct Resultado {
    int trabajos = 0;  // jobs delivered
    QString aviso;     // what went wrong, for the window to show ("" none)
};

// The window's operation: the output choice of the main window, both
// layouts from their files, the client refreshed in `doc` (which the
// window keeps), then the copies. A client record that cannot be read
// prints the data the document holds, and a value of the repair-order
// layout out of its range prints as read: each is said once in `aviso`.
Resultado Imprime_Resguardo(documentos::Documento& doc, bool Imprimir_Renuncia);

// The window's "Resguardo" command: asks kPregunta (Sí, No, Cancelar);
// Sí prints with the waiver, No without it, Cancelar nothing. Shows the
// aviso, if any. True when it printed.
bool ordenResguardo(documentos::Documento& doc);

}  // namespace impresionResguardo
