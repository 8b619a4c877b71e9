// The laid-out sheet on the main window's controls: the fields with their
// labels and rule lines, the description, the category arrows, the rink box
// with its drawing, the "made with" label, the scroll bar and the empty-
// sequence buttons. What the user types goes back to the sheet's records.
#include "mainwindow/main_form.h"

#include "app/help_links.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/sheet_record.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "sheet/description.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/raster_ops.h"
#include "platform/rich_text.h"
#include "print/print_drill.h"
#include "render/surface_services.h"
#include "sheet/practice_table.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace pf {

namespace {

// Copies a finished layout, kept as plain records in WorkAreaWindow, onto the real controls.
// ShowLaidOutSheet hands each record to a Show helper, and SheetY turns sheet positions into
// drill-box positions by taking off the scroll offset. Rule lines and printed texts have no
// control of their own: RuleLinePainter draws them whenever the drill box repaints, so a change to
// them shows only after update(). ConnectSheetEdits must have installed that painter first. The
// rink's picture is drawn separately by DrawSheetRink.
void SetTextColor(QWidget* widget, uint32_t color) {
    QPalette palette = widget->palette();
    const QColor c(RgbFromColorNumber(int32_t(color)));
    // Labels take their colour from WindowText and edit boxes from Text; setting both lets one
    // helper serve either kind.
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    widget->setPalette(palette);
}

// 1 is right, 2 is centred and any other value falls back to left; all are centred vertically.
Qt::Alignment BoxAlignment(int16_t alignment) {
    if (alignment == 1) return Qt::AlignRight | Qt::AlignVCenter;
    if (alignment == 2) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Sheet units are drill-box pixels; the sheet scrolls under the drill box.
int SheetY(double top) { return int(top) - gSheetScrollTop; }

void ShowLabel(QLabel* label, const SheetLabel& l) {
    label->setFont(SheetQtFont(l.font));
    SetTextColor(label, l.color);
    if (label->text() != l.caption) label->setText(l.caption);
    // The size follows from font and caption, so both must be set before this.
    label->adjustSize();
    label->move(l.left, SheetY(l.top));
    label->setEnabled(l.enabled);
    label->setVisible(l.visible);
}

void ShowTextBox(QWidget* widget, const SheetTextBox& b) {
    widget->setFont(SheetQtFont(b.font));
    SetTextColor(widget, b.color);
    // A width or height below 2, even a negative one from the layout, is raised to 2.
    widget->setGeometry(b.left, SheetY(b.top), std::max(2, b.width), std::max(2, b.height));
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setFrame(b.border != 0);
        box->setAlignment(BoxAlignment(b.alignment));
        box->setReadOnly(b.locked);
        // Equal text is not set again, which keeps the cursor where the user left it.
        if (box->text() != b.text) {
            // Text coming from the layout is no edit, so the box's change signals are held back.
            const QSignalBlocker quiet(box);
            box->setText(b.text);
            // Shows the beginning of a text too long for its box.
            box->setCursorPosition(0);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        memo->setFrameShape(b.border != 0 ? QFrame::Box : QFrame::NoFrame);
        memo->setReadOnly(b.locked);
        if (memo->toPlainText() != b.text) {
            const QSignalBlocker quiet(memo);
            memo->setPlainText(b.text);
        }
    }
    widget->setEnabled(b.enabled);
    widget->setVisible(b.visible);
}

void ShowDescription(RichTextBox* box, const SheetTextBox& b) {
    box->setFrameShape(b.border != 0 ? QFrame::Box : QFrame::NoFrame);
    box->SetLocked(b.locked);
    box->setGeometry(b.left, SheetY(b.top), std::max(2, b.width), std::max(2, b.height));
    // The box keeps what was typed until the layout hands it another text.
    if (box->property("shownText").toString() != b.text) {
        box->SetTextRTF(b.text);
        // Records what the layout supplied, not what the box now holds. A new box has no such
        // property and reads as empty, so an empty first text is not loaded at all.
        box->setProperty("shownText", b.text);
    }
    box->setEnabled(b.enabled);
    box->setVisible(b.visible);
}

void ShowArrow(QWidget* arrow, const SheetArrow& a) {
    arrow->setGeometry(a.left, SheetY(a.top), std::max(2, a.width), std::max(2, a.height));
    // Flush with the right end of its field: above the field, so that a click there opens the list.
    arrow->raise();
    arrow->setEnabled(a.enabled);
    arrow->setVisible(a.visible);
}

void ShowMadeWith(QLabel* label, WorkAreaWindow& w) {
    MadeWithView& m = w.madeWith;
    label->setFont(SheetQtFont(m.fontName, m.fontSize, m.bold, false, false));
    label->setText(m.caption);
    label->adjustSize();
    // Its left was worked out from the width it had before: it stays right-aligned on the rink.
    const double width = label->width();
    // The right edge stays put: left 500 with an old width of 120 and a new one of 100 becomes
    // 520, and both end at 620. Storing the new width makes a repeated call shift by 0.
    m.left += w.madeWithWidth - width;
    w.madeWithWidth = width;
    label->move(int(m.left), SheetY(m.top));
    label->setVisible(m.visible);
}

void ShowScrollBar(QScrollBar* bar, const ScrollBarState& s) {
    // Moving the bar from code must not be taken for scrolling by the user.
    const QSignalBlocker quiet(bar);
    // Set before the value, which Qt clamps to the range in force. A maximum below the minimum is
    // raised to it.
    bar->setRange(s.min, std::max(s.min, s.max));
    bar->setSingleStep(s.smallChange);
    bar->setPageStep(s.largeChange);
    bar->setValue(s.value);
    bar->setEnabled(s.enabled);
    bar->setVisible(s.visible);
}

// Paints the sheet's rule lines on the drill box, under its fields.
class RuleLinePainter : public QObject {
public:
    using QObject::QObject;
    // Runs before the box's own paint handler and returns false so that painting goes on. Child
    // controls are painted after their parent, which keeps the fields on top of the lines.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* box = static_cast<QWidget*>(watched);
        QPainter p(box);
        const SheetControls& sheet = TheWorkAreaWindow().sheet;
        for (int n = 1; n <= kSheetFieldCount; ++n) {
            const SheetRule& r = sheet.Line1[n];
            // The description field has no rule line drawn, whatever its record says.
            if (n == kDescriptionField || !r.visible) continue;
            p.setPen(QPen(QColor(RgbFromColorNumber(int32_t(r.color))), 1));
            p.drawLine(r.x1, SheetY(r.y1), r.x2, SheetY(r.y2));
        }
        if (gMainForm) {
            p.setPen(Qt::black);
            for (const MainForm::DrillBoxText& t : gMainForm->DrillBoxPrinted()) {
                QString face = QStringLiteral("Arial");
                QFont font(CheckFontName(face));
                font.setPointSize(t.pointSize);
                p.setFont(font);
                const int width = p.fontMetrics().horizontalAdvance(t.text);
                // Centres the text: 200 pixels wide in a box of 700 starts at 250. t.y is the top
                // of the text, while drawText wants the baseline, hence the ascent. These texts do
                // not move with the scroll offset.
                p.drawText(QPoint((box->width() - width) / 2, t.y + p.fontMetrics().ascent()), t.text);
            }
        }
        return false;
    }
};

}  // namespace

