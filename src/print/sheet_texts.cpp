// The sheet's texts on a printed item: the complete sheet (labels, text boxes
// with their frames, the description, the ruled notes, rule lines), the
// playing surface with its description, the practice header and the section
// separators, with the font-size rule they share.
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/views.h"
#include "model/drill_changes.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/colors.h"
#include "print/print_drill.h"
#include "print/print_sheet_view.h"
#include "render/rink_draw.h"
#include "sheet/rtf_scaling.h"

#include <QStringList>
#include <cmath>

namespace pf {

namespace {

// Turns the stored field rows of a sheet into text, frames and lines on the page, multiplying
// stored sheet units by gPrint.ScaleX and ScaleY. PrintCompleteSheet walks the rows of pd.slot,
// asks FieldPrints about label and box separately, and passes them on to the label, text box or
// description printer. PrintRinkAndDescription instead prints at most one text, the description or
// the ruled notes, below the rink box. The practice header prints from its own tables. Fonts,
// styles and colours are set on the page before each text and not put back, and the sizes depend
// on the gPrint.Scale in force at that moment.
constexpr int32_t kRuleGrey = 0x757575;
constexpr int kRuledCharacters = 200;  // at most, in one ruled line
constexpr int kRuledLines = 100;       // at most, in one ruled box

float InfoNumber(const PrintDraw& pd, int column) { return float(ReadNumber(pd.item.rinkInfo[column])); }

bool InPractice() { return gEditState == c_ModePractice || gEditState == c_ModePrintPractice; }

// Stored sizes below 2 are taken as 2; half a point less but for Courier.
float RuleFontSize(int16_t stored, const QString& fontName, bool withPenScale) {
    // Stored size 10 at Scale 2 gives 20 in Courier new and 19 in another font; a stored 0 counts
    // as 2 and gives 3 in such a font.
    float size = MaxOfTwo(stored, 2);
    if (fontName.compare(QLatin1String("Courier new"), Qt::CaseInsensitive) != 0) size -= 0.5f;
    size *= gPrint.Scale;
    return withPenScale ? size * gLineState.PenScale : size;
}

void SetStoredFont(PrintDraw& pd, const QString& name) {
    // An empty stored name keeps the font already set on the page.
    if (!name.isEmpty()) pd.page.SetFontName(PrintedFontName(pd, name));
}

void SetStyle(PageCanvas& page, const std::array<int16_t, kFieldIntCols>& row, int first) {
    // Reads six neighbouring columns from `first`: bold, italic, underline, then red, green and
    // blue. Both column groups passed in must keep this order.
    page.SetFontBold(row[first] != 0);
    page.SetFontItalic(row[first + 1] != 0);
    page.SetFontUnderline(row[first + 2] != 0);
    page.SetForeColor(RgbColor(row[first + 3], row[first + 4], row[first + 5]));
}

// The outline of a box in black, not filled.
void Frame(PageCanvas& page, float x, float y, float width, float height) {
    // Text boxes draw their frame after the text, so a solid filling would wipe the text out.
    page.SetFillStyle(vbFSTransparent);
    page.SetFillColor(kWhite);
    page.Box(x, y, x + width, y + height, 0);
}

// The text at (x, y), line by line, each line placed by the alignment.
void PrintAligned(PageCanvas& page, const QString& text, float left, float y, float width, int16_t alignment) {
    QString plain = text;
    // Stored line ends may be CR LF; without this a CR would stay at the end of each line and be
    // measured and printed.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& line : plain.split(u'\n')) {
        float x = left;
        if (alignment == 2) x = left + (width - page.TextWidth(line)) / 2;
        else if (alignment == 1) x = left + width - page.TextWidth(line);
        page.SetCurrentXY(x, y);
        page.Print(line);
        // The next line begins where the page stands after Print, so the spacing follows the font.
        y = page.State().CurrentY;
    }
}

// Lines of "_" down a box: each line at least `width` wide (the limits end the
// notes, never the page).
void PrintRuledLines(PageCanvas& page, float left, float top, float width, float bottom, bool oneShorter) {
    // The shortest rule at least `width` wide: a rule grows with each "_", so
    // halving the lengths finds the one adding them one by one would.
    int shortest = 0, longest = kRuledCharacters;
    // Every length below `shortest` is known to be too narrow, and `longest` is wide enough or
    // still the cap. With a width of 95 and "_" 10 wide the search ends at 10; if even the cap is
    // too narrow, it ends at the cap.
    while (shortest < longest) {
        const int length = (shortest + longest) / 2;
        if (page.TextWidth(QString(length, u'_')) < width) shortest = length + 1;
        else longest = length;
    }
    QString rule(shortest, u'_');
    // The search gives a rule that reaches or passes the width; one character less brings it back
    // inside.
    if (oneShorter && !rule.isEmpty()) rule.chop(1);
    const float height = CInt(page.TextHeight(QStringLiteral("_")));
    page.SetCurrentXY(left, top);
    // A line prints only while more than its own height is left above `bottom`, so a box that is
    // too low gets none. The line count ends the loop even if the position does not move on.
    for (int n = 0; n < kRuledLines && page.State().CurrentY < bottom - height; ++n) {
        const float y = page.State().CurrentY;
        page.SetCurrentXY(left, y);
        page.Print(rule);
    }
}

// Outside the two practice modes there is no band. Within them any one of three conditions is
// enough; the stored content kind comes from row 0, which holds no field.
bool HeaderBandOn(const PrintDraw& pd, const PageFrame& f) {
    if (!InPractice()) return false;
    const int16_t content = gFieldInts[pd.slot][0][kHeaderContent];
    return (gHeadSectOn != 0 && f.rinkBox) || (gPrintItem == 1 && gPractHeaderOn == 1) ||
           (content == 0 && gHeadSectOn != 0);
}

// Whether the label (or the box) of field n at `top` prints.
bool FieldPrints(const PrintDraw& pd, const PageFrame& f, bool band, int n, int16_t top, int16_t shown) {
    if (shown == 0) return false;
    // Rows up to 20 that start at 32 or lower on the sheet print whatever the band. Above that
    // height they depend on it: with a band they print only on item 1 with the practice header on,
    // without one only when the frame has a rink box. Rows over 20 belong to the band alone. So
    // row 5 at top 10 is left out on item 2 of a practice with a band.
    if (n <= 20 && top >= 32) return true;
    if (n > 20) return band;
    if (band) return gPrintItem == 1 && gPractHeaderOn == 1;
    return f.rinkBox;
}

// The alignments of a sheet printed the first time: left, some fields centred.
void InitAlignments(PrintDraw& pd) { SetFirstPrintAlignments(pd.slot); }

void PrintDescription(PrintDraw& pd, const std::array<int16_t, kFieldIntCols>& row) {
    PageCanvas& page = pd.page;
    const float sx = gPrint.ScaleX, sy = gPrint.ScaleY;
    const bool preview = gPreviewing && gQuickPreview == 0;
    const float q = preview ? gPrint.Scale * gLineState.PenScale : gPrint.Scale * 0.96f;
    // A copy, so that scaling the RTF leaves the stored text as it is.
    QString text = gFieldStrs[pd.slot][kRowDescription][kFieldText];
    if (q != 1) ScaleRTFContent(q, text);
    if (gPreviewing && gQuickPreview != 2) return;  // a preview outside a print job shows no description
    int32_t left, top, right, bottom;
    if (gQuickPreview == 2) {
        const QSize twips = MainWindow().TwipsPerPixel();
        left = ToInt32(row[kBoxLeft] * twips.width() - page.ScaleLeft());
        top = ToInt32(row[kBoxTop] * twips.height() - page.ScaleTop() + 25);
        right = ToInt32(left + row[kBoxWidth] * twips.width());
        bottom = ToInt32(top + row[kBoxHeight] * twips.height());
    } else {
        // PrintRTF gets its box less the page's ScaleLeft and ScaleTop, while Frame takes plain
        // page coordinates.
        left = ToInt32(row[kBoxLeft] * sx - page.ScaleLeft());
        top = ToInt32(row[kBoxTop] * sy - page.ScaleTop());
        // The 1 % widens the box; the box keeps its left edge.
        right = ToInt32(left + row[kBoxWidth] * sx * 1.01);
        bottom = ToInt32(row[kBoxHeight] * sy + top);
    }
    if (row[kBoxBorderStyle] != 0) {
        // With top 100, height 50 and sy 10 the frame runs from 980 to 1460, while the box would
        // end at 1500. The text then stops at 1450, before ScaleTop is taken off.
        const float frameTop = (row[kBoxTop] - 2) * sy, frameHeight = (row[kBoxHeight] - 2) * sy;
        Frame(page, (row[kBoxLeft] - 2) * sx, frameTop, (row[kBoxWidth] + 10) * sx, frameHeight);
        // The printed frame ends 4 units above the box: what prints stops a
        // unit above its bottom line (a picture is made to fit there, or cut).
        if (gQuickPreview != 2) bottom = std::min(bottom, ToInt32(frameTop + frameHeight - sy - page.ScaleTop()));
    }
    PrintRTF(text, left, top, right, bottom, page);
}

void PrintTextBox(PrintDraw& pd, int n) {
    PageCanvas& page = pd.page;
    const float sx = gPrint.ScaleX, sy = gPrint.ScaleY;
    const auto& row = gFieldInts[pd.slot][n];
    const auto& strs = gFieldStrs[pd.slot][n];
    SetStoredFont(pd, strs[kBoxFontName]);
    page.SetFontSize(RuleFontSize(row[kBoxFontSize], strs[kBoxFontName], true));
    SetStyle(page, row, kTextBold);
    // Must come before the alignment is read further down, for this row and the rows after it.
    if (n == 1) InitAlignments(pd);
    const float left = row[kBoxLeft] * sx, top = row[kBoxTop] * sy;
    // The free text row prints empty ruled lines in place of a stored text, 10 units narrower than
    // its box.
    if (n == kRowFreeText) {
        PrintRuledLines(page, left, top, (row[kBoxWidth] - 10) * sx, (row[kBoxTop] + row[kBoxHeight]) * sy, false);
    } else {
        PrintAligned(page, strs[kFieldText], left, top, row[kBoxWidth] * sx, row[kTextAlignment]);
    }
    if (row[kBoxBorderStyle] != 0) Frame(page, (row[kBoxLeft] - 2) * sx, (row[kBoxTop] - 2) * sy, row[kBoxWidth] * sx, (row[kBoxHeight] - 2) * sy);
}

void PrintLabel(PrintDraw& pd, int n) {
    PageCanvas& page = pd.page;
    const auto& row = gFieldInts[pd.slot][n];
    const auto& strs = gFieldStrs[pd.slot][n];
    page.SetCurrentXY(row[kLabelLeft] * gPrint.ScaleX, row[kLabelTop] * gPrint.ScaleY);
    SetStoredFont(pd, strs[kLabelFontName]);
    const float size = RuleFontSize(row[kLabelFontSize], strs[kLabelFontName], true);
    page.SetFontSize(size);
    // The page may take another size than the one asked for when the font does not offer it; Arial
    // is then used with the same size.
    if (page.FontSize() != size) {
        page.SetFontName(QStringLiteral("Arial"));
        page.SetFontSize(size);
    }
    SetStyle(page, row, kLabelBold);
    page.Print(strs[kLabelCaption]);
}

}  // namespace

