// The benchmarks' check run from checkouts whose paths hold blanks, quotes
// and letters beyond ASCII: every program it lists runs, and one that fails
// is told by its name.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString SourceFolder() { return QDir(QStringLiteral(PUCKFORGE_SOURCE_DATA_DIR "/..")).absolutePath(); }

// A stand-in benchmark program: prints one result line and exits with `status`.
void PutProgram(const QString& path, int status) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho 'BM_Stand_In   1.00 ns   1.00 ns   100'\nexit " + QByteArray::number(status) + "\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void PutFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct CheckRun {
    int status;
    QString output;
};

CheckRun RunCheck(const QString& root) {
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start("bash", {root + "/scripts/bench-check", "--no-build"});
    if (!check.waitForFinished(60000)) return {-1, {}};
    return {check.exitCode(), QString::fromUtf8(check.readAll())};
}

}  // namespace

class TestBenchCheck : public QObject {
    Q_OBJECT

private slots:
    void checkoutPaths_data() {
        QTest::addColumn<QString>("checkout");
        QTest::newRow("blanks") << "clone one/puck forge";
        QTest::newRow("quotes") << "the coach's \"clone\"";
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Entraîneur/équipe");
        QTest::newRow("plain") << "puckforge";
    }

    // A checkout holding the check and a build folder whose list names two
    // programs in it, one of which fails.
    void checkoutPaths() {
        QFETCH(QString, checkout);
        QTemporaryDir scratch;
        const QString root = scratch.path() + "/" + checkout;
        QVERIFY(QDir().mkpath(root + "/scripts") && QDir().mkpath(root + "/build/bench programs"));
        QVERIFY(QFile::copy(SourceFolder() + "/scripts/bench-check", root + "/scripts/bench-check"));
        const QString passing = root + "/build/bench programs/bench passing";
        const QString failing = root + "/build/bench programs/bench failing";
        PutProgram(passing, 0);
        PutProgram(failing, 3);
        PutFile(root + "/build/CMakeCache.txt", "CMAKE_HOME_DIRECTORY:INTERNAL=" + root.toUtf8() + "\n");
        PutFile(root + "/build/benchmarks.txt", (passing + "\n" + failing + "\n").toUtf8());
        const CheckRun run = RunCheck(root);
        QVERIFY2(run.output.contains("bench bench passing: 1 benchmarks ran"), qPrintable(run.output));
        QVERIFY2(run.output.contains("bench bench failing: FAILED, exit status 3"), qPrintable(run.output));
        QCOMPARE(run.status, 1);
    }

    // Without a build to run, the check says what is missing: never blames
    // google-benchmark for a build that was not made.
    void whatIsMissingIsNamed_data() {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("told");
        QTest::newRow("no build folder") << "none" << "there is no build in build/";
        QTest::newRow("an empty build folder") << "empty" << "there is no build in build/";
        QTest::newRow("a build without google-benchmark") << "configured" << "google-benchmark was not found";
        QTest::newRow("benchmarks listed, not built") << "listed" << "build/bench 1 is not built";
    }
    void whatIsMissingIsNamed() {
        QFETCH(QString, build);
        QFETCH(QString, told);
        QTemporaryDir scratch;
        const QString root = scratch.path() + "/clone one";
        QVERIFY(QDir().mkpath(root + "/scripts"));
        QVERIFY(QFile::copy(SourceFolder() + "/scripts/bench-check", root + "/scripts/bench-check"));
        if (build != "none") QVERIFY(QDir().mkpath(root + "/build"));
        if (build == "configured" || build == "listed") PutFile(root + "/build/CMakeCache.txt", "benchmark_DIR:PATH=\n");
        if (build == "listed") PutFile(root + "/build/benchmarks.txt", (root + "/build/bench 1\n").toUtf8());
        const CheckRun run = RunCheck(root);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.output.contains(told), qPrintable(run.output));
        QCOMPARE(run.output.contains("google-benchmark"), build == "configured");
    }
};

QTEST_GUILESS_MAIN(TestBenchCheck)
#include "test_bench_check.moc"
