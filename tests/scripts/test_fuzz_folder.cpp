// The fuzzing runs' own folder of a user: made so that only its owner may
// enter it, and refused, untouched, when something else already has its name.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SourceFolder() { return QDir(QStringLiteral(PUCKFORGE_SOURCE_DATA_DIR "/..")).absolutePath(); }

struct Answer {
    int status;
    QString out, err;
};

// own_fuzz_folder of fuzz/own_folder.sh, with `parent` in place of /tmp.
Answer OwnFolder(const QString& parent) {
    QProcess shell;
    shell.start("bash", {"-c", "source \"$0\" && own_fuzz_folder \"$1\"", SourceFolder() + "/fuzz/own_folder.sh", parent});
    if (!shell.waitForFinished(10000)) return {-1, {}, {}};
    return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(shell.readAllStandardError()).trimmed()};
}

}  // namespace

class TestFuzzFolder : public QObject {
    Q_OBJECT

private slots:
    // Made with only its owner's rights, and found again as it is.
    void madeForItsOwnerAlone() {
        QTemporaryDir parent;
        const QString folder = parent.path() + "/puckforge-fuzz-" + QString::number(getuid());
        for (int run = 0; run < 2; ++run) {
            const Answer answer = OwnFolder(parent.path());
            QCOMPARE(answer.status, 0);
            QCOMPARE(answer.out, folder);
            struct stat status {};
            QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
        }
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
        const QString folder = parent.path() + "/puckforge-fuzz-" + QString::number(getuid());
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
