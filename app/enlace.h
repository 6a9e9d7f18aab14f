#pragma once
// The wiring of the folders at start-up: what core reaches of the later
// folders (the windows of menu commands by key, the login's and the load's
// hooks). main() calls it once; the tests check it against the menu table
// and the button bar.

namespace enlace {

// Registers every opener and hook of the built folders.
void enlazaCarpetas();

}  // namespace enlace
