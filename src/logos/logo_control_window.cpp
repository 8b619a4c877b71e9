#include "logos/logo_control_window.h"
#include "platform/fit_caption.h"

#include "app/help_links.h"
#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/main_window_services.h"
#include "logos/logo_control.h"
#include "logos/logo_lock_confirm_window.h"
#include "logos/logo_targets.h"
#include "logos/picture_ops.h"
#include "logos/stored_logos.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "model/timed_wait.h"
#include "exchange/export_file_dialog.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/picture_files.h"
#include "practice/practice_header_box.h"
#include "sheet/text_target.h"
#include "workarea/work_area_redisplay.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QToolBar>

#include <algorithm>

namespace pf {

bool gLogoControlOpen = false;
bool gLogoMoveMode = false;

namespace {

QPointer<LogoControl>& Loaded() {
    static QPointer<LogoControl> window;
    return window;
}

int Px(int twips) { return RoundHalfEven(twips / 15.0); }

QRect TwipRect(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

QString LastLogoPath() { return ProgramFolder() + "/lastLogo.bmp"; }

// A toolbar picture: a small glyph drawn on a light face.
QIcon ToolIcon(const QString& glyph, QColor colour) {
    QPixmap p(24, 24);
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

LogoControl* LoadedLogoControl() { return Loaded().data(); }

LogoControl::LogoControl(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    ProcTrace trace("Form_Load_LogoControl");
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("LogoControl");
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

LogoControl::~LogoControl() {
    if (Loaded() == this) {
        gLogoControlOpen = false;
        gLogoMoveMode = false;
    }
}

void LogoControl::BuildMenus() {
    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);
    // The window is narrow: its five menus must all show in French too, not
    // behind the bar's overflow button.
    MenuBar->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 3px; }");
    auto add = [this](QMenu* menu, std::function<void()> act) {
        QAction* a = menu->addAction(QString());
        connect(a, &QAction::triggered, this, [act] { act(); });
        return a;
    };
    mnuLoadLogo = MenuBar->addMenu(QString());
    mnuLoadFileImage = add(mnuLoadLogo, [this] { LoadFileImage(); });
    mnuLoadRinkImage = add(mnuLoadLogo, [this] { LoadFromTarget(LogoTarget::Surface); });
    mnuLoadHead_Right = add(mnuLoadLogo, [this] { LoadFromTarget(LogoTarget::Right); });
    mnuLoadHead_Left = add(mnuLoadLogo, [this] { LoadFromTarget(LogoTarget::Left); });
    mnuSaveLogo = MenuBar->addMenu(QString());
    mnuSaveToFile = add(mnuSaveLogo, [this] { SaveToFile(); });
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
    mnuHelp = MenuBar->addMenu(QString());
    mnuLogoMngrHelp = add(mnuHelp, [] { OpenHelpPage("logos.html"); });
    mnuLogoStore = new QMenu(this);
    mnuLogoStoreHere = add(mnuLogoStore, [this] { StoreHere(); });
    mnuLogoStoreLoad = add(mnuLogoStore, [this] { LoadStored(); });
    mnuLogoStoreDelete = add(mnuLogoStore, [this] { DeleteStored(); });
    mnuLogoStore->addSeparator();
    mnuLogoStoreClose = mnuLogoStore->addAction(QString());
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

// The logo being edited, on its grey holder.
void LogoControl::BuildPictureHolder() {
    PictureHolder = new QLabel(Client);
    PictureHolder->setGeometry(5, 5, kEditorSide, kEditorSide);
    PictureHolder->setAutoFillBackground(true);
    PictureHolder->setStyleSheet("background-color: #E0E0E0;");
    ActualLogo = new QLabel(PictureHolder);
    ActualLogo->hide();
}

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
    for (size_t b = 1; const auto& tool : tools) {
        ToolButton[b] = Toolbar1->addAction(ToolIcon(tool.glyph, tool.colour), QString());
        connect(ToolButton[b++], &QAction::triggered, tool.entry, &QAction::trigger);
    }
}

// The boxes of the stored logos, whose clicks the window takes.
void LogoControl::BuildLogoStore() {
    for (int n = 0; n < kStoredLogoSlots; ++n) {
        auto* box = new QLabel(Client);
        box->setGeometry(Px(90 + 522 * n), Px(3120), Px(375), Px(375));
        box->setAutoFillBackground(true);
        box->setStyleSheet("background-color: #E0E0E0;");
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
        SetLayout(PanelShown() != SidePanel::None ? LogoWindowLayout::SaveTo : LogoWindowLayout::Normal);
    });
    LogoInfo = new QGroupBox(Client);
    LogoInfo->setGeometry(TwipRect(3540, 4350, 600, 945));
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
        ResetSliders();
    });
}

