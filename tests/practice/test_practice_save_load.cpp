// Saving a practice plan into its practice file and the index, and loading it
// back: a whole practice comes back as it was saved, failures never touch the
// user's files.
#include "core/main_window_services.h"
#include "core/program_files.h"
#include "workarea/work_area_redisplay.h"
#include "core/main_window_state.h"
#include "model/container_password.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "model/practice_file.h"
#include "model/user_pref_values.h"
#include "platform/zip_archive.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/password_hash.h"
#include "practice/practice_index.h"
#include "practice/practice_list_window.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"
#include "practice_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {

// The check value of a header logo's lock, as a file keeps it.
const QString& LockCheck() {
    // Made at the first call and kept, so the value packed into the practice and the one compared
    // after loading are the same string, whatever a second call of MakePasswordVerifier would
    // return.
    static const QString check = MakePasswordVerifier("lock");
    return check;
}

// One colour all over, so a test can recognise the picture after loading by a single pixel.
QImage Picture(QColor color, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The entries of a practice file: name and content.
QList<QPair<QString, QByteArray>> Entries(const QString& path) {
    // The password is set before the archive is opened, and the entries come back in archive
    // order. The tests count on that order: the header text is entry 0, the practice text entry 1,
    // then come the header logos if there are any, then three entries for each section.
    ZipArchive zip;
    QString password;
    GZP(password);
    zip.SetPassword(password);
    zip.OpenZip(path);
    QList<QPair<QString, QByteArray>> entries;
    for (int i = 0; i < zip.NumEntries(); ++i) {
        const ZipEntry entry = zip.GetEntryByIndex(i);
        entries << qMakePair(entry.name, zip.EntryData(entry));
    }
    return entries;
}

// The practice text without its date and time lines.
QStringList WithoutDateAndTime(const QByteArray& text) {
    QStringList lines = QString::fromUtf8(text).split("\r\n");
    lines[2] = lines[3] = "<when>";
    return lines;
}

// Builds a table whose settings, colours and cells hold values derived from their position, so
// that something lost or moved between saving and loading shows up.
PracticeTableBlock SomeTable() {
    PracticeTableBlock t;
    for (int i = 1; i <= 21; ++i) t.config[i] = int16_t(i);
    // These replace the 6, 7 and 21 from the loop: entries 6 and 7 agree with the four rows and
    // three columns set below, and entry 21 is 1 where the default table has 0.
    t.config[6] = 4;
    t.config[7] = 3;
    t.config[21] = 1;
    for (int i = 1; i <= 9; ++i) t.colors[i] = 0x102030 * i;
    t.Resize(4, 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            TableCellRecord& cell = t.Cell(r, c);
            for (int v = 1; v <= 10; ++v) cell.ints[v] = r * 10 + c + v;
            cell.colors[1] = 0xFFFFFF;
            cell.colors[2] = r;
            cell.strs[1] = "times new roman";
            // The cell's place is part of its text: after loading, Cell(3, 2) has to say "cell
            // 3,2".
            cell.strs[2] = QString("cell %1,%2").arg(r).arg(c);
        }
    return t;
}

// A practice of 30 sections: a page-sized header with logos and a table, drills
// of one to nine sequences of every size class, fillers, blanks and an empty section.
void WholePractice() {
    // One word for each of the 30 sections: a content code, then after the slash a size, which is
    // 0 when left out. Codes 1 to 9 are the sequences of a drill, and each 1 begins a new drill.
    // The same words are compared again after loading.
    const QString layout = "1/4 92 92 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 1/1 99 1/1 1/2 91 2/1 1/4 91 91 1/3 91 "
                           "2/1 3/1 99 1/1 2/1 0 1/1";
    const QStringList cells = layout.split(' ');
    int first = 0, sequences = 0;
    for (int s = 1; s <= 30; ++s) {
        const QStringList parts = cells[s - 1].split('/');
        const int code = parts[0].toInt();
        if (code >= 1 && code <= 9) {
            if (code == 1) {
                first = s;
                sequences = 0;
                // FillSequence needs the drill's total with each sequence, so the first one looks
                // ahead to the next code 1 and passes over the codes in between that are no
                // sequences. The drill at section 22 reads 1, 91, 2, 3, 99 before the next 1,
                // which gives 3.
                for (int t = s; t <= 30; ++t) {
                    const int c = cells[t - 1].split('/')[0].toInt();
                    if (t > s && c == 1) break;
                    if (c >= 1 && c <= 9) sequences = c;
                }
            }
            FillSequence(s, code, sequences);
            gFieldStrs[s][kRowTitle][kFieldText] = QString("Drill %1, sequence %2").arg(first).arg(code);
        }
        gFieldInts[s][0][kHeaderContent] = int16_t(code);
        gFieldInts[s][0][kHeaderSize] = int16_t(parts.size() > 1 ? parts[1].toInt() : 0);
        for (int r = 21; r <= 25; ++r) {
            gFieldStrs[s][r][kLabelCaption] = QString("Row %1").arg(r);
            // Only every fourth section gets a text, so that filled and empty rows both make the
            // trip; section 8 must come back with "8 min".
            gFieldStrs[s][r][kFieldText] = s % 4 == 0 ? QString("%1 min").arg(s) : QString();
            gFieldInts[s][r][kLabelVisible] = -1;
            gFieldInts[s][r][kLabelLeft] = int16_t(r * 20);
        }
    }
    gRinkInfo[1][kInfoTemplateHeight] = "1050";
    for (int s : {5, 16, 30}) {
        gRinkInfo[s][kInfoLogoState] = "1";
        // The red part tells the sections apart: section 16 gets 16 * 5 = 80, which is looked for
        // after loading.
        gLogoImages[s] = Picture(QColor(s * 5, 100, 200), 12, 9);
    }
    gPractHeaderOn = gPractHeaderBoxes = gHeadSectOn = 1;
    for (int b = 1; b <= 36; ++b) {
        // The sum differs along a row and down a column, so a shifted box or column does not go
        // unnoticed; box 36 ends with 36 + 14 = 50.
        for (int c = 1; c <= 14; ++c) gHeaderBoxInts[b][c] = int16_t(b + c);
        gHeaderBoxStrs[b][1] = "Arial";
        gHeaderBoxStrs[b][2] = QString("Box %1").arg(b);
        for (int c = 1; c <= 5; ++c) gHeaderBoxExtras[b][c] = int16_t(c);
    }
    // Entry 0 only fills the place before the first, as the copy below starts at 1. Entries 5 and
    // 10 say that the left and the right logo are there, and entry 13 is the check value of the
    // lock.
    const QStringList pictures{"", "10", "12", "120", "80", "Yes", "600", "12", "150", "80", "Yes", "1", "0",
                               LockCheck(), "", "0", "0", "0", "0", "0", "0"};
    for (int i = 1; i <= 20; ++i) gHeaderPictures[i] = pictures[i];
    // The two logos differ in colour and in shape, so they cannot be swapped unnoticed.
    gLeftImage = Picture(Qt::red, 40, 30);
    gRightImage = Picture(Qt::blue, 30, 40);
    UseTableBlock(SomeTable());
}

// The program's state as a fresh start leaves it, before a load.
void ForgetPractice() {
    // The drill store and header tables are made anew, and the logos, table, name and header flags
    // are cleared, so that what a test finds after loading must come from the file. The index in
    // memory is left alone, which lets PractLoadPract still find its row.
    CreateDrillStore();
    CreateHeaderTables();
    gLeftImage = gRightImage = QImage();
    UseTableBlock(PracticeTableBlock{});
    gPracticeName.clear();
    gPractHeaderOn = gPractHeaderBoxes = gHeadSectOn = 0;
}

// Each test calls this after making its PracticeWorkspace and before saving or loading. The
// template is needed as well as the index path, because a practice that cannot be loaded is
// replaced by a new one made from it.
void SetUpFolders() {
    gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
    gPaths.TemplatesDir = ProgramFolder() + "/Templates";
    gLastPractTemplate = "Pract Templ #1_Color.pft";
}

}  // namespace

