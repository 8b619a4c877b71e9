#pragma once
// SkipPractSect: the warning shown when the user leaves an empty section
// behind while paging, with the automatic removal of empty sections.
#include <QDialog>

class QLabel;
class QPushButton;

namespace pf {

// The warning text for warning 1..3 in the current language (1 the section
// shown is empty, 2 and 3 the page left has empty sections); "" for other codes.
QString SkipPractSectText(int16_t warning);

// What the user answers: stay on the section, go on this one time, or go on
// and never be warned again.
enum class EmptySectionChoice { Stay, GoOnThisTime, GoOnAlways };

class SkipPractSect : public QDialog {
    Q_OBJECT
public:
    SkipPractSect(QWidget* owner, int16_t warning);
    QLabel* Label1 = nullptr;
    QPushButton* OKFineBut = nullptr;
    QPushButton* AutoDeleteSect = nullptr;
    QPushButton* SkipThisTimeBut = nullptr;
    QPushButton* SkipAlwaysBut = nullptr;

    // Enables the removal and sets the text; false when the code asks for no warning.
    bool Form_Activate();
    void AutoDeleteSect_Click();
    EmptySectionChoice Choice() const { return choice_; }

protected:
    void reject() override {}

private:
    void Choose(EmptySectionChoice choice);
    int16_t warning_;
    EmptySectionChoice choice_ = EmptySectionChoice::GoOnThisTime;
};

// Shows warning 1..3 modally and answers what the user chose; a code without a
// warning goes on.
EmptySectionChoice ShowSkipPractSect(int16_t warning);
// Tests reach the window while it is shown.
SkipPractSect* OpenSkipPractSect();
// Removes every empty section lying between sections with content; section 1
// becomes current.
void RemoveEmptySectionsBetween();

}  // namespace pf