void PrintCompleteSheet(PrintDraw& pd, const PageFrame& frame) {
    ProcTrace trace("PrintCompleteSheet");
    PageCanvas& page = pd.page;
    page.SetDrawMode(vbCopyPen);
    page.SetForeColor(0);
    page.SetFillStyle(vbFSSolid);
    page.SetFillColor(0);
    page.SetDrawWidth(1);
    const bool band = HeaderBandOn(pd, frame);
    // Starts at 1 because row 0 holds settings of the sheet and not a field.
    for (int n = 1; n <= kFieldRows; ++n) {
        const auto& row = gFieldInts[pd.slot][n];
        if (FieldPrints(pd, frame, band, n, row[kLabelTop], row[kLabelVisible])) PrintLabel(pd, n);
        const bool box = FieldPrints(pd, frame, band, n, row[kBoxTop], row[kBoxVisible]);
        if (box && n == kRowDescription) PrintDescription(pd, row);
        else if (box) PrintTextBox(pd, n);
        const auto& rule = gFieldRules[pd.slot][n];
        // A rule line normally goes with its box. Without a rink box, rows up to 20 print it even
        // when their box does not.
        if ((box || (!frame.rinkBox && n <= 20)) && rule[kRuleVisible] != 0)
            page.Line(rule[kRuleX1] * gPrint.ScaleX, rule[kRuleY1] * gPrint.ScaleY, rule[kRuleX2] * gPrint.ScaleX,
                      rule[kRuleY2] * gPrint.ScaleY, kRuleGrey);
    }
}

