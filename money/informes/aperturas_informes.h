#pragma once
// The openers of the profits, taxes and third parties reports, by menu key
// (the ribbon's twins share them).

namespace aperturasInformes {

void registraAperturasInformes();

}  // namespace aperturasInformes
