// The picture export without its window: a drill page, its playing surface
// and its surface with the description, scaled and turned, saved in each of
// the eight formats and read back by ImageMagick's identify with the size
// asked; the size estimate equals the file's size; the scale box, the quarter
// turns, the picture's place, the size texts and the cut-outs.
#include "logos/picture_export.h"
#include "logos/logo_targets.h"
#include "logos/picture_ops.h"
#include "core/edit_state.h"
#include "print/print_documents.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace pf;

// QTest keeps test data in QVariant, so the enum must be a known metatype before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(pf::PagePictureKind)

namespace {

// identify's "format width height" of a file, or "" when it cannot read it.
QString Identify(const QString& path, const QString& coder) {
    // Any failure comes back as an empty string. Splitting that on spaces gives one part, not
    // three, so the caller's count check fails before an index is used.
    QProcess p;
    // The coder prefix, as in "WBMP:/dir/page.wbm", makes identify decode the file as that kind
    // instead of detecting it. The newline ends the record of each image in the file, which lets
    // the first be cut off below.
    p.start("identify", {"-format", "%m %w %h\n", coder.isEmpty() ? path : coder + ":" + path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromLatin1(p.readAllStandardOutput()).section('\n', 0, 0).trimmed();  // a PSD adds its layer
}

}  // namespace

class TestPictureExport : public QObject {
    Q_OBJECT
private slots:
    // One row for each pair of kind and format. The names in magick are matched to ExportFormatAt
    // by position, so reordering the format table means reordering them too.
    void everyFormatReadsBack_data() {
        QTest::addColumn<PagePictureKind>("kind");
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<QString>("magick");
        const char* magick[kExportFormatCount] = {"JPEG", "BMP", "GIF", "PSD", "WBMP", "PCX", "PNG", "TIFF"};
        const std::pair<PagePictureKind, const char*> kinds[] = {
            {PagePictureKind::Drill, "drill"}, {PagePictureKind::Rink, "rink"}, {PagePictureKind::Description, "description"}};
        for (const auto& [kind, name] : kinds)
            for (int i = 0; i < kExportFormatCount; ++i)
                QTest::newRow(qPrintable(QString("%1 %2").arg(name, ExportFormatAt(i).extension)))
                    << kind << i << magick[i];
    }
    // Scale and turn are set before saving, so a format passes only if the file holds the
    // transformed picture, not the source page.
    void everyFormatReadsBack() {
        QFETCH(PagePictureKind, kind);
        QFETCH(int, formatIndex);
        QFETCH(QString, magick);
        test::PrintWorkspace w;
        test::FillPrintedDrill();
        const QImage page = ExportPagePicture(kind, test::kDrillSlot);
        QVERIFY(!page.isNull());
        ExportPicture picture;
        picture.SetSource(page);
        picture.SetScale(50);
        picture.SetAngle(90);
        const QImage shown = picture.Shown();
        // The turn swaps the sides, so the width comes from the page's height. Halves round to
        // even: a height of 601 gives 300.5 and so 300, while 603 gives 301.5 and so 302.
        QCOMPARE(shown.width(), RoundHalfEven(page.height() * 0.5));  // turned a quarter
        QCOMPARE(shown.height(), RoundHalfEven(page.width() * 0.5));

        const ExportFormat& format = ExportFormatAt(formatIndex);
        QTemporaryDir dir;
        const QString path = dir.path() + "/page." + format.extension;
        QVERIFY(picture.Save(path));
        // The estimate must match the file to the byte, not roughly.
        QCOMPARE(QFileInfo(path).size(), picture.EncodedSize(format.format));
        // A wireless bitmap has no signature: identify is told its kind.
        const QString coder = format.format == PictureFormat::Wbmp ? "WBMP" : QString();
        const QStringList seen = Identify(path, coder).split(' ');
        QCOMPARE(seen.size(), 3);
        // Only the start is compared, because identify may add a version to the name, as in BMP3.
        QVERIFY2(seen[0].startsWith(magick), qPrintable(seen[0]));
        QCOMPARE(seen[1].toInt(), shown.width());
        QCOMPARE(seen[2].toInt(), shown.height());
    }

    // Only the sizes are compared, with the playing surface against each of the other two kinds.
    void pagePicturesDiffer() {
        test::PrintWorkspace w;
        test::FillPrintedDrill();
        const QImage drill = ExportPagePicture(PagePictureKind::Drill, test::kDrillSlot);
        const QImage rink = ExportPagePicture(PagePictureKind::Rink, test::kDrillSlot);
        const QImage notes = ExportPagePicture(PagePictureKind::Description, test::kDrillSlot);
        QVERIFY(!drill.isNull() && !rink.isNull() && !notes.isNull());
        QVERIFY(rink.size() != drill.size());
        QVERIFY(notes.size() != rink.size());
    }

    // A logo applied to the drill is on its printed surface.
    void appliedLogoIsPrinted() {
        test::PrintWorkspace w;
        test::FillPrintedDrill();
        // Composes the page picture afresh at each call, so the same count serves before and after
        // the logo is applied.
        auto greenPixels = [] {
            const QImage rink = ExportPagePicture(PagePictureKind::Rink, test::kDrillSlot);
            int n = 0;
            for (int y = 0; y < rink.height(); ++y)
                for (int x = 0; x < rink.width(); ++x) {
                    const QRgb p = rink.pixel(x, y);
                    n += qGreen(p) > 180 && qRed(p) < 60 && qBlue(p) < 60;
                }
            return n;
        };
        const int before = greenPixels();
        QImage logo(30, 30, QImage::Format_RGB32);  // white is transparent on the surface
        logo.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the logo is handed on.
        QPainter(&logo).fillRect(5, 5, 20, 20, QColor(0, 220, 0));
        gEditState = c_ModeIdle;
        ApplyLogoToSurface(logo, {}, test::kDrillSlot);
        // The logo's square holds 20 x 20 = 400 green pixels; more than 200 must be new on the
        // page.
        QVERIFY2(greenPixels() > before + 200, qPrintable(QString::number(greenPixels())));
    }

    void formatTable() {
        const QStringList entries = ExportFormatEntries();
        QCOMPARE(entries.size(), 8);
        QCOMPARE(entries.first(), QString("(*.jpg) JPEG"));
        QCOMPARE(entries[4], QString("(*.wbm) Wireless bitmap"));
        // The position in the list and the enum's value differ, here 5 against 3, so one can't
        // stand in for the other.
        QCOMPARE(int(ExportFormatAt(5).format), 3);  // PCX
        const QStringList scales = ExportScaleEntries();
        QCOMPARE(scales.size(), 23);
        QCOMPARE(scales[kScaleEntry100], QString("100%"));
        QVERIFY(!scales.contains("190%"));
    }

    // Text that is no number or is out of range falls back to 100%. The upper limit of 500 is
    // itself accepted; the lower one lies somewhere above 5.
    void scaleTypedAndEntered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("75") << "75" << "75%";
        QTest::newRow("75%") << "75%" << "75%";
        QTest::newRow("0") << "0" << "100%";
        QTest::newRow("5") << "5" << "100%";
        QTest::newRow("501") << "501" << "100%";
        QTest::newRow("letters") << "abc" << "100%";
        QTest::newRow("500") << "500" << "500%";
    }
    void scaleTypedAndEntered() {
        QFETCH(QString, typed);
        QTEST(ScaleTextOnEnter(typed), "shown");
    }

    // Angles count counter-clockwise and stay within 0 to 270: a clockwise turn takes 90 away,
    // wrapping 0 to 270, and the other adds 90, wrapping 270 to 0.
    void quarterTurns() {
        QCOMPARE(TurnedClockwise(0), 270);
        QCOMPARE(TurnedClockwise(270), 180);
        QCOMPARE(TurnedClockwise(90), 0);
        QCOMPARE(TurnedCounterClockwise(0), 90);
        QCOMPARE(TurnedCounterClockwise(270), 0);
        // Unequal sides and a single red corner tell the directions apart: a clockwise turn would
        // put the red at (1, 3).
        QImage p(4, 2, QImage::Format_RGB32);
        p.fill(Qt::white);
        p.setPixel(3, 0, qRgb(255, 0, 0));  // top right
        const QImage ccw = RotatedPicture(p, 90);
        QCOMPARE(ccw.size(), QSize(2, 4));
        QCOMPARE(ccw.pixel(0, 0), qRgb(255, 0, 0));  // counter-clockwise: top right goes top left
    }

    void placeOfThePicture_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Centred on (396, 187.5): 396 - 400/2 = 196 and 187.5 - 200/2 = 87.5.
        QTest::newRow("400 x 200") << QSize(400, 200) << 196.0 << 87.5 << 400.0 << 200.0;
        QTest::newRow("1000 x 600") << QSize(1000, 600) << 1.0 << 25.0 << 795.0 << 325.0;
        // The height is capped at 325 and the width grows by 20, yet the left edge still comes
        // from the 500: 396 - 250 = 146.
        QTest::newRow("500 x 600") << QSize(500, 600) << 146.0 << 25.0 << 520.0 << 325.0;
        // 396 - 791/2 = 0.5 falls short of the left limit of 1, so the picture gets the full width
        // of 795 although it is narrower.
        QTest::newRow("791 x 100") << QSize(791, 100) << 1.0 << 137.5 << 795.0 << 100.0;
    }
    void placeOfThePicture() {
        QFETCH(QSize, size);
        const PicturePlace p = PlaceOfPicture(size.width(), size.height());
        QTEST(p.left, "left");
        QTEST(p.top, "top");
        QTEST(p.width, "width");
        QTEST(p.height, "height");
    }

