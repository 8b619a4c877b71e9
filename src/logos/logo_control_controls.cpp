// The logo manager's menus, toolbar, editor box, stored-logo boxes, buttons and sliders.
#include "logos/logo_control_window.h"

#include "app/help_links.h"
#include "logos/logo_control.h"
#include "logos/logo_control_places.h"
#include "logos/stored_logos.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>

#include <functional>

namespace pf {

namespace {

// A toolbar picture: a small glyph drawn on a light face.
QIcon ToolIcon(const QString& glyph, QColor colour) {
    QPixmap p(24, 24);
    // A new pixmap has undefined contents, so it is cleared before the glyph is painted. Its 24
    // pixels are shown at the toolbar's icon size of 20.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(colour);
    QFont f("DejaVu Sans", 13, QFont::Bold);
    g.setFont(f);
    g.drawText(p.rect(), Qt::AlignCenter, glyph);
    return QIcon(p);
}

}  // namespace

// Must run before BuildToolbar, which copies pointers to these entries into its table. The entries
// start without text and only their actions are wired here.
void LogoControl::BuildMenus() {
    MenuBar = new QMenuBar(this);
    // Keeps the bar inside this window on platforms that would move it to the desktop's own menu
    // bar.
    MenuBar->setNativeMenuBar(false);
    // The window is narrow: its five menus must all show in French too, not
    // behind the bar's overflow button.
    MenuBar->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 3px; }");
    // Creates an entry and ties it to a function. The connection holds its own copy of act, so the
    // temporary passed in may go; the menu owns the entry, and the connection ends with the
    // window.
    auto add = [this](QMenu* menu, std::function<void()> act) {
        QAction* a = menu->addAction(QString());
        connect(a, &QAction::triggered, this, [act] { act(); });
        return a;
    };
    mnuLoadLogo = MenuBar->addMenu(QString());
    mnuLoadFileImage = add(mnuLoadLogo, [this] { LoadFileImage(); });
    // Loading from a target acts at once, whereas the apply, delete and move entries below only
    // start a command through StartCommand.
    mnuLoadRinkImage = add(mnuLoadLogo, [this] { LoadFromTarget(LogoTarget::Surface); });
    mnuLoadHead_Right = add(mnuLoadLogo, [this] { LoadFromTarget(LogoTarget::Right); });
    mnuLoadHead_Left = add(mnuLoadLogo, [this] { LoadFromTarget(LogoTarget::Left); });
    mnuSaveLogo = MenuBar->addMenu(QString());
    mnuSaveToFile = add(mnuSaveLogo, [this] { SaveToFile(); });
    // The action given here is what SaveLogo or DeleteLogoOK_Click later finds in pending_.
    // ApplySurface, for example, leads SaveLogo to its rink branch, while DeleteSurface is handled
    // by DeleteLogoOK_Click.
    mnuApplyToRink = add(mnuSaveLogo, [this] { StartCommand(PendingAction::ApplySurface); });
    mnuApplyRight = add(mnuSaveLogo, [this] { StartCommand(PendingAction::ApplyRight); });
    mnuApplyLeft = add(mnuSaveLogo, [this] { StartCommand(PendingAction::ApplyLeft); });
    mnuDeleteLogo = MenuBar->addMenu(QString());
    mnuDeleteFromRink = add(mnuDeleteLogo, [this] { StartCommand(PendingAction::DeleteSurface); });
    mnuDeleteRight = add(mnuDeleteLogo, [this] { StartCommand(PendingAction::DeleteRight); });
    mnuDeleteLeft = add(mnuDeleteLogo, [this] { StartCommand(PendingAction::DeleteLeft); });
    mnuEdit = MenuBar->addMenu(QString());
    mnuEditImage = add(mnuEdit, [this] { SetLayout(LogoWindowLayout::Edit); });
    mnuMoveLogo = add(mnuEdit, [this] { StartCommand(PendingAction::MoveSurface); });
    // A greyed header entry tells why in its tip.
    for (QMenu* menu : {mnuLoadLogo, mnuSaveLogo, mnuDeleteLogo}) menu->setToolTipsVisible(true);
    mnuHelp = MenuBar->addMenu(QString());
    mnuLogoMngrHelp = add(mnuHelp, [] { OpenHelpPage("logos.html"); });
    // Not part of the bar: a popup menu of its own, owned by the window, for the boxes of the
    // stored logos.
    mnuLogoStore = new QMenu(this);
    mnuLogoStoreHere = add(mnuLogoStore, [this] { StoreHere(); });
    mnuLogoStoreLoad = add(mnuLogoStore, [this] { LoadStored(); });
    mnuLogoStoreDelete = add(mnuLogoStore, [this] { DeleteStored(); });
    mnuLogoStore->addSeparator();
    // Needs no function, since choosing an entry closes the menu anyway.
    mnuLogoStoreClose = mnuLogoStore->addAction(QString());
}

