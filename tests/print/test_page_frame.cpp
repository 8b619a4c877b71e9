// The page frame and the page composer: how sequences fall onto pages, the
// frame's numbers on a Letter page, what an item prints by content option,
// the footer, the zones in the surface picture, the description's box, the
// ruled notes and their limits, the practice header and sections, the page
// end, and that composing never changes the drill in the store.
#include "print_documents.h"

#include "core/edit_state.h"
#include "print/print_drill.h"
#include "render/store_slots.h"
#include "sheet/practice_table.h"

#include <QtTest>

using namespace pf;
using namespace pf::test;
using namespace pf::cols;

namespace {

// Every table of every slot but the composer's copy, as text, to compare.
QStringList StoreImage() {
    QStringList out;
    for (int s = 0; s < kSlotCount; ++s) {
        if (s == kPrintCopySlot) continue;
        QStringList parts;
        for (int r = 0; r <= kFieldRows; ++r) {
            for (int16_t v : gFieldInts[s][r]) parts << QString::number(v);
            for (const QString& t : gFieldStrs[s][r]) parts << t;
            for (int16_t v : gFieldRules[s][r]) parts << QString::number(v);
        }
        for (int l = 0; l <= kMaxLines; ++l) {
            for (int16_t v : gLines[s][l]) parts << QString::number(v);
            parts << gFreeLinePoints[s][l];
        }
        for (const auto& o : gObjects[s])
            for (int16_t v : o) parts << QString::number(v);
        for (const auto& t : gObjectTexts[s])
            for (const QString& v : t) parts << v;
        for (const QString& v : gRinkInfo[s]) parts << v;
        out << parts.join('|');
    }
    return out;
}

QList<CanvasCall> Named(const RecordingCanvas& rec, const QString& name) {
    QList<CanvasCall> out;
    for (const CanvasCall& c : rec.Calls())
        if (!c.setter && c.name == name) out << c;
    return out;
}

QStringList PrintedTexts(const RecordingCanvas& rec) {
    QStringList out;
    for (const CanvasCall& c : Named(rec, "Print")) out << c.text;
    return out;
}

// One sequence of the document's drill, alone in the store's first work area.
struct OneItem : PrintWorkspace {
    RecordingCanvas rec;
    OneItem() {
        FillPrintedDrill();
        gFieldInts[kDrillSlot][0][kHeaderSequences] = 1;
        gPrintItem = kDrillSlot;
        gEditState = c_ModePrintDrill;
    }
    void Compose(ContentMode content = ContentMode::Sheet, int16_t pageSlot = 0, PageEnd end = PageEnd::EndDoc) {
        PrintDrill(pageSlot, false, end, content, rec.Page());
    }
};

}  // namespace

class TestPageFrame : public QObject {
    Q_OBJECT
private slots:
    void pageWalk_data();
    void pageWalk();
    void frameOnALetterPage_data();
    void frameOnALetterPage();
    void quickPreviewFrame();
    void marginsFromTheSettings();
    void composingLeavesTheStoreAsItWas();
    void contentOptions();
    void footerInBothLanguages();
    void footerStaysAboveTheBottomMargin_data();
    void footerStaysAboveTheBottomMargin();
    void zonesGoIntoThePicture();
    void descriptionBox();
    void ruledNotesEndAtTheirLimits();
    void textBoxesAndTheirAlignment();
    void practiceHeaderAndSections();
    void headerPicturesOutsideAPracticePrint();
    void pageEndOnlyWhenPrinting();
    void rinkAndDescription();
    void descriptionInThePreviews();
    void goalNetsByRescale_data();
    void goalNetsByRescale();
};

