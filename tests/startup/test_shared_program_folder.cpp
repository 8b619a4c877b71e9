// A program folder that coaches of one group share (drwxrwsr-x, their group):
// every folder and file a start and a save make there stays the group's to
// write whatever the umask, so a second coach starts and saves into it; and
// while one coach's program runs, another coach's start says so and ends
// before it touches the library, and a killed program stops nobody. The
// coaches are real user ids where the test may switch to them (as root),
// each in a child process with his own home and settings.
#include "child_process.h"
#include "core/error_report.h"
#include "core/program_files.h"
#include "drills/drill_save.h"
#include "mainwindow/main_form.h"
#include "model/bank_tables.h"
#include "model/drill_fixture.h"
#include "model/drill_store.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "model/timed_wait.h"
#include "banks/bank_catalogue.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "practice/practice_header_box.h"
#include "practice/practice_index.h"
#include "practice/practice_save_load.h"
#include "startup/startup.h"
#include "test_support.h"
#include "titled_saves.h"

#include <QApplication>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace pf;

namespace {

// The group of the coaches and two of them: ids no account of the system has.
constexpr gid_t kCoaches = 54320;
constexpr uid_t kFirstCoach = 54321;
constexpr uid_t kSecondCoach = 54322;

// A settings file as an administrator prepares it: no tutorial, tip or
// start-up chooser, so that a start ends with the main window up.
void PrepareSettings() {
    RegCreateKey(kUserPrefsKey);
    for (const auto& [name, value] : {std::pair{"TipsAtStartup", "0"}, {"DemoTutComp", "1"}, {"StartUpPref", "3"}})
        RegAdd(kUserPrefsKey, name, value);
}

void SaveDrillTitled(const QString& title) {
    test::FillDrillTitled(title);
    SaveDrill(31);
}

// The titles of bank 1's drills.
QStringList DrillsListed() {
    QStringList titles;
    gCurrentBank = 1;
    GetDBDrillInfo(1, 0);
    for (int row = 1; row <= gDrillCount; ++row) titles << gDrillIndex[row][kIndexTitle];
    return titles;
}

struct InstanceLockGivenBack {
    ~InstanceLockGivenBack() {
        ReleaseInstanceLock();
        ReleaseLibraryLock();
    }
};

// --- A coach's program, in a child process ---

void Say(const QString& line) {
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// Arguments: the coach's user id, then what his program does: "hold the lock"
// (his own and the library's, taken as a start takes them, then kept until
// the child is killed), or
// "start" and "save <title>" (a start, then a drill saved into bank 1).
// Tells the start's outcome, the hand-off left in his settings, every
// message and error report, and the drills listed.
int CoachsProgram(int argc, char** argv, const QStringList& arguments) {
    const uid_t coach = arguments.value(0).toUInt();
    const gid_t group = kCoaches;
    if (setgroups(1, &group) != 0 || setgid(group) != 0 || setuid(coach) != 0) return 100;
    umask(022);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Puckforge");
    QApplication::setOrganizationName("Puckforge");
    StartDialogScript();
    SetInstantWaits(true);
    SetPracticeWaits(false);
    SetErrorReportHandler([](const ErrorInfo& info) {
        Say("report: " + info.description);
        return ErrorChoice::Continue;
    });
    if (arguments.value(1) == "hold the lock") {
        if (PrevInstance()) return 101;
        if (TakeLibraryLock(ProgramFolder())) return 103;
        Say("holding");
        for (;;) pause();
    }
    // As the program starts: the folder alone, its content once the start holds the library.
    if (!MakeProgramFolder()) return 102;
    PrepareSettings();
    const StartOutcome outcome = Main({});
    switch (outcome) {
    case StartOutcome::Running: Say("running"); break;
    case StartOutcome::HandedOver: Say("handed over"); break;
    case StartOutcome::LibraryInUse: Say("library in use"); break;
    default: Say("ended"); break;
    }
    const RegReading thing = RegRetrieve(kUserPrefsKey, "ThingToDo");
    Say("thing to do: " + (thing.ok() ? thing.value : QString("none")));
    if (outcome == StartOutcome::Running && arguments.value(1) == "save") SaveDrillTitled(arguments.value(2));
    for (const QString& message : MessagesShown()) Say("message: " + message);
    if (outcome == StartOutcome::Running) Say("drills: " + DrillsListed().join(", "));
    UnloadMainForm();
    return 0;
}
const test::RegisterChild kCoachsProgram("coach", CoachsProgram);

// A lock file rewritten in place (its owner and rights kept) to name another
// process, and another computer when asked: what Qt writes, one item a line
// (the process number, the program's name, the computer's name, ...).
bool RewriteLock(const QByteArray& path, qint64 pid, bool anotherComputer) {
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadWrite)) return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 3) return false;
    lines[0] = QByteArray::number(pid);
    if (anotherComputer) lines[2] = "another-computer";
    return file.resize(0) && file.seek(0) && file.write(lines.join('\n')) > 0;
}

