#pragma once
// The tutorial menu window (TutMenu): borderless, the three part buttons with
// their descriptions and completion marks, and the button that closes the
// tutorial. Sizes of the design in twips, shown in pixels.
#include <QDialog>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace pf {

class TutMenu : public QDialog {
    Q_OBJECT
public:
    explicit TutMenu(QWidget* parent = nullptr);
    int16_t Choice() const { return choice_; }

    QFrame* Frame1 = nullptr;
    QLabel* TitleLabel = nullptr;
    QLabel* InstrucLabel = nullptr;
    QPushButton* ModeOperBut = nullptr;
    QPushButton* DrillEditBut = nullptr;
    QPushButton* PracticeBut = nullptr;
    QLabel* ModeOperLabel = nullptr;
    QLabel* Item1Label = nullptr;
    QLabel* Item2Label = nullptr;
    QLabel* BasicComplLabel = nullptr;
    QLabel* DrillComplLabel = nullptr;
    QLabel* PractComplLabel = nullptr;
    QPushButton* CancelBut = nullptr;

private:
    void Form_Load();
    void Choose(int16_t value);
    int16_t choice_ = 9000;
};

}  // namespace pf