// Sizes 1 to 4 of the sequences (0: no content), the content option and the
// page asked for; the pages, sequences, sequences on the page and the first.
void TestPageFrame::pageWalk_data() {
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("result");  // pages, sequences, on the page, first slot - 31
    QTest::newRow("1 1 3 1: three pages") << QList<int>{1, 1, 3, 1} << 0 << 0 << QList<int>{3, 4, 1, 3};
    QTest::newRow("1 1 3 1, page 1") << QList<int>{1, 1, 3, 1} << 0 << 1 << QList<int>{1, 2, 2, 0};
    QTest::newRow("1 1 3 1, page 2") << QList<int>{1, 1, 3, 1} << 0 << 2 << QList<int>{2, 3, 1, 2};
    QTest::newRow("four small") << QList<int>{1, 1, 1, 1} << 0 << 0 << QList<int>{2, 4, 1, 3};
    QTest::newRow("four small, page 1") << QList<int>{1, 1, 1, 1} << 0 << 1 << QList<int>{1, 3, 3, 0};
    QTest::newRow("a full page first") << QList<int>{4, 1, 1} << 0 << 0 << QList<int>{2, 3, 2, 1};
    // Two thirds of a page takes a page of its own: every sequence prints.
    QTest::newRow("a size of 2") << QList<int>{1, 2, 1} << 0 << 0 << QList<int>{3, 3, 1, 2};
    QTest::newRow("a size of 2, page 2") << QList<int>{1, 2, 1} << 0 << 2 << QList<int>{2, 2, 1, 1};
    QTest::newRow("an empty sequence is passed over") << QList<int>{1, 0, 1} << 0 << 0 << QList<int>{1, 2, 2, 0};
    QTest::newRow("rink only: a page each") << QList<int>{1, 1, 1} << 1 << 0 << QList<int>{3, 3, 1, 0};
    QTest::newRow("rink only, page 3") << QList<int>{1, 1, 1} << 1 << 3 << QList<int>{3, 3, 1, 2};
}

void TestPageFrame::pageWalk() {
    QFETCH(QList<int>, sizes);
    QFETCH(int, content);
    QFETCH(int, page);
    QFETCH(QList<int>, result);
    CreateDrillStore();
    for (int i = 0; i < sizes.size(); ++i) {
        gFieldInts[kDrillSlot + i][0][kHeaderContent] = int16_t(sizes[i] ? i + 1 : 0);
        gFieldInts[kDrillSlot + i][0][kHeaderSize] = int16_t(sizes[i]);
    }
    gFieldInts[kDrillSlot][0][kHeaderSequences] = int16_t(sizes.size());
    PrintRun().gPrintOptions.Content = ContentMode(content);
    int16_t pages = 0, sequences = 0, onPage = 0, first = 0;
    GetNumOfPages(kDrillSlot + 1, pages, sequences, int16_t(page), onPage, first);
    QCOMPARE((QList<int>{pages, sequences, onPage, first - kDrillSlot}), result);
}

// Letter, 12240 by 15840 twips, margins 0.25 0.25 0.50 0.75: PW 11160, PH
// 14400; alone or stacked, 11160 / 792 = 14.09 decides; the second stacked item
// starts 340 x 14.09 below the top margin. Landscape: the height fit decides.
void TestPageFrame::frameOnALetterPage_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pageSlot");
    QTest::addColumn<int>("content");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("scaleTop");
    QTest::addColumn<double>("originX");
    QTest::newRow("alone") << false << 0 << 0 << 11160.0 / 792 << -360.0 << 8 * 11160.0 / 792;
    QTest::newRow("stacked, second") << false << 2 << 0 << 11160.0 / 792 << -(340 * 11160.0 / 792 + 360) << 8 * 11160.0 / 792;
    QTest::newRow("landscape, stacked first") << true << 1 << 0 << 10800.0 / 3 * (792.0 / 340) / 792 << -360.0 << 8 * 3600.0 / 340;
    // Rink only, a box of 447 by 212: the width fit on the box; one unit in.
    QTest::newRow("rink only") << false << 0 << 1 << 11160.0 / 447 << -360.0 << 11160.0 / 447;
}