// The logo being edited, on its grey holder.
void LogoControl::BuildPictureHolder() {
    PictureHolder = new QLabel(Client);
    PictureHolder->setGeometry(5, 5, kEditorSide, kEditorSide);
    PictureHolder->setAutoFillBackground(true);
    PictureHolder->setStyleSheet("background-color: #E0E0E0;");
    // A child of the holder, so its position counts from the holder's corner and a part beyond the
    // edge is cut off. It stays hidden until ShowWorkingLogo has a logo to show.
    ActualLogo = new QLabel(PictureHolder);
    ActualLogo->hide();
}

// Relies on BuildMenus having run: the table below takes the entries' pointers as they are at this
// moment.
void LogoControl::BuildToolbar() {
    Toolbar1 = new QToolBar(Client);
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setIconSize(QSize(20, 20));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setGeometry(211, 5, Px(585), Px(2745));
    // Tool buttons 1 to 6, each a short way to a menu entry.
    const struct {
        const char* glyph;
        QColor colour;
        QAction* entry;
    } tools[] = {
        {"\u2191", QColor(0, 90, 170), mnuLoadFileImage},
        {"\u25A3", QColor(0, 120, 0), mnuApplyToRink},
        {"\u25E8", QColor(150, 60, 0), mnuApplyRight},
        {"\u25E7", QColor(150, 60, 0), mnuApplyLeft},
        {"\u270E", QColor(90, 0, 120), mnuEditImage},
        {"\u2725", QColor(170, 0, 0), mnuMoveLogo},
    };
    // Counting starts at 1, so the first tool lands in ToolButton[1], the sixth in ToolButton[6],
    // and ToolButton[0] is not set here. The index moves on in the connect line, after its last
    // use for that tool.
    for (size_t b = 1; const auto& tool : tools) {
        ToolButton[b] = Toolbar1->addAction(ToolIcon(tool.glyph, tool.colour), QString());
        // The button triggers the menu entry instead of repeating its function. A disabled entry
        // ignores the trigger, so greying the entry also stops its button.
        connect(ToolButton[b++], &QAction::triggered, tool.entry, &QAction::trigger);
    }
}

// The boxes of the stored logos, whose clicks the window takes.
void LogoControl::BuildLogoStore() {
    for (int n = 0; n < kStoredLogoSlots; ++n) {
        auto* box = new QLabel(Client);
        // The boxes stand 522 twips apart: their left edges are at 90, 612, 1134 and so on, which
        // leaves 147 between boxes of 375.
        box->setGeometry(Px(90 + 522 * n), Px(3120), Px(375), Px(375));
        box->setAutoFillBackground(true);
        box->setStyleSheet("background-color: #E0E0E0;");
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A QLabel has no clicked signal, so the mouse events are caught by the window's event
        // filter.
        box->installEventFilter(this);
        LogoStore[size_t(n)] = box;
    }
}

