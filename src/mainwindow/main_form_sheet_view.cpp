// The sheet's views on the main window's controls: the sheet box and its
// overlay, the scroll bar, the rink box, the fields, header boxes and logos,
// the category pickers and the description (the practice table is in
// main_form_practice_table.cpp, the text-format panel in main_form_text_panel.cpp).
#include "mainwindow/main_form_sheet_view.h"

#include "drills/sheet_record.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/raster_ops.h"
#include "platform/rich_text.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "sheet/text_target.h"
#include "workarea/work_area_state.h"

#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace pf {

namespace {

// Null until the main window exists. This and the lookups below fetch their control afresh on each
// call, so nothing here holds a pointer that could outlive the window, and callers test the result
// before using it.
QFrame* Sheet() { return gMainForm ? gMainForm->DrillBox : nullptr; }
QLabel* Overlay() { return gMainForm ? gMainForm->DrillBox2 : nullptr; }
PictureBox* Rink() { return WindowControl<PictureBox>("RinkBox(1)"); }
RichTextBox* Description() { return WindowControl<RichTextBox>("RTF1"); }
QListWidget* CategoryList(int n) { return WindowControl<QListWidget>("CatList", n); }
QLabel* Logo(HeaderLogo side) { return WindowControl<QLabel>(side == HeaderLogo::Left ? "LeftImage" : "RightImage"); }

// Sheet field n or header box n; null for a box the sheet does not have.
QWidget* TextBox(const SheetTextBoxRef& box) {
    // A box the sheet lacks ends here as null. Callers pass that straight to qobject_cast, which
    // gives null for null, so they need no test of their own.
    if (!box.Exists()) return nullptr;
    return WindowControl(box.kind == SheetTextBoxRef::Field ? "tbText" : "HeaderBox", box.index);
}

// isHidden() asks only whether the control itself was hidden. A control on a window that is not on
// the screen yet therefore still counts as shown and is given the focus, which isVisible() would
// refuse.
void FocusWhenShown(QWidget* control) {
    if (control && !control->isHidden()) control->setFocus();
}

// Only the two text roles change, in a copy of the box's own palette. The Base role stays as it
// was, so a background given by SetTextBack survives a new font or colour.
void ShowTextLook(QWidget& box, const QFont& font, int32_t color) {
    box.setFont(font);
    QPalette palette = box.palette();
    const QColor colour(RgbFromColorNumber(color));
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    box.setPalette(palette);
}

// The enabled state goes first, so a control that becomes visible already appears in its final
// state. Null is accepted because the loops below pass lookups on unchecked.
void ShowAs(QWidget* control, bool visible, bool enabled) {
    if (!control) return;
    control->setEnabled(enabled);
    control->setVisible(visible);
}

}  // namespace

void MainFormSheet::FocusSheet() {
    if (QWidget* sheet = Sheet(); sheet && !sheet->isHidden()) sheet->setFocus();
}

// Any pointer other than NoDrop and Arrow removes the sheet's own cursor, and the one of its
// parent widget shows through again.
void MainFormSheet::SetSheetPointer(SheetPointer pointer) {
    QWidget* sheet = Sheet();
    if (!sheet) return;
    if (pointer == SheetPointer::NoDrop) sheet->setCursor(Qt::ForbiddenCursor);
    else if (pointer == SheetPointer::Arrow) sheet->setCursor(Qt::ArrowCursor);
    else sheet->unsetCursor();
}

int MainFormSheet::SheetLeft() {
    QWidget* sheet = Sheet();
    return sheet ? sheet->x() : 0;
}

// Lays an opaque, empty label over the sheet, with the sheet's place and colours, while the sheet
// beneath is shown and enabled. UncoverSheet takes the label away again; HideOverlay does so
// without touching the sheet.
void MainFormSheet::CoverSheet() {
    QWidget* sheet = Sheet();
    QLabel* overlay = Overlay();
    if (!sheet || !overlay) return;
    // Drops the text or picture the label still holds, which would otherwise reappear with the
    // cover.
    overlay->clear();
    overlay->setGeometry(sheet->geometry());
    overlay->setPalette(sheet->palette());
    overlay->setAutoFillBackground(true);
    overlay->raise();
    overlay->show();
    sheet->show();
    sheet->setEnabled(true);
}

