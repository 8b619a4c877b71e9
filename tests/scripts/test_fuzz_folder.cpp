// The fuzzing runs' own folder of a user: made so that only its owner may
// enter it, and refused, untouched, when something else already has its name.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SourceFolder() { return QDir(QStringLiteral(PUCKFORGE_SOURCE_DATA_DIR "/..")).absolutePath(); }

struct Answer {
    int status;
    QString out, err;
};

Answer Run(QProcess& shell) {
    if (!shell.waitForFinished(10000)) return {-1, {}, {}};
    return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(shell.readAllStandardError()).trimmed()};
}

// own_fuzz_folder of fuzz/own_folder.sh, with `parent` in place of the user's cache folder.
Answer OwnFolder(const QString& parent) {
    QProcess shell;
    shell.start("bash", {"-c", "source \"$0\" && own_fuzz_folder \"$1\"", SourceFolder() + "/fuzz/own_folder.sh", parent});
    return Run(shell);
}

// own_fuzz_folder in an environment of the given HOME and XDG_CACHE_HOME ("-" leaves one out).
Answer OwnFolderFor(const QString& home, const QString& cache) {
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    if (home != "-") environment.insert("HOME", home);
    if (cache != "-") environment.insert("XDG_CACHE_HOME", cache);
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.start("bash", {"-c", "source \"$0\" && own_fuzz_folder", SourceFolder() + "/fuzz/own_folder.sh"});
    return Run(shell);
}

// The permission bits of the folder at `path`, the path itself not followed;
// -1 when no folder is there.
int FolderMode(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) return -1;
    return int(status.st_mode & 07777);
}

}  // namespace

class TestFuzzFolder : public QObject {
    Q_OBJECT

private slots:
    // Made with only its owner's rights, and found again as it is.
    void madeForItsOwnerAlone() {
        QTemporaryDir parent;
        const QString folder = parent.path() + "/puckforge-fuzz";
        for (int run = 0; run < 2; ++run) {
            const Answer answer = OwnFolder(parent.path());
            QCOMPARE(answer.status, 0);
            QCOMPARE(answer.out, folder);
            QCOMPARE(FolderMode(folder), 0700);
        }
    }

    // In the user's own cache folder, where no other user makes names: never
    // a name of the shared temporary folder that anyone may take first.
    void inTheUsersOwnCacheFolder_data() {
        QTest::addColumn<QString>("home");   // below the scratch folder; "-" for none
        QTest::addColumn<QString>("cache");  // XDG_CACHE_HOME, "<scratch>" for the scratch folder; "-" for none
        QTest::addColumn<QString>("folder");  // below the scratch folder
        QTest::newRow("the cache folder named") << "coach" << "<scratch>/cache" << "cache/puckforge-fuzz";
        QTest::newRow("the home's cache folder") << "coach" << "-" << "coach/.cache/puckforge-fuzz";
        QTest::newRow("a cache folder named relative is no folder") << "coach" << "cache" << "coach/.cache/puckforge-fuzz";
        QTest::newRow("a home with a blank and a colon") << "coach one:two" << "-" << "coach one:two/.cache/puckforge-fuzz";
    }
    void inTheUsersOwnCacheFolder() {
        QFETCH(QString, home);
        QFETCH(QString, cache);
        QFETCH(QString, folder);
        QTemporaryDir scratch;
        QVERIFY(QDir().mkpath(scratch.path() + "/" + home));
        cache.replace("<scratch>", scratch.path());
        const Answer answer = OwnFolderFor(scratch.path() + "/" + home, cache);
        QCOMPARE(answer.status, 0);
        QCOMPARE(answer.out, scratch.path() + "/" + folder);
        QCOMPARE(FolderMode(answer.out), 0700);
    }

    // HOME not set: the home the system gives the user.
    void withoutHomeTheUsersHomeOfTheSystem() {
        const passwd* user = getpwuid(getuid());
        const QString home = user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
        if (home.isEmpty() || home == "/") QSKIP("the system gives this user no home of its own");
        const Answer answer = OwnFolderFor("-", "-");
        QCOMPARE(answer.status, 0);
        QCOMPARE(answer.out, home + "/.cache/puckforge-fuzz");
        QCOMPARE(FolderMode(answer.out), 0700);
    }

    // Without a folder of the user's own, the reason is told and nothing is made.
    void noFolderOfTheUsersOwn_data() {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the root as home") << "/" << "set HOME (or XDG_CACHE_HOME) to a folder of yours";
        QTest::newRow("a home that cannot be written") << "<read-only>" << "cannot be written";
    }
    void noFolderOfTheUsersOwn() {
        QFETCH(QString, home);
        QFETCH(QString, reason);
        if (getuid() == 0 && home == "<read-only>") QSKIP("root writes into any folder");
        QTemporaryDir scratch;
        if (home == "<read-only>") {
            home = scratch.path() + "/locked";
            QVERIFY(QDir().mkpath(home));
            QVERIFY(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
        }
        const Answer answer = OwnFolderFor(home, "-");
        if (home.endsWith("/locked")) QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.out, QString());
        QVERIFY2(answer.err.contains(reason), qPrintable(answer.err));
    }

    void otherThingsAtItsNameAreRefused_data() {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link to a folder") << "link" << "it is a link";
        QTest::newRow("a file") << "file" << "it is not a folder";
        QTest::newRow("a folder others may enter") << "open folder" << "others may enter it (mode 755, not 700)";
    }

    // Nothing written through what was there, nothing removed.
    void otherThingsAtItsNameAreRefused() {
        QFETCH(QString, planted);
        QFETCH(QString, reason);
        QTemporaryDir parent;
        const QString folder = parent.path() + "/puckforge-fuzz";
        const QString target = parent.path() + "/elsewhere";
        QVERIFY(QDir().mkpath(target));
        if (planted == "link") {
            QVERIFY(QFile::link(target, folder));
        } else if (planted == "file") {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                      QFile::ExeOther));
        }
        const Answer answer = OwnFolder(parent.path());
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.out, QString());
        QVERIFY2(answer.err.contains(folder + " cannot be used: " + reason + "."), qPrintable(answer.err));
        QVERIFY(QDir(target).isEmpty());
        QCOMPARE(QFileInfo(folder).isSymLink(), planted == "link");
    }
};

QTEST_GUILESS_MAIN(TestFuzzFolder)
#include "test_fuzz_folder.moc"
