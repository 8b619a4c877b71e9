// A save cannot lose a drill or a practice: a child process saves drills, adds
// and deletes them, renames the bank, saves practices new and old and deletes
// them in a loop, and is killed at random moments, a hundred times or more.
// After each kill the library and the practice index open with no message, every
// drill and every practice they list reads back whole, the one being saved is
// its old or its new version, and the next save leaves no temporary file behind.
// PUCKFORGE_CRASH_KILLS sets the number of kills: the build setting of that
// name in a test run (100 at least), thousands in scripts/fuzz-long.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "child_process.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "model/drill_fixture.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "platform/registry.h"
#include "practice/practice_header_box.h"
#include "practice/practice_index.h"
#include "practice/practice_list_window.h"
#include "practice/practice_save_load.h"

#include <QApplication>
#include <QDirIterator>
#include <QListWidget>
#include <QPushButton>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <map>
#include <optional>
#include <random>
#include <stdexcept>

using namespace pf;

namespace {

constexpr int16_t kBank = 1;
constexpr int16_t kSlot = 31;
constexpr int kSequences = 2;
constexpr int kMostPractices = 3;  // each check opens every one

// "3:v7 5:v2": each drill or practice by its number, with its version.
QString VersionsText(const std::map<int, int>& versions) {
    QStringList items;
    for (const auto& [id, version] : versions) items << QString("%1:v%2").arg(id).arg(version);
    return items.join(' ');
}

// --- Where the library lives: the same for the parent and the children ---

struct Places {
    QString home, user, temp, journal;
    static Places Under(const QString& root) {
        return {root + "/home", root + "/user", root + "/tmp", root + "/journal.txt"};
    }
    void Enter() const {
        qputenv("PUCKFORGE_HOME", home.toUtf8());
        qputenv("TMPDIR", temp.toUtf8());
        SetStoreFolders(user, home);
        gPaths.PractFilePath = home + "/practFil.tth";
        SetPracticeWaits(false);
    }
};

// Opens the library as a start does; the messages shown are the caller's to check.
void OpenLibrary() {
    gLanguage = 1;
    gEditState = c_ModeIdle;
    CreateBankTables();
    gDBListReady = true;
    GetDbAllInfo();
    gCurrentBank = gMainBank = kBank;
    GetDBDrillInfo(kBank, 0);
}

QString TitleOf(int id) { return QString("Exercice %1").arg(id); }
QString PracticeTitleOf(int id) { return QString("Séance %1").arg(id); }

int RowOfDrill(int id) {
    for (int row = 1; row <= gDrillCount; ++row)
        if (gDrillIndex[row][kIndexTitle] == TitleOf(id)) return row;
    return 0;
}

// --- The operations, each recorded in the journal before and after ---

struct Operation {
    // "save" (a new or a saved drill), "delete", "practice" (a new or a saved
    // practice), "delete-practice", "rename"
    QString kind;
    int id = 0;
    int version = 0;
    QString Line() const { return QString("%1 %2 %3").arg(kind).arg(id).arg(version); }
    static Operation FromLine(const QString& line) {
        const QStringList parts = line.split(' ');
        return {parts.value(0), parts.value(1).toInt(), parts.value(2).toInt()};
    }
};

class Journal {
public:
    explicit Journal(const QString& path) : file_(path) { file_.open(QIODevice::Append); }
    void Begin(const Operation& op) { Write("begin " + op.Line()); }
    void Done() { Write("done"); }
    // What the library showed of an operation a kill cut short.
    void Outcome(bool applied) { Write(applied ? "done" : "cancel"); }

private:
    void Write(const QString& line) {
        file_.write((line + "\n").toUtf8());
        file_.flush();  // in the system's hands: a kill cannot take it back
    }
    QFile file_;
};

QString BankNameOf(int version) { return QString("Banque %1").arg(version); }

QString VersionText(int version) { return QString("version %1").arg(version); }

// A practice of a header and a drill section; the header and the drill both
// carry the version, so a practice mixed from two saves shows.
void SavePractice(const Operation& op) {
    ClearArrays(1, kMaxSections, true);
    CreateHeaderTables();
    gFieldInts[1][0][kHeaderContent] = 1;
    gFieldInts[1][0][kHeaderSize] = 1;
    gHeaderBoxStrs[1][2] = VersionText(op.version);
    test::FillDrill(2, 1);
    gFieldInts[2][0][kHeaderContent] = 1;
    gFieldInts[2][0][kHeaderSize] = 1;
    gFieldStrs[2][kRowFreeText][kFieldText] = VersionText(op.version);
    gPracticeName = PracticeTitleOf(op.id);
    gPractNeedsTitle = 0;
    gCurrentSection = 0;  // nothing on the sheet to take in first
    if (!PractSavePractice(kContentPractice)) throw std::runtime_error("the practice was not saved");
}

// As the coach deletes one: from the practice list, confirmed.
void DeletePracticeOf(int id) {
    OuvrirPractList list(nullptr);
    list.SetUpForDelete();
    list.Form_Activate();
    for (int row = 0; row < list.PractList->count(); ++row)
        if (list.PractList->item(row)->text().startsWith(PracticeTitleOf(id) + " ")) list.PractList->setCurrentRow(row);
    if (!list.PractList->currentItem()) throw std::runtime_error("the practice is not listed");
    const int16_t before = gPracticeCount;
    ScriptAnswer(vbOK);
    list.Ouvrir->click();
    ClearDialogsShown();  // the confirmation
    if (gPracticeCount != before - 1) throw std::runtime_error("the practice was not deleted");
}

// Every sequence of the drill carries its version, so a drill mixed from two
// saves shows.
void Perform(const Operation& op) {
    if (op.kind == "save") {
        test::FillDrill(kSlot, kSequences);
        for (int s = kSlot; s < kSlot + kSequences; ++s) {
            gFieldStrs[s][kRowCategory1][kFieldText] = "Attaque";
            gFieldStrs[s][kRowCategory2][kFieldText] = "Passes";
            gFieldStrs[s][kRowTitle][kFieldText] = TitleOf(op.id);
            gFieldStrs[s][kRowFreeText][kFieldText] = VersionText(op.version);
        }
        gFieldInts[kSlot][0][kHeaderContent] = 1;
        gSlotModified[kSlot] = 1;
        SaveDrill(kSlot);
    } else if (op.kind == "delete") {
        const int row = RowOfDrill(op.id);
        if (row == 0 || !DeleteBankDrill(kBank, int16_t(row))) throw std::runtime_error("the drill was not deleted");
    } else if (op.kind == "practice") {
        SavePractice(op);
    } else if (op.kind == "delete-practice") {
        DeletePracticeOf(op.id);
    } else if (op.kind == "rename") {
        RenameBank(kBank, BankNameOf(op.version));
    }
}

// --- What the journal says the library holds ---

struct Expected {
    std::map<int, int> drills;     // id -> version
    std::map<int, int> practices;  // id -> version
    int bankName = 0;              // version of the bank's name; 0: the name of a new library
    std::optional<Operation> pending;  // begun, not seen done
    int nextId = 1, nextVersion = 1;

