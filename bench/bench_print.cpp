// Printing the practice of 30 sections (every line kind with every end,
// objects, letters, texts, zones, descriptions with a picture, the header with
// its boxes, logos and table) to PDF through QPrinter, against the replay of
// the pieces its pages hand to their device (the same paths, texts and
// pictures drawn straight onto a PDF writer by a plain painter) and the
// screen's redraw of the same sequences, in the same run: the time of a
// printed page beside the replay of its own pieces and beside the time the
// screen takes for its three sequences, the composer's own share of it (on a
// page that keeps nothing), the print window's preview of each page beside
// its printing, and the size of the PDF.
#include "../tests/print/print_documents.h"
#include "page_replay.h"
#include "print/print_job.h"
#include "render/rink_draw.h"
#include "render/rink_redraw.h"
#include "render/store_slots.h"
#include "brief_run.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QRegularExpression>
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

// The PDF in the scratch folder, or kept in PUCKFORGE_PRINT_PDF_DIR to look at.
QString PdfPath(const QTemporaryDir& dir, const QString& name) {
    const QString kept = qEnvironmentVariable("PUCKFORGE_PRINT_PDF_DIR");
    return (kept.isEmpty() ? dir.path() : kept) + "/" + name;
}

[[gnu::noinline]] double ComposeOnly(long& strokes) {
    QElapsedTimer timer;
    timer.start();
    CountingPage page;
    test::PrintPracticePages(30, page);
    strokes = page.strokes;
    return timer.nsecsElapsed() / 1e6;
}

[[gnu::noinline]] double PrintToPdf(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    test::SetUpPdf(printer, path);
    PrinterPage page(printer);
    test::PrintPracticePages(30, page);
    return timer.nsecsElapsed() / 1e6;
}

// The pieces the printed pages hand to their device.
bench::PagePieces RecordPieces() {
    bench::RecordingPrinter printer;
    {
        PrinterPage page(printer);
        test::PrintPracticePages(30, page);
    }
    return printer.Pieces();
}

[[gnu::noinline]] double TimedReplay(const bench::PagePieces& pieces, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    bench::ReplayToPdf(pieces, path);
    return timer.nsecsElapsed() / 1e6;
}

// The print window's preview of every page, at the preview page's size (4100
// twips high on the screen for a Letter page).
double PreviewEveryPage() {
    QElapsedTimer timer;
    timer.start();
    gEditState = c_ModePractice;
    PrintRun().gPrintOptions.Content = ContentMode::Sheet;
    PrintRun().gPrintPageWidth = 12240;
    PrintRun().gPrintPageHeight = 15840;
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

// The page descriptions of a PDF written by Qt's engine (the streams whose
// only keys are their length and the flate filter), uncompressed.
QList<QByteArray> PageContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    static const QRegularExpression head("<<\\n/Length \\d+ 0 R\\n/Filter /FlateDecode\\n>>\\nstream\\n");
    QList<QByteArray> contents;
    for (auto m = head.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) {
        const qsizetype begin = m.next().capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        QByteArray zlib = pdf.mid(begin, end - begin);
        zlib.prepend(QByteArray::fromHex("00100000"));  // qUncompress's size hint; it grows as needed
        contents << qUncompress(zlib);
    }
    return contents;
}

// What compressing the page descriptions at zlib's default level costs a page,
// as Qt's engine does for every page it writes.
double DeflatePerPage(const QList<QByteArray>& contents, qsizetype& bytes) {
    bytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& content : contents) {
        bytes += content.size();
        benchmark::DoNotOptimize(qCompress(content));
    }
    return timer.nsecsElapsed() / 1e6 / std::max<qsizetype>(1, contents.size());
}

void BM_PracticePageToPdfAgainstScreen(benchmark::State& state) {
    test::PrintWorkspace ws;
    test::FillPrintedPractice();
    gRinkScale = 1.0f;
    QTemporaryDir dir;
    const QString path = PdfPath(dir, "practice.pdf");
    RasterBox box(447, 212);
    RedrawOnScreen(box);  // the surface into the cache, as on screen
    const bench::PagePieces pieces = RecordPieces();
    const QString replayPath = PdfPath(dir, "replay.pdf");
    double printed = 0, replayed = 0, screen = 0, composed = 0, previewed = 0;
    long strokes = 0;
    for (auto _ : state) {
        const double p = PrintToPdf(path);
        replayed += TimedReplay(pieces, replayPath);
        const double s = RedrawOnScreen(box);
        composed += ComposeOnly(strokes);
        previewed += PreviewEveryPage();
        printed += p;
        screen += s;
        state.SetIterationTime(p / 1000);
    }
    const double n = double(state.iterations());
    state.counters["print_ms_per_page"] = printed / n / kPages;
    // The same pieces straight onto a PDF writer: what Qt's engine takes of the page.
    state.counters["replay_ms_per_page"] = replayed / n / kPages;
    state.counters["page_over_replay"] = printed / replayed;
    state.counters["replay_pdf_bytes"] = double(QFileInfo(replayPath).size());
    size_t drawings = 0;
    for (const auto& page : pieces)
        drawings += size_t(std::count_if(page.begin(), page.end(), [](const bench::PagePiece& piece) {
            return piece.kind != bench::PagePiece::State;
        }));
    state.counters["pieces_per_page"] = double(drawings) / kPages;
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
    // The page descriptions the engine compresses, and what that alone costs:
    // with the composer's own time, the least a printed page can take.
    const QList<QByteArray> contents = PageContents(path);
    qsizetype bytes = 0;
    double deflate = 0;
    for (int k = 0; k < 5; ++k) deflate += DeflatePerPage(contents, bytes) / 5;
    state.counters["content_bytes_per_page"] = double(bytes) / std::max<qsizetype>(1, contents.size());
    state.counters["deflate_ms_per_page"] = deflate;
    state.counters["compose_and_deflate_over_screen"] = (composed / n / kPages + deflate) / (screen / n / 29 * 3);
}
BENCHMARK(BM_PracticePageToPdfAgainstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(5));

