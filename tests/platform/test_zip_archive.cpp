// The zip control: entry order, AES encryption under the password, repeated
// names, extraction under the last part of the name, and failures.
#include "core/run_time_error.h"
#include "platform/zip_archive.h"
#include "zip_forms.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <utility>
#include <vector>

using namespace pf;

namespace {

// The archives made by RawZip and the encrypted ones written in the tests use this one password,
// so a reader given another string stands for a wrong password.
const QString kPassword = "Test-Password-12345";

// Writes data under folder and returns the full path. The name may hold sub-folders
// ("src/Ar31Dr.tth"), which are made first because opening a file does not create its folder. An
// existing file is replaced, and bothAesFormsAreRead uses this to put a changed archive back in
// place. The local QFile closes on return, so the caller finds the bytes on disk.
QString WriteFile(const QString& folder, const QString& name, const QByteArray& data) {
    const QString path = folder + "/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(data);
    return path;
}

// An archive made directly with libzip, for names our writer never stores.
void RawZip(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the path exists, so entry indexes count
    // from 0 in the order of the list.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // QVERIFY leaves the function it stands in, which is why this helper returns void. A failure
    // here ends the helper and is recorded against the running test.
    QVERIFY(archive);
    for (const auto& [name, data] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entries must stay alive until then; they do, being held by the
        // caller's argument.
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
        QVERIFY(index >= 0);
        zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_128, kPassword.toUtf8().constData());
    }
    // Nothing is compressed, encrypted or written until this call, so its result is the one that
    // tells whether the archive exists.
    QCOMPARE(zip_close(archive), 0);
}

// Turns a refusal into a number that QCOMPARE can check. 0 means that the action raised no
// RunTimeError; an exception of another type is not caught and passes through.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const RunTimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace

// Most tests write an archive with ZipArchive and read it back with a second ZipArchive, so that
// the result comes from the file and not from the writer's state. RawZip supplies names the writer
// would not store, and 7z supplies another program's archives. Refusals are compared as error
// numbers through ErrorNumber.
class TestZipArchive : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Replacing the
    // pointer deletes the previous folder, so rows can reuse names such as "names.zip" without
    // meeting each other's files.
    void init() {
        tempDir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir_->isValid());
    }

    void entriesComeBackInTheOrderAdded() {
        const QString a = WriteFile(tempDir_->path(), "src/Ar31Dr.tth", "drill text");
        const QString b = WriteFile(tempDir_->path(), "src/EmptyRI.tth", "placeholder");
        const QString target = tempDir_->path() + "/out.tth";
        ZipArchive zip;
        zip.NewZip(target);
        zip.AppendString("data", "Logo=0@?@Version=4@?@ é");
        zip.AppendFiles(a);
        zip.AppendFiles(b);
        // The same file is added twice in a row and again after another one. Merging equal names,
        // or sorting them, would give a different list from the one expected below.
        zip.AppendFiles(b);
        zip.AppendFiles(a);
        zip.AppendFiles(b);
        // The encryption settings come after the additions and before WriteZip. They are expected
        // to cover the entries already added, as everyEntryIsEncryptedWithAes128 checks.
        zip.SetEncryption(1);
        zip.SetEncryptKeyLength(128);
        zip.SetPassword(kPassword);
        zip.WriteZip();
        zip.CloseZip();

        ZipArchive in;
        in.SetPassword(kPassword);
        in.OpenZip(target);
        // Each entry under the file's own name, the names repeating.
        const QStringList expected = {"data", "Ar31Dr.tth", "EmptyRI.tth", "EmptyRI.tth", "Ar31Dr.tth",
                                      "EmptyRI.tth"};
        QCOMPARE(in.NumEntries(), expected.size());
        QStringList walked;
        ZipEntry entry;
        // The walk and the index must agree: StartWalk goes back to the start, NextEntry fills
        // entry until it returns false, and GetEntryByIndex counts from 0 over the same order.
        in.StartWalk();
        while (in.NextEntry(entry)) walked << entry.name;
        QCOMPARE(walked, expected);
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(in.GetEntryByIndex(i).name, expected[i]);
        QCOMPARE(in.EntryText(in.GetEntryByIndex(0)), QString("Logo=0@?@Version=4@?@ é"));
        // With repeated names only the content shows which file an index reached: 4 is the second
        // "Ar31Dr.tth" and 5 the third "EmptyRI.tth".
        QCOMPARE(in.EntryData(in.GetEntryByIndex(4)), QByteArray("drill text"));
        QCOMPARE(in.EntryData(in.GetEntryByIndex(5)), QByteArray("placeholder"));
        // A name without any folder comes back unchanged.
        QCOMPARE(ZipArchive::LastNamePart(expected[3]), QString("EmptyRI.tth"));
    }

    void repeatedNamesBeyondAsciiComeBack() {
        const QString picture = WriteFile(tempDir_->path(), QString::fromUtf8("src/Équipe.bmp"), "logo");
        const QString target = tempDir_->path() + "/names.tth";
        ZipArchive zip;
        zip.NewZip(target);
        zip.AppendString("data", "h");
        zip.AppendFiles(picture);
        zip.AppendFiles(picture);
        zip.WriteZip();
        zip.CloseZip();
        ZipArchive in;
        in.OpenZip(target);
        const QString name = QString::fromUtf8("Équipe.bmp");
        QCOMPARE(in.NumEntries(), 3);
        QCOMPARE(in.GetEntryByIndex(1).name, name);
        QCOMPARE(in.GetEntryByIndex(2).name, name);
        // The folder "out" does not exist yet, so the extraction has to make it. The second of the
        // two equal names is taken, by its index, and its path is returned.
        const QString landed = in.ExtractEntry(in.GetEntryByIndex(2), tempDir_->path() + "/out");
        QCOMPARE(landed, tempDir_->path() + "/out/" + name);
        QCOMPARE(ReadFile(landed), QByteArray("logo"));
    }

    void everyEntryIsEncryptedWithAes128() {
        const QString target = tempDir_->path() + "/enc.tth";
        ZipArchive zip;
        zip.NewZip(target);
        zip.AppendString("data", "secret header");
        zip.AppendFiles(WriteFile(tempDir_->path(), "m.tth", QByteArray(5000, 'x')));
        zip.SetEncryption(1);
        zip.SetEncryptKeyLength(128);
        zip.SetPassword(kPassword);
        zip.WriteZip();
        // The file is read without a CloseZip, so WriteZip itself must have completed it on disk.
        QVERIFY(!ReadFile(target).contains("secret header"));

        int error = 0;
        // libzip opens the file directly here, so the encryption method is read from the archive
        // and not from what ZipArchive reports about itself.
        zip_t* raw = zip_open(QFile::encodeName(target).constData(), ZIP_RDONLY, &error);
        QVERIFY(raw);
        for (zip_uint64_t i = 0; i < 2; ++i) {
            zip_stat_t stat;
            QCOMPARE(zip_stat_index(raw, i, 0, &stat), 0);
            QCOMPARE(int(stat.encryption_method), int(ZIP_EM_AES_128));
            QVERIFY(zip_fopen_index(raw, i, 0) == nullptr);   // no password
        }
        // Closes the handle without writing, since the archive was opened only to be looked at.
        zip_discard(raw);

        ZipArchive withoutPassword;
        // Opening and listing need no password, because zip encryption covers the members' data
        // and not the directory. OpenZip therefore stands outside ErrorNumber, and the refusal is
        // expected only when a member is read.
        withoutPassword.OpenZip(target);
        QCOMPARE(ErrorNumber([&] { withoutPassword.EntryText(withoutPassword.GetEntryByIndex(0)); }),
                 kZipInvalidArchive);
        ZipArchive wrongPassword;
        wrongPassword.SetPassword("not the password");
        wrongPassword.OpenZip(target);
        QCOMPARE(ErrorNumber([&] { wrongPassword.EntryText(wrongPassword.GetEntryByIndex(1)); }),
                 kZipInvalidArchive);
        ZipArchive right;
        right.SetPassword(kPassword);
        right.OpenZip(target);
        QCOMPARE(right.EntryData(right.GetEntryByIndex(1)), QByteArray(5000, 'x'));
    }

    // Each row pairs a name as stored in the archive with the one file name it may take in the
    // target folder. Backslashes count as separators too, so "..\..\evil3.tth" has to land as
    // "evil3.tth" even where the system treats a backslash as an ordinary character.
    void extractionUsesTheLastPartOfTheName_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("landsAs");
        QTest::newRow("plain") << QByteArray("PrTmp.tth") << "PrTmp.tth";
        QTest::newRow("folders") << QByteArray("2/EmptyRI.tth") << "EmptyRI.tth";
        QTest::newRow("climbing out") << QByteArray("../../evil.tth") << "evil.tth";
        QTest::newRow("absolute") << QByteArray("/tmp/evil2.tth") << "evil2.tth";
        QTest::newRow("backslashes") << QByteArray("..\\..\\evil3.tth") << "evil3.tth";
    }
    void extractionUsesTheLastPartOfTheName() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, landsAs);
        const QString archive = tempDir_->path() + "/names.zip";
        // The name under test is entry 1, behind a "data" entry as in the program's own archives.
        RawZip(archive, {{"data", "h"}, {stored, "member"}});
        ZipArchive zip;
        zip.SetPassword(kPassword);
        zip.OpenZip(archive);
        const QString folder = tempDir_->path() + "/Temp";
        const QString path = zip.ExtractEntry(zip.GetEntryByIndex(1), folder);
        QCOMPARE(path, folder + "/" + landsAs);
        QCOMPARE(ReadFile(path), QByteArray("member"));
        // The listing must hold this one file and no other, so a second copy under another name
        // would fail as well.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{landsAs});
        QVERIFY(!QFile::exists(tempDir_->path() + "/evil.tth"));
    }

    // A member extracted over a longer copy of an earlier one leaves nothing of it.
    void extractionReplacesALongerCopy() {
        const QString archive = tempDir_->path() + "/short.zip";
        RawZip(archive, {{"data", "h"}, {"Ar31Dr.tth", "short text"}});
        const QString folder = tempDir_->path() + "/Temp";
        QDir().mkpath(folder);
        QFile old(folder + "/Ar31Dr.tth");
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old copy has 5000 bytes and the member 10. Writing over it without truncating would
        // leave 4990 of the old ones behind the new text.
        old.write(QByteArray(5000, 'x'));
        // Closed before the extraction, so that no buffered bytes reach the file afterwards.
        old.close();
        ZipArchive zip;
        zip.SetPassword(kPassword);
        zip.OpenZip(archive);
        zip.ExtractEntry(zip.GetEntryByIndex(1), folder);
        QCOMPARE(ReadFile(folder + "/Ar31Dr.tth"), QByteArray("short text"));
        // The same rule holds for WriteWorkingCopy at its limit: empty content must leave a file
        // of size 0, not the earlier text.
        WriteWorkingCopy(folder + "/Ar31Dr.tth", "");
        QCOMPARE(QFileInfo(folder + "/Ar31Dr.tth").size(), 0);
    }

    // The last parts of these names are "..", "." and nothing. None can name a file in the target
    // folder, so taking the last part is not enough and the extraction must refuse them.
    void unsafeNamesAreRefused_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("dot dot") << QByteArray("a/..");
        QTest::newRow("dot") << QByteArray("sub/.");
        QTest::newRow("folder only") << QByteArray("sub/");
    }
    void unsafeNamesAreRefused() {
        QFETCH(QByteArray, stored);
        const QString archive = tempDir_->path() + "/bad.zip";
        RawZip(archive, {{"data", "h"}, {stored, "member"}});
        ZipArchive zip;
        zip.SetPassword(kPassword);
        zip.OpenZip(archive);
        // The archive itself opens without error; only extracting the entry is refused, with the
        // number used for an invalid archive.
        QCOMPARE(ErrorNumber([&] { zip.ExtractEntry(zip.GetEntryByIndex(1), tempDir_->path() + "/Temp"); }),
                 kZipInvalidArchive);
    }

    // Both forms of WinZip AES are read: AE-1, which keeps the CRC, and AE-2,
    // which stores CRC 0 and relies on the authentication code alone, as
    // rewritten from what the program writes or as 7-Zip writes it. A wrong
    // password, or data changed under either form, is still refused.
    void bothAesFormsAreRead_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("password");
        // A value of 0 or more counts from the start of the stored data; -2 selects a byte near
        // its end, inside the authentication code.
        QTest::addColumn<int>("changedByte");   // of the first member's stored data; -1 none
        QTest::addColumn<bool>("read");
        QTest::newRow("AE-1") << "AE-1" << kPassword << -1 << true;
        QTest::newRow("AE-2") << "AE-2" << kPassword << -1 << true;
        QTest::newRow("AE-2 by 7-Zip") << "7z" << kPassword << -1 << true;
        QTest::newRow("AE-1, wrong password") << "AE-1" << "wrong" << -1 << false;
        QTest::newRow("AE-2, wrong password") << "AE-2" << "wrong" << -1 << false;
        QTest::newRow("AE-2 by 7-Zip, wrong password") << "7z" << "wrong" << -1 << false;
        // Offset 40 lies past the salt, of 8 to 16 bytes by key length, and the 2 check bytes. The
        // password is thus still accepted, and the damage falls on the encrypted data itself.
        QTest::newRow("AE-1, data changed") << "AE-1" << kPassword << 40 << false;
        QTest::newRow("AE-2, data changed") << "AE-2" << kPassword << 40 << false;
        QTest::newRow("AE-2, code changed") << "AE-2" << kPassword << -2 << false;
    }
    void bothAesFormsAreRead() {
        QFETCH(QString, form);
        QFETCH(QString, password);
        QFETCH(int, changedByte);
        QFETCH(bool, read);
        // A text that deflates, pictures' bytes that do not, and one under 20 bytes.
        QByteArray text;
        for (int i = 0; i < 400; ++i) text += "Line " + QByteArray::number(i) + " of the drill\r\n";
        QByteArray noise(5000, '\0');
        // A fixed formula gives the same bytes on each run, all between 0 and 250: i = 0, 1 and 2
        // give 0, 138 and 25.
        for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + i / 13) % 251);
        const std::vector<std::pair<QString, QByteArray>> members{{"data", text}, {"m1", noise}, {"m2", "tiny"}};
        const QString path = tempDir_->path() + "/forms.zip";
        if (form == "7z") {
            QStringList names;
            for (const auto& [name, data] : members) names << WriteFile(tempDir_->path() + "/in", name, data);
            QProcess tool;
            // Running inside the "in" folder lets the members be named without a path, so that
            // they are stored as "data", "m1" and "m2", the names compared later.
            tool.setWorkingDirectory(tempDir_->path() + "/in");
            tool.start("7z", QStringList{"a", "-tzip", "-mem=AES128", "-p" + kPassword, path} + QStringList{"data", "m1", "m2"});
            QVERIFY(tool.waitForFinished(60000));
            QCOMPARE(tool.exitCode(), 0);
        } else {
            ZipArchive writer;
            writer.NewZip(path);
            for (const auto& [name, data] : members) writer.AppendData(name, data);
            // No key length is set here, so these rows also cover what the writer uses by default.
            writer.SetEncryption(1);
            writer.SetPassword(kPassword);
            writer.WriteZip();
            // The rewrite works on the finished file, so it has to follow WriteZip.
            if (form == "AE-2") QVERIFY(test::RewriteAsAe2(path));
        }
        QByteArray bytes = ReadFile(path);
        // 7-Zip and the rewrite both leave AE-2 with CRC 0 in the first local header.
        QCOMPARE(bytes.mid(14, 4) == QByteArray(4, '\0'), form != "AE-1");
        if (changedByte != -1) {
            // Past the local header, its name and its extra fields: the salt, the check, the data, the code.
            const int start = 30 + test::ae2::U16(bytes, 26) + test::ae2::U16(bytes, 28);
            const int compressed = int(test::ae2::U32(bytes, 18));
            // The compressed size counts the salt, check bytes and code along with the data, so
            // start + compressed is the end of the member. The code is its last 10 bytes: with
            // start 45 and compressed 1000 it fills 1035 to 1044, and the byte changed is 1042.
            const int at = changedByte >= 0 ? start + changedByte : start + compressed - 3;
            // Flipping one bit changes the byte whatever its value was, and leaves all lengths and
            // offsets as they were.
            bytes[at] = char(bytes[at] ^ 0x01);
            WriteFile(tempDir_->path(), "forms.zip", bytes);
        }
        ZipArchive zip;
        zip.SetPassword(password);
        zip.OpenZip(path);
        QCOMPARE(zip.NumEntries(), 3);
        for (int i = 0; i < 3; ++i) {
            const ZipEntry entry = zip.GetEntryByIndex(i);
            QCOMPARE(entry.name, members[size_t(i)].first);
            // Only the first member is damaged in the changed rows, so members 1 and 2 must still
            // read there. In the wrong-password rows changedByte is -1 and all three are refused.
            if (read || (changedByte != -1 && i > 0)) {
                QCOMPARE(zip.EntryData(entry), members[size_t(i)].second);
            } else {
                QCOMPARE(ErrorNumber([&] { zip.EntryData(entry); }), kZipInvalidArchive);
            }
        }
    }

    // Members of every AES key length, large ones over many reads and one
    // empty, written by the program or by 7-Zip, from a file or held in
    // memory: each reads back as it went in.
    void everyKeyLengthReadsBack_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("inMemory");
        // Three key lengths, each from a file and from memory, make six rows; the 7-Zip row below
        // is the seventh.
        for (const int bits : {128, 192, 256}) {
            QTest::addRow("AES-%d", bits) << "program" << bits << false;
            QTest::addRow("AES-%d in memory", bits) << "program" << bits << true;
        }
        QTest::newRow("AES-256 by 7-Zip") << "7z" << 256 << false;
    }
    void everyKeyLengthReadsBack() {
        QFETCH(QString, writer);
        QFETCH(int, bits);
        QFETCH(bool, inMemory);
        QByteArray text;
        // The text comes to 548,890 bytes, too much for a reader that takes a member in one small
        // piece.
        for (int i = 0; i < 20000; ++i) text += "Line " + QByteArray::number(i) + " of the practice\r\n";
        QByteArray noise(300000, '\0');
        for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + i / 13) % 251);
        // The empty third member has no data to decrypt, yet it must read back as empty instead of
        // raising an error.
        const std::vector<std::pair<QString, QByteArray>> members{{"data", text}, {"m1", noise}, {"m2", QByteArray()}};
        const QString path = tempDir_->path() + "/keys.zip";
        if (writer == "7z") {
            for (const auto& [name, data] : members) WriteFile(tempDir_->path() + "/in", name, data);
            QProcess tool;
            tool.setWorkingDirectory(tempDir_->path() + "/in");
            const QString method = QString("-mem=AES%1").arg(bits);
            tool.start("7z", QStringList{"a", "-tzip", method, "-p" + kPassword, path, "data", "m1", "m2"});
            QVERIFY(tool.waitForFinished(60000));
            QCOMPARE(tool.exitCode(), 0);
        } else {
            ZipArchive out;
            out.NewZip(path);
            for (const auto& [name, data] : members) out.AppendData(name, data);
            out.SetEncryption(1);
            out.SetEncryptKeyLength(bits);
            out.SetPassword(kPassword);
            out.WriteZip();
        }
        // The data, or the number of the error it raised.
        const auto dataOf = [](const ZipArchive& zip, int i) {
            // Caught here so that an error becomes ordinary bytes: the comparison then fails with
            // "error" and its number as the message, and the wrong-password check below can
            // compare that same text.
            try {
                return zip.EntryData(zip.GetEntryByIndex(i));
            } catch (const RunTimeError& error) {
                return "error " + QByteArray::number(error.number());
            }
        };
        ZipArchive zip;
        zip.SetPassword(kPassword);
        // Both ways of opening lead to the same checks, so an archive held in memory must behave
        // like one on disk.
        if (inMemory) zip.OpenZipData(ReadFile(path), "keys.zip");
        else zip.OpenZip(path);
        QCOMPARE(zip.NumEntries(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(zip.GetEntryByIndex(i).name, members[size_t(i)].first);
            const QByteArray data = dataOf(zip, i);
            // At most 40 bytes go into the failure message, which keeps a mismatch in a member of
            // several hundred thousand bytes readable.
            QVERIFY2(data == members[size_t(i)].second, data.left(40).constData());
        }
        ZipArchive wrong;
        wrong.SetPassword("wrong");
        // This check reads from the file in the in-memory rows too.
        wrong.OpenZip(path);
        QCOMPARE(dataOf(wrong, 1), "error " + QByteArray::number(kZipInvalidArchive));
    }

    void damagedArchivesRaiseErrors_data() {
        QTest::addColumn<int>("keep");      // bytes of a good archive kept; -1 not an archive; -2 missing
        QTest::addColumn<int>("number");
        QTest::newRow("missing") << -2 << 53;
        QTest::newRow("not an archive") << -1 << kZipInvalidArchive;
        // A zip keeps its central directory at the end, so the first 120 bytes hold the start of
        // the archive but no list of its members.
        QTest::newRow("truncated") << 120 << kZipInvalidArchive;
        QTest::newRow("empty file") << 0 << kZipInvalidArchive;
    }
    void damagedArchivesRaiseErrors() {
        QFETCH(int, keep);
        QFETCH(int, number);
        const QString good = tempDir_->path() + "/good.zip";
        RawZip(good, {{"data", QByteArray(3000, 'h')}, {"m", QByteArray(3000, 'm')}});
        const QString damaged = tempDir_->path() + "/damaged.zip";
        // A keep of 0 writes an empty file. With -2 neither this line nor the next writes
        // anything, so damaged.zip does not exist.
        if (keep >= 0) WriteFile(tempDir_->path(), "damaged.zip", ReadFile(good).left(keep));
        if (keep == -1) WriteFile(tempDir_->path(), "damaged.zip", "4\r\n4.17\r\nnot a zip\r\n");
        ZipArchive zip;
        zip.SetPassword(kPassword);
        QCOMPARE(ErrorNumber([&] { zip.OpenZip(damaged); }), number);
        // A failed open must leave the object closed, and later calls must then report kZipNotOpen
        // and not a count of 0.
        QVERIFY(!zip.IsOpen());
        QCOMPARE(ErrorNumber([&] { zip.NumEntries(); }), kZipNotOpen);
    }

    void aFailedAdditionLeavesTheOldFile() {
        const QString target = WriteFile(tempDir_->path(), "keep.tth", "old archive");
        ZipArchive zip;
        // The target already holds a file. Neither NewZip nor the failed addition may touch it,
        // and CloseZip without WriteZip must drop the pending archive.
        zip.NewZip(target);
        zip.AppendString("data", "h");
        QCOMPARE(ErrorNumber([&] { zip.AppendFiles(tempDir_->path() + "/missing.tth"); }), 53);
        zip.CloseZip();
        QCOMPARE(ReadFile(target), QByteArray("old archive"));
        // Hidden files are listed too, so that a temporary file left behind under a dotted name
        // would show.
        QCOMPARE(QDir(tempDir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.tth"});
    }

    void wildcardsAndSubFolders() {
        WriteFile(tempDir_->path(), "bank/PFDR1.tth", "1");
        WriteFile(tempDir_->path(), "bank/PFDR2.tth", "2");
        WriteFile(tempDir_->path(), "bank/PFDBInfo.txt", "i");
        WriteFile(tempDir_->path(), "bank/sub/PFDR3.tth", "3");
        const QString target = tempDir_->path() + "/backup.zip";
        ZipArchive zip;
        zip.NewZip(target);
        // With 0 the pattern covers the named folder alone, giving two entries. With 1 it also
        // goes into sub-folders and keeps their path from the starting folder ("sub/PFDR3.tth"),
        // giving three more. The .txt file matches neither time.
        zip.AppendFiles(tempDir_->path() + "/bank/*.tth", 0);
        zip.AppendFiles(tempDir_->path() + "/bank/*.tth", 1);
        zip.WriteZip();
        ZipArchive in;
        in.OpenZip(target);
        QStringList names;
        for (int i = 0; i < in.NumEntries(); ++i) names << in.GetEntryByIndex(i).name;
        QCOMPARE(names, QStringList({"PFDR1.tth", "PFDR2.tth", "PFDR1.tth", "PFDR2.tth", "sub/PFDR3.tth"}));
        // The pattern is in lower case and the names are not, so matching must ignore case.
        // Entries 1 and 3 both match and share a name, so they end as one file.
        in.ExtractMatching(tempDir_->path() + "/out", "pfdr2*");
        QCOMPARE(QDir(tempDir_->path() + "/out").entryList(QDir::Files), QStringList{"PFDR2.tth"});
    }

    void writingReportsProgress() {
        const QString target = tempDir_->path() + "/progress.zip";
        QList<int> seen;
        ZipArchive zip;
        // The handler keeps a reference to seen, which is declared before zip and therefore
        // outlives it.
        zip.SetProgressHandler([&](int percent) { seen << percent; });
        zip.NewZip(target);
        for (int i = 0; i < 5; ++i) zip.AppendString(QString("e%1").arg(i), QString(20000, QChar('a' + i)));
        zip.SetEncryption(1);
        zip.SetPassword(kPassword);
        zip.WriteZip();
        // Checked before last(), which must not be called on an empty list.
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), 100);
        // Equal neighbours pass: a percentage may be reported twice but may not go back.
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    }

private:
    // A file that cannot be opened reads as empty, so a missing file fails a comparison with
    // expected content but looks the same as an empty one.
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Owns the current test's folder, which is deleted with its contents when init replaces the
    // pointer or the test object goes.
    std::unique_ptr<QTemporaryDir> tempDir_;
};

QTEST_MAIN(TestZipArchive)
#include "test_zip_archive.moc"
