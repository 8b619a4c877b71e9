// Saving a file whole: the new file beside the target, and the leftovers of
// saves that were killed half-way, which the next save of that target removes.
#include "platform/file_save.h"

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
    // What killed saves of drill files leave: Qt's, the zip layer's and libzip's
    // new files, of this drill and of a new drill whose number no save takes again.
    const QStringList leftovers = {"PFDR1.tth.Ab3dE9", ".PFDR1.tth.x1Y2z3", ".PFDR1.tth.x1Y2z3.QQ77ab",
                                   ".PFDR17.tth.obhrqw.v4jxc5", "PFDBInfo.tth.Zz12Yy"};
    // Files that only look alike, and the leftovers of files of another kind.
    const QStringList kept = {"PFDR1.tth", "PFDR10.tth", "PFDR1.tth.bak", "PFDR1.tth.Ab3dE", "PFDR1.tth.lock",
                              ".PFDR1.tth.x1Y2z3.Q", "PFDR1.tth.Ab3dE9.old", "Logo.bmp.Ab3dE9",
                              ".HKEY_CURRENT_USER.reg.x1Y2z3", "tth.Ab3dE9"};
    for (const QString& name : leftovers + kept) Touch(folder + "/" + name);
    QVERIFY(SaveWholeFile(folder + "/PFDR1.tth", "drill"));
    QStringList expected = kept;
    expected.sort();
    QStringList left = Entries(folder);
    left.sort();
    QCOMPARE(left, expected);
    // Names with characters a pattern would take for its own.
    Touch(folder + "/(a+b).tth.Zz9Zz9");
    RemoveSaveLeftovers(folder + "/(a+b).tth");
    QVERIFY(!QFile::exists(folder + "/(a+b).tth.Zz9Zz9"));
}

void TestFileSave::newFileBesideKeepsPermissions() {
    QTemporaryDir dir;
    const QString target = dir.path() + "/HKEY_CURRENT_USER.reg";
    const QString fresh = NewFileBeside(target);
    QVERIFY(fresh.startsWith(dir.path() + "/.HKEY_CURRENT_USER.reg."));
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
