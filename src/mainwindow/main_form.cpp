// Life cycle of the main window: load, activation, resize and its layouts,
// the close sequence, and the standard-size command.
#include "mainwindow/main_form.h"

#include "model/file_container.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/program_end.h"
#include "core/error_report.h"
#include "app/about_form.h"
#include "app/help_key.h"
#include "platform/window_keys.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "model/bank_tables.h"
#include "exchange/import_files.h"
#include "logos/logo_control.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/sheet_display.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "model/practice_tables.h"
#include "tutorial/tutorial_box_form.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace pf {

// Builds the single main window, wires its controls, menus and timers to their handlers, and sees
// it through activation, layout and closing. The constructor publishes the window in gMainForm,
// creates the controls, then connects them and runs Form_Initialize and Form_Load. Activation
// redisplays the current slot. Each resize passes from resizeEvent to Form_Resize, which places
// the canvas, sheet and lower panels and redraws the work area if the window is active. Closing
// goes through Form_QueryUnload, which can refuse it. The flags active_, activationRan_ and
// inResize_ keep these events from running one another twice.
MainForm* gMainForm = nullptr;

namespace {

// The window's standard size (the size command, a running tutorial), in pixels.
constexpr int kStandardWidth = kStandardWindowWidth;
constexpr int kStandardHeight = kStandardWindowHeight;

}  // namespace

MainForm::MainForm() {
    // Set before anything else is built: WindowControl finds controls through this pointer, and a
    // GetMainForm call made during construction would otherwise create a second window.
    gMainForm = this;
    setObjectName("MainForm");
    setWindowTitle("Puckforge");
    setCentralWidget(new QWidget(this));
    // The Create calls come before every connect below, which needs the controls and the filled
    // menus_ table to exist.
    CreateImageLists();
    CreateMenus();
    CreateToolbar();
    CreateControls();
    ConnectSheetEdits();
    ConnectEditor();
    ConnectPracticeControls();
    ConnectWorkAreaToMainForm();
    connect(&ToDoTimer, &QTimer::timeout, this, &MainForm::ToDoTimer_Timer);
    connect(&ToDoTimer2, &QTimer::timeout, this, &MainForm::ToDoTimer2_Timer);
    connect(&IntervalTimer, &QTimer::timeout, this, &MainForm::IntervalTimer_Timer);
    // The bank list's text first: the click handler's default-bank choice reads it.
    connect(DatabaseName, &QComboBox::currentTextChanged, this,
            [](const QString& name) { gBankListText = name; });
    // The combo reports index -1 when it is cleared or loses its selection; that names no bank, so
    // the click handler is not run for it.
    connect(DatabaseName, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) DatabaseName_Click();
    });
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { VScroll_Change(); });
    connect(VScroll, &QScrollBar::sliderMoved, this, [this] { VScroll_Scroll(); });
    for (const auto& [name, action] : menus_.asKeyValueRange()) {
        // Static, so the table is built on the first pass of the loop and reused for the other
        // menu entries.
        static const QHash<QString, void (MainForm::*)()> handlers = {
            {"mnuNewDrill", &MainForm::mnuNewDrill_Click},
            {"mnuNewDrill_Templ", &MainForm::mnuNewDrill_Templ_Click},
            {"mnuNewPract", &MainForm::mnuNewPract_Click},
            {"mnuFileOpen", &MainForm::mnuFileOpen_Click},
            {"mnuImport", &MainForm::mnuImport_Click},
            {"mnuDrillExport", &MainForm::mnuDrillExport_Click},
            {"mnuPractExport", &MainForm::mnuPractExport_Click},
            {"mnuDrillPictExport", &MainForm::mnuDrillPictExport_Click},
            {"mnuRinkPictExport", &MainForm::mnuRinkPictExport_Click},
            {"mnuFileSave", &MainForm::mnuFileSave_Click},
            {"mnuFileSaveAs", &MainForm::mnuFileSaveAs_Click},
            {"mnuFilePrintSetup", &MainForm::mnuFilePrintSetup_Click},
            {"mnuFilePrintPro", &MainForm::mnuFilePrintPro_Click},
            {"mnuFileExit", &MainForm::mnuFileExit_Click},
            {"mnuEditCat", &MainForm::mnuEditCat_Click},
            {"mnuDelDrill", &MainForm::mnuDelDrill_Click},
            {"mnuDelPract", &MainForm::mnuDelPract_Click},
            {"mnuDrillMode", &MainForm::mnuDrillMode_Click},
            {"mnuPractMode", &MainForm::mnuPractMode_Click},
            {"mnuSurfOptions", &MainForm::mnuSurfOptions_Click},
            {"mnuPrefs", &MainForm::mnuPrefs_Click},
            {"mnuSize800", &MainForm::mnuSize800_Click},
            {"mnuTransfer", &MainForm::mnuTransfer_Click},
            {"mnuManagTempl", &MainForm::mnuManagTempl_Click},
            {"mnuBackup", &MainForm::mnuBackup_Click},
            {"mnuRestore", &MainForm::mnuRestore_Click},
            {"mnuWEB", &MainForm::mnuWEB_Click},
            {"mnuEmail", &MainForm::mnuEmail_Click},
            {"mnuRestoreVer3", &MainForm::mnuRestoreVer3_Click},
            {"mnuCreatePack", &MainForm::mnuCreatePack_Click},
            {"mnuCreateTempl", &MainForm::mnuCreateTempl_Click},
            {"mnuHelpGen", &MainForm::mnuHelpGen_Click},
            {"mnuTipOfDay", &MainForm::mnuTipOfDay_Click},
            {"mnuTutCompl", &MainForm::mnuTutCompl_Click},
            {"mnuGuide", &MainForm::mnuGuide_Click},
            {"mnuAbout", &MainForm::mnuAbout_Click},
        };
        // A name missing from the table yields a null member pointer and stays unconnected, so a
        // new menu item does nothing through this loop until it has a row above.
        if (auto handler = handlers.value(name)) connect(action, &QAction::triggered, this, handler);
    }
    connect(qobject_cast<QAbstractButton*>(Ctl("DispOptions")), &QAbstractButton::clicked, this,
            &MainForm::DispOptions_Click);
    connect(qobject_cast<QAbstractButton*>(Ctl("ExportProBut")), &QAbstractButton::clicked, this,
            &MainForm::ExportProBut_Click);
    InstallHelpKey();
    InstallWindowKeys();
    SetHelpPage(*this, [this] { return HelpPageShown(); });
    Form_Initialize();
    GuardedStep([&] { Form_Load(); });
}

