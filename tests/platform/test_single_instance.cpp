// The single-instance test: a lock file of the user's own, beside his
// settings; and the library's lock in the program folder, one program at a time.
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/shared_folder.h"
#include "platform/single_instance.h"
#include "test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace pf;

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        ReleaseInstanceLock();
        ReleaseLibraryLock();
    }

    void firstInstanceTakesTheLock() {
        test::ScratchStores stores;
        QVERIFY(!PrevInstance());
        QVERIFY(!PrevInstance());  // asking again in the same instance changes nothing
        QLockFile second(InstanceLockPath());
        QVERIFY(!second.tryLock(0));
        ReleaseInstanceLock();
        QVERIFY(second.tryLock(0));
    }

    void lockHeldElsewhere() {
        test::ScratchStores stores;
        QLockFile first(InstanceLockPath());
        QVERIFY(first.tryLock(0));
        QVERIFY(PrevInstance());
    }

    // A lock in the shared program folder (another coach's program of an
    // older version, running) is no lock of this user's.
    void lockInTheProgramFolderStopsNothing() {
        test::ScratchStores stores;
        QLockFile otherCoach(ProgramFolder() + "/Puckforge.lock");
        QVERIFY(otherCoach.tryLock(0));
        QVERIFY(!PrevInstance());
    }

    // An instance that crashed leaves its lock file behind: it must not block
    // every later start.
    void lockOfAProcessThatIsGone() {
        test::ScratchStores stores;
        QFile stale(InstanceLockPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                    QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        QVERIFY(!PrevInstance());
    }

    // The library's lock: taken by the first program, asked again without
    // harm, named by its owner while another program holds it, and taken
    // over from a program that is gone.
    void libraryLock() {
        test::ScratchStores stores;
        const QString path = ProgramFolder() + "/Library.lock";
        QCOMPARE(TakeLibraryLock(ProgramFolder()), std::nullopt);
        QCOMPARE(TakeLibraryLock(ProgramFolder()), std::nullopt);
        QLockFile other(path);
        QVERIFY(!other.tryLock(0));
        ReleaseLibraryLock();
        QVERIFY(other.tryLock(0));
        QCOMPARE(TakeLibraryLock(ProgramFolder()), std::optional(QFileInfo(path).owner()));
        QVERIFY(!QFileInfo(path).owner().isEmpty());
        other.unlock();
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                    QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        QCOMPARE(TakeLibraryLock(ProgramFolder()), std::nullopt);
    }

    // A lock file that names no process (empty after a power cut, garbage)
    // stops no start once it is older than a program needs to write one;
    // a fresh one, or one a live program keeps locked, still holds.
    void unreadableLockFile_data() {
        QTest::addColumn<bool>("library");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("heldOpen");
        QTest::addColumn<bool>("taken");
        for (const bool library : {false, true}) {
            const char* kind = library ? "library" : "instance";
            QTest::addRow("%s, empty, old", kind) << library << QByteArray() << 3600 << false << true;
            QTest::addRow("%s, garbage, old", kind) << library << QByteArray("\x01garbage\n") << 60 << false << true;
            QTest::addRow("%s, empty, fresh", kind) << library << QByteArray() << 0 << false << false;
            QTest::addRow("%s, garbage, old, locked by a live program", kind)
                << library << QByteArray("garbage") << 3600 << true << false;
        }
    }
    void unreadableLockFile() {
        QFETCH(bool, library);
        QFETCH(QByteArray, contents);
        QFETCH(int, ageSeconds);
        QFETCH(bool, heldOpen);
        QFETCH(bool, taken);
        test::ScratchStores stores;
        MakeFolders(UserStoreFolder());
        const QString path = library ? ProgramFolder() + "/Library.lock" : InstanceLockPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        if (heldOpen) QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        const bool took = library ? !TakeLibraryLock(ProgramFolder()) : !PrevInstance();
        ::close(fd);
        QCOMPARE(took, taken);
    }

    // A lock whose process now runs another program (its number given to a
    // new process) was left by a program that is gone: taken over, also when
    // its file may not be written. One naming a process of this very program,
    // or taken on another computer, still holds.
    void lockOfAProcessRunningAnotherProgram_data() {
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("thisProgram");
        QTest::addColumn<bool>("otherComputer");
        QTest::addColumn<bool>("taken");
        for (const bool library : {false, true}) {
            const char* kind = library ? "library" : "instance";
            QTest::addRow("%s, another program", kind) << library << false << false << true;
            QTest::addRow("%s, this program", kind) << library << true << false << false;
            QTest::addRow("%s, another program of another computer", kind) << library << false << true << false;
        }
    }
    void lockOfAProcessRunningAnotherProgram() {
        QFETCH(bool, library);
        QFETCH(bool, thisProgram);
        QFETCH(bool, otherComputer);
        QFETCH(bool, taken);
        test::ScratchStores stores;
        MakeFolders(UserStoreFolder());
        QProcess other;
        qint64 pid = QCoreApplication::applicationPid();
        if (!thisProgram) {
            other.start("sleep", {"600"});
            QVERIFY(other.waitForStarted(20000));
            pid = other.processId();
        }
        const QString path = library ? ProgramFolder() + "/Library.lock" : InstanceLockPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(pid) + "\n" +
                   QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + "\n" +
                   (otherComputer ? QByteArray("another-computer") : QSysInfo::machineHostName().toUtf8()) + "\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const bool took = library ? !TakeLibraryLock(ProgramFolder()) : !PrevInstance();
        other.kill();
        other.waitForFinished(20000);
        QCOMPARE(took, taken);
    }

    // A program folder where no lock can be made stops no start.
    void libraryLockOfAFolderThatCannotHoldOne() {
        QCOMPARE(TakeLibraryLock("/proc/no such folder"), std::nullopt);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
