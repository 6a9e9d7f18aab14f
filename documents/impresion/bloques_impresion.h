#pragma once
// The three header blocks of a full-page print, always printed together
// and in this order at the top of a page: the company block (logo, company
// text, page footer), the document and client block (title, number, date,
// the party with its frame) and the technical data of a repair. Each
// prints at the layout's fixed places and never starts a page.

#include <QString>

namespace documentos {
struct Documento;
}

namespace impresionDocumento {

class Trabajo;

void Imprime_Datos_Empresa(Trabajo& t);
void Imprime_Datos_Documento(Trabajo& t);
void Imprime_Datos_Tecnicos(Trabajo& t);

// The number as printed: the text number as it stands, else the number,
// followed by one blank and the series when the series is printed.
QString numeroImpreso(const documentos::Documento& doc, bool serieImpresa);
// Tfno, Tfno2 and Movil joined by "/" (no blanks), the empty ones left out.
QString telefonos(const QString& Tfno, const QString& Tfno2, const QString& Movil);

}  // namespace impresionDocumento
