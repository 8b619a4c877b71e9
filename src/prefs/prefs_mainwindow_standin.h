#pragma once
// Stand-in for the preferences dialog and the tip of the day until they are built.
class QWidget;

namespace pf {

// Opens on the tab numbered by gDialogCode (0 taken as 1).
void ShowOptions();
// The tip of the day, modal (not shown while dialogs are scripted).
void ShowTipOfDay(QWidget* owner = nullptr);

}  // namespace pf
