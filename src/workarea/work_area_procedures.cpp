#include "workarea/work_area_procedures.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/views.h"
#include "model/preference_store.h"
#include "workarea/category_captions.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "render/rink_helpers.h"
#include "tutorial/tutorial_player.h"

namespace pf {

namespace {
void SetVariant(MainFormSide& side, const QString& name, int16_t first, const ToolVariant& v, int count) {
    for (int k = 0; k < count; ++k) {
        side.SetPicture(name, int16_t(first + k), v.pictures[k]);
        if (!v.toolTips[k].isEmpty()) side.SetToolTip(name, int16_t(first + k), v.toolTips[k]);
    }
}

void PlaceToggle(MainFormSide& side, const QString& toggle, const ControlPlace& partner) {
    ControlPlace p;
    p.name = toggle;
    p.left = ToggleLeft(partner.left, side.ControlWidth(toggle, -1));
    p.top = partner.top;
    side.PlaceControl(p);
}
}  // namespace


void SetDrillBoxOffset() {
    ProcTrace trace("SetDrillBoxOffset");
    MainFormSide& side = View<MainFormSide>();
    side.SetDrillBoxLayout(DrillBoxPlaces(side.ToolbarHeight(), gSheetScrollTop, TheWorkAreaWindow().drillBoxHeight));
}

void PositionButtons() {
    ProcTrace trace("PositionButtons");
    MainFormSide& side = View<MainFormSide>();
    for (const ControlPlace& p : FixedControlPlaces()) side.PlaceControl(p);
    for (const LinePlace& l : FixedLinePlaces()) side.PlaceLine(l);
    for (const char* name : {"TextConfigFrame", "Bold", "Italic", "Underline", "TextFontLabel", "TextSizeLabel",
                             "TextColorLabel", "EnterTextLabel", "HeadSectOn", "PractTitleLabel"})
        side.TakeButtonBoxBackColor(name);
    PlaceToggle(side, "BackSkateToggle", LineSelectPlace(7));
    PlaceToggle(side, "WithPuckToggle", LineSelectPlace(10));
    PlaceToggle(side, "ConeTireToggle", FixedPlace("Object", 4));
    ApplyToolVariants();
    ShowPuckRingTools();
}

void ShowPuckRingTools() {
    const PuckTools tools = SetUpPuckRing();
    MainFormSide& side = View<MainFormSide>();
    side.SetPicture("Object", 3, int16_t(tools.puckPicture));
    side.SetPicture("Object", 14, int16_t(tools.pilePicture));
    side.SetToolTip("Object", 3, tools.puckTip);
    side.SetToolTip("Object", 14, tools.pileTip);
}

void ApplyToolVariants() {
    MainFormSide& side = View<MainFormSide>();
    int16_t pref = 0;
    GetOnePref("SkateReculWpuck", pref, 0);
    SetVariant(side, "LineSelect", 7, BackSkateVariant(pref, gLanguage), 3);
    GetOnePref("WithPuckLine", pref, 0);
    SetVariant(side, "LineSelect", 10, WithPuckVariant(pref), 3);
    GetOnePref("ConeTireSelect", pref, 0);
    SetVariant(side, "Object", 4, ConeTireVariant(pref, gLanguage), 1);
}

void PositionDBSeqStuff() {
    ProcTrace trace("PositionDBSeqStuff");
    MainFormSide& side = View<MainFormSide>();
    if (!MainWindow().IsActive()) return;
    const ToolbarChain chain = ToolbarChainLefts(
        side.ToolbarButtonLeft(28), side.ToolbarButtonWidth(28), int16_t(MainWindow().TwipsPerPixel().width()),
        side.ToolbarChildWidth("DatabaseName"), side.ToolbarChildWidth("WorkAreaButBox"),
        side.ToolbarChildWidth("DrillSequenceBox"));
    side.PlaceToolbarChild("DatabaseName", chain.databaseName, kChainTop, -1, -1);
    side.PlaceToolbarChild("EnBanque", chain.enBanque, kChainTop, kEnBanqueWidth, kEnBanqueHeight);
    side.SetEnBanqueFont(8, false);
    side.PlaceToolbarChild("WorkAreaButBox", chain.workAreaButBox, -1, -1, -1);
    side.PlaceToolbarChild("DrillSequenceBox", chain.drillSequenceBox, -1, -1, -1);
    side.PlaceToolbarChild("SeqOptions", chain.seqOptions, kSeqOptionsTop, kSeqOptionsWidth, kSeqOptionsHeight);
}

void SetUpProperVersion() {
    ProcTrace trace("SetUpProperVersion");
    MainFormSide& side = View<MainFormSide>();
    PositionDBSeqStuff();
    if (!MainWindow().IsActive() && !gTutCreatorOn) return;
    side.SetCaption("Puckforge");
    side.ShowControl("mnuFilePrint", false, false);
    side.ShowControl("mnuFilePrintPro", true, true);
    for (const char* name : {"WorkAreaButBox", "DrillSequenceBox", "DatabaseName"}) side.ShowControl(name, true, true);
    const int16_t twips = int16_t(MainWindow().TwipsPerPixel().width());
    side.PlaceToolbarChild("WorkAreaButBox", -1, -1, PixelsToTwips(kWorkAreaButBoxPixels, twips), -1);
    side.PlaceToolbarChild("DrillSequenceBox", -1, -1, PixelsToTwips(kDrillSequenceBoxPixels, twips), -1);
    ControlPlace upDown{"DrillSequenceUpDown", -1, kDrillSequenceBoxPixels - side.UpDownWidth(), 0};
    upDown.top = -1;
    side.PlaceControl(upDown);
    const auto lefts = WorkImgLefts();
    for (int16_t i = 1; i <= kWorkAreaCount; ++i) side.PlaceWorkImg(i, lefts[i], kWorkImgTop);
    side.PaintWorkAreaCaption(WorkAreaCaption(gLanguage));
    for (int16_t button : {29, 17, 18}) side.ShowToolbarButton(button, true, true);
    side.ShowControl("mnuCreatePack", true, true);
    side.PlaceControl({"LeftArrow", -1, 280, 42});
    side.PlaceControl({"RightArrow", -1, 358, 42});
    side.ShowControl("mnuPictExport", true, true);
    DisplayWorkSeq();
    PositionButtons();
}

void DisplayWorkSeq() {
    DisplayWorkSeq(TheDrillStore(), gCurrentSlot,
                   [](const WorkSeqView& v) { View<MainFormSide>().PaintWorkSeq(v); });
}

void ClearWA(ClearedSequences cleared) {
    int16_t slot = gCurrentSlot;
    ClearWA(cleared, TheDrillStore(), slot, [] { MainWindow().AreaSetupMode(c_ModeIdle); },
            [] { View<MainFormSide>().ProcessEvents(); });
    SelectSlot(slot);
}


void SetNumberOfSeqs(int16_t slot) {
    SetNumberOfSeqs(slot, TheDrillStore(), gCurrentSequence, gCurrentSlot,
                    [](const WorkSeqView& v) { View<MainFormSide>().PaintWorkSeq(v); });
}

}  // namespace pf
