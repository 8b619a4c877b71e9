#pragma once
// The help key: F1, wherever the keyboard focus is, opens the help window at
// the page of the window it is pressed in. A window's page is the one it names
// (SetHelpPage), else the one of its kind in the table of the program's
// windows, else that of the window that owns it; the contents when none has one.
#include <QString>
#include <functional>

class QWidget;

namespace pf {

// The page of a window whose page follows what it shows (the main window's
// mode); an empty answer passes on to the table and the owner.
void SetHelpPage(QWidget& window, std::function<QString()> page);
// The page F1 opens for a widget: "logos.html", "printing.html#preview".
QString HelpPageFor(const QWidget* widget);
// The pages of the program's windows by their object names, for the check
// that each exists.
QStringList WindowHelpPages();
// While it lives, the windows without a page of their own that a command
// opens (its questions, its file dialog) show `page` instead of the page of
// the window they stand over. Scopes nest; the innermost holds.
class HelpPageScope {
public:
    explicit HelpPageScope(QString page);
    ~HelpPageScope();
    HelpPageScope(const HelpPageScope&) = delete;
    HelpPageScope& operator=(const HelpPageScope&) = delete;
};
// From now on F1 opens the help in every window of the program (a second
// call changes nothing).
void InstallHelpKey();

}  // namespace pf