void LogoControl::BuildPanels() {
    auto panel = [this] {
        auto* g = new QGroupBox(Client);
        g->setGeometry(210, 6, Px(2160), Px(2625));
        g->hide();
        return g;
    };
    auto label = [](QWidget* parent, int top, int height) {
        auto* l = new QLabel(parent);
        l->setGeometry(6, top, Px(2160) - 12, height);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto passwordBox = [](QWidget* parent, int top) {
        auto* e = new QLineEdit(parent);
        e->setGeometry(6, top, Px(2160) - 12, 24);
        e->setEchoMode(QLineEdit::Password);
        QFont f = e->font();
        f.setPointSize(12);
        f.setBold(true);
        e->setFont(f);
        return e;
    };
    const int inner = Px(2160) - 12;
    QFont small = Client->font();
    small.setPointSize(8);

    SaveToRinkOptions = panel();
    SaveRinkFree = new QPushButton(SaveToRinkOptions);
    SaveRinkFree->setGeometry(6, 20, inner, 26);
    Label3 = label(SaveToRinkOptions, 50, 16);
    Label3->setAlignment(Qt::AlignCenter);
    Label2 = label(SaveToRinkOptions, 68, 16);
    PassText = passwordBox(SaveToRinkOptions, 86);
    ViewPass = new QPushButton(SaveToRinkOptions);
    ViewPass->setGeometry(6, 112, inner, 20);
    SaveRinkPass = new QPushButton(SaveToRinkOptions);
    SaveRinkPass->setGeometry(6, 134, inner, 22);
    RemPass = new QCheckBox(SaveToRinkOptions);
    RemPass->setGeometry(6, 156, inner, 18);
    connect(SaveRinkFree, &QPushButton::clicked, this, [this] { SaveLogo(false); });
    connect(SaveRinkPass, &QPushButton::clicked, this, [this] { SaveRinkPass_Click(); });
    connect(PassText, &QLineEdit::textEdited, this, [this] { passFromMemory_ = false; });
    connect(ViewPass, &QPushButton::pressed, this, [this] { RevealPassword(true); });
    connect(ViewPass, &QPushButton::released, this, [this] {
        RevealPassword(false);
        ActualLogo->setFocus();
    });
    ViewPass->installEventFilter(this);
    connect(RemPass, &QCheckBox::clicked, this, [](bool on) { SaveOnePref("LogoMngrRemPass", on ? 1 : 0); });

    UnlockPassFrame = panel();
    UnlockPassLabel = label(UnlockPassFrame, 18, 64);
    UnlockPassText = passwordBox(UnlockPassFrame, 86);
    UnlockPassEnter = new QPushButton(UnlockPassFrame);
    UnlockPassEnter->setGeometry(6, 114, inner, 24);
    UnlockPassCheck = new QCheckBox(UnlockPassFrame);
    UnlockPassCheck->setGeometry(6, 142, inner, 30);
    connect(UnlockPassEnter, &QPushButton::clicked, this, [this] { UnlockPassEnter_Click(); });
    connect(UnlockPassText, &QLineEdit::returnPressed, this, [this] { UnlockPassEnter_Click(); });

    LockPermFrame = panel();
    LockPermLabel = label(LockPermFrame, 18, 140);
    MoveLogoFrame = panel();
    MoveLogoLabel = label(MoveLogoFrame, 18, 150);
    MoveLogoLabel->setFont(small);
    DeleteLogoFrame = panel();
    DeleteLogoLabel = label(DeleteLogoFrame, 18, 100);
    DeleteLogoOK = new QPushButton(DeleteLogoFrame);
    DeleteLogoOK->setGeometry(6, 130, inner, 26);
    connect(DeleteLogoOK, &QPushButton::clicked, this, [this] { DeleteLogoOK_Click(); });
    for (QPushButton* b : {SaveRinkFree, ViewPass, SaveRinkPass, OriginalValues}) b->setFont(small);
    for (QLabel* l : {UnlockPassLabel, LockPermLabel, DeleteLogoLabel}) l->setFont(small);
}

void LogoControl::SetTexts() {
    setWindowTitle(Tr("Gestionnaire de logo Puckforge", "Puckforge Logo Manager"));
    struct Row {
        QAction* action;
        const char* fr;
        const char* en;
    };
    const Row rows[] = {
        {mnuLoadFileImage, "...le contenu d'un fichier", "...logo image from file"},
        {mnuLoadRinkImage, "...le logo de la surface de jeu", "...logo from playing surface"},
        {mnuLoadHead_Right, "...le logo DROIT de l'entête", "...logo from the practice header RIGHT side"},
        {mnuLoadHead_Left, "...le logo GAUCHE de l'entête", "...logo from the practice header LEFT side"},
        {mnuSaveToFile, "...dans un fichier", "...logo to file"},
        {mnuApplyToRink, "...sur la surface de jeu", "...logo to playing surface"},
        {mnuApplyRight, "...sur le côté DROIT de l'entête", "...logo to the RIGHT side of the practice plan header"},
        {mnuApplyLeft, "...sur le côté GAUCHE de l'entête", "...logo to the LEFT side of the practice plan header"},
        {mnuDeleteFromRink, "...le logo de la surface de jeu", "...logo on playing surface"},
        {mnuDeleteRight, "...le logo DROIT de l'entête", "...logo on the practice plan header RIGHT side "},
        {mnuDeleteLeft, "...le logo GAUCHE de l'entête", "...logo on the practice plan header LEFT side "},
        {mnuEditImage, "Afficher les options de modification", "Show logo modifications options"},
        {mnuMoveLogo, "Déplacer le logo sur la surface de jeu", "Move logo on playing surface"},
        {mnuLogoMngrHelp, "Gestionnaire de logo", "Logo Manager online help"},
        {mnuLogoStoreHere, "Enregistrer logo ici", "Store logo in here"},
        {mnuLogoStoreLoad, "Charger ce logo", "Load logo from here"},
        {mnuLogoStoreDelete, "Effacer ce logo", "Delete this logo"},
        {mnuLogoStoreClose, "Fermer menu", "Close this menu"},
    };
    for (const Row& r : rows) r.action->setText(Tr(QString::fromUtf8(r.fr), QString::fromUtf8(r.en)));
    mnuLoadLogo->setTitle(Tr("Charger", "Load"));
    mnuSaveLogo->setTitle(Tr("Enregistrer", "Save"));
    mnuDeleteLogo->setTitle(Tr("Effacer", "Delete"));
    mnuEdit->setTitle(Tr(QString::fromUtf8("Éditer"), "Edit"));
    mnuHelp->setTitle(Tr("Aide", "Help"));
    const char* tipsFr[7] = {"", "Charger le contenu d'un fichier", "Placer le logo sur la surface de jeu",
                             "Placer logo sur côté DROIT de l'entête de séance",
                             "Placer logo sur côté GAUCHE de l'entête de séance",
                             "Afficher les options de modification du logo", "Déplacer le logo sur la surface de jeu"};
    const char* tipsEn[7] = {"", "Load image from file", "Apply logo to the playing surface",
                             "Apply logo to RIGHT side of the practice header",
                             "Apply logo to LEFT side of the practice header", "Show logo modifications options",
                             "Move logo on playing surface"};
    for (int b = 1; b <= 6; ++b)
        ToolButton[size_t(b)]->setToolTip(Tr(QString::fromUtf8(tipsFr[b]), QString::fromUtf8(tipsEn[b])));
    HelpBut->setToolTip(Tr("Afficher instructions d'utilisation du Gestionnaire de logo", "Show Logo manager online help"));
    const QString white = Tr("La couleur blanche sera transparente sur la surface de jeu",
                             "The color white will be transparent on the playing surface");
    PictureHolder->setToolTip(white);
    ActualLogo->setToolTip(white);
    for (QLabel* box : LogoStore)
        box->setToolTip(Tr("Vous pouvez enregistrer vos logos ici. Cliquez pour menu",
                           "You can store your logos here. Click to show menu."));
    CancelBut->setText(Tr("Annuler", "Cancel"));
    DoneBut->setText(Tr(QString::fromUtf8("Terminé"), "Close"));
    CloseEdit->setText(Tr("Fermer", "Close"));
    OriginalValues->setText(Tr("Remettre valeurs\noriginales", "Restore original\nvalues"));
    Frame1->setTitle(Tr("Modification de l'image...", "Logo modification options"));
    ScaleLabel->setText(Tr("min      <- - - -  Largeur % - - - - >       max",
                           "min   <- - - - - - - Width % - - - - - - >  max"));
    BrightLabel->setText(Tr(QString::fromUtf8("min    <- - - - Luminosité % - - - - - >    max"),
                            "min   <- - - - - Brightness % - - - - - >  max"));
    ContrastLabel->setText(Tr("min   <- - - -  Contraste % - - - - - >     max",
                              "min   <- - - - -  Contrast % - - - - - >   max"));
    WIdthLabel->setText(Tr("Largeur", "Width"));
    HeightLabel->setText(Tr("Hauteur", "Height"));
    SaveToRinkOptions->setTitle("Options");
    SaveRinkFree->setText(Tr("Permettre modifications", "Allow modifications"));
    Label3->setText(Tr("ou", "or"));
    Label2->setText(Tr("Entrer mot de passe", "Enter password below:"));
    SaveRinkPass->setText(Tr(QString::fromUtf8("Verrouiller logo en place\navec mot de passe"),
                             "Lock logo in place\nwith password"));
    SaveRinkPass->setFixedHeight(34);
    RemPass->move(6, 158);
    ViewPass->setText(Tr("Voir mot de passe", "View password"));
    RemPass->setText(Tr(QString::fromUtf8("Mémoriser mot de passe"), "Memorise as locking password"));
    LockPermFrame->setTitle(Tr(QString::fromUtf8("Logo verrouillé"), "Locked logo"));
    UnlockPassFrame->setTitle(Tr(QString::fromUtf8("Logo verrouillé"), "Locked logo"));
    LockPermLabel->setText(Tr(QString::fromUtf8("Le logo est verrouillé en permanence. Il ne peut être modifié d'aucune "
                                                "façon ni être déplacé."),
                              "The logo is permanently locked. It cannot be modified in any way or moved."));
    UnlockPassLabel->setText(Tr(QString::fromUtf8("Le logo est verrouillé avec un mot de passe. Veuillez entrer le bon "
                                                  "mot de passe ci-dessous."),
                                "The logo is locked with a password. Please enter the correct password below."));
    UnlockPassEnter->setText(Tr("Entrer", "Enter"));
    UnlockPassCheck->setText(Tr(QString::fromUtf8("Mémoriser mot de passe\nde déverrouillage."),
                                "Memorise as the\nunlocking password."));
    MoveLogoFrame->setTitle(Tr(QString::fromUtf8("Déplacer le logo"), "Move the logo"));
    MoveLogoLabel->setText(Tr(
        QString::fromUtf8("Vous pouvez maintenant déplacer le logo sur la surface de jeu. Il suffit de cliquer sur le logo "
                          "avec le bouton gauche de la souris et de le déplacer en tenant le bouton gauche enfoncé. "
                          "Cliquez Annuler pour retourner en mode normal."),
        "You can now move the logo on the playing surface. Simply click the logo with the left mouse button and move "
        "it (drag it) while keeping the left mouse button pressed. Click Cancel below to return to normal mode."));
    DeleteLogoFrame->setTitle(Tr("Effacer le logo", "Delete logo"));
    DeleteLogoOK->setText(Tr("Effacer", "Delete"));
    // The sliders' captions, the restore button and the password's caption
    // take smaller type where they are too long.
    for (QWidget* w : std::initializer_list<QWidget*>{OriginalValues, ScaleLabel, BrightLabel, ContrastLabel, Label2})
        FitCaption(*w);
}

void LogoControl::PlaceWindow() {
    const QRect main = MainWindow().Geometry();
    const int mainTop = main.y() * 15, mainHeight = main.height() * 15;
    const int left = GetPositionPref("LogoMngrLeft", 1);
    const int top = GetPositionPref("LogoMngrTop", RoundHalfEven(mainTop + mainHeight / 2.0 - 4215 / 2.0));
    QPoint place(Px(left), Px(top));
    // A position saved on a screen that is gone comes back onto the primary one.
    if (!QGuiApplication::screenAt(place + QPoint(20, 20)) && QGuiApplication::primaryScreen()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        place = QPoint(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() - width())),
                       std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() - height())));
    }
    move(place);
}