void MainForm::ClsDrillBox() {
    // With nothing printed a repaint is spared.
    if (drillBoxTexts_.isEmpty()) return;
    drillBoxTexts_.clear();
    DrillBox->update();
}

void MainForm::PrintOnDrillBox(const QString& text, int y, int pointSize) {
    // Kept in a list because every repaint has to draw all the texts again.
    drillBoxTexts_.append(DrillBoxText{text, y, pointSize});
    DrillBox->update();
}

QStringList MainForm::DrillBoxTexts() const {
    QStringList texts;
    for (const DrillBoxText& t : drillBoxTexts_) texts << t.text;
    return texts;
}

PictureBox* MainForm::SheetRinkBox() const { return static_cast<PictureBox*>(Ctl("RinkBox(1)")); }

// Control names and record arrays both count from 1, so the same n serves both. The record w is
// also written to: ShowMadeWith updates its position and width.
void MainForm::ShowLaidOutSheet(WorkAreaWindow& w) {
    const SheetControls& sheet = w.sheet;
    for (int n = 1; n <= kSheetFieldCount; ++n) {
        ShowLabel(static_cast<QLabel*>(Ctl(QString("lbText(%1)").arg(n))), sheet.lbText[n]);
        ShowTextBox(Ctl(QString("tbText(%1)").arg(n)), sheet.tbText[n]);
    }
    ShowDescription(static_cast<RichTextBox*>(Ctl("RTF1")), sheet.RTF1);
    for (int n = 1; n <= 2; ++n) ShowArrow(Ctl(QString("CatArrow(%1)").arg(n)), sheet.CatArrow[n]);

    const RinkBoxView& r = w.rinkBox;
    PictureBox* rink = SheetRinkBox();
    rink->setGeometry(int(r.left), SheetY(r.top), std::max(1, int(r.width)), std::max(1, int(r.height)));
    rink->setEnabled(r.enabled);
    rink->setVisible(r.visible);
    ShowMadeWith(static_cast<QLabel*>(Ctl("MadeWith")), w);

    TopShade->setVisible(w.topShadeVisible);
    ShowScrollBar(VScroll, w.vScroll);
    Ctl("LoadDrillInSeq")->setVisible(w.loadDrillInSeqVisible);
    Ctl("LoadTemplInSeq")->setVisible(w.loadTemplInSeqVisible);
    QPalette palette = DrillBox->palette();
    palette.setColor(QPalette::Window, QColor(RgbFromColorNumber(int32_t(w.drillBoxBackColor))));
    DrillBox->setPalette(palette);
    // The rule lines may have moved although no control did, so the box is repainted explicitly.
    DrillBox->update();
    // The Tools item names the description mode it switches to.
    if (!w.mnuDescLineCaption.isEmpty()) Menu("mnuDescLine")->setText(w.mnuDescLineCaption);
}

void MainForm::DrawSheetRink(RinkSurface surface, float zoomFactor) {
    const RinkBoxView& r = TheWorkAreaWindow().rinkBox;
    PictureBox* rink = SheetRinkBox();
    RasterBox& canvas = rink->Canvas();
    // Same truncation and minimum of 1 as in ShowLaidOutSheet, so the picture matches the box:
    // 640.8 becomes 640 in both.
    const QSize size(std::max(1, int(r.width)), std::max(1, int(r.height)));
    if (canvas.Picture().size() != size) canvas.Resize(size.width(), size.height());
    // The canvas is registered after any resize and before the drawing starts.
    SetRinkBoxCanvas(&canvas);
    DrawDisplayedRink(canvas, surface, zoomFactor);
    rink->update();
}

void MainForm::ConnectSheetEdits() {
    // Rich texts and table cells show their Windows font names through the program's font aliases.
    const auto face = [](const QString& name) {
        QString checked = name;
        return CheckFontName(checked);
    };
    SetRichTextFontResolver(face);
    FlexGrid::SetFontResolver(face);
    // The drill box owns the painter and deletes it. Call this once per window, as each call would
    // add another painter.
    DrillBox->installEventFilter(new RuleLinePainter(DrillBox));
    ConnectSheetEvents();
}

}  // namespace pf