// The help of what the window shows: the mode (or the import under review), and
// in drill editing the sheet when the keyboard is in one of its text boxes.
QString MainForm::HelpPageShown() const {
    // The tutorial's box stands on the sheet while a lesson plays.
    if (const TutorialBoxForm* box = TheTutorialBox(); box && box->isVisible()) return "tutorial.html#box";
    // An imported practice is reviewed in practice mode: its page is the import's.
    if (gPractImportReview) return "exchange.html#review-others";
    // The modes that return here have one page whatever has the focus; the others fall through to
    // the choice between sheet and drawing.
    switch (gEditState) {
    case c_ModePractice:
    case c_ModePrintPractice: return "practices.html";
    case c_ModeImport:
    case c_ModePractImport: return "exchange.html#review";
    case c_ModeCollectImport: return "banks.html#collections";
    case c_ModeLineSelected:
    case c_ModeObjectSelected:
    case c_ModeDragStart:
    case c_ModeModify:
    case c_ModeModifyLine:
    case c_ModeModifyObject:
    case c_ModeDragLine:
    case c_ModeDragModify:
    case c_ModeDragModifyLine:
    case c_ModeRotate:
    case c_ModeRotateModify: return "editing.html";
    default: break;
    }
    // The focus widget may be null, in which case the casts give null and the drawing page is
    // chosen. The parent is tested too because the focus can be on a child of a text edit, such as
    // its viewport.
    const QWidget* focus = QApplication::focusWidget();
    const bool typing = qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
                        qobject_cast<const QPlainTextEdit*>(focus) ||
                        (focus && qobject_cast<const QTextEdit*>(focus->parentWidget()));
    if (typing && DrillBox->isAncestorOf(focus)) return "sheet.html";
    return "drawing.html";
}

