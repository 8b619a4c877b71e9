// The main window's controls at their places, its menus, toolbar and image
// lists. The texts and faces in the window's language: main_form_captions.cpp.
#include "mainwindow/main_form.h"
#include "model/practice_tables.h"

#include "core/language.h"
#include "core/program_files.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_form_texts.h"
#include "platform/panel_line.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/up_down.h"
#include "platform/rich_text.h"
#include "sheet/sheet_helpers.h"
#include "tutorial/tutorial_box_form.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace pf {

namespace {

// Panel: a frame without a border; Frame: one with a box around it.
enum class Kind {
    Label, Button, PicButton, Check, Panel, Frame, Line, Memo, RichText, Edit, Combo, List, Grid, Picture, RinkPicture,
    UpDown, UpDownArrows, ScrollBar, TutorialBox,
};

struct ControlRow {
    QString name;
    Kind kind;
    QString parent;
    int x, y, w, h;
};

// Every control of the window with its parent and place (pixels of the parent),
// in the order they are stacked, lowest first.
std::vector<ControlRow> ControlTable() {
    std::vector<ControlRow> t = {
        // The sheet, its cover while it is rebuilt, its scroll bar and the two panels below it.
        {"DrillBox", Kind::Panel, "Canvas", 0, 0, 792, 340},
        {"TopShade", Kind::Panel, "Canvas", -5, -8, 810, 40},
        {"DrillBox2", Kind::Label, "Canvas", 0, 0, 792, 340},
        {"VScroll", Kind::ScrollBar, "Canvas", 780, 0, 12, 340},
        {"ButtonBox", Kind::Frame, "Canvas", 0, 339, 792, 138},
        {"ButtonBox2", Kind::Frame, "Canvas", 0, 339, 792, 138},
        // The tutorial box lies over the sheet and over its cover, so a step
        // shows while the sheet is hidden; the tutorial lays it out.
        {"TutorialBox", Kind::TutorialBox, "Canvas", 0, 0, 0, 0},
        // The controls on the sheet.
        {"RinkBox(1)", Kind::RinkPicture, "DrillBox", 206, 44, 380, 190},
        {"MadeWith", Kind::Label, "DrillBox", 470, 236, 116, 14},
        {"RTF1", Kind::RichText, "DrillBox", 10, 256, 760, 80},
        {"CatList(1)", Kind::List, "DrillBox", 10, 19, 180, 120},
        {"CatList(2)", Kind::List, "DrillBox", 200, 19, 180, 120},
        {"CatArrow(1)", Kind::Picture, "DrillBox", 174, 19, 16, 20},
        {"CatArrow(2)", Kind::Picture, "DrillBox", 364, 19, 16, 20},
        {"LoadDrillInSeq", Kind::Button, "DrillBox", 210, 200, 180, 26},
        {"LoadTemplInSeq", Kind::Button, "DrillBox", 410, 200, 260, 26},
        {"FlexGrid", Kind::Grid, "DrillBox", 10, 44, 760, 200},
        {"LeftImage", Kind::Picture, "DrillBox", 10, 10, 60, 60},
        {"RightImage", Kind::Picture, "DrillBox", 720, 10, 60, 60},
        {"FlexTextBox", Kind::Edit, "DrillBox", 10, 44, 100, 20},
        // The palette box: mode label, tool sample, draw mode, instruction box.
        {"ModeLabel", Kind::Label, "ButtonBox", 35, 2, 200, 19},
        // The tool sample below the instruction box (which fills the mode area), left of DispOptions.
        {"ModeBoxBack", Kind::Frame, "ButtonBox", 35, 116, 65, 20},
        {"ModeBox", Kind::RinkPicture, "ButtonBox", 42, 118, 50, 16},
        {"OLEPicture", Kind::RinkPicture, "ButtonBox", 0, 0, 50, 16},
        {"LineModeBox", Kind::Picture, "ButtonBox", 4, 24, 26, 26},
        {"LineModeBut", Kind::PicButton, "ButtonBox", 4, 54, 26, 20},
        {"FreeHandBut", Kind::PicButton, "ButtonBox", 4, 76, 26, 20},
        {"DispOptions", Kind::Button, "ButtonBox", 4, 104, 26, 20},
        {"MessageBox", Kind::Memo, "ButtonBox", 35, 84, 132, 52},
        // The separator between the mode area and the palette.
        {"Line3", Kind::Line, "ButtonBox", 270, 0, 1, 138},
        {"ExportProBut", Kind::PicButton, "ButtonBox", 170, 85, 45, 46},
        {"RinkLogoBut(0)", Kind::Button, "ButtonBox", 220, 85, 40, 46},
        {"RinkLogoBut(1)", Kind::Button, "ButtonBox", 220, 115, 40, 18},
        {"PractTitleLabel", Kind::Label, "ButtonBox", 35, 30, 130, 14},
        {"PractTitle", Kind::Label, "ButtonBox", 35, 45, 200, 18},
        {"BackSkateToggle", Kind::Button, "ButtonBox", 326, 76, 10, 15},
        {"WithPuckToggle", Kind::Button, "ButtonBox", 354, 76, 10, 15},
        {"ConeTireToggle", Kind::Button, "ButtonBox", 578, 51, 10, 16},
        {"EraseRinkBut", Kind::PicButton, "ButtonBox", 718, 4, 34, 32},
        {"EraseText", Kind::PicButton, "ButtonBox", 754, 4, 34, 32},
        {"ModSelection", Kind::PicButton, "ButtonBox", 718, 40, 70, 28},
        // The modify box and its buttons.
        {"ModifyBox", Kind::Frame, "ButtonBox", 265, 2, 140, 84},
        {"ModLabel", Kind::Label, "ModifyBox", 4, 4, 132, 76},
        {"ModDone", Kind::Button, "ButtonBox", 410, 70, 66, 26},
        {"DeleteSelection", Kind::PicButton, "ButtonBox", 410, 35, 60, 26},
        {"PlusLarge", Kind::PicButton, "ButtonBox", 560, 40, 44, 28},
        {"MoinsLarge", Kind::PicButton, "ButtonBox", 560, 72, 44, 28},
        {"FilterLine", Kind::PicButton, "ButtonBox", 650, 35, 26, 26},
        {"OrientationSelect", Kind::Frame, "ButtonBox", 265, 2, 225, 84},
        {"OrientationLabel", Kind::Label, "OrientationSelect", 6, 4, 200, 16},
        {"OrientationX", Kind::Button, "ButtonBox", 472, 4, 16, 16},
        // The rink text and the text-format panel.
        {"EnterTextLabel", Kind::Label, "ButtonBox", 480, 97, 104, 14},
        {"Text1", Kind::Edit, "ButtonBox", 480, 112, 104, 20},
        {"TextConfigFrame", Kind::Frame, "ButtonBox", 585, 30, 204, 90},
        {"TextConfgExit", Kind::Button, "TextConfigFrame", 189, 7, 14, 14},
        {"TextFontLabel", Kind::Label, "TextConfigFrame", 20, 13, 90, 14},
        {"FontList", Kind::Combo, "TextConfigFrame", 3, 27, 110, 20},
        {"TextSizeLabel", Kind::Label, "TextConfigFrame", 33, 45, 60, 14},
        {"Text2", Kind::Edit, "TextConfigFrame", 33, 60, 30, 20},
        {"UpDown1", Kind::UpDownArrows, "TextConfigFrame", 63, 60, 16, 20},
        {"Bold", Kind::Check, "TextConfigFrame", 120, 27, 80, 16},
        {"Italic", Kind::Check, "TextConfigFrame", 120, 43, 80, 16},
        {"Underline", Kind::Check, "TextConfigFrame", 120, 60, 80, 16},
        {"TextColorLabel", Kind::Label, "TextConfigFrame", 3, 82, 60, 14},
        {"TextColorCombo", Kind::Combo, "TextConfigFrame", 60, 82, 100, 20},
        // Practice buttons and navigation. Their practice-mode places stack the
        // buttons 35 apart and put the labels between the arrows and the
        // button column (445 to 569): the sizes fit those places.
        {"PractLoad", Kind::PicButton, "ButtonBox", 270, 4, 80, 35},
        {"PractHeaderBut", Kind::PicButton, "ButtonBox", 354, 4, 80, 35},
        {"PractSaveDrill", Kind::PicButton, "ButtonBox", 438, 4, 80, 35},
        {"PractInsert", Kind::PicButton, "ButtonBox", 522, 4, 80, 35},
        {"PractRemove", Kind::PicButton, "ButtonBox", 606, 4, 80, 35},
        {"PractLoadTempl", Kind::PicButton, "ButtonBox", 690, 4, 80, 35},
        {"PrevPageBut", Kind::Button, "ButtonBox", 270, 56, 26, 20},
        {"PrevPageLabel", Kind::Label, "ButtonBox", 298, 60, 124, 16},
        {"PrevSectBut", Kind::Button, "ButtonBox", 400, 56, 26, 22},
        {"PrevSectLabel", Kind::Label, "ButtonBox", 428, 60, 124, 16},
        {"NextSectLabel", Kind::Label, "ButtonBox", 544, 60, 124, 16},
        {"NextSectBut", Kind::Button, "ButtonBox", 642, 56, 26, 22},
        {"NextPageLabel", Kind::Label, "ButtonBox", 672, 60, 124, 16},
        {"NextPageBut", Kind::Button, "ButtonBox", 762, 56, 26, 20},
        {"PageLabel", Kind::Label, "ButtonBox", 270, 100, 100, 18},
        {"SectionLabel", Kind::Label, "ButtonBox", 352, 100, 100, 18},
        {"LeftArrow", Kind::Label, "ButtonBox", 414, 96, 18, 24},
        {"Section(1)", Kind::Label, "ButtonBox", 434, 96, 36, 24},
        {"Section(2)", Kind::Label, "ButtonBox", 472, 96, 36, 24},
        {"Section(3)", Kind::Label, "ButtonBox", 510, 96, 36, 24},
        {"RightArrow", Kind::Label, "ButtonBox", 548, 96, 18, 24},
        {"HeadSectOn", Kind::Check, "ButtonBox", 600, 100, 186, 18},
        // Stacked 35 apart at the panel's right (PositionButtons): each as high
        // as a drill review button, so that the lower one ends inside the panel.
        {"ImpPractStop", Kind::PicButton, "ButtonBox", 35, 24, 64, 32},
        {"ImpSavePractBut", Kind::PicButton, "ButtonBox", 103, 24, 64, 32},
        {"ImpPractLoadFile", Kind::PicButton, "ButtonBox", 171, 24, 40, 40},
        // The import review panel.
        {"ImpTitle", Kind::Label, "ButtonBox2", 4, 0, 380, 20},
        {"ImpExercNum", Kind::Label, "ButtonBox2", 1, 20, 140, 18},
        {"ImpConflitText", Kind::Label, "ButtonBox2", 146, 21, 205, 28},
        {"ViewConflict", Kind::Button, "ButtonBox2", 354, 21, 28, 28},
        {"Line2", Kind::Line, "ButtonBox2", 0, 52, 384, 2},
        {"ImpSaveDrill", Kind::PicButton, "ButtonBox2", 4, 58, 80, 32},
        {"ImpSkip", Kind::PicButton, "ButtonBox2", 88, 58, 80, 32},
        {"ImpPrev", Kind::PicButton, "ButtonBox2", 172, 58, 80, 32},
        {"ImpStop", Kind::PicButton, "ButtonBox2", 256, 58, 80, 32},
        {"ImpLoadFile", Kind::PicButton, "ButtonBox2", 340, 58, 40, 40},
        // Wide enough for "Séquence 9 de 9" in the face the program draws with.
        {"ImpSeqLabel", Kind::Label, "ButtonBox2", 4, 106, 112, 18},
        {"ImpSeqUpDown", Kind::UpDown, "ButtonBox2", 118, 104, 16, 22},
        {"ImpMessBox", Kind::Frame, "ButtonBox2", 388, 2, 400, 69},
        {"ImpMessageBox", Kind::Memo, "ImpMessBox", 2, 2, 396, 65},
        {"CollectSpclList", Kind::List, "ButtonBox2", 388, 74, 400, 60},
    };
    // The sheet's fields: two category pickers, the title, and the fields
    // around the rink.
    for (int n = 1; n <= 25; ++n) {
        int x = 10, y = 8, w = 180;
        if (n == 2) x = 200;
        else if (n == 3) { x = 390; w = 380; }
        else if (n >= 4 && n <= 9) y = 44 + (n - 4) * 34;
        else if (n >= 11 && n <= 16) { x = 596; y = 44 + (n - 11) * 34; }
        else if (n > 16) y = 44;
        t.push_back({QString("lbText(%1)").arg(n), Kind::Label, "DrillBox", x, y - 1, w, 12});
        // The description's two boxes are the sheet's multi-line fields.
        const Kind box = (n == 10 || n == 19) ? Kind::Memo : Kind::Edit;
        t.push_back({QString("tbText(%1)").arg(n), box, "DrillBox", x, y + 11, w, 20});
    }
    for (int k = 1; k <= 36; ++k)
        t.push_back({QString("HeaderBox(%1)").arg(k), Kind::Edit, "DrillBox", 10 + ((k - 1) % 6) * 128,
                     8 + ((k - 1) / 6) * 24, 124, 22});
    // The drawing palette. The buttons are as large as their places allow: the
    // line kinds stand 38 apart in rows 15 apart, the line ends 24 by 20, the
    // objects 21 by 16 or more, the letters 23 by 16.
    for (int i = 1; i <= 22; ++i) {
        const int kind = (i - 1) / 3, row = (i - 1) % 3;
        t.push_back({QString("LineSelect(%1)").arg(i), Kind::PicButton, "ButtonBox",
                     i == 22 ? 466 : 270 + kind * 28, i == 22 ? 4 : 4 + row * 24, 26, 15});
    }
    for (int k = 0; k <= 6; ++k)
        t.push_back({QString("LineLines(%1)").arg(k), Kind::Line, "ButtonBox", 268 + k * 28, 2, 1, 74});
    for (int i = 1; i <= 7; ++i)
        t.push_back({QString("LineEnd(%1)").arg(i), Kind::PicButton, "ButtonBox", 270 + (i - 1) * 28, 88, 24, 20});
    for (int i = 1; i <= 16; ++i)
        t.push_back({QString("Object(%1)").arg(i), Kind::PicButton, "ButtonBox", 500 + ((i - 1) % 8) * 26,
                     4 + ((i - 1) / 8) * 24, 21, 16});
    for (int k = 0; k <= 6; ++k)
        t.push_back({QString("ObjLine(%1)").arg(k), Kind::Line, "ButtonBox", 498 + k * 35, 55, 30, 1});
    for (int i = 0; i <= 17; ++i)
        t.push_back({QString("Lettre(%1)").arg(i), Kind::PicButton, "ButtonBox", 500 + (i % 9) * 23,
                     58 + (i / 9) * 21, 22, 16});
    for (int k = 1; k <= 12; ++k)
        t.push_back({QString("ColorPick(%1)").arg(k), Kind::Button, "ButtonBox", 270 + (k - 1) * 17, 116, 14, 14});
    // The debug box, over everything in the diagnostic mode.
    t.push_back({"Debug1", Kind::Memo, "Canvas", 0, 0, 10, 10});
    return t;
}

// A new control of the row's kind.
QWidget* MakeControl(const ControlRow& row) {
    switch (row.kind) {
    case Kind::Label: return new QLabel;
    case Kind::Button: return new QPushButton;
    case Kind::PicButton: {
        auto* button = new QToolButton;
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(row.w - 2, row.h - 2));
        return button;
    }
    case Kind::Check: return new QCheckBox;
    case Kind::Panel: return new QFrame;
    case Kind::Frame: {
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::Box);
        return frame;
    }
    case Kind::Line: {
        auto* line = new PanelLine;
        line->setFrameShape(row.w > row.h ? QFrame::HLine : QFrame::VLine);
        return line;
    }
    case Kind::Memo: return new QPlainTextEdit;
    case Kind::RichText: return new RichTextBox;
    case Kind::Edit: return new QLineEdit;
    case Kind::Combo: return new QComboBox;
    case Kind::List: return new QListWidget;
    case Kind::Grid: return new FlexGrid;
    case Kind::Picture: return new QLabel;
    case Kind::RinkPicture: return new PictureBox;
    case Kind::UpDown: return new QSpinBox;
    case Kind::UpDownArrows: return new UpDown;
    case Kind::ScrollBar: return new QScrollBar(Qt::Vertical);
    case Kind::TutorialBox: break;  // made by the tutorial
    }
    return nullptr;
}

