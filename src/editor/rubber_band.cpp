// The inverting feedback of the rink (the rubber-band line and the box that
// stands for an object or the logo while it is placed or dragged) and the
// hand-out of free line and object records.
#include "editor/editor_state.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "render/surface_services.h"

namespace pf {

namespace {

// Every feedback outline: white, one pixel, exclusive or, so a second drawing
// with the same arguments restores the picture.
BoxCanvas& FeedbackPen() {
    BoxCanvas& box = RinkCanvas();
    box.SetDrawMode(vbXorPen);
    box.SetForeColor(0xFFFFFF);
    box.SetDrawWidth(1);
    return box;
}

void ShowTableFull(const char* french, const char* english, int count) {
    const QString number = NumText(count) + ")";
    if (gLanguage == 1) MsgBox(QString::fromUtf8(french) + number, vbExclamation, QStringLiteral("Avis"));
    else MsgBox(QString::fromUtf8(english) + number, vbExclamation, QStringLiteral("Notice"));
}

}  // namespace

// Runs on every mouse move: it only names itself for the error report.
void DrawMoveBox(int16_t x, int16_t y) {
    NoteProc(QStringLiteral("DrawMoveBox"));
    BoxCanvas& box = FeedbackPen();
    box.SetFillStyle(vbFSTransparent);
    if (gEditState == c_ModeLogoPicked || gEditState == c_ModeLogoDrag) {
        const RinkHandlerValues& w = RinkWork();
        const int16_t left = int16_t(x + w.gDragRefX), top = int16_t(y + w.gDragRefY);
        box.LineBox(left, top, float(int16_t(left + w.gLogoWidth)), float(int16_t(top + w.gLogoHeight)), -1, false);
    } else {
        const float s = 5 * gRinkScale;
        box.LineBox(x - s, y - s, x + s, y + s, -1, false);
    }
    RinkFeedbackDrawn();
}

void DrawDrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    NoteProc(QStringLiteral("DrawDrawLine"));
    FeedbackPen().Line(x1, y1, x2, y2);
    RinkFeedbackDrawn();
}

// The stroke changes pixels between its ends only, within half its pen's
// width; the part shown again holds a few pixels more all round.
void DrawDrawLinePart(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    NoteProc(QStringLiteral("DrawDrawLine"));
    BoxCanvas& pen = FeedbackPen();
    pen.Line(x1, y1, x2, y2);
    const int reach = pen.DrawWidth() / 2 + 3;
    const QRect ends(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    RinkFeedbackDrawnWithin(ends.adjusted(-reach, -reach, reach, reach));
}

void CheckObjDrawBox() {
    ProcTrace trace("CheckObjDrawBox");
    if (!RinkWork().gPlaceBoxShown) return;
    DrawMoveBox(RinkWork().gMouseDownX, RinkWork().gMouseDownY);
    RinkWork().gPlaceBoxShown = false;
}

void GetNextEmptyLine() {
    ProcTrace trace("GetNextEmptyLine");
    for (int16_t i = 1; i <= kMaxLines; ++i)
        if (gLines[gCurrentSlot][i][kLineType] == 0) {
            gLineNo = i;
            return;
        }
    gLineNo = 0;
    ShowTableFull("Nombre maximal de lignes pour un exercice. (", "Maximum number of lines for 1 drill. (", kMaxLines);
}

// Records 1 and 2 are kept for the two goals the surface places, so only a
// goal of a chosen side may take them.
void GetNextEmptyObj() {
    ProcTrace trace("GetNextEmptyObj");
    const int16_t first = gCurKind >= kObjGoalLeft && gCurKind <= kObjGoalBottom ? 1 : 3;
    for (int16_t i = first; i <= kMaxObjects; ++i)
        if (gObjects[gCurrentSlot][i][kObjType] == 0) {
            gObjectNo = i;
            return;
        }
    gObjectNo = 0;
    ShowTableFull("Nombre maximal d'Objets pour un exercice. (", "Maximum number of objects for 1 drill. (",
                  kMaxObjects);
}

}  // namespace pf