// Clears the pointer only if it still names this window, so that GetMainForm builds a new window
// after this one is gone.
MainForm::~MainForm() {
    if (gMainForm == this) gMainForm = nullptr;
}

// The window is created with no parent and lives until UnloadMainForm deletes it, so a reference
// kept across that call is no longer valid.
MainForm& GetMainForm() {
    if (!gMainForm) new MainForm;  // the constructor sets gMainForm
    return *gMainForm;
}

// Harmless without a window, since deleting null does nothing; the destructor resets gMainForm.
void UnloadMainForm() { delete gMainForm; }

// These values are globals and outlive the window, so deleting it does not reset them. A
// gRestoringWindow left true, for example, would make Form_Resize return at once in the next
// window and leave it without a layout.
void ResetMainWindowState() {
    gEditState = c_ModeNone;
    gDescTrackChanges = false;
    gPractImportReview = false;
    gCollectInfoShown = false;
    gTimerTick = false;
    FollowZipProgress();
    gModeBeforeImport = c_ModeNone;
    gSavedEditState = c_ModeNone;
    gSavedPracticeName.clear();
    gRestoringWindow = false;
}

void MainForm::PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) {
    // Each call paints a new picture, so the text printed before is replaced. The size is raised
    // to at least 1 by 1 because a painter cannot work on an empty pixmap.
    QPixmap picture(DrillBox2->size().expandedTo(QSize(1, 1)));
    picture.fill(DrillBox2->palette().color(QPalette::Window));
    QPainter painter(&picture);
    QString name = fontName;
    painter.setFont(QFont(CheckFontName(name), pointSize));
    // drawText takes the baseline, while y is the top of the text: with y 10 and an ascent of 12
    // the baseline falls at 22.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
    DrillBox2->setPixmap(picture);
}

// Throws for an unknown name, where Find returns null; use Find or HasCtl when the control may be
// absent.
QWidget* MainForm::Ctl(const QString& name) const {
    QWidget* w = controls_.value(name);
    if (!w) throw RunTimeError(340, "Control array element '" + name + "' doesn't exist");
    return w;
}

QAction* MainForm::Menu(const QString& name) const {
    QAction* a = menus_.value(name);
    if (!a) throw RunTimeError(340, "Menu '" + name + "' doesn't exist");
    return a;
}

QMenu* MainForm::PopUpMenu(const QString& name) const { return popUps_.value(name); }

QAction* MainForm::ToolbarButton(int n) const { return toolbarButtons_.value(n); }

QMenu* MainForm::ToolbarDropDown(int n) const { return n == 1 ? dropDown1_ : n == 10 ? dropDown10_ : nullptr; }

void MainForm::SetToolbarPressed(int n, bool pressed) {
    if (QAction* a = ToolbarButton(n)) {
        // An action must be checkable to show as pressed. It stays checkable afterwards, so a
        // user's click flips its state as well.
        a->setCheckable(true);
        a->setChecked(pressed);
    }
}

bool MainForm::ToolbarPressed(int n) const {
    QAction* a = ToolbarButton(n);
    return a && a->isChecked();
}

// The toolbar's second state flag of a button shows as a sunken, mixed face.
void MainForm::SetToolbarSecondFlag(int n, bool on) {
    if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(ToolbarButton(n))))
        button->setProperty("mixedState", on);
}