void TestPageFrame::frameOnALetterPage() {
    QFETCH(bool, landscape);
    QFETCH(int, pageSlot);
    QFETCH(int, content);
    QFETCH(double, scale);
    QFETCH(double, scaleTop);
    QFETCH(double, originX);
    PrintWorkspace ws;
    FillPrintedDrill();
    ImagePage page(landscape ? 15840 : 12240, landscape ? 12240 : 15840, 96);
    PrintDraw pd{page, StoreSlot(kDrillSlot), kDrillSlot};
    const PageFrame f = SetPageFrame(pd, int16_t(pageSlot), ContentMode(content));
    QCOMPARE(f.printableHeight, landscape ? 10800.0f : 14400.0f);
    QVERIFY(std::fabs(gPrint.ScaleX - scale) < 1e-3);
    QCOMPARE(gPrint.ScaleY, gPrint.ScaleX);
    QVERIFY(std::fabs(page.ScaleTop() - scaleTop) < 1e-2);
    QCOMPARE(page.ScaleLeft(), -360.0f);
    QVERIFY(std::fabs(gPrint.OriginX - originX) < 1e-2);
    QVERIFY(std::fabs(gPrint.PenFactor - gPrint.ScaleX / 15) < 1e-4);
    const double across = content == 1 ? 447 : 792;
    QVERIFY(std::fabs(gPrint.Scale - f.printableWidth / (15 * across)) < 1e-4);
    QCOMPARE(PrintRun().gPrintPageWidth, landscape ? 15840.0f : 12240.0f);
}

// Quick previews and page pictures run on the Letter page of 12240 twips at
// the screen's twips per pixel; the page's own scale is left to the preview.
void TestPageFrame::quickPreviewFrame() {
    PrintWorkspace ws;
    FillPrintedDrill();
    gQuickPreview = 1;
    PrintRun().gPrintPageWidth = 100;
    RecordingCanvas rec;
    PrintDraw pd{rec.Page(), StoreSlot(kDrillSlot), kDrillSlot};
    SetPageFrame(pd, 0, ContentMode::Sheet);
    gQuickPreview = 0;
    QCOMPARE(PrintRun().gPrintPageWidth, 12240.0f);
    QCOMPARE(PrintRun().gPrintPageHeight, 15840.0f);
    QCOMPARE(gPrint.Scale, 12240.0f / (15 * 792));
    QCOMPARE(rec.Page().ScaleTop(), 0.0f);
}

void TestPageFrame::marginsFromTheSettings() {
    PrintWorkspace ws;
    FillPrintedDrill();
    RecordingCanvas rec;
    PrintDraw pd{rec.Page(), StoreSlot(kDrillSlot), kDrillSlot};
    SetPageFrame(pd, 0, ContentMode::Sheet);
    QCOMPARE(StoredPref("PrinterLowerMarg"), QString("75"));  // the defaults are written back
    StorePref("PrinterLeftMarg", "100");
    StorePref("PrinterTopMarg", "50");
    const PageFrame f = SetPageFrame(pd, 0, ContentMode::Sheet);
    QCOMPARE(f.printableWidth, 12240.0f - 1440 - 720);
    QCOMPARE(rec.Page().ScaleLeft(), -1440.0f);
    QCOMPARE(rec.Page().ScaleTop(), -720.0f);
}