void MainFormSheet::UncoverSheet() {
    HideOverlay();
    if (QWidget* sheet = Sheet()) {
        sheet->show();
        sheet->setEnabled(true);
    }
}

void MainFormSheet::HideOverlay() {
    if (QLabel* overlay = Overlay()) overlay->hide();
}

// Gives the scroll position as a part of the maximum: value 50 with maximum 200 gives 0.25. A
// missing or invisible bar, or a maximum of 0, gives no value, which also keeps the division away
// from zero.
std::optional<double> MainFormSheet::ScrolledPart() {
    QScrollBar* bar = gMainForm ? gMainForm->VScroll : nullptr;
    if (!bar || !bar->isVisible() || bar->maximum() == 0) return std::nullopt;
    return double(bar->value()) / bar->maximum();
}

// Carries over visibility, enabled states, the rink's place and the scroll bar, but no texts or
// fonts. The header boxes get those, and their place, from ShowHeaderBox. Box numbers start at 1
// in the record's arrays as in the control names.
void MainFormSheet::ShowSheetRecord(const SheetRecord& r) {
    if (!Sheet()) return;
    for (int n = 1; n <= 25; ++n) {
        ShowAs(WindowControl("lbText", n), r.lbText[n].visible, r.lbText[n].enabled);
        ShowAs(WindowControl("tbText", n), r.tbText[n].visible, r.tbText[n].enabled);
    }
    for (int n = 1; n <= 36; ++n) ShowAs(WindowControl("HeaderBox", n), r.HeaderBox[n].visible, r.HeaderBox[n].enabled);
    for (int n = 1; n <= 2; ++n) ShowAs(WindowControl("CatArrow", n), r.CatArrow[n].visible, r.CatArrow[n].enabled);
    ShowAs(WindowControl("RTF1"), r.RTF1.visible, r.RTF1.enabled);
    ShowAs(WindowControl("MadeWith"), r.MadeWith.visible, true);
    PictureBox* rink = Rink();
    // The record keeps the rink's place on the unscrolled sheet, so the scroll offset comes off
    // the top: top 300 with the sheet scrolled by 120 puts the box at 180. A record without a size
    // leaves the earlier place alone.
    if (rink && r.RinkBox.width > 0 && r.RinkBox.height > 0)
        rink->setGeometry(r.RinkBox.left, r.RinkBox.top - gSheetScrollTop, r.RinkBox.width, r.RinkBox.height);
    ShowAs(rink, r.RinkBox.visible, r.RinkBox.enabled);
    ShowAs(WindowControl("LeftImage"), r.LeftImageVisible, true);
    ShowAs(WindowControl("RightImage"), r.RightImageVisible, true);
    // gMainForm needs no test here: Sheet() was not null above, and it gives null when there is no
    // window.
    QScrollBar* bar = gMainForm->VScroll;
    if (!bar) return;
    // The new range and value come from the record, not from the user. Without the blocker, they
    // would set off whatever listens to the bar's valueChanged.
    const QSignalBlocker quiet(bar);
    // The range must come before the value, because setValue clamps to the range in force: 300 set
    // while the maximum is still 100 would end as 100. A maximum below the minimum is raised to
    // it, so min 0 and max -40 give a bar that cannot move.
    bar->setRange(r.VScroll.min, std::max(r.VScroll.min, r.VScroll.max));
    bar->setSingleStep(r.VScroll.smallChange);
    bar->setPageStep(r.VScroll.largeChange);
    bar->setValue(r.VScroll.value);
    ShowAs(bar, r.VScroll.visible, r.VScroll.enabled);
}

// Only asks for a repaint, which Qt does later and may merge with others. RepaintRinkPart paints
// before it returns.
void MainFormSheet::RepaintRink() {
    if (PictureBox* rink = Rink()) rink->update();
}

// Painted at once, as the stroke is drawn: a drag's feedback is on the screen
// before the next move is handled, without an update request of its own.
void MainFormSheet::RepaintRinkPart(const QRect& part) {
    if (PictureBox* rink = Rink()) rink->repaint(part);
}

void MainFormSheet::FocusRink() {
    if (PictureBox* rink = Rink(); rink && !rink->isHidden()) rink->setFocus();
}

void MainFormSheet::ResetRinkPointer() {
    if (PictureBox* rink = Rink()) rink->unsetCursor();
}

