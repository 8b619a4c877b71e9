// The one entry point that brings the sheet up to date with the displayed slot.
#include "workarea/work_area_redisplay.h"

#include "exchange/import_review.h"
#include "logos/logo_control.h"
#include "model/practice_tables.h"
#include "core/error_report.h"
#include "app/help_links.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "workarea/category_captions.h"
#include "workarea/drill_box_geometry.h"
#include "model/drill_sequences.h"
#include "workarea/rink_services.h"
#include "workarea/rink_zoom.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"
#include "model/drill_store.h"
#include "render/rink_redraw.h"
#include "render/store_slots.h"
#include "model/number_text.h"
#include "core/views.h"
#include "sheet/sheet_view.h"
#include "practice/empty_section.h"
#include "practice/practice_header_box.h"
#include "practice/practice_sections.h"
#include "workarea/work_area_procedures.h"

#include <QFontMetricsF>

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
    if (!TheMainFormSide().ShowLaidOutSheet(window)) return;
    if (window.drillBoxCovered) HideDrillBox();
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

namespace {

constexpr int16_t kHourglass = 11;

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Puts back what every exit restores.
struct ExitGuard {
    WorkAreaWindow& window;
    bool busy;
    const RedisplayServices& services;
    ~ExitGuard() {
        window.mousePointer = 0;
        gBusy = busy;
        GuardedStep(ShowSheetOnMainForm);
    }
};

void ShowDrillBox(WorkAreaWindow& w) { w.drillBoxCovered = false; }
void HideDrillBox(WorkAreaWindow& w) { w.drillBoxCovered = true; }

// The sheet's controls cleared and the placeholder printed on the sheet.
void ShowEmptyPlaceholder(WorkAreaWindow& w, const EmptySectionView& view) {
    w.vScroll.visible = w.vScroll.enabled = false;
    // The category arrows keep their own width for when the sheet comes back.
    const std::array<SheetArrow, 3> arrows = w.sheet.CatArrow;
    w.sheet = SheetControls{};
    for (int n = 1; n <= 2; ++n) w.sheet.CatArrow[n].width = arrows[n].width;
    w.rinkBox.visible = w.rinkBox.enabled = false;
    w.madeWith.visible = false;
    for (const PlaceholderLine& line : view.lines) {
        w.printedOnDrillBox << line.text;
        View<SheetView>().PrintOnDrillBox(line.text, line.y, line.pointSize);
    }
    if (view.loadButtonsVisible) w.loadDrillInSeqVisible = w.loadTemplInSeqVisible = true;
}

bool SectionEmpty(int16_t slot, int16_t content, const RedisplayServices& s) {
    const bool empty = s.practSectEmpty ? s.practSectEmpty(slot)
                                        : content == kSectEmpty || content == kSectFiller || content == kSectBlank;
    return empty || content == kSectFiller;
}

void ShowEmpty(WorkAreaWindow& w, int16_t slot, const RedisplayState& st, const RedisplayServices& s) {
    if (s.showSectionEmpty) s.showSectionEmpty(slot, 0);
    else ShowEmptyPlaceholder(w, ShowSectionEmpty(slot, 0, st.editState, gLanguage));
}

void HideScrollBar(WorkAreaWindow& w, const RedisplayServices& s) {
    int16_t max = 0;
    SetUpVScrollBar(w.vScroll, 0, max, 0, w.drillBoxHeight, s.setDrillBoxOffset);
}

void LogoNotify(const RedisplayState& st, const RedisplayServices& s) {
    if (st.logoControlOpen == -1) Call(s.logoDrillChanged);
}

void LayOutRinkStep(WorkAreaWindow& w, int16_t slot, bool full, RinkSurface surface, const RedisplayState& st,
                    const RedisplayServices& s) {
    RinkStepServices rs;
    rs.initRinkInfo = [slot] { InitSlotRinkInfo(slot); };
    rs.rescale = [slot](float f) { RescaleSlot(slot, f); };
    rs.displayRinkThings = s.displayRinkThings;
    rs.processEvents = s.processEvents;
    rs.hideScrollBar = [&w, &s] { HideScrollBar(w, s); };
    rs.geometry = &TheDrillStore();
    RinkStepInput in;
    in.slot = slot;
    in.full = full;
    in.editState = st.editState;
    in.surface = surface;
    in.formScale = st.formScale;
    in.drillBoxWidth = w.drillBoxWidth;
    in.drillBoxHeight = w.drillBoxHeight;
    in.madeWithWidth = w.madeWithWidth;
    const RinkStepResult r = LayOutRink(SlotRinkInfo(slot), in, rs, w.rinkBox, w.madeWith);
    w.topShadeVisible = r.topShadeVisible;
}

void LayOutFields(WorkAreaWindow& w, int16_t slot, int16_t content, bool full, const RedisplayState& st,
                  const RedisplayServices& s) {
    const RinkInfoTexts& info = SlotRinkInfo(slot);
    FieldLayoutContext c;
    c.full = full;
    c.editState = st.editState;
    c.contentCode = content;
    c.rinkShown = RinkShown(info[3], info[4]);
    c.sectionHeaderShown =
        SectionHeaderShown(st.editState, st.headSectOn, c.rinkShown, slot, st.practHeaderOn, content);
    c.slot = slot;
    c.practHeaderOn = st.practHeaderOn;
    c.practImportReview = st.practImportReview;
    c.collectInfoShown = st.collectInfoShown;
    c.currentSection = st.currentSection;
    c.formScale = st.formScale;
    c.importCat1 = st.importCat1;
    c.importCat2 = st.importCat2;
    c.checkFontName = s.checkFontName;
    if (full && content != 1) {
        const FieldRecords first = ReadFieldRecords(FirstSequenceSlot(slot));
        c.firstSeqCat1 = first[1].strs[4];
        c.firstSeqCat2 = first[2].strs[4];
    }
    FieldRecords rows = ReadFieldRecords(slot);
    LayoutSheetFields(rows, c, w.sheet);
    WriteFieldRecords(slot, rows);
}

void SetScrollBar(WorkAreaWindow& w, int16_t position, const RedisplayServices& s) {
    gTmpVarA = 40;
    const double templateHeight = ReadNumber(SlotRinkInfo(gCurrentSlot)[20]);
    if (templateHeight != 0) {
        const int16_t before = w.vScroll.visible ? w.vScroll.value : -1;
        int16_t max = ToInt16(templateHeight);
        SetUpVScrollBar(w.vScroll, -1, max, position, w.drillBoxHeight, s.setDrillBoxOffset);
        gTmpVarA = 41;
        if (w.vScroll.value != before && s.scrollBarChanged && !gBusy) s.scrollBarChanged(w.vScroll.value);
        gTmpVarA = 42;
    } else {
        gTmpVarA = 43;
        HideScrollBar(w, s);
        gTmpVarA = 45;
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
    font.setPointSizeF(std::max(1.0, points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont SheetQtFont(const SheetFont& f) { return SheetQtFont(f.name, f.size, f.bold, f.italic, f.underline); }

double SheetTextWidth(const SheetFont& f, const QString& text) {
    return QFontMetricsF(SheetQtFont(f)).horizontalAdvance(text);
}

void RedrawShownRink(RinkSurface surface, float zoomFactor) {
    const RedisplayServices& s = WorkAreaServices();
    if (s.displayRinkThings) s.displayRinkThings(surface, zoomFactor);
}

RedisplayServices& WorkAreaServices() {
    static RedisplayServices services = [] {
        RedisplayServices s;
        s.refreshState = ReadRedisplayState;
        return s;
    }();
    return services;
}

WorkAreaWindow& TheWorkAreaWindow() {
    static WorkAreaWindow window;
    return window;
}

RedisplayState& TheRedisplayState() {
    static RedisplayState state;
    return state;
}

CaptionContext WorkAreaCaptionContext() {
    const RedisplayState& st = TheRedisplayState();
    const RedisplayServices& s = WorkAreaServices();
    CaptionContext c;
    c.quickPreview = st.quickPreview;
    c.editState = st.editState;
    c.practImportReview = st.practImportReview;
    c.sequenceNumber = [](int16_t slot) { return TheDrillStore().Header(slot, 0); };
    c.readRows = ReadFieldRecords;
    c.writeRows = WriteFieldRecords;
    c.firstDrillSection = [](int16_t slot) {
        // Walks back to the section that holds sequence 1 of the drill.
        DrillStoreAccess& store = TheDrillStore();
        const int16_t code = store.Header(slot, 0);
        if (code == 0 || code == 99) return int16_t(0);
        for (int16_t k = slot; k >= 1; --k) {
            const int16_t c0 = store.Header(k, 0);
            if (c0 < 2 || c0 == 99) return k;
        }
        return int16_t(0);
    };
    c.textWidth = s.textWidth;
    c.checkFontName = s.checkFontName;
    return c;
}

QString DescLineCaption(bool linesOnlyShown, int16_t language, const QString& current) {
    if (language == 1)
        return linesOnlyShown ? "Description Mode normale" : "Description avec LIGNE seulement";
    if (language == 2) return linesOnlyShown ? "Description Normal mode" : "Description with LINES only";
    return current;
}

void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface) {
    ProcTrace trace("RedisplayWorkArea");
    WorkAreaWindow& w = TheWorkAreaWindow();
    const RedisplayServices& s = WorkAreaServices();
    Call(s.refreshState);
    const RedisplayState& st = TheRedisplayState();
    ExitGuard guard{w, gBusy, s};
    w.mousePointer = kHourglass;
    gStepMarker.clear();
    gTmpVarA = gTmpVarB = 0;
    w.loadDrillInSeqVisible = w.loadTemplInSeqVisible = false;
    const bool full = refill.full;
    const bool practice = st.editState == c_ModePractice;
    const int16_t slot = gCurrentSlot;
    if (practice && st.practImportReview == 0) w.practSaveDrillEnabled = true;

    const int16_t content = TheDrillStore().Header(slot, 0);
    View<SheetView>().ClsDrillBox();
    if (full && practice) HideDrillBox(w);
    CheckCatTitlPosi(slot, WorkAreaCaptionContext());

    if (slot == 1 && st.practHeaderOn != 0) {
        if (SectionEmpty(slot, content, s)) {
            w.topShadeVisible = false;
            ShowEmpty(w, slot, st, s);
            ShowDrillBox(w);
            return;
        }
        w.printedOnDrillBox.clear();
        w.topShadeVisible = false;
        w.rinkBox.visible = w.rinkBox.enabled = false;
        w.madeWith.visible = false;
        if (full && gZoomedIn == 0) {
            HideScrollBar(w, s);
            Call(s.displayFlexGrid);
        }
        if (s.displayHeaderBox) s.displayHeaderBox(full);
        Call(s.displayHeaderPictures);
        Call(s.displayFlexGrid);
    } else {
        w.printedOnDrillBox.clear();
        Call(s.hideHeaderBox);
        if (SectionEmpty(slot, content, s)) {
            w.topShadeVisible = !practice;
            ShowEmpty(w, slot, st, s);
            if (st.editState == c_ModeIdle) {
                ShowDrillBox(w);
                LogoNotify(st, s);
                return;
            }
        } else {
            LayOutRinkStep(w, slot, full, surface, st, s);
        }
    }

    if (ZoomAllowed(st.editState) && gZoomedIn != 0) {
        if (drillBox == DrillBoxAfter::Shown) ShowDrillBox(w);
        LogoNotify(st, s);
        return;
    }

    LayOutFields(w, slot, content, full, st, s);
    if (full && gZoomedIn == 0) SetScrollBar(w, refill.scrollPosition, s);
    if (practice && s.showPageSectArrow) s.showPageSectArrow(slot, full ? 0 : 1);
    if (full) Call(s.setDrillBoxOffset);
    gStepMarker = "Rink Done";
    if (drillBox == DrillBoxAfter::Shown) ShowDrillBox(w);
    w.mnuDescLineCaption = DescLineCaption(w.sheet.tbText[kLinesOnlyField].visible, gLanguage, w.mnuDescLineCaption);
    LogoNotify(st, s);
}

namespace {

// The zoom's view of the work area.
class WorkAreaZoomWindow : public ZoomWindow {
public:
    WorkAreaZoomWindow(WorkAreaWindow& w, const RedisplayServices& s) : w_(w), s_(s) {}
    void StoreDisplayedSheet() override { Call(s_.storeDisplayedSheet); }
    bool ScrollBarVisible() override { return w_.vScroll.visible; }
    int16_t ScrollBarValue() override { return w_.vScroll.value; }
    void ShowScrollBarAt(int16_t value) override {
        w_.vScroll.visible = w_.vScroll.enabled = true;
        const int16_t before = w_.vScroll.value;
        w_.vScroll.value = std::clamp(value, w_.vScroll.min, std::max(w_.vScroll.min, w_.vScroll.max));
        if (w_.vScroll.value != before && s_.scrollBarChanged && !gBusy) s_.scrollBarChanged(w_.vScroll.value);
    }
    void HideScrollBar() override { w_.vScroll.visible = w_.vScroll.enabled = false; }
    void SetZoomButton(int16_t picture, bool pressed, const QString& tip) override {
        w_.zoomButtonPicture = picture;
        w_.zoomButtonPressed = pressed;
        w_.zoomButtonTip = tip;
    }
    void HideTopShade() override { w_.topShadeVisible = false; }
    void SetDrillBoxOffset() override { Call(s_.setDrillBoxOffset); }
    void AreaSetupModeIdle() override { Call(s_.areaSetupModeIdle); }
    void SetDrillBoxBackColor(uint32_t color) override { w_.drillBoxBackColor = color; }
    void HideDisplay() override {
        for (auto& l : w_.sheet.lbText) l.visible = l.enabled = false;
        for (auto& b : w_.sheet.tbText) b.visible = b.enabled = false;
        for (auto& r : w_.sheet.Line1) r.visible = false;
        for (auto& a : w_.sheet.CatArrow) a.visible = a.enabled = false;
        w_.sheet.RTF1.visible = w_.sheet.RTF1.enabled = false;
        w_.rinkBox.visible = w_.rinkBox.enabled = false;
        w_.madeWith.visible = false;
        Call(s_.hideHeaderBox);
    }
    void HideDrillBox() override { w_.drillBoxCovered = true; }
    void ProcessEvents() override { Call(s_.processEvents); }
    void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface) override {
        pf::RedisplayWorkArea(refill, drillBox, surface);
    }
    void LeaveZoomGeometry() override { gRinkZoomMemory.Leave(TheDrillStore()); }

private:
    WorkAreaWindow& w_;
    const RedisplayServices& s_;
};

}  // namespace

void ZoomInOutRink(RinkZoom zoom, bool redisplay) {
    WorkAreaZoomWindow window(TheWorkAreaWindow(), WorkAreaServices());
    ZoomInOutRink(zoom, redisplay, window);
}

}  // namespace pf
