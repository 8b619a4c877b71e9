#pragma once
// OuvrirExercice: opens a drill of the current bank by its category #1,
// category #2 and title, chosen in three lists side by side; a right click
// previews the chosen drill. Modeless beside the main window; it closes after
// opening a drill unless Keep open is ticked.
#include "platform/window_support.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pf {

class OuvrirExercice : public FormWindow {
public:
    explicit OuvrirExercice(QWidget* owner);

    std::array<QListWidget*, 3> List1{};
    std::array<QLineEdit*, 3> Text1{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Ouvrir = nullptr;
    QPushButton* Annuler = nullptr;
    QCheckBox* KeepOpen = nullptr;
    QPushButton* ListeComplete = nullptr;
    QPushButton* Command1 = nullptr;

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void RefreshList();
    void List1_Click(int index);
    void List1_DblClick(int index);
    void List1_MouseDown(int index, Qt::MouseButton button);
    void Ouvrir_Click();
    void Annuler_Click();
    void KeepOpen_Click();
    void Command1_Click();
    void ListeComplete_Click();
    // The drill number of the chosen title row (its last four characters).
    int16_t GetDrillNum() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableOuvrir();
    bool filling_ = false;
};

// The list positions the window chooses again when its lists are refilled,
// kept for the rest of the run.
std::array<int, 3>& RememberedCategoryPositions();

}  // namespace pf
