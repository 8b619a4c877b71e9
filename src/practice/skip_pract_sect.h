#pragma once
// SkipPractSect: the warning shown when the user leaves an empty section
// behind while paging, with the automatic removal of empty sections.
#include <QDialog>

class QLabel;
class QPushButton;

namespace pf {

// The warning text for gDialogCode 1..3 in the current language; "" for other codes.
QString SkipPractSectText(int16_t dialogCode);

class SkipPractSect : public QDialog {
    Q_OBJECT
public:
    explicit SkipPractSect(QWidget* owner);
    QLabel* Label1 = nullptr;
    QPushButton* OKFineBut = nullptr;
    QPushButton* AutoDeleteSect = nullptr;
    QPushButton* SkipThisTimeBut = nullptr;
    QPushButton* SkipAlwaysBut = nullptr;

    // Enables the removal and sets the text; false when the code asks for no warning.
    bool Form_Activate();
    void AutoDeleteSect_Click();

protected:
    void reject() override {}
};

// Shows the warning modally for gDialogCode; the answer comes back in gAnswer
// (1 stay, 2 go on this time, 3 go on and never warn again).
void ShowSkipPractSect();
// Tests reach the window while it is shown.
SkipPractSect* OpenSkipPractSect();
// Removes every empty section lying between sections with content.
void RemoveEmptySectionsBetween();

}  // namespace pf