// The picture travels in the drag data only: the user's clipboard is left as it was.
std::optional<int> MainFormSheet::DragFromRink(const QImage& picture) {
    PictureBox* rink = Rink();
    if (!rink) return std::nullopt;
    // Created only after the rink is known to exist. The drag takes ownership of the data, and Qt
    // disposes of the drag itself once it is over, so nothing is deleted here.
    auto* data = new QMimeData;
    data->setImageData(picture);
    auto* drag = new QDrag(rink);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(picture));
    // Returns only when the drag has ended, and events are handled meanwhile. A drop nobody
    // accepted gives 0 (Qt::IgnoreAction), which differs from the empty result for a missing rink.
    return int(drag->exec(Qt::MoveAction | Qt::LinkAction, Qt::MoveAction));
}

std::optional<SelectionLook> MainFormSheet::DescriptionLook() {
    RichTextBox* box = Description();
    if (!box) return std::nullopt;
    return SelectionLook{box->SelBold(),     box->SelItalic(),   box->SelUnderline(), box->SelStrikeThru(),
                         box->SelFontName(), box->SelFontSize(), box->SelColor()};
}

// An attribute without a value is left as it is in the selection. A look that holds only a size of
// 14 thus changes the size and keeps fonts, colours and styles as they are.
void MainFormSheet::RestyleDescription(const SelectionLook& look) {
    RichTextBox* box = Description();
    if (!box) return;
    if (look.bold) box->SetSelBold(*look.bold);
    if (look.italic) box->SetSelItalic(*look.italic);
    if (look.underline) box->SetSelUnderline(*look.underline);
    if (look.strikeThru) box->SetSelStrikeThru(*look.strikeThru);
    if (look.fontName) box->SetSelFontName(*look.fontName);
    if (look.size) box->SetSelFontSize(*look.size);
    if (look.color) box->SetSelColor(*look.color);
}

std::optional<QString> MainFormSheet::DescriptionSelection() {
    RichTextBox* box = Description();
    if (!box) return std::nullopt;
    return box->SelText();
}

void MainFormSheet::ReplaceDescriptionSelection(const QString& text) {
    if (RichTextBox* box = Description()) box->SetSelText(text);
}

void MainFormSheet::UndoDescription() {
    if (RichTextBox* box = Description()) box->undo();
}

// False also when there is no description, so false alone does not mean that one can be edited.
bool MainFormSheet::DescriptionLocked() {
    RichTextBox* box = Description();
    return box && box->Locked();
}

bool MainFormSheet::DescriptionShown() {
    RichTextBox* box = Description();
    return box && !box->isHidden();
}

void MainFormSheet::HideDescription() {
    if (RichTextBox* box = Description()) {
        box->hide();
        box->setEnabled(false);
    }
}

// Emptied by the program, not typed: no change of the drill's.
std::optional<QString> MainFormSheet::ClearDescription() {
    RichTextBox* box = Description();
    if (!box) return std::nullopt;
    // The flag is down just for the SetTextRTF call, since the box's Change signal leads to
    // RTF1_Change. Afterwards it is set to true whatever it was before, so a caller that had
    // lowered it finds it raised.
    gDescTrackChanges = false;
    box->SetTextRTF(QString());
    gDescTrackChanges = true;
    // Read back rather than taken to be empty, so that shownText and the caller get the text in
    // the form the box itself reports, as the Change handler in ConnectDescription does.
    const QString text = box->TextRTF();
    box->setProperty("shownText", text);
    return text;
}

void MainFormSheet::ShowDescriptionActive(bool active) {
    SetTextBack(Description(), active ? kActiveTextBack : kInactiveTextBack);
}

void MainFormSheet::FocusDescription() { FocusWhenShown(Description()); }

// An empty box gives an empty string; no value means that the box is missing or is neither a
// single-line nor a multi-line editor.
std::optional<QString> MainFormSheet::BoxText(const SheetTextBoxRef& box) {
    QWidget* w = TextBox(box);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    return std::nullopt;
}

// Signals stay on, so textChanged carries the text into the sheet record through the handlers of
// ConnectSheetBoxes. QLineEdit does not emit textEdited for setText, so MarkSheetTyped is not run,
// and its modified flag is reset, so TakeBoxTyped then reports nothing typed.
void MainFormSheet::SetBoxText(const SheetTextBoxRef& box, const QString& text) {
    QWidget* w = TextBox(box);
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->setPlainText(text);
}

