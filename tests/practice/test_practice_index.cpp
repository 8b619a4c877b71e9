// The practice index practFil.tth: reading, dropping entries without their
// file, converting old dates, and the lines it writes.
#include "core/program_files.h"
#include "core/program_end.h"
#include "practice/practice_index.h"
#include "practice_fixture.h"
#include "core/error_report.h"

#include <QDir>
#include <QTest>

using namespace pf;
using namespace pf::test;

namespace {

// Writes practice indexes by hand into the test's program folder, lets PractReadFileInfo read
// them, and compares the practice table, the messages shown and the bytes left on disk. Index and
// Entry build the text, and PracticeFile puts down the files that the entries name, which has to
// happen before the read because an entry without its file counts as damage. After a damaged index
// the tests read a second time, to show that the index written in its place raises no message. The
// remaining tests go the other way, from the table to the written lines.
void WriteText(const QString& path, const QString& text) { WriteBytes(path, text.toUtf8()); }

QString Index(const QString& version, const QStringList& entries, int count = -1, int next = 9) {
    QStringList lines{version, "", "2024-01-01", "10:00:00", QString::number(count < 0 ? entries.size() / 5 : count),
                      QString::number(next)};
    lines += entries;
    return lines.join("\r\n") + "\r\n";
}

// The five lines land in columns 1 to 5 of a table row, so the date is column 3 and the last
// number, with its leading space, column 5.
QStringList Entry(const QString& title, const QString& file, const QString& date = "2024/03/07") {
    return {title, file, date, "02:05 PM", " 4"};
}

// One byte is enough, since these tests look for the file but do not open it as a practice.
void PracticeFile(const QString& name) { WriteText(ProgramFolder() + "/" + name, "x"); }

// Rows count from 1, and only those up to gPracticeCount are listed.
QStringList Titles() {
    QStringList titles;
    for (int k = 1; k <= gPracticeCount; ++k) titles << PractListAt(k)[1];
    return titles;
}

// A damaged index is set aside under the day's date, for example practFil-2024-03-07.damaged.
QString KeptName() { return "practFil-" + QDate::currentDate().toString("yyyy-MM-dd") + ".damaged"; }

// Notes that the program asked to end, instead of letting it end. The hook holds this object's
// address, so the object must outlive every call of it; the destructor puts the former hook back
// even when a failed check leaves the test early.
struct Ending {
    bool ended = false;
    std::function<void()> before = EndProgramHook();
    // The member initialisers have already run here, so before holds the former hook by the time
    // it is replaced.
    Ending() { EndProgramHook() = [this] { ended = true; }; }
    ~Ending() { EndProgramHook() = before; }
};

}  // namespace

class PracticeIndexTest : public QObject {
    Q_OBJECT
private slots:
    void init() {}

