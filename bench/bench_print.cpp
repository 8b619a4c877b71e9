// Printing the practice of 30 sections (every line kind with every end,
// objects, letters, texts, zones, descriptions with a picture, the header with
// its boxes, logos and table) to PDF through QPrinter, against the screen's
// redraw of the same sequences in the same run: the time of a printed page
// beside the time the screen takes for its three sequences, the composer's own
// share of it (on a page that keeps nothing), the print window's preview of
// each page beside its printing, and the size of the PDF.
#include "../tests/print/print_documents.h"
#include "print/print_job.h"
#include "render/rink_draw.h"
#include "render/rink_redraw.h"
#include "render/store_slots.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pf;

namespace {

constexpr int kPages = 10;

// A page that takes every drawing and keeps none: the composer's own time.
class CountingPage : public PageCanvas {
public:
    void Line(float, float, float, float, int32_t) override { ++strokes; }
    void Box(float, float, float, float, int32_t) override {}
    void PSet(float, float, int32_t) override {}
    void Circle(float, float, float, int32_t) override {}
    void Print(const QString&) override {}
    float TextWidth(const QString& text) override { return float(text.size() * 100); }
    float TextHeight(const QString&) override { return 200; }
    void PaintPicture(const QImage&, float, float, float, float) override {}
    void PaintRichText(const QString&, const QRectF&) override {}
    void NewPage() override {}
    void EndDoc() override {}
    float Width() const override { return 12240; }
    float Height() const override { return 15840; }
    float TwipsPerPixelX() const override { return 1.2f; }
    float TwipsPerPixelY() const override { return 1.2f; }
    long strokes = 0;
};

double ComposeOnly(long& strokes) {
    QElapsedTimer timer;
    timer.start();
    CountingPage page;
    test::PrintPracticePages(30, page);
    strokes = page.strokes;
    return timer.nsecsElapsed() / 1e6;
}

double PrintToPdf(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    test::SetUpPdf(printer, path);
    PrinterPage page(printer);
    test::PrintPracticePages(30, page);
    return timer.nsecsElapsed() / 1e6;
}

// The print window's preview of every page, at the preview page's size (4100
// twips high on the screen for a Letter page).
double PreviewEveryPage() {
    QElapsedTimer timer;
    timer.start();
    gEditState = c_ModePractice;
    gPrintOptions.Content = ContentMode::Sheet;
    gPrintPageWidth = 12240;
    gPrintPageHeight = 15840;
    const double dpi = 4100.0 / 15 * 1440 / 15840;
    for (int16_t p = 1; p <= kPages; ++p) benchmark::DoNotOptimize(JobPagePicture(p, dpi));
    return timer.nsecsElapsed() / 1e6;
}

// The screen's redraw of every section with a rink, as the work area shows it.
double RedrawOnScreen(RasterBox& box) {
    QElapsedTimer timer;
    timer.start();
    gEditState = c_ModePractice;
    for (int16_t s = 2; s <= kMaxSections; ++s) {
        gCurrentSlot = s;
        RinkDraw dc;
        dc.slot = StoreSlot(s);
        dc.box = &box;
        DisplayRinkThings(dc, s, false, RinkSurface::Rebuilt, 1.0f);
    }
    return timer.nsecsElapsed() / 1e6;
}

void BM_PracticePageToPdfAgainstScreen(benchmark::State& state) {
    test::PrintWorkspace ws;
    test::FillPrintedPractice();
    gRinkScale = 1.0f;
    QTemporaryDir dir;
    const QString path = dir.filePath("practice.pdf");
    RasterBox box(447, 212);
    RedrawOnScreen(box);  // the surface into the cache, as on screen
    double printed = 0, screen = 0, composed = 0, previewed = 0;
    long strokes = 0;
    for (auto _ : state) {
        const double p = PrintToPdf(path);
        const double s = RedrawOnScreen(box);
        composed += ComposeOnly(strokes);
        previewed += PreviewEveryPage();
        printed += p;
        screen += s;
        state.SetIterationTime(p / 1000);
    }
    const double n = double(state.iterations());
    state.counters["print_ms_per_page"] = printed / n / kPages;
    // The composer alone, on a page that keeps nothing, and the strokes it draws.
    state.counters["compose_ms_per_page"] = composed / n / kPages;
    state.counters["strokes_per_page"] = double(strokes) / kPages;
    // The page of the header holds two sections with a rink; the others three.
    state.counters["screen_ms_per_3_sequences"] = screen / n / 29 * 3;
    state.counters["page_over_screen"] = (printed / kPages) / (screen / 29 * 3);
    state.counters["composition_over_screen"] = (composed / kPages) / (screen / 29 * 3);
    state.counters["preview_ms_per_page"] = previewed / n / kPages;
    state.counters["preview_over_print"] = previewed / printed;
    state.counters["pdf_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_PracticePageToPdfAgainstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    test::ScriptedDialogs dialogs;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