// What the window's design gives a control beyond its kind and place.
struct ControlLook {
    const char* name;
    const char* text = nullptr;  // a caption or face that is the same in both languages
    Qt::Alignment align = {};    // of a label's text
    const char* style = nullptr;
    bool wrap = false;           // a label's text wraps
    bool scaled = false;         // a label's picture fills it
    bool filled = false;         // the control paints its own background
};
const ControlLook kControlLooks[] = {
    {.name = "DrillBox", .filled = true},
    {.name = "TopShade", .style = "background: rgb(224,224,224); border: 1px solid black;"},
    {.name = "DrillBox2", .style = "background: white;"},
    {.name = "ButtonBox", .filled = true},
    {.name = "ButtonBox2", .filled = true},
    {.name = "ModLabel", .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true},
    {.name = "ImpConflitText", .wrap = true},
    {.name = "MadeWith", .text = "Puckforge", .align = Qt::AlignRight},
    {.name = "LeftArrow", .text = "◀"},
    {.name = "RightArrow", .text = "▶"},
    {.name = "Section(1)", .align = Qt::AlignCenter, .scaled = true},
    {.name = "Section(2)", .align = Qt::AlignCenter, .scaled = true},
    {.name = "Section(3)", .align = Qt::AlignCenter, .scaled = true},
    {.name = "PrevPageBut", .text = "<"},
    {.name = "PrevSectBut", .text = "<"},
    {.name = "NextPageBut", .text = ">"},
    {.name = "NextSectBut", .text = ">"},
    {.name = "OrientationX", .text = "x"},
    {.name = "TextConfgExit", .text = "x"},
    {.name = "ViewConflict", .text = "?"},
    {.name = "RinkLogoBut(0)", .text = "Logo"},
    {.name = "RinkLogoBut(1)", .text = "Logo"},
    {.name = "DispOptions", .text = "..."},
    {.name = "ModeLabel", .style = "font-weight: bold;"},
    {.name = "ImpTitle", .style = "font-weight: bold;"},
    {.name = "ImpExercNum", .style = "font-weight: bold;"},
    // The category arrows open the category lists.
    {.name = "CatArrow(1)", .text = "▼", .align = Qt::AlignCenter, .style = "background: rgb(240,240,240); font-size: 8px;"},
    {.name = "CatArrow(2)", .text = "▼", .align = Qt::AlignCenter, .style = "background: rgb(240,240,240); font-size: 8px;"},
};

