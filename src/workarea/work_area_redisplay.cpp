// The one entry point that brings the sheet up to date with the displayed slot.
#include "workarea/work_area_redisplay.h"

#include "exchange/import_review.h"
#include "logos/logo_control.h"
#include "model/practice_tables.h"
#include "core/error_report.h"
#include "app/help_links.h"
#include "drills/drill_save.h"

#include "core/call_trace.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "workarea/category_captions.h"
#include "workarea/drill_box_geometry.h"
#include "model/drill_sequences.h"
#include "workarea/rink_services.h"
#include "workarea/rink_zoom.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"
#include "model/drill_store.h"
#include "model/slot_shown.h"
#include "render/rink_redraw.h"
#include "render/store_slots.h"
#include "model/number_text.h"
#include "core/views.h"
#include "sheet/description.h"
#include "sheet/practice_table.h"
#include "sheet/sheet_view.h"
#include "practice/empty_section.h"
#include "practice/practice_header_box.h"
#include "practice/practice_navigation.h"
#include "practice/practice_sections.h"
#include "workarea/work_area_procedures.h"

#include <QFontMetricsF>

namespace pf {

namespace {

// Counts showings of the sheet, not layouts: ShowSheetOnMainForm raises it even when there is no
// window to show on.
int16_t gRedisplayCount = 0;

// Packs red into the lowest byte, then green, then blue, and cuts each to 8 bits. Red 255, green
// 128, blue 0 gives 255 + 128 * 256 = 33023; a component of 256 would count as 0.
int32_t ColorOf(int16_t red, int16_t green, int16_t blue) {
    return int32_t(red & 0xFF) | int32_t(green & 0xFF) << 8 | int32_t(blue & 0xFF) << 16;
}

// The sheet records of the drill model: the fields' texts, fonts and places,
// the rule lines and the description of the slot; which controls are shown
// and usable, and the scroll bar, are what the layout decided, so that a later
// showing of the records (the rink's size, a sheet height) shows the sheet as
// laid out.
void FillSheetRecords(int slot, const WorkAreaWindow& window) {
    const SheetControls& sheet = window.sheet;
    auto& f = TheSheetRecord();
    for (int n = 1; n <= kFieldRows; ++n) {
        // Places, fonts and colours come from the slot's stored columns, while the shown and
        // enabled flags and the box texts come from the laid-out sheet. The slot passed in must
        // therefore be the one the sheet was laid out for.
        const auto& ints = gFieldInts[slot][n];
        const auto& strs = gFieldStrs[slot][n];
        auto& label = f.lbText[n];
        label.visible = sheet.lbText[n].visible;
        label.enabled = sheet.lbText[n].enabled;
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
        box.visible = sheet.tbText[n].visible;
        box.enabled = sheet.tbText[n].enabled;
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
    // The description travels as rich text here, which is why its row in the loop above gets an
    // empty plain text.
    f.RTF1.textRTF = sheet.RTF1.text;
    f.RTF1.visible = sheet.RTF1.visible;
    f.RTF1.enabled = sheet.RTF1.enabled;
    for (int n = 1; n <= 2; ++n) {
        f.CatArrow[n].visible = sheet.CatArrow[n].visible;
        f.CatArrow[n].enabled = sheet.CatArrow[n].enabled;
    }
    f.RinkBox.visible = window.rinkBox.visible;
    f.RinkBox.enabled = window.rinkBox.enabled;
    f.VScroll = window.vScroll;
}
}  // namespace

int16_t RedisplayCount() { return gRedisplayCount; }

// These three content codes make RedisplayWorkArea print a placeholder instead of laying out a
// rink.
bool SectionEmpty(int16_t content) {
    return content == kSectEmpty || content == kSectFiller || content == kSectBlank;
}

bool SlotShowsNothing() { return SectionEmpty(TheDrillStore().Header(gCurrentSlot, 0)); }

// The records are filled before the view is asked to show them, so they are up to date even
// without a window. Only when the view reports success is the covered flag turned into a real
// hiding or showing of the drill box.
void ShowSheetOnMainForm() {
    ++gRedisplayCount;
    WorkAreaWindow& window = TheWorkAreaWindow();
    FillSheetRecords(gCurrentSlot, window);
    if (!View<MainFormSide>().ShowLaidOutSheet(window)) return;
    if (window.drillBoxCovered) HideDrillBox();
    else ShowDrillBox();
}

namespace {

constexpr int16_t kHourglass = 11;

// Puts back what every exit restores.
struct ExitGuard {
    WorkAreaWindow& window;
    // The busy state found on entry, put back on exit whatever the steps in between did to it.
    bool busy;
    // Runs on each return of RedisplayWorkArea, early ones included, and when an exception unwinds
    // it. Busy is restored before the sheet is shown, so the showing runs under the caller's busy
    // state.
    ~ExitGuard() {
        window.mousePointer = 0;
        RestoreBusy(busy);
        GuardedStep(ShowSheetOnMainForm);
    }
};

// These two overloads only set a flag. The box itself changes once, when the exit guard shows the
// sheet, so covering and uncovering within one redisplay does not reach the window.
void ShowDrillBox(WorkAreaWindow& w) { w.drillBoxCovered = false; }
void HideDrillBox(WorkAreaWindow& w) { w.drillBoxCovered = true; }

// The sheet's controls cleared and the placeholder printed on the sheet.
void ShowEmptyPlaceholder(WorkAreaWindow& w, const EmptySectionView& view) {
    w.vScroll.visible = w.vScroll.enabled = false;
    // The category arrows keep their own width for when the sheet comes back.
    const std::array<SheetArrow, 3> arrows = w.sheet.CatArrow;
    // Default controls have their visible and enabled flags false, so this one assignment hides
    // the fields, rules and arrows. It also drops their texts and fonts, which a quick redisplay
    // would otherwise keep.
    w.sheet = SheetControls{};
    for (int n = 1; n <= 2; ++n) w.sheet.CatArrow[n].width = arrows[n].width;
    w.rinkBox.visible = w.rinkBox.enabled = false;
    w.madeWith.visible = false;
    for (const PlaceholderLine& line : view.lines) {
        w.printedOnDrillBox << line.text;
        View<SheetPrintedTextView>().PrintOnDrillBox(line.text, line.y, line.pointSize);
    }
    // The buttons are only ever turned on here; RedisplayWorkArea turns both off at its start.
    if (view.loadButtonsVisible) w.loadDrillInSeqVisible = w.loadTemplInSeqVisible = true;
}

void ShowEmpty(WorkAreaWindow& w, int16_t slot) {
    ShowEmptyPlaceholder(w, ShowSectionEmpty(slot, false, gEditState, gLanguage));
}

void HideScrollBar(WorkAreaWindow& w) {
    int16_t max = 0;
    SetUpVScrollBar(w.vScroll, false, max, 0, w.drillBoxHeight);
}

void LayOutRinkStep(WorkAreaWindow& w, int16_t slot, bool full, RinkSurface surface) {
    // While zoomed the scroll bar belongs to the zoom, which shows and hides it through
    // WorkAreaZoomWindow, so it is left alone then.
    if (full && gZoomedIn == 0) HideScrollBar(w);
    RinkStepInput in;
    in.slot = slot;
    in.full = full;
    in.editState = gEditState;
    in.surface = surface;
    in.formScale = MainWindow().Scale();
    in.drillBoxWidth = w.drillBoxWidth;
    in.drillBoxHeight = w.drillBoxHeight;
    in.madeWithWidth = w.madeWithWidth;
    // The rink box and the made-with label are updated in place; only the top shade comes back in
    // the result.
    const RinkStepResult r = LayOutRink(SlotRinkInfo(slot), in, w.rinkBox, w.madeWith);
    w.topShadeVisible = r.topShadeVisible;
}

void LayOutFields(WorkAreaWindow& w, int16_t slot, int16_t content, bool full) {
    const RinkInfoTexts& info = SlotRinkInfo(slot);
    FieldLayoutContext c;
    c.full = full;
    c.editState = gEditState;
    c.contentCode = content;
    c.rinkShown = RinkShown(info[3], info[4]);
    // Needs rinkShown, so it has to follow the line above.
    c.sectionHeaderShown = SectionHeaderShown(gEditState, gHeadSectOn, c.rinkShown, slot, gPractHeaderOn, content);
    c.slot = slot;
    c.practHeaderOn = gPractHeaderOn;
    c.practImportReview = gPractImportReview;
    c.collectInfoShown = gCollectInfoShown;
    c.currentSection = gCurrentSection;
    c.formScale = MainWindow().Scale();
    c.importCat1 = gImportCats.Cat1;
    c.importCat2 = gImportCats.Cat2;
    // A quick redisplay, or content code 1, leaves the two first-sequence texts empty in the
    // context.
    if (full && content != 1) {
        // A later sequence shows the categories of its drill's sequence 1, where
        // CheckCatTitlPosi takes them: in a practice, the drill's first
        // section, which the work areas' slot arithmetic does not give.
        int16_t firstSlot = PracticeSectionsShown() ? FirstDrillSection(slot) : FirstSequenceSlot(slot);
        // Zero means no first section or sequence was found; the slot then supplies its own
        // categories.
        if (firstSlot == 0) firstSlot = slot;
        const FieldRecords first = ReadFieldRecords(firstSlot);
        c.firstSeqCat1 = first[1].strs[4];
        c.firstSeqCat2 = first[2].strs[4];
    }
    // The layout fills defaults into this copy of the rows, and writing it back stores them in the
    // slot. FillSheetRecords takes places and fonts from the stored columns, so without the
    // write-back the shown sheet would miss those defaults.
    FieldRecords rows = ReadFieldRecords(slot);
    LayoutSheetFields(rows, c, w.sheet);
    WriteFieldRecords(slot, rows);
}

void SetScrollBar(WorkAreaWindow& w, int16_t position) {
    // The numbers put in gReportValues.A mark how far this step got: 40 to 42 when the bar is
    // shown, 43 and 45 when it is hidden.
    gReportValues.A = 40;
    const double templateHeight = ReadNumber(SlotRinkInfo(gCurrentSlot)[20]);
    // A template height of zero means there is nothing to scroll, and the bar is hidden.
    if (templateHeight != 0) {
        // A hidden bar counts as -1, so one that appears at 0 is still reported as moved: 0
        // differs from -1. A bar already visible at 0 that stays there reports nothing.
        const int16_t before = w.vScroll.visible ? w.vScroll.value : -1;
        int16_t max = ToInt16(templateHeight);
        SetUpVScrollBar(w.vScroll, true, max, position, w.drillBoxHeight);
        gReportValues.A = 41;
        // Setting the value in the state raises no event by itself, so the window is told here,
        // except while the program is busy.
        if (w.vScroll.value != before && !gBusy) View<MainFormSide>().ScrollBarMoved(w.vScroll.value);
        gReportValues.A = 42;
    } else {
        gReportValues.A = 43;
        HideScrollBar(w);
        gReportValues.A = 45;
    }
}

}  // namespace

void DrawDisplayedRink(BoxCanvas& box, RinkSurface surface, float zoomFactor) {
    RinkDraw dc;
    dc.slot = StoreSlot(gCurrentSlot);
    dc.box = &box;
    DisplayRinkThings(dc, gCurrentSlot, false, surface, zoomFactor);
}

QFont SheetQtFont(const QString& name, double points, bool bold, bool italic, bool underline) {
    QString face = name;
    QFont font(CheckFontName(face));
    // Qt requires a point size above zero, so a stored size of 0 or less becomes 1.
    font.setPointSizeF(std::max(1.0, points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont SheetQtFont(const SheetFont& f) { return SheetQtFont(f.name, f.size, f.bold, f.italic, f.underline); }

double SheetTextWidth(const SheetFont& f, const QString& text) {
    // This is the advance width, so trailing spaces count, unlike in a tight bounding box.
    return QFontMetricsF(SheetQtFont(f)).horizontalAdvance(text);
}

void RedrawShownRink(RinkSurface surface, float zoomFactor) {
    View<MainFormSide>().DrawSheetRink(surface, zoomFactor);
}

WorkAreaWindow& TheWorkAreaWindow() {
    // Created on the first call and kept until the program ends. Redisplay and zoom share this one
    // state, and a quick redisplay relies on what the previous one left in it.
    static WorkAreaWindow window;
    return window;
}

// The caption names the mode the command would switch to, not the present one: with lines only
// shown, it offers the normal mode. A language other than 1 or 2 keeps the current caption.
QString DescLineCaption(bool linesOnlyShown, int16_t language, const QString& current) {
    if (language == 1)
        return linesOnlyShown ? "Description mode normal" : "Description avec LIGNE seulement";
    if (language == 2) return linesOnlyShown ? "Description Normal mode" : "Description with LINES only";
    return current;
}

void RedisplaySlotOfMode() {
    // The slot has to be settled first, because the redisplay lays out whatever gCurrentSlot
    // holds.
    ShowSlotOfMode();
    MarkDescriptionUnchanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

// Goes through the header page, the placeholder or the rink, then the fields, scroll bar and
// arrows. A full refill also redoes fonts, captions and texts; a quick one keeps typed text and
// the scroll bar. An empty section in idle mode and a zoomed rink end the work early, and the
// guard still shows the result.
void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface) {
    ProcTrace trace("RedisplayWorkArea");
    WorkAreaWindow& w = TheWorkAreaWindow();
    // Must be built before the state is touched, since it records gBusy and its destructor is what
    // shows the sheet.
    ExitGuard guard{w, gBusy};
    w.mousePointer = kHourglass;
    MarkStep(QString());
    gReportValues.A = gReportValues.B = 0;
    w.loadDrillInSeqVisible = w.loadTemplInSeqVisible = false;
    const bool full = refill.full;
    const bool practice = gEditState == c_ModePractice;
    const int16_t slot = gCurrentSlot;
    if (practice && !gPractImportReview) w.practSaveDrillEnabled = true;

    const int16_t content = TheDrillStore().Header(slot, 0);
    View<SheetPrintedTextView>().ClsDrillBox();
    // From here the box stays covered unless a later step uncovers it, so a caller passing
    // something other than DrillBoxAfter::Shown normally gets it back covered.
    if (full && practice) HideDrillBox(w);
    // Comes before the fields are read, so that LayOutFields sees the categories and title in
    // their compact form.
    CheckCatTitlPosi(slot);

    // With the practice header on, slot 1 is the header page: it has a header box, pictures and a
    // grid in place of a rink.
    if (slot == 1 && gPractHeaderOn != 0) {
        if (SectionEmpty(content)) {
            w.topShadeVisible = false;
            ShowEmpty(w, slot);
            // The placeholder is uncovered whatever the drillBox argument asks.
            ShowDrillBox(w);
            return;
        }
        w.printedOnDrillBox.clear();
        w.topShadeVisible = false;
        w.rinkBox.visible = w.rinkBox.enabled = false;
        w.madeWith.visible = false;
        if (full && gZoomedIn == 0) {
            HideScrollBar(w);
            DisplayFlexGrid();
        }
        DisplayHeaderBox(full);
        DisplayHeaderPictures();
        DisplayFlexGrid();
    } else {
        w.printedOnDrillBox.clear();
        HideHeaderBox();
        if (SectionEmpty(content)) {
            w.topShadeVisible = !practice;
            ShowEmpty(w, slot);
            // Only idle mode stops at the placeholder. Other modes carry on, and the fields are
            // laid out on the sheet that ShowEmpty has just cleared.
            if (gEditState == c_ModeIdle) {
                ShowDrillBox(w);
                LogoControl_DrillChanged_Message();
                return;
            }
        } else {
            LayOutRinkStep(w, slot, full, surface);
        }
    }

    // A zoomed rink fills the view alone, so the fields, scroll bar and page arrows are skipped;
    // laying them out would bring back what HideDisplay hid.
    if (ZoomAllowed(gEditState) && gZoomedIn != 0) {
        if (drillBox == DrillBoxAfter::Shown) ShowDrillBox(w);
        LogoControl_DrillChanged_Message();
        return;
    }

    LayOutFields(w, slot, content, full);
    if (full && gZoomedIn == 0) SetScrollBar(w, refill.scrollPosition);
    if (practice) ShowPageSectArrow(slot, !full);
    // Follows the scroll bar step, since the offset is worked out from the sheet's scroll top.
    if (full) SetDrillBoxOffset();
    MarkStep("Rink Done");
    if (drillBox == DrillBoxAfter::Shown) ShowDrillBox(w);
    // Reads the visibility that LayOutFields has just given the lines-only field, so it cannot
    // move above that step.
    w.mnuDescLineCaption = DescLineCaption(w.sheet.tbText[kLinesOnlyField].visible, gLanguage, w.mnuDescLineCaption);
    LogoControl_DrillChanged_Message();
}

namespace {

// The zoom's view of the work area.
class WorkAreaZoomWindow : public ZoomWindow {
public:
    explicit WorkAreaZoomWindow(WorkAreaWindow& w) : w_(w) {}
    void StoreDisplayedSheet() override { StoreDisplayedArray(gCurrentSlot); }
    bool ScrollBarVisible() override { return w_.vScroll.visible; }
    int16_t ScrollBarValue() override { return w_.vScroll.value; }
    void ShowScrollBarAt(int16_t value) override {
        w_.vScroll.visible = w_.vScroll.enabled = true;
        // Unlike SetScrollBar, this compares with the old value even if the bar was hidden, so
        // showing it again at the same value reports no move.
        const int16_t before = w_.vScroll.value;
        // std::clamp is undefined when its upper bound lies below the lower one, so the upper
        // bound is raised to min first. With min 0, max -5 and value 10, the bounds become 0 and 0
        // and the bar stands at 0.
        w_.vScroll.value = std::clamp(value, w_.vScroll.min, std::max(w_.vScroll.min, w_.vScroll.max));
        if (w_.vScroll.value != before && !gBusy) View<MainFormSide>().ScrollBarMoved(w_.vScroll.value);
    }
    void HideScrollBar() override { w_.vScroll.visible = w_.vScroll.enabled = false; }
    void SetZoomButton(int16_t picture, bool pressed, const QString& tip) override {
        // The picture is only kept in the window state; the view is given the pressed flag and the
        // tip.
        w_.zoomButtonPicture = picture;
        w_.zoomButtonPressed = pressed;
        w_.zoomButtonTip = tip;
        View<MainFormSide>().ShowZoomButton(pressed, tip);
    }
    void HideTopShade() override { w_.topShadeVisible = false; }
    // The pf:: prefix is essential: without it the name would find this member and call itself
    // without end. The same holds for RedisplayWorkArea below.
    void SetDrillBoxOffset() override { pf::SetDrillBoxOffset(); }
    void AreaSetupModeIdle() override { MainWindow().AreaSetupMode(c_ModeIdle); }
    void SetDrillBoxBackColor(uint32_t color) override { w_.drillBoxBackColor = color; }
    // Clears flags only. Texts, fonts and places stay in the sheet, unlike after
    // ShowEmptyPlaceholder, and the controls disappear at the next showing of the sheet.
    void HideDisplay() override {
        for (auto& l : w_.sheet.lbText) l.visible = l.enabled = false;
        for (auto& b : w_.sheet.tbText) b.visible = b.enabled = false;
        for (auto& r : w_.sheet.Line1) r.visible = false;
        for (auto& a : w_.sheet.CatArrow) a.visible = a.enabled = false;
        w_.sheet.RTF1.visible = w_.sheet.RTF1.enabled = false;
        w_.rinkBox.visible = w_.rinkBox.enabled = false;
        w_.madeWith.visible = false;
        HideHeaderBox();
    }
    // Sets the flag alone, like the local overload above; the box is really covered when the sheet
    // is next shown.
    void HideDrillBox() override { w_.drillBoxCovered = true; }
    void ProcessEvents() override { View<MainFormSide>().ProcessEvents(); }
    void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface) override {
        pf::RedisplayWorkArea(refill, drillBox, surface);
    }
    void LeaveZoomGeometry() override { ZoomState().gRinkZoomMemory.Leave(TheDrillStore()); }

private:
    WorkAreaWindow& w_;
};

}  // namespace

void ZoomInOutRink(RinkZoom zoom, bool redisplay) {
    // The adapter lives only for this call and holds just a reference; what must last between
    // zooms is kept in the shared window state and in ZoomState.
    WorkAreaZoomWindow window(TheWorkAreaWindow());
    ZoomInOutRink(zoom, redisplay, window);
}

}  // namespace pf
