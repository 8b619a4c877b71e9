// The settings store: answers, key rules, and two processes sharing it.
#include "platform/registry.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

using namespace pf;

namespace {
const QString kPrefs = "HKEY_CURRENT_USER\\Software\\Puckforge\\UserPrefs\\";

QString Write(const QString& key, const QString& name, const QString& value) {
    gRegKey = key;
    gRegValueName = name;
    gRegValue = value;
    return RegAdd();
}

QString Read(const QString& key, const QString& name) {
    gRegKey = key;
    gRegValueName = name;
    return RegRetrieve();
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
    QCOMPARE(Read(key, name), status);
    QCOMPARE(gRegValue, value);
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
    QCOMPARE(Read(kPrefs, "Odd \"name\" = [1]"), QString("OK"));
    QCOMPARE(gRegValue, text);
    // A text ends at its first NUL character, as a C string would.
    QCOMPARE(Write(kPrefs, "WithNul", QString("abc") + QChar(0) + "def"), QString("OK"));
    Read(kPrefs, "WithNul");
    QCOMPARE(gRegValue, QString("abc"));
}

void TestRegistry::valueNamesIgnoreCase() {
    test::ScratchStores stores;
    Write(kPrefs, "ArrowAngle", "20");
    Write(kPrefs, "arrowangle", "25");
    QCOMPARE(Read(kPrefs, "ARROWANGLE"), QString("OK"));
    QCOMPARE(gRegValue, QString("25"));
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
    QCOMPARE(Read(kPrefs, "ThingToDo"), QString("OK"));
    QCOMPARE(gRegValue, QString("/tmp/drill.pfe"));
}

// The child of the two-process test: prints ThingToDo and replaces it.
static int RunChild(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SetStoreFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (Read(kPrefs, "ThingToDo") != "OK") return 2;
    printf("%s\n", qPrintable(gRegValue));
    return Write(kPrefs, "ThingToDo", "/tmp/drill.pfe") == "OK" ? 0 : 3;
}

int main(int argc, char* argv[]) {
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_registry.moc"
