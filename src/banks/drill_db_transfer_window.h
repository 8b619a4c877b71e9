#pragma once
// DrillDBTransfer: two drill banks one above the other, each chosen from its
// list of banks and listed drill by drill in one sort order; the selected
// drill of either list is previewed, copied or moved into the other bank. The
// window stays open beside the main window and follows the changes other
// windows make to the banks through its notices.
#include "banks/bank_transfer.h"
#include "platform/window_support.h"

#include <array>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pf {

class DrillDBTransfer : public FormWindow {
public:
    explicit DrillDBTransfer(QWidget* owner);
    ~DrillDBTransfer() override;

    QLabel* MainLabel = nullptr;
    QFrame* Frame1 = nullptr;
    QRadioButton* DoubleCopy = nullptr;
    QRadioButton* DoubleMove = nullptr;
    QPushButton* Cat1But = nullptr;
    QPushButton* Cat2But = nullptr;
    QPushButton* Titlebut = nullptr;
    QPushButton* PreviewDrill1 = nullptr;  // PreviewDrill(1)
    QListWidget* DrillList1 = nullptr;
    QComboBox* DBName1 = nullptr;
    QLineEdit* Db1NumOfDrillsBox = nullptr;
    QLabel* BankLabel1 = nullptr;
    QPushButton* CopyDown = nullptr;
    QPushButton* MoveDown = nullptr;
    QPushButton* MoveUp = nullptr;
    QPushButton* CopyUp = nullptr;
    QLabel* BankLabel2 = nullptr;
    QComboBox* DBName2 = nullptr;
    QLineEdit* Db2NumOfDrillsBox = nullptr;
    QPushButton* PreviewDrill2 = nullptr;  // PreviewDrill(2)
    QListWidget* DrillList2 = nullptr;
    QPushButton* Done = nullptr;

    int16_t UpperBank() const { return sides_[0].bank; }
    int16_t LowerBank() const { return sides_[1].bank; }
    int ListBy() const { return listBy_; }
    int DoubleSelect() const { return doubleSelect_; }

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void RefreshList();
    void RefreshList_Upper() { RefreshSide(0); }
    void RefreshList_Lower() { RefreshSide(1); }
    // Selects in the upper (upper true) or lower list the row showing the same
    // drill texts as `DrillToSelect`, else the first row.
    void SelectDrillNum(const QString& DrillToSelect, bool upper);
    void dbmessage(int16_t RxMess, int16_t DBNumber);
    void RefreshDBList();
    void ShowEye();
    bool UpperIsCollection() const;
    bool LowerIsCollection() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        int16_t bank = 0;
        QListWidget* list = nullptr;
        QComboBox* names = nullptr;
        QLineEdit* count = nullptr;
        std::vector<TransferredDrill> drills;  // the side's drill table at its last refill, by drill number
    };
    void SetTexts();
    void RefreshSide(int side);
    void ChooseBank(int side);  // DBName1_Click, DBName2_Click
    void SortBy(int key);       // Cat1But_Click, Cat2But_Click, Titlebut_Click
    // CopyDown_Click, MoveDown_Click (from the upper side), CopyUp_Click, MoveUp_Click.
    void Transfer(int from, TransferKind kind);
    void DoubleClick(int side);
    void PreviewDrill_Click(int side);
    void SetDoubleSelect(int value);
    std::array<Side, 2> sides_;
    int listBy_ = 1;
    int doubleSelect_ = 1;
};

// The loaded window, or null.
DrillDBTransfer* LoadedDrillDBTransfer();

}  // namespace pf
