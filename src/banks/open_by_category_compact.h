#pragma once
// OuvrirExerciceComp: the compact form of OuvrirExercice, with three combo
// boxes one under the other; choosing a title opens the drill at once.
#include "platform/window_support.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pf {

class DropDownCombo;

class OuvrirExerciceComp : public FormWindow {
public:
    explicit OuvrirExerciceComp(QWidget* owner);

    std::array<DropDownCombo*, 3> Combo1{};
    std::array<QLabel*, 3> Labels{};  // "Cat #1", "Cat #2", Label4
    QPushButton* Ouvrir = nullptr;
    QPushButton* Annuler = nullptr;
    QCheckBox* KeepOpen = nullptr;
    QPushButton* ListeComplete = nullptr;
    QPushButton* LargeWin = nullptr;

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void RefreshList();
    void Combo1_DropDown(int index);
    void Combo1_Click(int index);
    void Ouvrir_Click();
    void KeepOpen_Click();
    // The first drill whose categories and title read as the three combos show them; 0 when none.
    int16_t ChosenDrill() const;

private:
    std::array<QString, 3> textAtDropDown_;
};

}  // namespace pf
