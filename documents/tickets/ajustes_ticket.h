#pragma once
// The ticket settings of each series and the services every ticket print,
// the end of a sale, the drawer commands and the document window ask.
//
// Seven plain-text files per series, each named by a stem, the series and
// ".ini" (the stem alone for the blank series), each declared once:
//   ConfImpTicket  texts of the ticket and the seven printer lines
//   ConfConc       how article lines print (0, 1 or 2)
//   Fuentes_Ticket graphic flag and the 13 element fonts
//   CarTicket      an unused width and the left margin of text tickets
//   Cliente_Def    the default client of new tickets (current folder)
//   CodTicket      initialisation formula, cut formula, display setting
//   LogoTicket     the graphic ticket's logo (logo_ticket.h)
// All but Cliente_Def and LogoTicket go through Basico::Ruta_Fichero_Local.
// A series that cannot be part of a file name (series::nombreSeguro) has no
// files: it reads as the defaults and nothing is written.
//
// A user action reads a series' files once (AjustesSerie::lee) and passes
// the value down; there is no current series of the run (a window that
// needs one holds it).

#include "core/basico/estado.h"

#include "documents/tickets/logo_ticket.h"
#include "platform/files/declaracion_ajustes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace db {
class Base;
}

namespace tickets {

// The line end of the settings files and of the ticket's printed text.
inline const QString kCrLf = QStringLiteral("\r\n");

inline const QString kConfImpTicket = QStringLiteral("ConfImpTicket");
inline const QString kConfConc = QStringLiteral("ConfConc");
inline const QString kFuentesTicket = QStringLiteral("Fuentes_Ticket");
inline const QString kCarTicket = QStringLiteral("CarTicket");
inline const QString kClienteDef = QStringLiteral("Cliente_Def");
inline const QString kCodTicket = QStringLiteral("CodTicket");

inline const QString kSinApertura = QStringLiteral("Sin apertura de cajón");
inline const QString kSinCorte = QStringLiteral("Sin corte de papel");
inline const QString kSinVisor = QStringLiteral("Sin Visor");
inline const QString kConectadoImpresora = QStringLiteral("Conectado a la impresora");
inline const QString kAperturaGenerica =
    QStringLiteral("chr(27) + chr(112) + chr(0) + chr(60) + chr(240)        // generica");
inline const QString kInicioEstandar = QStringLiteral("chr(27) + chr(24) ; (Impresora estándar)");
inline const QString kClienteVentas = QStringLiteral("VENTAS CONTADO");
// The drawer port of a drawer that hangs on the ticket printer.
inline const QString kPuertoImpresora = QStringLiteral("Impresora");

// The counts of the settings (characters per line, margin, blank lines
// fed, display width) are bounded by what a ticket printer takes: the
// printer dialog's boxes refuse a count beyond kMaximoCuenta, and a file
// line beyond it reads as its default with a message naming the file and
// the line, so a damaged file asks for no metres of paper.
inline constexpr int kMaximoCuenta = 255;
// A count within a line (the display width after "^"): its leading number,
// blanks trimmed, rounded, within -kMaximoCuenta..kMaximoCuenta (0 when
// there is none).
int cuentaLeida(const QString& linea);
// Left margin of a series without its margin file (or line).
inline constexpr int kMargenDefecto = 3;

// "ConfImpTicket" + "B" -> "ConfImpTicketB.ini"; "" when the series
// cannot be part of a file name.
QString nombreFichero(const QString& raiz, const QString& serie);
// Its path: Cliente_Def by bare name in the current folder, the others
// through Ruta_Fichero_Local; "" for an unsafe series.
QString rutaFichero(const QString& raiz, const QString& serie);

// "No se ha podido guardar ConfImpTicket.ini: <reason>" for a file that
// could not be written; the reason is the one given, else what the file's
// folder says (missing, shut to writing) or a plain failure.
QString avisoNoGuardado(const QString& ruta, const QString& motivo = QString());

// The files of a series, each declared once (platform/files/
// declaracion_ajustes.h): kConfImpTicket, kCodTicket, kCarTicket,
// kFuentesTicket, kConfConc, kClienteDef and kLogoTicket ("LogoTicket",
// logo_ticket.h).
const ficheros::DeclaracionAjustes& declaracion(const QString& raiz);

// The settings file (stem ConfImpTicket) of one series.
struct AjustesTicket {
    QString nombreEmpresa;
    QString datosEmpresa;  // lines joined by CR LF
    QString resNumero, resFecha, resDescripcion, resCantidad, resImporte, resTotal, resEntregado, resDevolucion;
    int moneda2 = 1;
    QString mensaje;  // attendant caption, "^", final message; lines joined by CR LF
    // The printer lines.
    int Opcion = 0;
    QString Impresora;
    int Caracteres = 0;
    QString Apertura;     // "" when the file stops before it
    QString Puerto_Cajon; // "" when the file stops before it
    int Tipo_Apertura = 0;
    int Lineas_Finales = 0;
    int lineasImpresora = 0;  // how many printer lines the file holds
    int ultimaLinea = 0;      // the number on the file's last line (the feed count)

    // A new file's lines; Opcion and Impresora from the installed printers.
    static AjustesTicket porDefecto(const QStringList& impresoras);
};

// The sixth file (stem CodTicket): what the printer dialog edits beside
// the printer lines.
struct CodigosTicket {
    QString Inicio;  // line 1: initialisation formula
    QString Corte;   // line 2: cut formula, or "Sin corte de papel"
    QString Visor;   // line 3: "COM1 (Serie 1)^20", or "Sin Visor"