void MainForm::Form_Load() {
    ProcTrace trace("Form_Load");
    GuardedStep([&] {
        // A twip is 1/1440 inch: 96 dpi gives 15 twips a pixel, 144 dpi gives 10. The result is at
        // least 1 because Form_Resize divides by it.
        const auto twips = [](int dpi) { return std::max(1, int(std::nearbyint(1440.0 / std::max(1, dpi)))); };
        twipsPerPixel_ = QSize(twips(logicalDpiX()), twips(logicalDpiY()));
    });
    GuardedStep([&] {
        QPalette white = DrillBox->palette();
        white.setColor(QPalette::Window, Qt::white);
        DrillBox->setPalette(white);
        ButtonBox2->hide();
        DrillBox->hide();
    });
    GuardedStep([&] {
        // Pairs of toolbar button and ImageList1 picture. The numbers do not run in step (button
        // 17 takes picture 20), and a button without a pair gets no icon here.
        static const int images[][2] = {{1, 1}, {2, 2}, {4, 3}, {5, 4}, {7, 5}, {9, 6}, {10, 7}, {12, 8},
                                        {14, 9}, {16, 11}, {17, 20}, {18, 10}, {19, 12}, {20, 13},
                                        {25, 17}, {27, 18}, {29, 19}};
        for (const auto& [button, image] : images) ToolbarButton(button)->setIcon(ImageList1.value(image));
    });
    GuardedStep([&] {
        if (gDebugMode) {
            Debug1->setGeometry(0, 0, 500, 250);
            Debug1->show();
            debugBoxShown_ = true;
        }
    });
    // Setting an interval on a running timer restarts it, so all three are stopped first; nothing
    // here starts them.
    for (QTimer* timer : {&ToDoTimer, &ToDoTimer2, &IntervalTimer}) timer->stop();
    ToDoTimer.setInterval(0);
    ToDoTimer2.setInterval(3000);
    IntervalTimer.setInterval(500);
    IntervalTimer.setSingleShot(false);
}

void MainForm::Form_Activate() {
    gDescTrackChanges = false;
    // Must precede AreaTemplateMenu, which skips its rebuild while the window is inactive.
    active_ = true;
    MakeBankCurrent(gMainBank);
    ShowSlotOfMode();
    // A modal window that changed the templates (the manager, an import) ran
    // while this window was inactive, when its template menu is not rebuilt.
    AreaTemplateMenu();
    gDescTrackChanges = true;
    // Set before the pending events are processed, so that a focus event among them does not start
    // the activation again through ActivateOnFocus.
    activationRan_ = true;
    QCoreApplication::processEvents();
}

void MainForm::Form_Deactivate() {
    active_ = false;
    activationRan_ = false;
}

void MainForm::AppendDebugLine(const QString& line) {
    if (debugBoxShown_) Debug1->insertPlainText(line);
}

// Tests activationRan_ and not active_: start-up may call SetActive without an activation having
// run, and event() then skips Form_Activate, leaving it to the first focus.
void MainForm::ActivateOnFocus() {
    if (!activationRan_) Form_Activate();
}

bool MainForm::event(QEvent* e) {
    // active_ stays true while another application is in front, so coming back from there does not
    // redisplay the slot.
    if (e->type() == QEvent::WindowActivate && !active_) {
        Form_Activate();
    } else if (e->type() == QEvent::WindowDeactivate) {
        // Another window of the program became active; leaving for another
        // application raises nothing.
        QWidget* active = QApplication::activeWindow();
        // activeWindow() is null when no window of this program is active, which is how leaving
        // for another application is told apart.
        if (active && active != this) Form_Deactivate();
    }
    return QMainWindow::event(e);
}

void MainForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (tutorialArrows_) tutorialArrows_->setGeometry(rect());
    // Form_Resize resizes the window itself; inResize_ keeps those inner resize events from
    // starting a second layout.
    if (!inResize_) Form_Resize();
}

