// The commands on the selection (modify, done, delete, smooth a free-hand line
// once more) and the two erase commands of the palette.
#include "editor/editor_state.h"
#include "core/views.h"
#include "app/instruction_view.h"
#include "sheet/sheet_text_boxes.h"
#include "editor/palette_tools.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "render/free_hand.h"
#include "sheet/description.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"


namespace pf {

namespace {

bool Gate(int16_t ownCode) {
    const bool own = CheckTutOK(ownCode, 0);
    return CheckTutOK(126, 0) || own;
}

// The stored point list "x1,y1,...,xn,yn," read pair by pair into the raw
// buffer, as far as the buffer holds; a pair without its closing comma ends it.
void ReadPointList(const QString& list, FreeHandBuffer& buffer) {
    buffer.Clear();
    qsizetype p = 0;
    while (p < list.size() && buffer.pointNo <= kFreeHandCapacity) {
        const qsizetype xEnd = list.indexOf(',', p);
        if (xEnd < 0) break;
        const qsizetype yEnd = list.indexOf(',', xEnd + 1);
        if (yEnd < 0) break;
        buffer.Capture(ToInt16(ReadNumber(QStringView(list).mid(p, xEnd - p))),
                       ToInt16(ReadNumber(QStringView(list).mid(xEnd + 1, yEnd - xEnd - 1))));
        p = yEnd + 1;
    }
}

// After an erase nothing the editor held on the rink is left: a selection or
// a line being drawn is gone with it.
void LeaveErasedElement() {
    switch (gEditState) {
    case c_ModeLineSelected:
    case c_ModeObjectSelected:
    case c_ModeDragStart:
        gSelectedNo = 0;
        RequestMode(c_ModeIdle);
        break;
    case c_ModeDrawing:
    case c_ModeDrawingFree: RequestMode(c_ModeLineArmed); break;
    default: break;
    }
}

// The texts of the erased text objects are freed with them.
void FreeTextRecords() {
    for (int n = 1; n <= kMaxObjects; ++n) {
        const auto& o = gObjects[gCurrentSlot][n];
        if (o[kObjType] != 11 || o[kObjTextNo] < 1 || o[kObjTextNo] > kMaxObjectTexts) continue;
        gObjectTexts[gCurrentSlot][o[kObjTextNo]][kTextFontName].clear();
        gObjectTexts[gCurrentSlot][o[kObjTextNo]][kTextBody].clear();
    }
}

bool Confirmed(const char* french, const char* english) {
    const int answer = gLanguage == 1 ? MsgBox(QString::fromUtf8(french), vbOKCancel + vbQuestion, "Confirmation")
                                      : MsgBox(QString::fromUtf8(english), vbOKCancel + vbQuestion, "Confirm");
    return answer == vbOK;
}

}  // namespace

void ModSelection_Click() {
    ProcTrace trace("ModSelection_Click");
    if (!CheckTutOK(63, 0)) return;
    GuardedStep([] { RequestMode(c_ModeModify); });
}

void ModDone_Click() {
    ProcTrace trace("ModDone_Click");
    if (!Gate(61)) return;
    GuardedStep([] {
        TutReturn(61, 0);
        TutReturnMode(126, 0);
        FocusDrillBox();
        RequestMode(c_ModeIdle);
    });
}

void DeleteSelection_Click() {
    ProcTrace trace("DeleteSelection_Click");
    if (!Gate(5)) return;
    GuardedStep([] { RinkBox_KeyDown(1, 46, 0); });
}

// Smooths the selected free-hand line once more from its stored points. A
// conversion that keeps no point leaves the line as it was.
void FilterLine_Click() {
    ProcTrace trace("FilterLine_Click");
    QString& list = gFreeLinePoints[gCurrentSlot][gSelectedNo];
    ReadPointList(list, RinkWork().gFreeHandPoints);
    if (RinkWork().gFreeHandPoints.pointNo <= 1) return;
    gPointNo = int16_t(RinkWork().gFreeHandPoints.pointNo);
    gLineNo = gSelectedNo;
    QString smoothed;
    ConvertFreeHand(RinkWork().gFreeHandPoints, gLines[gCurrentSlot][gSelectedNo][kLineType], gRinkScale, smoothed);
    if (!smoothed.isEmpty() && smoothed != list) {
        list = smoothed;
        MarkSlotModified();
    }
    RemoveHighlight();
    RedrawRink();
    HighlightSelected(gEditState, gSelectedNo, false);
    RinkFeedbackDrawn();
}

void EraseRinkBut_Click() {
    ProcTrace trace("EraseRinkBut_Click");
    if (!CheckTutOK(8, 0)) return;
    GuardedStep([] {
        CheckObjDrawBox();
        if (Confirmed("Voulez-vous vraiment effacer tout ce qu'il y a sur la patinoire ?",
                      "Do you really want to erase everything that is on the rink ?")) {
            FreeTextRecords();
            EraseRink(gCurrentSlot);
            MarkSlotModified();
            RedrawRink(RinkSurface::Rebuilt);
            LeaveErasedElement();
        }
    });
    if (gDebugMode != 0) {
        View<InstructionView>().ClearInstructions();
        View<InstructionView>().ShowInstructionBox(true);
    }
}

void EraseText_Click() {
    ProcTrace trace("EraseText_Click");
    if (!CheckTutOK(9, 0)) return;
    GuardedStep([] {
        CheckObjDrawBox();
        if (!Confirmed("Voulez-vous vraiment effacer toutes les sections de texte ?",
                       "Do you really want to erase all the text areas ?"))
            return;
        ClearSheetTexts();
        MarkSlotModified();
        MarkDescriptionChanged();
    });
}

}  // namespace pf
