// The practice file: its header, its entries, and what each logo handling
// puts back.
#include "core/error_report.h"
#include "model/container_password.h"
#include "model/drill_fixture.h"
#include "model/file_container.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "platform/zip_archive.h"
#include "zip_forms.h"

#include <QTest>

#include <optional>

using namespace pf;
using namespace pf::test;

namespace {

// Writes practice files, reads them back and checks the header, the member order and which
// pictures and texts return. Every test starts from a fresh workspace with a red left logo, no
// right logo and one blue section logo. Files come from the program's own writer or are packed by
// hand to imitate older and damaged ones. Before most reads the pictures in memory get marker
// colours: a marker that survives was left alone, while red, blue or a one-pixel picture came out
// of the file. Reported errors are collected along the way, so tests can demand none or exactly
// one.
QImage Filled(QColor color, int size = 5) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

struct Opened {
    ZipArchive zip;
    explicit Opened(const QString& path) {
        QString password;
        GZP(password);
        // The password is in place before the archive is opened, so the entries can be read
        // through the same object afterwards.
        zip.SetPassword(password);
        zip.OpenZip(path);
    }
    QStringList Names() {
        QStringList names;
        for (int i = 0; i < zip.NumEntries(); ++i) names << zip.GetEntryByIndex(i).name;
        return names;
    }
    // The header is the first entry in files written here. This does not hold for a repacked file,
    // where "data" comes fifth.
    QString Header() { return zip.EntryText(zip.GetEntryByIndex(0)); }
};

// Packs a header and raw members in exactly the given order. The members get neutral names,
// m0.tth, m1.tth and so on, so a reader can find them by position but not by name.
void Pack(const QString& target, const QString& header, const QList<QByteArray>& members) {
    // The folder lasts until the function returns, so the member files are still there when
    // WriteZip runs at the end.
    QTemporaryDir scratch;
    ZipArchive zip;
    zip.NewZip(target);
    zip.AppendString("data", header);
    int i = 0;
    for (const QByteArray& data : members) {
        const QString path = scratch.path() + QString("/m%1.tth").arg(i++);
        WriteBytes(path, data);
        zip.AppendFiles(path);
    }
    QString password;
    GZP(password);
    zip.SetEncryption(1);
    zip.SetPassword(password);
    zip.WriteZip();
}

}  // namespace

