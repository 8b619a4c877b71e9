#pragma once
// The tutorial editor (TutCreator, "Instruction spéciale", French only): edits
// a tutorial script one step at a time while the main window's tutorial box
// previews the step. File 1 is the script being written and the only one
// saved; file 2 is read only, a source of steps to copy.
#include "tutorial/tutorial_codes.h"
#include "tutorial/tutorial_step.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pf {

class TutCreator : public QDialog {
    Q_OBJECT
public:
    explicit TutCreator(QWidget* owner);

    QPlainTextEdit* FileLocation = nullptr;
    QPlainTextEdit* TutFile2 = nullptr;
    QLineEdit* RecordNum = nullptr;
    QComboBox *Allow1Sel = nullptr, *Allow2Sel = nullptr, *WaitForSel1 = nullptr, *WaitForSel2 = nullptr;
    QComboBox* NextStepInfo = nullptr;
    QLineEdit *GBLarg = nullptr, *GBHaut = nullptr, *BTLarg = nullptr, *BTHaut = nullptr, *ButOffset = nullptr;
    QLineEdit *Line1X1 = nullptr, *Line1Y1 = nullptr, *Line1X2 = nullptr, *Line1Y2 = nullptr;
    QLineEdit *Line2X1 = nullptr, *Line2Y1 = nullptr, *Line2X2 = nullptr, *Line2Y2 = nullptr;
    QLineEdit *EntryInfo = nullptr, *CancelRout = nullptr, *RtfYVal = nullptr;
    QRadioButton *UpLeft = nullptr, *UpRight = nullptr, *LowLeft = nullptr, *LowRight = nullptr, *Center = nullptr;
    QCheckBox *ButBack = nullptr, *ButCont = nullptr, *ButCancel = nullptr, *ButMenu = nullptr;
    QCheckBox *Line1Visi = nullptr, *Line2Visi = nullptr, *SoundOn = nullptr;
    std::array<QCheckBox*, 5> MenuButVisi{};
    std::array<QLineEdit*, 5> MenuButLine{}, MenuButGoTo{};
    QPushButton *Afficher = nullptr, *Charger = nullptr, *NextRecord = nullptr, *PrevRecord = nullptr;
    QPushButton *Copy = nullptr, *Paste = nullptr, *PasteDimOnly = nullptr, *Insert = nullptr, *Delete = nullptr;
    QPushButton *Affich_1 = nullptr, *Affich_2 = nullptr, *ResetPosi = nullptr, *Save = nullptr, *DefaultBut = nullptr;

    int16_t EnabledFile = 1;

    // The picker item that names the pair; empty when none does.
    QString GetCodeString(int16_t code, int16_t subCode) const;
    QString GetNextString(int16_t code) const;
    void CopyTutToWindow(int16_t recNum);
    // False (with a message) when the window cannot be stored into the step.
    bool CopyWindowToTut(int16_t recNum);
    void CreateTutFile(const QString& fileName);

    void Afficher_Click();
    void Charger_Click();
    void NextRecord_Click();
    void PrevRecord_Click();
    void Copy_Click();
    void Paste_Click();
    void PasteDimOnly_Click();
    void Insert_Click();
    void Delete_Click();
    void Affich_1_Click();
    void Affich_2_Click();
    void ResetPosi_Click();
    void Save_Click();
    void DefaultBut_Click();
    void FileLocation_MouseDown();
    void TutFile2_MouseDown();
    bool FileOneChosen() const { return !file1Path_.isEmpty(); }
    QString FileOnePath() const { return file1Path_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateFileControls();
    void CreateStepBox();
    void CreateEventPickers();
    void CreateBoxSizes();
    void CreatePositionBox();
    void CreateButtonsAndLines();
    void CreateRoutines();
    void CreateMenuButtonRows();
    void ConnectControls();
    void Form_Load();
    void GetEventCodes();
    void AddSorted(QComboBox* picker, const QString& item);
    void ShowFileColours();
    // The two file boxes before a file is chosen.
    void ShowNoFileChosen();
    // The step RecordNum names, when the work steps hold it.
    bool CurrentStep(int16_t& n, bool quiet = false);
    void ApplyDefaultStep(int16_t n);
    bool ChooseFile(bool fileOne, QString& path);
    // Asks before edits not kept elsewhere are dropped; true to go on.
    bool MayDrop(const std::vector<TutorialStep>& kept, const char* what);
    bool MayClose();
    bool PairFromPicker(QComboBox* picker, int16_t shownCode, int16_t shownSub, int16_t& code, int16_t& sub);

    std::vector<TutCodeEntry> codes_;
    QString file1Path_, file2Path_;
    std::vector<TutorialStep> savedFile1_;  // file 1 as on disk
    // What the window showed, for the values the controls cannot show exactly.
    TutorialStep shown_;
    bool positionTouched_ = false;
};

}  // namespace pf
