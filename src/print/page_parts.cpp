// Pieces of a printed sheet: the practice header's pictures and table, the
// highlight zones, the text objects, the description and the goal nets.
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/views.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "print/print_drill.h"
#include "print/print_sheet_view.h"
#include "render/goals.h"
#include "render/highlight_zones.h"
#include "render/logo_merge.h"
#include "render/surface_services.h"
#include "sheet/practice_table.h"

#include <algorithm>
#include <vector>

namespace pf {
using namespace cols;

namespace {

// Outside a practice print job and outside the preview the header's pictures
// are painted at sheet size (the practice header display).
void HeaderScaleGuard() {
    const bool practicePrint = gPrint.ScaleX != 0 && gEditState == c_ModePrintPractice;
    if (!practicePrint && !gPreviewing) gPrint.ScaleX = gPrint.ScaleY = 1;
}

// A goal's net scaled to its size on the page and turned by its angle. A
// practice prints the same few nets section after section: each is made once
// (kept by the picture it comes from, which the goal pictures keep as loaded).
QImage PrintedNet(const QImage& picture, QSize size, int16_t angle) {
    struct Made {
        qint64 picture;
        QSize size;
        int16_t angle;
        QImage net;
    };
    static std::vector<Made> made;
    constexpr size_t kMostKept = 32;
    for (const Made& m : made)
        if (m.picture == picture.cacheKey() && m.size == size && m.angle == angle) return m.net;
    const QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (made.size() >= kMostKept) made.erase(made.begin());
    made.push_back({picture.cacheKey(), size, angle, TurnedNet(scaled, angle)});
    return made.back().net;
}

// The whole picture in its area, its proportions kept.
void PaintHeaderPicture(PageCanvas& target, const QImage& picture, int first) {
    const QRectF place = HeaderLogoPlace(first, picture.size());
    target.PaintPicture(picture, float(place.x()) * gPrint.ScaleX, float(place.y()) * gPrint.ScaleY,
                        float(place.width()) * gPrint.ScaleX, float(place.height()) * gPrint.ScaleY);
}

}  // namespace

void PrintHeaderPictures(PageCanvas& target) {
    ProcTrace trace("PrintHeaderPictures");
    HeaderScaleGuard();
    if (!gHeaderPictures[5].isEmpty()) PaintHeaderPicture(target, gLeftImage, 1);
    if (!gHeaderPictures[10].isEmpty()) PaintHeaderPicture(target, gRightImage, 6);
}

void PrintFlexGrid(PageCanvas& target) {
    ProcTrace trace("PrintFlexGrid");
    HeaderScaleGuard();
    if (gGrid.Config[1] == 0) return;
    const QImage table = View<PrintSheetView>().PracticeTablePicture();
    if (table.isNull()) return;
    target.PaintPicture(table, gGrid.Config[2] * gPrint.ScaleX, gGrid.Config[3] * gPrint.ScaleY,
                        gGrid.Config[5] * gPrint.ScaleX, gGrid.Config[4] * gPrint.ScaleY);
}

void printHighlightLine(PrintDraw& pd, int16_t factor, QImage& ground) {
    ProcTrace trace("printHighlightLine");
    const LineRow& l = pd.Line();
    const int16_t width = l[kLineWidth];
    RinkDraw dc;
    dc.slot = pd.item;
    dc.lineNo = pd.lineNo;
    int16_t x1, y1, x2, y2;
    CalcHighlightEnds(dc, width, x1, y1, x2, y2);
    const int32_t colour = RgbColor(l[kLineRed], l[kLineGreen], l[kLineBlue]);
    gLineState.DrawColor = float(colour);
    // The band lies under the surface's markings, which only a picture can
    // show: it is laid on the surface, at the surface's pixels a unit.
    ImageCanvas& surface = Surface();
    QImage picture = surface.Picture();
    if (ground.isNull()) ground = picture;
    const ZoneBand band{colour, std::max<int>(1, CInt(width * factor)), x1 * factor, y1 * factor,
                        x2 * factor, y2 * factor};
    LayZoneBand(picture, ground, pd.item.rinkInfo, band);
    surface.SetPicture(picture);
}

void printOneTextObject(PrintDraw& pd) {
    ProcTrace trace("printOneTextObject");
    PageCanvas& page = pd.page;
    page.SetDrawMode(vbCopyPen);
    page.SetDrawWidth(CInt(gPrint.PenFactor));
    page.SetFillStyle(vbFSSolid);
    page.SetFillColor(0);
    ObjectRecord& o = pd.Object();
    const int16_t t = o[kObjTextNo];
    // A text number outside the table is no text: nothing is printed.
    if (t < 0 || t >= kObjectTextRecords) return;
    const ObjectTextRecord& record = pd.item.objectTexts[t];
    if (!record[kTextFontName].isEmpty()) page.SetFontName(PrintedFontName(pd, record[kTextFontName]));
    if (o[kObjFontSize] < 100) o[kObjFontSize] = ToInt16(o[kObjSize] * 100.0);  // an older record kept only a size
    page.SetFontSize(gPrint.Scale * MaxOfTwo(o[kObjFontSize], 2) / 100.0f);
    page.SetFontBold(o[kObjBold] != 0);
    page.SetFontItalic(o[kObjItalic] != 0);
    page.SetFontUnderline(o[kObjUnderline] != 0);
    gLineState.DrawColor = float(ObjectColor(o));
    page.SetForeColor(DrawColor());
    const PagePt at = PageOf(o[kObjX], o[kObjY]);
    page.SetCurrentXY(at.x, at.y);
    page.SetFontTransparent(true);
    page.SetBkMode(kBkTransparent);
    page.Print(record[kTextBody]);
}

void PrintRTF(const QString& rtf, int32_t left, int32_t top, int32_t right, int32_t bottom, PageCanvas& target) {
    ProcTrace trace("PrintRTF");
    target.PaintRichText(rtf, QRectF(left, top, right - left, bottom - top));
}

void PrintAllGoalObj(PrintDraw& pd, int16_t imageNumber, float rescale, bool firstPass, int16_t factor) {
    ProcTrace trace("PrintAllGoalObj");
    for (int n = 1; n <= kMaxObjects; ++n) {
        const ObjectRecord& o = pd.item.objects[n];
        const int16_t type = o[kObjType];
        if (type < kObjGoalLeft || type > kObjGoalBottom) continue;
        const int16_t angle = o[kObjAngle];
        if (!firstPass && angle != 0) continue;
        // A missing picture was reported once; the goal goes without its net.
        std::optional<QImage>& known = pd.goalPictures[size_t(type - kObjGoalLeft)];
        if (!known) known = GoalPictureOf(pd.item.rinkInfo, type);
        const QImage& picture = *known;
        if (picture.isNull()) continue;
        const float s = float(rescale * factor);
        const bool deeper = !(rescale <= 1.05f);
        const bool sideways = type == kObjGoalLeft || type == kObjGoalRight;
        const float fx = float((deeper && sideways ? 0.8f : 0.9f) * s);
        const float fy = float((deeper && !sideways ? 0.8f : 0.9f) * s);
        const QSize size(std::max(1, int(std::lround(picture.width() * fx))), std::max(1, int(std::lround(picture.height() * fy))));
        gGoalPrintPict = PrintedNet(picture, size, angle);
        MergeNet(gGoalPrintPict, o[kObjX], o[kObjY], factor);
    }
}

}  // namespace pf
