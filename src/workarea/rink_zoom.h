#pragma once
// Zoom of the rink: the rink picture fills the sheet's height while the texts
// are hidden, and goes back to normal size with the sheet's scroll position.
//
// The drawing of the shown slot is held at the displayed scale. Multiplying it
// by the zoom and dividing it again would round every point twice and let the
// drawing creep with each zoom; instead the values the slot held before the zoom
// are kept, and every value that was not edited while zoomed gets its kept value
// back. Only values drawn or moved while zoomed are divided.
#include <QString>
#include "workarea/redisplay_flags.h"
#include <cstdint>
#include <map>
#include <vector>

namespace pf {

// One value of the slot's drawing that follows the rink's scale: a point of a
// line, a free-hand point, an object's position or box, a goal or the logo
// position. The key names the value within the slot (the store's own
// numbering), so a value keeps its key across reads. A scaled value is
// (value + offset) x factor - offset: the logo is scaled about its centre.
enum class ScalableKind : int8_t { Drawing, Goal, Logo };
struct ScalableValue {
    int64_t key = 0;
    double value = 0;
    double offset = 0;
    ScalableKind kind = ScalableKind::Drawing;
    bool operator==(const ScalableValue&) const = default;
};
using RinkGeometry = std::vector<ScalableValue>;

// How the zoom reads and writes the scaled values of a slot (the drill store's
// side of RescaleRinkStuff). Write rounds each value as the store holds it.
class RinkGeometryAccess {
public:
    virtual ~RinkGeometryAccess() = default;
    virtual RinkGeometry ReadGeometry(int16_t slot) = 0;
    virtual void WriteGeometry(int16_t slot, const RinkGeometry& values) = 0;
};

// The drawing of the zoomed slot as it was before the zoom.
class RinkZoomMemory {
public:
    // Magnifies the slot's drawing by factor, from the values it holds now.
    // While a zoom is held it is first undone, so a second zoom starts from the
    // stored values too.
    void Enter(int16_t slot, float factor, RinkGeometryAccess& access);
    // Puts back the stored value of everything not edited while zoomed and
    // divides what was. Nothing happens when no zoom is held.
    void Leave(RinkGeometryAccess& access);
    bool Active() const { return active_; }
    int16_t Slot() const { return slot_; }
    float Factor() const { return factor_; }
    void Forget() { active_ = false; }

private:
    bool active_ = false;
    int16_t slot_ = 0;
    float factor_ = 1.0f;
    std::map<int64_t, double> stored_;  // before the zoom
    std::map<int64_t, double> zoomed_;  // as written for the zoom
};

// What a zoom leaves for the next full redisplay: the memory of the zoomed
// geometry, and gRescalePending, 1 after a return to normal size until then.
struct RinkZoomState {
    RinkZoomMemory gRinkZoomMemory;
    int16_t gRescalePending = 0;
};
RinkZoomState& ZoomState();

// The main window's side of ZoomInOutRink.
class ZoomWindow {
public:
    virtual ~ZoomWindow() = default;
    virtual void StoreDisplayedSheet() = 0;            // StoreDisplayedArray of gCurrentSlot
    virtual bool ScrollBarVisible() = 0;
    virtual int16_t ScrollBarValue() = 0;
    virtual void ShowScrollBarAt(int16_t value) = 0;   // VScroll shown, its value set
    virtual void HideScrollBar() = 0;                  // VScroll hidden
    virtual void SetZoomButton(int16_t picture, bool pressed, const QString& toolTip) = 0;
    virtual void HideTopShade() = 0;
    virtual void SetDrillBoxOffset() = 0;
    virtual void AreaSetupModeIdle() = 0;
    virtual void SetDrillBoxBackColor(uint32_t color) = 0;
    virtual void HideDisplay() = 0;
    virtual void HideDrillBox() = 0;
    virtual void ProcessEvents() = 0;
    virtual void RedisplayWorkArea(SheetRefill refill, DrillBoxAfter drillBox, RinkSurface surface) = 0;
    // Undoes the zoom of the shown slot's drawing (the geometry access).
    virtual void LeaveZoomGeometry() = 0;
};

constexpr uint32_t kZoomedBackColor = 0xE0E0E0;
constexpr uint32_t kNormalBackColor = 0xFFFFFF;
constexpr int16_t kZoomInPicture = 20;
constexpr int16_t kNormalSizePicture = 21;

// Tooltip of the zoom button: in normal size it offers the zoom, zoomed the way back.
QString ZoomButtonTip(bool zoomed);
// gZoomedIn on entering the zoom, from the scroll bar at that moment.
int16_t ZoomStateOnEntry(bool scrollBarVisible, int16_t scrollValue);

// Zooms the rink in or back to the sheet; the sheet is shown anew when asked.
void ZoomInOutRink(RinkZoom zoom, bool redisplay, ZoomWindow& window);

}  // namespace pf
