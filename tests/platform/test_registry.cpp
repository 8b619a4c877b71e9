// The settings store: answers, key rules, two processes sharing it, and store
// files as other programs and older versions leave them (line ends, lines the
// store cannot read, keys written twice, mixed encodings).
#include "platform/registry.h"
#include "platform/store_cache.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <cstdio>
#include <tuple>

using namespace pf;

namespace {
const QString kPrefs = "HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\";

QString Write(const QString& key, const QString& name, const QString& value) { return RegAdd(key, name, value); }

// The status of a read.
QString Read(const QString& key, const QString& name) { return RegRetrieve(key, name).status; }

// "status: value" of a read.
QString Reading(const QString& key, const QString& name) {
    const RegReading read = RegRetrieve(key, name);
    return read.status + ": " + read.value;
}

QString DeepPath(int parts) {
    QString path = "HKEY_CURRENT_USER";
    for (int i = 1; i < parts; ++i) path += "\\K" + QString::number(i);
    return path + "\\";
}
}  // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void readAnswers_data();
    void readAnswers();
    void writeKeyRules_data();
    void writeKeyRules();
    void failedOpenLeavesNoHandle();
    void valuesKeepEveryCharacter();
    void valueNamesIgnoreCase();
    void createKeyMakesParents();
    void twoProcessesSeeEachOthersWrites();
    void storeFileForms_data();
    void storeFileForms();
    void linesItCannotReadAreKept();
    void keyLineAloneMakesItsParents();
    void newValuesGoAfterTheirKeysLastLine();
    void changesOnDiskAreRead_data();
    void changesOnDiskAreRead();
    void rereadByStampAndAge_data();
    void rereadByStampAndAge();
};

void TestRegistry::readAnswers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("value");
    QTest::newRow("stored value") << kPrefs << "Stored" << "OK" << "42";
    QTest::newRow("stored empty text") << kPrefs << "Empty" << "OK" << "";
    QTest::newRow("missing value") << kPrefs << "Missing" << "Error 3" << "-";
    QTest::newRow("missing key") << "HKEY_CURRENT_USER\\Software\\Nowhere\\" << "Stored" << "Error 1" << "-";
    QTest::newRow("lower-case root") << "hkey_current_user\\Software\\Puckforge\\UserPrefs\\" << "Stored"
                                     << "Error 1" << "-";
    QTest::newRow("unreadable root") << "HKEY_PERFORMANCE_DATA\\" << "Stored" << "Error 1" << "-";
    QTest::newRow("unknown root") << "HKEY_NOWHERE\\Software\\" << "Stored" << "Error 1" << "-";
    QTest::newRow("without trailing separator") << "HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs"
                                                << "Stored" << "OK" << "42";
}

void TestRegistry::readAnswers() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, status);
    QFETCH(QString, value);
    test::ScratchStores stores;
    QCOMPARE(Write(kPrefs, "Stored", "42"), QString("OK"));
    QCOMPARE(Write(kPrefs, "Empty", ""), QString("OK"));
    QCOMPARE(Reading(key, name), status + ": " + value);
}

void TestRegistry::writeKeyRules_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("status");
    QTest::newRow("existing key") << kPrefs << "OK";
    QTest::newRow("lower-case root") << "hkey_current_user\\Software\\Puckforge\\UserPrefs\\" << "OK";
    QTest::newRow("doubled and trailing separators") << "  HKEY_CURRENT_USER\\\\Software\\Puckforge\\\\UserPrefs\\\\  "
                                                     << "OK";
    QTest::newRow("key names ignore case") << "HKEY_CURRENT_USER\\SOFTWARE\\puckforge\\UserPrefs\\" << "OK";
    QTest::newRow("missing key") << "HKEY_CURRENT_USER\\Software\\Puckforge\\Nope\\" << "Error 1";
    QTest::newRow("unknown root") << "HKEY_NOWHERE\\Software\\" << "Error 1";
    QTest::newRow("33 parts") << DeepPath(33) << "Error 1";
}

