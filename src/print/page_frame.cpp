// The frame of every printed and previewed page: the page walk, the page
// metrics, margins, fit, scale and origin of an item, and the page end.
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "model/drill_sequences.h"
#include "model/number_text.h"
#include "print/print_drill.h"
#include "sheet/sheet_helpers.h"

namespace pf {

namespace {

// The rink info cells are read through ReadNumber, so the sizes and offsets below are in sheet
// units until they are multiplied by a scale.
float InfoValue(int16_t slot, int column) { return float(ReadNumber(gRinkInfo[slot][column])); }

// Returned by reference so that PageMarginsScope can replace the pointer itself. Null means that
// no scope is alive and the stored margins apply.
const PageMargins*& MarginsInUse() {
    static const PageMargins* margins = nullptr;
    return margins;
}
}  // namespace

PageMargins CurrentPageMargins() { return MarginsInUse() ? *MarginsInUse() : StoredPageMargins(); }

// The address of margins_ is in use until the destructor puts the earlier pointer back. Scopes may
// therefore nest, but they must end in the reverse order of their start.
PageMarginsScope::PageMarginsScope(const PageMargins& margins) : margins_(margins), before_(MarginsInUse()) {
    MarginsInUse() = &margins_;
}
PageMarginsScope::~PageMarginsScope() { MarginsInUse() = before_; }

bool PrintingNow() { return !gPreviewing && gQuickPreview == 0; }

// With getPageInfo 0 the walk runs to the end and counts pages and sequences. With a page number
// it stops once that page is complete, so firstArrayNum and numOfSeqOnPage describe that page and
// numOfSeq counts the sequences up to its end. A number past the last page leaves the values of
// the last page.
void GetNumOfPages(int16_t drillToPrint, int16_t& numOfPages, int16_t& numOfSeq, int16_t getPageInfo,
                   int16_t& numOfSeqOnPage, int16_t& firstArrayNum) {
    ProcTrace trace("GetNumOfPages");
    numOfPages = 1;
    numOfSeq = 0;
    numOfSeqOnPage = 0;
    int16_t first = 0;
    GoToSeq1(drillToPrint, first);
    CheckSlot(first);
    if (PrintRun().gPrintOptions.Content != ContentMode::Sheet) {
        numOfPages = numOfSeq = gFieldInts[first][0][kHeaderSequences];
        numOfSeqOnPage = 1;
        // One sequence fills one page here, so page 3 of a drill whose first slot is 5 is slot 7.
        firstArrayNum = int16_t(getPageInfo == 0 ? first : first + getPageInfo - 1);
        return;
    }
    int used = 0;  // thirds of the current page in use
    // The second condition keeps the walk inside the slot arrays when a drill starts near their
    // end. Slots without content are skipped and take up no third.
    for (int n = 1; n <= kMaxSequences && first + n - 1 <= kLastSlot; ++n) {
        const int16_t slot = int16_t(first + n - 1);
        if (gFieldInts[slot][0][kHeaderContent] == 0) continue;
        if (used == 0) firstArrayNum = slot;
        // A third of a page or less; anything larger (two thirds included) takes
        // a page of its own, so that every sequence prints.
        if (gFieldInts[slot][0][kHeaderSize] <= 1) {
            // A full page is noticed only when the next sequence arrives. Of four small sequences,
            // three fill page 1 and the fourth opens page 2 with one third in use.
            if (used == 3) {
                if (numOfPages == getPageInfo) return;
                firstArrayNum = slot;
                numOfSeqOnPage = 1;
                used = 1;
                ++numOfSeq;
                ++numOfPages;
            } else {
                ++used;
                ++numOfSeqOnPage;
                ++numOfSeq;
            }
        } else {
            if (used != 0) {
                // The return comes before the outputs are moved on, so they still describe the
                // page that this large sequence has just closed.
                if (numOfPages == getPageInfo) return;
                ++numOfPages;
            }
            firstArrayNum = slot;
            // Marks the page as full, so that the next sequence of either size starts a new one.
            used = 3;
            numOfSeqOnPage = 1;
            ++numOfSeq;
            if (numOfPages == getPageInfo) return;
        }
    }
}

// Besides filling the returned frame, this sets the run's page size and the scales and origin in
// gPrint that PageOf, SetLinePen and SetItemScales work with, so it has to run before them. A
// pageSlot of 0 is a sheet with the page to itself; 1 and up are places from the top of a stacked
// page.
PageFrame SetPageFrame(PrintDraw& pd, int16_t pageSlot, ContentMode content) {
    PageCanvas& target = pd.page;
    const int16_t slot = pd.slot;
    PageFrame f;
    const float templateHeight = InfoValue(slot, kInfoTemplateHeight);
    f.sheetHeight = templateHeight != 0 ? templateHeight : float(kStandardSheetHeight);
    int16_t rinkBox = 0, description = 0, present = 0, logo = 0;
    CheckItemIsPresent(slot, rinkBox, description, present, f.templateHeight, logo);
    f.rinkBox = rinkBox != 0;
    f.present = present != 0;
    f.rinkMode = content != ContentMode::Sheet && f.rinkBox;

    // The quick preview takes the fixed picture page without margins and leaves before ScaleX, the
    // pen factor and the origin are computed; those keep their earlier values.
    if (gQuickPreview != 0) {
        PrintRun().gPrintPageWidth = kPicturePageWidth;
        PrintRun().gPrintPageHeight = kPicturePageHeight;
        gPrint.Scale = kPicturePageWidth / float(MainWindow().TwipsPerPixel().width() * kSheetTemplateWidth);
        if (!(gPrint.Scale > 0)) gPrint.Scale = 1;
        f.printableWidth = PrintRun().gPrintPageWidth;
        f.printableHeight = f.printableBottom = PrintRun().gPrintPageHeight;
        return f;
    }

    const PageMargins margins = CurrentPageMargins();
    const float top = margins.top, left = margins.left, right = margins.right, lower = margins.lower;
    PrintRun().gPrintPageWidth = target.Width();
    PrintRun().gPrintPageHeight = target.Height();
    // Page units are twips: 1440 to the inch across and down.
    const float perInch = kTwipsPerInch;
    float pw = PrintRun().gPrintPageWidth - left * perInch - right * perInch;
    const float ph = PrintRun().gPrintPageHeight - top * perInch - lower * perInch;

    const float boxW = InfoValue(slot, kInfoBoxWidth), boxH = InfoValue(slot, kInfoBoxHeight);
    const float h = f.sheetHeight;
    float sx = f.rinkMode ? pw / boxW : pw / kSheetTemplateWidth;
    // The share of the stack's height to the sheet's own. Dividing ph by it gives the height one
    // stacked sheet may take; a stack three sheets high gives 3, and each sheet a third of ph.
    const float stack = pageSlot != 0 ? float(kStackHeight) / h : 1.0f;
    if (f.rinkMode) {
        // The width is tried first, and the item is narrowed only when its height would not fit.
        // With pw 10800, ph 4000 and a box of 400 by 200, the height needed is 5400, so pw becomes
        // 8000 and sx 20.
        if (!(ph / stack > pw * (boxH / boxW))) {
            pw = ph / stack * (boxW / boxH);
            sx = pw / boxW;
        }
    } else if (ph / stack < sx * h) {
        pw = ph / stack * (kSheetTemplateWidth / h);
        sx = pw / kSheetTemplateWidth;
    }
    if (sx == 0) sx = 1;
    gPrint.ScaleX = gPrint.ScaleY = sx;
    // Turns a pen width in sheet units into device pixels: at 30 twips a unit and 15 twips a pixel
    // the factor is 2, and a line of width 3 is drawn 6 wide.
    gPrint.PenFactor = sx / target.TwipsPerPixelX();
    gPrint.Scale = pw / float(MainWindow().TwipsPerPixel().width() * (f.rinkMode ? boxW : float(kSheetTemplateWidth)));
    // The negated test also catches a NaN, which a plain comparison with zero would let through.
    // Font sizes are multiplied by this scale.
    if (!(gPrint.Scale > 0)) gPrint.Scale = 1;
    if (content != ContentMode::Sheet) {
        // PageOf adds this origin to each point. Here the drawing starts one sheet unit in from
        // the corner; on a sheet it starts at the rink box.
        gPrint.OriginX = sx;
        gPrint.OriginY = sx;
    } else {
        gPrint.OriginX = InfoValue(slot, kInfoBoxLeft) * sx;
        gPrint.OriginY = InfoValue(slot, kInfoBoxTop) * sx;
    }
    // A negative left edge puts coordinate 0 at the margin, so the drawing code needs no margin of
    // its own.
    target.SetScaleLeft(-(left * perInch));
    // Each further place moves the zero line down by one scaled sheet height; place 2 starts sx *
    // h below the top margin. printableBottom below is reduced by the same amount, as it counts
    // from this sheet's own top.
    target.SetScaleTop(pageSlot == 0 ? -(top * perInch) : -((pageSlot - 1) * sx * h + top * perInch));
    target.SetFontTransparent(true);
    f.printableWidth = pw;
    f.printableHeight = ph;
    f.printableBottom = pageSlot == 0 ? ph : ph - (pageSlot - 1) * sx * h;
    return f;
}

// Builds on the ScaleX of SetPageFrame, so that must have run for this page. The line end sizes
// are kept in sheet units and scaled here once per item.
void SetItemScales(PageCanvas& target, float rescale) {
    gPrint.ItemScaleX = gPrint.ItemScaleY = gPrint.ScaleX * rescale;
    gPrint.ArrowHeadLength = gLineEnds.ArrowHeadLength * gPrint.ItemScaleX;
    gPrint.ShotArrowInset = gLineEnds.ShotArrowInset * gPrint.ItemScaleX;
    gPrint.DefPresCurve = gLineEnds.DefPresCurve * gPrint.ItemScaleX;
    target.SetFontSize(gPrint.Scale * 8);
}

// Outside a real print run nothing is ended, whatever pageEnd says, and PageEnd::None leaves the
// page open for more items.
void EndOfItem(PageCanvas& target, PageEnd pageEnd) {
    if (!PrintingNow()) return;
    if (pageEnd == PageEnd::NewPage) target.NewPage();
    else if (pageEnd == PageEnd::EndDoc) target.EndDoc();
}

}  // namespace pf