void PrintRinkAndDescription(PrintDraw& pd, const PageFrame& frame) {
    ProcTrace trace("PrintRinkAndDescription");
    PageCanvas& page = pd.page;
    const float sx = gPrint.ScaleX, sy = gPrint.ScaleY, ph = frame.printableHeight;
    const auto& fields = gFieldInts[pd.slot];
    // Only -1 counts as visible here. The description wins when both are visible; 0 means neither
    // prints.
    const int k = fields[kRowDescription][kBoxVisible] == -1 ? kRowDescription
                  : fields[kRowFreeText][kBoxVisible] == -1 ? kRowFreeText
                                                            : 0;
    const float boxW = InfoNumber(pd, kInfoBoxWidth), boxH = InfoNumber(pd, kInfoBoxHeight);
    // The description begins 10 units below the rink box.
    const int32_t left = ToInt32(std::nearbyint(gPrint.OriginX) - page.ScaleLeft());
    const int32_t top = ToInt32(std::nearbyint((boxH + 10) * sy + gPrint.OriginY) - page.ScaleTop());
    if (k == kRowDescription) {
        // Ten units and 1 % wider than the stored box: width 500 at sx 2 gives 1030 instead of
        // 1000.
        const int32_t right = ToInt32(left + (fields[k][kBoxWidth] + 10) * sx * 1.01);
        const int32_t bottom = ToInt32(gPrint.OriginY + ph);
        PrintRTF(gFieldStrs[pd.slot][kRowDescription][kFieldText], left, top, right, bottom, page);
    } else if (k == kRowFreeText) {
        const int shownWidth = View<PrintSheetView>().SheetWidth();
        const int sheetWidth = shownWidth > 0 ? shownWidth : kSheetTemplateWidth;
        // RuleFontSize reads gPrint.Scale, so it must be set before the font size below. The new
        // value stays in gPrint after this function. The max keeps the divisor from becoming zero
        // through the sheet width.
        gPrint.Scale = frame.printableWidth / float(MainWindow().TwipsPerPixel().width() * std::max(1, sheetWidth));
        const auto& row = fields[kRowFreeText];
        const QString& font = gFieldStrs[pd.slot][kRowFreeText][kBoxFontName];
        SetStoredFont(pd, font);
        page.SetFontSize(RuleFontSize(row[kBoxFontSize], font, false));
        SetStyle(page, row, kTextBold);
        // ScaleLeft and ScaleTop were taken off for PrintRTF; ruled lines are placed in page
        // coordinates, so they are added back.
        PrintRuledLines(page, left + page.ScaleLeft(), top + page.ScaleTop(), boxW * sx, ph, true);
    }
    if (fields[kRowDescription][kBoxBorderStyle] != 0) {
        const float x = left + page.ScaleLeft() - 2 * sx, y = top + page.ScaleTop();
        Frame(page, x, y, boxW * sx, ph - y);
    }
    const QImage& logo = gMiscImageList[5];
    const float w = gLeftImage.width() / 2.0f * 24, h = gLeftImage.height() / 2.0f * 24;
    // The picture is drawn at the size derived from gLeftImage, with its right edge on the right
    // edge of the rink box.
    page.PaintPicture(logo, boxW * sx - w + gPrint.OriginX, ph - (gLeftImage.height() / 2.0f - 2) * 24, w, h);
}

