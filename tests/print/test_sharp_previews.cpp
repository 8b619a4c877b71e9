// The print window's previews on a screen of two pixels a point
// (QT_SCALE_FACTOR=2): the quick preview shows the page composed at twice its
// dots an inch, shown pixel for pixel, and the print preview's page likewise.
#include "print/page_pictures.h"
#include "print_window_fixture.h"
#include "two_pixels_a_point.h"
#include "window_clicks.h"

#include <QApplication>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// The dots an inch at which the quick preview's page fills its width.
constexpr double kQuickDpi = 790 * kTwipsPerInch / kPicturePageWidth;

QImage Grabbed(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class SharpPreviewsTest : public QObject {
    Q_OBJECT
private slots:
    void quickPreviewIsComposedAtTheScreensPixels();
    void printPreviewIsComposedAtTheScreensPixels();
};

void SharpPreviewsTest::quickPreviewIsComposedAtTheScreensPixels() {
    WindowFixture w;
    FillPrintedDrill();
    gPrintItem = gCurrentSlot = kDrillSlot;
    const QImage composed = LetterPagePicture(kDrillSlot, kQuickDpi * 2);
    ChoosePrintRequest("QuickDrillPreview");
    gPrintItem = gCurrentSlot = kDrillSlot;
    QImage page, painted;
    QSize box;
    ScriptWindow([&](QDialog& d) {
        auto& p = static_cast<PrintOptions&>(d);
        QCOMPARE(p.PreviewBox->devicePixelRatioF(), 2.0);
        page = p.PreviewBox->Picture();
        box = p.PreviewBox->size();
        painted = Grabbed(*p.PreviewBox);
        QTest::keyClick(&p, Qt::Key_Escape);
    });
    ShowPrintOptions();
    QCOMPARE(page.devicePixelRatio(), 2.0);
    QCOMPARE(page.size(), composed.size());
    QCOMPARE(page.width(), 2 * box.width());
    // The box paints the page's own pixels from the place it is scrolled to.
    QCOMPARE(painted.size(), box * 2);
    int offset = -1;
    for (int top = 0; top + painted.height() <= page.height() && offset < 0; ++top) {
        bool same = true;
        for (int y = 0; y < painted.height() && same; y += 7)
            for (int x = 0; x < painted.width() && same; x += 3) same = painted.pixel(x, y) == (page.pixel(x, y + top) | 0xFF000000u);
        if (same) offset = top;
    }
    QVERIFY2(offset >= 0, "the preview does not paint the page's pixels");
}

void SharpPreviewsTest::printPreviewIsComposedAtTheScreensPixels() {
    WindowFixture w;
    FillPrintedDrill();
    QImage page;
    QSize box;
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        page = p.PreviewBox->Picture();
        box = p.PreviewBox->size();
        QTest::keyClick(&p, Qt::Key_Escape);
    });
    QCOMPARE(page.devicePixelRatio(), 2.0);
    // The page fills the box's height at two pixels a point.
    QVERIFY2(std::abs(page.height() - 2 * box.height()) <= 2,
             qPrintable(QString("%1 pixels high in a box of %2 points").arg(page.height()).arg(box.height())));
}

PF_TEST_MAIN_AT_TWO_PIXELS_A_POINT(SharpPreviewsTest)

#include "test_sharp_previews.moc"
