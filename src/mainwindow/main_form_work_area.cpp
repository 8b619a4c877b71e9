#include "mainwindow/main_form_work_area.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/standin_log.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "model/change_guard.h"
#include "model/drill_save.h"
#include "model/drill_store.h"
#include "model/drill_template.h"
#include "model/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "app/preference_store.h"
#include "mainwindow/sheet_controls_standin.h"
#include "practice/practice_mainwindow_standin.h"

#include "mainwindow/work_area_store.h"

#include <QCoreApplication>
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
void FillSheetRecords(int slot) {
    auto& f = mainform_standin::MainForm();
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
        // In the import review an empty category shows the import's name, set by the caller.
        const bool importName = gEditState == C_ModeImport && n <= kRowCategory2 &&
                                strs[kFieldText].isEmpty();
        if (!importName) box.text = n == kRowDescription ? QString() : strs[kFieldText];
        auto& rule = f.Line1[n];
        const auto& rules = gFieldRules[slot][n];
        rule.visible = rules[kRuleVisible] != 0;
        rule.x1 = rules[kRuleX1];
        rule.y1 = rules[kRuleY1];
        rule.x2 = rules[kRuleX2];
        rule.y2 = rules[kRuleY2];
    }
    f.RTF1.textRTF = gFieldStrs[slot][kRowDescription][kFieldText];
    f.RTF1.visible = gFieldInts[slot][kRowDescription][kBoxVisible] != 0;
}
}  // namespace

namespace {

// What the work-area procedures set on the main window.
class MainFormWorkArea : public MainFormSide {
public:
    int16_t TwipsPerPixelX() override { return gTwipsPerPixelX; }
    void SetDrillBoxLayout(const DrillBoxLayout& layout) override {
        if (!gMainForm) return;
        auto place = [](QWidget* widget, const BoxRect& r) {
            if (widget) widget->setGeometry(int(r.left), int(r.top), int(r.width), int(r.height));
        };
        place(gMainForm->DrillBox, layout.drillBox);
        place(gMainForm->TopShade, layout.topShade);
        place(gMainForm->VScroll, layout.vScroll);
    }
    void PaintWorkSeq(const WorkSeqView& view) override {
        if (gMainForm && gMainForm->DrillSequenceBox) gMainForm->DrillSequenceBox->setText(view.count);
    }
    void AreaSetupModeIdle() override {
        if (!gMainForm) return;
        int16_t idle = c_ModeIdle;
        gMainForm->AreaSetupMode(idle);
    }
    void ProcessEvents() override { QCoreApplication::processEvents(); }
};

}  // namespace

void ShowSheetOnMainForm() {
    ++gRedisplayCount;
    FillSheetRecords(gCurrentSlot);
    if (!gMainForm) return;
    gMainForm->ShowSheetOf(gCurrentSlot);
    if (TheWorkAreaWindow().drillBoxCovered) HideDrillBox();
    else ShowDrillBox();
}

void ConnectWorkAreaToMainForm() {
    static MainFormWorkArea side;
    SetMainFormSide(&side);
    WorkAreaServices().storeDisplayedSheet = [] { StoreDisplayedArray(gCurrentSlot); };
    WorkAreaServices().areaSetupModeIdle = [] { side.AreaSetupModeIdle(); };
}

void SetNumberOfSeqs(int16_t slot) {
    SetNumberOfSeqs(slot, TheDrillStore(), gCurrentSequence, gCurrentSlot,
                    [](const WorkSeqView& v) { TheMainFormSide().PaintWorkSeq(v); });
}

// The drill-open windows come with the drill banks; none is loaded before.
bool OpenWinState(int16_t, float&, float&, int16_t&) { return false; }

}  // namespace pf
