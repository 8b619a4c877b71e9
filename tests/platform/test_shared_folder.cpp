// Folders and files made in a folder its group shares stay the group's to
// write whatever the umask; private and sticky folders change nothing.
#include "platform/file_save.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pf;

namespace {

// The rights as `ls` would show them in octal ("2775"), "none" when there is no entry.
QString ModeOf(const QString& path) {
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? QString::number(info.st_mode & 07777, 8)
                                                                   : QString("none");
}

gid_t GroupOf(const QString& path) {
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_gid : gid_t(-1);
}

// A group of the tester's own, or, for root, any other.
gid_t OtherGroup() { return geteuid() == 0 ? gid_t(54320) : getegid(); }

}  // namespace

class TestSharedFolder : public QObject {
    Q_OBJECT
private slots:
    void init() {
        oldMask_ = umask(022);
        root_ = std::make_unique<QTemporaryDir>();
        parent_ = root_->path() + "/parent";
        QVERIFY(QDir().mkpath(parent_));
        QCOMPARE(chown(QFile::encodeName(parent_).constData(), uid_t(-1), OtherGroup()), 0);
    }
    void cleanup() {
        root_.reset();
        umask(oldMask_);
    }

    // Every level made takes the rights the parent's sharing asks for; a
    // folder that was there keeps its own.
    void foldersMade_data() {
        QTest::addColumn<int>("parentMode");
        QTest::addColumn<int>("madeMode");  // of each folder made
        QTest::newRow("shared, set-group-ID") << 02775 << 02775;
        QTest::newRow("shared, its group only") << 02770 << 02775;
        QTest::newRow("group-writable without set-group-ID") << 0775 << 02775;
        QTest::newRow("private") << 0755 << 0755;
        QTest::newRow("private to its owner") << 0700 << 0755;
        QTest::newRow("sticky, open to everyone") << 01777 << 0755;
    }
    void foldersMade() {
        QFETCH(int, parentMode);
        QFETCH(int, madeMode);
        QCOMPARE(chmod(QFile::encodeName(parent_).constData(), mode_t(parentMode)), 0);
        QVERIFY(QDir().mkdir(parent_ + "/before"));
        const QString before = ModeOf(parent_ + "/before");
        QVERIFY(MakeFolders(parent_ + "/DrillDB/PFDB1Fld"));
        MakeFolderOrRaise(parent_ + "/Templates/bmp");
        QVERIFY(MakeFolders(parent_ + "/before"));
        QCOMPARE(ModeOf(parent_ + "/before"), before);
        for (const char* made : {"/DrillDB", "/DrillDB/PFDB1Fld", "/Templates", "/Templates/bmp"}) {
            QCOMPARE(ModeOf(parent_ + made), QString::number(madeMode, 8));
            if (madeMode & S_ISGID) QCOMPARE(GroupOf(parent_ + made), OtherGroup());
        }
        QVERIFY(MakeFolders(parent_ + "/Templates"));  // there already
        QVERIFY(!MakeFolders(QString()));
    }

    // A file saved there, new or over an older one of the owner's rights only.
    void filesSaved_data() {
        QTest::addColumn<int>("parentMode");
        QTest::addColumn<bool>("groupWrites");
        QTest::newRow("shared") << 02775 << true;
        QTest::newRow("private") << 0755 << false;
        QTest::newRow("sticky") << 01777 << false;
    }
    void filesSaved() {
        QFETCH(int, parentMode);
        QFETCH(bool, groupWrites);
        QCOMPARE(chmod(QFile::encodeName(parent_).constData(), mode_t(parentMode)), 0);
        const QString older = parent_ + "/PFDBAll.tth";
        QVERIFY(SaveWholeFile(older, "old"));
        QCOMPARE(chmod(QFile::encodeName(older).constData(), 0600), 0);
        QVERIFY(SaveWholeFile(older, "new"));
        QVERIFY(SaveWholeFile(parent_ + "/practFil.tth", "new"));
        QVERIFY(CopyFileShared(parent_ + "/practFil.tth", parent_ + "/Templates/copy.pft"));
        for (const char* name : {"/PFDBAll.tth", "/practFil.tth", "/Templates/copy.pft"}) {
            const uint mode = ModeOf(parent_ + name).toUInt(nullptr, 8);
            QCOMPARE(bool(mode & S_IRGRP) && bool(mode & S_IWGRP), groupWrites);
            QVERIFY(mode & S_IWUSR);
            if (groupWrites) QCOMPARE(GroupOf(parent_ + name), OtherGroup());
        }
    }

    // A lock taken there (the library's, a settings file's) is the group's to
    // write while it is held, so that another coach can take it over should
    // the program holding it be killed.
    void locksTaken_data() { filesSaved_data(); }
    void locksTaken() {
        QFETCH(int, parentMode);
        QFETCH(bool, groupWrites);
        QCOMPARE(chmod(QFile::encodeName(parent_).constData(), mode_t(parentMode)), 0);
        QLockFile lock(parent_ + "/Library.lock");
        QVERIFY(TryLockShared(lock, 0));
        const uint mode = ModeOf(lock.fileName()).toUInt(nullptr, 8);
        QCOMPARE(bool(mode & S_IRGRP) && bool(mode & S_IWGRP), groupWrites);
        QLockFile second(lock.fileName());
        QVERIFY(!TryLockShared(second, 0));
    }

    // A link is never followed: what it points to keeps its rights.
    void linkLeftAlone() {
        QCOMPARE(chmod(QFile::encodeName(parent_).constData(), 02775), 0);
        const QString target = root_->path() + "/elsewhere";
        QVERIFY(QDir().mkdir(target));
        QCOMPARE(chmod(QFile::encodeName(target).constData(), 0700), 0);
        QVERIFY(QFile::link(target, parent_ + "/link"));
        ShareWithFolderGroup(parent_ + "/link");
        QCOMPARE(ModeOf(target), QString("700"));
    }

private:
    std::unique_ptr<QTemporaryDir> root_;
    QString parent_;
    mode_t oldMask_ = 022;
};

QTEST_MAIN(TestSharedFolder)
#include "test_shared_folder.moc"
