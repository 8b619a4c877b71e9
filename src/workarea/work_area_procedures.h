#pragma once
// The work-area procedures as the rest of the program calls them, on the main
// window's controls through MainFormSide, which the main window implements.
#include "workarea/control_positions.h"
#include "workarea/drill_box_geometry.h"
#include "model/drill_sequences.h"
#include "render/rink_surface.h"

#include <QString>
#include <cstdint>

namespace pf {

struct WorkAreaWindow;

// The menu items the main window's set-up shows and enables.
enum class SetUpMenu : uint8_t { mnuFilePrintPro, mnuCreatePack, mnuPictExport };

// What the work-area layout sets and reads on the main window: a typed view
// (core/views.h), reached as View<MainFormSide>() and installed by the main
// window. Controls are named by their layout identities (control_positions.h),
// never by text. Every member has a harmless default, so a window implements
// only what it has.
class MainFormSide {
public:
    virtual ~MainFormSide() = default;
    virtual double ToolbarHeight() { return 0; }
    virtual void SetDrillBoxLayout(const DrillBoxLayout&) {}
    // Controls of the lower panels (pixels; ModLabel in twips) and their look;
    // index -1 for a control that is no array.
    virtual void PlaceControl(const ControlPlace&) {}
    virtual void PlaceLine(const LinePlace&) {}
    virtual int ControlWidth(LayoutControl control, int16_t index) { return 0; }
    virtual void SetPicture(LayoutControl control, int16_t index, int16_t miscPicture) {}
    virtual void SetToolTip(LayoutControl control, int16_t index, const QString& text) {}
    virtual void TakeButtonBoxBackColor(LayoutControl control) {}
    // The toolbar: button geometry in pixels, children in twips.
    virtual double ToolbarButtonLeft(int16_t index) { return 0; }
    virtual double ToolbarButtonWidth(int16_t index) { return 0; }
    virtual int16_t ToolbarChildWidth(ToolbarChild child) { return 0; }
    virtual void PlaceToolbarChild(ToolbarChild child, int16_t left, int16_t top, int16_t width,
                                   int16_t height) {}  // -1: left as it is
    virtual void ShowToolbarChild(ToolbarChild child, bool visible, bool enabled) {}
    virtual void SetEnBanqueFont(int16_t size, bool bold) {}
    // The main window's set-up.
    virtual void SetCaption(const QString&) {}
    virtual void ShowMenu(SetUpMenu item) {}  // shown and enabled
    virtual void ShowToolbarButton(int16_t index, bool visible, bool enabled) {}
    // The toolbar's zoom button: pressed while the rink is zoomed, its tooltip
    // naming what the next click does.
    virtual void ShowZoomButton(bool pressed, const QString& tip) {}
    virtual int16_t UpDownWidth() { return 0; }
    virtual void PlaceWorkImg(int16_t index, int16_t left, int16_t top) {}
    virtual void PaintWorkAreaCaption(const QString& caption) {}  // cleared first; rule at x 72
    virtual void PaintWorkSeq(const WorkSeqView&) {}
    // Lets the window's pending events run.
    virtual void ProcessEvents() {}
    // Redraws the shown slot on the sheet's rink box.
    virtual void DrawSheetRink(RinkSurface surface, float zoomFactor) {}
    // The sheet's scroll bar moved to value (its Change event).
    virtual void ScrollBarMoved(int16_t value) {}
    // Shows the sheet the layout worked out on the window's controls; false
    // when there is no window.
    virtual bool ShowLaidOutSheet(WorkAreaWindow& window) { return false; }
};
void SetDrillBoxOffset();
void PositionButtons();
// The tool variants of the palette as their preferences say: backward skating,
// skating with the puck, cone or tire.
void ApplyToolVariants();
void PositionDBSeqStuff();
void SetUpProperVersion();
// The sequence indicator of the work area's drill.
void DisplayWorkSeq();
// Drill editing comes back where the work area was left: its slot's sequence
// is current and the indicator shows it.
void ResumeWorkAreaSequence();
// The sequence state of the drill store checked (CheckSequenceState,
// model/drill_sequences.h).
void CheckSequenceState();
void ClearWA(ClearedSequences cleared);
// A later sequence's categories and title in their compact form, as the
// current mode shows them (category_captions.h).
void CheckCatTitlPosi(int16_t slot);
// Keeps the drill's count of sequences at least the sequence of slot.
void SetNumberOfSeqs(int16_t slot);
// The puck tools show pucks or rings, as the preference Puck_Ring asks (SetUpPuckRing).
void ShowPuckRingTools();

}  // namespace pf
