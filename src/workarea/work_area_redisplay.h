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
#include <functional>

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

// The shared state the redisplay reads besides gCurrentSlot; the main window
// keeps it up to date from its own globals.
struct RedisplayState {
    int16_t editState = 1;           // gEditState
    int16_t practImportReview = 0;   // gPractImportReview
    int16_t collectInfoShown = 0;    // gCollectInfoShown
    int16_t practHeaderOn = 0;       // gPractHeaderOn
    int16_t headSectOn = 0;          // gHeadSectOn
    int16_t currentSection = 1;      // gCurrentSection
    int16_t logoControlOpen = 0;     // gLogoControlOpen
    int16_t quickPreview = 0;        // gQuickPreview
    float formScale = 1.0f;          // gFormScale
    QString importCat1, importCat2;  // gImportCat1, gImportCat2
};

// What the redisplay calls of its neighbours; an empty hook does nothing (the
// window's own defaults are in the .cpp).
struct RedisplayServices {
    std::function<bool(int16_t slot)> practSectEmpty;  // default: content 0, 92 or 99
    std::function<void(int16_t slot, int16_t flag)> showSectionEmpty;
    std::function<void()> hideHeaderBox;
    std::function<void(bool withTexts)> displayHeaderBox;
    std::function<void()> displayHeaderPictures;
    std::function<void()> displayFlexGrid;
    std::function<void(int16_t slot, int16_t flag)> showPageSectArrow;
    std::function<void()> setDrillBoxOffset;
    std::function<void()> logoDrillChanged;  // LogoControl.DrillChanged_Message
    std::function<void()> processEvents;
    // Brings TheRedisplayState() up to date from the program's globals at entry.
    std::function<void()> refreshState;
    std::function<QString(QString&)> checkFontName;
    std::function<double(const SheetFont&, const QString&)> textWidth;  // on DrillBox2
    std::function<void(RinkSurface surface, float zoomFactor)> displayRinkThings;
    // Runs when the scroll bar's value changes (the bar's Change event).
    std::function<void(int16_t value)> scrollBarChanged;
    // Used by the zoom.
    std::function<void()> storeDisplayedSheet;  // StoreDisplayedArray of gCurrentSlot
    std::function<void()> areaSetupModeIdle;    // AreaSetupMode(c_ModeIdle)
};

RedisplayServices& WorkAreaServices();
// A sheet font as the sheet shows it (the stored name through the font aliases),
// and the width in sheet units of a text in it.
QFont SheetQtFont(const QString& name, double points, bool bold, bool italic, bool underline);
QFont SheetQtFont(const SheetFont& font);
double SheetTextWidth(const SheetFont& font, const QString& text);
WorkAreaWindow& TheWorkAreaWindow();
RedisplayState& TheRedisplayState();

// CheckCatTitlPosi's view of the shared state and the store.
CaptionContext WorkAreaCaptionContext();

// Caption of the description menu: offers the other form of the description.
QString DescLineCaption(bool linesOnlyShown, int16_t language, const QString& current);

// The full redraw of the displayed slot on a rink box, as the rink step asks
// for it: the surface drawn anew or kept, zoomed by gRinkScale / zoomFactor.
void DrawDisplayedRink(BoxCanvas& box, RinkSurface surface, float zoomFactor);

void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface);

extern int16_t gRedisplayCount;  // how often the main window showed a laid-out sheet

// Shows the sheet the layout has just worked out for the current slot: the
// sheet records of the drill model, and the main window when it exists.
void ShowSheetOnMainForm();

// Brings the redisplay's state up to date from the program's globals (the
// redisplay does so at entry unless a test installed its own state).
void ReadRedisplayState();

// Redraws the shown slot on the sheet's rink box (DisplayRinkThings).
void RedrawShownRink(RinkSurface surface, float zoomFactor);

// ZoomInOutRink on the main window's work area.
void ZoomInOutRink(RinkZoom zoom, bool redisplay);

}  // namespace pf