void PrintPracticeHeader(PrintDraw& pd) {
    ProcTrace trace("PrintPracticeHeader");
    PageCanvas& page = pd.page;
    const float sx = gPrint.ScaleX, sy = gPrint.ScaleY;
    if (gPractHeaderBoxes != 0) {
        for (int b = 1; b <= kHeaderBoxes; ++b) {
            const auto& box = gHeaderBoxInts[b];
            // Only boxes marked -1 print. The pictures and the grid below do not depend on the
            // boxes.
            if (box[1] != -1) continue;
            page.SetCurrentXY(box[3] * sx, box[4] * sy);
            SetStoredFont(pd, gHeaderBoxStrs[b][1]);
            page.SetFontSize(RuleFontSize(box[5], gHeaderBoxStrs[b][1], true));
            page.SetFontBold(box[6] != 0);
            page.SetFontItalic(box[7] != 0);
            page.SetFontUnderline(box[8] != 0);
            page.SetForeColor(RgbColor(box[9], box[10], box[11]));
            page.Print(gHeaderBoxStrs[b][2]);
            if (box[14] != 0) Frame(page, (box[3] - 2) * sx, (box[4] - 2) * sy, box[12] * sx, box[13] * sy);
        }
    }
    PrintHeaderPictures(page);
    PrintFlexGrid(page);
}

void PrintSectionSeparators(PrintDraw& pd, const PageFrame& frame, ContentMode content) {
    if (content != ContentMode::Sheet || frame.templateHeight != 0 || !frame.present || gQuickPreview != 0) return;
    PageCanvas& page = pd.page;
    const float sx = gPrint.ScaleX, sy = gPrint.ScaleY;
    // The pen never falls below 1 when printing: a product of 0.3 rounds to 0 and is raised to 1.
    page.SetDrawWidth(gPreviewing ? 1 : std::max<int16_t>(1, CInt(gLineState.PenScale * gPrint.PenFactor)));
    page.Line(0, 2 * sy, kSheetTemplateWidth * sx, 2 * sy, 0);
    // The second line closes the sheet at its bottom, in the practice modes only.
    if (InPractice()) page.Line(0, frame.sheetHeight * sy, kSheetTemplateWidth * sx, frame.sheetHeight * sy, 0);
}

}  // namespace pf
