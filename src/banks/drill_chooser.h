#pragma once
// What the windows that choose drills share: the offered and the chosen lists
// with their buttons, the eye of the quick-preview buttons and the arrows of
// the buttons that move drills between the lists.
#include <QIcon>
#include <QPixmap>
#include <functional>

class QEvent;
class QListWidget;
class QObject;
class QPushButton;
class QWidget;

namespace pf {

// The eye of the quick-preview buttons.
QIcon EyeIcon();
// The arrows drawn above and below the buttons that move drills from one list
// to another: green pointing down, red pointing up.
QPixmap ArrowPicture(bool down);

// The two lists of a window that chooses drills: the drills offered above and
// the chosen ones below, each with the button that moves its selected row.
struct DrillChooserLists {
    QListWidget* offered;
    QPushButton* add;
    QListWidget* chosen;
    QPushButton* remove;
};
// A selected row enables its list's button, the button or a double click moves
// the row, and `showEye` follows every selection; nothing runs while `quiet`
// answers true (the window refilling a list).
void ConnectDrillChooser(QWidget* window, const DrillChooserLists& lists, const std::function<void()>& add,
                         const std::function<void()>& remove, const std::function<void()>& showEye,
                         const std::function<bool()>& quiet = [] { return false; });
// The list a right-button press landed on: 1 the offered drills, 2 the chosen
// ones, 0 for any other event (the right click that previews a drill).
int RightPressedList(const QObject* watched, const QEvent* event, const DrillChooserLists& lists);


}  // namespace pf