std::optional<bool> MainFormSheet::BoxLocked(const SheetTextBoxRef& box) {
    QWidget* w = TextBox(box);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->isReadOnly();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->isReadOnly();
    return std::nullopt;
}

void MainFormSheet::LockBox(const SheetTextBoxRef& box, bool locked) {
    QWidget* w = TextBox(box);
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->setReadOnly(locked);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->setReadOnly(locked);
}

// Reports typing once: the flag is cleared as it is read, and a second call gives false until the
// user edits again. Multi-line boxes fail the cast and give false.
bool MainFormSheet::TakeBoxTyped(const SheetTextBoxRef& box) {
    auto* line = qobject_cast<QLineEdit*>(TextBox(box));
    if (!line || !line->isModified()) return false;
    line->setModified(false);
    return true;
}

bool MainFormSheet::BoxShown(const SheetTextBoxRef& box) {
    QWidget* w = TextBox(box);
    return w && !w->isHidden();
}

void MainFormSheet::ShowBoxLook(const SheetTextBoxRef& box, const QFont& font, int32_t color) {
    if (QWidget* w = TextBox(box)) ShowTextLook(*w, font, color);
}

void MainFormSheet::ShowBoxActive(const SheetTextBoxRef& box, bool active) {
    SetTextBack(TextBox(box), active ? kActiveTextBack : kInactiveTextBack);
}

void MainFormSheet::FocusBox(const SheetTextBoxRef& box) { FocusWhenShown(TextBox(box)); }

// Single- and multi-line boxes alike.
void MainFormSheet::ClearFields() {
    for (int n = 1; n <= kFieldRows; ++n) {
        QWidget* box = WindowControl("tbText", n);
        if (!box) continue;
        // With signals blocked, the textChanged handlers do not run, so this empties the controls
        // only and the texts in the sheet record stay.
        const QSignalBlocker quiet(box);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) lines->clear();
    }
}

std::optional<QString> MainFormSheet::FieldCaption(int n) {
    if (auto* label = WindowControl<QLabel>("lbText", n)) return label->text();
    return std::nullopt;
}

// Shows one header box as its record describes it. With withText false the text in the box is left
// alone, and only look, place and state are renewed.
void MainFormSheet::ShowHeaderBox(int n, const TextControl& record, bool withText) {
    auto* box = WindowControl<QLineEdit>("HeaderBox", n);
    if (!box) return;
    box->setVisible(record.visible);
    box->setEnabled(record.enabled);
    // A hidden box keeps its old font, place and text; they are renewed when it is next shown
    // through here.
    if (!record.visible) return;
    QFont font(record.fontName);
    // Qt accepts only point sizes above zero, so a record with size 0 gets 1.
    font.setPointSizeF(std::max(1.0, record.fontSize));
    font.setBold(record.bold);
    font.setItalic(record.italic);
    font.setUnderline(record.underline);
    ShowTextLook(*box, font, record.foreColor);
    box->setFrame(record.borderStyle != 0);
    box->setReadOnly(record.locked);
    // Sheet units are drill-box pixels; the sheet scrolls under the drill box.
    box->setGeometry(record.left, record.top - gSheetScrollTop, std::max(2, record.width), std::max(2, record.height));
    // An equal text is not set again, which would move the cursor and clear the undo history while
    // someone types. After a new text the cursor goes to the start, as setText leaves it at the
    // end and a long text would show its tail.
    if (withText && box->text() != record.text) {
        box->setText(record.text);
        box->setCursorPosition(0);
    }
}

void MainFormSheet::HidePracticeHeader() {
    for (int n = 1; n <= kHeaderBoxes; ++n)
        if (QWidget* box = WindowControl("HeaderBox", n)) {
            box->hide();
            box->setEnabled(false);
        }
    for (const char* name : {"FlexGrid", "FlexTextBox", "LeftImage", "RightImage"})
        if (QWidget* control = WindowControl(name)) control->hide();
    auto* grid = WindowControl<FlexGrid>("FlexGrid");
    // The table is put back to its first cell, and only if it has one. The grid's signals are not
    // blocked here, so a change of cell can reach the EnterCell and LeaveCell handlers.
    if (grid && grid->rowCount() > 0 && grid->columnCount() > 0) grid->setCurrentCell(0, 0);
}

