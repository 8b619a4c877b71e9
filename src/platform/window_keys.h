#pragma once
// The keys every window of the program answers alike, as a desktop program's
// windows do:
// - Enter presses the push button that has the focus; elsewhere in a dialog it
//   presses the dialog's default button, and in a dialog that has none it
//   does nothing (never a button that merely had the focus before);
// - Esc presses the window's cancel button (SetCancelButton), else closes a
//   dialog as cancelled;
// - a button that has the focus looks like the one Enter presses.
// Alt+letter is the mnemonics' own: the letter after "&" in a caption.

class QAbstractButton;
class QWidget;

namespace pf {

// From now on every window of the program follows these keys (a second call
// changes nothing).
void InstallWindowKeys();

// Esc in the window presses `cancel` while it is shown and enabled; a later
// call names another cancel button in its place (a window that changes what
// it shows). Null takes the cancel button back.
void SetCancelButton(QWidget& window, QAbstractButton* cancel);
// The window's cancel button, or null.
QAbstractButton* CancelButtonOf(const QWidget& window);

}  // namespace pf
