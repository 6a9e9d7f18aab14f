#pragma once
// The openers of the label windows: "Configurar &etiquetas" (mnuConfEts),
// the labels buttons of the article and client locators (their grid,
// localizador::traspaso()) and the document window's labels button (the
// open document's lines).

namespace aperturasEtiquetas {

void registraAperturasEtiquetas();

}  // namespace aperturasEtiquetas