    // Language 1 gives the French texts, 2 the English.
    void sizeTexts() {
        QCOMPARE(ImageSizeText(1, 400, 200),
                 QString::fromUtf8("Image affichée grandeur réelle.  Largeur: 400, Hauteur: 200  (en pixels)"));
        QCOMPARE(ImageSizeText(2, 400, 200), QString("Image is shown actual size.  Width: 400, Height: 200  (in pixels)"));
        // A Kb is 1000 bytes here and halves round to even: 12.5 becomes 12, and 13.5 below
        // becomes 14.
        QCOMPARE(FileSizeText(2, 12500), QString("File size: \n12Kb"));
        QCOMPARE(FileSizeText(1, 13500), QString("Taille du fichier: \n14Kb"));
        QCOMPARE(NoFileSizeText(2), QString("File size: "));
    }

    // A cut-out at 200 % keeps that resolution and becomes the source at
    // 100 %; an ellipse leaves its corners light grey.
    void cutOuts() {
        QImage p(100, 60, QImage::Format_RGB32);
        p.fill(qRgb(0, 0, 200));
        ExportPicture picture;
        picture.SetSource(p);
        picture.SetScale(200);
        picture.SetAngle(90);
        QVERIFY(!picture.Crop(QRect(10, 10, 1, 1), false));  // an empty selection changes nothing
        QCOMPARE(picture.Scale(), 200);
        // Selections are in pixels of the shown picture, here 120 x 200 after scale and turn. Both
        // corner points count, so the cut is 100 - 10 + 1 = 91 wide and 69 - 20 + 1 = 50 high.
        QVERIFY(picture.Crop(QRect(QPoint(10, 20), QPoint(100, 69)), false));
        QVERIFY(picture.Cropped());
        // The cut pixels already carry the scale and the turn; keeping either setting would apply
        // it twice.
        QCOMPARE(picture.Scale(), 100);
        QCOMPARE(picture.Angle(), 0);
        QCOMPARE(picture.Shown().size(), QSize(91, 50));
        QVERIFY(picture.Crop(QRect(0, 0, 91, 50), true));
        const QImage ellipse = picture.Shown();
        QCOMPARE(ellipse.pixel(0, 0), qRgb(0xE0, 0xE0, 0xE0));
        QCOMPARE(ellipse.pixel(45, 25), qRgb(0, 0, 200));
        // A new source replaces the cut-out and clears its mark.
        picture.SetSource(p);
        QVERIFY(!picture.Cropped());
        QCOMPARE(picture.Shown().size(), QSize(100, 60));
    }
};

// The Q_OBJECT class is defined in a .cpp, so moc's output has to be included after it; the test
// runner finds the slots through that meta-object.
QTEST_MAIN(TestPictureExport)
#include "test_picture_export.moc"