// A box 446 wide laid out for another size, short rink options, a curve's
// end, a text size of the older form, an emptied free-hand line, alignments
// never set: all corrected for the page, none in the store.
void TestPageFrame::composingLeavesTheStoreAsItWas() {
    OneItem t;
    auto& ri = gRinkInfo[kDrillSlot];
    ri[kInfoBoxWidth] = "446";
    ri[kInfoRescaleWidth] = "440";
    ri[kInfoOptions] = "";
    DocLine(kDrillSlot, 40, 7, 1, 2, 0, {100, 100, 140, 100, 120, 90});
    DocLine(kDrillSlot, 41, 51, 1, 2, 0, {});
    gFreeLinePoints[kDrillSlot][41].clear();
    gObjects[kDrillSlot][13][kObjFontSize] = 12;
    gFieldInts[kDrillSlot][1][28] = 0;
    const QStringList before = StoreImage();
    const auto files = [&] {
        return QDir(t.stores.home()).entryList(QDir::Files) + QDir(t.stores.home() + "/Templates/bmp").entryList(QDir::Files);
    };
    const QStringList filesBefore = files();
    t.Compose();
    QCOMPARE(StoreImage(), before);
    // The surface, the logo and the goal nets are put together in memory:
    // no scratch picture is left in the program folder.
    QCOMPARE(files(), filesBefore);
    // The page had the corrected box: 447 units wide.
    const QList<CanvasCall> pictures = Named(t.rec, "PaintPicture");
    QVERIFY(!pictures.isEmpty());
    QVERIFY(std::fabs(pictures.first().args[2] - 447 * double(gPrint.ScaleX)) < 0.01);
    // The copy took the corrections, the text at its size x 100 among them.
    QCOMPARE(gRinkInfo[kPrintCopySlot][kInfoRescaleWidth], QString("447"));
    QCOMPARE(gObjects[kPrintCopySlot][13][kObjFontSize], int16_t(100));
    QCOMPARE(gLines[kPrintCopySlot][41][kLineType], int16_t(0));
    QCOMPARE(gFieldInts[kPrintCopySlot][1][kTextAlignment], int16_t(2));
    QCOMPARE(gFieldInts[kPrintCopySlot][3][kTextAlignment], int16_t(0));
}

// The complete sheet prints its texts and description; the playing surface
// only, the rink, its drawing and the footer; with the description, the
// description beside the rink.
void TestPageFrame::contentOptions() {
    for (ContentMode content : {ContentMode::Sheet, ContentMode::Rink, ContentMode::RinkAndDescription}) {
        OneItem t;
        t.Compose(content);
        const QStringList texts = PrintedTexts(t.rec);
        QVERIFY(texts.contains("** Fait avec Puckforge **"));
        QVERIFY(!Named(t.rec, "PaintPicture").isEmpty());
        QCOMPARE(texts.contains("Attaque"), content == ContentMode::Sheet);
        QCOMPARE(Named(t.rec, "PaintRichText").size(), content == ContentMode::Rink ? 0 : 1);
        if (content == ContentMode::Rink) {
            // The letters of the players and the text objects are the rest.
            for (const QString& text : texts)
                QVERIFY2(text.size() <= 2 || text.startsWith("**") || text == "Zone" || text.startsWith("Sortie"), qPrintable(text));
        }
    }
}

// The English footer ends where the French one would: 10 units left of the
// rink box's right edge, its top 3 units above the box's bottom.
void TestPageFrame::footerInBothLanguages() {
    QList<double> places;
    for (int16_t language : {1, 2}) {
        OneItem t;
        gLanguage = language;
        t.Compose(ContentMode::Rink);
        const QList<CanvasCall> prints = Named(t.rec, "Print");
        const CanvasCall footer = *std::find_if(prints.begin(), prints.end(), [](const CanvasCall& c) { return c.text.startsWith("**"); });
        QCOMPARE(footer.text, QString(language == 1 ? "** Fait avec Puckforge **" : "** made with Puckforge **"));
        places << footer.args[0] << footer.args[1];
        t.rec.Page().SetFontSize(float(footer.args[2]));
        const double sx = gPrint.ScaleX;
        QVERIFY(std::fabs(footer.args[0] - (sx * 447 + sx - t.rec.Page().TextWidth("** Fait avec Puckforge **") - 10 * sx)) < 0.01);
        QVERIFY(std::fabs(footer.args[1] - (sx * 212 + sx - 3 * sx)) < 0.01);
        QCOMPARE(footer.args[2], double(gPrint.Scale / 4 + 1) * 8);
    }
    QCOMPARE(places.mid(0, 2), places.mid(2, 2));
}

