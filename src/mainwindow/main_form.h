#pragma once
// The main window: the sheet, the drawing palette, the import panel, the
// toolbar and the menus. One class over several files by concern:
// main_form.cpp (life cycle), main_form_controls.cpp (controls and texts),
// main_form_groups.cpp (control groups), main_form_modes.cpp (mode switcher),
// main_form_toolbar.cpp, main_form_menus.cpp, main_form_tools_menu.cpp,
// main_form_handoff.cpp (timers), main_form_banks.cpp (bank combo, scroll),
// main_form_sheet.cpp (the laid-out sheet) and main_form_sheet_events.cpp
// (the sheet's texts, description, text-format panel and practice table).
#include "core/edit_state_fwd.h"
#include "render/rink_surface.h"
#include "workarea/control_positions.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QSize>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollBar;
class QToolBar;
class QToolButton;

namespace pf {

class PictureBox;
class TutArrowLayer;
struct WorkAreaWindow;

struct ToolbarCommands;

class MainForm : public QMainWindow {
    Q_OBJECT
    friend struct ToolbarCommands;

public:
    // Creates the window: its texts first (Form_Initialize), then Form_Load.
    MainForm();
    ~MainForm() override;

    // Controls by their given name, elements of control arrays as "Name(n)".
    QWidget* Ctl(const QString& name) const;
    bool HasCtl(const QString& name) const { return controls_.contains(name); }
    QStringList ControlNames() const { return controls_.keys(); }
    // The widget of a control the layout names (element index of an array, -1
    // for a single control); null when the window has none.
    QWidget* LayoutWidget(LayoutControl control, int16_t index) const;
    // A control of the given kind by its given name; null when the window has
    // none of that name and kind.
    template <class W>
    W* Find(const QString& name) const {
        return qobject_cast<W*>(controls_.value(name));
    }
    // Menu items (and the bar's menus) by name.
    QAction* Menu(const QString& name) const;
    QStringList MenuNames() const { return menus_.keys(); }
    QMenu* PopUpMenu(const QString& name) const;
    // Toolbar button n (1..29) and its state.
    QAction* ToolbarButton(int n) const;
    void SetToolbarPressed(int n, bool pressed);
    bool ToolbarPressed(int n) const;
    void SetToolbarSecondFlag(int n, bool on);
    QMenu* ToolbarDropDown(int n) const;  // buttons 1 and 10
    // The help page F1 opens in the window ("drawing.html", "practices.html").
    QString HelpPageShown() const;

    // The controls the other modules read and write directly.
    QWidget* Canvas = nullptr;  // the window's coordinate system
    QFrame* DrillBox = nullptr;
    QLabel* DrillBox2 = nullptr;
    QFrame* TopShade = nullptr;
    QScrollBar* VScroll = nullptr;
    QFrame* ButtonBox = nullptr;
    QFrame* ButtonBox2 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QPlainTextEdit* MessageBox = nullptr;
    QPlainTextEdit* ImpMessageBox = nullptr;
    QPlainTextEdit* Debug1 = nullptr;
    QComboBox* DatabaseName = nullptr;
    QLabel* EnBanque = nullptr;
    QLabel* DrillSequenceBox = nullptr;
    QComboBox* TextColorCombo = nullptr;
    QComboBox* FontList = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QTimer ToDoTimer, ToDoTimer2, IntervalTimer;
    // Image lists, pictures 1..n at index n (index 0 unused).
    QList<QPixmap> ImageList1, ImageList3, MiscImageList, WorkButImgList;
    std::array<QString, 17> ColorNames;  // 1..16
    // Rink pictures kept for the redraw (positions 1..21) and one logo per slot;
    // start-up copies picture 1 into every position.
    QList<QImage> RinkImagStorage;
    QList<QImage> LogoImages;