// Most tests make the same round: fill the program's tables, save, clear the tables with
// ForgetPractice, and load again. PractLoadPract takes a row of the index, counted from 1, or 0
// when the practice comes from the stash or from a path given to it. Since the state is global,
// every test makes its own PracticeWorkspace first, and answers to prompts are scripted before the
// call that asks for them.
class PracticeSaveLoadTest : public QObject {
    Q_OBJECT
private slots:
    void wholePracticeSavedListedReopenedAndSavedAgain() {
        PracticeWorkspace ws;
        SetUpFolders();
        WholePractice();
        // The sheet shows section 1 with its header boxes, as the window would.
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        DisplayHeaderBox(true);
        // The practice has no name yet, so saving asks for a title; the answer has to wait ready
        // before the call.
        ScriptAnswer(QString("Mardi 7 mars"));
        QVERIFY(PractSavePractice());
        QCOMPARE(int(gPracticeChanged), 0);
        const QString file = ProgramFolder() + "/PInf1.tth";
        // Kept in memory, because the second saving writes over the same file.
        const auto first = Entries(file);
        const QByteArray firstIndex = ReadBytes(gPaths.PractFilePath);

        // Reads the index back from disk, so the row checked next is what the file holds and not
        // what the saving left in memory.
        PractReadFileInfo();
        QCOMPARE(int(gPracticeCount), 1);
        QCOMPARE(PractListAt(1)[1], QString("Mardi 7 mars"));
        // The layout has 21 sections with a code from 1 to 9; without section 1, the header, that
        // makes 20.
        QCOMPARE(PractListAt(1)[5], QString(" 20"));

        ForgetPractice();
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString()));
        QCOMPARE(gPracticeName, QString("Mardi 7 mars"));
        QCOMPARE(TitleAt(12), QString("Drill 4, sequence 9"));
        QCOMPARE(gFieldStrs[8][21][kFieldText], QString("8 min"));
        QCOMPARE(gHeaderBoxStrs[36][2], QString("Box 36"));
        QCOMPARE(gHeaderPictures[13], LockCheck());
        QCOMPARE(gLeftImage.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(gLogoImages[16].pixelColor(1, 1), QColor(80, 100, 200));
        QCOMPARE(TableBlockOfPractice().Cell(3, 2).strs[2], QString("cell 3,2"));
        QCOMPARE(Codes(30), QString("1/4 92 92 1/1 2/1 3/1 4/1 5/1 6/1 7/1 8/1 9/1 1/1 99 1/1 1/2 91 2/1 1/4 91 91 "
                                    "1/3 91 2/1 3/1 99 1/1 2/1 0 1/1"));

        // The second saving starts from the same view as the first, section 1 with its header
        // boxes, so a difference between the two files must come from loading or saving and not
        // from what was on the sheet.
        gPracticeChanged = 1;
        gCurrentSection = 1;
        gCurrentSlot = 1;
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        DisplayHeaderBox(true);
        QVERIFY(PractSavePractice());
        const auto second = Entries(file);
        QCOMPARE(second.size(), first.size());
        // Four entries come first, the header text, the practice text and two header logos, then
        // three for each section: 4 + 3 * 30 = 94.
        QCOMPARE(second.size(), 4 + 3 * 30);
        for (int i = 0; i < first.size(); ++i) {
            QCOMPARE(second[i].first, first[i].first);
            // Only the practice text carries the time of saving. All other entries must match byte
            // for byte.
            if (first[i].first.endsWith("PrTmp.tth"))
                QCOMPARE(WithoutDateAndTime(second[i].second), WithoutDateAndTime(first[i].second));
            else
                QCOMPARE(second[i].second, first[i].second);
        }
        QCOMPARE(WithoutDateAndTime(ReadBytes(gPaths.PractFilePath)).mid(4, 3),
                 WithoutDateAndTime(firstIndex).mid(4, 3));
    }

    void indexRowAndContainerHeaderOfANewPractice() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/2 91 92 1/1 1/1 2/1 0 0 1/1 0 0 1/1");
        gPracticeName = "Lundi";
        // The counter holds the last number used: saving raises it to 7 first and then names the
        // file after it.
        gNextPractNum = 6;
        QVERIFY(PractSavePractice());
        QCOMPARE(int(gPracticeCount), 1);
        QCOMPARE(int(gNextPractNum), 7);
        // Sections 1, 4, 5, 6, 9 and 12 have a code from 1 to 9; without section 1 that makes the
        // 5 in the last column.
        const QStringList row{PractListAt(1)[1], PractListAt(1)[2], PractListAt(1)[5]};
        QCOMPARE(row, (QStringList{"Lundi", "PInf7.tth", " 5"}));
        QCOMPARE(PractListAt(1)[3], QDate::currentDate().toString("yyyy/MM/dd"));
        // Only the form of the time is checked, since the clock moves on between saving and
        // checking.
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d [AP]M$").match(PractListAt(1)[4]).hasMatch());
        const QStringList index = QString::fromUtf8(ReadBytes(gPaths.PractFilePath)).split("\r\n");
        QCOMPARE(index.mid(4, 5), (QStringList{"1", "7", "Lundi", "PInf7.tth", PractListAt(1)[3]}));
        QCOMPARE(index[10], QString(" 5"));
        const auto entries = Entries(ProgramFolder() + "/PInf7.tth");
        // The twelve words of the layout give NumOfSections=12, and the size in its first word,
        // 1/2, gives HeaderSize=2. Content is 0 for a saving without a content code.
        QCOMPARE(QString::fromUtf8(entries[0].second),
                 QString("NumOfSections=12@?@LogosOK=0@?@VersionNum=4.1@?@Flex1=1@?@Content=0@?@HeaderSize=2@?@"));
    }

    // LogosOK=1 exactly when tmpRL1.bmp and tmpRL2.bmp follow the practice
    // text; whatever was packed comes back, and no picture is left on disk.
    void headerLogoFlagSaysWhatTheFileHolds_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("sectionLogo");
        QTest::addColumn<int>("logosOK");
        QTest::addColumn<QStringList>("pictureEntries");  // entries 2 and 3, then section 3's first
        QTest::newRow("no logo") << false << false << false << 0
                                 << QStringList{"EmptyLg.tth", "EmptyLg.tth", "EmptyLg.tth"};
        // One header logo is enough to have both entries written, so that a reader finds them at
        // fixed places.
        QTest::newRow("left header logo") << true << false << false << 1
                                          << QStringList{"tmpRL1.bmp", "tmpRL2.bmp", "EmptyLg.tth"};
        QTest::newRow("right header logo") << false << true << false << 1
                                           << QStringList{"tmpRL1.bmp", "tmpRL2.bmp", "EmptyLg.tth"};
        // Without header-logo entries a reader takes the older form and reads no section logo.
        QTest::newRow("a section logo only") << false << false << true << 1
                                             << QStringList{"tmpRL1.bmp", "tmpRL2.bmp", "RiLog3.tth"};
    }
    void headerLogoFlagSaysWhatTheFileHolds() {
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, sectionLogo);
        QFETCH(int, logosOK);
        QFETCH(QStringList, pictureEntries);
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1 1/1 1/1");
        gPracticeName = "Jeudi";
        gHeaderPictures[5] = left ? "Yes" : "";
        gHeaderPictures[10] = right ? "Yes" : "";
        // Both pictures are set in every row of the data, whatever the "Yes" entries say. This
        // shows that the entries and the section logo decide what is packed, and not whether a
        // picture happens to be in memory.
        gLeftImage = Picture(Qt::red, 40, 30);
        gRightImage = Picture(Qt::blue, 30, 40);
        if (sectionLogo) {
            gRinkInfo[3][kInfoLogoState] = "1";
            gLogoImages[3] = Picture(Qt::green, 12, 9);
        }
        // Puts the program's own empty header logo back when the test ends, also after a failed
        // check. The copy is taken as the object is made, so this must stand before the gray
        // picture is put in.
        struct EmptyHeaderLogo {
            QImage kept = gMiscImageList[5];
            ~EmptyHeaderLogo() { gMiscImageList[5] = kept; }
        } emptyHeaderLogo;
        // A colour used nowhere else in the test, so the empty header logo can be recognised after
        // loading.
        gMiscImageList[5] = Picture(Qt::gray, 3, 3);
        QVERIFY(PractSavePractice());
        const auto entries = Entries(ProgramFolder() + "/PInf1.tth");
        QCOMPARE(HeaderNumberItem(QString::fromUtf8(entries[0].second), "LogosOK=", -1), int16_t(logosOK));
        const int sections = 3;
        // Three sections take nine entries, so the file has 13 with header logos and 11 without.
        QCOMPARE(entries.size(), (logosOK ? 4 : 2) + 3 * sections);
        QStringList names;
        for (const auto& entry : entries) names << entry.first;
        QCOMPARE(names.count("tmpRL1.bmp") + names.count("tmpRL2.bmp"), logosOK ? 2 : 0);
        if (!logosOK) names = names.mid(0, 2) + QStringList{"EmptyLg.tth", "EmptyLg.tth"} + names.mid(2);  // where the header logos would be
        // With four entries in front and three for each section, section 3 starts at 4 + 3 * 2 =
        // 10. The two names put in above keep this place the same for a file without header logos.
        QCOMPARE((QStringList{names[2], names[3], names[10]}), pictureEntries);
        // The logos pass through files on their way into the archive, so both folders are searched
        // for ones that were not removed.
        const QStringList leftBehind =
            QDir(DrillDBFolder()).entryList({"tmpRL*", "RiLog*"}, QDir::Files) +
            QDir(ScratchFolder()).entryList({"tmpRL*", "RiLog*"}, QDir::Files);
        QCOMPARE(leftBehind, QStringList());

        ForgetPractice();
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString()));
        QCOMPARE(gHeaderPictures[5], QString(left ? "Yes" : ""));
        QCOMPARE(gHeaderPictures[10], QString(right ? "Yes" : ""));
        // A header logo packed comes back; without the entries both show the empty header logo.
        QCOMPARE(gLeftImage.pixelColor(1, 1), logosOK ? QColor(Qt::red) : QColor(Qt::gray));
        QCOMPARE(gRightImage.pixelColor(1, 1), logosOK ? QColor(Qt::blue) : QColor(Qt::gray));
        if (sectionLogo) QCOMPARE(gLogoImages[3].pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(TitleAt(3), QString("drill at 3"));
    }

    void titleInAnotherLetterCaseSavesOverItsEntry() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1 1/1");
        gPracticeName = "Mardi";
        QVERIFY(PractSavePractice());
        gPracticeName = "MARDI";
        QVERIFY(PractSavePractice());
        QCOMPARE(int(gPracticeCount), 1);
        // The entry is found without regard to letter case. It takes the new spelling but keeps
        // its file, and no second number is used up.
        QCOMPARE(PractListAt(1)[1], QString("MARDI"));
        QCOMPARE(PractListAt(1)[2], QString("PInf1.tth"));
        QVERIFY(!QFile::exists(ProgramFolder() + "/PInf2.tth"));
    }

    void importedPracticeAsksForATitleFirst() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        gPracticeName = "Reçue";
        // The flag alone makes saving ask for a title, even though the practice already has a
        // name.
        gPractNeedsTitle = 1;
        ScriptAnswer(QVariant());  // the title prompt cancelled
        QVERIFY(!PractSavePractice());
        QCOMPARE(int(gPracticeCount), 0);
        // After a cancelled prompt the flag stays, so the next saving asks again; only a saving
        // that succeeds clears it.
        QCOMPARE(int(gPractNeedsTitle), 1);
        ScriptAnswer(QString("Gardée"));
        QVERIFY(PractSavePractice());
        QCOMPARE(PractListAt(1)[1], QString("Gardée"));
        QCOMPARE(int(gPractNeedsTitle), 0);
    }

    void failedSaveKeepsThePracticeChanged() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        gPracticeName = "Jeudi";
        gPracticeChanged = 1;
        gPracticeCount = 1;
        gNextPractNum = 1;
        // The row is entered by hand with an old date, so a failed saving that had already touched
        // it would be noticed.
        PractListAt(1) = {"", "Jeudi", "PInf1.tth", "2020/01/01", "01:00 AM", " 0"};
        // The practice file cannot be written: a folder stands in its place.
        QDir().mkpath(ProgramFolder() + "/PInf1.tth/x");
        // Taken before the attempt, to show that the index on disk is not written when the
        // practice file fails.
        const QByteArray index = ReadBytes(gPaths.PractFilePath);
        QVERIFY(!PractSavePractice());
        QCOMPARE(int(gPracticeChanged), 1);
        QCOMPARE(PractListAt(1)[3], QString("2020/01/01"));
        QCOMPARE(ReadBytes(gPaths.PractFilePath), index);
        QVERIFY(MessagesShown().contains("The practice plan could not be saved. It stays marked as modified."));
    }

    // An entry may name only a practice file of its own: an index with one
    // naming another file of the program folder, or the file of a practice
    // listed before it, is told as damaged and only its sound entries stay;
    // saving each title then writes practice files of their own, never the
    // file an entry named.
    void indexEntriesNameOnlyPracticeFilesOfTheirOwn() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        gPracticeName = "Lundi";
        QVERIFY(PractSavePractice());
        // Two files of the program folder that entries of the index will name; their bytes are
        // compared again after all the savings.
        const QByteArray settings = ReadBytes(ProgramFolder() + "/HKEY_LOCAL_MACHINE.reg");
        const QByteArray tips = ReadBytes(ProgramFolder() + "/TIPOFDAY.TXT");
        // Both must have content, otherwise the later comparison would only match nothing with
        // nothing.
        QVERIFY(!settings.isEmpty() && !tips.isEmpty());
        QString index = "4.17\r\n\r\n2026-03-14\r\n09:26:53\r\n4\r\n1\r\n";
        // Each pair is a title and a file name; the bar becomes a line end, and date, time and
        // number follow to make five lines. Mardi and Jeudi name files that are no practices, and
        // Mercredi names the file that Lundi already has.
        for (const char* entry : {"Lundi|PInf1.tth", "Mardi|HKEY_LOCAL_MACHINE.reg", "Mercredi|PInf1.tth",
                                  "Jeudi|TIPOFDAY.TXT"})
            index += QString::fromUtf8(entry).replace('|', "\r\n") + "\r\n2026/03/14\r\n09:26 AM\r\n 1\r\n";
        WriteBytes(gPaths.PractFilePath, index.toUtf8());
        PractReadFileInfo();
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY2(MessagesShown()[0].startsWith("The practice index (practFil.tth) is damaged: "),
                 qPrintable(MessagesShown()[0]));
        QCOMPARE(int(gPracticeCount), 1);
        QCOMPARE(PractListAt(1)[1], QString("Lundi"));
        // Lundi is still listed and saves over PInf1.tth. The other three lost their entries, so
        // they are saved as new practices and take the numbers 2, 3 and 4.
        for (const char* title : {"Lundi", "Mardi", "Mercredi", "Jeudi"}) {
            gPracticeName = QString::fromUtf8(title);
            QVERIFY(PractSavePractice());
        }
        // Still the one message from reading the damaged index: none of the four savings added
        // another.
        QCOMPARE(MessagesShown().size(), 1);
        QCOMPARE(QDir(ProgramFolder()).entryList({"PInf*.tth"}),
                 (QStringList{"PInf1.tth", "PInf2.tth", "PInf3.tth", "PInf4.tth"}));
        QCOMPARE(ReadBytes(ProgramFolder() + "/HKEY_LOCAL_MACHINE.reg"), settings);
        QCOMPARE(ReadBytes(ProgramFolder() + "/TIPOFDAY.TXT"), tips);
        // The savings have written a sound index, so reading it again adds no message and finds
        // all four titles.
        PractReadFileInfo();
        QCOMPARE(MessagesShown().size(), 1);
        QCOMPARE(int(gPracticeCount), 4);
    }

    // A counter at the top of its 16 bits: the new practice takes the lowest
    // free number, and the index keeps a counter its next read accepts.
    void practiceCounterAtItsTopTakesAFreeNumber() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        gPracticeName = "Lundi";
        QVERIFY(PractSavePractice());
        // The largest signed 16-bit number, so one more would turn negative and the usual way of
        // numbering cannot go on.
        gNextPractNum = 32767;
        gPracticeName = "Mardi";
        QVERIFY(PractSavePractice());
        QVERIFY(MessagesShown().isEmpty());
        // PInf1.tth belongs to Lundi, which makes 2 the lowest free number.
        QCOMPARE(PractListAt(2)[2], QString("PInf2.tth"));
        QCOMPARE(int(gNextPractNum), 32767);
        PractReadFileInfo();
        QVERIFY(MessagesShown().isEmpty());
        QCOMPARE(int(gPracticeCount), 2);
        QCOMPARE(int(gNextPractNum), 32767);
        // With the counter still at its top the search for a free number runs again; 1 and 2 are
        // taken now, so it gives 3.
        gPracticeName = "Jeudi";
        QVERIFY(PractSavePractice());
        QCOMPARE(PractListAt(3)[2], QString("PInf3.tth"));
    }

    // Members larger than anything the program writes of their kind are
    // refused on their stated size, before they are unpacked: a practice text
    // above 64 MB, a logo above 8 MB.
    void oversizedMembersAreRefused_data() {
        QTest::addColumn<bool>("logo");
        QTest::newRow("practice text") << false;
        QTest::newRow("header logo") << true;
    }
    void oversizedMembersAreRefused() {
        QFETCH(bool, logo);
        PracticeWorkspace ws;
        SetUpFolders();
        ErrorReportCatcher errors;
        Layout("1/1");
        gPracticeName = "Lundi";
        QVERIFY(PractSavePractice());
        const QString file = ProgramFolder() + "/PInf1.tth";
        if (logo) {
            // At three bytes a pixel, 2000 * 1500 makes 9,000,000 bytes, just above the limit of 8
            // * 1024 * 1024 = 8,388,608.
            gLeftImage = Picture(Qt::white, 2000, 1500);  // a 9 MB bitmap: never a logo of the logo manager's
            gHeaderPictures[5] = "Yes";
            QVERIFY(PractSavePractice());
        } else {
            QByteArray text = ReadBytes(PractTextPath());
            // The text left by the saving above is padded with 65 MB of blanks, one more than the
            // limit. It is then packed directly instead of being saved as a practice.
            text += QByteArray(65 * 1024 * 1024, ' ');
            WriteBytes(PractTextPath(), text);
            int16_t sections = 1, content = 0;
            QVERIFY(Zip_CreatePractFile(file, sections, content));
        }
        // Blanks and a plain white picture pack down to very little. The archive's own size
        // therefore gives no hint, and the refusal has to rest on the size stated for the member.
        QVERIFY(QFileInfo(file).size() < 1024 * 1024);
        // Taken away so that what lies on disk after the load can only come from the load.
        QFile::remove(PractTextPath());
        ForgetPractice();
        ClearDialogsShown();
        int16_t conversion = 0;
        QVERIFY(!PractLoadPract(1, conversion, QString()));
        QCOMPARE(MessagesShown().value(0), QString("An error has occurred while loading the practice from disk. The "
                                                   "practice can't be loaded. "));
        // The loading error alone tells it: no error report before it.
        QVERIFY2(errors.reports.isEmpty(), qPrintable(errors.Descriptions().join(" | ")));
        // ForgetPractice left this picture empty, and a refused load must not have filled it.
        QVERIFY(gLeftImage.isNull());
        // Nothing of it reached the scratch folder.
        qint64 scratch = 0;
        for (const QFileInfo& info : QDir(ScratchFolder()).entryInfoList(QDir::Files)) scratch += info.size();
        QVERIFY(scratch < 1024 * 1024);
    }

    // The index could not be written: the deletion is not applied, now or
    // at any later write of the index, and the practice file stays.
    void deletionThatCannotWriteTheIndexChangesNothing() {
        PracticeWorkspace ws;
        SetUpFolders();
        ErrorReportCatcher errors;
        Layout("1/1");
        for (const char* title : {"Lundi", "Mardi"}) {
            gPracticeName = title;
            QVERIFY(PractSavePractice());
        }
        const QByteArray index = ReadBytes(gPaths.PractFilePath);
        const QString path = gPaths.PractFilePath;
        // Only writing the index fails; every other file can still be saved. The path is copied
        // into the function, so it does not depend on gPaths later.
        SetSaveFault([path](const QString& target) { return target == path ? SaveFailure::NoAccess : SaveFailure::None; });
        OuvrirPractList list(nullptr);
        // The window is switched to deleting before Form_Activate fills its list, and only then is
        // there a row to choose.
        list.SetUpForDelete();
        list.Form_Activate();
        list.PractList->setCurrentRow(0);
        QVERIFY(list.PractList->currentItem()->text().startsWith("Lundi "));
        // The deletion asks for confirmation during the click, so the answer must be ready before
        // it.
        ScriptAnswer(vbOK);
        list.Ouvrir->click();
        // Removed before the checks, because the saving further down needs to write the index
        // again.
        SetSaveFault(nullptr);
        QCOMPARE(errors.reports.size(), 1);
        // The refused access is told exactly once, as error 70.
        QCOMPARE(errors.reports[0].number, 70);
        QCOMPARE(int(gPracticeCount), 2);
        QCOMPARE(PractListAt(1)[1], QString("Lundi"));
        QCOMPARE(PractListAt(2)[1], QString("Mardi"));
        // The window must agree with the table: the practice that was not deleted is still
        // offered.
        QCOMPARE(list.PractList->count(), 2);
        QVERIFY(QFile::exists(ProgramFolder() + "/PInf1.tth"));
        QCOMPARE(ReadBytes(gPaths.PractFilePath), index);
        // Saving Mardi writes the whole index from the table. Had the deletion been left half done
        // in memory, Lundi would drop out of the file here.
        gPracticeName = "Mardi";
        QVERIFY(PractSavePractice());
        PractReadFileInfo();
        QCOMPARE(int(gPracticeCount), 2);
        QCOMPARE(PractListAt(1)[1], QString("Lundi"));
    }

    void stashSaveAndLoad() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1 2/1");
        gPracticeName = "Kept";
        gPracticeChanged = 1;
        QVERIFY(PractStashPractice());
        // The stash is a file of its own beside the numbered practices. It adds no row to the
        // index, yet it clears the mark for unsaved changes.
        QVERIFY(QFile::exists(ProgramFolder() + "/ImpPracTmp.tth"));
        QCOMPARE(int(gPracticeCount), 0);
        QCOMPARE(int(gPracticeChanged), 0);
        ForgetPractice();
        gSavedPracticeName = "Kept";
        int16_t conversion = 0;
        // Row 0 with the stash option loads the stashed file instead of a listed practice.
        // ForgetPractice has cleared the name, so "Kept" must be put back by the load.
        QVERIFY(PractLoadPract(0, conversion, QString(), {.stash = true}));
        QCOMPARE(gPracticeName, QString("Kept"));
        QCOMPARE(TitleAt(2), QString("drill at 2"));
    }

    void silentSaveOfAnUnlistedTitleWritesNothing() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        gPracticeName = "Nowhere";
        gPracticeChanged = 1;
        // This way of saving works only for a title already in the index. It returns false without
        // asking for anything, and the practice stays marked as changed.
        QVERIFY(!PractSaveListedPractice());
        QCOMPARE(int(gPracticeChanged), 1);
        QVERIFY(!QFile::exists(ProgramFolder() + "/PInf1.tth"));
    }

    void templateSaveCarriesItsContentCode() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        gPracticeName = "Modèle";
        // The content code is passed to the saving and ends up in the archive's header text, where
        // an ordinary practice has 0.
        QVERIFY(PractSavePractice(4));
        QVERIFY(QString::fromUtf8(Entries(ProgramFolder() + "/PInf1.tth")[0].second).contains("@?@Content=4@?@"));
    }

    void practiceThatCannotBeLoadedLeavesANewUntitledPractice_data() {
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("message");
        // The index is written as version 4.17, but a practice as 4.1, so a practice text that
        // begins with 4.17 counts as newer than the program can read.
        QTest::newRow("newer") << "4.17"
                               << "This Puckforge practice plan has been created with a more recent version of the "
                                  "program. It is not possible for this version of the program to display this "
                                  "practice.\rYou must get a more recent version of the program if you want to be "
                                  "able to display this practice plan.";
        // The version is accepted here, and the load fails only because the text ends right after
        // it. The message is therefore the general one and not the one about a newer program.
        QTest::newRow("damaged") << "4.1\r\nnothing more"
                                 << "An error has occurred while loading the practice from disk. The practice can't "
                                    "be loaded. ";
        QTest::newRow("no file") << ""
                                 << "An error has occurred while loading the practice from disk. The practice can't "
                                    "be loaded. ";
    }
    void practiceThatCannotBeLoadedLeavesANewUntitledPractice() {
        QFETCH(QString, firstLine);
        QFETCH(QString, message);
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1 1/1");
        gPracticeName = "Mardi";
        QVERIFY(PractSavePractice());
        const QString file = ProgramFolder() + "/PInf1.tth";
        if (firstLine.isEmpty()) {
            QFile::remove(file);
        } else {
            // The same file with another practice text inside.
            WriteBytes(PractTextPath(), (firstLine + "\r\n").toUtf8());
            // Two sections, as in the layout, so the archive's header is in order and only the
            // practice text inside is at fault.
            int16_t sections = 2, content = 0;
            QVERIFY(Zip_CreatePractFile(file, sections, content));
        }
        // A load that fails must leave the file as it found it, so its bytes are compared at the
        // end.
        const QByteArray before = ReadBytes(file);
        ClearDialogsShown();
        int16_t conversion = 0;
        QVERIFY(!PractLoadPract(1, conversion, QString()));
        QCOMPARE(MessagesShown().value(0), message);
        // Without a name the new practice cannot be saved over the file that failed to load.
        QCOMPARE(gPracticeName, QString());
        QCOMPARE(int(gPracticeChanged), 0);
        QCOMPARE(int(gPractHeaderOn), 1);  // the default template's header
        QCOMPARE(ReadBytes(file), before);
    }

    void practiceWithoutATableStartsFromTheDefaultTable() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        // A table of another practice is left in place on purpose; the load has to replace it,
        // although the file brings none.
        UseTableBlock(SomeTable());
        WriteBytes(PractTextPath(), ComposePracticeText(PracticeTableBlock{}, QDateTime::currentDateTime()).toUtf8());
        // A container of an older version: no table flag in its header.
        const QString file = ProgramFolder() + "/Old.tth";
        {
            // Builds the archive by hand in the order the reader expects: header text, practice
            // text, then three entries for each of the two sections. LogosOK=0 means that no
            // header logos stand in between. The block ends the archive object before the file is
            // loaded.
            ZipArchive zip;
            zip.NewZip(file);
            zip.AppendString("data", "NumOfSections=2@?@LogosOK=0@?@VersionNum=4.02@?@");
            zip.AppendFiles(PractTextPath());
            for (int i = 0; i < 6; ++i) zip.AppendFiles(ProgramFolder() + "/EmptyRI.tth");
            QString password;
            GZP(password);
            zip.SetEncryption(1);
            zip.SetPassword(password);
            zip.WriteZip();
        }
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(0, conversion, file));
        const PracticeTableBlock table = TableBlockOfPractice();
        // The earlier table had 1 here and four rows; 0 and 17 rows show that the default table
        // has taken its place.
        QCOMPARE(int(table.config[21]), 0);
        QCOMPARE(int(table.config[1]), 0);
        QCOMPARE(table.rows, 17);
        QCOMPARE(table.Cell(1, 4).strs[2], QString("Techniques"));
        // The default table's set-up leaves the practice's own sections and header flags alone.
        QCOMPARE(Codes(2), QString("1/1 0"));
        QCOMPARE(int(gPractHeaderOn), 0);
    }

    void indexGrowsWithThePracticesSaved() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        // The table starts with no reserve asked for, so the savings have to make room for their
        // own rows.
        ResetPractList(0);
        for (int k = 1; k <= 3; ++k) {
            gPracticeName = QString("Practice %1").arg(k);
            QVERIFY(PractSavePractice());
        }
        QCOMPARE(int(gPracticeCount), 3);
        QCOMPARE(PractListAt(3)[2], QString("PInf3.tth"));
        // Row 3 is read again from disk, which shows that the enlarged table was written whole.
        PractReadFileInfo();
        QCOMPARE(PractListAt(3)[1], QString("Practice 3"));
    }

    // A practice of an older format, opened or converted at the start, is
    // saved, and the practice file it makes opens as the same practice: its
    // sections laid out on their pages as an opened practice's are.
    void convertedPracticeOpensAgainAsConverted_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<int>("conversion");
        // The last column is what is passed as the conversion: 1 converts the practice as at the
        // program's start, 0 opens it as a user would.
        QTest::newRow("format 2.5") << "practice_text" << "format-2.5" << 1;
        QTest::newRow("format 2.6") << "practice_text" << "format-2.6" << 1;
        QTest::newRow("format 3.1") << "practice_text" << "format-3_1" << 1;
        QTest::newRow("format 2.1 opened") << "old_practice" << "format-2.1" << 0;
        QTest::newRow("format 2.4 opened") << "old_practice" << "format-2.4" << 0;
        QTest::newRow("format 2.4 converted") << "old_practice" << "format-2.4" << 1;
        QTest::newRow("format 2.4 sequence past a page opened")
            << "old_practice" << "format-2.4-sequence-past-page" << 0;
        QTest::newRow("format 2.4 sequence past a page converted")
            << "old_practice" << "format-2.4-sequence-past-page" << 1;
    }
    void convertedPracticeOpensAgainAsConverted() {
        QFETCH(QString, folder);
        QFETCH(QString, seed);
        QFETCH(int, conversion);
        PracticeWorkspace ws;
        SetUpFolders();
        // The practice text harness's seeds start with a byte choosing the way
        // in; the older practice harness's are the file itself.
        QFile file(QString(PUCKFORGE_FIXTURES_DIR) + "/../../fuzz/corpus/" + folder + "/" + seed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        WriteBytes(ProgramFolder() + "/PInf1.tth", file.readAll().mid(folder == "practice_text" ? 1 : 0));
        ResetPractList(1);
        gPracticeCount = 1;
        // The old file is listed by hand under its title. The load needs the row to find the file,
        // and the silent saving below needs the title to be listed.
        PractListAt(1) = {"", "Ancienne", "PInf1.tth", "2001/02/03", "06:30 PM", " 1"};
        ForgetPractice();
        int16_t way = int16_t(conversion);
        QVERIFY(PractLoadPract(1, way, QString()));
        // The load can change the value it is given, so the test checks that it still says whether
        // a conversion was asked for.
        QCOMPARE(way != 0, conversion != 0);
        // A fixed moment for both texts, so that their date and time lines are the same and the
        // whole texts can be compared.
        const QDateTime when(QDate(2024, 3, 5), QTime(18, 30));
        // Taken before saving, as the picture of the practice just converted; the practice opened
        // from the new file must give the same text.
        const QString converted = ComposePracticeText(TableBlockOfPractice(), when);
        QVERIFY(PractSaveListedPractice());
        ForgetPractice();
        // The second load is a plain opening in every row, because the file now holds the current
        // layout.
        way = 0;
        QVERIFY(PractLoadPract(1, way, QString()));
        QCOMPARE(ComposePracticeText(TableBlockOfPractice(), when), converted);
    }

    void loadLastsAtLeastOneSecond() {
        PracticeWorkspace ws;
        SetUpFolders();
        Layout("1/1");
        gPracticeName = "Vite";
        QVERIFY(PractSavePractice());
        // Switched on for this test, because the minimum time is kept by a wait at the end of the
        // load.
        SetPracticeWaits(true);
        InstantTimedWaits waits;
        // Measured on WaitClockMs and taken after the saving, so only the load itself counts
        // toward the 1000 milliseconds.
        const qint64 started = WaitClockMs();
        int16_t conversion = 0;
        QVERIFY(PractLoadPract(1, conversion, QString()));
        QVERIFY(WaitClockMs() - started >= 1000);
    }
};

QTEST_MAIN(PracticeSaveLoadTest)
#include "test_practice_save_load.moc"
