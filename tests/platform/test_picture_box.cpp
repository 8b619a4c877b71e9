// The picture box on screen: its picture from the top left, its back colour
// where the picture does not reach, a white veil while it is disabled, and
// nothing of the window behind it; a part of it repainted shows what a full
// repaint shows.
#include "platform/picture_box.h"
#include "platform/raster_ops.h"

#include <QBackingStore>
#include <QtTest>

using namespace pf;

namespace {

constexpr QRgb kBehind = 0xFF10C010;

// What the window shows where the box lies.
QImage Shown(QWidget& window, const QWidget& box) {
    auto* screen = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    if (!screen) return {};
    return screen->copy(QRect(box.mapTo(&window, QPoint(0, 0)), box.size())).convertToFormat(QImage::Format_RGB32);
}

QImage Striped(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x * 3 & 0xFF, y * 5 & 0xFF, (x ^ y) & 0xFF));
    return picture;
}

QRgb Veiled(QRgb rgb) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(rgb);
    QPainter p(&pixel);
    p.fillRect(pixel.rect(), QColor(255, 255, 255, 110));
    p.end();
    return pixel.pixel(0, 0);
}

}  // namespace

class TestPictureBox : public QObject {
    Q_OBJECT
private slots:
    void partRepaintedShowsWhatAFullRepaintShows_data();
    void partRepaintedShowsWhatAFullRepaintShows();
};

void TestPictureBox::partRepaintedShowsWhatAFullRepaintShows_data() {
    QTest::addColumn<bool>("keepSize");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("back");  // a colour number of its own each, not left on screen by another
    for (bool enabled : {true, false}) {
        const char* state = enabled ? "enabled" : "disabled";
        const int b = enabled ? 0x2080E0 : 0x6040A0;
        QTest::addRow("picture of the box's size, %s", state) << true << QSize(120, 80) << enabled << b;
        QTest::addRow("smaller picture kept from the top left, %s", state) << true << QSize(70, 50) << enabled
                                                                              << b + 0x10;
        QTest::addRow("box taking a smaller picture's size, %s", state) << false << QSize(70, 50) << enabled
                                                                         << b + 0x20;
    }
}

void TestPictureBox::partRepaintedShowsWhatAFullRepaintShows() {
    QFETCH(bool, keepSize);
    QFETCH(QSize, picture);
    QFETCH(bool, enabled);
    QFETCH(int, back);
    QWidget window;
    window.resize(200, 140);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(kBehind));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* box = new PictureBox(&window);
    box->setGeometry(20, 30, 120, 80);
    if (keepSize) box->KeepSize();
    box->SetBackColor(back);
    box->SetPicture(Striped(picture));
    box->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    const QImage first = Shown(window, *box);
    QVERIFY(!first.isNull());
    const QImage drawn = box->Picture();
    const QRgb backRgb = RgbFromColorNumber(back);
    for (const QPoint at : {QPoint(0, 0), QPoint(35, 20), QPoint(69, 49), QPoint(119, 79), QPoint(100, 10)}) {
        const QRgb expected = drawn.rect().contains(at) ? drawn.pixel(at) : backRgb;
        QCOMPARE(first.pixel(at), enabled ? expected : Veiled(expected));
    }

    // A few pixels drawn on the picture and only their part asked for.
    QImage& pixels = box->Canvas().Image();
    const QRect part(30, 20, 12, 9);
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (pixels.rect().contains(x, y)) pixels.setPixel(x, y, ~pixels.pixel(x, y));
    box->update(part.adjusted(-1, -1, 1, 1));
    QCoreApplication::processEvents();
    const QImage asked = Shown(window, *box);
    QVERIFY(asked != first);
    box->repaint();
    QCOMPARE(asked, Shown(window, *box));
}

QTEST_MAIN(TestPictureBox)
#include "test_picture_box.moc"
