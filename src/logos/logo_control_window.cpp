// The logo manager window: made, placed, activated, closed, and reached from the rest of the program.
#include "logos/logo_control_window.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/program_files.h"
#include "logos/logo_control.h"
#include "logos/logo_control_places.h"
#include "logos/picture_ops.h"
#include "logos/stored_logos.h"
#include "model/preference_store.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/picture_files.h"
#include "platform/window_support.h"
#include "sheet/text_target.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>

#include <algorithm>

namespace pf {

bool gLogoControlOpen = false;
bool gLogoMoveMode = false;

namespace {

// A QPointer turns null by itself when the window is deleted on close, so callers test it instead
// of holding a pointer that could dangle.
QPointer<LogoControl>& Loaded() {
    static QPointer<LogoControl> window;
    return window;
}

QString LastLogoPath() { return ProgramFolder() + "/lastLogo.bmp"; }

}  // namespace

LogoControl* LoadedLogoControl() { return Loaded().data(); }

// The order is fixed: the controls before SetTexts, the texts before SetLayout, the layout before
// PlaceWindow, which clamps by the window's size. The last logo is loaded after the stored ones so
// that it wins.
LogoControl::LogoControl(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    ProcTrace trace("Form_Load_LogoControl");
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("LogoControl");
    OwnBoxesOf(*this);  // its file dialogs and messages show over it, with its help page
    BuildMenus();
    BuildControls();
    BuildPanels();
    SetTexts();  // the menu bar's height follows its titles
    SetLayout(LogoWindowLayout::Normal);
    PlaceWindow();
    CheckStoredLogo();
    mnuLoadFileImage->setEnabled(true);
    ToolButton[1]->setEnabled(true);
    if (QFileInfo::exists(LastLogoPath()) && editor_.LoadFile(LastLogoPath())) {
        editor_.RestoreOriginal();
        ShowWorkingLogo();
        ResetSliders();
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { ESCbut_Click(); });
}

// Also covers a window destroyed without a closeEvent. The test keeps a late deletion from
// resetting the flags of a newer window.
LogoControl::~LogoControl() {
    if (Loaded() == this) {
        gLogoControlOpen = false;
        gLogoMoveMode = false;
    }
}

void LogoControl::BuildControls() {
    Client = new QWidget(this);
    BuildPictureHolder();
    BuildToolbar();
    BuildLogoStore();
    BuildCloseButtons();
    BuildSliders();
    BuildLogoInfo();
}

// Works in twips, 15 to a pixel. With the main window at y 100 and 800 high, the default top is
// 1500 + 6000 - 2107.5 = 5392.5 twips, about 359 pixels, which centres the normal layout.
void LogoControl::PlaceWindow() {
    const QRect main = MainWindow().Geometry();
    const int mainTop = main.y() * 15, mainHeight = main.height() * 15;
    const int left = GetPositionPref("LogoMngrLeft", 1);
    const int top = GetPositionPref("LogoMngrTop", RoundHalfEven(mainTop + mainHeight / 2.0 - 4215 / 2.0));
    QPoint place(Px(left), Px(top));
    // A position saved on a screen that is gone comes back onto the primary one.
    if (!QGuiApplication::screenAt(place + QPoint(20, 20)) && QGuiApplication::primaryScreen()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // std::max keeps the upper bound from falling below the lower one when the window is
        // larger than the screen, which std::clamp requires.
        place = QPoint(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() - width())),
                       std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() - height())));
    }
    move(place);
}

bool LogoControl::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

// While drawing, the main window is activated again and the commands are not refreshed. Practice
// and import modes are kept; from the others the main window is set to idle.
void LogoControl::Form_Activate() {
    gLogoControlOpen = true;
    if (gEditState == c_ModeDrawing) {
        MainWindow().Activate();
        Beep();
        return;
    }
    if (gEditState == c_ModePractice || gEditState == c_ModeImport) CheckTextBoxExit();
    else MainWindow().AreaSetupMode(c_ModeIdle);
    SetUpProperButs();
}

void LogoControl::closeEvent(QCloseEvent* e) {
    // unloading_ makes the saving happen once, even if a second close event comes. It is done here
    // while the controls and the position can still be read.
    if (!unloading_) SaveAFewThings();
    unloading_ = true;
    gLogoControlOpen = false;
    gLogoMoveMode = false;
    QWidget::closeEvent(e);
}

bool LogoControl::eventFilter(QObject* watched, QEvent* e) {
    for (int n = 0; n < kStoredLogoSlots; ++n) {
        if (watched == LogoStore[size_t(n)] && e->type() == QEvent::MouseButtonRelease) {
            LogoStoreClicked(n, static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
    }
    // Losing the focus while the button is held also hides the password, without waiting for a
    // release; the event then goes on to the base class.
    if (watched == ViewPass && e->type() == QEvent::FocusOut) RevealPassword(false);
    return QWidget::eventFilter(watched, e);
}

void LogoControl::SaveAFewThings() {
    // With no logo in the editor a 1 by 1 picture is written instead, so the next start does not
    // bring an older logo back.
    WritePictureFile(LastLogoPath(), editor_.Current().isNull() ? CentredOnWhite(QImage(), 1, 1) : editor_.Current());
    // Pixels times 15 give the twips that PlaceWindow reads back: x 20 is saved as 300.
    SaveOnePrefStr("LogoMngrLeft", QString::number(x() * 15));
    SaveOnePrefStr("LogoMngrTop", QString::number(y() * 15));
    const bool remember = RemPass->isChecked() && RememberingOffered();
    // A remembered password that the user did not retype is already in the store.
    if (!(remember && passFromMemory_))
        RememberPassword(RememberedPassword::Locking, remember, remember ? PassText->text() : QString());
}

// ---- Reached from the rest of the program ----

void ShowLogoControl() {
    ProcTrace trace("ShowLogoControl");
    ShowOrRaise(Loaded(), [](QWidget* owner) {
        auto* window = new LogoControl(owner);
        gLogoControlOpen = true;
        return window;
    });
}

// With no window loaded, the call still ends move mode.
void LogoControl_ESCbut_Click() {
    if (LogoControl* w = Loaded().data()) w->ESCbut_Click();
    else gLogoMoveMode = false;
}

void LogoControl_DrillChanged_Message() {
    if (LogoControl* w = Loaded().data(); w && gLogoControlOpen) w->DrillChanged_Message();
}

void LogoControl_SaveAFewThings() {
    if (LogoControl* w = Loaded().data()) w->SaveAFewThings();
}

// close() goes through closeEvent, which saves; the flags are cleared here too in case no window
// was loaded.
void UnloadLogoControl() {
    if (LogoControl* w = Loaded().data()) w->close();
    gLogoControlOpen = false;
    gLogoMoveMode = false;
}

}  // namespace pf