void MainForm::Form_Resize() {
    ProcTrace trace("Form_Resize");
    if (gRestoringWindow) return;
    if (isMinimized()) return;
    const bool tutorial = gTutorialOn;
    if (tutorial) {
        // A tutorial plays at the standard size: the window snaps back to it
        // and the panels are laid out for it, where a larger window had moved
        // them down. The steps show and hide the sheet themselves.
        ForceMainTo800();  // the sheet records
        // Holds back the layout for the events these two calls raise; the rest of this call lays
        // the window out once, at the final size.
        inResize_ = true;
        showNormal();
        resize(kStandardWidth, kStandardHeight);
        inResize_ = false;
    }
    const int twipsX = twipsPerPixel_.width(), twipsY = twipsPerPixel_.height();
    // Rounds up, so that the minimum in pixels is never below 6645 twips: at 12 twips a pixel this
    // gives 554, where plain division would give 553, only 6636 twips.
    const int minWidth = (6645 + twipsX - 1) / twipsX;
    const int minHeight = (1800 + twipsY - 1) / twipsY;
    GuardedStep([&] {
        if (width() * twipsX < 6645 || height() * twipsY < 1800) {
            inResize_ = true;
            resize(std::max(width(), minWidth), std::max(height(), minHeight));
            inResize_ = false;
        }
    });
    const int outerWidth = frameGeometry().width();
    GuardedStep([&] {
        // scaleLeft_ is the coordinate at the window's left edge, so the canvas sits at its
        // negative. With an outer width of 1000, case 2 gives -100 and centres the 800-pixel
        // canvas at x 100, case 3 puts it at 0 and case 4 at 200, against the right. Other values
        // keep the last offset.
        switch (gUserPrefs.FullView) {
        case 2: scaleLeft_ = -(outerWidth - 800) / 2; break;
        case 3: scaleLeft_ = 0; break;
        case 4: scaleLeft_ = -(outerWidth - 800); break;
        default: break;
        }
        Canvas->setGeometry(-scaleLeft_, 0, 800, std::max(480, centralWidget()->height()));
    });
    // A window taller than the standard size gives the sheet the rows it has
    // more; the panels stay under the sheet, as far from the window's bottom.
    const int sheetHeight = kSheetHeight + std::max(0, height() - kStandardHeight);
    TheWorkAreaWindow().drillBoxHeight = sheetHeight;
    GuardedStep([&] { SetDrillBoxOffset(); });
    GuardedStep([&] {
        ButtonBox->setGeometry(0, sheetHeight - 1, 792, 138);
        ButtonBox2->setGeometry(0, sheetHeight - 1, 792, 138);
    });
    GuardedStep([&] {
        const int scaleWidth = centralWidget()->width();
        // An outer width of 816 over a client width of 800 gives 1.02. A client width of zero
        // falls back to 1, so scale_ is positive for its readers.
        scale_ = scaleWidth > 0 ? float(outerWidth) / float(scaleWidth) : 0.0f;
        if (!(scale_ > 0)) scale_ = 1.0f;
    });
    GuardedStep([&] {
        // An inactive window is not redrawn here, as Form_Activate shows the slot when it runs. In
        // import mode the sheet is kept covered.
        if (active_ && !tutorial)
            RedisplayWorkArea(SheetRefill::FieldsOnly(), gEditState == c_ModeImport ? DrillBoxAfter::KeptCovered : DrillBoxAfter::Shown,
                              RinkSurface::Rebuilt);
    });
}

void MainForm::closeEvent(QCloseEvent* e) {
    int16_t cancel = 0;
    // Form_QueryUnload decides; a nonzero cancel keeps the window open, and only an accepted close
    // ends the program.
    Form_QueryUnload(cancel, 0);
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    EndProgram();
}

void MainForm::Form_QueryUnload(int16_t& cancel, int16_t reason) {
    ProcTrace trace("Form_QueryUnload");
    int16_t answer = 1;
    // The answer comes back through the first argument: 1 lets the close go on, anything else
    // cancels it.
    CheckDrillChanged(answer, 0, 3);
    if (gLogoControlOpen) LogoControl_SaveAFewThings();
    if (answer != 1) {
        cancel = 1;
        return;
    }
    // Runs only once the close is certain, since a cancelled close leaves the program running with
    // its scratch files still in place.
    SaveUserPrefs();
    // Only this program's own scratch goes; another running copy keeps its own.
    ClearScratchFolder();
    cancel = 0;
}

void MainForm::HoldStandardSize(bool hold) {
    if (hold) {
        // Fixes both the minimum and the maximum size, so the release below has to lift both;
        // lifting them does not change the current size.
        setFixedSize(kStandardWidth, kStandardHeight);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void MainForm::mnuSize800_Click() {
    if (!CheckTutOK(141, 0)) return;
    // The rink is zoomed out before the window changes size; the resize below then brings
    // Form_Resize round for the new layout.
    if (gZoomedIn) ZoomInOutRink(RinkZoom::Out, true);
    showNormal();
    resize(kStandardWidth, kStandardHeight);
    const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, 1280, 1024);
    // Centres the window across the screen at the top edge, reading the frame after the resize: a
    // frame 800 wide on a screen 1280 wide goes to x 240.
    move((screenRect.width() - frameGeometry().width()) / 2, 0);
}

// What the work-area layout shows until it is built: the slot's category and
// title texts in their fields, and the rink box at its place.
}  // namespace pf
