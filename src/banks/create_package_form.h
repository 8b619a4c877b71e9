#pragma once
// CreatePackage, the drill collection composer: a name, a number, the
// ordinary drills chosen from any banks in the order the user gives them, and
// up to ten special sections of one drill each, handed to the collection
// export. Every row of its lists carries its drill's number and bank as data.
#include "banks/drill_identity.h"
#include "platform/window_support.h"

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace pf {

class CreatePackage : public FormWindow {
public:
    explicit CreatePackage(QWidget* owner);
    ~CreatePackage() override;

    QLabel* CollTitleLabel = nullptr;
    QLineEdit* CollTitle = nullptr;
    QLabel* CollectNumLabel = nullptr;
    QLineEdit* CollectNum = nullptr;
    QComboBox* SpSelect = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* SpSectTitle = nullptr;
    QPushButton* DelSpSect = nullptr;
    QPushButton* PreviewSpSect = nullptr;
    QLineEdit* SpSectDrill = nullptr;
    QPushButton* LoadSpSect = nullptr;
    QPushButton* Cat1But = nullptr;
    QPushButton* Cat2But = nullptr;
    QPushButton* Titlebut = nullptr;
    QPushButton* PreviewDrill1 = nullptr;  // PreviewDrill(1)
    QListWidget* BankList = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* DatabaseName = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* ToExportNum = nullptr;
    QGroupBox* PositionLabel = nullptr;
    QPushButton* MoveUp = nullptr;
    QPushButton* MoveDown = nullptr;
    QPushButton* AddDrill = nullptr;
    QPushButton* AddAllDrills = nullptr;
    QPushButton* RemoveDrill = nullptr;
    QPushButton* PreviewDrill2 = nullptr;  // PreviewDrill(2)
    QListWidget* ExportList = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* Annuler = nullptr;

    int16_t BankShown() const { return bank_; }
    int CurrentSpecialSection() const { return current_; }

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void RefreshDBList();
    void RefreshList();
    void SortCurrentBy();
    void ShowEye();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A chosen drill: its row as shown, its number in its bank, the bank and
    // the drill's identity.
    struct Chosen {
        QString row;
        int drill = 0;
        int bank = 0;
        DrillIdentity identity;
        bool operator==(const Chosen&) const = default;
    };
    void SetTexts();
    void DatabaseName_Click();
    void SortBy(int key);
    void AddDrill_Click();
    void AddAllDrills_Click();
    void RemoveDrill_Click();
    void Move(int step);  // MoveUp_Click, MoveDown_Click
    void SpSelect_Click();
    void LoadSpSect_Click();
    void DelSpSect_Click();
    void Preview(int drill, int bank);
    void PreviewDrill_Click(int index);
    void Export_Click();
    void Annuler_Click();
    Chosen ChosenOf(const QListWidgetItem* bankRow) const;
    Chosen ChosenAt(const QListWidgetItem* exportRow) const;
    // A collection holds each drill once: true, after saying so, when it holds
    // one of the same identity already (special section `except` aside).
    bool RefusedAsHeld(const Chosen& chosen, int except = 0) const;
    bool Holds(const Chosen& chosen, int except) const;
    void Append(QListWidget* list, const Chosen& chosen);
    bool IsChosen(int drill, int bank) const;
    void ReselectBankList();
    void ShowCount();
    void ColourHeadings();
    std::vector<int> SortedDrills(const std::vector<int>& drills) const;
    int16_t bank_ = 0;
    int key_ = 1;
    int addPosition_ = 0;
    std::array<Chosen, 11> sections_;  // special sections 1..10
    int current_ = 0;
};

}  // namespace pf
