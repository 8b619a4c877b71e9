// Zooming the rink in and out, and the memory that brings every point back.
#include "workarea/rink_zoom.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "workarea/work_area_state.h"

#include <cmath>

namespace pf {

// The state is created on the first call and shared by all callers, which is how ZoomOut's pending
// flag reaches LayOutRink.
RinkZoomState& ZoomState() {
    static RinkZoomState state;
    return state;
}

void RinkZoomMemory::Enter(int16_t slot, float factor, RinkGeometryAccess& access) {
    if (active_) Leave(access);
    stored_.clear();
    zoomed_.clear();
    RinkGeometry values = access.ReadGeometry(slot);
    for (ScalableValue& v : values) {
        stored_[v.key] = v.value;
        // With value 100, offset 10 and factor 1.7 this gives 110 x 1.7 - 10 = 177.
        v.value = (v.value + v.offset) * factor - v.offset;
    }
    access.WriteGeometry(slot, values);
    // Keep what the store actually holds, after its own rounding.
    for (const ScalableValue& v : access.ReadGeometry(slot)) zoomed_[v.key] = v.value;
    slot_ = slot;
    factor_ = factor;
    active_ = true;
}

void RinkZoomMemory::Leave(RinkGeometryAccess& access) {
    if (!active_) return;
    active_ = false;
    RinkGeometry values = access.ReadGeometry(slot_);
    for (ScalableValue& v : values) {
        const auto zoomed = zoomed_.find(v.key);
        const auto stored = stored_.find(v.key);
        // The exact comparison works because zoomed_ was read back from the store. If 177 was
        // written for a stored 100 and is still there, 100 returns; if it was moved to 194, the
        // division gives 204 / 1.7 - 10 = 110. Values added while zoomed have no kept entry and
        // are divided too.
        if (zoomed != zoomed_.end() && stored != stored_.end() && zoomed->second == v.value) {
            v.value = stored->second;
        } else if (factor_ != 0) {
            v.value = (v.value + v.offset) / factor_ - v.offset;
        }
    }
    access.WriteGeometry(slot_, values);
    stored_.clear();
    zoomed_.clear();
}

QString ZoomButtonTip(bool zoomed) {
    return zoomed ? Tr("Patinoire largeur normale", "View rink normal size.")
                  : Tr("Zoom sur la patinoire", "Zoom in on rink");
}

// The result doubles as zoom flag and scroll position: 1 means zoomed with no scroll bar, anything
// higher that a bar was showing. A bar at 1 is therefore recorded as 2, and one at 40 as 40.
int16_t ZoomStateOnEntry(bool scrollBarVisible, int16_t scrollValue) {
    if (!scrollBarVisible) return 1;
    return scrollValue > 1 ? scrollValue : 2;
}

namespace {

void ZoomIn(bool redisplay, ZoomWindow& w) {
    w.StoreDisplayedSheet();
    // The scroll bar must be read before HideScrollBar below, or its position would be lost.
    gZoomedIn = ZoomStateOnEntry(w.ScrollBarVisible(), w.ScrollBarValue());
    w.SetZoomButton(kNormalSizePicture, true, ZoomButtonTip(true));
    w.HideTopShade();
    w.HideScrollBar();
    gSheetScrollTop = 0;
    w.SetDrillBoxOffset();
    w.AreaSetupModeIdle();
    w.SetDrillBoxBackColor(kZoomedBackColor);
    if (redisplay) {
        w.HideDisplay();
        w.RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    }
}

void ZoomOut(bool redisplay, ZoomWindow& w) {
    // The scales keep their zoomed values until the redisplay reads the slot's
    // own scale again.
    const float keptScale = gRinkScale;
    const float keptFactor = gRescaleFactor;
    // Set before the redisplay, whose rink step looks for it. LeaveZoomGeometry runs between
    // saving and restoring the two scales, so whatever it does to them has no effect here.
    ZoomState().gRescalePending = 1;
    w.LeaveZoomGeometry();
    gRinkScale = keptScale;
    gRescaleFactor = keptFactor;
    w.SetZoomButton(kZoomInPicture, false, ZoomButtonTip(false));
    int16_t position = 1;
    // gZoomedIn is used for the scroll position before it is cleared, and cleared before the
    // redisplay, which would otherwise lay the rink out zoomed.
    if (gZoomedIn > 1) {
        position = gZoomedIn;
        w.ShowScrollBarAt(gZoomedIn);
        gZoomedIn = 0;
        // Taken from the bar rather than from gZoomedIn, so the offset agrees with the value the
        // bar really holds.
        gSheetScrollTop = w.ScrollBarValue();
    } else {
        gSheetScrollTop = 0;
        gZoomedIn = 0;
    }
    w.HideDrillBox();
    w.ProcessEvents();
    w.AreaSetupModeIdle();
    w.HideDrillBox();
    w.SetDrillBoxOffset();
    w.SetDrillBoxBackColor(kNormalBackColor);
    if (redisplay) w.RedisplayWorkArea(SheetRefill::Full(position), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace

void ZoomInOutRink(RinkZoom zoom, bool redisplay, ZoomWindow& window) {
    ProcTrace trace("ZoomInOutRink");
    if (zoom == RinkZoom::In) ZoomIn(redisplay, window);
    else ZoomOut(redisplay, window);
}

}  // namespace pf
