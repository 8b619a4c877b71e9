// The sheet record on the sheet's controls (sheet/sheet_view.h): which are
// shown, the rink box's place and the scroll bar. Texts and fonts are the
// work-area layout's to show.
#include "drills/sheet_display.h"

#include "core/views.h"
#include "drills/sheet_record.h"
#include "platform/picture_box.h"
#include "platform/rich_text.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace pf {

namespace {

// A null control is passed over, so callers can hand in sheet lookups unchecked. The enabled state
// is set first, so a control that appears already has it.
void ShowAs(QWidget* control, bool visible, bool enabled) {
    if (!control) return;
    control->setEnabled(enabled);
    control->setVisible(visible);
}

}  // namespace

// Copies one way, from the record to the controls, and leaves the record as it is. Without a sheet
// nothing is touched.
void ShowSheetRecord() {
    SheetView& sheet = View<SheetView>();
    if (!sheet.Sheet()) return;
    const SheetRecord& r = TheSheetRecord();
    for (int n = 1; n <= 25; ++n) {
        ShowAs(sheet.FieldLabel(n), r.lbText[n].visible, r.lbText[n].enabled);
        ShowAs(sheet.Field(n), r.tbText[n].visible, r.tbText[n].enabled);
    }
    for (int n = 1; n <= 36; ++n) ShowAs(sheet.HeaderBox(n), r.HeaderBox[n].visible, r.HeaderBox[n].enabled);
    for (int n = 1; n <= 2; ++n) ShowAs(sheet.CategoryArrow(n), r.CatArrow[n].visible, r.CatArrow[n].enabled);
    ShowAs(sheet.Description(), r.RTF1.visible, r.RTF1.enabled);
    ShowAs(sheet.MadeWith(), r.MadeWith.visible, true);
    PictureBox* rink = sheet.RinkBox();
    // A width or height of 0 leaves the box where it was, though its visibility is still applied
    // below. The record's top does not include scrolling: top 300 with the sheet scrolled by 120
    // places the box at 180.
    if (rink && r.RinkBox.width > 0 && r.RinkBox.height > 0)
        rink->setGeometry(r.RinkBox.left, r.RinkBox.top - gSheetScrollTop, r.RinkBox.width, r.RinkBox.height);
    ShowAs(rink, r.RinkBox.visible, r.RinkBox.enabled);
    ShowAs(sheet.Logo(HeaderLogo::Left), r.LeftImageVisible, true);
    ShowAs(sheet.Logo(HeaderLogo::Right), r.RightImageVisible, true);
    QScrollBar* bar = sheet.ScrollBar();
    if (!bar) return;
    // Setting range and value makes the bar emit signals; blocked, they cannot start a scroll
    // halfway through this update.
    const QSignalBlocker quiet(bar);
    // The upper end is never below the lower: min 0 with max -40 gives the range 0 to 0.
    bar->setRange(r.VScroll.min, std::max(r.VScroll.min, r.VScroll.max));
    bar->setSingleStep(r.VScroll.smallChange);
    bar->setPageStep(r.VScroll.largeChange);
    // The value must follow the range, because the bar clamps it to the range in force.
    bar->setValue(r.VScroll.value);
    ShowAs(bar, r.VScroll.visible, r.VScroll.enabled);
}

}  // namespace pf
