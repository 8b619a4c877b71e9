/*
 * Lays out the practice header (text boxes and two logos) and runs the overlay that covers the
 * sheet during a rebuild. Header data goes from the stored tables into the sheet record, and from
 * there to the view, so the record and the window are kept in step. The overlay works through two
 * records, DrillBox for the sheet and DrillBox2 for its cover, changed together with the view. The
 * message functions print on the overlay and then wait; they leave it up, and a later ShowDrillBox
 * takes it away unless HoldDrillBox holds it.
 */
#include "practice/practice_header_box.h"

#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/views.h"
#include "sheet/sheet_view.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "drills/sheet_record.h"
#include "model/practice_tables.h"
#include "model/timed_wait.h"
#include "model/number_text.h"
#include "practice/practice_navigation.h"
#include "practice/practice_sections.h"

#include <QRect>

#include <algorithm>

namespace pf {

namespace {
bool gDrillBoxHold = false;  // while the overlay is held
bool gPracticeWaitsOn = true;
}  // namespace

void HoldDrillBox(bool hold) { gDrillBoxHold = hold; }
void SetPracticeWaits(bool on) { gPracticeWaitsOn = on; }
bool PracticeWaits() { return gPracticeWaitsOn; }

namespace {

// Packs red into the lowest byte, then green, then blue: 255, 128, 0 gives 255 + 128 * 256 =
// 33023. The masks keep a negative or too large component from spilling into its neighbours; 256
// counts as 0.
int32_t ColorOf(int16_t red, int16_t green, int16_t blue) {
    return int32_t(red & 0xFF) | int32_t(green & 0xFF) << 8 | int32_t(blue & 0xFF) << 16;
}

// Header box b's record from the header's tables, for a shown box.
void TakeHeaderBoxRecord(int b, TextControl& record, bool withTexts) {
    const auto& ints = gHeaderBoxInts[b];
    record.left = ints[3];
    record.top = ints[4];
    // The floor of 2 applies before scaling, so a stored size of 0 at scale 1.5 gives 3 and not an
    // invisible text.
    record.fontSize = MainWindow().Scale() * std::max<int16_t>(ints[5], 2);
    record.bold = ints[6] != 0;
    record.italic = ints[7] != 0;
    record.underline = ints[8] != 0;
    record.foreColor = ColorOf(ints[9], ints[10], ints[11]);
    record.width = ints[12];
    record.height = ints[13];
    record.borderStyle = ints[14];
    record.locked = gPractImportReview;
    // An empty stored font name leaves the record with the font it had. CheckFontName gets a local
    // copy, so the table keeps the name as stored.
    if (!gHeaderBoxStrs[b][1].isEmpty()) {
        QString name = gHeaderBoxStrs[b][1];
        record.fontName = CheckFontName(name);
    }
    if (withTexts) record.text = gHeaderBoxStrs[b][2];
}

// Lays one header box out from its record, on the sheet record and the window.
void LayOutHeaderBox(int b, bool withTexts) {
    const auto& ints = gHeaderBoxInts[b];
    TextControl& record = TheSheetRecord().HeaderBox[b];
    record.visible = ints[1] != 0;
    record.enabled = ints[2] != 0;
    // A hidden box keeps its former place, font and text in the record; just its visible and
    // enabled flags are refreshed.
    if (record.visible) TakeHeaderBoxRecord(b, record, withTexts);
    View<PracticeHeaderView>().ShowHeaderBox(b, record, withTexts);
}

// first is where the logo's group of entries starts in gHeaderPictures, 1 for the left and 6 for
// the right, so the entry tested is 5 or 10. The logo needs both that entry and a loaded image;
// with either one lacking it is hidden, which also clears a logo left from the practice shown
// before.
void ShowLogo(HeaderLogo side, const QImage& picture, int first) {
    const bool present = !gHeaderPictures[first + 4].isEmpty() && !picture.isNull();
    if (!present) {
        View<PracticeHeaderView>().HideHeaderLogo(side);
        return;
    }
    // Rounding to whole pixels can bring a tiny logo down to zero width or height, hence the
    // minimum of 1 by 1 below.
    const QRect place = HeaderLogoPlace(first, picture.size()).toRect();
    View<PracticeHeaderView>().ShowHeaderLogo(side, picture,
                                              QRect(place.topLeft(), place.size().expandedTo(QSize(1, 1))));
}

}  // namespace

void PracticeWait(int milliseconds) {
    // WaitInterval takes a 16-bit count, so a longer wait is cut to 32767 ms instead of wrapping
    // to a negative one.
    if (gPracticeWaitsOn && milliseconds > 0) WaitInterval(int16_t(std::min(milliseconds, 32767)));
}

void DisplayHeaderBox(bool withTexts) {
    ProcTrace trace("DisplayHeaderBox");
    for (int b = 1; b <= kHeaderBoxes; ++b) LayOutHeaderBox(b, withTexts);
}

void HideHeaderBox() {
    ProcTrace trace("HideHeaderBox");
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        TextControl& record = TheSheetRecord().HeaderBox[b];
        record.visible = record.enabled = false;
    }
    View<PracticeHeaderView>().HidePracticeHeader();
}

void DisplayHeaderPictures() {
    ProcTrace trace("DisplayHeaderPictures");
    ShowLogo(HeaderLogo::Left, gLeftImage, 1);
    ShowLogo(HeaderLogo::Right, gRightImage, 6);
}

void HideDrillBox() {
    ProcTrace trace("HideDrillBox");
    auto& records = TheSheetRecord();
    // The cover takes over the sheet's place and size. The copy comes first because it also
    // overwrites DrillBox2's visible flag, which is set next.
    records.DrillBox2 = records.DrillBox;
    records.DrillBox2.visible = true;
    records.DrillBox.visible = true;
    records.DrillBox.enabled = true;
    View<SheetBoxView>().CoverSheet();
}

void ShowDrillBox() {
    ProcTrace trace("ShowDrillBox");
    if (gDrillBoxHold) return;
    auto& records = TheSheetRecord();
    records.DrillBox2.visible = false;
    records.DrillBox.visible = true;
    records.DrillBox.enabled = true;
    View<SheetBoxView>().UncoverSheet();
}

void ShowTempMess(const QString& text, int16_t milliseconds, int16_t xOffset) {
    ProcTrace trace("ShowTempMess");
    View<SheetPrintedTextView>().PrintOnOverlay(xOffset + 300, 150, "Arial", 14, text);
    PracticeWait(milliseconds);
}

void ShowTempSectionMess(int16_t section, int16_t milliseconds) {
    ProcTrace trace("ShowTempSectionMess");
    // Stays in force until the function returns, so the wait inside ShowTempMess is covered too.
    BusyScope busy;
    HideDrillBox();
    ShowPageSectArrow(section, false);
    ShowTempMess(Tr("Chargement, section # ", "Loading, section # ") + QString::number(section), milliseconds, 0);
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