void TestPageFrame::footerStaysAboveTheBottomMargin_data() {
    QTest::addColumn<int>("content");
    QTest::addColumn<double>("lower");
    QTest::newRow("complete sheet, the least printable height") << int(ContentMode::Sheet) << 8.74;
    QTest::newRow("playing surface only, the least printable height") << int(ContentMode::Rink) << 8.74;
    QTest::newRow("playing surface only, a bottom margin of 8.5 inches") << int(ContentMode::Rink) << 8.5;
    QTest::newRow("playing surface only, the default margins") << int(ContentMode::Rink) << 0.75;
}

// The made-with footer ends inside the printable area, whatever height the
// margins leave it: its text ends above the bottom margin.
void TestPageFrame::footerStaysAboveTheBottomMargin() {
    QFETCH(int, content);
    QFETCH(double, lower);
    OneItem t;
    const PageMarginsScope margins(PageMargins{0.25f, 0.5f, 0.25f, float(lower)});
    t.Compose(ContentMode(content));
    const QList<CanvasCall> prints = Named(t.rec, "Print");
    const auto footer = std::find_if(prints.begin(), prints.end(), [](const CanvasCall& c) { return c.text.startsWith("**"); });
    QVERIFY(footer != prints.end());
    t.rec.Page().SetFontSize(float(footer->args[2]));
    const double bottom = footer->args[1] + t.rec.Page().TextHeight(footer->text);
    const double printable = t.rec.Page().Height() - (0.25 + lower) * 1440;
    QVERIFY2(bottom <= printable + 0.5, qPrintable(QString("the footer ends at %1, the printable height is %2").arg(bottom).arg(printable)));
}

// A zone is tinted into the surface picture before it is placed (the page
// draws copy pen only); the skating line after it is in copy pen.
void TestPageFrame::zonesGoIntoThePicture() {
    OneItem t;
    for (auto& l : gLines[kDrillSlot]) l.fill(0);
    DocLine(kDrillSlot, 1, 8, 0, 30, 0x00FFFF, {100, 100, 200, 100});  // yellow
    DocLine(kDrillSlot, 2, 1, 0, 2, 0, {100, 150, 200, 150});
    t.Compose(ContentMode::Rink);
    for (const CanvasCall& c : t.rec.Calls())
        if (!c.setter) QVERIFY2(c.penMode == vbCopyPen, qPrintable(c.Text()));
    const QImage page = t.rec.PagePictures().first();
    const double sx = gPrint.ScaleX;
    const auto pixel = [&](double x, double y) { return page.pixel(int((x * sx + sx + 360) / 15), int((y * sx + sx + 360) / 15)); };
    const QRgb zone = pixel(150, 100);  // yellow laid half over the ice
    QVERIFY2(qRed(zone) > 200 && qGreen(zone) > 200 && qBlue(zone) > 100 && qBlue(zone) < 160,
             qPrintable(QColor(zone).name()));
    const QRgb ice = pixel(150, 130);
    QVERIFY(qBlue(ice) > 200);
}

// Printed into its box scaled to the page, 1 % wider from the same left edge;
// a framed box ends a unit above its frame's bottom line, 4 units above the
// box's bottom.
void TestPageFrame::descriptionBox() {
    OneItem t;
    t.Compose();
    const QList<CanvasCall> rich = Named(t.rec, "PaintRichText");
    QCOMPARE(rich.size(), 1);
    const double sx = gPrint.ScaleX;
    const double left = std::nearbyint(465 * sx + 360), top = std::nearbyint(48 * sx + 360);
    QCOMPARE(rich.first().args[0], left);
    QCOMPARE(rich.first().args[1], top);
    QCOMPARE(rich.first().args[2], std::nearbyint(left + 320 * sx * 1.01));
    QCOMPARE(rich.first().args[3], std::nearbyint((48 - 2 + 190 - 2 - 1) * sx + 360));
    OneItem unframed;
    gFieldInts[kDrillSlot][kRowDescription][kBoxBorderStyle] = 0;
    unframed.Compose();
    QCOMPARE(Named(unframed.rec, "PaintRichText").first().args[3], std::nearbyint(190 * sx + top));
    // Its font sizes follow the print scale (x 0.96): 10 points print at 9.4.
    QVERIFY(rich.first().text.contains(QString("\\fs%1").arg(int(std::nearbyint(20 * gPrint.Scale * 0.96f)))));
}

