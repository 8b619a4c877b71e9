#pragma once
// DBChange: the modal drill-bank manager. It lists every bank with its number
// of drills and the total, creates, renames and deletes banks, makes one the
// main window's bank, and asks for the drill transfer window. Every change is
// written at once and announced to the other open bank windows.
#include "platform/window_support.h"

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

class DBChange : public FormWindow {
public:
    explicit DBChange(QWidget* owner);
    ~DBChange() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* CreateNew = nullptr;
    QPushButton* Rename = nullptr;
    QPushButton* Delete = nullptr;
    QPushButton* SelectDB = nullptr;
    QPushButton* Done = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* TotalLabel = nullptr;

    // The drill-transfer button closed the window.
    bool TransferAsked() const { return transferAsked_; }

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void UpdateDBList();
    void ShowTotal();
    void dbmessage(int16_t RxMess, int16_t DBNumber);
    void CreateNew_Click();
    void Rename_Click();
    void Delete_Click();
    void SelectDB_Click();
    void Done_Click();
    void Command1_Click();
    // The bank of the selected row, 0 when none.
    int16_t SelectedBank() const;

private:
    bool transferAsked_ = false;
    int ordinaryBanks_ = 0;
    int total_ = 0;
};

// Shows the manager modally; true when the user asked for the drill transfer
// window.
bool ShowDBChange();

}  // namespace pf