    // Life cycle.
    void Form_Initialize();
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    // A text of the window took the focus: the window's activation runs first
    // when it has not run since the window was shown or last left (without a
    // window manager no activation event comes).
    void ActivateOnFocus();
    void Form_Resize();
    void Form_QueryUnload(int16_t& cancel, int16_t reason);
    void mnuSize800_Click();

    // Mode switcher and control groups.
    void AreaSetupMode(EditState request);
    void AreaDrillForm(bool visible, bool enabled, int16_t pointer);
    void AreaText(bool visible, bool enabled, int16_t pointer);
    void AreaRink(bool visible, bool enabled, int16_t pointer);
    void AreaLowerButs(bool visible, bool enabled, int16_t pointer);
    void AreaLowerButs2(bool visible, bool enabled, int16_t pointer);
    void AreaToolBar(bool visible, bool enabled, int16_t pointer);
    void AreaMenuBar(bool visible, bool enabled, int16_t pointer);
    void AreaLineTypes(bool visible, bool enabled, int16_t pointer);
    void AreaLineEnd(bool visible, bool enabled, int16_t pointer);
    void AreaObject(bool visible, bool enabled, int16_t pointer);
    void AreaLetterButs(bool visible, bool enabled, int16_t pointer);
    void AreaColorPicks(bool visible, bool enabled, int16_t pointer);
    void AreaModeBoxes(bool visible, bool enabled, int16_t pointer);
    void AreaModifyBox(bool visible, bool enabled, int16_t pointer);
    void AreaEffaceButs(bool visible, bool enabled, int16_t pointer);
    void AreaTextBoxes(bool visible, bool enabled, int16_t pointer);
    void AreaCircTriang(bool visible, bool enabled, int16_t pointer);
    void AreaDrawModeButs(bool visible, bool enabled, int16_t pointer);
    void AreaPracticeButs(bool visible, bool enabled, int16_t pointer);
    void AreaImportButs(bool visible, bool enabled, int16_t pointer);
    void AreaImportButsOff(bool visible, bool enabled, int16_t pointer);
    void AreaDBButs(bool visible, bool enabled, int16_t pointer);
    void AreaSeqButs(bool visible, bool enabled, int16_t pointer);
    void SetAddInsSize();
    void ShowDrillOrPracticeCommands(bool practice);
    // One control (a toolbar child through its place on the toolbar), one
    // toolbar button, one menu item.
    void ShowEnable(const QString& name, bool visible, bool enabled);
    void ShowEnable(QWidget& control, bool visible, bool enabled);
    void ShowEnableToolbar(int n, bool visible, bool enabled);
    void MenuEnable(const QString& name, bool enabled);
    // The menus of the import modes, from their one table.
    void ApplyImportMenus();
    void AreaTemplateMenu();
    void SetupColorPicks(int16_t colour, int16_t button);
    // Palette button n at its plain place: 14 by 14 there, or, while it is the
    // marked one, 10 by 13 two pixels to the right. The layout places the
    // buttons through it, so a marked button keeps its mark.
    void PlaceColorPick(int16_t button, QPoint place);
    // The palette button shown pressed (0 none), and the palette colour that
    // is the drawing colour.
    int16_t MarkedColorPick() const { return gMarkedColorPick; }
    int16_t CurColorIndex() const { return gCurColorIndex; }
    // Palette button n takes palette colour n (gUserPrefs.ColorPicks).
    void PaintColorPicks();
    // The draw-mode picture and tip of LineModeBox, shown: free hand (1) or straight (0).
    void ShowDrawModeBox(bool freeHand);

    // Toolbar.
    void ToolBarClick(int16_t command);
    void Toolbar1_ButtonClick(int button);
    void Toolbar1_ButtonMenuClick(const QString& text);

