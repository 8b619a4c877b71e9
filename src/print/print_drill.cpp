// The page composer: the order of a printed item, its drawing (the playing
// surface with goals, logo and zones, then text objects, lines and objects
// with their letters) and the made-with footer.
#include "print/print_drill.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "print/printed_lines.h"
#include "print/printed_objects.h"
#include "render/logo_merge.h"
#include "render/rink_image.h"
#include "render/store_slots.h"

#include <algorithm>
#include <cmath>

namespace pf {
using namespace cols;

namespace {

float InfoNumber(const PrintDraw& pd, int column) { return float(ReadNumber(pd.item.rinkInfo[column])); }

float RescaleOf(const PrintDraw& pd) { return float(ReadNumber(GetOneRinkInfo(pd.slot, QStringLiteral("xReScale=")))); }

// The rink information made consistent with its box, as the drawing was laid
// out for; answers the drawing's rescale factor.
float NormaliseLayout(PrintDraw& pd) {
    QString* ri = pd.item.rinkInfo;
    const auto whole = [&](int column) { return std::nearbyint(InfoNumber(pd, column)); };
    const auto copyBox = [&] {
        ri[kInfoRescaleWidth] = ri[kInfoBoxWidth];
        ri[kInfoRescaleHeight] = ri[kInfoBoxHeight];
    };
    if (whole(kInfoRescaleWidth) != whole(kInfoBoxWidth) || whole(kInfoRescaleHeight) != whole(kInfoBoxHeight)) {
        if (whole(kInfoBoxWidth) == 446) ri[kInfoBoxWidth] = QStringLiteral("447");
        if (whole(kInfoBoxWidth) == 401 && std::floor(InfoNumber(pd, kInfoBoxHeight)) == 209)
            ri[kInfoBoxHeight] = QStringLiteral("212");
        InitRinkInfo(pd.slot);
        copyBox();
    } else if (ri[kInfoOptions].size() < 20) {
        InitRinkInfo(pd.slot);
        copyBox();
    }
    return RescaleOf(pd);
}

// The drawing of an item with a rink box, on the printer only.
void PrintTheDrawing(PrintDraw& pd, ContentMode content) {
    PageCanvas& page = pd.page;
    const float rescale = NormaliseLayout(pd);
    const float boxW = InfoNumber(pd, kInfoBoxWidth), boxH = InfoNumber(pd, kInfoBoxHeight);
    const int16_t factor = content == ContentMode::Sheet && boxW <= 600 && boxH <= 400 ? 1 : 3;
    int16_t image = 0, cached = 0;
    DrawSurface(pd.slot, image, rescale, cached, true, 0, factor);
    if (InfoNumber(pd, kInfoLogoState) != 0) DrawLogoOnRink(image, pd.slot, factor);
    PrintAllGoalObj(pd, image, rescale, true, factor);
    PrintAllGoalObj(pd, image, rescale, false, factor);
    QImage ground;  // the surface under the zones
    for (pd.lineNo = 1; pd.lineNo <= kMaxLines; ++pd.lineNo)
        if (pd.Line()[kLineType] == 8 && PrintableLine(pd)) printHighlightLine(pd, factor, ground);
    page.PaintPicture(Surface().Picture(), gPrint.OriginX, gPrint.OriginY, boxW * gPrint.ScaleX, boxH * gPrint.ScaleY);

    SetItemScales(page, rescale);
    page.SetDrawMode(vbCopyPen);
    for (pd.objectNo = 1; pd.objectNo <= kMaxObjects; ++pd.objectNo)
        if (pd.Object()[kObjType] == kObjText) printOneTextObject(pd);
    for (pd.lineNo = 1; pd.lineNo <= kMaxLines; ++pd.lineNo) {
        const PrintLineRenderer renderer = PrintLineRendererOf(pd.Line()[kLineType]);
        // A record without its end mark is left off the page, never read past.
        if (renderer && PrintableLine(pd)) renderer(pd);
    }
    for (pd.objectNo = 1; pd.objectNo <= kMaxObjects; ++pd.objectNo) {
        if (const PrintObjectRenderer renderer = PrintObjectRendererOf(pd.Object()[kObjType])) renderer(pd);
        PrintObjectText(pd);
    }
}

// "** Fait avec Puckforge **" 10 units left of the rink box's right edge, its
// top 3 units above its bottom; placed by the French text in both languages.
// Its text ends above the bottom margin: a page whose margins leave little
// height prints the rink so low that the footer would run into it.
void PrintFooter(PrintDraw& pd, ContentMode content, const PageFrame& frame) {
    PageCanvas& page = pd.page;
    const float sx = gPrint.ScaleX, sy = gPrint.ScaleY;
    page.SetFontName(QStringLiteral("Arial"));
    page.SetFontSize(gLineState.PenScale * 8 * (content != ContentMode::Sheet ? gPrint.Scale / 4 + 1 : gPrint.Scale));
    page.SetFontBold(false);
    const float x = sx * InfoNumber(pd, kInfoBoxWidth) + gPrint.OriginX - page.TextWidth(kFooterFrench) - 10 * sx;
    const float y = std::min(sy * InfoNumber(pd, kInfoBoxHeight) + gPrint.OriginY - 3 * sy,
                             frame.printableBottom - page.TextHeight(kFooterFrench));
    page.SetCurrentXY(x, y);
    page.SetForeColor(0);
    page.SetFontTransparent(true);
    page.SetBkMode(kBkTransparent);
    page.Print(gLanguage == 1 ? kFooterFrench : kFooterEnglish);
}

}  // namespace

void PrintDrill(int16_t pageSlot, bool headerFlag, PageEnd pageEnd, ContentMode content, PageCanvas& target,
                bool drawingOnly) {
    ProcTrace trace("PrintDrill");
    // The corrections the composer makes (the box, the rink options, curve ends,
    // text sizes, emptied free-hand lines) go to a copy, never to the store.
    MoveDrillFromToArray(gPrintItem, kPrintCopySlot);
    PrintDraw pd{target, StoreSlot(kPrintCopySlot), kPrintCopySlot};
    const PageFrame frame = SetPageFrame(pd, pageSlot, content);
    if (PrintingNow() && frame.rinkBox) PrintTheDrawing(pd, content);
    if (drawingOnly) return;
    if (frame.rinkBox) PrintFooter(pd, content, frame);
    if (content == ContentMode::RinkAndDescription) PrintRinkAndDescription(pd, frame);
    else if (content == ContentMode::Sheet) PrintCompleteSheet(pd, frame);
    if (headerFlag) PrintPracticeHeader(pd);
    PrintSectionSeparators(pd, frame, content);
    EndOfItem(target, pageEnd);
}

}  // namespace pf
