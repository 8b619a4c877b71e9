#pragma once
// Stand-in for the start-up chooser and the tip of the day until the
// preferences dialogs are built: plain modal windows that do what start-up
// relies on.
#include "prefs/prefs_mainwindow_standin.h"

class QWidget;

namespace pf {

// The start-up chooser: its six buttons leave 1..6 in gDialogCode.
void ShowStartUp(QWidget* owner);

}  // namespace pf
