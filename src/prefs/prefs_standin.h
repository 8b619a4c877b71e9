#pragma once
// Stand-in for the start-up chooser and the tip of the day until the
// preferences dialogs are built: plain modal windows that do what start-up
// relies on.
#include "prefs/prefs_mainwindow_standin.h"

class QWidget;

namespace pf::standin {

// The start-up chooser: its six buttons leave 1..6 in gDialogCode.
void ShowStartUp(QWidget* owner);
using pf::ShowTipOfDay;  // prefs/prefs_mainwindow_standin.h

}  // namespace pf::standin