// Notes print as lines of "_", no text; a box that would take more than 100
// lines ends with them, and the item still ends its page.
void TestPageFrame::ruledNotesEndAtTheirLimits() {
    OneItem t;
    gFieldStrs[kDrillSlot][kRowFreeText][kFieldText] = "not printed";
    t.Compose();
    QStringList rules = PrintedTexts(t.rec).filter(QRegularExpression("^_+$"));
    QVERIFY(rules.size() >= 2 && rules.size() < 10);
    QVERIFY(!PrintedTexts(t.rec).contains("not printed"));

    OneItem tall;
    gFieldInts[kDrillSlot][kRowFreeText][kBoxHeight] = 30000;
    gFieldInts[kDrillSlot][kRowFreeText][kBoxWidth] = 20000;
    tall.Compose();
    const QStringList many = PrintedTexts(tall.rec).filter(QRegularExpression("^_+$"));
    QCOMPARE(many.size(), 100);
    QCOMPARE(many.first().size(), 200);
    QCOMPARE(Named(tall.rec, "EndDoc").size(), 1);
    QVERIFY(PrintedTexts(tall.rec).contains("10 minutes"));  // fields after the notes still print
}

// Centred text wider than its box starts left of it; right-aligned ends at
// its right edge; the rule line in grey.
void TestPageFrame::textBoxesAndTheirAlignment() {
    OneItem t;
    gFieldStrs[kDrillSlot][3][kFieldText] = QString(60, 'W');
    gFieldInts[kDrillSlot][4][kTextAlignment] = 1;
    t.Compose();
    const QList<CanvasCall> prints = Named(t.rec, "Print");
    const double sx = gPrint.ScaleX;
    for (const CanvasCall& c : prints) {
        if (c.text == QString(60, 'W')) QVERIFY(c.args[0] < 8 * sx);
        if (c.text == "10 minutes") {
            t.rec.Page().SetFontSize(float(c.args[2]));
            t.rec.Page().SetFontName("LIBERATION SANS");
            QVERIFY(std::fabs(c.args[0] + t.rec.Page().TextWidth("10 minutes") - 180 * sx) < 1);
        }
    }
    bool grey = false;
    for (const CanvasCall& c : Named(t.rec, "Line")) grey |= c.args[4] == 0x757575 && std::fabs(c.args[1] - 290 * sx) < 0.01;
    QVERIFY(grey);
}

// The header item prints its boxes with frames, its two pictures and the
// table; the sections print their section-header fields and not the top band.
void TestPageFrame::practiceHeaderAndSections() {
    PrintWorkspace ws;
    FillPrintedPractice();
    RecordingCanvas rec;
    gEditState = c_ModePrintPractice;
    gPrintItem = 1;
    PrintDrill(1, true, PageEnd::None, ContentMode::Sheet, rec.Page());
    const double sx = gPrint.ScaleX;
    QVERIFY(PrintedTexts(rec).contains("Séance du mardi: sortie de zone"));
    QCOMPARE(Named(rec, "Box").size(), 4);
    const QList<CanvasCall> pictures = Named(rec, "PaintPicture");
    QCOMPARE(pictures.size(), 3);  // two logos and the table, no rink
    QVERIFY(std::fabs(pictures[0].args[0] - 20 * sx) < 0.01);
    QVERIFY(std::fabs(pictures[1].args[0] - 690 * sx) < 0.01);
    QVERIFY(std::fabs(pictures[2].args[2] - 300 * sx) < 0.01);
    // Section 2, the second third of the page: its section header, not the categories.
    rec.Clear();
    gPrintItem = 2;
    PrintDrill(2, false, PageEnd::None, ContentMode::Sheet, rec.Page());
    const QStringList texts = PrintedTexts(rec);
    QVERIFY(texts.contains("Section"));
    QVERIFY(texts.contains("2"));
    QVERIFY(!texts.contains("Attaque"));
    // Two separators: the top of the section and its bottom at 340 units.
    int separators = 0;
    for (const CanvasCall& c : Named(rec, "Line")) separators += c.args[0] == 0 && c.args[2] == 792 * gPrint.ScaleX;
    QCOMPARE(separators, 2);
    QCOMPARE(rec.Page().ScaleTop(), float(-(340 * gPrint.ScaleY + 360)));
}