bool LogoControl::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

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
    if (watched == ViewPass && e->type() == QEvent::FocusOut) RevealPassword(false);
    return QWidget::eventFilter(watched, e);
}

// ---- Modes and layouts ----

void LogoControl::SetUpProperButs() {
    const int16_t slot = gCurrentSlot;
    const LogoCommands c = AvailableLogoCommands(slot);
    mnuLoadRinkImage->setEnabled(c.loadSurface);
    mnuDeleteFromRink->setEnabled(c.deleteSurface);
    mnuApplyToRink->setEnabled(c.applySurface);
    ToolButton[2]->setEnabled(c.applySurface);
    mnuMoveLogo->setEnabled(c.moveSurface);
    ToolButton[6]->setEnabled(c.moveSurface);
    mnuApplyRight->setEnabled(c.applyRight);
    ToolButton[3]->setEnabled(c.applyRight);
    mnuLoadHead_Right->setEnabled(c.loadRight);
    mnuDeleteRight->setEnabled(c.deleteRight);
    mnuApplyLeft->setEnabled(c.applyLeft);
    ToolButton[4]->setEnabled(c.applyLeft);
    mnuLoadHead_Left->setEnabled(c.loadLeft);
    mnuDeleteLeft->setEnabled(c.deleteLeft);
}