    void Apply(const Operation& op) {
        if (op.kind == "save") drills[op.id] = op.version;
        if (op.kind == "delete") drills.erase(op.id);
        if (op.kind == "practice") practices[op.id] = op.version;
        if (op.kind == "delete-practice") practices.erase(op.id);
        if (op.kind == "rename") bankName = op.version;
    }
    void Note(const Operation& op) {
        nextId = std::max(nextId, op.id + 1);
        nextVersion = std::max(nextVersion, op.version + 1);
    }
};

Expected ReadJournal(const QString& path) {
    Expected expected;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return expected;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("begin ")) {
            expected.pending = Operation::FromLine(line.mid(6));
            expected.Note(*expected.pending);
        } else if (line == "done" && expected.pending) {
            expected.Apply(*expected.pending);
            expected.pending.reset();
        } else if (line == "cancel") {
            expected.pending.reset();
        }
    }
    return expected;
}

// For a failure: the last operations and the bank's catalogue as it stands.
void ShowWhatLedThere(const QString& journalPath) {
    QFile journal(journalPath);
    journal.open(QIODevice::ReadOnly);
    const QStringList lines = QString::fromUtf8(journal.readAll()).split('\n');
    std::fprintf(stderr, "last operations: %s\n",
                 qUtf8Printable(lines.mid(std::max<qsizetype>(0, lines.size() - 60)).join(" / ")));
    QFile catalogue(BankCataloguePath(kBank));
    catalogue.open(QIODevice::ReadOnly);
    const QByteArray bytes = catalogue.readAll();
    for (int r = 1; r <= int(bytes.size() / kCatalogueRecordBytes); ++r) {
        const CatalogueRecord record = ReadRecord(bytes, r);
        std::fprintf(stderr, "record %d: %s\n", r, qUtf8Printable(QStringList(record.begin(), record.end()).join('|')));
    }
    std::fprintf(stderr, "drill count %s, files %s\n", qUtf8Printable(gBanks[kBank][kBankDrillCount]),
                 qUtf8Printable(QDir(BankFolderPath(kBank)).entryList(QDir::Files | QDir::Hidden).join(' ')));
}

