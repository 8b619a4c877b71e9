// Scratch folders: each running program has its own, and the folders that
// killed or crashed programs left behind are removed when the next one starts.
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/time.h>

using namespace pf;

class TestScratchFolders : public QObject {
    Q_OBJECT
private slots:
    void abandonedFoldersAreRemoved();
};

void TestScratchFolders::abandonedFoldersAreRemoved() {
    // Made before the program's scratch folder, so it is removed after it.
    static QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toUtf8());
    const QString own = ScratchFolder();
    QVERIFY(own.startsWith(temp.path() + "/Puckforge-"));
    QVERIFY(QFile::exists(own + "/owner.lock"));

    // A program that ended: its process number is free again.
    QProcess ended;
    ended.start("true", {});
    QVERIFY(ended.waitForFinished(10000));
    const qint64 gone = ended.processId() != 0 ? ended.processId() : 999999;
    const QString abandoned = temp.path() + "/Puckforge-Ab12Cd";
    QDir().mkpath(abandoned + "/sub");
    QFile lock(abandoned + "/owner.lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(gone) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile drill(abandoned + "/Ar31Dr.tth");
    QVERIFY(drill.open(QIODevice::WriteOnly));
    drill.close();
    // One still being made (no lock yet), one a program killed before its lock
    // left empty an hour ago, one as old that holds a file, and a folder of
    // another kind.
    const QString unlocked = temp.path() + "/Puckforge-Zz98Yy";
    QDir().mkpath(unlocked);
    const QString leftEmpty = temp.path() + "/Puckforge-Em76Pt";
    QDir().mkpath(leftEmpty);
    const QString oldWithFile = temp.path() + "/Puckforge-Fi54Le";
    QDir().mkpath(oldWithFile);
    QFile kept(oldWithFile + "/kept");
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    // Killed between making its lock and writing its owner in it, an hour ago
    // and just now.
    const QString ownerless = temp.path() + "/Puckforge-No32Ow";
    QDir().mkpath(ownerless);
    QFile emptyLock(ownerless + "/owner.lock");
    QVERIFY(emptyLock.open(QIODevice::WriteOnly));
    emptyLock.close();
    const QString beingLocked = temp.path() + "/Puckforge-Be10Lk";
    QDir().mkpath(beingLocked);
    QFile newLock(beingLocked + "/owner.lock");
    QVERIFY(newLock.open(QIODevice::WriteOnly));
    newLock.close();
    const timeval anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    for (const QString& path : {leftEmpty, oldWithFile, ownerless + "/owner.lock"})
        QCOMPARE(utimes(QFile::encodeName(path).constData(), anHourAgo), 0);
    const QString other = temp.path() + "/Puckforge-notours";
    QDir().mkpath(other);

    RemoveAbandonedScratchFolders();
    QVERIFY(!QFile::exists(abandoned));
    // Emptying the program's own folder keeps its lock.
    ClearScratchFolder();
    QVERIFY(QFile::exists(own + "/owner.lock"));
    QVERIFY(QFile::exists(unlocked));
    QVERIFY(!QFile::exists(leftEmpty));
    QVERIFY(!QFile::exists(ownerless));
    QVERIFY(QFile::exists(beingLocked + "/owner.lock"));
    QVERIFY(QFile::exists(oldWithFile + "/kept"));
    QVERIFY(QFile::exists(other));
    qunsetenv("TMPDIR");
}

QTEST_GUILESS_MAIN(TestScratchFolders)
#include "test_scratch_folders.moc"
