// The sheet's views on the main window's controls: the sheet box and its
// overlay, the scroll bar, the rink box, the fields, header boxes and logos,
// the category pickers and the description (the practice table is in
// main_form_practice_table.cpp, the text-format panel in main_form_text_panel.cpp).
#include "mainwindow/main_form_sheet_view.h"

#include "drills/sheet_record.h"
#include "mainwindow/main_form.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/rich_text.h"
#include "workarea/work_area_state.h"

#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace pf {

namespace {

template <class W = QWidget>
W* Find(const QString& name) {
    return gMainForm ? gMainForm->Find<W>(name) : nullptr;
}

template <class W = QWidget>
W* Element(const char* name, int n) {
    return Find<W>(QString("%1(%2)").arg(QLatin1String(name)).arg(n));
}

QFrame* Sheet() { return gMainForm ? gMainForm->DrillBox : nullptr; }
QLabel* Overlay() { return gMainForm ? gMainForm->DrillBox2 : nullptr; }
PictureBox* Rink() { return Find<PictureBox>("RinkBox(1)"); }

void ShowAs(QWidget* control, bool visible, bool enabled) {
    if (!control) return;
    control->setEnabled(enabled);
    control->setVisible(visible);
}

}  // namespace

void MainFormSheet::FocusSheet() {
    if (QWidget* sheet = Sheet(); sheet && !sheet->isHidden()) sheet->setFocus();
}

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

void MainFormSheet::CoverSheet() {
    QWidget* sheet = Sheet();
    QLabel* overlay = Overlay();
    if (!sheet || !overlay) return;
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

std::optional<double> MainFormSheet::ScrolledPart() {
    QScrollBar* bar = gMainForm ? gMainForm->VScroll : nullptr;
    if (!bar || !bar->isVisible() || bar->maximum() == 0) return std::nullopt;
    return double(bar->value()) / bar->maximum();
}

void MainFormSheet::ShowSheetRecord(const SheetRecord& r) {
    if (!Sheet()) return;
    for (int n = 1; n <= 25; ++n) {
        ShowAs(Element("lbText", n), r.lbText[n].visible, r.lbText[n].enabled);
        ShowAs(Element("tbText", n), r.tbText[n].visible, r.tbText[n].enabled);
    }
    for (int n = 1; n <= 36; ++n) ShowAs(Element("HeaderBox", n), r.HeaderBox[n].visible, r.HeaderBox[n].enabled);
    for (int n = 1; n <= 2; ++n) ShowAs(Element("CatArrow", n), r.CatArrow[n].visible, r.CatArrow[n].enabled);
    ShowAs(Find("RTF1"), r.RTF1.visible, r.RTF1.enabled);
    ShowAs(Find("MadeWith"), r.MadeWith.visible, true);
    PictureBox* rink = Rink();
    if (rink && r.RinkBox.width > 0 && r.RinkBox.height > 0)
        rink->setGeometry(r.RinkBox.left, r.RinkBox.top - gSheetScrollTop, r.RinkBox.width, r.RinkBox.height);
    ShowAs(rink, r.RinkBox.visible, r.RinkBox.enabled);
    ShowAs(Find("LeftImage"), r.LeftImageVisible, true);
    ShowAs(Find("RightImage"), r.RightImageVisible, true);
    QScrollBar* bar = gMainForm->VScroll;
    if (!bar) return;
    const QSignalBlocker quiet(bar);
    bar->setRange(r.VScroll.min, std::max(r.VScroll.min, r.VScroll.max));
    bar->setSingleStep(r.VScroll.smallChange);
    bar->setPageStep(r.VScroll.largeChange);
    bar->setValue(r.VScroll.value);
    ShowAs(bar, r.VScroll.visible, r.VScroll.enabled);
}

BoxCanvas* MainFormSheet::RinkCanvas() {
    PictureBox* rink = Rink();
    return rink ? &rink->Canvas() : nullptr;
}

void MainFormSheet::RepaintRink() {
    if (PictureBox* rink = Rink()) rink->update();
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
    auto* data = new QMimeData;
    data->setImageData(picture);
    auto* drag = new QDrag(rink);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(picture));
    return int(drag->exec(Qt::MoveAction | Qt::LinkAction, Qt::MoveAction));
}

QLabel* MainFormSheet::MadeWith() { return Find<QLabel>("MadeWith"); }
RichTextBox* MainFormSheet::Description() { return Find<RichTextBox>("RTF1"); }
QWidget* MainFormSheet::Field(int n) { return Element("tbText", n); }
QLabel* MainFormSheet::FieldLabel(int n) { return Element<QLabel>("lbText", n); }
QLineEdit* MainFormSheet::HeaderBox(int n) { return Element<QLineEdit>("HeaderBox", n); }
QListWidget* MainFormSheet::CategoryList(int n) { return Element<QListWidget>("CatList", n); }
QLabel* MainFormSheet::CategoryArrow(int n) { return Element<QLabel>("CatArrow", n); }
QLabel* MainFormSheet::Logo(HeaderLogo side) {
    return Find<QLabel>(side == HeaderLogo::Left ? "LeftImage" : "RightImage");
}
FlexGrid* MainFormSheet::PracticeTable() { return Find<FlexGrid>("FlexGrid"); }
QLineEdit* MainFormSheet::CellEditor() { return Find<QLineEdit>("FlexTextBox"); }

void MainFormSheet::ClsDrillBox() {
    if (gMainForm) gMainForm->ClsDrillBox();
}

void MainFormSheet::PrintOnDrillBox(const QString& text, int y, int pointSize) {
    if (gMainForm) gMainForm->PrintOnDrillBox(text, y, pointSize);
}

void MainFormSheet::PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) {
    if (gMainForm) gMainForm->PrintOnOverlay(x, y, fontName, pointSize, text);
}

QWidget* MainFormTextPanel::Part(PanelPart part) {
    static const char* const kNames[] = {
        "TextConfigFrame", "TextConfigFrameCaption", "TextConfgExit", "TextFontLabel", "FontList",
        "TextSizeLabel",   "Text2",  "UpDown1", "Bold", "Italic", "Underline", "TextColorLabel",
        "TextColorCombo",
    };
    return Find(QLatin1String(kNames[int(part)]));
}
QComboBox* MainFormTextPanel::FontList() { return gMainForm ? gMainForm->FontList : nullptr; }
QLineEdit* MainFormTextPanel::SizeBox() { return gMainForm ? gMainForm->Text2 : nullptr; }
QCheckBox* MainFormTextPanel::StyleBox(TextStyle style) {
    return Find<QCheckBox>(style == TextStyle::Bold     ? "Bold"
                           : style == TextStyle::Italic ? "Italic"
                                                        : "Underline");
}
QComboBox* MainFormTextPanel::ColorCombo() { return gMainForm ? gMainForm->TextColorCombo : nullptr; }

}  // namespace pf
