#pragma once
// The shared notes of the data folder: libreta.txt holds the whole text as
// one field between double quotes, followed by a line break; line breaks of
// the text stand inside the quotes as CR LF, and a double quote inside the
// text is written as it is.
//
// Mended: the text is read up to the last double quote of the file, not the
// first one after the opening quote, so a note holding quotes comes back
// whole (files written by older versions read as before).

#include <QString>

namespace libreta {

inline const QString kFichero = QStringLiteral("libreta.txt");

// The file's content for a text, and the text of a content.
QByteArray formaFichero(const QString& texto);
QString textoDeFichero(const QString& contenido);

// The notes of the data folder; "" when there is no file or it cannot be
// read, which `error` then says (a file that is not a plain file too).
QString Lee(QString* error = nullptr);
// Writes the notes anew; false, and why in `error`, when the file was not
// written (the old one is then left as it was): when it could not be
// written, when `lecturaFallida` (the notes shown were not read from it),
// or when it is not a plain file.
bool Graba(const QString& texto, bool lecturaFallida = false, QString* error = nullptr);

}  // namespace libreta
