#pragma once
// The ribbon's wiring: the design choice and the ribbon's build as start-up
// hooks, and the menu's "Diseño de menus".

namespace aperturasCinta {

void registraAperturasCinta();

}  // namespace aperturasCinta
