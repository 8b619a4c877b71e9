#pragma once
// The preferences window: seven tabs over seven pages (start-up mode, the
// sheet's place, the drill-open window, the palette, the print margins, the
// instruction window, pucks or rings). Nothing is stored before Done, which
// stores every preference of the window and applies at once those that change
// the running main window; any other way out stores nothing.
#include <QDialog>
#include <array>
#include <cstdint>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace pf {

class ColorPalettePage;
class PrintMarginsPage;

class Options : public QDialog {
    Q_OBJECT
public:
    // Opens on tab `tab`: 1 "Starting Up", 3 "Open/Load", 4 "Colors",
    // 5 "Printing-Margin", 6 "Display", 7 "Symbols"; any other number gives tab 1.
    explicit Options(QWidget* parent = nullptr, int16_t tab = 1);

    QTabBar* OptionStrip = nullptr;
    QFrame* OptionStripPanel = nullptr;  // the raised panel the pages sit on
    std::array<QFrame*, 8> Frame1{};  // pages 1..7
    QPushButton* Done = nullptr;
    QPushButton* Cancel = nullptr;
    // The option groups of pages 1, 2, 3, 6 and 7, by their given names; button
    // k of group "Option1" is Option1(k).
    QButtonGroup* Option1 = nullptr;
    QButtonGroup* Option2 = nullptr;
    QButtonGroup* Option3 = nullptr;
    QButtonGroup* Option8 = nullptr;
    QButtonGroup* Option7 = nullptr;
    QPushButton* Frm1ResetPos = nullptr;
    QGroupBox* Frame7 = nullptr;
    ColorPalettePage* ColorPage = nullptr;     // page 4
    PrintMarginsPage* MarginPage = nullptr;    // page 5

    int16_t CurrentTab = 1;
    // Size in twips of the window as OptionStrip_SetSize last set it.
    QSize WindowTwips() const { return windowTwips_; }
    QSize StripTwips() const { return stripTwips_; }
    QPoint DoneTwips() const { return doneTwips_; }
    bool ResetPending() const { return resetPositions_; }

    void OptionStrip_Click(int tab);
    void OptionStrip_SetSize(int tab);
    void Done_Click();
    void Cancel_Click();
    void Frm1ResetPos_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Activation();
    void BuildPages();
    void SetCaptions();
    void ReadPreferences();

    QSize windowTwips_;
    QSize stripTwips_;
    QPoint doneTwips_;
    bool activated_ = false;
    bool resetPositions_ = false;
    int16_t openingTab_;
};

// The preferences window, modally, on tab `tab`.
void ShowOptions(QWidget* owner, int16_t tab);

}  // namespace pf
