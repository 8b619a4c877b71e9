// The write seam: every change the program makes to the file system goes
// through the few helpers of the file layer, each asking the write fault
// first. A write made to fail fails as the disk would have failed it and leaves
// what was there as it was; the Nth write fails and only it; and no call of
// the program's source writes, renames, removes or makes a folder past them.
#include "platform/file_writes.h"

#include "core/run_time_error.h"
#include "platform/file_save.h"
#include "platform/shared_folder.h"
#include "platform/zip_archive.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace pf;

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file and folder under `root` with its content, as a test compares them.
QMap<QString, QByteArray> Tree(const QString& root) {
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree[QDir(root).relativeFilePath(path)] = it.fileInfo().isDir() ? QByteArray("<folder>") : Read(path);
    }
    return tree;
}

// Answers `fault` for the first write of that kind, lets every other through.
struct FirstOfKind {
    WriteKind kind;
    WriteFault fault;
    int asked = 0;
    FirstOfKind(WriteKind k, WriteFault f) : kind(k), fault(f) {
        SetWriteFaults([this](WriteKind k, const QString&) { return k == kind && asked++ == 0 ? fault : WriteFault::None; });
    }
    ~FirstOfKind() { SetWriteFaults(nullptr); }
};

// Runs a write; true when it told its failure (false answered or an error raised).
bool Fails(const std::function<bool()>& write) {
    try {
        return !write();
    } catch (const RunTimeError&) {
        return true;
    }
}

QString SourceRoot() { return QDir(PUCKFORGE_SOURCE_DATA_DIR "/../src").canonicalPath(); }

}  // namespace

class TestFileWrites : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetWriteFaults(nullptr); }
    void aFailedWriteLeavesWhatWasThere_data();
    void aFailedWriteLeavesWhatWasThere();
    void aShortWriteLeavesNoHalfFile_data();
    void aShortWriteLeavesNoHalfFile();
    void theNthWriteFailsAlone();
    void everyWriteOfTheProgramGoesThroughTheSeam();
};

// Each helper of the seam, on a folder holding an old file and an old archive:
// made to fail, it tells it, and the folder is as it was.
void TestFileWrites::aFailedWriteLeavesWhatWasThere_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("write");
    const struct {
        WriteKind kind;
        const char* write;
    } writes[] = {
        {WriteKind::File, "save"},          {WriteKind::WorkingCopy, "working copy"}, {WriteKind::Archive, "archive"},
        {WriteKind::Folder, "folder"},      {WriteKind::Folder, "unique folder"},     {WriteKind::Copy, "copy"},
        {WriteKind::Rename, "rename"},      {WriteKind::Remove, "remove"},            {WriteKind::Remove, "remove folder"},
    };
    for (const auto& w : writes)
        for (const WriteFault fault : {WriteFault::NoSpace, WriteFault::NoAccess})
            QTest::addRow("%s, %s", w.write, fault == WriteFault::NoSpace ? "no room" : "no right")
                << int(w.kind) << int(fault) << QString(w.write);
}

void TestFileWrites::aFailedWriteLeavesWhatWasThere() {
    QFETCH(int, kind);
    QFETCH(int, fault);
    QFETCH(QString, write);
    QTemporaryDir dir;
    const QString root = dir.path();
    Put(root + "/old.tth", "old file");
    QVERIFY(QDir().mkdir(root + "/old folder"));
    Put(root + "/old folder/inside.tth", "inside");
    {
        ZipArchive zip;
        zip.NewZip(root + "/old.pfe");
        zip.AppendData("data", "old archive");
        zip.WriteZip();
    }
    const QMap<QString, QByteArray> before = Tree(root);
    const std::map<QString, std::function<bool()>> writes = {
        {"save", [&] { return SaveWholeFile(root + "/old.tth", "new file"); }},
        {"working copy", [&] { WriteWorkingCopy(root + "/old.tth", "new working copy"); return true; }},
        {"archive", [&] {
             ZipArchive zip;
             zip.NewZip(root + "/old.pfe");
             zip.AppendData("data", "new archive");
             zip.WriteZip();
             return true;
         }},
        {"folder", [&] { return MakeFolders(root + "/new/folder"); }},
        {"unique folder", [&] { return !MakeUniqueFolder(root + "/new-XXXXXX").isEmpty(); }},
        {"copy", [&] { return CopyFileShared(root + "/old.tth", root + "/copy.tth"); }},
        {"rename", [&] { return RenameEntry(root + "/old.tth", root + "/renamed.tth"); }},
        {"remove", [&] { return RemoveFile(root + "/old.tth"); }},
        {"remove folder", [&] { return RemoveFolder(root + "/old folder"); }},
    };
    FirstOfKind failing{WriteKind(kind), WriteFault(fault)};
    QVERIFY(Fails(writes.at(write)));
    QCOMPARE(failing.asked, 1);
    // A working copy is written in place: a failed one is left empty, never half written.
    QMap<QString, QByteArray> expected = before;
    if (write == "working copy") expected["old.tth"] = "";
    QCOMPARE(Tree(root), expected);
}

// A write cut short: the saved file and the archive stay as they were, a
// working copy is left empty (never half a member), and the failure is a full disk.
void TestFileWrites::aShortWriteLeavesNoHalfFile_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("save") << int(WriteKind::File) << QByteArray("old file");
    QTest::newRow("working copy") << int(WriteKind::WorkingCopy) << QByteArray();
}