// After a practice print the header display paints at sheet size.
void TestPageFrame::headerPicturesOutsideAPracticePrint() {
    PrintWorkspace ws;
    FillPrintedPractice();
    gPrint.ScaleX = gPrint.ScaleY = 14;
    gEditState = c_ModePractice;
    RecordingCanvas rec;
    PrintHeaderPictures(rec.Page());
    const QList<CanvasCall> pictures = Named(rec, "PaintPicture");
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(QList<double>(pictures[0].args.begin(), pictures[0].args.begin() + 4), (QList<double>{20, 20, 80, 80}));
    // Only the right picture when the left one is absent.
    gHeaderPictures[5].clear();
    rec.Clear();
    PrintHeaderPictures(rec.Page());
    QCOMPARE(Named(rec, "PaintPicture").size(), 1);
    QCOMPARE(Named(rec, "PaintPicture").first().args[0], 690.0);
}

// New page and end of document follow the item only when printing; the
// previews draw no rink drawing but the footer and the texts.
void TestPageFrame::pageEndOnlyWhenPrinting() {
    for (bool previewing : {false, true}) {
        OneItem t;
        gPreviewing = previewing;
        t.Compose(ContentMode::Sheet, 0, PageEnd::NewPage);
        gPreviewing = false;
        QCOMPARE(Named(t.rec, "NewPage").size(), previewing ? 0 : 1);
        QCOMPARE(Named(t.rec, "PaintPicture").isEmpty(), previewing);
        QVERIFY(PrintedTexts(t.rec).contains("** Fait avec Puckforge **"));
    }
}

// The description begins 10 units below the rink box and runs to the bottom
// of the printable area; without one, ruled notes as wide as the printed rink.
void TestPageFrame::rinkAndDescription() {
    OneItem t;
    t.Compose(ContentMode::RinkAndDescription);
    const QList<CanvasCall> rich = Named(t.rec, "PaintRichText");
    QCOMPARE(rich.size(), 1);
    const double sx = gPrint.ScaleX;
    const double left = std::nearbyint(sx) + 360, top = std::nearbyint((212 + 10) * sx + sx) + 360;
    QCOMPARE(QList<double>(rich.first().args.begin(), rich.first().args.begin() + 4),
             (QList<double>{left, top, std::nearbyint(left + 330 * sx * 1.01), std::nearbyint(sx + 14400)}));
    QCOMPARE(rich.first().text, gFieldStrs[kDrillSlot][kRowDescription][kFieldText]);  // not rescaled

    OneItem notes;
    gFieldInts[kDrillSlot][kRowDescription][kBoxVisible] = 0;
    gLeftImage = QImage(80, 40, QImage::Format_RGB32);
    gMiscImageList[5] = QImage(20, 10, QImage::Format_RGB32);
    notes.Compose(ContentMode::RinkAndDescription);
    QVERIFY(Named(notes.rec, "PaintRichText").isEmpty());
    const QList<CanvasCall> rules = Named(notes.rec, "Print");
    int ruled = 0;
    for (const CanvasCall& c : rules) {
        if (!c.text.startsWith('_')) continue;
        ++ruled;
        notes.rec.Page().SetFontSize(float(c.args[2]));
        const float width = notes.rec.Page().TextWidth(c.text);
        QVERIFY(width < 447 * sx);
        QVERIFY(notes.rec.Page().TextWidth(c.text + '_') >= 447 * sx);
    }
    QVERIFY(ruled > 10);
    // The empty header logo in the corner under the rink.
    const QList<CanvasCall> pictures = Named(notes.rec, "PaintPicture");
    QCOMPARE(pictures.last().args[4], 20.0);
    QVERIFY(std::fabs(pictures.last().args[0] - (447 * sx - 40 * 24 + sx)) < 0.01);
}