void MainFormSheet::ShowHeaderLogo(HeaderLogo side, const QImage& picture, const QRect& place) {
    QLabel* logo = Logo(side);
    if (!logo) return;
    // The offset moves the logo up with the scrolled sheet and leaves its size alone. The picture
    // is then stretched to fill that place, whatever its own proportions.
    logo->setGeometry(place.translated(0, -gSheetScrollTop));
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap::fromImage(picture));
    logo->show();
    // Puts the logo behind its sibling controls, so header boxes that overlap it stay readable and
    // clickable.
    logo->lower();
}

void MainFormSheet::HideHeaderLogo(HeaderLogo side) {
    if (QLabel* logo = Logo(side)) logo->hide();
}

bool MainFormSheet::FillCategoryList(int n, const QStringList& names) {
    auto* list = CategoryList(n);
    if (!list) return false;
    // A current row of 0 or more raises currentRowChanged, which runs CatList_Click. Blocked, the
    // filling is not taken for a choice, and row -1 leaves nothing chosen.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(names);
    list->setCurrentRow(-1);
    return true;
}

// Marks a row without running CatList_Click, as the signal is blocked. Row -1 removes the choice.
void MainFormSheet::ChooseCategory(int n, int row) {
    if (auto* list = CategoryList(n)) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
}

// Gives an empty string both for a missing list and for one with no current entry.
QString MainFormSheet::ChosenCategory(int n) {
    auto* list = CategoryList(n);
    return list && list->currentItem() ? list->currentItem()->text() : QString();
}

// The list lies over its field, six fields high, in the field's font.
void MainFormSheet::OpenCategoryList(int n) {
    auto* list = CategoryList(n);
    if (!list) return;
    // A field 20 pixels high gives a list 120 high that starts at the field's own top. Without a
    // single-line field the list keeps its last place and font.
    if (auto* field = WindowControl<QLineEdit>("tbText", n)) {
        list->setGeometry(field->x(), field->y(), field->width(), 6 * field->height());
        list->setFont(field->font());
    }
    list->raise();
    list->show();
    // CloseCategoryList leaves the list disabled, and a disabled widget takes no focus, so this
    // must come before setFocus below.
    list->setEnabled(true);
    if (QWidget* arrow = WindowControl("CatArrow", n)) arrow->hide();
    // As a click gives it: the list does not make its first entry current by itself.
    list->setFocus(Qt::MouseFocusReason);
}

// Hiding the list while it has the focus makes Qt move the focus on, so the FocusOut relay from
// ConnectCategoryPickers can run CatList_LostFocus within this call.
void MainFormSheet::CloseCategoryList(int n) {
    if (auto* list = CategoryList(n)) {
        list->hide();
        list->setEnabled(false);
    }
    if (QWidget* arrow = WindowControl("CatArrow", n)) arrow->show();
}
// A RichTextBox sets its background through its own method; other controls get the colour in the
// Base role of their palette, the one editors fill their background with.
void SetTextBack(QWidget* control, int32_t color) {
    if (!control) return;
    if (auto* rich = qobject_cast<RichTextBox*>(control)) {
        rich->SetBackColor(color);
        return;
    }
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, QColor(RgbFromColorNumber(color)));
    control->setPalette(palette);
}

// Reads the Base role that SetTextBack writes for plain controls, turned back into a colour
// number. No control counts as an inactive one.
int32_t TextBack(const QWidget* control) {
    return control ? ColorNumberFromRgb(control->palette().color(QPalette::Base).rgb()) : kInactiveTextBack;
}

// This and the two print methods below pass on to the main window and do nothing when there is
// none.
void MainFormSheet::ClsDrillBox() {
    if (gMainForm) gMainForm->ClsDrillBox();
}

void MainFormSheet::PrintOnDrillBox(const QString& text, int y, int pointSize) {
    if (gMainForm) gMainForm->PrintOnDrillBox(text, y, pointSize);
}

void MainFormSheet::PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) {
    if (gMainForm) gMainForm->PrintOnOverlay(x, y, fontName, pointSize, text);
}

}  // namespace pf