void TestRegistry::writeKeyRules() {
    QFETCH(QString, key);
    QFETCH(QString, status);
    test::ScratchStores stores;
    QCOMPARE(Write(key, "Probe", "x"), status);
    const bool written = status == "OK";
    QCOMPARE(Read(kPrefs, "Probe"), QString(written ? "OK" : "Error 3"));
    // A refused write creates nothing: the key is still missing.
    if (!written && key.contains("Nope")) QCOMPARE(Read(key, "Probe"), QString("Error 1"));
}

void TestRegistry::failedOpenLeavesNoHandle() {
    test::ScratchStores stores;
    QVERIFY(RegCreateKey(DeepPath(32)));
    const int before = OpenKeyHandleCount();
    QCOMPARE(GetSubkeyHandle("HKEY_CURRENT_USER\\Software\\Puckforge\\Missing\\Deeper\\"), -1);
    QCOMPARE(GetSubkeyHandle(DeepPath(33)), -1);
    QCOMPARE(OpenKeyHandleCount(), before);
    const int32_t handle = GetSubkeyHandle(DeepPath(32));  // 32 parts still open
    QVERIFY(handle != -1);
    QCOMPARE(int(CloseSubkey(handle)), 0);
    QCOMPARE(OpenKeyHandleCount(), before);
    QCOMPARE(int(CloseSubkey(handle)), -1);
}

void TestRegistry::valuesKeepEveryCharacter() {
    test::ScratchStores stores;
    const QString text = "  C:\\Drills\\\"Été\" [x]=\"y\"\r\nsecond line  ";
    QCOMPARE(Write(kPrefs, "Odd \"name\" = [1]", text), QString("OK"));
    QCOMPARE(Reading(kPrefs, "Odd \"name\" = [1]"), QString("OK: ") + text);
    // A text ends at its first NUL character, as a C string would.
    QCOMPARE(Write(kPrefs, "WithNul", QString("abc") + QChar(0) + "def"), QString("OK"));
    QCOMPARE(RegRetrieve(kPrefs, "WithNul").value, QString("abc"));
}

void TestRegistry::valueNamesIgnoreCase() {
    test::ScratchStores stores;
    Write(kPrefs, "ArrowAngle", "20");
    Write(kPrefs, "arrowangle", "25");
    QCOMPARE(Reading(kPrefs, "ARROWANGLE"), QString("OK: 25"));
}

void TestRegistry::createKeyMakesParents() {
    test::ScratchStores stores(false, false);
    QCOMPARE(Write(kPrefs, "ArrowAngle", "20"), QString("Error 1"));
    QVERIFY(RegCreateKey("HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs"));
    QCOMPARE(Write(kPrefs, "ArrowAngle", "20"), QString("OK"));
    QCOMPARE(Read("HKEY_CURRENT_USER\\Software\\Puckforge\\", "Anything"), QString("Error 3"));
}

void TestRegistry::twoProcessesSeeEachOthersWrites() {
    test::ScratchStores stores;
    QCOMPARE(Write(kPrefs, "ThingToDo", "WakeUp"), QString("OK"));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", UserStoreFolder(), MachineStoreFolder()});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    // The child saw the parent's value and handed its own back.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QString("WakeUp"));
    QCOMPARE(Reading(kPrefs, "ThingToDo"), QString("OK: /tmp/drill.pfe"));
}

