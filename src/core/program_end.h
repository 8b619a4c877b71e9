#pragma once
// The one way the program ends: the event loop is left, and the clean-up after
// it runs (the main window unloaded, the splash closed). Asked for while the
// program starts, before the loop runs, the start stops and the loop is never
// entered.
#include <functional>

namespace pf {

// What ending does; tests put their own in its place.
std::function<void()>& EndProgramHook();
void EndProgram();
// Whether the end was asked for (by the default hook).
bool EndRequested();

}  // namespace pf