void LogoControl::SetLayout(LogoWindowLayout layout) {
    layout_ = layout;
    const bool edit = layout == LogoWindowLayout::Edit || layout == LogoWindowLayout::SaveAndEdit;
    const bool saveTo = layout == LogoWindowLayout::SaveTo || layout == LogoWindowLayout::SaveAndEdit;
    CloseEdit->setVisible(edit);
    OriginalValues->setVisible(edit);
    Frame1->setVisible(edit);
    LogoInfo->setVisible(edit);
    const int w = saveTo ? 5490 : edit ? 4710 : 3885;
    const int h = edit ? 6870 : 4215;
    const int menu = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, Px(w), menu);
    Client->setGeometry(0, menu, Px(w), Px(h) - kTitleBarPixels);
    setFixedSize(Px(w), Px(h) - kTitleBarPixels + menu);
    gLogoMoveMode = false;
    DoneBut->hide();
    if (saveTo) ShowProperSaveTo();
    else ShowPanel(SidePanel::None);
    Toolbar1->setVisible(!saveTo);
    CancelBut->setVisible(saveTo && PanelShown() != SidePanel::Move);
    DoneBut->hide();
    SetUpProperButs();
}

SidePanel LogoControl::PanelShown() const {
    if (SaveToRinkOptions->isVisibleTo(this)) return SidePanel::Options;
    if (UnlockPassFrame->isVisibleTo(this)) return SidePanel::Unlock;
    if (LockPermFrame->isVisibleTo(this)) return SidePanel::Permanent;
    if (MoveLogoFrame->isVisibleTo(this)) return SidePanel::Move;
    if (DeleteLogoFrame->isVisibleTo(this)) return SidePanel::Delete;
    return SidePanel::None;
}

