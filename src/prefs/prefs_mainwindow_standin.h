#pragma once
// Stand-in for the preferences dialog and the tip of the day until they are built.
namespace pf {

// Opens on the tab numbered by gDialogCode (0 taken as 1).
void ShowOptions();
void ShowTipOfDay();

}  // namespace pf
