// The rink step of the work-area redisplay.
#include "workarea/rink_placement.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/views.h"
#include "model/drill_changes.h"
#include "model/number_text.h"
#include "workarea/drill_box_geometry.h"
#include "workarea/rink_services.h"
#include "workarea/rink_zoom.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

double Column(const RinkInfoTexts& info, int column) { return ReadNumber(info[column]); }
int32_t Rounded(const RinkInfoTexts& info, int column) { return ToInt32(Column(info, column)); }

// Columns 3 and 4 hold the size in use and columns 6 and 7 the one it is compared with. When they
// differ the information is corrected and normalised first, and only then is the scale read and
// the drawing rescaled, so the drawing follows the corrected values. On the other path the drawing
// is left alone.
void SettleScale(RinkInfoTexts& info, int16_t slot) {
    const bool sizeChanged = Rounded(info, 3) != Rounded(info, 6) || Rounded(info, 4) != Rounded(info, 7);
    if (sizeChanged) {
        CorrectOldRinkSize(info);
        InitSlotRinkInfo(slot);
        gRinkScale = gRescaleFactor = SlotRinkScale(info);
        MatchRescaleToBox(slot);
        // gRinkScale is passed as it stands after MatchRescaleToBox, so the two calls cannot be
        // swapped.
        RescaleSlot(slot, gRinkScale);
        return;
    }
    // An options text under 20 characters counts as not filled in yet; it is normalised before the
    // scale is read from it below.
    if (info[27].size() < 20) {
        InitSlotRinkInfo(slot);
        MatchRescaleToBox(slot);
    }
    gRinkScale = gRescaleFactor = SlotRinkScale(info);
}

}  // namespace

// For "a/xReScale=1.5/b" and the key "xReScale=", at is 2, start 11 and slash 14, which gives
// "1.5". The closing slash is required, so a last item without one reads as empty.
QString OptionsItem(const QString& options, const QString& key) {
    const int at = options.indexOf(key);
    if (at < 0) return QString();
    const int start = at + key.size();
    const int slash = options.indexOf('/', start);
    if (slash < 0) return QString();
    return options.mid(start, slash - start);
}

float SlotRinkScale(const RinkInfoTexts& info) {
    const float scale = static_cast<float>(ReadNumber(OptionsItem(info[27], "xReScale=")));
    // The finite test also turns NaN or an infinite value into 1, so neither reaches the global
    // scales.
    return scale == 0.0f || !std::isfinite(scale) ? 1.0f : scale;
}

double ShownRinkHeight(double width, double height) {
    // A 401.7 by 210 box is shown 212 high; heights of exactly 207 or 214 are outside the range
    // and stay.
    if (std::floor(width) == 401 && height > 207 && height < 214) return 212;
    return height;
}

// Columns 3 and 4 must be above 0, which LayOutRink checks first. A 400 by 200 rink in a 792 by
// 340 box has ratio 2: the height is min(340, 396) = 340, the width 680 and the left 56. A 600 by
// 200 rink has ratio 3 and is held by the width instead: 264 high, 792 wide, left 0.
ZoomedBox ZoomedRinkBox(const RinkInfoTexts& info, double drillBoxWidth, double drillBoxHeight) {
    const float ratio = static_cast<float>(Column(info, 3)) / static_cast<float>(Column(info, 4));
    ZoomedBox box;
    // As high as the sheet shows, unless the rink would then be wider than the sheet.
    box.height = std::min(drillBoxHeight, std::floor(drillBoxWidth / ratio));
    box.width = static_cast<float>(box.height * ratio);
    box.top = 0;
    box.left = (drillBoxWidth - box.width) / 2;
    return box;
}

