#pragma once
// Run state that a program start leaves empty. Each layer that keeps state
// beside its windows registers one routine that puts it back as a start
// leaves it; the test environment runs them all around every test, so no
// test resets a window's state by hand.

#include <functional>

namespace ui {

void registraReinicio(std::function<void()> reinicia);
// Runs every registered routine, in the order they were registered.
void reiniciaEstados();

}  // namespace ui
