#pragma once
// DrillSaveConf: the modal confirmation before a drill is filed into a bank.
// It shows the drill's categories and title, lets the user choose the bank,
// says whether the save adds a drill, overwrites one of the same identity or
// cannot be made (a drill collection, a catalogue that cannot be used), and
// marks the categories the save will add. The chosen bank becomes the current
// bank at once.
#include "platform/window_support.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pf {

class DrillSaveConfForm : public FormWindow {
public:
    DrillSaveConfForm(QWidget* owner, int16_t slot);

    QLabel* Label2 = nullptr;  // the status line
    QComboBox* DatabaseName = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 3> Label1{};       // 1, 2
    QLabel* Title = nullptr;
    std::array<QLineEdit*, 3> Text1{};     // 1, 2
    QLineEdit* Text2 = nullptr;
    std::array<QLabel*, 3> NewCatLabel{};  // 1, 2
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Form_Activate() override;
    void DatabaseName_Click();
    void UpdateDrillExist(int16_t ArrayNumber);
    void Command1_Click();
    void Command2_Click();

private:
    // The status line: its text in `colour` on `back` (white unless the status asks otherwise).
    void SetStatus(uint32_t colour, const QString& text, uint32_t back = 0x00FFFFFF);
    int16_t slot_;
    bool activated_ = false;
};

// Shows the confirmation for the drill of the slot; true for Save, false for
// Cancel or a window closed otherwise. gCurrentBank then names the chosen bank.
bool DrillSaveConf(int16_t slot);

}  // namespace pf
