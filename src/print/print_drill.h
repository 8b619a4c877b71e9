#pragma once
// The page composer: PrintDrill draws one item (a drill sequence, a practice
// section or the practice header) on the printer or on a preview page, alone
// on its page or as one of three items stacked down the page; GetNumOfPages
// tells how the sequences of a drill fall onto pages. The item is composed
// from a copy: the drill in the store is never changed by printing it.
#include "platform/page_canvas.h"
#include "print/print_draw.h"
#include "print/print_state.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace pf {

// The line under a printed or pictured rink.
inline const QString kFooterFrench = QStringLiteral("** Fait avec Puckforge **");
inline const QString kFooterEnglish = QStringLiteral("** made with Puckforge **");

// The page walk: with getPageInfo 0 the pages and sequences of the drill held
// from drillToPrint's first sequence on, and the last page's details; with p,
// the sequences on page p and the slot of the first of them.
void GetNumOfPages(int16_t drillToPrint, int16_t& numOfPages, int16_t& numOfSeq, int16_t getPageInfo,
                   int16_t& numOfSeqOnPage, int16_t& firstArrayNum);

// Draws gPrintItem. pageSlot 0: alone on its page; 1 to 3: its third of the
// page from the top. headerFlag: the item is the practice header. The page
// end is done only when printing (neither previewing nor a quick preview);
// a print job runs in c_ModePrintDrill or c_ModePrintPractice, in which the
// playing surface is drawn at the printed resolution.
// With drawingOnly the item's playing surface and drawing only, without the
// footer and the sheet's texts (the rink pictures).
void PrintDrill(int16_t pageSlot, bool headerFlag, PageEnd pageEnd, ContentMode content, PageCanvas& target,
                bool drawingOnly = false);

// The margins of the page in inches: the stored print margins, or for the time
// of a PageMarginsScope the margins it holds (none on a page picture).
struct PageMargins {
    float left = 0, right = 0, top = 0, lower = 0;
};
// The four settings (hundredths of an inch), each brought into the range the
// print window's arrows allow on the current printer's page and stored back
// when it had to be (print_margins.cpp); a text that is no number is the
// setting's default, and a missing setting is stored with its default.
PageMargins StoredPageMargins();
PageMargins CurrentPageMargins();
class PageMarginsScope {
public:
    explicit PageMarginsScope(const PageMargins& margins);
    ~PageMarginsScope();
    PageMarginsScope(const PageMarginsScope&) = delete;
    PageMarginsScope& operator=(const PageMarginsScope&) = delete;

private:
    PageMargins margins_;
    const PageMargins* before_;
};

// ---- Inside the composer (the page frame, the drawing, the page parts and the
// sheet texts share these) ----

// What the frame found of the item and set for it.
struct PageFrame {
    float printableWidth = 0, printableHeight = 0;  // PW (as the height fit left it), PH
    float printableBottom = 0;  // the printable area's bottom, in the item's page units
    float sheetHeight = kStandardSheetHeight;      // H
    bool rinkBox = false;      // a rink box of more than 2 units each way
    bool present = false;      // a sequence or a section (content code 1 to 90)
    int16_t templateHeight = 0;  // the sheet template's stored height, 0 none
    bool rinkMode = false;  // a content option other than the sheet, with a rink box
};
// True while printing: neither the print preview nor a quick preview composes.
bool PrintingNow();
// The page frame of an item (held in pd): page size, margins, fit, scale,
// origin and the page's scale origin; the item scales come later.
PageFrame SetPageFrame(PrintDraw& pd, int16_t pageSlot, ContentMode content);
// The item scales and sizes for the drawing, with the drill's rescale factor.
void SetItemScales(PageCanvas& target, float rescale);
// The page end after the item, when printing.
void EndOfItem(PageCanvas& target, PageEnd pageEnd);

// The page parts.
void PrintHeaderPictures(PageCanvas& target);
void PrintFlexGrid(PageCanvas& target);
// Highlight zones go into the surface picture, under its markings: the zone
// of line pd.lineNo on the surface drawn at `factor` pixels a unit. `ground`
// is the surface before its first zone; an empty one is taken from it.
void printHighlightLine(PrintDraw& pd, int16_t factor, QImage& ground);
void printOneTextObject(PrintDraw& pd);
void PrintRTF(const QString& rtf, int32_t left, int32_t top, int32_t right, int32_t bottom, PageCanvas& target);
void PrintAllGoalObj(PrintDraw& pd, int16_t imageNumber, float rescale, bool firstPass, int16_t factor);

// The sheet texts.
void PrintCompleteSheet(PrintDraw& pd, const PageFrame& frame);
void PrintRinkAndDescription(PrintDraw& pd, const PageFrame& frame);
void PrintPracticeHeader(PrintDraw& pd);
void PrintSectionSeparators(PrintDraw& pd, const PageFrame& frame, ContentMode content);

}  // namespace pf
