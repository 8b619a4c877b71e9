// The system drag of a marker from the rink: to another place on the rink or
// into the drill's description as a picture. The user's clipboard is left as
// it was: the picture travels in the drag data only.
#include "editor/rink_drag.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "editor/editor_state.h"
#include "editor/rink_release.h"
#include "editor/tool_sample.h"

#include "core/call_trace.h"
#include "sheet/description.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>

namespace pf {

namespace {

RinkDragLoop gDragLoop;


// The palette's drawing settings, borrowed while the sample draws the object.
struct DrawingSettings {
    int16_t kind, width, red, green, blue;
    QString letters;
    static DrawingSettings Current() {
        return {gCurKind, NextDrawing().gCurWidth, gCurColorR, gCurColorG, gCurColorB, NextDrawing().gCurLetters};
    }
    void Apply() const {
        gCurKind = kind, NextDrawing().gCurWidth = width, gCurColorR = red, gCurColorG = green, gCurColorB = blue;
        NextDrawing().gCurLetters = letters;
    }
};

QString MarkerLetters(const std::array<int16_t, kObjectCols>& o) {
    QString letters;
    if (o[kObjChar1] != 0) {
        letters += QChar(char16_t(o[kObjChar1]));
        if (o[kObjChar2] != 0) letters += QChar(char16_t(o[kObjChar2]));
    }
    return letters;
}

// The drag a test's loop delivers in place of the system's.
int LoopDrag(const QImage& picture) {
    auto* data = new QMimeData;
    data->setImageData(picture);
    QDrag drag(qApp);
    drag.setMimeData(data);
    drag.setPixmap(QPixmap::fromImage(picture));
    return gDragLoop(drag);
}

// The box the drag-over drew when the drag left the rink without a redraw.
void EraseDragOverBox() {
    if (RinkWork().gPlaceBoxShown) DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
}

// Back to the selection the drag began in, the element unchanged.
void DragCancelled() {
    EraseDragOverBox();
    if (gEditState == c_ModeDragModify) {
        gEditState = c_ModeModifyObject;
        HighlightSelected(gEditState, gSelectedNo, false);
    } else {
        RequestMode(c_ModeObjectSelected);
    }
    FocusRink();
    Beep();
}

int32_t EffectOf(int action) {
    if (action == Qt::LinkAction) return kDropOnRink;
    if (action == Qt::IgnoreAction) return kDropNone;
    return kDropMove;
}

}  // namespace

void SetRinkDragLoop(RinkDragLoop loop) { gDragLoop = std::move(loop); }

bool RinkBox_OLEStartDrag(QImage& picture) {
    ProcTrace trace("RinkBox_OLEStartDrag");
    if (!CheckTutOK(78, 0)) return false;
    const DrawingSettings palette = DrawingSettings::Current();
    const auto& o = SelectedObject();
    DrawingSettings{o[kObjType], o[kObjSize], o[kObjRed], o[kObjGreen], o[kObjBlue], MarkerLetters(o)}.Apply();
    DisplayCurrentMode(SampleVisibility::Hidden);
    picture = OLEPicturePicture();
    palette.Apply();
    return true;
}

// The tool sample dropped here stands for a left press at the drop point.
int32_t RinkBox_OLEDragDrop(float x, float y) {
    ProcTrace trace("RinkBox_OLEDragDrop");
    if (gEditState != c_ModeDragStart && gEditState != c_ModeDragModify) {
        RinkBox_MouseDown(1, 1, 0, x, y);
    } else {
        PlaceDroppedObject(SelectedObject(), float(RinkWork().gDragRefX) + x, float(RinkWork().gDragRefY) + y);
    }
    FocusDrillBox();
    TutReturn(80, 1);
    return kDropOnRink;
}

void RinkBox_OLECompleteDrag(int32_t effect) {
    ProcTrace trace("RinkBox_OLECompleteDrag");
    const EditState state = gEditState;
    if (state == c_ModeDragStart || state == c_ModeDragModify) {
        if (effect == kDropOnRink) {
            MarkSlotModified();
            RemoveHighlight();
            RedrawRink();
            if (state == c_ModeDragModify) {
                gEditState = c_ModeObjectSelected;
                RequestMode(c_ModeModify);
                HighlightSelected(gEditState, gSelectedNo, false);
            } else {
                RequestMode(c_ModeObjectSelected);
                HighlightSelected(gEditState, gSelectedNo, true);
            }
            FocusRink();
        } else if (effect != kDropNone) {
            // The description inserted the picture itself at the drop point.
            EraseDragOverBox();
            if (state == c_ModeDragStart) RemoveHighlight();
            View<DescriptionView>().FocusDescription();
            MarkDescriptionChanged();
            MarkSlotModified();
        } else {
            DragCancelled();
        }
        TutReturn(81, 0);
    }
    RinkWork().gPlaceBoxShown = false;
}

// A start the tutorial refuses carries nothing and ends at once, back in the
// selection it came from.
void RinkBox_OLEDrag() {
    ProcTrace trace("RinkBox_OLEDrag");
    QImage picture;
    if (!RinkBox_OLEStartDrag(picture)) {
        DragCancelled();
        RinkWork().gPlaceBoxShown = false;
        return;
    }
    const std::optional<int> action = gDragLoop ? LoopDrag(picture) : View<SheetRinkView>().DragFromRink(picture);
    if (!action) {
        DragCancelled();
        RinkWork().gPlaceBoxShown = false;
        return;
    }
    RinkBox_OLECompleteDrag(EffectOf(*action));
}

}  // namespace pf
