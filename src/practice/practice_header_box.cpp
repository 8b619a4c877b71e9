#include "practice/practice_header_box.h"

#include "core/main_window_services.h"
#include "core/views.h"
#include "sheet/sheet_view.h"
#include "platform/flex_grid.h"
#include "workarea/work_area_state.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/globals.h"
#include "core/main_window_state.h"
#include "drills/sheet_record.h"
#include "model/practice_tables.h"
#include "model/timed_wait.h"
#include "model/number_text.h"
#include "platform/raster_ops.h"
#include "practice/practice_navigation.h"
#include "practice/practice_sections.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <algorithm>

namespace pf {

int16_t gDrillBoxHold = 0;
bool gPracticeWaitsOn = true;

namespace {

int32_t ColorOf(int16_t red, int16_t green, int16_t blue) {
    return int32_t(red & 0xFF) | int32_t(green & 0xFF) << 8 | int32_t(blue & 0xFF) << 16;
}

void SetTextColor(QWidget* widget, int32_t color) {
    QPalette palette = widget->palette();
    const QColor c(RgbFromColorNumber(color));
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    widget->setPalette(palette);
}

// Lays one header box out from its record, on the sheet record and the window.
void LayOutHeaderBox(int b, bool withTexts) {
    const auto& ints = gHeaderBoxInts[b];
    TextControl& record = TheSheetRecord().HeaderBox[b];
    record.visible = ints[1] != 0;
    record.enabled = ints[2] != 0;
    QLineEdit* box = View<SheetView>().HeaderBox(b);
    if (box) {
        box->setVisible(record.visible);
        box->setEnabled(record.enabled);
    }
    if (!record.visible) return;
    record.left = ints[3];
    record.top = ints[4];
    record.fontSize = MainWindow().Scale() * std::max<int16_t>(ints[5], 2);
    record.bold = ints[6] != 0;
    record.italic = ints[7] != 0;
    record.underline = ints[8] != 0;
    record.foreColor = ColorOf(ints[9], ints[10], ints[11]);
    record.width = ints[12];
    record.height = ints[13];
    record.borderStyle = ints[14];
    record.locked = gPractImportReview != 0;
    if (!gHeaderBoxStrs[b][1].isEmpty()) {
        QString name = gHeaderBoxStrs[b][1];
        record.fontName = CheckFontName(name);
    }
    if (withTexts) record.text = gHeaderBoxStrs[b][2];
    if (!box) return;
    QFont font(record.fontName);
    font.setPointSizeF(std::max(1.0, record.fontSize));
    font.setBold(record.bold);
    font.setItalic(record.italic);
    font.setUnderline(record.underline);
    box->setFont(font);
    SetTextColor(box, record.foreColor);
    box->setFrame(record.borderStyle != 0);
    box->setReadOnly(record.locked);
    // Sheet units are drill-box pixels; the sheet scrolls under the drill box.
    box->setGeometry(record.left, record.top - gSheetScrollTop, std::max(2, record.width), std::max(2, record.height));
    if (withTexts && box->text() != record.text) {
        box->setText(record.text);
        box->setCursorPosition(0);
    }
}

void ShowLogo(HeaderLogo side, const QImage& picture, int first) {
    QLabel* logo = View<SheetView>().Logo(side);
    if (!logo) return;
    const bool present = !gHeaderPictures[first + 4].isEmpty() && !picture.isNull();
    if (!present) {
        logo->hide();
        return;
    }
    const int x = ReadInt32(gHeaderPictures[first]), y = ReadInt32(gHeaderPictures[first + 1]);
    const int w = std::max(1, ReadInt32(gHeaderPictures[first + 2]));
    const int h = std::max(1, ReadInt32(gHeaderPictures[first + 3]));
    logo->setGeometry(x, y - gSheetScrollTop, w, h);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap::fromImage(picture));
    logo->show();
    logo->lower();
}

}  // namespace

void PracticeWait(int milliseconds) {
    if (gPracticeWaitsOn && milliseconds > 0) WaitInterval(int16_t(std::min(milliseconds, 32767)));
}

void DisplayHeaderBox(bool withTexts) {
    ProcTrace trace("DisplayHeaderBox");
    for (int b = 1; b <= kHeaderBoxes; ++b) LayOutHeaderBox(b, withTexts);
}

void HideHeaderBox() {
    ProcTrace trace("HideHeaderBox");
    SheetView& sheet = View<SheetView>();
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        TextControl& record = TheSheetRecord().HeaderBox[b];
        record.visible = record.enabled = false;
        if (QWidget* box = sheet.HeaderBox(b)) {
            box->hide();
            box->setEnabled(false);
        }
    }
    for (QWidget* control : std::initializer_list<QWidget*>{sheet.PracticeTable(), sheet.CellEditor(),
                                                            sheet.Logo(HeaderLogo::Left), sheet.Logo(HeaderLogo::Right)})
        if (control) control->hide();
    if (FlexGrid* grid = sheet.PracticeTable())
        if (grid->rowCount() > 0 && grid->columnCount() > 0) grid->setCurrentCell(0, 0);
}

void DisplayHeaderPictures() {
    ProcTrace trace("DisplayHeaderPictures");
    ShowLogo(HeaderLogo::Left, gLeftImage, 1);
    ShowLogo(HeaderLogo::Right, gRightImage, 6);
}

void HideDrillBox() {
    ProcTrace trace("HideDrillBox");
    auto& records = TheSheetRecord();
    records.DrillBox2 = records.DrillBox;
    records.DrillBox2.visible = true;
    records.DrillBox.visible = true;
    records.DrillBox.enabled = true;
    QWidget* sheet = View<SheetView>().Sheet();
    QLabel* overlay = View<SheetView>().Overlay();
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

void ShowDrillBox() {
    ProcTrace trace("ShowDrillBox");
    if (gDrillBoxHold != 0) return;
    auto& records = TheSheetRecord();
    records.DrillBox2.visible = false;
    records.DrillBox.visible = true;
    records.DrillBox.enabled = true;
    if (QWidget* overlay = View<SheetView>().Overlay()) overlay->hide();
    if (QWidget* sheet = View<SheetView>().Sheet()) {
        sheet->show();
        sheet->setEnabled(true);
    }
}

void ShowTempMess(const QString& text, int16_t milliseconds, int16_t xOffset) {
    ProcTrace trace("ShowTempMess");
    View<SheetView>().PrintOnOverlay(xOffset + 300, 150, "Arial", 14, text);
    PracticeWait(milliseconds);
}

void ShowTempSectionMess(int16_t section, int16_t milliseconds) {
    ProcTrace trace("ShowTempSectionMess");
    const bool busy = gBusy;
    gBusy = true;
    HideDrillBox();
    ShowPageSectArrow(section, false);
    ShowTempMess(Tr("Chargement, section # ", "Loading, section # ") + QString::number(section), milliseconds, 0);
    gBusy = busy;
}

void showLoadPrevMess() {
    ProcTrace trace("showLoadPrevMess");
    HideDrillBox();
    if (gEditState == c_ModePractice)
        ShowTempMess(Tr("Chargement du dernier patron de séance utilisé.", "Loading the last practice template used."),
                     400, -100);
    else
        ShowTempMess(Tr("Chargement du dernier patron d'exercice utilisé.", "Loading the last drill template used."),
                     800, -100);
}

}  // namespace pf