    void currentIndexIsReadUnchanged() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        PracticeFile("PInf1.tth");
        PracticeFile("PInf3.tth");
        const QString text = Index("4.17", Entry("Lundi", "PInf1.tth") + Entry("Mardi", "PInf3.tth"));
        WriteText(gPaths.PractFilePath, text);
        PractReadFileInfo();
        QCOMPARE(int(gPracticeCount), 2);
        QCOMPARE(int(gNextPractNum), 9);
        QCOMPARE(PractListAt(2)[1], QString("Mardi"));
        QCOMPARE(PractListAt(2)[5], QString(" 4"));
        // A sound index of the current version is not written back: even its old date and time
        // lines stay as they were.
        QCOMPARE(QString::fromUtf8(ReadBytes(gPaths.PractFilePath)), text);
        // This is 51 more than the two entries read, the same reserve that the empty index has to
        // leave.
        QVERIFY(PractListRoom() >= 53);
    }

    // An entry whose file is gone leaves the index unable to say where that
    // practice is: it is told as a damaged index, the entries with their
    // file stay listed in a new index, the old one is kept aside.
    void entriesWithoutTheirFileAreToldAsDamage_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("the second missing") << QStringList{"PInf1.tth", "PInf3.tth"} << QStringList{"A", "C"};
        QTest::newRow("all missing") << QStringList{} << QStringList{};
        QTest::newRow("two in a row missing") << QStringList{"PInf3.tth"} << QStringList{"C"};
    }
    void entriesWithoutTheirFileAreToldAsDamage() {
        QFETCH(QStringList, present);
        QFETCH(QStringList, kept);
        PracticeWorkspace ws;
        gLanguage = 2;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        for (const QString& f : present) PracticeFile(f);
        const QString text =
            Index("4.17", Entry("A", "PInf1.tth") + Entry("B", "PInf2.tth") + Entry("C", "PInf3.tth"));
        WriteText(gPaths.PractFilePath, text);
        PractReadFileInfo();
        QCOMPARE(Titles(), kept);
        QCOMPARE(MessagesShown().size(), 1);
        // One message tells the damage however many files are missing, and it names the first such
        // entry: A when PInf1.tth is gone, otherwise B.
        const QString first = present.contains("PInf1.tth") ? "\"B\" names the file \"PInf2.tth\""
                                                            : "\"A\" names the file \"PInf1.tth\"";
        QVERIFY2(MessagesShown()[0].startsWith("The practice index (practFil.tth) is damaged: practice " + first +
                                               ", which is not in Puckforge's folder.\r"),
                 qPrintable(MessagesShown()[0]));
        QCOMPARE(QString::fromUtf8(ReadBytes(ProgramFolder() + "/" + KeptName())), text);
        QVERIFY(PracticeIndexReadWhole());
        // The new index lists what the table holds, and reads back without a word.
        ClearDialogsShown();
        PractReadFileInfo();
        QCOMPARE(MessagesShown(), QStringList{});
        QCOMPARE(Titles(), kept);
        // The counter of the damaged index, 9 by default in Index, is carried over into the new
        // one.
        QCOMPARE(int(gNextPractNum), 9);
    }

    void oldIndexGetsItsDatesConvertedAndIsRewritten() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        PracticeFile("PInf1.tth");
        WriteText(gPaths.PractFilePath, Index("4", Entry("Lundi", "PInf1.tth", "2004-03-07")));
        PractReadFileInfo();
        QCOMPARE(PractListAt(1)[3], QString("2004/03/07"));
        const QStringList lines = QString::fromUtf8(ReadBytes(gPaths.PractFilePath)).split("\r\n");
        // Version 4 makes the read convert the dates and write the index again under the current
        // version.
        QCOMPARE(lines[0], QString("4.17"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[8], QString("2004/03/07"));
        // The rewrite puts in its own date, so the one given by Index must be gone.
        QVERIFY(lines[2] != QString("2024-01-01"));
    }

    void index401IsNeitherConvertedNorRewritten() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        PracticeFile("PInf1.tth");
        // This date has neither the old nor the new form, so any conversion or rewrite would show
        // in the table or in the file.
        const QString text = Index("4.01", Entry("Lundi", "PInf1.tth", "07/03/2004"));
        WriteText(gPaths.PractFilePath, text);
        PractReadFileInfo();
        QCOMPARE(PractListAt(1)[3], QString("07/03/2004"));
        QCOMPARE(QString::fromUtf8(ReadBytes(gPaths.PractFilePath)), text);
    }

    void emptyIndexLeavesRoomForFifty() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        WriteText(gPaths.PractFilePath, Index("4.17", {}, 0));
        PractReadFileInfo();
        QCOMPARE(int(gPracticeCount), 0);
        QVERIFY(PractListRoom() >= 51);
    }

    void indexThatAnnouncesMoreEntriesThanItHolds_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("announced");
        QTest::newRow("three") << "4.17" << 3;
        // The largest signed 16-bit number: adding any reserve to it in 16 bits would overflow,
        // and the read has to stop where the entries end.
        QTest::newRow("the most a count holds") << "4.17" << 32767;
        QTest::newRow("the most, an old index") << "4" << 32767;
    }
    void indexThatAnnouncesMoreEntriesThanItHolds() {
        QFETCH(QString, version);
        QFETCH(int, announced);
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        PracticeFile("PInf1.tth");
        PracticeFile("PInf3.tth");
        // The first entry has the older date form under both versions, but only an index of
        // version 4 gets it converted.
        const QStringList entries =
            Entry("Lundi", "PInf1.tth", "2004-03-07") + Entry("Mardi", "PInf2.tth") + Entry("Jeudi", "PInf3.tth");
        WriteText(gPaths.PractFilePath, Index(version, entries, announced));
        const QByteArray index = ReadBytes(gPaths.PractFilePath);
        PractReadFileInfo();
        // The entries there with their file stay listed, dated in the newer
        // form; the one without its file is told as damage; nothing ends.
        QCOMPARE(MessagesShown().size(), 1);
        QVERIFY2(MessagesShown()[0].startsWith("The practice index (practFil.tth) is damaged: "),
                 qPrintable(MessagesShown()[0]));
        QCOMPARE(Titles(), (QStringList{"Lundi", "Jeudi"}));
        QCOMPARE(PractListAt(1)[3], version == "4" ? QString("2004/03/07") : QString("2004-03-07"));
        // The entries kept close up: Jeudi moves from third to second place, and the row behind it
        // is empty.
        QCOMPARE(PractListAt(3), PractListRow{});
        QVERIFY(PracticeIndexWritable());
        QCOMPARE(ReadBytes(ProgramFolder() + "/" + KeptName()), index);
        ClearDialogsShown();
        PractReadFileInfo();
        QCOMPARE(MessagesShown(), QStringList{});
        QCOMPARE(Titles(), (QStringList{"Lundi", "Jeudi"}));
    }

    void missingIndexAsksToGoOn_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ended");
        QTest::newRow("OK goes on") << int(vbOK) << false;
        QTest::newRow("Cancel ends") << int(vbCancel) << true;
    }
    void missingIndexAsksToGoOn() {
        QFETCH(int, answer);
        QFETCH(bool, ended);
        PracticeWorkspace ws;
        // Must be in place before the read, since the answer Cancel calls the hook from inside it.
        Ending ending;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        QFile::remove(gPaths.PractFilePath);
        ScriptAnswer(answer);
        PractReadFileInfo();
        QCOMPARE(MessagesShown(),
                 QStringList{"An error has occurred while reading the practice database. The practices will not be loaded. "
                             "\rClick OK to continue with Puckforge anyway or click Cancel to end Puckforge."});
        QCOMPARE(ending.ended, ended);
        QCOMPARE(int(gPracticeCount), 0);
    }

    void writtenIndexLines() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        gPracticeCount = 2;
        gNextPractNum = 12;
        // Column 0 of a row is not written; the lines start with the title.
        PractListAt(1) = {"", "Lundi", "PInf4.tth", "2024/03/07", "02:05 PM", " 4"};
        PractListAt(2) = {"", "Mardi", "PInf12.tth", "2024/03/08", "09:30 AM", " 12"};
        PractWriteFileInfo();
        const QStringList lines = QString::fromUtf8(ReadBytes(gPaths.PractFilePath)).split("\r\n");
        // The first four lines are left out here because they hold the date and time of writing.
        // The empty string at the end comes from splitting after the last line end.
        QCOMPARE(lines.mid(4), (QStringList{"2", "12", "Lundi", "PInf4.tth", "2024/03/07", "02:05 PM", " 4", "Mardi",
                                            "PInf12.tth", "2024/03/08", "09:30 AM", " 12", ""}));
        QCOMPARE(lines[0], QString("4.17"));
        QCOMPARE(lines[1], QString());
    }

    // A save killed before its end may leave its new file beside the index
    // (where the system names new files): the next write removes it.
    void writeRemovesLeftoversOfKilledWrites() {
        PracticeWorkspace ws;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        for (const char* name : {".practFil.tth.pf-save-Ab12Cd", ".practFil.tth.pf-save-xY34zW", "practFil.tth.backup"})
            WriteText(ProgramFolder() + "/" + name, "4.17");
        PractWriteFileInfo();
        // The user's own copy is no leftover.
        const QStringList left = QDir(ProgramFolder()).entryList({"*practFil*"}, QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(left, (QStringList{"practFil.tth", "practFil.tth.backup"}));
    }

    void savedDateAndTimeForms() {
        const QDateTime when(QDate(2024, 3, 7), QTime(14, 5));
        QCOMPARE(IndexDate(when), QString("2024/03/07"));
        QCOMPARE(IndexTime(when), QString("02:05 PM"));
        QCOMPARE(ConvertIndexDate("2004-03-07"), QString("2004/03/07"));
        // Text that is no date comes back as it was, so nothing is lost from an odd entry.
        QCOMPARE(ConvertIndexDate("not a date"), QString("not a date"));
    }
};

QTEST_MAIN(PracticeIndexTest)
#include "test_practice_index.moc"
