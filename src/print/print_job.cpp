// The pages of a print job and the job itself.
#include "print/print_job.h"

#include "core/call_trace.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/print_output.h"
#include "platform/printer.h"
#include "platform/progress_window.h"
#include "practice/practice_sections.h"
#include "print/print_drill.h"
#include "model/slot_shown.h"

#include <QDateTime>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <exception>

namespace pf {

namespace {

std::function<void(int16_t)>& ItemHook() {
    static std::function<void(int16_t)> hook;
    return hook;
}

// The highest section in use (content code not 0), 1 when none is.
int16_t LastSectionInUse() {
    for (int16_t s = kMaxSections; s >= 1; --s)
        if (gFieldInts[s][0][kHeaderContent] != 0) return s;
    return 1;
}

// gBusy raised and the window state given back, whatever ends the job.
struct JobGuard {
    explicit JobGuard(EditState printingState) : state(printingState) {}
    ~JobGuard() { CloseProgress(); }
    BusyScope busy;
    EditStateScope state;
};

QString PrintingMessage(const QString& device, bool practice) {
    if (practice)
        return Tr("Impression: " + device + "\r Un instant s.v.p...", "Printing on: " + device + "\r One moment please...");
    return Tr("Impression, un instant s.v.p...", "Printing, one moment please...");
}

QString PdfName() {
    return Tr(QStringLiteral("Impression"), QStringLiteral("Printout")) + " " +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")) + ".pdf";
}

}  // namespace

namespace {

// The pages of the job from FirstPage to LastPage, `copies` times, the
// document ended after the last. A step that fails, or an error while a page
// is composed, ends the document as it stands and raises PrintFailure.
void PrintJobPages(PrinterPage& page, int copies, bool withProgress) {
    const PrintOptionsState& o = PrintRun().gPrintOptions;
    const bool practice = JobIsPractice();
    const int total = (o.LastPage - o.FirstPage + 1) * copies;
    int done = 0;
    try {
        for (int copy = 1; copy <= copies; ++copy)
            for (int16_t p = o.FirstPage; p <= o.LastPage; ++p) {
                ++done;
                ComposeJobPage(p, page, done == total ? PageEnd::EndDoc : PageEnd::NewPage);
                if (!withProgress) continue;
                int32_t percent = practice ? int32_t(done * 100 / total) : int32_t(10 + done * 80 / total);
                SetProgress(percent);
            }
        if (page.DocumentOpen()) page.EndDoc();  // a last page that held no item
    } catch (const PrintFailure&) {
        page.Abandon();
        throw;
    } catch (const std::exception& e) {
        page.Abandon();
        const QString why = PrintErrorText(e);
        throw PrintFailure(Tr(QString::fromUtf8("L'impression s'est arrêtée à la page %1: %2").arg(done).arg(why),
                              QString("Printing stopped at page %1: %2").arg(done).arg(why)));
    }
}

}  // namespace

QString PrintErrorText(const std::exception& error) {
    const RunTimeError* run = dynamic_cast<const RunTimeError*>(&error);
    return run ? run->description() : QString::fromLocal8Bit(error.what());
}

void ReportPreviewError(const std::exception& error) {
    MsgBox(Tr("L'aperçu n'a pas pu être composé: ", "The preview could not be composed: ") + PrintErrorText(error),
           vbExclamation, Tr(QStringLiteral("Impression"), QStringLiteral("Printing")));
}

void SetPrintItemHook(std::function<void(int16_t)> hook) { ItemHook() = std::move(hook); }
void CallPrintItemHook(int16_t slot) {
    if (ItemHook()) ItemHook()(slot);
}

PrintingScope::PrintingScope(EditState printingState)
    : previewing_(gPreviewing), quick_(gQuickPreview), item_(gPrintItem), penScale_(gLineState.PenScale),
      state_(printingState) {
    gPreviewing = false;
    gQuickPreview = 0;
    gLineState.PenScale = 1;
}

PrintingScope::~PrintingScope() {
    gPreviewing = previewing_;
    gQuickPreview = quick_;
    gPrintItem = item_;
    gLineState.PenScale = penScale_;
}

bool JobIsPractice() { return gEditState == c_ModePractice || gEditState == c_ModePrintPractice; }

void CountJobPages() {
    PrintOptionsState& o = PrintRun().gPrintOptions;
    if (JobIsPractice()) {
        o.TotalPages = std::max<int16_t>(1, CalcPageNum(LastSectionInUse()));
        o.SeqCount = 1;
    } else if (o.JobItem == kPrintTemplateSlot) {
        // A drill of one sequence laid out on another template.
        o.TotalPages = o.SeqCount = o.SeqOnPage = 1;
        o.FirstSeqSlot = o.JobItem;
    } else {
        GetNumOfPages(o.JobItem, o.TotalPages, o.SeqCount, 0, o.SeqOnPage, o.FirstSeqSlot);
        o.TotalPages = std::max<int16_t>(1, o.TotalPages);
    }
    o.FirstPage = 1;
    o.LastPage = o.TotalPages;
    o.PreviewPage = 1;
}

QList<PageItem> JobPageItems(int16_t page) {
    const PrintOptionsState& o = PrintRun().gPrintOptions;
    QList<PageItem> items;
    if (JobIsPractice()) {
        for (int16_t k = 1; k <= 3; ++k) {
            const int16_t slot = int16_t(3 * page - 3 + k);
            if (slot > kMaxSections) break;
            items << PageItem{slot, k, k == 1 && slot == 1 && gPractHeaderOn != 0};
        }
        return items;
    }
    if (o.SeqCount <= 1) return {PageItem{o.JobItem, 0, false}};
    int16_t pages = 0, sequences = 0, onPage = 0, first = 0;
    GetNumOfPages(o.JobItem, pages, sequences, page, onPage, first);
    // The sequences of the page, skipping slots without content as the walk does.
    for (int16_t slot = first; slot <= kLastSlot && items.size() < onPage; ++slot)
        if (gFieldInts[slot][0][kHeaderContent] != 0) items << PageItem{slot, 0, false};
    // A page of one sequence is composed alone on it, in the preview as on paper.
    if (items.size() > 1)
        for (int k = 0; k < items.size(); ++k) items[k].pageSlot = int16_t(k + 1);
    return items;
}

void ComposeJobPage(int16_t page, PageCanvas& target, PageEnd end) {
    ProcTrace trace("ComposeJobPage");
    const QList<PageItem> items = JobPageItems(page);
    for (int k = 0; k < items.size(); ++k) {
        const PageItem& item = items[k];
        CallPrintItemHook(item.slot);
        gPrintItem = item.slot;
        const SlotSwitch drawn(item.slot);
        PrintDrill(item.pageSlot, item.header, k + 1 == items.size() ? end : PageEnd::None, PrintRun().gPrintOptions.Content,
                   target);
    }
}

QImage JobPagePicture(int16_t page, double dpi) {
    PrintingScope scope(JobIsPractice() ? c_ModePrintPractice : c_ModePrintDrill);
    // A small page is composed at screen resolution and made smaller, so that
    // thin lines and small texts show as grey as on paper, not one pixel thick.
    const double composed = std::max(dpi, 96.0);
    ImagePage picture(PrintRun().gPrintPageWidth, PrintRun().gPrintPageHeight, composed);
    ComposeJobPage(page, picture, PageEnd::None);
    const QImage full = picture.Pages().first();
    if (composed == dpi) return full;
    const QSize size(int(std::lround(PrintRun().gPrintPageWidth * dpi / kTwipsPerInch)),
                     int(std::lround(PrintRun().gPrintPageHeight * dpi / kTwipsPerInch)));
    return full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString PrintPdfFolder() {
    if (!gLastUsedExpDir.isEmpty() && QDir(gLastUsedExpDir).exists()) return gLastUsedExpDir;
    const QString documents = gPaths.DocumentsDir.isEmpty() ? DocumentsFolder() : gPaths.DocumentsDir;
    return documents + "/Puckforge Export";
}

PrintJobResult PrintItNow() {
    ProcTrace trace("PrintItNow");
    PrintOptionsState& o = PrintRun().gPrintOptions;
    PrintJobResult result;
    const bool practice = JobIsPractice();
    o.FirstPage = std::max<int16_t>(1, o.FirstPage);
    o.LastPage = std::clamp<int16_t>(o.LastPage, o.FirstPage, std::max(o.FirstPage, o.TotalPages));
    o.Copies = std::max<int16_t>(1, o.Copies);

    const Printer& chosen = CurrentPrinter();
    QPrinter printer(QPrinter::HighResolution);
    chosen.ApplyTo(printer);
    PrintOutput output(printer, PrintPdfFolder() + "/" + PdfName());
    // A device that does not make the copies itself gets every page that often.
    printer.setCopyCount(o.Copies);
    const int copies = printer.supportsMultipleCopies() ? 1 : o.Copies;
    if (copies > 1) printer.setCopyCount(1);
    printer.setDocName(Tr(QStringLiteral("Puckforge"), QStringLiteral("Puckforge")));

    JobGuard guard(practice ? c_ModePrintPractice : c_ModePrintDrill);
    PrintingScope scope(gEditState);
    // The margins stay those of the job's start: read once, not for every item.
    PageMarginsScope margins(StoredPageMargins());
    const QString device = chosen.DeviceName.isEmpty() ? QStringLiteral("PDF") : chosen.DeviceName;
    // Practice pages and a drill of one sequence show the progress; the
    // sequences of a drill print without it.
    const bool withProgress = practice || o.SeqCount <= 1;
    try {
        output.Open();
        PrinterPage page(printer);
        if (withProgress) {
            ShowProgress(PrintingMessage(device, practice));
            int32_t start = practice ? 0 : 10;
            SetProgress(start);
        }
        PrintJobPages(page, copies, withProgress);
        output.Close();
        result.done = true;
    } catch (const PrintFailure& failure) {
        result.error = output.FailureMessage(failure.description());
    }
    CloseProgress();
    const QString title = Tr(QStringLiteral("Impression"), QStringLiteral("Printing"));
    if (!result.done) {
        MsgBox(result.error, vbExclamation, title);
    } else if (output.ToPdf()) {
        result.pdfPath = output.PdfTarget();
        const QString file = QDir::toNativeSeparators(result.pdfPath);
        MsgBox(Tr(QString::fromUtf8("Aucune imprimante n'est installée: les pages sont dans le fichier PDF\r\r") + file,
                  "No printer is installed: the pages are in the PDF file\r\r" + file),
               vbInformation, title);
    }
    return result;
}

}  // namespace pf
