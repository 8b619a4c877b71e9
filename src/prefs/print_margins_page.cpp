/*
 * Lets the user edit four print margins beside a drawn sheet, working on the page's own copy in
 * margins_. The buttons and arrows change that copy, and ShowMargins then writes it to the boxes
 * in the chosen unit. A step that the page size refuses beeps and changes nothing. A box that
 * loses the focus is read back into the copy through the event filter.
 */
#include "prefs/print_margins_page.h"

#include "platform/twips.h"
#include "core/call_trace.h"
#include "model/number_text.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace pf {

namespace {

// A sheet with its margins in dotted lines.
class SheetPicture : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect sheet = rect().adjusted(0, 0, -1, -1);
        p.fillRect(sheet, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(sheet);
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        // The right and bottom insets are larger than the left and top ones; the picture is fixed
        // and does not follow the margins being edited.
        p.drawRect(sheet.adjusted(9, 9, -14, -16));
        p.setPen(QPen(QColor(160, 160, 160), 1));
        for (int y = 18; y < sheet.bottom() - 22; y += 7) p.drawLine(14, y, sheet.right() - 20, y);
    }
};

struct SideRow {
    const char* label;
    const char* value;
    QRect labelPlace, valuePlace;
};

// Top, left, right and bottom: each box beside its side of the sheet.
const SideRow kSides[] = {
    {"UpLabel", "UpValue", Twips(1620, 390, 900, 270), Twips(2640, 360, 750, 300)},
    {"LeftLabel", "LeftValue", Twips(1020, 1110, 900, 270), Twips(1020, 1380, 750, 300)},
    {"RightLabel", "RightValue", Twips(3990, 1110, 900, 270), Twips(3990, 1380, 750, 300)},
    {"LowerLabel", "LowerValue", Twips(1620, 2265, 900, 270), Twips(2640, 2235, 750, 300)},
};

}  // namespace

// Builds the widgets side by side from kSides, so index 0 to 3 means the same side in the labels,
// boxes, arrows and margins_.
PrintMarginsPage::PrintMarginsPage(const MarginSet& margins, QWidget* parent)
    : QFrame(parent), margins_(margins) {
    Label7 = new QLabel(this);
    Label7->setObjectName("Label7");
    Label7->setGeometry(Twips(120, 45, 6300, 270));
    SheetDrawing = new SheetPicture(this);
    SheetDrawing->setObjectName("SheetDrawing");
    SheetDrawing->setGeometry(Twips(2280, 720, 1440, 1455));
    for (int side = 0; side < 4; ++side) {
        const SideRow& row = kSides[side];
        SideLabel[side] = new QLabel(this);
        SideLabel[side]->setObjectName(row.label);
        SideLabel[side]->setGeometry(row.labelPlace);
        SideValue[side] = new QLineEdit(this);
        SideValue[side]->setObjectName(row.value);
        SideValue[side]->setGeometry(row.valuePlace);
        SideValue[side]->setReadOnly(true);
        SideValue[side]->setAlignment(Qt::AlignCenter);
        // Lets eventFilter see the box lose the focus, which QLineEdit does not report as a plain
        // focus signal.
        SideValue[side]->installEventFilter(this);
        if (side == kMarginTop || side == kMarginLower) SideLabel[side]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        UpDown1[side] = new QWidget(this);
        UpDown1[side]->setObjectName(QString("UpDown1(%1)").arg(side));
        const QRect box = row.valuePlace;
        UpDown1[side]->setGeometry(box.right() + 2, box.top(), 16, box.height());
        UpArrow[side] = new QToolButton(UpDown1[side]);
        UpArrow[side]->setArrowType(Qt::UpArrow);
        UpArrow[side]->setGeometry(0, 0, 16, box.height() / 2);
        DownArrow[side] = new QToolButton(UpDown1[side]);
        DownArrow[side]->setArrowType(Qt::DownArrow);
        // The lower arrow takes what the upper one leaves, so an odd height is filled too: 21
        // pixels give 10 and 11.
        DownArrow[side]->setGeometry(0, box.height() / 2, 16, box.height() - box.height() / 2);
        connect(UpArrow[side], &QToolButton::clicked, this, [this, side] { UpDown1_UpClick(side); });
        connect(DownArrow[side], &QToolButton::clicked, this, [this, side] { UpDown1_DownClick(side); });
    }
    InchOption = new QRadioButton(this);
    InchOption->setObjectName("InchOption");
    InchOption->setGeometry(Twips(5040, 600, 1380, 300));
    CentiOption = new QRadioButton(this);
    CentiOption->setObjectName("CentiOption");
    CentiOption->setGeometry(Twips(5040, 930, 1380, 300));
    DefaultBut = new QPushButton(this);
    DefaultBut->setObjectName("DefaultBut");
    DefaultBut->setGeometry(Twips(5040, 1740, 1380, 375));
    connect(InchOption, &QRadioButton::clicked, this, &PrintMarginsPage::InchOption_Click);
    connect(CentiOption, &QRadioButton::clicked, this, &PrintMarginsPage::CentiOption_Click);
    connect(DefaultBut, &QPushButton::clicked, this, &PrintMarginsPage::DefaultBut_Click);
    // setChecked does not emit clicked, so no click handler runs while the page is being built.
    if (margins_.unit == kMarginInches) InchOption->setChecked(true);
    else if (margins_.unit == kMarginCentimetres) CentiOption->setChecked(true);
    ShowMargins();
}

