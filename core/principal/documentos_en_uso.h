#pragma once
// The document kinds in use and the numbering mode, kept in ConfDocs.ini of
// the data folder: seven lines, each a number as the print statement writes
// it (" 1 "); readers take the numeric value of each line.
//   1 repairs ("Reps")      4 invoices ("Fact"; receipts go with them)
//   2 estimates ("Pres")    5 purchase invoices ("Compras")
//   3 delivery notes ("Alb") 6 tickets ("Ticket")
//   7 numbering mode: 0 per year, 1 monthly, 2 daily text numbers
// A missing file means every kind in use and mode 0. Files written before
// line 6 existed have five or six lines. The file is read afresh at every
// call. A line that is no number reads 0, one beyond 16 bits 0, each named
// by the page's read; a file that is not a plain file reads as no file and
// is never replaced.
//
// The general configuration's page "&Documentos" edits it through
// Carga_Documentos / Graba_Documentos; the main window's load and the
// configuration's accept call Inicializa_Acceso_A_Documentos, which also
// shows entries, so the permission filter (MDIPrinc::Muestra_Opciones) must
// run after it.

#include "platform/files/declaracion_ajustes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace documentosEnUso {

inline const QString kFichero = QStringLiteral("ConfDocs.ini");

// What page "&Documentos" shows: the six boxes (1 ticked, 0 not; other
// values as read, the window shows what is not 0, 1 or 2 as not ticked)
// and the numbering mode 0, 1 or 2 of cmbInicio.
struct Pagina {
    std::array<int, 6> chDoc{1, 1, 1, 1, 1, 1};
    int cmbInicio = 0;
    bool operator==(const Pagina&) const = default;
};

// The page from the file: no file gives every box ticked and "Anualmente";
// lines 1 to 5 past the end of the file repeat the value before them (0 for
// an empty file); no line 6 ticks "Tickets"; no line 7, or a mode other
// than 0, 1 or 2, selects "Anualmente".
// `leida` gets how the file was read (its messages).
Pagina Carga_Documentos(ficheros::LecturaAjustes* leida = nullptr);
// Rewrites the file with the six boxes and the mode; false when it could
// not be written, or when `leida`, the read the page came from, failed (the
// old file is then left whole).
bool Graba_Documentos(const Pagina& pagina, const ficheros::LecturaAjustes* leida = nullptr);

// The numbering mode: line 7 rounded to a whole number; 0 when the file or
// the line is missing.
int Devuelve_Inicio_Numeracion();

// Whether a kind is in use: its line holds exactly 1 ("Reps" 1, "Pres" 2,
// "Alb" 3, "Fact" 4, "Compras" 5, "Ticket" 6; any other code reads line 1).
// No file: true. A short file answers from the last line there is (0 when
// empty); "Ticket" without a sixth line is true.
bool Acceso_A_Documento(const QString& tipo);
// The same answer for any kind from one read of the file, for a caller
// that asks of several kinds in one action.
std::function<bool(const QString& tipo)> accesosADocumentos();

// For lines 1 to 6, whether the file shows (true) or hides (false) the
// commands of that kind (index 0 unused); nothing when there is no file.
// Lines 1 to 5 past the end repeat the value before them (0 when the file
// is empty); a missing line 6 shows; any value other than 0 shows.
std::optional<std::array<bool, 7>> lineasVisibles();

// The menu entries, separators and bar controls a line shows or hides, in
// table order.
QStringList controlesDeLinea(int linea);

// Shows or hides the main window's commands of every kind as the file
// says (through avisos_principal.h); with no file nothing changes. Line 6
// is applied last, so the separator between delivery notes and tickets
// follows the tickets.
void Inicializa_Acceso_A_Documentos();

}  // namespace documentosEnUso