void LogoControl::ShowPanel(SidePanel panel) {
    SaveToRinkOptions->setVisible(panel == SidePanel::Options);
    UnlockPassFrame->setVisible(panel == SidePanel::Unlock);
    LockPermFrame->setVisible(panel == SidePanel::Permanent);
    MoveLogoFrame->setVisible(panel == SidePanel::Move);
    DeleteLogoFrame->setVisible(panel == SidePanel::Delete);
    if (panel == SidePanel::None) return;
    DoneBut->hide();
    CancelBut->show();
    switch (panel) {
    case SidePanel::Options: {
        const bool offered = RememberingOffered();
        RemPass->setVisible(offered);
        RemPass->setChecked(RememberTicked(RememberedPassword::Locking));
        PassText->setText(RemPass->isChecked() ? RememberedPasswordText(RememberedPassword::Locking) : QString());
        passFromMemory_ = !PassText->text().isEmpty();
        break;
    }
    case SidePanel::Unlock: {
        UnlockPassCheck->setVisible(RememberingOffered());
        UnlockPassCheck->setChecked(RememberTicked(RememberedPassword::Unlocking));
        UnlockPassText->setText(UnlockPassCheck->isChecked() ? RememberedPasswordText(RememberedPassword::Unlocking)
                                                             : QString());
        break;
    }
    case SidePanel::Move:
        DoneBut->show();
        CancelBut->hide();
        gLogoMoveMode = true;
        break;
    default: break;
    }
}

void LogoControl::ShowProperSaveTo() { ShowPanel(PanelFor(pending_, gCurrentSlot)); }

