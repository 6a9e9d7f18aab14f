#pragma once
// The openers of the column listings: the listing buttons of the article,
// client, supplier and technician locators (their keys frmSelImpArts,
// frmSelImpClis, frmSelImpProvs and frmSelImpTecn). Each shows its field
// choice modally with the locator's hand-over (localizador::traspaso());
// the technician locator's opens the client window on Vendedores.

namespace aperturasListados {

void registraAperturasListados();

}  // namespace aperturasListados