void ApplyLook(QWidget& control, const ControlLook& look) {
    if (look.style) control.setStyleSheet(QString::fromUtf8(look.style));
    if (look.filled) control.setAutoFillBackground(true);
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (look.text) label->setText(QString::fromUtf8(look.text));
        if (look.align) label->setAlignment(look.align);
        if (look.wrap) label->setWordWrap(true);
        if (look.scaled) label->setScaledContents(true);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        if (look.text) button->setText(QString::fromUtf8(look.text));
    }
}

// The boxes of several lines: the instruction boxes are read-only in small
// type; the sheet's two multi-line fields show no scroll bars, and the ruled
// one wraps its row of underscores into lines.
struct MemoLook {
    const char* name;
    bool instructions = false;
    bool sheetField = false;
    bool wrapAnywhere = false;
};
const MemoLook kMemoLooks[] = {
    {"MessageBox", true}, {"ImpMessageBox", true}, {"tbText(10)", false, true}, {"tbText(19)", false, true, true},
};

// Controls that the modes show when they are needed start hidden.
const char* const kHiddenAtStart[] = {
    "DrillBox2", "OLEPicture", "Debug1", "ImpPractStop", "ImpSavePractBut", "ImpPractLoadFile", "ImpLoadFile",
    "ModifyBox", "ModDone", "DeleteSelection", "PlusLarge", "MoinsLarge", "FilterLine", "OrientationSelect",
    "OrientationX", "Text1", "EnterTextLabel", "TextConfigFrame", "ModSelection", "LoadDrillInSeq", "LoadTemplInSeq",
    "FlexGrid", "FlexTextBox", "MessageBox", "CollectSpclList", "RinkLogoBut(1)", "CatList(1)", "CatList(2)",
    "CatArrow(1)", "CatArrow(2)", "LeftImage", "RightImage",
};


}  // namespace