void LogoControl::SaveToStep() {
    SetLayout(CloseEdit->isVisible() ? LogoWindowLayout::SaveAndEdit : LogoWindowLayout::SaveTo);
    // The move panel reached through the command shows Cancel, its text says so.
    if (PanelShown() == SidePanel::Move) {
        DoneBut->hide();
        CancelBut->show();
        gLogoMoveMode = true;
    }
}

void LogoControl::StartCommand(PendingAction action) {
    pending_ = action;
    const QString fr = QString::fromUtf8("Êtes-vous certain de vouloir effacer le logo ");
    const QString en = "Are you sure that you want to delete the logo ";
    switch (action) {
    case PendingAction::DeleteSurface:
        DeleteLogoLabel->setText(Tr(fr + "de la surface de jeu ?", en + "on the playing surface ?"));
        break;
    case PendingAction::DeleteRight:
        DeleteLogoLabel->setText(Tr(fr + QString::fromUtf8("sur le côté DROIT de l'entête ?"),
                                    en + "on the RIGHT side of the header ?"));
        break;
    case PendingAction::DeleteLeft:
        DeleteLogoLabel->setText(Tr(fr + QString::fromUtf8("sur le côté GAUCHE de l'entête ?"),
                                    en + "on the LEFT side of the header ?"));
        break;
    default: break;
    }
    SaveToStep();
}

void LogoControl::ESCbut_Click() {
    const bool edit = CloseEdit->isVisible();
    if (PanelShown() != SidePanel::None) {
        SetLayout(edit ? LogoWindowLayout::Edit : LogoWindowLayout::Normal);
        return;
    }
    if (edit) SetLayout(LogoWindowLayout::Normal);
    else close();
}

void LogoControl::DrillChanged_Message() {
    if (PanelShown() != SidePanel::None)
        SetLayout(CloseEdit->isVisible() ? LogoWindowLayout::Edit : LogoWindowLayout::Normal);
    SetUpProperButs();
}

void LogoControl::SaveAFewThings() {
    WritePictureFile(LastLogoPath(), editor_.Current().isNull() ? CentredOnWhite(QImage(), 1, 1) : editor_.Current());
    SaveOnePrefStr("LogoMngrLeft", QString::number(x() * 15));
    SaveOnePrefStr("LogoMngrTop", QString::number(y() * 15));
    const bool remember = RemPass->isChecked() && RememberingOffered();
    // A remembered password that the user did not retype is already in the store.
    if (!(remember && passFromMemory_))
        RememberPassword(RememberedPassword::Locking, remember, remember ? PassText->text() : QString());
}

// ---- The editor ----

void LogoControl::ShowWorkingLogo() {
    const QImage& logo = editor_.Current();
    if (logo.isNull()) {
        ActualLogo->hide();
        return;
    }
    ActualLogo->setPixmap(QPixmap::fromImage(logo));
    ActualLogo->setGeometry(kEditorSide / 2 - logo.width() / 2, kEditorSide / 2 - logo.height() / 2, logo.width(),
                            logo.height());
    ActualLogo->show();
    WidthVal->setText(QString::number(logo.width()));
    HeightVal->setText(QString::number(logo.height()));
}

void LogoControl::ResetSliders() {
    ScaleSlider->setRange(10, 100);
    ScaleSlider->setValue(std::min(editor_.WidthPosition(), 100));
    BrightSlider->setValue(50);
    ContrastSlider->setValue(50);
}

void LogoControl::LoadFileImage() {
    ProcTrace trace("mnuLoadFileImage_Click");
    if (!QDir(gLastUsedLogoDir).exists() || gLastUsedLogoDir.isEmpty()) {
        const QString logos = gPaths.DocumentsDir + "/Puckforge Logos";
        gLastUsedLogoDir = QDir(logos).exists() ? logos : gPaths.DocumentsDir;
    }
    const QString filter =
        Tr("Tous les fichiers compatibles", "All compatible files") +
        " (*.bmp *.png *.jpg *.jpeg *.gif *.psd *.wbmp *.wbm *.pcx *.tif *.tiff);;Bitmap (*.bmp);;"
        "JPEG (*.jpg *.jpeg);;GIF/PNG (*.png *.gif);;Photoshop (*.psd);;" +
        Tr("Autres", "Others") + " (*.wbmp *.wbm *.pcx *.tif *.tiff)";
    const QString path = GetOpenFileName(Tr("Charger une image ", "Load an image"), gLastUsedLogoDir, filter);
    if (path.isEmpty()) return;
    gLastUsedLogoDir = QFileInfo(path).absolutePath() + "/";
    SaveOnePrefStr("LastUsedLogoDir", gLastUsedLogoDir);
    if (!editor_.LoadFile(path)) {
        MsgBox(Tr(QString::fromUtf8("Cette image ne peut être lue : ") + QFileInfo(path).fileName(),
                  "This picture cannot be read: " + QFileInfo(path).fileName()),
               vbExclamation, Tr("Charger une image ", "Load an image"));
        return;
    }
    WaitInterval(400);
    ShowWorkingLogo();
    ResetSliders();
}