    static CodigosTicket porDefecto();
};

struct FuenteTicket {
    QString Nombre = QStringLiteral("Courier New");
    bool Negrita = false;
    bool Cursiva = false;
    bool Subrayada = false;
    double Tamano = 10;
    bool operator==(const FuenteTicket&) const = default;
};

// A ticket font as the font chooser and the printer take it, and back.
Basico::Tipo_Letra aTipoLetra(const FuenteTicket& f);
FuenteTicket deTipoLetra(const Basico::Tipo_Letra& t);

// The fonts file (stem Fuentes_Ticket): the graphic flag, then five lines
// per element 1 to 13 (bold, italic, name, size, underline): 66 lines.
// A series without the file prints every element in the default font.
struct FuentesTicket {
    int Impresora_Grafica = 0;
    std::array<FuenteTicket, 14> Letras_Ticket{};  // elements 1 to 13
};

// Everything of a series' files, read once (lee writes nothing: a print
// makes the files first with aseguraFicherosSerie) and passed down to the
// composition, the graphic ticket and the channels; the settings window
// edits one and saves it whole (graba).
struct AjustesSerie {
    QString serie;
    std::optional<AjustesTicket> ajustes;  // none: missing, a layout copy or unreadable
    CodigosTicket codigos;   // three empty lines without the file
    bool hayCodigos = false; // the CodTicket file exists
    int caracteres = 0;  // characters per line (printer line 3; 0 without it)
    QString anchoCar = QStringLiteral("25");  // CarTicket line 1, kept as it is
    int margen = kMargenDefecto;  // left margin (CarTicket line 2); 0 for an unsafe series
    int tipoConceptos = 0;  // ConfConc line 1 (0 without the file)
    bool grafica = false;   // the graphic ticket (Fuentes_Ticket line 1 is 1)
    FuentesTicket fuentes;
    LogoTicket logo;  // empty path and zeros without the file
    // Cliente_Def of this series: its client ("VENTAS CONTADO", what the
    // file is made with, when missing; none when it cannot be read or the
    // series names no file) and whether its data print (false without the
    // file, true when the file stops before the flag).
    std::optional<QString> cliente;
    bool imprimeCliente = false;
    // From Ventas.mdb: the default series, whether tickets of this series
    // print it after the number, and whether the default series' tickets
    // print the client's data (its Cliente_Def); "", false, false when
    // the database cannot be read.
    QString serieDefecto;
    bool imprimeSerie = false;
    bool imprimeDatosCliente = false;
    // One message per line out of its type or range, per file not a plain
    // file or unreadable; the read went on with the lines' defaults.
    QStringList avisos;
    // The stems of the files that could not be read: graba refuses them.
    QStringList ilegibles;

    bool ampliado() const { return tipoConceptos != 0; }
    bool conCodigo() const { return tipoConceptos == 2; }
    // Printer line 2 when printer line 1 is 1 (an installed printer), else "".
    QString impresora() const;
    // The display: its port name ("" for none) and width (20 without one).
    QString puertoVisor() const;
    int caracteresVisor() const;
    // The drawer code and where it goes ("Impresora" for a drawer on the
    // ticket printer, else its port name; "" without settings).
    QByteArray codigoCajon() const;
    QString puertoCajon() const;
    QByteArray inicializacion() const;
    QByteArray cortePapel() const;
    // Printer line 6 is 1: the drawer opens when a sale starts.
    bool abreCajonAlInicio() const;

    // The series' files and what Ventas.mdb says of the series, on an open
    // connection; the other opens one.
    static AjustesSerie lee(const QString& serie, db::Base& ventas);
    static AjustesSerie lee(const QString& serie);
    // The series' files alone, without Ventas.mdb (the drawer, the cut, the
    // display, a new ticket's client).
    static AjustesSerie leeFicheros(const QString& serie);
    // The files of a series that lee reads and graba writes.
    static QStringList ficheros(const QString& serie);

    // Writes the six files of the settings window (all but the logo) as
    // one: all are replaced, or, when one cannot be written or could not
    // be read, none is. The message of that one; none when all were
    // written. The settings file is written only with `ajustes`.
    std::optional<QString> graba() const;
};

// The installed printers as the ticket settings see them (the printer in
// force's list).
QStringList impresorasInstaladas();

// When the blank series' file (the model) exists and `serie` is another,
// copies it (with its CodTicket file) to the series' file; true when there
// was a model to copy, whether or not the copy could be made.
bool copiaModelo(const QString& serie);
// Creates the settings file of the series: a copy of the blank series' file
// (with its CodTicket file) when that exists, else the default lines.
void creaTicket(const QString& serie);
// The one call that makes a series' files: the settings file (as
// creaTicket) when missing, and the margin file (CarTicket: "25" and the
// default margin) when missing or stopping before the margin. A settings
// file that is a copy of a print layout (it starts with "[*1*]", made by
// an older document window) is first set aside as
// "<stem><series>Diseno.ini" and counts as missing. Every print, drawer,
// cut and display action calls it for the series it uses; AjustesSerie::lee
// reads and never writes.
void aseguraFicherosSerie(const QString& serie);
// Makes the default-client file with "VENTAS CONTADO" when missing; false
// when there is none and it could not be made.
bool aseguraClienteDefecto(const QString& serie);
// "ConfImpTicket.ini no es un fichero normal, es una tubería FIFO." when one
// of the series' files is not a plain file (none of its files is then made
// or replaced by the calls above); none when all are plain or missing.
std::optional<QString> avisoFicheros(const QString& serie);

// The attendant caption and the final message of the stored message
// ("Le atendió:^GRACIAS"): before and after the first "^".
QString resenaDependiente(const QString& mensaje);
QString mensajeFinal(const QString& mensaje);

}  // namespace tickets
