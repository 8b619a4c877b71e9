#pragma once
// ExportExerc: the drill export chooser. The drills of one bank that are not
// chosen yet stand in the upper list, the drills chosen from any banks in the
// lower one, both in the same sort order; the export command hands the chosen
// drills to the drill export. The window stays open beside the main window
// and makes its bank the current bank whenever it becomes active.
#include "platform/window_support.h"

#include <QStringList>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

class ExportExerc : public FormWindow {
public:
    explicit ExportExerc(QWidget* owner);
    ~ExportExerc() override;

    QLabel* MainLabel = nullptr;
    QLabel* SecondLabel = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* DatabaseName = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* DBDrillNum = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* DBAvailNum = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* ToExportNum = nullptr;
    QLabel* BankLabel = nullptr;
    QPushButton* Cat1But = nullptr;
    QPushButton* Cat2But = nullptr;
    QPushButton* Titlebut = nullptr;
    QListWidget* BankList = nullptr;
    QPushButton* PreviewDrill1 = nullptr;  // PreviewDrill(1)
    QPushButton* AddDrill = nullptr;
    QPushButton* AddAllDrills = nullptr;
    QPushButton* RemoveDrill = nullptr;
    QLabel* ExportLabel = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* PreviewDrill2 = nullptr;  // PreviewDrill(2)
    QListWidget* ExportList = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* Annuler = nullptr;

    int16_t BankShown() const { return bank_; }
    int SortOrder() const { return order_; }
    // The hidden sorted list of the chosen drills.
    const QStringList& ExportList2() const { return chosen_; }

    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void RefreshDBList();
    void RefreshList();
    void SortExportByPro();
    void ShowEye();
    void dbmessage(int16_t RxMess, int16_t DBNumber);
    void DatabaseName_Click();
    void AddDrill_Click();
    void AddAllDrills_Click();
    void RemoveDrill_Click();
    void SortBy(int order);  // Cat1But_Click, Cat2But_Click, Titlebut_Click
    void PreviewDrill_Click(int index);
    void Export_Click();
    void Annuler_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetTexts();
    void SetCounters();
    void ChooseSorted(const QStringList& rows);
    QString BankNameShown() const;
    int16_t bank_ = 0;
    int order_ = 1;
    QStringList chosen_;  // ExportList2
    bool filling_ = false;
};

// The loaded window, or null.
ExportExerc* LoadedExportExerc();

}  // namespace pf
