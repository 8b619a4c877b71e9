// The practice header's two logos as a coach sees them: a square club crest
// loaded in the logo manager and applied to both sides of the header of a
// practice made on a shipped template shows whole, square, filling its logo
// area, on the sheet and on the printed page (the PDF of the print window,
// turned into a picture); in the wide, low areas that older practices keep,
// the whole crest shows square in the middle of the area, never as a band.
#include "edit_state_names.h"
#include "editor/editor_window_fixture.h"
#include "logo_fixture.h"
#include "tutorial_user.h"
#include "core/program_files.h"
#include "logos/logo_control.h"
#include "logos/logo_control_window.h"
#include "model/logo_lock_values.h"
#include "model/number_text.h"
#include "platform/picture_files.h"
#include "platform/printer.h"
#include "platform/recording_canvas.h"
#include "print/print_drill.h"
#include "print/print_state.h"
#include "print/print_window.h"
#include "render/line_state.h"
#include "workarea/work_area_state.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

constexpr int kCrestSide = 120;
constexpr int kPdfDpi = 150;

QWidget* ClickAt(const QPoint& global) {
    QWidget* target = QApplication::widgetAt(global);
    if (target) QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
    QCoreApplication::processEvents();
    return target;
}

QWidget* Click(const QWidget* w) { return ClickAt(w->mapToGlobal(w->rect().center())); }

void ClickTool(LogoControl& m, int button) {
    QWidget* w = m.Toolbar1->widgetForAction(m.ToolButton[size_t(button)]);
    QVERIFY(w && w->isVisible() && w->isEnabled());
    Click(w);
}

// A square crest of three bands, each a quarter, a half and a quarter of
// its height: red at the top, green in the middle, blue at the bottom.
QImage Crest() {
    QImage p(kCrestSide, kCrestSide, QImage::Format_RGB32);
    QPainter g(&p);
    g.fillRect(0, 0, kCrestSide, kCrestSide / 4, QColor(220, 0, 0));
    g.fillRect(0, kCrestSide / 4, kCrestSide, kCrestSide / 2, QColor(0, 160, 0));
    g.fillRect(0, 3 * kCrestSide / 4, kCrestSide, kCrestSide / 4, QColor(0, 0, 200));
    return p;
}

enum class Band { None, Red, Green, Blue };

Band BandOf(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > 150 && g < 90 && b < 90) return Band::Red;
    if (g > 110 && r < 90 && b < 90) return Band::Green;
    if (b > 140 && r < 90 && g < 90) return Band::Blue;
    return Band::None;
}

// What of the crest a part of a picture shows: where its bands lie together,
// and the rows each band takes.
struct CrestSeen {
    QRect bounds;
    int redRows = 0, greenRows = 0, blueRows = 0;
};

CrestSeen SeenIn(const QImage& picture, const QRect& part) {
    CrestSeen seen;
    const QRect inside = part & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        bool red = false, green = false, blue = false;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const Band band = BandOf(picture.pixel(x, y));
            if (band == Band::None) continue;
            seen.bounds |= QRect(x, y, 1, 1);
            red |= band == Band::Red;
            green |= band == Band::Green;
            blue |= band == Band::Blue;
        }
        seen.redRows += red;
        seen.greenRows += green;
        seen.blueRows += blue;
    }
    return seen;
}

// The whole crest, square, where it was expected (each edge within two
// pixels): its bands a quarter, a half and a quarter of it.
void ExpectWholeCrest(const QImage& picture, const QRectF& expected, const QString& where) {
    const CrestSeen seen = SeenIn(picture, expected.toRect().adjusted(-8, -8, 8, 8));
    const QRectF found = seen.bounds;
    const QString text = QString("%1: the crest at %2,%3 %4x%5 (rows red %6, green %7, blue %8), expected at "
                                 "%9,%10 %11x%12")
                             .arg(where).arg(found.x()).arg(found.y()).arg(found.width()).arg(found.height())
                             .arg(seen.redRows).arg(seen.greenRows).arg(seen.blueRows)
                             .arg(expected.x(), 0, 'f', 1).arg(expected.y(), 0, 'f', 1)
                             .arg(expected.width(), 0, 'f', 1).arg(expected.height(), 0, 'f', 1);
    const auto near = [](double a, double b) { return std::abs(a - b) <= 2.0; };
    QVERIFY2(!found.isEmpty() && near(found.left(), expected.left()) && near(found.top(), expected.top()) &&
                 near(found.right(), expected.right()) && near(found.bottom(), expected.bottom()),
             qPrintable(text));
    const double side = found.height();
    QVERIFY2(near(seen.redRows, side / 4) && near(seen.blueRows, side / 4) && near(seen.greenRows, side / 2),
             qPrintable(text));
}