class TestPracticeFile : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The workspace comes first because the paths below are asked for after it is set up.
        workspace_ = std::make_unique<DrillWorkspace>();
        errors_.emplace();
        target_ = ProgramFolder() + "/PInf1.tth";
        WriteBytes(PractTextPath(), "practice text\r\n");
        gLeftImage = Filled(Qt::red);
        gRightImage = QImage();            // no right logo
        for (int i = 1; i <= 3; ++i) gRinkInfo[i][kInfoLogoState] = "0";
        // Section 2 alone is marked as having a logo. Its 7-pixel blue picture can be told from
        // the 5-pixel markers by size as well as colour.
        gRinkInfo[2][kInfoLogoState] = " 1";
        gLogoImages[2] = Filled(Qt::blue, 7);
        gFieldInts[1][0][kHeaderSize] = 2;
    }
    void cleanup() {
        // Torn down in the reverse order of init, so the error catcher goes while the workspace
        // still exists.
        errors_.reset();
        workspace_.reset();
        // These pictures are globals that outlive a test, so they are emptied for the next one.
        gLeftImage = gRightImage = QImage();
    }

    void writerPacksFourPlusThreeEntriesASection() {
        int16_t sections = 3, content = kContentPractice;
        Zip_CreatePractFile(target_, sections, content);
        QVERIFY(errors_->reports.isEmpty());
        Opened file(target_);
        QCOMPARE(file.Header(),
                 QString("NumOfSections=3@?@LogosOK=1@?@VersionNum=4.1@?@Flex1=1@?@Content=0@?@HeaderSize=2@?@"));
        // Four entries come first: header, text, left logo and right logo. Each section then adds
        // three, so three sections give 4 + 3 * 3 = 13. A missing picture is held by a
        // placeholder, which keeps every position fixed; the logo of section 2 is therefore always
        // at index 7.
        QCOMPARE(file.Names(), QStringList({"data", "PrTmp.tth", "tmpRL1.bmp", "EmptyLg.tth",
                                            "EmptyLg.tth", "EmptyLg.tth", "EmptyRI.tth",
                                            "RiLog2.tth", "EmptyLg.tth", "EmptyRI.tth",
                                            "EmptyLg.tth", "EmptyLg.tth", "EmptyRI.tth"}));
        QCOMPARE(file.zip.EntryData(file.zip.GetEntryByIndex(1)), QByteArray("practice text\r\n"));
    }

    void templateDiffersOnlyInItsContent() {
        int16_t sections = 2, content = kContentPractice;
        Zip_CreatePractFile(target_, sections, content);
        const QString templ = ProgramFolder() + "/Templ.tth";
        content = kContentPracticeTemplate;
        Zip_CreatePractFile(templ, sections, content);
        Opened practice(target_), practiceTemplate(templ);
        QCOMPARE(practiceTemplate.Names(), practice.Names());
        QCOMPARE(practiceTemplate.Header(), QString(practice.Header()).replace("Content=0@", "Content=4@"));
        QCOMPARE(HeaderNumberItem(practiceTemplate.Header(), "HeaderSize=", 0), int16_t(2));
        // An item the header lacks yields the default passed as the last argument.
        QCOMPARE(HeaderNumberItem("Content=4@?@", "HeaderSize=", 0), int16_t(0));
    }

    void logoHandlingChoosesWhatComesBack_data() {
        QTest::addColumn<int>("handling");
        QTest::newRow("nothing") << 0;
        QTest::newRow("header logos") << 1;
        QTest::newRow("header and section logos") << 2;
    }
    void logoHandlingChoosesWhatComesBack() {
        QFETCH(int, handling);
        int16_t sections = 3, content = kContentPractice;
        Zip_CreatePractFile(target_, sections, content);
        // The text is deleted and the pictures are overwritten, so whatever the checks find
        // afterwards must come from the file.
        QFile::remove(PractTextPath());
        gLeftImage = Filled(Qt::gray);
        gRightImage = Filled(Qt::gray);
        for (int i = 1; i <= 3; ++i) gLogoImages[i] = Filled(Qt::yellow);
        int16_t flex1 = 0, logos = int16_t(handling);
        Zip_UnzipOnePractice(target_, flex1, logos);
        QVERIFY2(errors_->reports.isEmpty(), qPrintable(errors_->Descriptions().join("; ")));
        // Flex1 is taken from the header whatever the logo handling is, even when no picture is
        // put back.
        QCOMPARE(flex1, int16_t(1));
        QCOMPARE(ReadBytes(PractTextPath()), QByteArray("practice text\r\n"));
        QCOMPARE(gLeftImage.pixelColor(0, 0), handling == 0 ? QColor(Qt::gray) : QColor(Qt::red));
        // The file holds a placeholder for the missing right logo. Reading it replaces the grey
        // 5-pixel marker with a 1-pixel picture, so an absent logo does not leave the previous one
        // standing.
        QCOMPARE(gRightImage.size(), handling == 0 ? QSize(5, 5) : QSize(1, 1));   // the placeholder
        QCOMPARE(gLogoImages[2].pixelColor(0, 0), handling == 2 ? QColor(Qt::blue) : QColor(Qt::yellow));
        QCOMPARE(gLogoImages[1].size(), handling == 2 ? QSize(1, 1) : QSize(5, 5));
    }

    // A practice file re-packed by 7-Zip: sorted by name, "data" among the
    // pictures, the placeholders the file holds several times kept once. Its
    // members are found by their names and give what the program's own file
    // gives.
    void repackedPracticeFileReadsTheSame_data() {
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("AE-2") << true;
        QTest::newRow("plain") << false;
    }
    void repackedPracticeFileReadsTheSame() {
        QFETCH(bool, encrypted);
        int16_t sections = 3, content = kContentPractice;
        Zip_CreatePractFile(target_, sections, content);
        QString password;
        GZP(password);
        // The 13 entries shrink to 6 because equal names are kept once. Positions mean nothing any
        // more, and one placeholder has to serve every section that names it.
        QCOMPARE(RepackWithSevenZip(target_, password, encrypted),
                 QStringList({"EmptyLg.tth", "EmptyRI.tth", "PrTmp.tth", "RiLog2.tth", "data", "tmpRL1.bmp"}));
        QFile::remove(PractTextPath());
        gLeftImage = gRightImage = Filled(Qt::gray);
        for (int i = 1; i <= 3; ++i) gLogoImages[i] = Filled(Qt::yellow);
        int16_t flex1 = 0, logos = 2;
        QVERIFY(Zip_UnzipOnePractice(target_, flex1, logos));
        QVERIFY2(errors_->reports.isEmpty(), qPrintable(errors_->Descriptions().join("; ")));
        QCOMPARE(flex1, int16_t(1));
        QCOMPARE(ReadBytes(PractTextPath()), QByteArray("practice text\r\n"));
        QCOMPARE(gLeftImage.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(gRightImage.size(), QSize(1, 1));  // the placeholder
        QCOMPARE(gLogoImages[2].pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(gLogoImages[1].size(), QSize(1, 1));
        QCOMPARE(gLogoImages[3].size(), QSize(1, 1));
    }

    void olderFormCopiesTheRinkPictures_data() {
        QTest::addColumn<QString>("header");
        // The section count is not closed by the @?@ mark and still gives 3, as the three rink
        // files below show.
        QTest::newRow("no version") << "Content=0@?@NumOfSections=3 and more";
        // The version is present, but a logos item without its closing mark does not count, so
        // this file is read in the older form too.
        QTest::newRow("logos item not closed") << "NumOfSections=3@?@VersionNum=4.1@?@Flex1=1@?@LogosOK=1";
    }
    void olderFormCopiesTheRinkPictures() {
        QFETCH(QString, header);
        QList<QByteArray> members{"old practice text"};
        // Each section has two logos and a rink, after the header and the text. Rink i is
        // therefore entry 1 + 3 * i, which is 4, 7 and 10.
        for (int i = 1; i <= 3; ++i) members << "logo" << "logo" << QByteArray("rink ") + QByteArray::number(i);
        Pack(target_, header, members);
        // In the older form both header logos are taken from this picture, which is why dark green
        // is expected on either side.
        gMiscImageList[5] = Filled(Qt::darkGreen, 3);
        // 9 is neither of the expected results, so the check on flex1 shows that the call sets it,
        // to 0 when the header has no such item.
        int16_t flex1 = 9, logos = 1;
        Zip_UnzipOnePractice(target_, flex1, logos);
        QVERIFY(errors_->reports.isEmpty());
        QCOMPARE(flex1, int16_t(header.contains("VersionNum") ? 1 : 0));
        QCOMPARE(ReadBytes(PractTextPath()), QByteArray("old practice text"));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(ReadBytes(SlotWorkingFile(i, "RI")), QByteArray("rink ") + QByteArray::number(i));
        QCOMPARE(gLeftImage.pixelColor(0, 0), QColor(Qt::darkGreen));
        QCOMPARE(gRightImage.pixelColor(0, 0), QColor(Qt::darkGreen));
        gMiscImageList[5] = QImage();
    }

    void sectionCountWithoutAnyItemIsOne() {
        // With no section count the reader assumes one section: the text, two logos and then the
        // rink, which must land in slot 1.
        Pack(target_, "Content=0@?@", {"text", "a", "b", "rink"});
        int16_t flex1 = 0, logos = 0;
        Zip_UnzipOnePractice(target_, flex1, logos);
        QVERIFY(errors_->reports.isEmpty());
        QCOMPARE(ReadBytes(SlotWorkingFile(1, "RI")), QByteArray("rink"));
    }

    void damagedPracticeFileChangesNoPicture_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("members");
        // 31 sections need 4 + 3 * 31 = 97 entries and the file has 101 with its header, so the
        // section count itself is what gets refused.
        QTest::newRow("too many sections") << "NumOfSections=31@?@LogosOK=1@?@VersionNum=4.1@?@" << 100;
        // Three sections need 13 entries, but there are 7 with the header.
        QTest::newRow("too few members") << "NumOfSections=3@?@LogosOK=1@?@VersionNum=4.1@?@" << 6;
    }
    void damagedPracticeFileChangesNoPicture() {
        QFETCH(QString, header);
        QFETCH(int, members);
        QList<QByteArray> files;
        for (int i = 0; i < members; ++i) files << "x";
        Pack(target_, header, files);
        for (int i = 1; i <= 3; ++i) gLogoImages[i] = Filled(Qt::yellow);
        int16_t flex1 = 0, logos = 2;
        Zip_UnzipOnePractice(target_, flex1, logos);
        QCOMPARE(errors_->reports.size(), 1);
        // Red is the picture set by init and yellow the marker set above, so a refused file must
        // be recognised before any picture is replaced.
        QCOMPARE(gLeftImage.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(gLogoImages[2].pixelColor(0, 0), QColor(Qt::yellow));
        // The text file was written by init, so its absence shows that the failed call removed it.
        QVERIFY(!QFile::exists(PractTextPath()));   // never the practice read before
    }

private:
    std::unique_ptr<DrillWorkspace> workspace_;
    std::optional<ErrorReportCatcher> errors_;
    QString target_;
};

QTEST_MAIN(TestPracticeFile)
#include "test_practice_file.moc"
