#pragma once
// The tip of the day: one short hint at a time from the tips file, moving on to
// the next hint each time it is used, across runs. A check box sets whether it
// opens at start-up.
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pf {

// The tips file of the program folder.
QString TipsFilePath();
// The tips of a file's text, one a line in file order; every line, an empty one
// too, is a tip (the line end after the last line starts none).
QStringList TipsOfText(const QString& text);
// What the tip box shows of a tip: a line that holds the French and the English
// text, separated by a tab, shows the text of the current language.
QString TipInLanguage(const QString& tip);

class TipOfDay : public QDialog {
    Q_OBJECT
public:
    explicit TipOfDay(QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* TextBox = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdOK = nullptr;

    // Reads the tips of the file; false when there is no such file.
    bool LoadTips(const QString& path);
    void DisplayCurrentTip();
    int16_t CurrentTipNumber() const { return currentTip_; }
    const QStringList& Tips() const { return tips_; }

    void cmdNextTip_Click();
    void cmdOK_Click();
    void chkLoadTipsAtStartup_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void ShowNextTip();

    QStringList tips_;
    int16_t currentTip_ = 0;  // the tip the next step shows; 0: no tips could be read
};

// Shows the tip of the day modally, centred on the screen.
void ShowTipOfDay(QWidget* owner = nullptr);

}  // namespace pf
