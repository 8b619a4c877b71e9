#pragma once
// The progress window of long operations: a small modeless tool window with a
// title and a bar from 0 to 100. Callers call ShowProgress once with the title
// (the given gProgressMessage), SetProgress as the work advances and
// CloseProgress at the end; a procedure running inside another's progress only
// calls SetProgress.
#include <QString>
#include <cstdint>

class QWidget;

namespace pf {

// Opens the window (or resets it when open) with the title and the bar at 0,
// then returns after 0.1 s of processing events.
void ShowProgress(const QString& title);
// The fuzzing harnesses, which open thousands of files a second, shorten that
// pause (milliseconds; the program keeps 100).
void SetProgressPause(int milliseconds);
// Moves the bar; a value above 100 is lowered to 100, in the caller's variable
// too. Nothing is shown while the window is closed.
void SetProgress(int32_t& percent);
void CloseProgress();

// What the window shows, for the program's own checks and for tests: -1 for
// the value and an empty title while it is closed.
int ProgressValue();
QString ProgressTitle();
QWidget* ProgressWindow();

}  // namespace pf
