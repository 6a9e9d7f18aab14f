#pragma once
// Registers the openers of the debts windows (the clients' and suppliers'
// menus, the ribbon) and the document window's "Pagos y vencimientos".

namespace aperturasDeudas {

void registraAperturasDeudas();

}  // namespace aperturasDeudas