// The kinds of drawing a page hands on to its device.
enum PagePart : unsigned { kLines = 1, kShapes = 2, kTexts = 4, kPictures = 8, kRichTexts = 16, kEverything = 31 };

// A page that hands only some kinds of drawing to the printer's page (the
// others are measured and left out), and counts each kind: what a printed
// page costs, piece by piece.
class PartsPage : public PageCanvas {
public:
    PartsPage(PageCanvas& inner, unsigned parts) : inner_(inner), parts_(parts) {}
    void SetForeColor(int32_t v) override { PageCanvas::SetForeColor(v), inner_.SetForeColor(v); }
    void SetDrawWidth(int16_t v) override { PageCanvas::SetDrawWidth(v), inner_.SetDrawWidth(v); }
    void SetDrawMode(int16_t v) override { PageCanvas::SetDrawMode(v), inner_.SetDrawMode(v); }
    void SetFillStyle(int16_t v) override { PageCanvas::SetFillStyle(v), inner_.SetFillStyle(v); }
    void SetFillColor(int32_t v) override { PageCanvas::SetFillColor(v), inner_.SetFillColor(v); }
    void SetFontName(const QString& v) override { PageCanvas::SetFontName(v), inner_.SetFontName(v); }
    void SetFontSize(float v) override { PageCanvas::SetFontSize(v), inner_.SetFontSize(v); }
    void SetFontBold(bool v) override { PageCanvas::SetFontBold(v), inner_.SetFontBold(v); }
    void SetFontItalic(bool v) override { PageCanvas::SetFontItalic(v), inner_.SetFontItalic(v); }
    void SetFontUnderline(bool v) override { PageCanvas::SetFontUnderline(v), inner_.SetFontUnderline(v); }
    void SetFontTransparent(bool v) override { PageCanvas::SetFontTransparent(v), inner_.SetFontTransparent(v); }
    void SetCurrentXY(float x, float y) override { PageCanvas::SetCurrentXY(x, y), inner_.SetCurrentXY(x, y); }
    void SetScaleLeft(float v) override { PageCanvas::SetScaleLeft(v), inner_.SetScaleLeft(v); }
    void SetScaleTop(float v) override { PageCanvas::SetScaleTop(v), inner_.SetScaleTop(v); }
    int16_t SetBkMode(int16_t mode) override { return PageCanvas::SetBkMode(mode), inner_.SetBkMode(mode); }

    void Line(float x1, float y1, float x2, float y2, int32_t color) override {
        if (Take(kLines)) inner_.Line(x1, y1, x2, y2, color);
        else PageCanvas::SetCurrentXY(x2, y2), inner_.SetCurrentXY(x2, y2);
    }
    // Polylines and heads go to the page whole, as the printer's page takes them.
    void Polyline(std::span<const PagePt> points, int32_t color) override {
        if (points.empty()) return;
        if (Take(kLines)) inner_.Polyline(points, color);
        else PageCanvas::SetCurrentXY(points.back().x, points.back().y), inner_.SetCurrentXY(points.back().x, points.back().y);
    }
    void FilledHead(const HeadStrokes& head, int32_t color) override {
        if (Take(kLines)) return inner_.FilledHead(head, color);
        PageCanvas::FilledHead(head, color);  // each stroke left out, the current point moved
    }
    void Box(float x1, float y1, float x2, float y2, int32_t color) override {
        if (Take(kShapes)) inner_.Box(x1, y1, x2, y2, color);
    }
    void PSet(float x, float y, int32_t color) override {
        if (Take(kShapes)) inner_.PSet(x, y, color);
    }
    void Circle(float x, float y, float radius, int32_t color) override {
        if (Take(kShapes)) inner_.Circle(x, y, radius, color);
    }
    void Print(const QString& text) override {
        // The current point moves as the device moves it, drawn or not.
        const float height = inner_.TextHeight(text);
        if (Take(kTexts)) inner_.Print(text);
        else inner_.SetCurrentXY(inner_.ScaleLeft(), inner_.State().CurrentY + height);
        PageCanvas::SetCurrentXY(inner_.State().CurrentX, inner_.State().CurrentY);
    }
    float TextWidth(const QString& text) override { return inner_.TextWidth(text); }
    float TextHeight(const QString& text) override { return inner_.TextHeight(text); }
    void PaintPicture(const QImage& picture, float x, float y, float width, float height) override {
        if (Take(kPictures)) inner_.PaintPicture(picture, x, y, width, height);
    }
    void PaintRichText(const QString& rtf, const QRectF& rect) override {
        if (Take(kRichTexts)) inner_.PaintRichText(rtf, rect);
    }
    void NewPage() override { inner_.NewPage(); }
    void EndDoc() override { inner_.EndDoc(); }
    float Width() const override { return inner_.Width(); }
    float Height() const override { return inner_.Height(); }
    float TwipsPerPixelX() const override { return inner_.TwipsPerPixelX(); }
    float TwipsPerPixelY() const override { return inner_.TwipsPerPixelY(); }