void LogoControl::LoadFromTarget(LogoTarget target) {
    QImage picture;
    if (target == LogoTarget::Surface) {
        if (SlotLogoState(gCurrentSlot) == 0) return;
        picture = gLogoImages[size_t(gCurrentSlot)];
    } else {
        picture = HeaderLogoPicture(target);
    }
    if (picture.isNull()) return;
    editor_.LoadPicture(picture);
    ShowWorkingLogo();
    ResetSliders();
}

void LogoControl::SaveToFile() {
    QString path;
    ExpImageGetFilename(path, 2, QString());
    if (path.isEmpty()) return;
    if (!WritePictureFile(path, editor_.Current()))
        MsgBox(Tr("Impossible d'enregistrer l'image dans ce fichier : ", "The picture could not be saved to this file: ") +
                   path,
               vbExclamation);
}

// ---- Stored logos ----

void LogoControl::CheckStoredLogo() {
    for (int n = 0; n < kStoredLogoSlots; ++n) {
        QLabel* box = LogoStore[size_t(n)];
        const QImage thumb = StoredLogoThumbnail(n, box->size());
        box->setPixmap(thumb.isNull() ? QPixmap() : QPixmap::fromImage(thumb));
        // The editor shows the last full slot's logo until the last logo replaces it.
        if (!thumb.isNull()) {
            editor_.LoadPicture(ReadPictureFile(StoredLogoPath(n)));
            ShowWorkingLogo();
            ResetSliders();
        }
    }
}

void LogoControl::LogoStoreClicked(int slot, const QPoint& global) {
    storeIndex_ = slot;
    const bool full = StoredLogoFull(slot);
    mnuLogoStoreLoad->setEnabled(full);
    mnuLogoStoreDelete->setEnabled(full);
    mnuLogoStoreHere->setEnabled(true);
    mnuLogoStore->popup(global);
}

void LogoControl::StoreHere() {
    if (!StoreLogo(storeIndex_, editor_.Current())) {
        MsgBox(Tr("Impossible d'enregistrer le logo dans le dossier du programme.",
                  "The logo could not be stored in the program folder."),
               vbExclamation);
        return;
    }
    ActualLogo->hide();
    QPixmap face(PictureHolder->size());
    face.fill(QColor(0xE0, 0xE0, 0xE0));
    {
        QPainter p(&face);
        p.setPen(Qt::black);
        p.setFont(QFont("Arial", 12, QFont::Bold));
        p.drawText(40, 90 + p.fontMetrics().ascent(), Tr(QString::fromUtf8("Logo enregistré !"), "Logo stored !"));
    }
    WaitInterval(200);
    PictureHolder->setPixmap(face);
    QLabel* box = LogoStore[size_t(storeIndex_)];
    box->setPixmap(QPixmap::fromImage(StoredLogoThumbnail(storeIndex_, box->size())));
    Beep();
    WaitInterval(700);
    PictureHolder->setPixmap(QPixmap());
    ShowWorkingLogo();
}

void LogoControl::LoadStored() {
    if (!editor_.LoadFile(StoredLogoPath(storeIndex_))) {
        MsgBox(Tr(QString::fromUtf8("Le logo enregistré à cet endroit ne peut être lu."),
                  "The logo stored in this location cannot be read."),
               vbExclamation);
        return;
    }
    WaitInterval(400);
    ShowWorkingLogo();
    ResetSliders();
}

void LogoControl::DeleteStored() {
    const int answer =
        MsgBox(Tr(QString::fromUtf8("Êtes-vous certain de vouloir effacer le logo enregistré à cet endroit ?"),
                  "Are you sure you want to delete the logo stored in this location ?"),
               vbQuestion | vbOKCancel, Tr("EFFACER logo - Confirmation", "DELETE logo"));
    if (answer != vbOK) return;
    LogoStore[size_t(storeIndex_)]->setPixmap(QPixmap());
    DeleteStoredLogo(storeIndex_);
}

