#pragma once
// The openers of the statistics windows, by menu key (the ribbon's twins
// share them).

namespace aperturasEstadisticas {

void registraAperturasEstadisticas();

}  // namespace aperturasEstadisticas
