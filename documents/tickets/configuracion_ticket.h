#pragma once
// What the ticket settings dialog edits: one AjustesSerie, opened on a
// series and saved whole (AjustesSerie::graba). The dialog edits a copy: a
// ticket printed meanwhile changes nothing of this value, so the save
// writes the series the dialog opened on with what was chosen in it.

#include "documents/tickets/ajustes_ticket.h"

#include <QString>
#include <optional>

namespace tickets {

// What the dialog's opening on the series makes: the model copied to a
// series without a settings file; then, when there is one, its margin and
// default-client files (aseguraFicherosSerie, aseguraClienteDefecto).
// Without a settings file and no model, nothing.
void preparaFicherosDialogo(const QString& serie);
// The series' settings as the dialog shows them; writes nothing. Without a
// settings file the texts, the client and its flag are empty and the
// printer values those of a new file; printer lines a short file lacks
// show as the dialog's defaults; a concept type outside the three choices
// is -1 (none chosen). `ajustes` is always set, so the save writes the six
// files.
AjustesSerie ajustesDialogo(const QString& serie);

// Conf_Red.ini of the current folder holds a server folder on its first
// line (blanks aside): the OK of the dialog asks whether the settings are
// this computer's only. A file that cannot be read holds none, and
// `aviso` says why ("" when all was well).
bool Hay_Servidor(QString* aviso = nullptr);

}  // namespace tickets
