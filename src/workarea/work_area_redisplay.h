#pragma once
// RedisplayWorkArea: the sheet of the main window brought up to date with the
// displayed slot, a drill sequence of a work area or a practice section.
#include "workarea/category_captions.h"
#include "workarea/redisplay_flags.h"
#include "workarea/rink_placement.h"
#include "workarea/sheet_field_layout.h"
#include "drills/sheet_record.h"
#include "platform/box_canvas.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace pf {

// The controls of the main window that the redisplay sets.
struct WorkAreaWindow {
    SheetControls sheet;
    RinkBoxView rinkBox;
    MadeWithView madeWith;
    double madeWithWidth = 0;  // the label's own width
    bool topShadeVisible = true;
    bool loadDrillInSeqVisible = false, loadTemplInSeqVisible = false;
    bool practSaveDrillEnabled = false;
    bool drillBoxCovered = false;  // the overlay DrillBox2 lies over the sheet
    int16_t mousePointer = 0;      // 11 hourglass
    QString mnuDescLineCaption;
    ScrollBarState vScroll;
    QStringList printedOnDrillBox;  // what was printed on the sheet since its last Cls
    double drillBoxWidth = 792, drillBoxHeight = 340;
    uint32_t drillBoxBackColor = 0xFFFFFF;
    int16_t zoomButtonPicture = 20;  // toolbar button 17
    bool zoomButtonPressed = false;
    QString zoomButtonTip;
};

// A sheet font as the sheet shows it (the stored name through the font aliases),
// and the width in sheet units of a text in it.
QFont SheetQtFont(const QString& name, double points, bool bold, bool italic, bool underline);
QFont SheetQtFont(const SheetFont& font);
double SheetTextWidth(const SheetFont& font, const QString& text);
WorkAreaWindow& TheWorkAreaWindow();

// Caption of the description menu: offers the other form of the description.
QString DescLineCaption(bool linesOnlyShown, int16_t language, const QString& current);

// The full redraw of the displayed slot on a rink box, as the rink step asks
// for it: the surface drawn anew with the flag, zoomed by gRinkScale / zoomFactor.
void DrawDisplayedRink(BoxCanvas& box, RinkSurface surface, float zoomFactor);

void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface);
// Back in a mode: the slot the mode shows becomes current, its description is
// taken as unchanged, and the sheet and rink are laid out and drawn anew.
void RedisplaySlotOfMode();

// A section code of nothing loaded (empty, a filler or a blank section), and
// whether the current slot holds one: the sheet then shows its placeholder.
bool SectionEmpty(int16_t content);
bool SlotShowsNothing();

// How often the main window showed a laid-out sheet.
int16_t RedisplayCount();

// Shows the sheet the layout has just worked out for the current slot: the
// sheet records of the drill model, and the main window when it exists.
void ShowSheetOnMainForm();

// Redraws the shown slot on the sheet's rink box (DisplayRinkThings).
void RedrawShownRink(RinkSurface surface, float zoomFactor);

// ZoomInOutRink on the main window's work area.
void ZoomInOutRink(RinkZoom zoom, bool redisplay);

}  // namespace pf
