/*
 * Puts the main window's toolbar, palette and sequence indicator in place, through whatever
 * MainFormSide view is installed. Positions, pictures and tips come from tables and functions
 * elsewhere; the code here feeds them the window's current sizes, the preferences and the
 * language, and passes the results on. SetUpProperVersion is the widest path: it runs the toolbar
 * chain, then the menus and boxes, and ends with DisplayWorkSeq and PositionButtons, which in turn
 * applies the tool variants and puck tools. The sequence procedures are thin wrappers that hand
 * the shared drill store, the current slot globals and painting callbacks to overloads taking them
 * as arguments.
 */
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

using enum LayoutControl;

namespace {
// Fills count consecutive indexes from first on, so first 7 with count 3 sets 7, 8 and 9. A
// variant with an empty tip leaves the control's present tooltip alone.
void SetVariant(MainFormSide& side, LayoutControl control, int16_t first, const ToolVariant& v, int count) {
    for (int k = 0; k < count; ++k) {
        side.SetPicture(control, int16_t(first + k), v.pictures[k]);
        if (!v.toolTips[k].isEmpty()) side.SetToolTip(control, int16_t(first + k), v.toolTips[k]);
    }
}

void PlaceToggle(MainFormSide& side, const TogglePartner& toggle) {
    const ControlPlace& partner = toggle.partner;
    // The partner's place is read from the table entry, not from the window; only the toggle's own
    // width is asked of the window, because its left depends on it.
    side.PlaceControl({toggle.toggle, -1, ToggleLeft(partner.left, side.ControlWidth(toggle.toggle, -1)), partner.top});
}
}  // namespace


void SetDrillBoxOffset() {
    ProcTrace trace("SetDrillBoxOffset");
    MainFormSide& side = View<MainFormSide>();
    // The places are worked out from the scroll top and box height held at this moment, so a
    // change to either shows only after another call.
    side.SetDrillBoxLayout(DrillBoxPlaces(side.ToolbarHeight(), gSheetScrollTop, TheWorkAreaWindow().drillBoxHeight));
}

void PositionButtons() {
    ProcTrace trace("PositionButtons");
    MainFormSide& side = View<MainFormSide>();
    for (const ControlPlace& p : FixedControlPlaces()) side.PlaceControl(p);
    for (const LinePlace& l : FixedLinePlaces()) side.PlaceLine(l);
    for (LayoutControl control : ButtonBoxColoured()) side.TakeButtonBoxBackColor(control);
    for (const TogglePartner& toggle : TogglePartners()) PlaceToggle(side, toggle);
    ApplyToolVariants();
    ShowPuckRingTools();
}

void ShowPuckRingTools() {
    const PuckTools tools = SetUpPuckRing();
    MainFormSide& side = View<MainFormSide>();
    side.SetPicture(Object, 3, int16_t(tools.puckPicture));
    side.SetPicture(Object, 14, int16_t(tools.pilePicture));
    side.SetToolTip(Object, 3, tools.puckTip);
    side.SetToolTip(Object, 14, tools.pileTip);
}

void ApplyToolVariants() {
    MainFormSide& side = View<MainFormSide>();
    // One variable carries the three preferences in turn, so each must be used before the next is
    // read. The line tools take indexes 7 to 9 and 10 to 12, which do not overlap.
    int16_t pref = 0;
    GetOnePref("SkateReculWpuck", pref, 0);
    SetVariant(side, LineSelect, 7, BackSkateVariant(pref, gLanguage), 3);
    GetOnePref("WithPuckLine", pref, 0);
    SetVariant(side, LineSelect, 10, WithPuckVariant(pref), 3);
    GetOnePref("ConeTireSelect", pref, 0);
    SetVariant(side, Object, 4, ConeTireVariant(pref, gLanguage), 1);
}