// Rewrites the four boxes from the inches in margins_; call it after any change of a margin or of
// the unit.
void PrintMarginsPage::ShowMargins() {
    for (int side = 0; side < 4; ++side) SideValue[side]->setText(MarginText(margins_.inches[side], margins_.unit));
}

// Counts the beep as well as sounding it, so BeepCount() can tell that a value was refused or
// clamped.
void PrintMarginsPage::Beep() {
    ++beeps_;
    // The qualifier picks the free function; a plain Beep() here would call this method again
    // without end.
    pf::Beep();
}

// Switching the unit leaves the stored inches alone: a margin of 0.5 shows as 0.50 here and as
// 1.27 after CentiOption_Click.
void PrintMarginsPage::InchOption_Click() {
    ProcTrace trace("InchOption_Click");
    margins_.unit = kMarginInches;
    ShowMargins();
}

void PrintMarginsPage::CentiOption_Click() {
    ProcTrace trace("CentiOption_Click");
    margins_.unit = kMarginCentimetres;
    ShowMargins();
}

void PrintMarginsPage::DefaultBut_Click() {
    ProcTrace trace("DefaultBut_Click");
    SetDefaultMargins(margins_);
    ShowMargins();
}

void PrintMarginsPage::UpDown1_UpClick(int side) {
    ProcTrace trace("UpDown1_UpClick");
    // The page size is asked for at each click, so a step is checked against the printer that is
    // current at that moment.
    const PageInches page = PageSizeInches(CurrentPrinter());
    if (StepMargin(margins_, side, true, page.width, page.height)) ShowMargins();
    else Beep();
}

void PrintMarginsPage::UpDown1_DownClick(int side) {
    ProcTrace trace("UpDown1_DownClick");
    const PageInches page = PageSizeInches(CurrentPrinter());
    if (StepMargin(margins_, side, false, page.width, page.height)) ShowMargins();
    else Beep();
    // Tested after the step, on the margin now held, so each further click below the threshold
    // warns again. Going down from 0.25 at the top gives 0, which is below 0.25; from 0.5 it gives
    // 0.25, which is not, and no message comes.
    if (MarginTooNarrow(margins_, side))
        MsgBox(NarrowMarginText(side, margins_.unit), vbOKOnly | vbInformation, NarrowMarginTitle());
}

void PrintMarginsPage::Value_LostFocus(int side) {
    ProcTrace trace(SideValue[side]->objectName() + "_LostFocus");
    float shown = 0;
    // The text is read in the current unit and stored as inches; a value outside the limits is
    // still taken, clamped, and the beep tells the user.
    if (TakeMarginText(margins_, side, SideValue[side]->text(), shown)) Beep();
    // Shows the value after clamping, already in the box's unit, so no conversion is needed.
    SideValue[side]->setText(FixedLocaleNumber(shown, 2));
}

bool PrintMarginsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        for (int side = 0; side < 4; ++side)
            if (watched == SideValue[side]) Value_LostFocus(side);
    // The event is passed on after the margin is taken, so the box still does its own focus
    // handling.
    return QFrame::eventFilter(watched, event);
}

}  // namespace pf
