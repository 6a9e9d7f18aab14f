#pragma once
// The full-page print of a document: one call prints one document as one
// print job on the printer in force (impresion::impresora()), on the layout
// of its kind and series, with the fonts of that kind and series. It reads
// the document value type and the layout file, never a window, so the
// document window, invoicing in series and the sales import share it.
//
// A run either sends the whole document or nothing: any block or table
// that fails stops the job, drops what was drawn and answers why; only a
// run that answers ok counts as printed. One run at a time: a run started
// while another is under way is refused.

#include "documents/documento/documento.h"

#include <QString>
#include <QStringList>

namespace impresionDocumento {

// "ConfImp" & kind & series without surrounding blanks & ".ini"
// ("Fact" + " A " gives "ConfImpFactA.ini"); "" when the series cannot be
// part of a file name.
QString ficheroDiseno(const QString& tipo, const QString& serie);

// The three print-style tests, on the text of the layout's style box,
// compared exactly.
bool Es_Recuadro(const QString& estilo);
bool Es_Recuadro_Suavizado(const QString& estilo);
bool Es_Preimpreso(const QString& estilo);

// The tables print only on a layout whose table height is above this.
inline constexpr double kAltoMinimoTabla = 0.5;

inline const QString kPreguntaReferencias = QStringLiteral(
    "¿Desea imprimir este documento con las referencias del proveedor en vez de con los códigos del artículo?");

struct Resultado {
    bool ok = false;
    QString mensaje;  // why nothing was sent, in Spanish ("" when ok)
    bool cancelado = false;  // the user called it off (chose no PDF file): nothing to tell
    int paginas = 0;  // pages sent
    // Sent, with something the user should check, a line each: what in the
    // layout file does not fit the layout (printed with its values as read),
    // then what did not fit the page or could not be read ("" when none).
    QString aviso;
    explicit operator bool() const { return ok; }
};

// Adds to `avisos` the lines of a run's aviso it does not hold yet: a print
// of many documents on one layout says what the layout holds once.
void reuneAvisos(QStringList& avisos, const QString& aviso);

struct Opciones {
    // Article codes replaced by the suppliers' references (purchase kinds,
    // when the user says so).
    bool referenciasProveedor = false;
};

// The print run on the printer as it stands (scale set to centimetres
// here). Asks nothing and shows nothing.
Resultado imprime(const documentos::Documento& doc, const Opciones& opciones = {});

// What the document window's print command and the acceptance's print
// question call: the main window's output choice put on the printer, the
// supplier-reference question of purchase kinds (remembered answers
// allowed), the run, and a message when it failed. True when the document
// was printed (the window then marks it printed).
bool Imprimir(const documentos::Documento& doc);

// Whether a run is under way (a second one is refused meanwhile).
bool imprimiendo();

// Holds the print lock for as long as it lives; every run takes one.
class BloqueoImpresion {
public:
    BloqueoImpresion();
    ~BloqueoImpresion();
    BloqueoImpresion(const BloqueoImpresion&) = delete;
    BloqueoImpresion& operator=(const BloqueoImpresion&) = delete;
};

}  // namespace impresionDocumento
