#pragma once
// The openers of the label windows: "Configurar &etiquetas" (mnuConfEts),
// the article locator's labels button (its grid, localizador::traspaso())
// and the document window's labels button (the open document's lines).

namespace aperturasEtiquetas {

void registraAperturasEtiquetas();

}  // namespace aperturasEtiquetas
