#pragma once
// LogoControl: the logo manager. An editor box holds one logo; the commands
// load it (from a file, the surface, a header side), adjust it, store it in
// six slots, and apply, move or delete the logo of a target (the playing
// surface, the practice header's right or left side) through a side panel
// that honours the target's lock.
#include "logos/logo_editing.h"
#include "logos/logo_lock.h"

#include <QWidget>
#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QToolBar;

namespace pf {

enum class LogoWindowLayout { Normal, Edit, SaveTo, SaveAndEdit };

class LogoControl : public QWidget {
public:
    explicit LogoControl(QWidget* owner);
    ~LogoControl() override;

    // The menus and their entries.
    QMenuBar* MenuBar = nullptr;
    QMenu *mnuLoadLogo = nullptr, *mnuSaveLogo = nullptr, *mnuDeleteLogo = nullptr, *mnuEdit = nullptr,
          *mnuHelp = nullptr, *mnuLogoStore = nullptr;
    QAction *mnuLoadFileImage = nullptr, *mnuLoadRinkImage = nullptr, *mnuLoadHead_Right = nullptr,
            *mnuLoadHead_Left = nullptr;
    QAction *mnuSaveToFile = nullptr, *mnuApplyToRink = nullptr, *mnuApplyRight = nullptr, *mnuApplyLeft = nullptr;
    QAction *mnuDeleteFromRink = nullptr, *mnuDeleteRight = nullptr, *mnuDeleteLeft = nullptr;
    QAction *mnuEditImage = nullptr, *mnuMoveLogo = nullptr, *mnuLogoMngrHelp = nullptr;
    QAction *mnuLogoStoreHere = nullptr, *mnuLogoStoreLoad = nullptr, *mnuLogoStoreDelete = nullptr,
            *mnuLogoStoreClose = nullptr;
    // Toolbar buttons 1 to 6 (index 0 unused).
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 7> ToolButton{};

    QWidget* Client = nullptr;  // everything under the menu bar
    QLabel* PictureHolder = nullptr;
    QLabel* ActualLogo = nullptr;
    std::array<QLabel*, 6> LogoStore{};
    QPushButton* HelpBut = nullptr;
    QPushButton* CancelBut = nullptr;
    QPushButton* DoneBut = nullptr;
    QGroupBox* Frame1 = nullptr;
    QSlider *ScaleSlider = nullptr, *BrightSlider = nullptr, *ContrastSlider = nullptr;
    QLabel *ScaleLabel = nullptr, *BrightLabel = nullptr, *ContrastLabel = nullptr;
    QPushButton* CloseEdit = nullptr;
    QPushButton* OriginalValues = nullptr;
    QGroupBox* LogoInfo = nullptr;
    QLabel *WIdthLabel = nullptr, *HeightLabel = nullptr, *WidthVal = nullptr, *HeightVal = nullptr;
    // Side panels.
    QGroupBox* SaveToRinkOptions = nullptr;
    QPushButton* SaveRinkFree = nullptr;
    QLabel *Label3 = nullptr, *Label2 = nullptr;
    QLineEdit* PassText = nullptr;
    QPushButton* ViewPass = nullptr;
    QPushButton* SaveRinkPass = nullptr;
    QCheckBox* RemPass = nullptr;
    QGroupBox* UnlockPassFrame = nullptr;
    QLabel* UnlockPassLabel = nullptr;
    QLineEdit* UnlockPassText = nullptr;
    QPushButton* UnlockPassEnter = nullptr;
    QCheckBox* UnlockPassCheck = nullptr;
    QGroupBox* LockPermFrame = nullptr;
    QLabel* LockPermLabel = nullptr;
    QGroupBox* MoveLogoFrame = nullptr;
    QLabel* MoveLogoLabel = nullptr;
    QGroupBox* DeleteLogoFrame = nullptr;
    QLabel* DeleteLogoLabel = nullptr;
    QPushButton* DeleteLogoOK = nullptr;

    LogoWindowLayout Layout() const { return layout_; }
    SidePanel PanelShown() const;
    PendingAction Pending() const { return pending_; }
    int StoreIndex() const { return storeIndex_; }
    const LogoEditor& Editor() const { return editor_; }

    // Called from the rest of the program.
    void ESCbut_Click();
    void DrillChanged_Message();
    void SaveAFewThings();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void BuildControls();
    void BuildPictureHolder();
    void BuildToolbar();
    void BuildLogoStore();
    void BuildCloseButtons();
    void BuildSliders();
    void BuildLogoInfo();
    void BuildPanels();
    void SetTexts();
    // The header commands greyed by the displayed slot say why in their tips.
    void ExplainHeaderCommands();
    void PlaceWindow();
    void Form_Activate();

    void SetUpProperButs();
    void SetLayout(LogoWindowLayout layout);
    void ShowPanel(SidePanel panel);
    void ShowProperSaveTo();
    void SaveToStep();
    void StartCommand(PendingAction action);

    void CheckStoredLogo();
    void LogoStoreClicked(int slot, const QPoint& global);
    void StoreHere();
    void LoadStored();
    void DeleteStored();

    void ShowWorkingLogo();
    void ResetSliders();
    void LoadFileImage();
    void LoadFromTarget(LogoTarget target);
    void SaveToFile();
    void SaveLogo(bool locked);
    void SaveRinkPass_Click();
    void UnlockPassEnter_Click();
    void DeleteLogoOK_Click();
    void RedrawRink();
    void RevealPassword(bool shown);

    LogoWindowLayout layout_ = LogoWindowLayout::Normal;
    PendingAction pending_ = PendingAction::None;
    int storeIndex_ = 0;
    LogoEditor editor_;
    bool passFromMemory_ = false;  // PassText holds the remembered password, untouched
    bool noPasswordShown_ = false;
    bool unloading_ = false;
};

LogoControl* LoadedLogoControl();

}  // namespace pf