// The program folder's entries whose rights differ from what `wanted` says.
QStringList EntriesNot(const QString& folder, const std::function<bool(const struct stat&)>& wanted) {
    QStringList wrong;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info {};
        if (lstat(QFile::encodeName(path).constData(), &info) != 0 || !wanted(info))
            wrong << QString("%1 %2 group %3")
                         .arg(QDir(folder).relativeFilePath(path))
                         .arg(info.st_mode & 07777, 0, 8)
                         .arg(info.st_gid);
    }
    return wrong;
}

}  // namespace

class TestSharedProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Documents and desktop folders of a scratch home, never the user's own.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
    }
    void init() { oldMask_ = umask(022); }
    void cleanup() {
        umask(oldMask_);
        ReleaseInstanceLock();
        ReleaseLibraryLock();
        UnloadMainForm();
        SetInstantWaits(false);
    }

    // A first start and the first saves of a drill and a practice, under the
    // usual umask: in a folder its group shares, every folder made is the
    // group's to write with the set-group-ID bit and every file the group's
    // to read and write; in a private folder the umask's rights stand.
    void rightsAfterAFirstStart_data() {
        QTest::addColumn<bool>("shared");
        QTest::newRow("folder shared by a group (2775)") << true;
        QTest::newRow("private folder (755)") << false;
    }
    void rightsAfterAFirstStart() {
        QFETCH(bool, shared);
        test::ScratchStores stores(true, false);
        const InstanceLockGivenBack lockGivenBack;  // before its folder goes
        test::ScriptedDialogs dialogs;
        test::ErrorReportCatcher errors;
        SetInstantWaits(true);
        SetPracticeWaits(false);
        const QByteArray home = QFile::encodeName(stores.home());
        // A group of the tester's own, or, for root, any other.
        const gid_t group = geteuid() == 0 ? kCoaches : getegid();
        QCOMPARE(chown(home.constData(), uid_t(-1), group), 0);
        QCOMPARE(chmod(home.constData(), shared ? 02775 : 0755), 0);
        QVERIFY(InstallProgramFolder());
        PrepareSettings();
        QCOMPARE(Main({}), StartOutcome::Running);
        SaveDrillTitled("Triangle");
        QVERIFY(test::SavePracticeTitled("Lundi"));
        QCOMPARE(MessagesShown(), QStringList{});
        QCOMPARE(errors.Descriptions(), QStringList{});
        QVERIFY(QFileInfo::exists(stores.home() + "/DrillDB/PFDB1Fld/PFDR1.tth"));
        QVERIFY(QFileInfo::exists(stores.home() + "/Templates/bmp"));
        const auto groupsToWrite = [&](const struct stat& info) {
            if (info.st_gid != group) return false;
            if (S_ISDIR(info.st_mode)) return (info.st_mode & (S_ISGID | S_IRWXG)) == (S_ISGID | S_IRWXG);
            return (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
        };
        const auto asTheUmaskMakes = [](const struct stat& info) { return !(info.st_mode & (S_ISGID | S_IWGRP)); };
        QCOMPARE(EntriesNot(stores.home(), shared ? std::function(groupsToWrite) : std::function(asTheUmaskMakes))
                     .join(", "),
                 QString());
    }

    // The first coach starts on a new shared folder and saves a drill; the
    // second, of the same group, starts and saves one there too, with no
    // message; the first then sees both.
    void secondCoachStartsAndSaves() {
        Coaches coaches;
        if (!coaches.Ready()) QSKIP("the test cannot switch to other user ids here (it must run as root)");
        QCOMPARE(coaches.Run(kFirstCoach, {"save", "Triangle"}),
                 QString("running | thing to do: none | drills: Triangle"));
        QCOMPARE(coaches.Run(kSecondCoach, {"save", "Losange"}),
                 QString("running | thing to do: none | drills: Triangle, Losange"));
        QCOMPARE(coaches.Run(kFirstCoach, {"start"}),
                 QString("running | thing to do: none | drills: Triangle, Losange"));
    }

    // One coach's program holds its locks, or was killed holding them. Another
    // coach's start while it runs says who uses the library and ends before
    // it reads or writes any of it (two programs would each write the
    // catalogues over the other's): the folder holds the lock alone, no
    // shipped file copied in. After a kill it goes on, also when the killed
    // program's number now belongs to another running program; a lock taken
    // on another computer stays that computer's. The same coach's second
    // start hands over to his running program through his own settings, and
    // takes over the locks his killed program left.
    void lockOfARunningOrKilledProgram_data() {
        QTest::addColumn<uint>("starter");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("lockLeft");
        const QString started = "running | thing to do: none | drills: ";
        const QString inUse =
            QString::fromUtf8("library in use | thing to do: none | message: La bibliothèque d'exercices de "
                              "<shared> est ouverte par un autre utilisateur dans un autre Puckforge. Un seul "
                              "programme à la fois s'en sert, pour qu'aucun exercice ne se perde : fermez "
                              "Puckforge là-bas, puis relancez-le ici.");
        QTest::newRow("another coach's program running") << uint(kSecondCoach) << false << inUse << QString();
        QTest::newRow("another coach's program killed") << uint(kSecondCoach) << true << started << QString();
        // A lock his alone to write (left before the folder was shared with
        // the group), and one a power cut emptied as well.
        QTest::newRow("another coach's program killed, its lock read-only to the group")
            << uint(kSecondCoach) << true << started << QString("read-only to the group");
        QTest::newRow("another coach's program killed, its lock emptied and read-only to the group")
            << uint(kSecondCoach) << true << started << QString("emptied, read-only to the group");
        // A lock his alone to write, naming a process that now runs another
        // program; and the same lock taken on another computer.
        QTest::newRow("another coach's program killed, its number another program's, its lock read-only to the group")
            << uint(kSecondCoach) << true << started << QString("another program's, read-only to the group");
        QTest::newRow("another coach's program killed on another computer, its number another program's")
            << uint(kSecondCoach) << true << inUse << QString("another computer's, read-only to the group");
        QTest::newRow("his own program killed") << uint(kFirstCoach) << true << started << QString();
        QTest::newRow("his own program running")
            << uint(kFirstCoach) << false << QString("handed over | thing to do: WakeUp") << QString();
    }
    void lockOfARunningOrKilledProgram() {
        QFETCH(uint, starter);
        QFETCH(bool, killed);
        Coaches coaches;
        if (!coaches.Ready()) QSKIP("the test cannot switch to other user ids here (it must run as root)");
        QProcess holder;
        coaches.Start(holder, kFirstCoach, {"hold the lock"});
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));
        if (killed) {
            holder.kill();
            QVERIFY(holder.waitForFinished(20000));
        }
        QFETCH(QString, lockLeft);
        const QByteArray lock = QFile::encodeName(coaches.Shared() + "/Library.lock");
        QProcess otherProgram;  // a program of the computer's own, given the killed program's number
        if (lockLeft.startsWith("another")) {
            otherProgram.start("sleep", {"600"});
            QVERIFY(otherProgram.waitForStarted(20000));
            QVERIFY(RewriteLock(lock, otherProgram.processId(), lockLeft.startsWith("another computer")));
        }
        if (lockLeft.startsWith("emptied")) {
            QVERIFY(truncate(lock.constData(), 0) == 0);
            const struct timeval longAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
            QVERIFY(utimes(lock.constData(), longAgo) == 0);
        }
        if (!lockLeft.isEmpty()) QVERIFY(chmod(lock.constData(), 0644) == 0);
        QFETCH(QString, told);
        QCOMPARE(coaches.Run(uid_t(starter), {"start"}), told.replace("<shared>", coaches.Shared()));
        if (told.startsWith("library in use"))
            QCOMPARE(QDir(coaches.Shared()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{"Library.lock"});
        holder.kill();
        holder.waitForFinished(20000);
        otherProgram.kill();
        otherProgram.waitForFinished(20000);
    }

