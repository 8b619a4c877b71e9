#pragma once
// OuvrirPractList: the list of saved practices, sorted by title or by date of
// the last save, that opens, deletes or exports a practice.
#include "practice/practice_choice.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

// The sort key and the visible row of practice k of the index; sortBy 1 title,
// 2 date (any other value gives no key).
QString PracticeListKey(int k, int16_t sortBy);
QString PracticeListRow(int k);
// The practice number read back from the last six characters of a row or key.
int16_t PracticeNumberOfRow(const QString& row);
// The numbers of practices 1..gPracticeCount in the order the list shows them.
QList<int16_t> SortedPracticeNumbers(int16_t sortBy);


class OuvrirPractList : public QDialog {
    Q_OBJECT
public:
    explicit OuvrirPractList(QWidget* owner);

    QLabel* Label1 = nullptr;
    QPushButton* TitleBut = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* DateBut = nullptr;
    QListWidget* PractList = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Ouvrir = nullptr;
    QPushButton* ExpVer3 = nullptr;
    QPushButton* CancelBut = nullptr;

    void Form_Load();
    void Form_Activate();
    void RefreshList();
    void TitleBut_Click();
    void DateBut_Click();
    void Command1_Click();
    void PractList_Click();
    void PractList_DblClick();
    void Ouvrir_Click();
    void ExpVer3_Click();
    void Cancel_Click();
    // Sets the window up for deleting practices.
    void SetUpForDelete();
    PracticeChoice Choice() const { return choice_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void SortBy(int16_t sortBy);
    void Remove(int16_t k);
    PracticeChoice choice_;
};

// Shows the list modally over the main window and answers the practice
// chosen; setUp runs after the window is loaded, before it is shown (the
// export sets its captions there).
PracticeChoice ShowPracticeList(PracticeListMode mode, const std::function<void(OuvrirPractList&)>& setUp = {});
// Tests reach the list while it is shown.
OuvrirPractList* OpenPracticeList();

}  // namespace pf
