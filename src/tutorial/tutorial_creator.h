#pragma once
// The tutorial editor's window as the player opens it.
namespace pf {

class TutCreator;

// Shows the editor window, owned by the main window, without waiting for it.
void ShowTutCreator();
// The open editor window, or null.
TutCreator* TheTutCreator();

}  // namespace pf
