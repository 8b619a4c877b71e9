// Picture files read and written one after another in one process, as a coach
// loads logo after logo: a damaged picture is refused however many pictures,
// good or damaged, of any format, came before it, and no export in between
// changes that. Each sequence runs in a child process, so that an abort ends
// the child and fails the test. A hostile header is refused without filling
// the disk, a picture read is written whatever resolution its header gave,
// and a CMYK Photoshop picture is read in its colours.
#include "child_process.h"
#include "platform/picture_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

// A picture whose every pixel differs from its neighbours, so that a file of
// it is mostly compressed pixels and a cut falls among them.
QImage Gradient(int w, int h) {
    QImage p(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) & 255));
    return p;
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The ImageMagick coders loaded into this process ("gif", "psd"...), from its
// memory map.
QStringList MagickCodersLoaded() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return {"(no memory map)"};
    QStringList coders;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (!path.contains("/coders/")) continue;
        const QString coder = QFileInfo(path).baseName();
        if (!coders.contains(coder)) coders << coder;
    }
    coders.sort();
    return coders;
}

// The child part: the steps "read <path>" and "write <path>" one after
// another; one line "> <file>: <answer>" a step, then the coders loaded.
// Files it writes may not grow beyond 16 MB.
int ReadAndWritePictures(int argc, char** argv, const QStringList& arguments) {
    const rlimit fileSize{16u << 20, 16u << 20};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 4;
    QGuiApplication app(argc, argv);
    for (int i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& path = arguments[i + 1];
        QString answer;
        if (arguments[i] == "write") {
            answer = WritePictureFile(path, Gradient(120, 80)) ? "written" : "not written";
        } else {
            const QImage picture = ReadPictureFile(path);
            answer = picture.isNull() ? "unreadable"
                                      : QString("%1x%2").arg(picture.width()).arg(picture.height());
        }
        std::printf("> %s: %s\n", qUtf8Printable(QFileInfo(path).fileName()), qUtf8Printable(answer));
        std::fflush(stdout);
    }
    std::printf("> coders: %s\n", qUtf8Printable(MagickCodersLoaded().join(' ')));
    return 0;
}
const test::RegisterChild kPicturesChild("read-and-write-pictures", ReadAndWritePictures);

}  // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString At(const QString& name) const { return dir_.filePath(name); }