    long calls = 0;  // of the kinds handed on

private:
    bool Take(PagePart part) {
        if ((parts_ & part) == 0) return false;
        ++calls;
        return true;
    }
    PageCanvas& inner_;
    unsigned parts_;
};

// The practice printed to PDF with only some kinds of drawing on its pages:
// the time a page beyond the composer's, and the drawings of those kinds it holds.
void BM_PrintedPageParts(benchmark::State& state) {
    const unsigned parts = unsigned(state.range(0));
    test::PrintWorkspace ws;
    test::FillPrintedPractice();
    gRinkScale = 1.0f;
    QTemporaryDir dir;
    const QString path = PdfPath(dir, QString("parts-%1.pdf").arg(parts));
    long calls = 0;
    double printed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPrinter printer(QPrinter::HighResolution);
        test::SetUpPdf(printer, path);
        PrinterPage pdf(printer);
        PartsPage page(pdf, parts);
        test::PrintPracticePages(30, page);
        const double ms = timer.nsecsElapsed() / 1e6;
        calls = page.calls;
        printed += ms;
        state.SetIterationTime(ms / 1000);
    }
    const double n = double(state.iterations());
    state.counters["print_ms_per_page"] = printed / n / kPages;
    state.counters["drawings_per_page"] = double(calls) / kPages;
    state.counters["pdf_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_PrintedPageParts)
    ->ArgName("parts")
    ->Arg(0)
    ->Arg(kLines)
    ->Arg(kShapes)
    ->Arg(kTexts)
    ->Arg(kPictures)
    ->Arg(kRichTexts)
    ->Arg(kEverything)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Runs(5));

// What Qt's PDF engine alone costs a page, drawn straight with a painter:
// nothing; the strokes of a printed page (3000 pieces of two points, 50 a
// path, with a pen change between paths); the three surfaces of a page, each a
// new picture; 60 texts of 20 letters.
enum EngineLoad { kEmptyPages, kStrokes, kNewPictures, kTextRuns };

void BM_PdfEngineAlone(benchmark::State& state) {
    const auto load = EngineLoad(state.range(0));
    QTemporaryDir dir;
    const QString path = PdfPath(dir, QString("engine-%1.pdf").arg(load));
    QImage surface(447, 212, QImage::Format_RGB32);
    double printed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPrinter printer(QPrinter::HighResolution);
        test::SetUpPdf(printer, path);
        QPainter p(&printer);
        p.scale(printer.resolution() / 1440.0, printer.resolution() / 1440.0);
        for (int page = 0; page < kPages; ++page) {
            if (page > 0) printer.newPage();
            if (load == kStrokes)
                for (int k = 0; k < 60; ++k) {
                    QPainterPath path;
                    for (int i = 0; i < 50; ++i) {
                        const int x = 300 + (k * 97 + i * 31) % 11000, y = 300 + (k * 211 + i * 17) % 15000;
                        path.moveTo(x, y);
                        path.lineTo(x + 40 + i, y + 25);
                    }
                    p.setPen(QPen(QColor::fromRgb(k % 2 ? 0x000000 : 0x202080), 14.4 + k % 3 * 12, Qt::SolidLine, Qt::RoundCap));
                    p.drawPath(path);
                }
            if (load == kNewPictures)
                for (int k = 0; k < 3; ++k) {
                    surface.fill(QColor(200 + page, 220, 240 - k));  // a new picture each time
                    p.drawImage(QRectF(300, 300 + k * 5000, 6700, 3180), surface);
                }
            if (load == kTextRuns) {
                QFont font("Arial");
                font.setPixelSize(200);
                p.setFont(font);
                for (int k = 0; k < 60; ++k) p.drawText(QPointF(300 + k % 3 * 3000, 500 + k * 240), QString("Sortie de zone %1 AG").arg(k));
            }
        }
        p.end();
        const double ms = timer.nsecsElapsed() / 1e6;
        printed += ms;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["ms_per_page"] = printed / double(state.iterations()) / kPages;
    state.counters["pdf_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_PdfEngineAlone)
    ->ArgName("load")
    ->Arg(kEmptyPages)
    ->Arg(kStrokes)
    ->Arg(kNewPictures)
    ->Arg(kTextRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Runs(5));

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