void PositionDBSeqStuff() {
    ProcTrace trace("PositionDBSeqStuff");
    MainFormSide& side = View<MainFormSide>();
    if (!MainWindow().IsActive()) return;
    // Button 28 is measured in pixels and the toolbar children in twips, hence the twips per pixel
    // among the arguments.
    const ToolbarChain chain = ToolbarChainLefts(
        side.ToolbarButtonLeft(28), side.ToolbarButtonWidth(28), int16_t(MainWindow().TwipsPerPixel().width()),
        side.ToolbarChildWidth(ToolbarChild::DatabaseName), side.ToolbarChildWidth(ToolbarChild::WorkAreaButBox),
        side.ToolbarChildWidth(ToolbarChild::DrillSequenceBox));
    // A -1 keeps what the child has: here its width and height, and for the two boxes below
    // everything but the left edge.
    side.PlaceToolbarChild(ToolbarChild::DatabaseName, chain.databaseName, kChainTop, -1, -1);
    side.PlaceToolbarChild(ToolbarChild::EnBanque, chain.enBanque, kChainTop, kEnBanqueWidth, kEnBanqueHeight);
    side.SetEnBanqueFont(8, false);
    side.PlaceToolbarChild(ToolbarChild::WorkAreaButBox, chain.workAreaButBox, -1, -1, -1);
    side.PlaceToolbarChild(ToolbarChild::DrillSequenceBox, chain.drillSequenceBox, -1, -1, -1);
    side.PlaceToolbarChild(ToolbarChild::SeqOptions, chain.seqOptions, kSeqOptionsTop, kSeqOptionsWidth,
                           kSeqOptionsHeight);
}

void SetUpProperVersion() {
    ProcTrace trace("SetUpProperVersion");
    MainFormSide& side = View<MainFormSide>();
    PositionDBSeqStuff();
    // With the tutorial creator on, set-up goes on even in an inactive window, although
    // PositionDBSeqStuff has then returned without placing the chain.
    if (!MainWindow().IsActive() && !gTutCreatorOn) return;
    side.SetCaption("Puckforge");
    // The window has one print command, which opens the print dialog; there
    // is no submenu of direct print commands to hide.
    side.ShowMenu(SetUpMenu::mnuFilePrintPro);
    for (ToolbarChild child : {ToolbarChild::WorkAreaButBox, ToolbarChild::DrillSequenceBox, ToolbarChild::DatabaseName})
        side.ShowToolbarChild(child, true, true);
    const int16_t twips = int16_t(MainWindow().TwipsPerPixel().width());
    side.PlaceToolbarChild(ToolbarChild::WorkAreaButBox, -1, -1, PixelsToTwips(kWorkAreaButBoxPixels, twips), -1);
    side.PlaceToolbarChild(ToolbarChild::DrillSequenceBox, -1, -1, PixelsToTwips(kDrillSequenceBoxPixels, twips), -1);
    // PlaceControl takes pixels, so the box's constant is used unconverted here; the up-down ends
    // flush with the box's right edge.
    side.PlaceControl({DrillSequenceUpDown, -1, kDrillSequenceBoxPixels - side.UpDownWidth(), -1});
    const auto lefts = WorkImgLefts();
    for (int16_t i = 1; i <= kWorkAreaCount; ++i) side.PlaceWorkImg(i, lefts[i], kWorkImgTop);
    side.PaintWorkAreaCaption(WorkAreaCaption(gLanguage));
    for (int16_t button : {29, 17, 18}) side.ShowToolbarButton(button, true, true);
    side.ShowMenu(SetUpMenu::mnuCreatePack);
    side.PlaceControl({LeftArrow, -1, 280, 42});
    side.PlaceControl({RightArrow, -1, 358, 42});
    side.ShowMenu(SetUpMenu::mnuPictExport);
    DisplayWorkSeq();
    PositionButtons();
}

void DisplayWorkSeq() {
    DisplayWorkSeq(TheDrillStore(), gWorkAreaSlot,
                   [](const WorkSeqView& v) { View<MainFormSide>().PaintWorkSeq(v); });
}

void ResumeWorkAreaSequence() {
    SelectSequence(SequenceOfSlot(gWorkAreaSlot));
    DisplayWorkSeq();
}

void CheckSequenceState() { CheckSequenceState(TheDrillStore()); }

void ClearWA(ClearedSequences cleared) {
    // The call works on a local copy of the slot, and the value it leaves there becomes current
    // through SelectSlot rather than by writing the global.
    int16_t slot = gCurrentSlot;
    ClearWA(cleared, TheDrillStore(), slot, [] { MainWindow().AreaSetupMode(c_ModeIdle); },
            [] { View<MainFormSide>().ProcessEvents(); });
    SelectSlot(slot);
}


void SetNumberOfSeqs(int16_t slot) {
    SetNumberOfSeqs(slot, TheDrillStore(), gCurrentSequence, gWorkAreaSlot,
                    [](const WorkSeqView& v) { View<MainFormSide>().PaintWorkSeq(v); });
}

}  // namespace pf
