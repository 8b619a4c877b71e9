#pragma once
// The pages of the job the print window prepares, composed one way for the
// window's preview, for its pictures and for the printer, so that what the
// preview shows is what prints; and the print job itself (PrintItNow). No
// window: the print window and the tests call these.
#include "core/edit_state.h"
#include "platform/page_canvas.h"
#include "model/slot_shown.h"
#include "print/print_state.h"

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

namespace pf {

// One item of a page: the slot, its third of the page (0 alone on the page)
// and whether it is the practice header.
struct PageItem {
    int16_t slot = 0;
    int16_t pageSlot = 0;
    bool header = false;
};

// Whether the job prints practice pages (three sections a page).
bool JobIsPractice();
// The pages of the job for its content option: TotalPages, SeqCount and the
// range set afresh (1 to TotalPages), the preview on page 1.
void CountJobPages();
// The items of page `page` of the job (gPrintOptions.JobItem's drill, or the
// practice's sections).
QList<PageItem> JobPageItems(int16_t page);

// Composes page `page` of the job on `target` as printed, then does `end`;
// the current slot is given back however the page ends.
void ComposeJobPage(int16_t page, PageCanvas& target, PageEnd end);
// Page `page` as a picture of the page size (gPrintPageWidth by
// gPrintPageHeight) at `dpi`, composed exactly as it prints.
QImage JobPagePicture(int16_t page, double dpi);

// For the time of a composition: neither preview flag, the printing state, the
// pen scale 1; the current slot, the item and the state given back after.
class PrintingScope {
public:
    explicit PrintingScope(EditState printingState);
    ~PrintingScope();
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    bool previewing_;
    int16_t quick_, item_;
    float penScale_;
    EditStateScope state_;
    SlotSwitch slot_;
};

// What a job did: printed on the printer, written as a PDF (its path), or
// stopped by an error (the text shown to the user).
struct PrintJobResult {
    bool done = false;
    QString pdfPath;
    QString error;
};
// Runs the job of the window's state on the current printer; with no printer
// installed it writes a PDF into the export folder. Says where the PDF went,
// or why the job stopped, to the user. Every copy chosen is printed.
PrintJobResult PrintItNow();
// The folder a PDF of a job goes to: the last export folder, or the
// documents' "Puckforge Export".
QString PrintPdfFolder();

// The text of an error that stopped a job, a preview or a picture.
QString PrintErrorText(const std::exception& error);
// Tells the user that a preview could not be composed.
void ReportPreviewError(const std::exception& error);

// Tests: called before each item is composed (a job or a picture); what it
// throws stops the job as a printer error would.
void SetPrintItemHook(std::function<void(int16_t slot)> hook);
void CallPrintItemHook(int16_t slot);

}  // namespace pf
