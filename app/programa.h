#pragma once
// What main() does between the QApplication and the start itself, so that
// ostrevane-bench measures the very start-up the program runs.

namespace programa {

// Application name, event filter, the later folders' upgrade steps, the
// openers and places core reaches through, and the main window's cycle.
void prepara();

}  // namespace programa