// ---- Applying, unlocking, deleting ----

void LogoControl::SaveLogo(bool locked) {
    const LockChoice lock{locked, locked ? PassText->text() : QString()};
    if (locked && !lock.password.isEmpty() && SurfaceLockValues(lock).check.isEmpty()) {
        MsgBox(Tr("Le logo ne peut être verrouillé sur cet ordinateur.", "The logo cannot be locked on this computer."),
               vbCritical);
        return;
    }
    const QImage logo = editor_.Current();
    const PendingAction action = pending_;
    if (action == PendingAction::ApplyRight || action == PendingAction::ApplyLeft) {
        ApplyLogoToHeader(TargetOf(action), logo, lock);
        ESCbut_Click();
        DisplayHeaderPictures();
    } else if (action == PendingAction::ApplySurface) {
        ApplyLogoToSurface(logo, lock, gCurrentSlot);
        ESCbut_Click();
        RedrawRink();
    }
    ShowWorkingLogo();
}

void LogoControl::SaveRinkPass_Click() {
    if (!PassText->text().isEmpty()) {
        const bool remember = RemPass->isChecked() && RememberingOffered();
        RememberPassword(RememberedPassword::Locking, remember, PassText->text());
        passFromMemory_ = remember;
        SaveLogo(true);
        return;
    }
    if (!ConfirmPermanentLock(this)) return;
    SaveLogo(true);
}

void LogoControl::UnlockPassEnter_Click() {
    const bool remember = UnlockPassCheck->isChecked() && RememberingOffered();
    const QString typed = UnlockPassText->text();
    if (!UnlockMatches(pending_, gCurrentSlot, typed)) {
        RememberPassword(RememberedPassword::Unlocking, false, QString());
        MsgBox(Tr("Mot de passe incorrect !", "Incorrect password !"), vbInformation, "Erreur!");
        return;
    }
    // Remembered only once it proved right.
    RememberPassword(RememberedPassword::Unlocking, remember, typed);
    switch (pending_) {
    case PendingAction::MoveSurface: ShowPanel(SidePanel::Move); break;
    case PendingAction::DeleteSurface:
    case PendingAction::DeleteRight:
    case PendingAction::DeleteLeft: ShowPanel(SidePanel::Delete); break;
    default: ShowPanel(SidePanel::Options); break;
    }
}

void LogoControl::DeleteLogoOK_Click() {
    switch (pending_) {
    case PendingAction::DeleteSurface: {
        bool wholeDrill = false;
        if (OtherSlotsWithLogo(gCurrentSlot) > 0) {
            wholeDrill = MsgBox(Tr(QString::fromUtf8("Effacer aussi le logo des autres séquences de l'exercice ?"),
                                   "Also delete the logo of the drill's other sequences ?"),
                                vbQuestion | vbYesNo, Tr("Effacer le logo", "Delete logo")) == vbYes;
        }
        DeleteSurfaceLogo(gCurrentSlot, wholeDrill);
        ESCbut_Click();
        RedrawRink();
        break;
    }
    case PendingAction::DeleteRight:
    case PendingAction::DeleteLeft:
        DeleteHeaderLogo(TargetOf(pending_));
        ESCbut_Click();
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        break;
    default: break;
    }
}

void LogoControl::RedrawRink() { RedrawShownRink(RinkSurface::Rebuilt, 1.0f); }

void LogoControl::RevealPassword(bool shown) {
    QFont f = PassText->font();
    if (!shown) {
        PassText->setEchoMode(QLineEdit::Password);
        if (noPasswordShown_) PassText->clear();
        noPasswordShown_ = false;
        f.setPointSize(12);
        f.setBold(true);
        PassText->setFont(f);
        return;
    }
    if (PassText->text().isEmpty()) {
        noPasswordShown_ = true;
        f.setPointSize(8);
        f.setBold(false);
        PassText->setFont(f);
        PassText->setEchoMode(QLineEdit::Normal);
        PassText->setText(Tr("Aucun mot de passe", "No password!"));
        return;
    }
    // A remembered password is never shown.
    if (!passFromMemory_) PassText->setEchoMode(QLineEdit::Normal);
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

void UnloadLogoControl() {
    if (LogoControl* w = Loaded().data()) w->close();
    gLogoControlOpen = false;
    gLogoMoveMode = false;
}

}  // namespace pf
