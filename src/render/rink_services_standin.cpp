/*
 * Reads, completes and rescales the rink information and drawing of a slot directly in the drill
 * store tables. RescaleRinkStuff walks the records with the shared gLineNo and gObjectNo, handing
 * each suitable one to a Fix function that receives just the slot and the factors. ConvertRinkInfo
 * and ScaleRTFImages leave their data as it is.
 */
#include "render/rink_services_standin.h"

#include "app/call_trace.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/rescale_drawing.h"

namespace pf::render_standin {

using editor_standin::gLineNo;
using editor_standin::gObjectNo;

// The value starts right after the key, so the key must include its "=": "xReScale=" on
// "xReScale=1.5/" gives "1.5".
void GetOneRinkInfo(int16_t slot, const QString& key, QString& value) {
    value.clear();
    const QString& options = gRinkInfo[slot][kInfoOptions];
    const qsizetype p = options.indexOf(key);
    if (p < 0) return;
    const qsizetype start = p + key.size();
    const qsizetype end = options.indexOf('/', start);
    if (end < 0) return;
    value = options.mid(start, end - start);
}

void InitRinkInfo(int16_t slot) {
    // A missing "xReScale=" replaces the whole text, other items included. A second call finds the
    // item and leaves the text alone.
    ProcTrace trace("InitRinkInfo");
    // A record of an older version gets the default options written out.
    if (!gRinkInfo[slot][kInfoOptions].contains("xReScale="))
        gRinkInfo[slot][kInfoOptions] =
            "SmallRink=1/ShowBlue=1/ColorBack=0/RinkBandW=0/FullRightLeft=0/xReScale=1/CntrCircOff=0/"
            "CenterLineOff=0/RingetteLineOn=0/RingetteFaceoff=0/RingetteGoalCreast=0/PlayingSurface=1/"
            "LignesAntiJeu=0/LignesAntiJeuDistanc=20/LignesColor=0/SurfaceColor=16777215/";
    for (int k = 1; k <= kMaxLines; ++k)
        if (gLines[slot][k][kLineType] == 7) gLines[slot][k][kLineEndType] = 0;
}

void ConvertRinkInfo(int16_t, int16_t, int16_t, const std::array<QString, 31>&, float, float) {
    ProcTrace trace("ConvertRinkInfo");
}

void RescaleRinkStuff(int16_t slot, float horizontal, float vertical, int16_t goals, int16_t logo,
                      float logoFactor) {
    ProcTrace trace("RescaleRinkStuff");
    // The counters are the shared current-record numbers and end past the last record, so a caller
    // that still needs its own must save them first.
    for (gLineNo = 1; gLineNo <= kMaxLines; ++gLineNo) {
        const int16_t type = gLines[slot][gLineNo][kLineType];
        // Line types in neither group, such as 0 or 55, keep their points.
        if (type >= 1 && type <= 10) FixStraightLine(slot, horizontal, vertical);
        else if (type == 51 || type == 52 || type == 53 || type == 54 || type == 56 || type == 59 ||
                 type == 60)
            FixFreeLine(slot, horizontal, vertical);
    }
    for (gObjectNo = 1; gObjectNo <= kMaxObjects; ++gObjectNo)
        if (gObjects[slot][gObjectNo][kObjType] != 0) FixObjectPosition(slot, horizontal, vertical);
    if (logo != 0 && SlotLogoState(slot) != 0) {
        // The logo's centre moves with the drawing; its half size scales by the logo factor.
        (void)logoFactor;
        // The stored text is read as a number, scaled and cut to 16 bits before it is written
        // back: "120" at 1.5 becomes "180".
        gRinkInfo[slot][kInfoLogoX] =
            QString::number(ToInt16(ReadNumber(gRinkInfo[slot][kInfoLogoX]) * horizontal));
        gRinkInfo[slot][kInfoLogoY] =
            QString::number(ToInt16(ReadNumber(gRinkInfo[slot][kInfoLogoY]) * vertical));
    }
    if (goals != 0) FixRinkInfo(slot, horizontal, vertical);
}

int16_t MaxOfTwo(int16_t a, int16_t b) { return a > b ? a : b; }

}  // namespace pf::render_standin

namespace pf::sheet_standin {
void ScaleRTFImages(float, QString&) {}
}  // namespace pf::sheet_standin
