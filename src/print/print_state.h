#pragma once
// What the print module keeps for the whole run: the state of the print window
// (its fields outlive the window, since the print job reads them once it has
// closed), the page size, the request and the item handed to the window, and
// the values the page composer shares with the renderers. The page scale
// itself, gPrint, is the renderers' (render/line_state.h).
#include "render/line_state.h"
#include "render/surface_services.h"

#include <QString>
#include <cstdint>

namespace pf {

// What a printed item shows (the setting PrintMode keeps it as a number).
enum class ContentMode : int16_t { Sheet = 0, Rink = 1, RinkAndDescription = 2 };
// The picture a picture request asks for (0: none, a print or a quick preview).
enum class PictureKind : int16_t { None = 0, Drill = 1, Rink = 2, Description = 3, DrillPro = 10, RinkPro = 20 };
// What follows an item on the printer.
enum class PageEnd : int16_t { None = 0, NewPage = 1, EndDoc = 2 };

// Sheet and page geometry, in sheet units and twips.
constexpr int16_t kSheetTemplateWidth = 792;
constexpr int16_t kStandardSheetHeight = 340;
constexpr int16_t kStackHeight = 1020;  // three standard sheets
constexpr float kPicturePageWidth = 12240;  // Letter, 8.5 by 11 inches
constexpr float kPicturePageHeight = 15840;
constexpr float kTwipsPerInch = 1440;

// The fields of the print window PrintOptions.
struct PrintOptionsState {
    ContentMode Content = ContentMode::Rink;  // ContentMode
    PictureKind Picture = PictureKind::None;  // PictureKind
    bool KeepQuickViewPos = false;
    QString PictureFileName;
    // Margins in inches, shown in MarginUnit (1 inches, 2 centimetres).
    float MarginLeft = 0.25f, MarginRight = 0.5f, MarginTop = 0.25f, MarginLower = 0.75f;
    int16_t MarginUnit = 1;
    bool Ready = false;
    int16_t FirstPage = 1, LastPage = 1;  // range to print
    int16_t TotalPages = 1, SeqCount = 1;
    int16_t PreviewPage = 1;
    int16_t Copies = 1;
    int16_t SeqOnPage = 0, FirstSeqSlot = 0;  // details of a page (GetNumOfPages)
    int16_t OriginalItem = 0;                 // the drill a template re-layout starts from
    int16_t JobItem = 0;                      // the slot the job prints: OriginalItem, or 103 re-laid out
    int16_t DialogCopies = 1;                 // the copies the printer dialog last chose
    int16_t PreviewScrollTop = 0;
};

// The print window's fields, the page and the boxes of the page slot being composed.
struct PrintRunState {
    PrintOptionsState gPrintOptions;
    // The page in twips: the printer's paper in its orientation, or the Letter
    // page of quick previews and page pictures.
    float gPrintPageWidth = kPicturePageWidth, gPrintPageHeight = kPicturePageHeight;
    // The print window's rink box and description box (1 to 3) of the page
    // slot being composed.
    int16_t gPrintRinkBoxIndex = 0, gPrintRTFIndex = 0;
    // The request the print window serves ("" print, "QuickDrillPreview", the
    // picture requests); other folders set it through ChoosePrintRequest.
    QString gPrintRequest;
};
PrintRunState& PrintRun();

// The slot the print window prints or previews: outside the print folder,
// read it directly and change it through ChoosePrintItem.
extern int16_t gPrintItem;
void ChoosePrintRequest(const QString& request);
void ChoosePrintItem(int16_t slot);

// The slot a template re-layout of the print dialog works on: a drill of one
// sequence laid out on another template (not the quick previews' 103, which is
// also the section-header clipboard).
constexpr int16_t kPrintTemplateSlot = 113;

// The slot the page composer copies the printed item into: the item in the
// store is never changed by printing it.
constexpr int16_t kPrintCopySlot = 121;

}  // namespace pf