QWidget* MainForm::Add(const QString& name, QWidget* widget, QWidget* parent, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setParent(parent);
    widget->setGeometry(x, y, w, h);
    controls_.insert(name, widget);
    return widget;
}

void MainForm::CreateControls() {
    Canvas = new QWidget(centralWidget());
    Canvas->setObjectName("Canvas");
    Canvas->setGeometry(0, 0, 800, 480);
    controls_.insert("Canvas", Canvas);
    for (const ControlRow& row : ControlTable()) {
        QWidget* parent = controls_.value(row.parent);
        if (row.kind == Kind::TutorialBox) AddTutorialBox(parent);
        else Add(row.name, MakeControl(row), parent, row.x, row.y, row.w, row.h);
    }
    DrillBox = Find<QFrame>("DrillBox");
    TopShade = Find<QFrame>("TopShade");
    DrillBox2 = Find<QLabel>("DrillBox2");
    VScroll = Find<QScrollBar>("VScroll");
    ButtonBox = Find<QFrame>("ButtonBox");
    ButtonBox2 = Find<QFrame>("ButtonBox2");
    MessageBox = Find<QPlainTextEdit>("MessageBox");
    ImpMessageBox = Find<QPlainTextEdit>("ImpMessageBox");
    Debug1 = Find<QPlainTextEdit>("Debug1");
    TextColorCombo = Find<QComboBox>("TextColorCombo");
    FontList = Find<QComboBox>("FontList");
    Text1 = Find<QLineEdit>("Text1");
    Text2 = Find<QLineEdit>("Text2");

    for (const ControlLook& look : kControlLooks) ApplyLook(*Ctl(look.name), look);
    for (const MemoLook& look : kMemoLooks) {
        auto* memo = static_cast<QPlainTextEdit*>(Ctl(look.name));
        if (look.instructions) {
            memo->setReadOnly(true);
            memo->setFont(QFont("Liberation Sans", 7));
        }
        if (look.sheetField) {
            memo->setTabChangesFocus(true);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        if (look.wrapAnywhere) memo->setWordWrapMode(QTextOption::WrapAnywhere);
    }
    TopShade->lower();
    VScroll->setRange(0, 600);
    // The rink's drawable area is the box on the sheet; the drawing beyond it is cut off.
    static_cast<PictureBox*>(Ctl("RinkBox(1)"))->KeepSize();
    // The user may type into the font list; only a chosen entry is applied.
    FontList->setEditable(true);
    FontList->setInsertPolicy(QComboBox::NoInsert);
    PaintColorPicks();

    for (const char* name : kHiddenAtStart) Ctl(name)->hide();
    // A header box's text stands at its top, where the printed page puts it.
    for (int k = 1; k <= 36; ++k) {
        auto* box = static_cast<QLineEdit*>(Ctl(QString("HeaderBox(%1)").arg(k)));
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->hide();
    }
    MapLayoutControls();
}

void MainForm::AddTutorialBox(QWidget* drillArea) {
    TutorialBoxForm* tutorialBox = MakeTutorialBox(drillArea);
    controls_.insert("TutorialBox", tutorialBox);
    controls_.insert("TutorialBoxText", tutorialBox->TutorialBoxText);
    for (QWidget* button : std::initializer_list<QWidget*>{tutorialBox->TutBackBut, tutorialBox->TutCancelBut,
                                                            tutorialBox->TutContBut, tutorialBox->TutMenuBut})
        controls_.insert(button->objectName(), button);
    tutorialArrows_ = new TutArrowLayer(this, tutorialBox);
    tutorialArrows_->setGeometry(rect());
}

void MainForm::CreateImageLists() {
    ImageList1 = {QPixmap()};
    for (int n = 1; n <= 20; ++n) ImageList1 << ToolbarPicture(n);
    ImageList3 = {QPixmap()};
    for (const ColourName& c : TextColourNames()) ImageList3 << ColourSwatch(c.colour);
    MiscImageList = {QPixmap()};
    for (int n = 1; n <= 37; ++n) MiscImageList << MiscPicture(n);
    // The practice code shows these pictures without reaching the window.
    for (int n = 1; n < kMiscPictures && n < MiscImageList.size(); ++n) gMiscImageList[size_t(n)] = MiscImageList[n].toImage();
    WorkButImgList = {QPixmap()};
    for (int n = 1; n <= 21; ++n) WorkButImgList << WorkButPicture(n);
    QImage blank(100, 60, QImage::Format_RGB32);
    blank.fill(Qt::white);
    RinkImagStorage = {QImage(), blank};
    LogoImages = {QImage(), blank};
}

void MainForm::CreateMenus() {
    for (const MenuText& row : MenuTexts()) {
        const QString parent = QString::fromLatin1(row.parent);
        const QString name = QString::fromLatin1(row.name);
        QAction* action = nullptr;
        if (parent.isEmpty()) {
            QMenu* menu = menuBar()->addMenu(QString());
            action = menu->menuAction();
        } else {
            QMenu* menu = menus_.value(parent)->menu();
            if (!menu) {
                // An item that holds a submenu becomes a menu of its own.
                QAction* holder = menus_.value(parent);
                menu = new QMenu(this);
                holder->setMenu(menu);
            }
            action = name == "-" ? menu->addSeparator() : menu->addAction(QString());
        }
        if (name == "-") {
            action->setVisible(!(row.flags & kMenuHidden));
            continue;
        }
        action->setObjectName(name);
        if (row.flags & (kMenuHidden | kMenuBarHiddenAtFirst)) action->setVisible(false);
        menus_.insert(name, action);
    }
    // The drill-collection menu's element 0 is a separator.
    Menu("mnuDrillCollect")->menu()->addSeparator()->setObjectName("mnuDrillCollectSub(0)");
    Menu("mnuFileSave")->setShortcut(QKeySequence("Ctrl+S"));
    Menu("mnuDrillMode")->setCheckable(true);
    Menu("mnuDrillMode")->setChecked(true);
    Menu("mnuPractMode")->setCheckable(true);
    for (const MenuText& row : PopUpMenuTexts()) {
        const QString name = QString::fromLatin1(row.name);
        if (QString::fromLatin1(row.parent).isEmpty()) {
            auto* menu = new QMenu(this);
            menu->setObjectName(name);
            popUps_.insert(name, menu);
            continue;
        }
        QMenu* menu = popUps_.value(QString::fromLatin1(row.parent));
        if (name == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        menus_.insert(name, action);
    }
}

void MainForm::CreateToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(20, 20));
    // A button with a drop-down keeps room for its arrow beside a full-size
    // picture; narrow separators keep the row within the window's width.
    Toolbar1->setStyleSheet(
        "QToolBar { spacing: 0px; padding: 0px; } QToolBar::separator { width: 4px; }"
        " QToolButton { padding: 1px; } QToolButton[popupMode=\"1\"] { padding-right: 9px; }"
        " QToolButton::menu-button { border: none; width: 9px; }");
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    static const QList<int> separators = {3, 6, 8, 11, 13, 15, 21, 22, 23, 24, 26, 28};
    for (int n = 1; n <= 29; ++n) {
        if (n == 29) {
            // The bank combo, the drill count and the sequence controls sit after button 28.
            DatabaseName = new QComboBox;
            DatabaseName->setObjectName("DatabaseName");
            DatabaseName->setFixedWidth(112);
            controls_.insert("DatabaseName", DatabaseName);
            DatabaseName->setProperty("toolbarAction", QVariant::fromValue(Toolbar1->addWidget(DatabaseName)));
            EnBanque = new QLabel;
            EnBanque->setObjectName("EnBanque");
            EnBanque->setFixedWidth(28);
            EnBanque->setAlignment(Qt::AlignCenter);
            EnBanque->setFrameShape(QFrame::Panel);
            controls_.insert("EnBanque", EnBanque);
            EnBanque->setProperty("toolbarAction", QVariant::fromValue(Toolbar1->addWidget(EnBanque)));
            auto* workAreas = new QFrame;
            workAreas->setObjectName("WorkAreaButBox");
            workAreas->setFixedSize(5 * 14 + 2, 30);
            controls_.insert("WorkAreaButBox", workAreas);
            // The caption above the work-area pictures.
            auto* caption = new QLabel(workAreas);
            caption->setObjectName("WorkAreaCaption");
            caption->setGeometry(0, 0, 5 * 14 + 2, 11);
            caption->setAlignment(Qt::AlignCenter);
            caption->setStyleSheet("font-size: 8px;");
            controls_.insert("WorkAreaCaption", caption);
            for (int k = 1; k <= 5; ++k) {
                auto* img = new QLabel(workAreas);
                img->setObjectName(QString("WorkImg(%1)").arg(k));
                img->setGeometry(1 + (k - 1) * 14, 11, 12, 18);
                img->setPixmap(WorkButImgList.value(k == 1 ? 6 : k));
                controls_.insert(img->objectName(), img);
            }
            workAreas->setProperty("toolbarAction", QVariant::fromValue(Toolbar1->addWidget(workAreas)));
            DrillSequenceBox = new QLabel("1 / 1");
            DrillSequenceBox->setObjectName("DrillSequenceBox");
            DrillSequenceBox->setFixedSize(45, 30);
            DrillSequenceBox->setAlignment(Qt::AlignCenter);
            DrillSequenceBox->setFrameShape(QFrame::Panel);
            controls_.insert("DrillSequenceBox", DrillSequenceBox);
            DrillSequenceBox->setProperty("toolbarAction", QVariant::fromValue(Toolbar1->addWidget(DrillSequenceBox)));
            auto* upDown = new QScrollBar(Qt::Vertical);
            upDown->setObjectName("DrillSequenceUpDown");
            upDown->setFixedSize(12, 22);
            controls_.insert("DrillSequenceUpDown", upDown);
            upDown->setProperty("toolbarAction", QVariant::fromValue(Toolbar1->addWidget(upDown)));
            auto* seqOptions = new QToolButton;
            seqOptions->setObjectName("SeqOptions");
            seqOptions->setText("▼");
            seqOptions->setFixedSize(16, 22);
            controls_.insert("SeqOptions", seqOptions);
            seqOptions->setProperty("toolbarAction", QVariant::fromValue(Toolbar1->addWidget(seqOptions)));
        }
        QAction* action = nullptr;
        if (separators.contains(n)) {
            action = Toolbar1->addSeparator();
            // Four places in a row hold no command; one separator shows for them.
            if (n >= 22 && n <= 24) action->setVisible(false);
        } else {
            action = Toolbar1->addAction(QString());
            const int button = n;
            connect(action, &QAction::triggered, this, [this, button] { Toolbar1_ButtonClick(button); });
        }
        action->setObjectName(QString("Toolbar1(%1)").arg(n));
        toolbarButtons_.insert(n, action);
    }
    for (int n : {17, 19, 20}) ToolbarButton(n)->setCheckable(true);
    dropDown1_ = new QMenu(this);
    dropDown1_->setObjectName("Toolbar1Menu(1)");
    // The menu of the mode the window is in, also after a mode change made
    // while another window was active.
    connect(dropDown1_, &QMenu::aboutToShow, this, [this] {
        if (templateMenuStale_) RebuildTemplateMenu();
    });
    dropDown10_ = new QMenu(this);
    dropDown10_->setObjectName("Toolbar1Menu(10)");
    for (auto [n, menu] : {std::pair{1, dropDown1_}, std::pair{10, dropDown10_}}) {
        ToolbarButton(n)->setMenu(menu);
        if (auto* button = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(ToolbarButton(n))))
            button->setPopupMode(QToolButton::MenuButtonPopup);
        connect(menu, &QMenu::triggered, this, [this](QAction* item) { Toolbar1_ButtonMenuClick(item->text()); });
    }
    dropDown10_->addAction(QString::fromUtf8(kExportDrillsFr));
    dropDown10_->addAction(QString::fromUtf8(kExportPracticeFr));
}

}  // namespace pf
