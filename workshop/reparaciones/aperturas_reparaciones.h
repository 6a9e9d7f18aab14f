#pragma once
// Registers the document window's repair commands: "Datos Avería" (the
// repair-data button and "Aparato nuevo" of the appliance chooser) and the
// labour lines ("Mano Obra" and a click on the labour total). Both edit the
// open document through the window's state and tell the window to show it.

namespace aperturasReparaciones {

void registraAperturasReparaciones();

}  // namespace aperturasReparaciones
