// Saving a file whole: the new file beside the target, a save that fails at
// its flush or close (a full disk, a folder turned read-only) and leaves the
// old file whole, and the leftovers of saves that were killed half-way, which
// the next save of that target removes and no user's file is taken for.
#include "platform/file_save.h"

#include "core/run_time_error.h"
#include "platform/zip_archive.h"
#include "small_file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pf;

namespace {

void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

class TestFileSave : public QObject {
    Q_OBJECT
private slots:
    void saveWritesTheWholeFile();
    void nextSaveRemovesLeftovers();
    void failedSaveLeavesTheOldFileWhole_data();
    void failedSaveLeavesTheOldFileWhole();
    void fullFileSystem_data();
    void fullFileSystem();
    void newFileBesideKeepsPermissions();
};

void TestFileSave::saveWritesTheWholeFile() {
    QTemporaryDir dir;
    const QString target = dir.path() + "/PFDBInfo.tth";
    QVERIFY(SaveWholeFile(target, "first"));
    QVERIFY(SaveWholeFile(target, "second, longer"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second, longer"));
    QCOMPARE(Entries(dir.path()), QStringList{"PFDBInfo.tth"});
    QVERIFY(!SaveWholeFile(dir.path() + "/missing/folder.tth", "x"));
}

void TestFileSave::nextSaveRemovesLeftovers() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    // What killed saves of drill files leave: the save's and libzip's new files,
    // of this drill and of a new drill whose number no save takes again.
    const QStringList leftovers = {".PFDR1.tth.pf-save-x1Y2z3", ".PFDR1.tth.pf-save-x1Y2z3.QQ77ab",
                                   ".PFDR17.tth.pf-save-obhrqw.v4jxc5", ".PFDBInfo.tth.pf-save-Zz12Yy"};
    // The user's own files, names that only look alike, and the leftovers of files of another kind.
    const QStringList kept = {"PFDR1.tth", "PFDR10.tth", "PFDR1.tth.backup", "PFDBAll.tth.backup", "PInf1.tth.backup",
                              "PFDR1.tth.Ab3dE9", ".PFDR1.tth.x1Y2z3", ".PFDR1.tth.pf-save-x1Y2z",
                              ".PFDR1.tth.pf-save-x1Y2z3.Q", "PFDR1.tth.pf-save-x1Y2z3", "PFDR1.tth.lock",
                              ".HKEY_CURRENT_USER.reg.pf-save-x1Y2z3", "tth.pf-save-Ab3dE9"};
    for (const QString& name : leftovers + kept) Touch(folder + "/" + name);
    QVERIFY(SaveWholeFile(folder + "/PFDR1.tth", "drill"));
    QStringList expected = kept;
    expected.sort();
    QStringList left = Entries(folder);
    left.sort();
    QCOMPARE(left, expected);
    // Names with characters a pattern would take for its own, and a line end in a name.
    Touch(folder + "/.(a+b).tth.pf-save-Zz9Zz9");
    Touch(folder + "/.(a+b).tth.pf-save-Zz9Zz9\n");
    RemoveSaveLeftovers(folder + "/(a+b).tth");
    QVERIFY(!QFile::exists(folder + "/.(a+b).tth.pf-save-Zz9Zz9"));
    QVERIFY(QFile::exists(folder + "/.(a+b).tth.pf-save-Zz9Zz9\n"));
}

void TestFileSave::failedSaveLeavesTheOldFileWhole_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("error");
    QTest::newRow("no space left") << int(SaveFailure::NoSpace) << 61;
    QTest::newRow("folder turned read-only") << int(SaveFailure::NoAccess) << 70;
}

void TestFileSave::failedSaveLeavesTheOldFileWhole() {
    QFETCH(int, failure);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString target = dir.path() + "/PFDBInfo.tth";
    QVERIFY(SaveWholeFile(target, "the old catalogue"));
    QStringList asked;
    SetSaveFault([&](const QString& path) {
        asked << path;
        return SaveFailure(failure);
    });
    // A few bytes, as a full disk takes them into a buffer and fails at the close.
    QCOMPARE(int(SaveFile(target, "new")), failure);
    QCOMPARE(asked, QStringList{target});
    int raised = 0;
    try {
        SaveWholeFileOrRaise(target, "new");
    } catch (const RunTimeError& e) {
        raised = e.number();
        QVERIFY(e.description().endsWith(target));
    }
    QCOMPARE(raised, error);
    // A zip writer's complete new file is not renamed over the target either.
    const QString zipped = NewFileBeside(target);
    QCOMPARE(int(ReplaceWithNewFile(zipped, target)), failure);
    SetSaveFault(nullptr);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the old catalogue"));
    QCOMPARE(Entries(dir.path()), QStringList{"PFDBInfo.tth"});
}

// The real thing where a small file system can be mounted (root, no container
// rule against it): a save on a full disk reports no space, whether no byte is
// left or a few pages (the write is cut short, which carries no reason of its
// own), and the old file stays whole; a working copy written in place is
// refused as a full disk too, and none of it is left.
void TestFileSave::fullFileSystem_data() {
    QTest::addColumn<bool>("workingCopy");
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("save, nothing free") << false << 0;
    QTest::newRow("save, 4 KB free") << false << 4096;
    QTest::newRow("save, 12 KB free") << false << 12288;
    QTest::newRow("working copy, nothing free") << true << 0;
    QTest::newRow("working copy, 4 KB free") << true << 4096;
}

void TestFileSave::fullFileSystem() {
    QFETCH(bool, workingCopy);
    QFETCH(int, freeBytes);
    QTemporaryDir dir;
    const QString mount = dir.path() + "/small";
    test::SmallFileSystem disk(mount, "256k");
    if (!disk.Mounted()) QSKIP("no small file system can be mounted here; the save fault above stands in for it");
    const QString target = mount + "/practFil.tth";
    QVERIFY(SaveWholeFile(target, "4.17\r\n\r\n"));
    disk.Fill(freeBytes);
    const QByteArray larger(64 * 1024, 'p');
    if (workingCopy) {
        const QString copy = mount + "/Ar1Dr.tth";
        int number = 0;
        try {
            WriteWorkingCopy(copy, larger);
        } catch (const RunTimeError& error) {
            number = error.number();
        }
        QCOMPARE(number, 61);
        QCOMPARE(QFileInfo(copy).size(), 0);
        return;
    }
    QCOMPARE(int(SaveFile(target, larger)), int(SaveFailure::NoSpace));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("4.17\r\n\r\n"));
    QCOMPARE(Entries(mount), (QStringList{".filler", "practFil.tth"}));
}

void TestFileSave::newFileBesideKeepsPermissions() {
    QTemporaryDir dir;
    const QString target = dir.path() + "/HKEY_CURRENT_USER.reg";
    const QString fresh = NewFileBeside(target);
    QVERIFY(fresh.startsWith(dir.path() + "/.HKEY_CURRENT_USER.reg.pf-save-"));
    QVERIFY(QFile::exists(fresh));
    QVERIFY(QFile::permissions(fresh) & QFileDevice::ReadOther);
    Touch(target);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString second = NewFileBeside(target);
    QVERIFY(second != fresh);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QCOMPARE(QFile::permissions(second) & (owner | QFileDevice::ReadGroup | QFileDevice::ReadOther), owner);
    // The next save removes both.
    RemoveSaveLeftovers(target);
    QCOMPARE(Entries(dir.path()), QStringList{"HKEY_CURRENT_USER.reg"});
}

QTEST_GUILESS_MAIN(TestFileSave)
#include "test_file_save.moc"