// --- The child: saves in a loop until it is killed ---

Operation NextOperation(std::mt19937& random, const Expected& state, int& nextId, int& nextVersion) {
    const int roll = int(random() % 100);
    std::vector<int> ids;
    for (const auto& [id, version] : state.drills) ids.push_back(id);
    const int version = nextVersion++;
    if (ids.size() < 3 || (roll < 15 && ids.size() < 8)) return {"save", nextId++, version};
    const int some = ids[random() % ids.size()];
    if (roll < 25) return {"delete", some, version};
    if (roll < 40) {
        std::vector<int> practices;
        for (const auto& [id, v] : state.practices) practices.push_back(id);
        const int saved = practices.empty() ? 0 : practices[random() % practices.size()];
        if (practices.empty() || (roll < 30 && practices.size() < size_t(kMostPractices))) return {"practice", nextId++, version};
        if (roll < 33) return {"delete-practice", saved, version};
        return {"practice", saved, version};
    }
    if (roll < 45) return {"rename", 0, version};
    return {"save", some, version};
}

int SaveInALoop(int argc, char** argv, const QStringList& arguments) {
    QApplication app(argc, argv);
    const Places places = Places::Under(arguments.value(0));
    places.Enter();
    std::mt19937 random(arguments.value(1).toUInt());
    StartDialogScript();
    SetProgressPause(0);
    CreateDrillStore();
    OpenLibrary();
    PractReadFileInfo();
    Expected state = ReadJournal(places.journal);
    int nextId = state.nextId, nextVersion = state.nextVersion;
    Journal journal(places.journal);
    ScratchFolder();  // made and locked at start, as the program's start does
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        const Operation op = NextOperation(random, state, nextId, nextVersion);
        journal.Begin(op);
        try {
            Perform(op);
        } catch (const std::exception& error) {
            std::printf("%s failed: %s\n", qUtf8Printable(op.Line()), error.what());
            return 1;  // a normal end, which the parent reports with this text
        }
        if (!MessagesShown().isEmpty()) {
            std::printf("%s: %s\n", qUtf8Printable(op.Line()), qUtf8Printable(MessagesShown().join(" | ")));
            return 1;
        }
        journal.Done();
        state.Apply(op);
    }
}
const test::RegisterChild kSaver("save-in-a-loop", SaveInALoop);

// --- The parent's checks ---

// Files a save writes beside its target and renames (and libzip's beside
// those), or its own temporary files.
bool IsLeftover(const QString& name) {
    static const QRegularExpression leftover(
        R"(\.pf-save-[A-Za-z0-9]{6}(\.[A-Za-z0-9]{6})?$|^\..+\.[A-Za-z0-9]{6}(\.[A-Za-z0-9]{6})?$|\.(tth|reg|pft|pfe|pfa|bmp)\.[A-Za-z0-9]{6}$)");
    return leftover.match(name).hasMatch();
}

QStringList LeftoversUnder(const QStringList& folders) {
    QStringList found;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (IsLeftover(it.fileName())) found << it.filePath();
        }
    }
    return found;
}

int VersionOf(int slot) {
    const QString text = gFieldStrs[slot][kRowFreeText][kFieldText];
    return text.startsWith("version ") ? text.mid(8).toInt() : -1;
}

}  // namespace

