#pragma once
// A stored document shown in the document window, as the locators open
// one: the window takes the kind, the stock sign and the caption the
// opener gives and loads the document from the year file that holds it.
// A window holding what the user typed and did not save asks first
// (aceptacion::kPreguntaSalir, No by default); No leaves it as it is.

#include "documents/documento/documento.h"

#include <QString>

namespace abreDocumento {

struct Peticion {
    documentos::Tipo tipo = documentos::Tipo::Fact;
    int Corrector = 1;
    QString caption;
    int ano = 0;
    QString serie;
    qint64 numero = 0;
    // Ask before dropping what the open window holds unsaved.
    bool pregunta = true;
};

// Whether the document window now shows it (false: the user kept the
// open document).
bool abre(const Peticion& p);

}  // namespace abreDocumento