// A preview composed outside a print job leaves the description off the
// page; a page picture draws it with the screen's twips per pixel, 25 twips
// lower.
void TestPageFrame::descriptionInThePreviews() {
    OneItem t;
    gPreviewing = true;
    gLineState.PenScale = 0.5f;
    PrintRun().gPrintRTFIndex = 2;
    t.Compose();
    gPreviewing = false;
    gLineState.PenScale = 1;
    QVERIFY(Named(t.rec, "PaintRichText").isEmpty());

    OneItem picture;
    gPreviewing = true;
    gQuickPreview = 2;
    picture.Compose();
    gPreviewing = false;
    gQuickPreview = 0;
    const QList<CanvasCall> rich = Named(picture.rec, "PaintRichText");
    QCOMPARE(rich.size(), 1);
    QCOMPARE(QList<double>(rich.first().args.begin(), rich.first().args.begin() + 4),
             (QList<double>{465 * 15, 48 * 15 + 25, 465 * 15 + 320 * 15, 48 * 15 + 25 + 190 * 15}));
}

// Goal nets are merged into the surface scaled 0.9 times the rescale factor,
// their depth 0.8 for drills laid out larger than 1.05; turned goals only on
// the first pass.
void TestPageFrame::goalNetsByRescale_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("rescale");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::newRow("side goal at 1.05") << 12 << 1.05f << 0.9 * 1.05 << 0.9 * 1.05;
    QTest::newRow("side goal at 1.06") << 13 << 1.06f << 0.8 * 1.06 << 0.9 * 1.06;
    QTest::newRow("end goal at 1.06") << 14 << 1.06f << 0.9 * 1.06 << 0.8 * 1.06;
}

void TestPageFrame::goalNetsByRescale() {
    QFETCH(int, type);
    QFETCH(float, rescale);
    QFETCH(double, fx);
    QFETCH(double, fy);
    OneItem t;
    for (auto& o : gObjects[kDrillSlot]) o.fill(0);
    DocObject(kDrillSlot, 1, int16_t(type), 100, 80, 1, 0);
    DocObject(kDrillSlot, 2, kObjGoalRight, 300, 80, 1, 0);
    gObjects[kDrillSlot][2][kObjAngle] = 30;
    MoveDrillFromToArray(kDrillSlot, kPrintCopySlot);
    RecordingCanvas surface;
    surface.Image().NewImage(447, 212);
    SetSurfaceCanvas(&surface.Image());
    PrintDraw pd{t.rec.Page(), StoreSlot(kPrintCopySlot), kPrintCopySlot};
    const QImage net = GoalPictureOf(gRinkInfo[kDrillSlot].data(), int16_t(type));
    PrintAllGoalObj(pd, 21, rescale, true, 1);
    const QList<CanvasCall> firstPass = Named(surface, "MergeImage");
    PrintAllGoalObj(pd, 21, rescale, false, 1);
    const QList<CanvasCall> both = Named(surface, "MergeImage");
    SetSurfaceCanvas(nullptr);
    QCOMPARE(firstPass.size(), 2);
    QCOMPARE(both.size(), 3);  // the turned goal is merged once
    QCOMPARE(both.last().args[0], double(std::lround(net.width() * fx)));
    QCOMPARE(both.last().args[1], double(std::lround(net.height() * fy)));
}

QTEST_MAIN(TestPageFrame)
#include "test_page_frame.moc"
