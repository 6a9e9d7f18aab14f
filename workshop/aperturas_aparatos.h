#pragma once
// Registers the openers of the appliance windows of the workshop.

namespace aperturasAparatos {

void registraAperturasAparatos();

}  // namespace aperturasAparatos
