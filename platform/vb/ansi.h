#pragma once
// Windows-1252, the single-byte code page of the shop's old files and of the
// character codes the old runtime used (Asc, Chr): 0x80-0x9F hold the euro
// sign and typographic marks, the rest equals Latin-1.

#include <QByteArray>
#include <QString>

namespace vb {

// Text of Windows-1252 bytes. The five codes the page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// number, as Windows does.
QString desdeAnsi(const QByteArray& bytes);
// Bytes of a text; a character the page cannot hold becomes "?".
QByteArray aAnsi(const QString& texto);

// Code of one character, or -1 when the page cannot hold it.
int codigoAnsi(QChar c);
// Character of a code 0-255 (null QChar outside that range).
QChar caracterAnsi(int codigo);

}  // namespace vb