// The pages of a PDF file as pictures at kPdfDpi.
QList<QImage> PdfPages(const QString& pdf) {
    QTemporaryDir dir;
    QProcess run;
    run.start("pdftoppm", {"-r", QString::number(kPdfDpi), "-png", pdf, dir.path() + "/page"});
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
    QList<QImage> pages;
    for (const QString& file : QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

void Keep(const QImage& picture, const QString& name) {
    const QString dir = qEnvironmentVariable("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) picture.save(dir + "/" + name + ".png");
}

// Where the crest should show in a logo area: as large as the area lets a
// square be, in its middle (sheet units).
QRectF SquareIn(int first) {
    const auto value = [first](int k) { return ReadNumber(gHeaderPictures[size_t(first + k)]); };
    const QRectF area(value(0), value(1), value(2), value(3));
    const double side = std::min(area.width(), area.height());
    return QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

// No printer installed: the print window prints to a PDF file of the export
// folder, under the documents folder given.
struct PrintingToPdf {
    explicit PrintingToPdf(const QString& documents) {
        SetTestPrinters(QList<Printer>{});
        gPaths.DocumentsDir = documents;
        gLastUsedExpDir.clear();
    }
    ~PrintingToPdf() { SetTestPrinters(std::nullopt); }
    QString ExportFolder() const { return gPaths.DocumentsDir + "/Puckforge Export"; }
};

}  // namespace

class TestHeaderLogos : public QObject {
    Q_OBJECT
private slots:
    void init() { test::MemorySecretStore::Off(); }

    void squareCrestShowsWholeOnBothSides_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("practiceTemplate");
        QTest::newRow("French template") << 1 << "Patron Seance #1_Couleur.pft";
        QTest::newRow("English template") << 2 << "Pract Templ #1_Color.pft";
        // Practices made before keep their logo areas of 180 x 50.
        QTest::newRow("older template's wide areas") << 2 << "Older Practice Template.pft";
    }
    void squareCrestShowsWholeOnBothSides() {
        QFETCH(int, language);
        QFETCH(QString, practiceTemplate);
        test::EditorWindow w{int16_t(language)};
        MainForm& form = w.Form();
        QTemporaryDir dir;
        const PrintingToPdf printing(dir.path() + "/Documents");
        const QString crest = dir.path() + "/crest.png";
        QVERIFY(WritePictureFile(crest, Crest()));
        gLastUsedLogoDir = dir.path();
        const QString older = QString(PUCKFORGE_FIXTURES_DIR) + "/logos/" + practiceTemplate;
        if (QFile::exists(older)) QVERIFY(QFile::copy(older, gPaths.TemplatesDir + "/" + practiceTemplate));
        gLastPractTemplate = practiceTemplate;
        Click(test::ToolbarWidget(form, 20));
        QCOMPARE(gEditState, c_ModePractice);
        QVERIFY(gPractHeaderOn != 0);
        QCOMPARE(gHeaderPictures[kHeaderLeftHeight], QString(QFile::exists(older) ? "50" : "100"));

        Click(form.Ctl("RinkLogoBut(0)"));
        LogoControl* m = LoadedLogoControl();
        QVERIFY(m && QTest::qWaitForWindowExposed(m));
        ScriptAnswer(crest);
        ClickTool(*m, 1);
        QCOMPARE(m->WidthVal->text() + " x " + m->HeightVal->text(), QString("120 x 120"));
        for (int side : {4, 3}) {  // the left side, then the right one
            ClickTool(*m, side);
            QCOMPARE(m->PanelShown(), SidePanel::Options);
            Click(m->SaveRinkFree);
        }
        m->close();
        QCOMPARE(gHeaderPictures[kHeaderLeftPresent], QString("Yes"));
        QCOMPARE(gHeaderPictures[kHeaderRightPresent], QString("Yes"));

        // On the sheet, which shows a sheet unit a pixel.
        QWidget* sheet = form.Ctl("LeftImage")->parentWidget();
        const QImage shown = sheet->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString name = QString("header_two_logos_%1%2").arg(language == 1 ? "fr" : "en", QFile::exists(older) ? "_wide" : "");
        Keep(shown, name + "_screen");
        const QPointF scroll(0, gSheetScrollTop);
        ExpectWholeCrest(shown, SquareIn(kHeaderLeftX).translated(-scroll), "sheet, left");
        ExpectWholeCrest(shown, SquareIn(kHeaderRightX).translated(-scroll), "sheet, right");
        if (QTest::currentTestFailed()) return;

        // On the printed page: the header page printed to a PDF file, the
        // pictures placed from the corner of the printed area.
        float scaleX = 0, scaleY = 0, marginLeft = 0, marginTop = 0;
        ScriptWindow([&](QDialog& window) {
            auto& print = static_cast<PrintOptions&>(window);
            scaleX = gPrint.ScaleX;
            scaleY = gPrint.ScaleY;
            marginLeft = PrintRun().gPrintOptions.MarginLeft;
            marginTop = PrintRun().gPrintOptions.MarginTop;
            ClickAt(print.PrintIt->mapToGlobal(print.PrintIt->rect().center()));
        });
        const QString exportDir = printing.ExportFolder();
        Click(test::ToolbarWidget(form, 12));
        QCOMPARE(PendingScriptWindows(), 0);
        const QStringList pdfs = QDir(exportDir).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QList<QImage> pages = PdfPages(exportDir + "/" + pdfs.first());
        QVERIFY2(!pages.isEmpty(), "pdftoppm (poppler-utils) turns the printed PDF into pictures");
        Keep(pages.first(), name + "_printed");
        const double k = kPdfDpi / kTwipsPerInch;  // pixels a twip
        const auto onPage = [&](const QRectF& place) {
            return QRectF((marginLeft * kTwipsPerInch + place.x() * scaleX) * k,
                          (marginTop * kTwipsPerInch + place.y() * scaleY) * k, place.width() * scaleX * k,
                          place.height() * scaleY * k);
        };
        ExpectWholeCrest(pages.first(), onPage(SquareIn(kHeaderLeftX)), "printed page, left");
        ExpectWholeCrest(pages.first(), onPage(SquareIn(kHeaderRightX)), "printed page, right");
    }

    // A header picture of other proportions than its area (the empty picture
    // of a practice of the older text form, or a template's) is painted
    // whole, as large as the area lets it, in the area's middle.
    void pictureOfOtherProportionsKeepsThem_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("painted");
        QTest::newRow("square in a wide area") << QRect(10, 5, 180, 50) << QSize(120, 120) << QRectF(75, 5, 50, 50);
        QTest::newRow("wide in a square area") << QRect(670, 5, 100, 100) << QSize(60, 20)
                                               << QRectF(670, 38.3333, 100, 33.3333);
        QTest::newRow("of the area's proportions") << QRect(10, 5, 100, 100) << QSize(120, 120)
                                                   << QRectF(10, 5, 100, 100);
    }
    void pictureOfOtherProportionsKeepsThem() {
        QFETCH(QRect, area);
        QFETCH(QSize, picture);
        QFETCH(QRectF, painted);
        test::LogoFixture f;
        gEditState = c_ModePractice;
        const int values[4] = {area.x(), area.y(), area.width(), area.height()};
        for (int k = 0; k < 4; ++k) gHeaderPictures[size_t(kHeaderLeftX + k)] = QString::number(values[k]);
        gHeaderPictures[kHeaderLeftPresent] = "Yes";
        gHeaderPictures[kHeaderRightPresent].clear();
        gLeftImage = QImage(picture, QImage::Format_RGB32);
        gLeftImage.fill(Qt::red);
        RecordingCanvas rec;
        PrintHeaderPictures(rec.Page());
        QList<CanvasCall> paints;
        for (const CanvasCall& c : rec.Calls())
            if (c.name == "PaintPicture") paints << c;
        QCOMPARE(paints.size(), 1);
        const QRectF at(paints[0].args[0], paints[0].args[1], paints[0].args[2], paints[0].args[3]);
        QVERIFY2(std::abs(at.x() - painted.x()) < 0.01 && std::abs(at.y() - painted.y()) < 0.01 &&
                     std::abs(at.width() - painted.width()) < 0.01 && std::abs(at.height() - painted.height()) < 0.01,
                 qPrintable(QString("painted at %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
        gEditState = c_ModeIdle;
    }
};

QTEST_MAIN(TestHeaderLogos)
#include "test_header_logos.moc"