class TestSaveCrashSafety : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLoseNoDrill();

private:
    void CheckLibrary(const Expected& expected);
    void CheckPractices(const Expected& expected);
    void SaveAgain(const Expected& expected);
    Places places_;
    bool pendingApplied_ = false;  // the operation the kill cut short shows in the library
};

// The library as it opens after a kill, against the journal: what was done
// before is there, the operation the kill cut short is there whole or not at all.
void TestSaveCrashSafety::CheckLibrary(const Expected& expected) {
    ClearDialogsShown();
    OpenLibrary();
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    QVERIFY(BankIndexWritable(kBank));
    const std::optional<Operation>& pending = expected.pending;
    const QString name = BankName(kBank);
    if (pending && pending->kind == "rename" && name == BankNameOf(pending->version)) {
        pendingApplied_ = true;
    } else if (expected.bankName != 0) {
        QCOMPARE(name, BankNameOf(expected.bankName));
    }
    std::map<int, int> found;
    for (int row = 1; row <= gDrillCount; ++row) {
        const QString title = gDrillIndex[row][kIndexTitle];
        QVERIFY2(title.startsWith("Exercice "), qPrintable(title));
        ReadDrill(int16_t(row), kSlot, ReadProgress::Hidden, 0);
        QVERIFY2(MessagesShown().isEmpty(), qPrintable(title + ": " + MessagesShown().join(" | ")));
        const int version = VersionOf(kSlot);
        for (int s = kSlot + 1; s < kSlot + kSequences; ++s) QCOMPARE(VersionOf(s), version);
        QVERIFY2(!found.count(title.mid(9).toInt()), qPrintable(title + " is listed twice"));
        found[title.mid(9).toInt()] = version;
    }
    std::map<int, int> allowedNew = expected.drills;
    if (pending && pending->kind == "save") allowedNew[pending->id] = pending->version;
    if (pending && pending->kind == "delete") allowedNew.erase(pending->id);
    if (!(found == expected.drills || found == allowedNew)) ShowWhatLedThere(places_.journal);
    QVERIFY2(found == expected.drills || found == allowedNew,
             qPrintable("a drill is neither its old nor its new version: found " + VersionsText(found) + ", before " +
                        VersionsText(expected.drills) + ", cut short " + (pending ? pending->Line() : QString("-"))));
    if (pending && (pending->kind == "save" || pending->kind == "delete")) pendingApplied_ = found == allowedNew;
}

// The practice index as it opens after a kill: every practice it lists opens
// with no message and is whole, the one the kill cut short old or new.
void TestSaveCrashSafety::CheckPractices(const Expected& expected) {
    ClearDialogsShown();
    ResetPractList(50);
    gPracticeCount = 0;
    PractReadFileInfo();
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
    std::map<int, int> found;
    for (int16_t row = 1; row <= gPracticeCount; ++row) {
        const QString title = PractListAt(row)[1];
        QVERIFY2(title.startsWith("Séance "), qPrintable(title));
        const int id = title.mid(7).toInt();
        int16_t conversion = 0;
        QVERIFY2(PractLoadPract(row, conversion, QString()), qPrintable(title));
        QVERIFY2(MessagesShown().isEmpty(), qPrintable(title + ": " + MessagesShown().join(" | ")));
        const QString version = gHeaderBoxStrs[1][2];
        QCOMPARE(gFieldStrs[2][kRowFreeText][kFieldText], version);  // header and drill of one save
        QVERIFY2(!found.count(id), qPrintable(title + " is listed twice"));
        found[id] = version.mid(8).toInt();
    }
    const std::optional<Operation>& pending = expected.pending;
    std::map<int, int> allowedNew = expected.practices;
    if (pending && pending->kind == "practice") allowedNew[pending->id] = pending->version;
    if (pending && pending->kind == "delete-practice") allowedNew.erase(pending->id);
    QVERIFY2(found == expected.practices || found == allowedNew,
             qPrintable("a practice is neither its old nor its new version: found " + VersionsText(found) + ", before " +
                        VersionsText(expected.practices) + ", cut short " + (pending ? pending->Line() : QString("-"))));
    if (pending && (pending->kind == "practice" || pending->kind == "delete-practice"))
        pendingApplied_ = found == allowedNew;
}