void TestFileWrites::aShortWriteLeavesNoHalfFile() {
    QFETCH(int, kind);
    QFETCH(QByteArray, left);
    QTemporaryDir dir;
    const QString target = dir.path() + "/old.tth";
    Put(target, "old file");
    FirstOfKind failing{WriteKind(kind), WriteFault::ShortWrite};
    const QByteArray bytes(10000, 'n');
    if (WriteKind(kind) == WriteKind::File) {
        QCOMPARE(SaveFile(target, bytes), SaveFailure::NoSpace);
    } else {
        try {
            WriteWorkingCopy(target, bytes);
            QFAIL("the working copy was told written");
        } catch (const RunTimeError& error) {
            QCOMPARE(error.number(), 61);
        }
    }
    QCOMPARE(Read(target), left);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.tth"});
}

// Five saves with the third made to fail: the others are written.
void TestFileWrites::theNthWriteFailsAlone() {
    QTemporaryDir dir;
    int count = 0;
    QStringList asked;
    SetWriteFaults([&](WriteKind, const QString& path) {
        asked << QFileInfo(path).fileName();
        return ++count == 3 ? WriteFault::NoSpace : WriteFault::None;
    });
    QList<bool> written;
    for (int k = 1; k <= 5; ++k) written << SaveWholeFile(dir.path() + QString("/%1.tth").arg(k), "x");
    QCOMPARE(written, (QList<bool>{true, true, false, true, true}));
    QCOMPARE(asked, (QStringList{"1.tth", "2.tth", "3.tth", "4.tth", "5.tth"}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"1.tth", "2.tth", "4.tth", "5.tth"}));
}

// The source's calls that open a file for writing, rename, remove, copy or
// link entries, make folders, or write archives, pictures and printed files,
// outside the helpers of the seam. A QBuffer written in memory is no write.
void TestFileWrites::everyWriteOfTheProgramGoesThroughTheSeam() {
    // The seam itself; the libzip edit of an archive's new file before it is
    // renamed in place; the printer writing its file beside the target, put in
    // place by ReplaceWithNewFile; the single-instance lock, which holds no work;
    // the second name a command keeps a replaced file under until it ends,
    // which writes no bytes (when it cannot be made, they are kept in memory).
    const QSet<QString> seam = {"platform/file_writes.cpp", "platform/file_save.cpp", "platform/zip_archive.cpp",
                                "platform/zip_layout.cpp", "platform/shared_folder.cpp"};
    const QHash<QString, QString> allowedElsewhere = {
        {"platform/print_output.cpp", "setOutputFileName"},
        {"platform/single_instance.cpp", "::unlink("},
        {"platform/file_undo.cpp", "::link("},
    };
    static const QRegularExpression call(
        "QFile::(remove|rename|copy|link|resize)\\s*\\(|QDir\\s*\\([^;]*\\)\\s*\\.\\s*(remove|rmdir|rename|mkdir|mkpath|"
        "removeRecursively)\\s*\\(|\\.\\s*(removeRecursively|rmdir|mkpath|mkdir)\\s*\\(|(std::|::)(rename|remove|unlink|"
        "mkdir|rmdir|mkdtemp|mkstemp|creat|truncate|link|symlink)\\s*\\(|std::filesystem::(rename|remove|create|copy)|"
        "\\bfopen\\s*\\(|ofstream|QSaveFile|QTemporaryFile|QTemporaryDir|ZIP_CREATE|setOutputFileName|"
        "QPdfWriter\\s+\\w+\\s*\\(\\s*[^&\\s)]|QImageWriter\\s+\\w+\\s*\\(\\s*[^&\\s)]|\\.save\\s*\\(\\s*[^&\\s)]|"
        "O_(WRONLY|RDWR|CREAT)");
    static const QRegularExpression openForWriting("(\\w+)\\s*(\\.|->)\\s*open\\s*\\([^;]*(WriteOnly|ReadWrite|Append)");
    static const QRegularExpression objectCall("(\\w+)\\s*\\.\\s*(remove|rename|copy|resize)\\s*\\(");
    static const QRegularExpression declared("\\b(QBuffer|QDir|QFile)\\s+(\\w+)\\b");
    QStringList found;
    const QString root = SourceRoot();
    QVERIFY(!root.isEmpty());
    int files = 0;
    QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The uninstaller is a program of its own.
        if (relative.startsWith("uninstaller/") || seam.contains(relative)) continue;
        ++files;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // The names the file gives its buffers, folders and files.
        QHash<QString, QString> typeOf;
        for (const QString& line : lines)
            for (auto m = declared.globalMatch(line); m.hasNext();) {
                const auto match = m.next();
                typeOf[match.captured(2)] = match.captured(1);
            }
        for (int n = 0; n < lines.size(); ++n) {
            const QString line = lines[n].section("//", 0, 0);
            bool offends = call.match(line).hasMatch();
            if (const auto m = openForWriting.match(line); m.hasMatch()) offends |= typeOf.value(m.captured(1)) != "QBuffer";
            if (const auto m = objectCall.match(line); m.hasMatch()) {
                const QString type = typeOf.value(m.captured(1));
                offends |= type == "QDir" || type == "QFile";
            }
            if (offends && allowedElsewhere.contains(relative) && line.contains(allowedElsewhere[relative])) offends = false;
            if (offends) found << QString("%1:%2: %3").arg(relative).arg(n + 1).arg(lines[n].trimmed());
        }
    }
    QVERIFY(files > 300);
    QVERIFY2(found.isEmpty(), qPrintable("writes outside the seam:\n" + found.join('\n')));
}

QTEST_GUILESS_MAIN(TestFileWrites)
#include "test_file_writes.moc"
