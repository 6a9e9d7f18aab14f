#pragma once
// The ticket settings of each series and the services every ticket print,
// the end of a sale, the drawer commands and the document window ask.
//
// Six plain-text files per series, each named by a stem, the series and
// ".ini" (the stem alone for the blank series):
//   ConfImpTicket  texts of the ticket and the seven printer lines
//   ConfConc       how article lines print (0, 1 or 2)
//   Fuentes_Ticket graphic flag and the 13 element fonts
//   CarTicket      an unused width and the left margin of text tickets
//   Cliente_Def    the default client of new tickets (current folder)
//   CodTicket      initialisation formula, cut formula, display setting
// All but Cliente_Def go through Basico::Ruta_Fichero_Local. A series that
// cannot be part of a file name (series::nombreSeguro) has no files: its
// services answer their defaults and nothing is written.
//
// The services are plain functions of the series they are given; there is
// no current series of the run (a window that needs one holds it), and the
// few that no caller needs a series for take the default series.

#include "core/basico/estado.h"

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
// fed, display width, the flags) are 16-bit whole numbers: the boxes refuse
// a count beyond kMaximoCuenta, and a file that holds one is read as the
// nearest bound, so no ticket asks for lines, margins or feeds that no
// ticket printer takes (and no memory can hold).
inline constexpr int kMaximoCuenta = 32767;
// A count line of a settings file: its leading number, blanks trimmed,
// rounded, within -kMaximoCuenta..kMaximoCuenta (0 when there is none).
int cuentaLeida(const QString& linea);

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
    // None when the file is missing or unreadable.
    static std::optional<AjustesTicket> lee(const QString& ruta);
    // Written whole (CR LF lines); false when it could not be written.
    bool graba(const QString& ruta) const;
};

// The sixth file (stem CodTicket): what the printer dialog edits beside
// the printer lines.
struct CodigosTicket {
    QString Inicio;  // line 1: initialisation formula
    QString Corte;   // line 2: cut formula, or "Sin corte de papel"
    QString Visor;   // line 3: "COM1 (Serie 1)^20", or "Sin Visor"

    static CodigosTicket porDefecto();
    // A missing file reads as three empty lines: no bytes, no cut, no display.
    static CodigosTicket lee(const QString& ruta);
    bool graba(const QString& ruta) const;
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
struct FuentesTicket {
    int Impresora_Grafica = 0;
    std::array<FuenteTicket, 14> Letras_Ticket{};  // elements 1 to 13

    // None when the file is missing or unreadable.
    static std::optional<FuentesTicket> lee(const QString& ruta);
    bool graba(const QString& ruta) const;
};

// Everything a ticket print reads of a series' files, read once by the
// getters of confTicket below (it writes nothing: the print makes the files
// first with confTicket::Asegura_Fichero_Serie) and passed down to the
// composition, the graphic ticket and the channels.
struct AjustesSerie {
    QString serie;
    std::optional<AjustesTicket> ajustes;  // none: missing, a layout copy or unreadable
    CodigosTicket codigos;
    int caracteres = 0;  // characters per line (printer line 3; 0 without it)
    int margen = 0;      // left margin
    int tipoConceptos = 0;  // ConfConc line 1 (0 without the file)
    bool grafica = false;   // the graphic ticket (Fuentes_Ticket line 1 is 1)
    FuentesTicket fuentes;
    // From Ventas.mdb: the default series, whether tickets of this series
    // print it after the number, and whether the default series' tickets
    // print the client's data (its Cliente_Def); "", false, false when
    // the database cannot be read.
    QString serieDefecto;
    bool imprimeSerie = false;
    bool imprimeDatosCliente = false;

    bool ampliado() const { return tipoConceptos != 0; }
    bool conCodigo() const { return tipoConceptos == 2; }
    // Printer line 2 when printer line 1 is 1 (an installed printer), else "".
    QString impresora() const;

    // The series' files and what Ventas.mdb says of the series, on an open
    // connection; the other opens one.
    static AjustesSerie lee(const QString& serie, db::Base& ventas);
    static AjustesSerie lee(const QString& serie);
};

// The installed printers as the ticket settings see them (the printer in
// force's list).
QStringList impresorasInstaladas();

namespace confTicket {

// When the blank series' file (the model) exists and `serie` is another,
// copies it (with its CodTicket file) to the series' file; true when there
// was a model to copy, whether or not the copy could be made.
bool Copia_Modelo(const QString& serie);
// Creates the settings file of the series: a copy of the blank series' file
// (with its CodTicket file) when that exists, else the default lines.
void Crea_Ticket(const QString& serie);
// The one call that makes a series' files: the settings file (as
// Crea_Ticket) when missing, and the margin file (CarTicket: "25" and the
// default margin) when missing or stopping before the margin. A settings
// file that is a copy of a print layout (it starts with "[*1*]", made by
// an older document window) is first set aside as
// "<stem><series>Diseno.ini" and counts as missing. Every print, drawer,
// cut and display action calls it for the series it uses; the getters
// below read and never write.
void Asegura_Fichero_Serie(const QString& serie);
// Makes the default-client file with "VENTAS CONTADO" when missing; false
// when there is none and it could not be made.
bool Asegura_Cliente_Defecto(const QString& serie);
// "ConfImpTicket.ini no es un fichero normal, es una tubería FIFO" when one
// of the series' files is not a plain file (none of its files is then made
// or replaced by the calls above); none when all are plain or missing.
std::optional<QString> avisoFicheros(const QString& serie);
// The settings of the series; none when the file is missing, a layout
// copy or unreadable.
std::optional<AjustesTicket> Ajustes(const QString& serie);
// A missing file reads as three empty lines.
CodigosTicket Codigos(const QString& serie);

// Line 1 of the default-client file; "VENTAS CONTADO" (what the file is
// made with) when missing; none when it cannot be read.
std::optional<QString> Devuelve_Cliente_Defecto(const QString& serie);
bool Imprime_Datos_Cliente(const QString& serie);
// ConfConc line 1 of the series (0 when missing): 1 or 2 print expanded
// lines, 2 with the article code.
int Tipo_Conceptos(const QString& serie);
bool Ticket_Ampliado(const QString& serie);
bool Imprime_Codigo(const QString& serie);
bool Es_Impresion_Grafica(const QString& serie);
// Printer line 2 when printer line 1 is 1, else "".
QString Devuelve_Impresora(const QString& serie);
// The series' graphic flag and fonts; a series without a fonts file prints
// every element in the default font.
FuentesTicket Lee_Fuentes_Ticket(const QString& serie);
// Printer line 3; 0 when missing; creates nothing.
int Devuelve_Caracteres_Ticket(const QString& serie);
int Devuelve_Caracteres_Ticket_Ant();
QString Devuelve_Resena_Dependiente(const QString& Cadena);
QString Devuelve_Mensaje(const QString& Cadena);
// Left margin (CarTicket line 2); the default margin when the file is
// missing or stops before it.
inline constexpr int kMargenDefecto = 3;
int Devuelve_Margen_Ticket(const QString& serie);
QString Puerto_Visor(const QString& serie);
int Caracteres_Visor(const QString& serie);
// The default series' company name and data lines (each + CR LF).
QString Devuelve_Nombre_Empresa();
QString Devuelve_Datos_Empresa();
// The services the old program gave no series: the default series.
QString Impresora_Tickets();
QString Devuelve_Puerto_Impresora();
bool Puerto_LPT1();

}  // namespace confTicket

}  // namespace tickets