private slots:
    // Sound pictures of the three formats ImageMagick writes and of TIFF,
    // and each cut at a quarter of its length.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        for (const char* extension : {"tif", "gif", "psd", "pcx"}) {
            const QString good = At(QString("good.") + extension);
            QVERIFY(WritePictureFile(good, Gradient(120, 80)));
            const QByteArray bytes = ReadBytes(good);
            WriteBytes(At(QString("cut.") + extension), bytes.left(bytes.size() / 4));
        }
        const QByteArray tiff = ReadBytes(At("good.tif"));
        for (int twentieth = 1; twentieth < 20; ++twentieth)
            WriteBytes(At(QString("cut%1.tif").arg(twentieth)), tiff.left(tiff.size() * twentieth / 20));
    }

    void picturesReadOneAfterAnother_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("answers");
        const QString size = "120x80";
        QTest::newRow("a cut TIFF read twice")
            << QStringList{"read", "cut.tif", "read", "cut.tif"}
            << QStringList{"cut.tif: unreadable", "cut.tif: unreadable"};
        QTest::newRow("a good TIFF, then two cut ones")
            << QStringList{"read", "good.tif", "read", "cut.tif", "read", "cut.tif"}
            << QStringList{"good.tif: " + size, "cut.tif: unreadable", "cut.tif: unreadable"};
        QTest::newRow("two cut TIFFs, then a GIF, a PSD, a PCX and a cut TIFF")
            << QStringList{"read", "cut.tif", "read", "cut.tif", "read", "good.gif", "read", "good.psd",
                           "read", "good.pcx", "read", "cut.tif"}
            << QStringList{"cut.tif: unreadable", "cut.tif: unreadable", "good.gif: " + size,
                           "good.psd: " + size, "good.pcx: " + size, "cut.tif: unreadable"};
        QTest::newRow("a cut PSD and a cut PCX, then two cut TIFFs and a good one")
            << QStringList{"read", "cut.psd", "read", "cut.pcx", "read", "cut.tif", "read", "cut.tif",
                           "read", "good.tif"}
            << QStringList{"cut.psd: unreadable", "cut.pcx: unreadable", "cut.tif: unreadable",
                           "cut.tif: unreadable", "good.tif: " + size};
        QTest::newRow("exports between cut TIFFs")
            << QStringList{"read", "cut.tif", "write", "out.gif", "write", "out.psd", "write", "out.pcx",
                           "read", "cut.tif", "read", "out.gif", "read", "out.psd", "read", "out.pcx",
                           "read", "cut.tif"}
            << QStringList{"cut.tif: unreadable", "out.gif: written", "out.psd: written", "out.pcx: written",
                           "cut.tif: unreadable", "out.gif: " + size, "out.psd: " + size, "out.pcx: " + size,
                           "cut.tif: unreadable"};
        QTest::newRow("exports and sound pictures alone")
            << QStringList{"write", "out.gif", "write", "out.psd", "write", "out.pcx", "read", "good.psd",
                           "read", "good.pcx", "read", "good.gif", "read", "good.tif"}
            << QStringList{"out.gif: written", "out.psd: written", "out.pcx: written", "good.psd: " + size,
                           "good.pcx: " + size, "good.gif: " + size, "good.tif: " + size};
        QStringList steps, answers;
        for (int twentieth = 1; twentieth < 20; ++twentieth) {
            const QString name = QString("cut%1.tif").arg(twentieth);
            steps << "read" << name << "read" << name;
            answers << name + ": unreadable" << name + ": unreadable";
        }
        QTest::newRow("nineteen cuts of a TIFF, each read twice") << steps << answers;
    }
    // The coders ImageMagick loaded are those of its own formats alone.
    void picturesReadOneAfterAnother() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        for (int i = 1; i < steps.size(); i += 2) steps[i] = At(steps[i]);
        QProcess child;
        test::StartChild(child, "read-and-write-pictures", steps);
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QStringList lines;
        for (const QString& line : output.split('\n'))
            if (line.startsWith("> ")) lines << line.mid(2);
        QVERIFY2(!lines.isEmpty() && lines.last().startsWith("coders:"), qPrintable(output));
        const QStringList coders = lines.takeLast().mid(8).split(' ', Qt::SkipEmptyParts);
        QCOMPARE(lines, answers);
        for (const QString& coder : coders)
            QVERIFY2(QStringList({"gif", "pcx", "psd"}).contains(coder), qPrintable(coders.join(' ')));
    }

    // A Photoshop header announcing 11000 x 11000 pixels over a few bytes:
    // refused at once, with nothing written to the disk on its behalf (the
    // child may write no file beyond 16 MB), and the next picture reads.
    void hostileHeaderFillsNoDisk() {
        QByteArray psd = ReadBytes(At("good.psd"));
        QVERIFY(psd.startsWith("8BPS"));
        for (int at : {14, 18}) {  // height, then width, big-endian
            psd[at] = 0;
            psd[at + 1] = 0;
            psd[at + 2] = char(11000 >> 8);
            psd[at + 3] = char(11000 & 255);
        }
        WriteBytes(At("huge.psd"), psd);
        QProcess child;
        child.setProcessEnvironment([this] {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert("MAGICK_TEMPORARY_PATH", dir_.path());
            return e;
        }());
        test::StartChild(child, "read-and-write-pictures", {"read", At("huge.psd"), "read", At("good.pcx")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("> huge.psd: unreadable\n> good.pcx: 120x80\n"), qPrintable(output));
    }

    // A bitmap whose header gives a negative resolution, as a damaged file
    // may: read, it is written in every format and reads back.
    void writtenWhateverResolutionWasRead_data() {
        QTest::addColumn<QString>("extension");
        for (const char* e : {"bmp", "gif", "jpg", "pcx", "png", "wbm", "psd", "tif"}) QTest::newRow(e) << e;
    }
    void writtenWhateverResolutionWasRead() {
        QFETCH(QString, extension);
        QVERIFY(WritePictureFile(At("resolution.bmp"), Gradient(24, 16)));
        QByteArray bmp = ReadBytes(At("resolution.bmp"));
        QVERIFY(bmp.startsWith("BM"));
        bmp.replace(42, 4, QByteArray::fromHex("cdcdcdcd"));  // vertical pixels a metre: -842150451
        WriteBytes(At("resolution.bmp"), bmp);
        const QImage read = ReadPictureFile(At("resolution.bmp"));
        QCOMPARE(read.size(), QSize(24, 16));
        const QString again = At("again." + extension);
        QVERIFY(WritePictureFile(again, read));
        QCOMPARE(ReadPictureFile(again).size(), QSize(24, 16));
    }

    // A CMYK picture comes in its colours, not its ink values taken for red,
    // green and blue.
    void cmykPhotoshopPictureInItsColours() {
        QImage rgb(40, 20, QImage::Format_RGB32);
        rgb.fill(Qt::red);
        QPainter(&rgb).fillRect(20, 0, 20, 20, QColor(0, 0, 255));
        QVERIFY(rgb.save(At("rgb.png")));
        QProcess convert;
        convert.start("convert", {At("rgb.png"), "-colorspace", "CMYK", At("cmyk.psd")});
        QVERIFY(convert.waitForFinished(30000));
        QCOMPARE(convert.exitCode(), 0);
        const QImage read = ReadPictureFile(At("cmyk.psd"));
        QCOMPARE(read.size(), QSize(40, 20));
        for (const auto& [x, colour] : {std::pair{5, QColor(Qt::red)}, std::pair{35, QColor(0, 0, 255)}}) {
            const QColor seen = read.pixelColor(x, 10);
            QVERIFY2(std::abs(seen.red() - colour.red()) < 40 && std::abs(seen.green() - colour.green()) < 40 &&
                         std::abs(seen.blue() - colour.blue()) < 40,
                     qPrintable(seen.name()));
        }
    }
};

PF_TEST_MAIN_WITH_CHILDREN(TestPictureFiles)
#include "test_picture_files.moc"