// The next saves of every file the operation cut short could have been
// writing, by this process: the drill again, a drill added and deleted (both
// catalogues), a practice added and deleted (the practice file, its text and
// the index), the bank's name.
void TestSaveCrashSafety::SaveAgain(const Expected& expected) {
    Journal journal(places_.journal);
    int version = expected.nextVersion;
    auto perform = [&](const Operation& op) {
        journal.Begin(op);
        Perform(op);
        journal.Done();
    };
    const std::optional<Operation>& pending = expected.pending;
    const bool drillKept = pending && pending->kind == "save" && (pendingApplied_ || expected.drills.count(pending->id));
    if (drillKept) perform({"save", pending->id, version++});
    perform({"save", expected.nextId, version++});
    perform({"delete", expected.nextId, version++});
    if (pending && (pending->kind == "practice" || pending->kind == "delete-practice")) {
        perform({"practice", expected.nextId, version++});
        perform({"delete-practice", expected.nextId, version++});
    }
    if (pending && pending->kind == "rename") perform({"rename", 0, version++});
    QVERIFY2(MessagesShown().isEmpty(), qPrintable(MessagesShown().join(" | ")));
}

void TestSaveCrashSafety::killedSavesLoseNoDrill() {
    // Made before this process's scratch folder (inside it), so removed after it.
    static QTemporaryDir root;
    places_ = Places::Under(root.path());
    for (const QString& folder : {places_.home, places_.user, places_.temp}) QDir().mkpath(folder);
    places_.Enter();
    QVERIFY(InstallProgramFolder());
    RegCreateKey("HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\");
    StartDialogScript();
    SetProgressPause(0);
    CreateDrillStore();
    OpenLibrary();
    PractReadFileInfo();
    {
        Journal journal(places_.journal);
        for (int id = 1; id <= 3; ++id) {
            journal.Begin({"save", id, id});
            Perform({"save", id, id});
            journal.Done();
        }
    }

    const int kills = qEnvironmentVariableIntValue("PUCKFORGE_CRASH_KILLS") > 0
                          ? qEnvironmentVariableIntValue("PUCKFORGE_CRASH_KILLS")
                          : 100;
    std::mt19937 random(20240305);
    int cutShort = 0;
    std::map<QString, int> cutShortKinds;
    QElapsedTimer clock;
    clock.start();
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess child;
        test::StartChild(child, "save-in-a-loop", {root.path(), QString::number(random())});
        QVERIFY(child.waitForStarted(10000));
        while (!child.readAll().contains("ready")) QVERIFY2(child.waitForReadyRead(20000), "the child did not start");
        QThread::msleep(random() % 120);
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        const QByteArray said = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, said.constData());  // killed, not ended by itself

        const Expected expected = ReadJournal(places_.journal);
        pendingApplied_ = false;
        CheckLibrary(expected);
        if (QTest::currentTestFailed()) return;
        CheckPractices(expected);
        if (QTest::currentTestFailed()) return;
        if (expected.pending) {
            ++cutShort;
            ++cutShortKinds[expected.pending->kind];
            Journal(places_.journal).Outcome(pendingApplied_);
        }
        SaveAgain(expected);
        if (QTest::currentTestFailed()) return;
        const QStringList leftovers = LeftoversUnder({places_.home, places_.user});
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(", ")));
        RemoveAbandonedScratchFolders();
        const QStringList scratch = QDir(places_.temp).entryList({"Puckforge-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY2(scratch.size() <= 1, qPrintable(scratch.join(", ")));  // this process's own
    }
    QStringList kinds;
    for (const auto& [kind, count] : cutShortKinds) kinds << QString("%1 %2").arg(count).arg(kind);
    qInfo("%d kills, %d of them during a save (%s), in %lld s", kills, cutShort, qUtf8Printable(kinds.join(", ")),
          qlonglong(clock.elapsed() / 1000));
    QVERIFY(cutShort > kills / 2);  // the kills did land inside saves
    QVERIFY(cutShortKinds["practice"] > 0);
}

PF_TEST_MAIN_WITH_CHILDREN(TestSaveCrashSafety)
#include "test_save_crash_safety.moc"