RinkStepResult LayOutRink(RinkInfoTexts& info, const RinkStepInput& in, RinkBoxView& box, MadeWithView& madeWith) {
    RinkStepResult result;
    const bool zoomed = ZoomAllowed(in.editState) && gZoomedIn != 0;
    box.fontTransparent = true;
    // The A numbers mark the step reached and B holds a value that step uses; keep them in step
    // with the code around them.
    gReportValues.A = 1;
    result.topShadeVisible = in.editState != c_ModePractice && !zoomed;
    gReportValues.A = 2;
    gReportValues.B = Column(info, 1);
    // A zoomed rink keeps its centred place through a quick redisplay (a resize).
    if (!zoomed || in.full) box.left = Column(info, 1);
    gReportValues.A = 3;
    gReportValues.B = Column(info, 2);
    if (!zoomed || in.full) box.top = Column(info, 2);
    madeWith.top = Column(info, 4) + Column(info, 2) - 1;
    // The quick form ends here: scales, size and drawing stay as they were, and the result reports
    // drawn as false.
    if (!in.full) {
        View<MainFormSide>().ProcessEvents();
        return result;
    }

    // This can change info, so the size columns are read only after it. It also sets the global
    // scales back to the slot's own, which the zoom branch then multiplies.
    SettleScale(info, in.slot);
    // A sheet whose rink cannot be given a ratio is shown at normal size.
    const bool zoomable = zoomed && Column(info, 3) > 0 && Column(info, 4) > 0;
    if (!zoomable) {
        box.width = Rounded(info, 3);
        box.height = ShownRinkHeight(box.width, Rounded(info, 4));
        RinkZoomState& zoom = ZoomState();
        if (zoom.gRescalePending != 0) {
            // The zoom-out has already put the slot's own drawing back.
            if (zoom.gRinkZoomMemory.Active()) zoom.gRinkZoomMemory.Leave(TheDrillStore());
            // Clearing the flag makes this a single step after a zoom-out; later redisplays at
            // normal size skip it.
            zoom.gRescalePending = 0;
        }
        result.zoomFactor = gRinkScale;
    } else {
        const ZoomedBox zb = ZoomedRinkBox(info, in.drillBoxWidth, in.drillBoxHeight);
        box.height = zb.height;
        box.width = zb.width;
        box.top = zb.top;
        box.left = zb.left;
        result.zoomFactor = gRinkScale;
        // The magnification comes from the stored size, never from zoomed values.
        const float magnify = static_cast<float>(box.width / Column(info, 3));
        ZoomState().gRinkZoomMemory.Enter(in.slot, magnify, TheDrillStore());
        // With a stored width of 400 and a zoomed width of 680, magnify is 1.7; a slot scale of
        // 1.5 makes both globals 2.55, while result.zoomFactor keeps 1.5 for the drawing call.
        gRinkScale = gRescaleFactor = result.zoomFactor * magnify;
    }
    gReportValues.A = 51;

    if (box.width > 2 && box.height > 2) {
        box.visible = true;
        gReportValues.A = 52;
        box.enabled = true;
        gReportValues.A = 53;
        gReportValues.B = 8 * in.formScale;
        madeWith.fontSize = static_cast<float>(7 * in.formScale);
        madeWith.fontName = "Arial";
        gReportValues.A = 54;
        madeWith.bold = false;
        gReportValues.A = 55;
        // Aligns the label's right edge with the rink's: left 10, width 401 and a label 120 wide
        // give 291.
        madeWith.left = Column(info, 1) + Column(info, 3) - in.madeWithWidth;
        gReportValues.A = 56;
        madeWith.top = Column(info, 2) + Column(info, 4) + 1;
        gReportValues.A = 57;
        madeWith.caption = gLanguage == 1 ? "** Fait avec Puckforge **" : "** Made with Puckforge **";
        // The label is placed from the stored columns, which do not match a zoomed box, so it is
        // hidden then.
        madeWith.visible = !zoomable;
        gReportValues.A = 58;
        if (result.zoomFactor == 0) result.zoomFactor = 1;
        View<MainFormSide>().DrawSheetRink(in.surface, result.zoomFactor);
        result.drawn = true;
    } else {
        box.visible = box.enabled = false;
        madeWith.visible = false;
    }
    return result;
}

}  // namespace pf
