#pragma once
// Stand-in for the start-up chooser and the tip of the day until the
// preferences dialogs are built: plain modal windows that do what start-up
// relies on.
class QWidget;

namespace pf::standin {

// The start-up chooser: its six buttons leave 1..6 in gDialogCode.
void ShowStartUp(QWidget* owner);
// The tip of the day, modal.
void ShowTipOfDay(QWidget* owner);

}  // namespace pf::standin