    // Menu commands (File, Edit, Mode, Options, palette buttons).
    void mnuNewDrill_Click();
    // The new drill of New Drill and the toolbar's New, once its work area is
    // emptied: an area that held no drill takes the last drill template.
    void GiveNewDrillItsTemplate();
    void ClearToNewDrill();
    // Places the section arrows level with `top`, or where they were last when -1.
    void PlaceSectionArrows(int top = -1);
    void mnuNewDrill_Templ_Click();
    void mnuNewPract_Click();
    void mnuFileOpen_Click();
    void mnuImport_Click();
    void mnuDrillExport_Click();
    void mnuPractExport_Click();
    void mnuDrillPictExport_Click();
    void mnuRinkPictExport_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrintSetup_Click();
    void mnuFilePrintPro_Click();
    void mnuFileExit_Click();
    void mnuEditCat_Click();
    void mnuDelDrill_Click();
    void mnuDelPract_Click();
    void mnuDrillMode_Click();
    void mnuPractMode_Click();
    void mnuSurfOptions_Click();
    void mnuPrefs_Click();
    void DispOptions_Click();
    void ExportProBut_Click();
    // Tools, Help and drill-collection menus.
    void mnuTransfer_Click();
    void mnuManagTempl_Click();
    void mnuBackup_Click();
    void mnuRestore_Click();
    void mnuWEB_Click();
    void mnuEmail_Click();
    void mnuRestoreVer3_Click();
    void mnuCreatePack_Click();
    void mnuCreateTempl_Click();
    void mnuHelpGen_Click();
    void mnuTipOfDay_Click();
    void mnuTutCompl_Click();
    void mnuGuide_Click();
    void mnuAbout_Click();
    void mnuDrillCollectSub_Click(const QString& caption);
    // The drill-collection menu lists these items; it shows once there is one.
    void ShowDrillCollections(const QStringList& captions, bool shown);

    // Hand-off, timers and progress. ToDoTimer polls for a second start's
    // hand-off every HandOffIntervalMs() (5 s; tests shorten it).
    static int& HandOffIntervalMs();
    void ToDoTimer_Timer();
    void ToDoTimer2_Timer();
    void IntervalTimer_Timer();
    void ZipFile_Progress(int32_t percent);

    // Bank combo, bank messages and the sheet's scroll bar.
    void DatabaseName_Click();
    void dbmessage(int16_t RxMess, int16_t DBNumber);
    void VScroll_Change();
    void VScroll_Scroll();

    // Texts printed on the sheet itself, each centred with its top at y.
    void ClsDrillBox();
    void PrintOnDrillBox(const QString& text, int y, int pointSize);
    QStringList DrillBoxTexts() const;
    struct DrillBoxText {
        QString text;
        int y = 0;
        int pointSize = 12;
    };
    const QList<DrillBoxText>& DrillBoxPrinted() const { return drillBoxTexts_; }

    // Prints on the sheet's blank overlay at (x, y) pixels.
    void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text);

