// The one or two characters inside circle and triangle markers, fitted by a
// ladder of fonts and sizes.
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "platform/colors.h"
#include "render/object_renderers.h"
#include "render/rink_fonts.h"
#include "render/surface_services.h"

#include <QHash>
#include <vector>

namespace pf {
using namespace cols;

namespace {

// Picks a font for a marker's one or two characters and prints them centred in the marker. A
// ladder lists fonts from large to small; displayObjectText walks down it, measuring on the target
// that will draw, until the text fits the limit or the last rung is reached. The rung and its
// measure are kept in a table shared by later calls, so a repeated text only needs its font set
// again. The position is then worked out from that measure, with separate corrections for circles
// and triangles and for one and two characters.
struct Rung {
    const char* font;
    float size;       // points (times the window's scale where the ladder scales)
    float v;          // vertical correction of a circle's single character
    int extraLimit;   // the next rung is taken only past limit + this
};

// The tops of the ladders are tried first, so sizes must fall from rung to rung. The correction v
// differs from zero only in this ladder, the one whose placement reads it.
const std::vector<Rung> kCircleOne = {{"MS sans serif", 14, 8, 0}, {"MS sans serif", 12, 8, 0},
                                      {"MS sans serif", 10, 7, 0}, {"MS sans serif", 8, 7, 0},
                                      {"small fonts", 7, 3, 0}};
const std::vector<Rung> kCircleTwo = {{"MS sans serif", 10, 0, 0}, {"MS sans serif", 8, 0, 0},
                                      {"small fonts", 7, 0, 1}, {"small fonts", 5, 0, 0}};
const std::vector<Rung> kTriangleOne = {{"MS sans serif", 14, 0, 0}, {"MS sans serif", 12, 0, 0},
                                        {"MS sans serif", 10, 0, 0}, {"MS sans serif", 8, 0, 0},
                                        {"small fonts", 7, 0, 0}};
const std::vector<Rung> kTriangleTwo = {{"MS sans serif", 10, 0, 0}, {"MS sans serif", 8, 0, 0},
                                        {"small fonts", 7, 0, 0}, {"small fonts", 6, 0, 1},
                                        {"small fonts", 5, 0, 0}};

// The font a marker text was fitted to, and its measure there.
struct Fitted {
    QFont font;
    float v = 0;
    float tw = 0;
    float th = 0;
};

// Measures on whichever target draws the letters.
struct LetterTarget {
    // A non-null box wins; with a null box the surface must be set. Width and Height measure in
    // the font last given to SetFont, so that call comes first.
    BoxCanvas* box;
    ImageCanvas* surface;
    void SetFont(const QFont& f) { box ? box->SetFont(f) : surface->SetTextFont(f); }
    float Width(const QString& t) { return box ? box->TextWidth(t) : float(surface->TextWidth(t)); }
    float Height(const QString& t) { return box ? box->TextHeight(t) : float(surface->TextHeight(t)); }
};

}  // namespace

int32_t MarkerLetterColor(const ObjectRecord& o) {
    const int16_t type = o[kObjType];
    if (type != kObjCircle && type != kObjTriangle) return kBlack;  // white inside
    // Weighted grey value; the weights add up to 1000, so components of 0 to 255 give 0 to 255.
    // Red 247, green 61, blue 6 gives 110344 / 1000 = 110, below 128, hence white letters; pure
    // green gives 149 and black ones.
    const int brightness = (299 * o[kObjRed] + 587 * o[kObjGreen] + 114 * o[kObjBlue]) / 1000;
    return brightness < 128 ? kWhite : kBlack;
}

void displayObjectText(RinkDraw& dc) {
    NoteProc("displayObjectText");
    // Letters are drawn unsmoothed. The surface's setting is changed even when the box is the
    // target, so a return added further down must restore it too.
    const bool antialias = dc.surface && dc.surface->Antialias();
    if (dc.surface) dc.surface->SetAntialias(false);
    const bool onSurface = gQuickPreview != 0;
    LetterTarget target{onSurface ? nullptr : dc.box, onSurface ? dc.surface : nullptr};
    const int32_t ink = MarkerLetterColor(dc.Object());
    if (!onSurface) {
        BoxCanvas& box = *dc.box;
        box.SetDrawMode(vbCopyPen);
        box.SetForeColor(ink);
        box.SetDrawWidth(1);
        box.SetFillStyle(vbFSSolid);
        box.SetFillColor(0);
    } else {
        ImageCanvas& sf = *dc.surface;
        sf.SetPenMode(pmCopy);
        sf.SetPenColor(ink);
        sf.SetPenWidth(1);
        sf.SetBrushStyle(bsSolid);
        sf.SetBrushColor(0);
        sf.SetTextTransparent(true);
    }
    const ObjectRecord& o = dc.Object();
    const int16_t type = o[kObjType];
    const bool circle = type == 7 || type == 1;
    const bool triangle = type == 9 || type == 5;
    if ((circle || triangle) && o[kObjChar1] != 0) {
        // The cast keeps the low byte as the character code, so 65 becomes "A". A second character
        // counts only when the first is not 0.
        QString text = QChar(char16_t(uint8_t(o[kObjChar1])));
        if (o[kObjChar2] != 0) text += QChar(char16_t(uint8_t(o[kObjChar2])));
        const bool one = text.size() == 1;
        const float s = gRinkScale;
        const float l12 = R16(12 * s), l13 = R16(13 * s), l14 = R16(14 * s);
        const std::vector<Rung>& ladder =
            circle ? (one ? kCircleOne : kCircleTwo) : (one ? kTriangleOne : kTriangleTwo);
        // One character is limited by its height and two by their width, in pixels at the display
        // scale: at scale 2 a pair may be 24 wide.
        const float limit = one ? (circle ? l13 : l14) : l12;
        const float sizeFactor = (triangle && one) ? MainWindow().Scale() : 1.0f;
        // The rung depends only on the text, the family and the limits; it is
        // found once and remembered, with the text's measure in its font.
        const QString key = QString("%1|%2|%3|%4|%5").arg(text).arg(circle).arg(onSurface).arg(limit).arg(sizeFactor);
        static QHash<QString, Fitted> fitted;
        auto it = fitted.constFind(key);
        if (it == fitted.constEnd()) {
            Fitted f;
            for (size_t i = 0; i < ladder.size(); ++i) {
                f.font = RinkFont(ladder[i].font, ladder[i].size * sizeFactor);
                target.SetFont(f.font);
                f.v = ladder[i].v;
                // The last rung is taken without measuring, so a text too wide for the ladder is
                // still drawn.
                if (i + 1 == ladder.size()) break;
                const float measure = one ? target.Height(text) : target.Width(text);
                // With limit 12, a pair 13 wide fails at 8 points, but would pass on the circle's
                // 7-point rung, whose extra 1 raises the limit to 13.
                if (!(measure > limit + float(ladder[i].extraLimit))) break;
            }
            f.tw = target.Width(text);
            f.th = target.Height(text);
            // Clearing has to come before the insert, or the iterator used below would point into
            // an emptied table.
            if (fitted.size() > 2000) fitted.clear();
            it = fitted.insert(key, f);
        } else {
            target.SetFont(it->font);
        }
        const float v = it->v, tw = it->tw, th = it->th;
        const float x = o[kObjX], y = o[kObjY];
        float px, py;
        if (circle && one) {
            px = onSurface ? R32(x - tw / 2) : R32(x - tw / 2 + 0.1f);
            // v lifts the text from the marker's centre to its top edge: at scale 1 with y = 100,
            // height 13 and v = 7 it starts at 93.
            py = y - ((l13 - th) / 2 + v);
        } else if (circle) {
            px = x - tw / 2;
            py = y - th / 2;
        } else if (one) {
            px = (x - 1) - tw / 2 - (onSurface ? 0.0f : float(R32(0.4f * s)));
            py = y - th / 2 + 1;
        } else {
            // Two characters sit 2 units lower than one, where the triangle is wider.
            px = (x - 1) - tw / 2 - 1;
            py = y - th / 2 + 3;
        }
        if (onSurface) {
            dc.surface->DrawText(R32(px), R32(py), text);
        } else {
            dc.box->SetCurrentXY(px, py);
            dc.box->Print(text);
        }
    }
    if (dc.surface) dc.surface->SetAntialias(antialias);
}

}  // namespace pf