private:
    // The shared program folder of a test, and the coaches' homes, under a
    // scratch folder every coach may pass through.
    class Coaches {
    public:
        Coaches() {
            if (geteuid() != 0 || !root_.isValid()) return;
            const QString shared = root_.path() + "/shared";
            ready_ = chmod(QFile::encodeName(root_.path()).constData(), 0755) == 0 && QDir().mkpath(shared) &&
                     chown(QFile::encodeName(shared).constData(), 0, kCoaches) == 0 &&
                     chmod(QFile::encodeName(shared).constData(), 02775) == 0;
            for (const uid_t coach : {kFirstCoach, kSecondCoach}) {
                const QString home = Home(coach);
                ready_ = ready_ && QDir().mkpath(home + "/run") &&
                         chown(QFile::encodeName(home).constData(), coach, kCoaches) == 0 &&
                         chown(QFile::encodeName(home + "/run").constData(), coach, kCoaches) == 0 &&
                         chmod(QFile::encodeName(home + "/run").constData(), 0700) == 0;
            }
        }
        bool Ready() const { return ready_; }
        QString Home(uid_t coach) const { return root_.path() + "/home/" + QString::number(coach); }
        QString Shared() const { return root_.path() + "/shared"; }
        void Start(QProcess& process, uid_t coach, const QStringList& what) const {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("HOME", Home(coach));
            environment.insert("XDG_CONFIG_HOME", Home(coach) + "/.config");
            environment.insert("XDG_DATA_HOME", Home(coach) + "/.local/share");
            environment.insert("XDG_CACHE_HOME", Home(coach) + "/.cache");
            environment.insert("XDG_RUNTIME_DIR", Home(coach) + "/run");
            environment.insert("PUCKFORGE_HOME", Shared());
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::SeparateChannels);
            process.setProgram(QCoreApplication::applicationFilePath());
            process.setArguments(QStringList{"--child", "coach", QString::number(coach)} + what);
            process.start();
        }
        // What the coach's program told, its lines joined by " | "; its exit
        // code when it did not end normally.
        QString Run(uid_t coach, const QStringList& what) const {
            QProcess process;
            Start(process, coach, what);
            if (!process.waitForFinished(60000)) return "did not end";
            QStringList told = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
                told << QString("exit code %1: %2")
                            .arg(process.exitCode())
                            .arg(QString::fromUtf8(process.readAllStandardError()));
            return told.join(" | ");
        }

    private:
        QTemporaryDir root_;
        bool ready_ = false;
    };

    QTemporaryDir home_;
    mode_t oldMask_ = 022;
};

PF_TEST_MAIN_WITH_CHILDREN(TestSharedProgramFolder)
#include "test_shared_program_folder.moc"
