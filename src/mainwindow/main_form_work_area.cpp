#include "mainwindow/main_form_work_area.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "core/standin_log.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_services.h"
#include "core/main_window_state.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "model/preference_store.h"
#include "drills/sheet_record.h"

#include "mainwindow/work_area_store.h"

#include "app/help_links.h"
#include "mainwindow/rink_options_form.h"
#include "tutorial/tutorial_player.h"
#include "exchange/import_review.h"
#include "logos/logo_control.h"
#include "model/practice_tables.h"
#include "sheet/practice_table.h"
#include "render/surface_services.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QLabel>
#include <QScrollBar>
#include <QToolBar>

namespace pf {

int16_t gRedisplayCount = 0;

namespace {
int32_t ColorOf(int16_t red, int16_t green, int16_t blue) {
    return int32_t(red & 0xFF) | int32_t(green & 0xFF) << 8 | int32_t(blue & 0xFF) << 16;
}

// The sheet records of the drill model: the fields' texts, fonts and places,
// the rule lines and the description of the slot.
void FillSheetRecords(int slot, const SheetControls& sheet) {
    auto& f = TheSheetRecord();
    for (int n = 1; n <= kFieldRows; ++n) {
        const auto& ints = gFieldInts[slot][n];
        const auto& strs = gFieldStrs[slot][n];
        auto& label = f.lbText[n];
        label.visible = ints[kLabelVisible] != 0;
        label.enabled = ints[kLabelEnabled] != 0;
        label.left = ints[kLabelLeft];
        label.top = ints[kLabelTop];
        label.fontSize = ints[kLabelFontSize];
        label.bold = ints[kLabelBold] != 0;
        label.italic = ints[kLabelItalic] != 0;
        label.underline = ints[kLabelUnderline] != 0;
        label.foreColor = ColorOf(ints[kLabelRed], ints[kLabelGreen], ints[kLabelBlue]);
        label.fontName = strs[kLabelFontName];
        label.text = strs[kLabelCaption];
        auto& box = f.tbText[n];
        box.visible = ints[kBoxVisible] != 0;
        box.enabled = ints[kBoxEnabled] != 0;
        box.left = ints[kBoxLeft];
        box.top = ints[kBoxTop];
        box.fontSize = ints[kBoxFontSize];
        box.bold = ints[kTextBold] != 0;
        box.italic = ints[kTextItalic] != 0;
        box.underline = ints[kTextUnderline] != 0;
        box.foreColor = ColorOf(ints[kTextRed], ints[kTextGreen], ints[kTextBlue]);
        box.width = ints[kBoxWidth];
        box.height = ints[kBoxHeight];
        box.borderStyle = ints[kBoxBorderStyle];
        box.multiLine = ints[kBoxMultiLine] != 0;
        box.fontName = strs[kBoxFontName];
        // The texts as the layout filled them: a quick redisplay keeps what was typed.
        box.text = n == kRowDescription ? QString() : sheet.tbText[n].text;
        auto& rule = f.Line1[n];
        const auto& rules = gFieldRules[slot][n];
        rule.visible = rules[kRuleVisible] != 0;
        rule.x1 = rules[kRuleX1];
        rule.y1 = rules[kRuleY1];
        rule.x2 = rules[kRuleX2];
        rule.y2 = rules[kRuleY2];
    }
    f.RTF1.textRTF = sheet.RTF1.text;
    f.RTF1.visible = gFieldInts[slot][kRowDescription][kBoxVisible] != 0;
}
}  // namespace


void ShowSheetOnMainForm() {
    ++gRedisplayCount;
    WorkAreaWindow& window = TheWorkAreaWindow();
    FillSheetRecords(gCurrentSlot, window.sheet);
    if (!gMainForm) return;
    gMainForm->ShowLaidOutSheet(window);
    if (TheWorkAreaWindow().drillBoxCovered) HideDrillBox();
    else ShowDrillBox();
}

void ReadRedisplayState() {
    RedisplayState& st = TheRedisplayState();
    st.editState = gEditState;
    st.practImportReview = gPractImportReview;
    st.collectInfoShown = gCollectInfoShown;
    st.practHeaderOn = gPractHeaderOn;
    st.headSectOn = gHeadSectOn;
    st.currentSection = gCurrentSection;
    st.logoControlOpen = gLogoControlOpen;
    st.quickPreview = gQuickPreview;
    st.formScale = gFormScale;
    st.importCat1 = gImportCat1;
    st.importCat2 = gImportCat2;
}

void ConnectWorkAreaToMainForm() {
    InstallMainFormServices();
    MainFormSide& side = MainFormWorkAreaSide();
    SetMainFormSide(&side);
    // The category arrows keep their own width; the layout sets the rest.
    if (gMainForm)
        for (int n = 1; n <= 2; ++n)
            TheWorkAreaWindow().sheet.CatArrow[n].width = gMainForm->Ctl(QString("CatArrow(%1)").arg(n))->width();
    RedisplayServices& s = WorkAreaServices();
    s.storeDisplayedSheet = [] { StoreDisplayedArray(gCurrentSlot); };
    s.areaSetupModeIdle = [] { MainFormWorkAreaSide().AreaSetupModeIdle(); };
    s.processEvents = [] { QCoreApplication::processEvents(); };
    s.checkFontName = [](QString& name) { return CheckFontName(name); };
    s.textWidth = SheetTextWidth;
    s.setDrillBoxOffset = [] { SetDrillBoxOffset(); };
    s.displayFlexGrid = [] { DisplayFlexGrid(); };
    s.displayRinkThings = [](int16_t rebuild, float zoomFactor) {
        if (gMainForm) gMainForm->DrawSheetRink(rebuild, zoomFactor);
    };
    s.scrollBarChanged = [](int16_t value) {
        if (!gMainForm) return;
        {
            const QSignalBlocker quiet(gMainForm->VScroll);
            gMainForm->VScroll->setMaximum(std::max<int>(gMainForm->VScroll->maximum(), value));
            gMainForm->VScroll->setValue(value);
        }
        gMainForm->VScroll_Change();
    };
    RinkOptionsHooks options;
    options.RedisplayWorkArea = [](int16_t full, int16_t keep, int16_t rebuild) { RedisplayWorkArea(full, keep, rebuild); };
    options.ZoomInOutRink = [](int16_t zoomIn, int16_t redisplay) { ZoomInOutRink(zoomIn, redisplay); };
    options.HideDrillBox = [] { HideDrillBox(); };
    options.TutorialOn = [] { return gTutorialOn; };
    options.SetDialogCode = [](int16_t code) { gDialogCode = code; };
    SetRinkOptionsHooks(options);
}

void SetNumberOfSeqs(int16_t slot) {
    SetNumberOfSeqs(slot, TheDrillStore(), gCurrentSequence, gCurrentSlot,
                    [](const WorkSeqView& v) { TheMainFormSide().PaintWorkSeq(v); });
}


}  // namespace pf
