#pragma once
// DeleteDrillForm: deletes drills from a bank after a confirmation. It lists
// every drill of the bank it shows in three sortable columns, lets the user
// choose the bank, previews the chosen drill, and stays open beside the main
// window, kept current by the bank-change notices. Drill collections are
// listed but cannot be deleted from.
#include "platform/window_support.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

class DeleteDrillForm : public FormWindow {
public:
    explicit DeleteDrillForm(QWidget* owner);
    ~DeleteDrillForm() override;

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* DatabaseName = nullptr;
    QPushButton* Cat1But = nullptr;
    QPushButton* Cat2But = nullptr;
    QPushButton* Titlebut = nullptr;
    QListWidget* ListAll = nullptr;
    QPushButton* PreviewDrill = nullptr;
    QPushButton* Delete = nullptr;
    QPushButton* Annuler = nullptr;

    int16_t BankShown() const { return bankShown_; }
    int16_t SelectedDrill() const { return selectedDrill_; }

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void RefreshDBList();
    void RefreshList();
    // Selects drill number DrillToSelect, or with UseItemNumber the row of that
    // position.
    void SelectDrillNum(int16_t DrillToSelect, bool UseItemNumber);
    void ShowEye();
    void dbmessage(int16_t RxMess, int16_t DBNumber);
    void DatabaseName_Click();
    void SortBy(int column);  // Cat1But_Click, Cat2But_Click, Titlebut_Click
    void ListAll_Click();
    void ListAll_DblClick();
    void ListAll_MouseDown(Qt::MouseButton button);
    void PreviewDrill_Click();
    void Delete_Click();
    void Annuler_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reload(const std::function<void()>& work);
    void DeleteOrTellWhyNot(int16_t drill);
    void ShowCollectionState();
    int16_t bankShown_ = 0;
    int16_t selectedDrill_ = 0;
    int rowPosition_ = 0;
    bool collection_ = false;
    bool filling_ = false;
};

// Shows the window without blocking the main window (the delete-drill command).
void ShowDeleteDrillForm();
// The loaded window, or null.
DeleteDrillForm* LoadedDeleteDrillForm();

}  // namespace pf