    // The sheet the work-area layout laid out, on the controls.
    void ShowLaidOutSheet(WorkAreaWindow& window);
    // Redraws the displayed slot on the sheet's rink box.
    void DrawSheetRink(RinkSurface surface, float zoomFactor);
    PictureBox* SheetRinkBox() const;
    // The horizontal coordinate of the client area's left edge.
    int ScaleLeft() const { return scaleLeft_; }
    // Whether the window is the active window: set by its activation, cleared
    // when another window of the program becomes active; start-up sets it
    // where no activation is reported.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // The outer width in pixels over the coordinate width (Form_Resize).
    float Scale() const { return scale_; }
    // Twips a screen pixel across and down (Form_Load).
    QSize TwipsPerPixel() const { return twipsPerPixel_; }
    // A line for the debug box, shown in the diagnostic mode (Form_Load).
    void AppendDebugLine(const QString& line);
    // The keyboard's order (main_form_keyboard.cpp): the sheet's texts in
    // reading order, the practice table as one place, then the controls of the
    // palette, the lower panel and the tutorial box; only controls shown and
    // enabled, inside the window. The focus moved to the place after `from`
    // (or before it), round the order.
    QList<QWidget*> KeyboardOrder() const;
    void FocusBeyond(QWidget* from, bool backwards);
    // The sheet scrolled so that a control of it is in sight.
    void ScrollSheetTo(const QWidget* control);

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void AddTutorialBox(QWidget* drillArea);
    // Gives every control the layout names its widget (main_form_side.cpp).
    void MapLayoutControls();
    void ConnectSheetEdits();
    void ConnectSheetEvents();
    void ConnectSheetBoxes();
    void ConnectCategoryPickers();
    void ConnectDescription();
    void ConnectTextPanel();
    void ConnectPracticeTableEvents();
    void ConnectPracticeControls();
    // The drill editor's events (main_form_editor.cpp).
    void ConnectEditor();
    void ConnectOrientationPicker();
    void ConnectEditorBackgrounds();
    void ConnectToolSampleDrag();
    void ConnectRinkTextEntry();
    void CreateMenus();
    void CreateToolbar();
    void CreateImageLists();
    void ApplyTooltips();
    void ApplyCaptions();
    void ShowTextPanelTitle(const QString& caption);
    void ApplyEnglishPictures();
    void ApplyModeTooltips(bool practice);
    QWidget* Add(const QString& name, QWidget* widget, QWidget* parent, int x, int y, int w, int h);
    void SetPointer(QWidget* w, int16_t pointer);
    void ApplyToControl(const QString& name, bool visible, bool enabled, int16_t pointer);
    // Applies one row of the mode table: the control groups a mode sets.
    void ApplyModeGroups(const char* mode);
    void RequestIdle(bool fromPracticeOrImport);
    void ReturnToPractice(bool announceLoad);
    void RequestSelected(EditState request);
    void RequestDragStart();
    void RequestModify();
    void RequestModifyText();
    void RequestLineArmed();
    void RequestDrawing(EditState request);
    void RequestObjectArmed();
    void RequestPractice();
    void RequestImport(EditState request);
    void RequestPractImport();
    void TextPanelLayout(bool withExit);
    void RebuildTemplateMenu();
    void LeaveImportReview();
    void ZoomOut();
    void Redisplay();
    void FocusSheet();
    void PictureExport(const QString& request);
    void ShowOwned(const std::function<void()>& show);

    QHash<QString, QWidget*> controls_;
    std::map<std::pair<LayoutControl, int16_t>, QWidget*> layoutControls_;
    TutArrowLayer* tutorialArrows_ = nullptr;  // over the whole window, its size
    QHash<QString, QAction*> menus_;
    QHash<QString, QMenu*> popUps_;
    QHash<int, QAction*> toolbarButtons_;
    QMenu* dropDown1_ = nullptr;
    QMenu* dropDown10_ = nullptr;
    int scaleLeft_ = 0;
    bool active_ = false;
    float scale_ = 1.0f;
    QSize twipsPerPixel_{15, 15};
    bool debugBoxShown_ = false;
    QList<DrillBoxText> drillBoxTexts_;
    bool inResize_ = false;
    bool activationRan_ = false;  // Form_Activate ran since the window was shown or left
    bool templateMenuStale_ = false;  // a rebuild of the template menu was skipped while inactive
    int16_t gMarkedColorPick = 0;
    int16_t gCurColorIndex = 0;
    const int16_t gRinkBoxIndex = 1;  // the element of RinkBox in use
    int sectionArrowTop_ = 42;
};

// The one main window, while it exists.
extern MainForm* gMainForm;
// A control of the main window of the given kind by its given name, or
// element n of a control array; null without the window or the control.
template <class W = QWidget>
W* WindowControl(const QString& name) {
    return gMainForm ? gMainForm->Find<W>(name) : nullptr;
}
template <class W = QWidget>
W* WindowControl(const char* name, int n) {
    return WindowControl<W>(QString("%1(%2)").arg(QLatin1String(name)).arg(n));
}
// The main window, created (and loaded, hidden) on first use.
MainForm& GetMainForm();
void UnloadMainForm();
// Back to the values of a fresh start (the window is about to be created).
void ResetMainWindowState();

}  // namespace pf
