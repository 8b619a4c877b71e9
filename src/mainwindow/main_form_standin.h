#pragma once
// Stand-in for the main window until its shell is built: the controls that
// start-up, the user preferences, the instruction box and the hand-off use, in a
// plain window with the help menu. Replace with MainForm when it lands.
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace pf::standin {

constexpr int16_t c_ModeIdle = 1;
constexpr int16_t c_ModePractice = 11;
constexpr int16_t c_ModeImportReview = 13;

extern int16_t gEditState;          // the window's mode and the editor's state
extern int16_t gMainFormActive;
extern int16_t gRestoringWindow;    // the resize handler does nothing while raised
extern int16_t gTwipsPerPixelX, gTwipsPerPixelY;
extern int16_t gPractImportReview;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    MainForm();

    QTimer ToDoTimer;     // hand-off timer, enabled at the end of start-up
    QTimer ToDoTimer2;    // second hand-off timer, every 3 s from the load on
    QWidget* DrillBox = nullptr;
    QLabel* DrillBox2 = nullptr;  // blank overlay laid over the sheet while it is rebuilt
    QPlainTextEdit* MessageBox = nullptr;
    QPlainTextEdit* ImpMessageBox = nullptr;
    std::array<QPushButton*, 13> ColorPick{};  // 1..12
    QComboBox* DatabaseName = nullptr;         // the bank list
    QComboBox* FontList = nullptr;             // installed screen fonts
    QList<QImage> RinkImagStorage;             // positions 1..21 used
    QList<QImage> LogoImages;                  // one logo per slot

    void Form_Resize();
    void ToDoTimer_Timer(QTimer& ticked);
    void SetCaptions();
    void ShowSequence(int sequence, int count);
    void HideDrillBox();
    void ShowDrillBox();
    // Prints on the overlay at (x, y) pixels.
    void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void BuildMenus();
    QMenu* helpMenu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QLabel* sheetTitle_ = nullptr;
    QLabel* sequenceLabel_ = nullptr;
};

// The main window, created and loaded (hidden) on first use.
MainForm& GetMainForm();
extern MainForm* gMainForm;
void UnloadMainForm();

// Switches the window to a mode and keeps it in gEditState.
void AreaSetupMode(int16_t mode);
// Places the buttons beside the instruction box (none in this window).
void SetAddInsSize();

}  // namespace pf::standin