void LogoControl::BuildCloseButtons() {
    HelpBut = new QPushButton("?", Client);
    HelpBut->setGeometry(209, 209, Px(360), Px(375));
    connect(HelpBut, &QPushButton::clicked, this, [] { OpenHelpPage("logos.html"); });
    CancelBut = new QPushButton(Client);
    CancelBut->setGeometry(TwipRect(3615, 2850, 1095, 270));
    connect(CancelBut, &QPushButton::clicked, this, [this] {
        // Move mode is ended before the step back, so that code run by ESCbut_Click already finds
        // it off. The Done button follows the same order.
        gLogoMoveMode = false;
        ESCbut_Click();
    });
    DoneBut = new QPushButton(Client);
    DoneBut->setGeometry(241, 190, Px(1095), Px(270));
    connect(DoneBut, &QPushButton::clicked, this, [this] {
        gLogoMoveMode = false;
        ESCbut_Click();
    });
}

// The width, brightness and contrast of the logo.
void LogoControl::BuildSliders() {
    Frame1 = new QGroupBox(Client);
    Frame1->setGeometry(TwipRect(45, 3615, 3120, 2520));
    // Makes one labelled slider and returns it. The label comes back through the reference, so the
    // member itself must be passed. One pair takes 16 + 26 = 42 pixels, and with tops at 18, 66
    // and 114 there are 6 free between pairs.
    auto slider = [this](int top, QLabel*& label, int low, int high) {
        label = new QLabel(Frame1);
        label->setGeometry(6, top, 196, 16);
        auto* s = new QSlider(Qt::Horizontal, Frame1);
        s->setGeometry(6, top + 16, 196, 26);
        s->setRange(low, high);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(10);
        s->setSingleStep(1);
        s->setPageStep(5);
        return s;
    };
    ScaleSlider = slider(18, ScaleLabel, 10, 100);
    BrightSlider = slider(66, BrightLabel, 0, 100);
    ContrastSlider = slider(114, ContrastLabel, 0, 100);
    // A slider acts when the mouse button is released on it.
    connect(ScaleSlider, &QSlider::sliderReleased, this, [this] {
        editor_.ReleaseWidth(ScaleSlider->value());
        ShowWorkingLogo();
    });
    connect(BrightSlider, &QSlider::sliderReleased, this, [this] {
        editor_.ReleaseBrightness(BrightSlider->value());
        ShowWorkingLogo();
    });
    connect(ContrastSlider, &QSlider::sliderReleased, this, [this] {
        editor_.ReleaseContrast(ContrastSlider->value());
        ShowWorkingLogo();
    });
    for (QSlider* s : {ScaleSlider, BrightSlider, ContrastSlider}) s->installEventFilter(this);
}

// The logo's size and the buttons that close the editing and restore the logo.
void LogoControl::BuildLogoInfo() {
    CloseEdit = new QPushButton(Client);
    CloseEdit->setGeometry(TwipRect(3255, 3690, 1245, 600));
    connect(CloseEdit, &QPushButton::clicked, this, [this] {
        // When the editing was opened beside a side panel, closing it returns to that panel's
        // layout; without one the window goes back to its normal layout.
        SetLayout(PanelShown() != SidePanel::None ? LogoWindowLayout::SaveTo : LogoWindowLayout::Normal);
    });
    LogoInfo = new QGroupBox(Client);
    LogoInfo->setGeometry(TwipRect(3540, 4350, 600, 945));
    // Pairs the label members with their top positions, so one loop can build them all. The first
    // round creates a label at top 2 and stores it in WIdthLabel.
    const std::pair<QLabel* LogoControl::*, int> sizeLabels[] = {
        {&LogoControl::WIdthLabel, 2},
        {&LogoControl::WidthVal, 16},
        {&LogoControl::HeightLabel, 32},
        {&LogoControl::HeightVal, 46},
    };
    for (const auto& [member, top] : sizeLabels) {
        QLabel* l = this->*member = new QLabel(LogoInfo);
        l->setGeometry(2, top, 38, 14);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSize(7);
        l->setFont(f);
    }
    OriginalValues = new QPushButton(Client);
    OriginalValues->setGeometry(TwipRect(3240, 5415, 1245, 705));
    connect(OriginalValues, &QPushButton::clicked, this, [this] {
        editor_.RestoreOriginal();
        ShowWorkingLogo();
        // Comes after RestoreOriginal, because the width slider takes its position from the
        // restored logo.
        ResetSliders();
    });
}

}  // namespace pf