namespace {
QString UserStoreFile() { return UserStoreFolder() + "/HKEY_CURRENT_USER.reg"; }

void PutStoreFile(const QByteArray& bytes) {
    QDir().mkpath(UserStoreFolder());
    QFile file(UserStoreFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray StoreFileBytes() {
    QFile file(UserStoreFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

void TestRegistry::storeFileForms_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");  // Language as read
    QTest::addColumn<QString>("team");      // Team as read
    // The keys down to UserPrefs, then the lines, each ended by `end`.
    const auto store = [](const QByteArray& end, const QList<QByteArray>& lines) {
        QByteArray file = "[Software]" + end + "[Software\\Puckforge]" + end + "[Software\\Puckforge\\UserPrefs]";
        for (const QByteArray& line : lines) file += end + line;
        return file + end;
    };
    const QByteArray language = "\"Language\"=\"2\"", team = "\"Team\"=\"Défense\"";
    const QString defense = QString::fromUtf8("Défense");
    QTest::newRow("CR LF") << store("\r\n", {language, team}) << "2" << defense;
    QTest::newRow("LF") << store("\n", {language, team}) << "2" << defense;
    QTest::newRow("CR alone") << store("\r", {language, team}) << "2" << defense;
    QTest::newRow("no end after the last line") << store("\r\n", {language, team}).chopped(2) << "2" << defense;
    // One line an older program wrote in Windows-1252 in an otherwise UTF-8 file.
    QTest::newRow("one Windows-1252 line") << store("\r\n", {language, "\"Team\"=\"D\xe9" "fense\""}) << "2" << defense;
    QTest::newRow("all Windows-1252") << store("\r\n", {"\"Language\"=\"\xe9" "2\"", "\"Team\"=\"D\xe9" "fense\""})
                                      << QString::fromUtf8("é2") << defense;
    // A key written twice: its values are found in both, the later one winning.
    QTest::newRow("a key written twice") << store("\r\n", {"\"Language\"=\"1\"", "[Software\\Other]", "\"Team\"=\"x\"",
                                                               "[Software\\Puckforge\\UserPrefs]", team, language})
                                         << "2" << defense;
}

// Every form reads, and reads the same once the store was rewritten (in UTF-8,
// CR LF, every preference kept).
void TestRegistry::storeFileForms() {
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QFETCH(QString, team);
    test::ScratchStores stores;
    PutStoreFile(file);
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(Reading(kPrefs, "Language"), "OK: " + language);
        QCOMPARE(Reading(kPrefs, "Team"), "OK: " + team);
        QCOMPARE(Write(kPrefs, "Added", "yes"), QString("OK"));
        const QByteArray written = StoreFileBytes();
        QVERIFY(QString::fromUtf8(written).toUtf8() == written);
        QVERIFY(!written.contains("\r\r") && written.count('\n') == written.count("\r\n"));
    }
    QCOMPARE(Reading(kPrefs, "Added"), QString("OK: yes"));
}

// Lines the store cannot read stay as they are, in their place, through every
// write; a new value goes after the last of its key's lines.
void TestRegistry::linesItCannotReadAreKept() {
    test::ScratchStores stores;
    PutStoreFile("; written by hand\r\n\"Stray\"=\"before any key\"\r\n"
                 "[Software]\r\n[Software\\Puckforge]\r\n[Software\\Puckforge\\UserPrefs]\r\n"
                 "\"Language\"=\"2\"\r\n"
                 "Unquoted=3\r\n"
                 "\"Count\"=dword:00000001\r\n"
                 "\r\n"
                 "[Software\\Puckforge\\Other]\r\n"
                 "\"Kept\"=\"yes\"\r\n");
    QCOMPARE(Read(kPrefs, "Count"), QString("Error 3"));  // not a text value: not read, not lost
    QCOMPARE(Write(kPrefs, "Language", "1"), QString("OK"));
    QCOMPARE(Write(kPrefs, "Team", "Défense"), QString("OK"));
    QCOMPARE(StoreFileBytes(), QString::fromUtf8("; written by hand\r\n\"Stray\"=\"before any key\"\r\n"
                                                 "[Software]\r\n[Software\\Puckforge]\r\n"
                                                 "[Software\\Puckforge\\UserPrefs]\r\n"
                                                 "\"Language\"=\"1\"\r\n"
                                                 "Unquoted=3\r\n"
                                                 "\"Count\"=dword:00000001\r\n"
                                                 "\"Team\"=\"Défense\"\r\n"
                                                 "\r\n"
                                                 "[Software\\Puckforge\\Other]\r\n"
                                                 "\"Kept\"=\"yes\"\r\n")
                                   .toUtf8());
    QCOMPARE(Read("HKEY_CURRENT_USER\\Software\\Puckforge\\Other\\", "Kept"), QString("OK"));
    QCOMPARE(Read("HKEY_CURRENT_USER\\", "Stray"), QString("Error 3"));  // before any key: no value of the root
}

// A store file written by hand with the preferences' key alone, as a
// registry file may: the keys above it exist too, so its values are read,
// and a value of a key above it is missing, not its key; a key of another
// branch still does not exist.
void TestRegistry::keyLineAloneMakesItsParents() {
    test::ScratchStores stores(false);
    PutStoreFile("[Software\\Puckforge\\UserPrefs]\r\n\"Language\"=\"2\"\r\n");
    QCOMPARE(Reading(kPrefs, "Language"), QString("OK: 2"));
    const QString product = "HKEY_CURRENT_USER\\Software\\Puckforge\\";
    QCOMPARE(Read(product, "LastRun"), QString("Error 3"));
    QCOMPARE(Write(product, "LastRun", "4.17"), QString("OK"));
    QCOMPARE(Write(kPrefs, "ArrowAngle", "20"), QString("OK"));
    QCOMPARE(Read("HKEY_CURRENT_USER\\Software\\Other\\", "Language"), QString("Error 1"));
    QCOMPARE(Write("HKEY_CURRENT_USER\\Software\\Other\\", "Language", "1"), QString("Error 1"));
    QCOMPARE(Reading(product, "LastRun"), QString("OK: 4.17"));
    QCOMPARE(Reading(kPrefs, "Language"), QString("OK: 2"));
    QVERIFY(StoreFileBytes().startsWith("[Software\\Puckforge\\UserPrefs]\r\n\"Language\"=\"2\"\r\n"));
}

// Values written one after the other into keys a file holds twice, with a
// kept line, and into a key further down: each new value goes after the last
// line of its key's last section, and every value reads afterwards.
void TestRegistry::newValuesGoAfterTheirKeysLastLine() {
    test::ScratchStores stores(false, false);
    PutStoreFile("[Software\\Puckforge\\UserPrefs]\r\n\"A\"=\"1\"\r\n"
                 "[Software\\Other]\r\n\"B\"=\"2\"\r\n"
                 "[Software\\Puckforge\\UserPrefs]\r\n\"C\"=\"3\"\r\n; comment\r\n"
                 "[Software\\Last]\r\n");
    const QString other = "HKEY_CURRENT_USER\\Software\\Other\\", last = "HKEY_CURRENT_USER\\Software\\Last\\";
    for (const auto& [key, name, value] : {std::tuple{kPrefs, "D", "4"}, {other, "E", "5"}, {kPrefs, "F", "6"},
                                           {last, "G", "7"}, {other, "B", "20"}})
        QCOMPARE(Write(key, name, value), QString("OK"));
    QCOMPARE(StoreFileBytes(), QByteArray("[Software\\Puckforge\\UserPrefs]\r\n\"A\"=\"1\"\r\n"
                                          "[Software\\Other]\r\n\"B\"=\"20\"\r\n\"E\"=\"5\"\r\n"
                                          "[Software\\Puckforge\\UserPrefs]\r\n\"C\"=\"3\"\r\n; comment\r\n"
                                          "\"D\"=\"4\"\r\n\"F\"=\"6\"\r\n"
                                          "[Software\\Last]\r\n\"G\"=\"7\"\r\n"));
    QStringList read;
    for (const auto& [key, name] : {std::pair{kPrefs, "A"}, {other, "B"}, {kPrefs, "C"}, {kPrefs, "D"}, {other, "E"},
                                    {kPrefs, "F"}, {last, "G"}})
        read << Reading(key, name);
    QCOMPARE(read, QStringList({"OK: 1", "OK: 20", "OK: 3", "OK: 4", "OK: 5", "OK: 6", "OK: 7"}));
}

void TestRegistry::changesOnDiskAreRead_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("timeSetBack");
    QTest::newRow("written in place") << true << false;
    QTest::newRow("a new file renamed over it") << false << false;
    QTest::newRow("written in place, its time set back") << true << true;
    QTest::newRow("a new file renamed over it, its time set back") << false << true;
}

// Another program changes the store file between two reads, again and again
// at once (many times within one tick of the file system's clock), each time
// to a file of the same size, even with the same modification time: every
// read gives the value last written.
void TestRegistry::changesOnDiskAreRead() {
    QFETCH(bool, inPlace);
    QFETCH(bool, timeSetBack);
    test::ScratchStores stores(false, false);
    const QDateTime longAgo(QDate(2020, 1, 1), QTime(12, 0));
    const auto store = [](int value) {
        return "[Software\\Puckforge\\UserPrefs]\r\n\"ThingToDo\"=\"" + QByteArray::number(value) + "\"\r\n";
    };
    PutStoreFile(store(999));
    QCOMPARE(Reading(kPrefs, "ThingToDo"), QString("OK: 999"));
    for (int round = 0; round < 40; ++round) {
        const QString value = QString::number(1000 + round);
        const QByteArray bytes = store(1000 + round);
        const QString target = UserStoreFile();
        const QString written = inPlace ? target : target + ".new";
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        QVERIFY(file.flush());
        if (timeSetBack) QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        file.close();
        if (!inPlace) QVERIFY(std::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) == 0);
        QCOMPARE(Reading(kPrefs, "ThingToDo"), "OK: " + value);
    }
}

void TestRegistry::rereadByStampAndAge_data() {
    QTest::addColumn<qint64>("ageMs");        // of the file's times when it is read again
    QTest::addColumn<bool>("wholeSeconds");   // times as a file system of whole seconds keeps them
    QTest::addColumn<bool>("stampChanges");   // the second writing moves its status
    QTest::addColumn<QString>("seen");        // the value read after the second writing
    // Past the tick, a status alike is the same file; another status is read.
    QTest::newRow("past the tick, status alike") << qint64(5000) << false << false << "OK: 1111";
    QTest::newRow("past the tick, status moved") << qint64(5000) << false << true << "OK: 2222";
    // Within the tick, a status alike may hide a change: the bytes tell.
    QTest::newRow("within the tick, status alike") << qint64(10) << false << false << "OK: 2222";
    QTest::newRow("within the tick, status moved") << qint64(10) << false << true << "OK: 2222";
    QTest::newRow("a second old in whole seconds, status alike") << qint64(1000) << true << false << "OK: 2222";
}

// The store file read, then written again with other bytes of the same size
// behind the cache's back, its status (as the file system would give it)
// moved or left alike: the second read sees what the rule lets it see.
void TestRegistry::rereadByStampAndAge() {
    QFETCH(qint64, ageMs);
    QFETCH(bool, wholeSeconds);
    QFETCH(bool, stampChanges);
    QFETCH(QString, seen);
    test::ScratchStores stores(false, false);
    qint64 timesNs = (QDateTime::currentMSecsSinceEpoch() - ageMs) * 1000000;
    if (wholeSeconds) timesNs -= timesNs % 1000000000;
    StoreFileStamp stamp{true, 1, 1, 0, timesNs, timesNs};
    SetStoreStampReader([&stamp](const QString& fileName) {
        StoreFileStamp given = stamp;
        given.exists = QFile::exists(fileName);
        given.size = given.exists ? QFileInfo(fileName).size() : 0;
        return given;
    });
    const auto backToTheDisk = qScopeGuard([] { SetStoreStampReader({}); });
    const auto store = [](const QByteArray& value) {
        return "[Software\\Puckforge\\UserPrefs]\r\n\"ThingToDo\"=\"" + value + "\"\r\n";
    };
    PutStoreFile(store("1111"));
    QCOMPARE(Reading(kPrefs, "ThingToDo"), QString("OK: 1111"));
    PutStoreFile(store("2222"));
    if (stampChanges) ++stamp.inode;
    QCOMPARE(Reading(kPrefs, "ThingToDo"), seen);
}

// The child of the two-process test: prints ThingToDo and replaces it.
static int RunChild(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SetStoreFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const RegReading read = RegRetrieve(kPrefs, "ThingToDo");
    if (!read.ok()) return 2;
    printf("%s\n", qPrintable(read.value));
    return Write(kPrefs, "ThingToDo", "/tmp/drill.pfe") == "OK" ? 0 : 3;
}

int main(int argc, char* argv[]) {
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_registry.moc"
