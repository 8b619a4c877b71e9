#pragma once
// Backups to restore, made once for a test program: a library of several
// banks, a drill collection and practices, its backup and the backup's
// entries, and the tools to craft backups from them (entries changed, added,
// their stated sizes or types changed where the zip tool stores them).
#include "exchange/backup_archive.h"
#include "banks/bank_catalogue.h"
#include "exchange/exchange_archive.h"
#include "platform/progress_window.h"
#include "exchange_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <random>

namespace pf::test {

// Three banks, the third a drill collection with a special-section drill,
// two practices; and what a backup must not take: a folder the catalogue does
// not list and a damaged catalogue kept aside.
inline void Library(ExchangeLibrary& lib) {
    lib.Banks({"Banque 1", "Autre", "Collection du club"});
    lib.Save("Attaque", "Passes", "Triangle");
    lib.Save("Attaque", "Sortie de zone", "Trois couloirs", 3);
    lib.Use(2);
    lib.Save("Patinage", "Virages", "Huit", 2);
    lib.Use(3);
    lib.Save("Gardiens", "Angles", "Poteau");
    FillDrill(31, 1);
    gFieldStrs[31][kRowCategory1][kFieldText] = "Gardiens";
    gFieldStrs[31][kRowCategory2][kFieldText] = "Angles";
    gFieldStrs[31][kRowTitle][kFieldText] = "Section spéciale";
    gFieldInts[31][0][kHeaderContent] = 1;
    SaveDrill(31, {.rowAfterLastFile = true});
    gBanks[3][kBankSpecialCount] = "1";
    gBanks[3][kBankCollectionNo] = "12";
    WriteDbAllInfo();
    lib.Use(1);
    lib.SavePractice("Mardi", 2);
    lib.SavePractice("Jeudi", 1);
    QDir().mkpath(DrillDBFolder() + "/PFDB9Fld");
    WriteBytes(DrillDBFolder() + "/PFDB9Fld/PFDR1.tth", "not listed");
    WriteBytes(DrillDBFolder() + "/PFDBAll-2025.damaged", "kept aside");
    GetDbAllInfo();  // leaves the catalogue's copy DBAutoBack.tth
}

struct Entry {
    QString name;
    QByteArray data;
};

inline void MakeArchive(const QString& path, const QString& header, const std::vector<Entry>& entries) {
    ZipArchive zip;
    zip.NewZip(path);
    zip.AppendString("data", header);
    for (const Entry& e : entries) zip.AppendData(e.name, e.data);
    QString password;
    GZP(password);
    zip.SetEncryption(1);
    zip.SetPassword(password);
    zip.WriteZip();
}

// What a backup of Library() takes of the library's files `library`: all but
// the folder the catalogue does not list and the damaged catalogue kept aside.
inline std::map<QString, QByteArray> BackedUpFiles(std::map<QString, QByteArray> library) {
    library.erase("DrillDB/PFDB9Fld/PFDR1.tth");
    library.erase("DrillDB/PFDBAll-2025.damaged");
    return library;
}

// An empty program folder in `other`, as on a new computer.
inline void UseEmptyProgramFolder(const QTemporaryDir& other) { UseProgramFolderAt(other.path() + "/home"); }

inline std::map<QString, QByteArray> Comparable(std::map<QString, QByteArray> files) {
    for (auto& [name, bytes] : files) bytes = WithoutDates(name, bytes);
    return files;
}

inline QString Header(int banks, int practices, const QString& version = "4") {
    return QString("BackupVer=%1@?@NumOfDBs=%2@?@NumOfPracts=%3@?@ProgVerNum=4.17@?@Date=2026-01-01@?@Time=10:00:00@?@")
        .arg(version)
        .arg(banks)
        .arg(practices);
}

// Changes an entry's fields where the zip tool stores them: `central` and
// `local` are the offsets of its central directory record and local header.
inline void PatchEntry(const QString& archive, const QString& name,
                const std::function<void(QByteArray& bytes, qsizetype central, qsizetype local)>& patch) {
    QByteArray b = FileBytes(archive);
    const auto u16 = [&](qsizetype at) { return qsizetype(uchar(b[at]) | uchar(b[at + 1]) << 8); };
    const auto u32 = [&](qsizetype at) { return qsizetype(u16(at) | u16(at + 2) << 16); };
    for (qsizetype at = b.indexOf("PK\x01\x02"); at >= 0; at = b.indexOf("PK\x01\x02", at + 4))
        if (b.mid(at + 46, u16(at + 28)) == name.toUtf8()) patch(b, at, u32(at + 42));
    WriteBytes(archive, b);
}

void Put32(QByteArray& b, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(value >> (8 * i));
}

// A size field that states `stated` bytes, whatever the entry unpacks to.
inline void LieAboutSize(const QString& archive, const QString& name, quint32 stated) {
    PatchEntry(archive, name, [&](QByteArray& b, qsizetype central, qsizetype local) {
        Put32(b, central + 24, stated);
        Put32(b, local + 22, stated);
    });
}

// The entry stored as a Unix file of another type (a symbolic link, a folder).
inline void StoreAsType(const QString& archive, const QString& name, quint32 type) {
    PatchEntry(archive, name, [&](QByteArray& b, qsizetype central, qsizetype) {
        b[central + 5] = 3;  // made on Unix
        Put32(b, central + 38, (type | 0777) << 16);
    });
}

// Bytes the zip tool cannot make smaller.
inline QByteArray RandomBytes(int size) {
    std::mt19937 random(size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes) c = char(random());
    return bytes;
}

// A backup made from the library as it stands, its entries kept for crafting.
inline std::vector<Entry> EntriesOf(const QString& archive) {
    ZipArchive zip;
    OpenContainer(zip, archive);
    std::vector<Entry> entries;
    for (int i = 1; i < zip.NumEntries(); ++i) {
        const ZipEntry e = zip.GetEntryByIndex(i);
        entries.push_back({e.name, zip.EntryData(e)});
    }
    return entries;
}

// The entry of that name. With none, the row fails and an empty entry stands
// in for it, so that the row goes on to its end and the next rows still run.
inline Entry& EntryNamed(std::vector<Entry>& entries, const QString& name) {
    for (Entry& e : entries)
        if (e.name == name) return e;
    QTest::qFail(qPrintable("the backup holds no entry " + name), __FILE__, __LINE__);
    static Entry standIn;
    standIn = Entry{name, QByteArray()};
    return standIn;
}

// The lines of a text member (CR LF), changed and put back.
inline void EditLines(QByteArray& member, const std::function<void(QList<QByteArray>& lines)>& edit) {
    QList<QByteArray> lines = member.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    edit(lines);
    member = lines.join("\r\n") + "\r\n";
}

// Field `field` (from 0) of record `record` (from 1) of a bank's catalogue set to `text`.
inline void EditRecord(QByteArray& catalogue, int record, int field, const QString& text) {
    const qsizetype end = qsizetype(record) * kCatalogueRecordBytes;
    if (catalogue.size() < end) catalogue.append(QByteArray(end - catalogue.size(), ' '));
    CatalogueRecord fields = ReadRecord(catalogue, record);
    fields[size_t(field)] = text;
    catalogue.replace(qsizetype(record - 1) * kCatalogueRecordBytes, kCatalogueRecordBytes, ComposeRecord(fields));
}

// A drill file carrying a logo of noise: `megabytes` that do not pack smaller.
inline QByteArray DrillWithALargeLogo(const QByteArray& drill, const QString& scratch, int megabytes) {
    WriteBytes(scratch, drill);
    std::vector<Entry> members = EntriesOf(scratch);
    QString header = QString::fromUtf8(ZipToolEntry(scratch, "data"));
    header.replace("Logo=0", "Logo=1");
    const int side = int(std::sqrt(megabytes * 1024.0 * 1024.0 / 3));
    QImage noise(side, side, QImage::Format_RGB888);
    std::mt19937 random(side);
    for (int y = 0; y < side; ++y) {
        uchar* line = noise.scanLine(y);
        for (int x = 0; x < side * 3; ++x) line[x] = uchar(random());
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    members.insert(members.begin() + 1, Entry{"RiLog.tth", png});
    MakeArchive(scratch, header, members);
    return FileBytes(scratch);
}

// A drill file whose header says it was written by a newer version.
inline QByteArray DrillOfANewerVersion(const QByteArray& drill, const QString& scratch) {
    WriteBytes(scratch, drill);
    const std::vector<Entry> members = EntriesOf(scratch);
    QString header = QString::fromUtf8(ZipToolEntry(scratch, "data"));
    header.replace("VersionNum=4", "VersionNum=5");
    MakeArchive(scratch, header, members);
    return FileBytes(scratch);
}


// Library() and its backup, made once (Make) for the tests of a program: each
// test puts the files in place.
class BackupFixture {
protected:
    void Make() {
        SetProgressPause(0);  // the progress window's pause is no part of what is tested here
        ExchangeLibrary lib;
        Library(lib);
        const QString file = lib.Out("GOOD.PFA");
        QCOMPARE(WriteBackupFile(file, BackupChoice::DrillsAndPractices), QString());
        library_ = LibraryFiles();
        backup_ = FileBytes(file);
        entries_ = EntriesOf(file);
    }
    // The library of Library() in the program folder of `lib`, read as a start reads it.
    void UseTheLibrary(ExchangeLibrary& lib) const {
        PutLibraryFiles(library_);
        lib.ReadAgain();
        PractReadFileInfo();
        QVERIFY(MessagesShown().isEmpty());
    }
    // Restores `archive` over the library and checks that it is refused for
    // `reason` and changed nothing: no file of the library, no file of the
    // program folder, no file left beside it.
    void CheckRefused(const QString& archive, const QString& reason) {
        const auto before = LibraryFiles();
        const auto programBefore =
            QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const RestoreOutcome outcome = RestoreBackupArchive(archive);
        QVERIFY(!outcome.changed);
        QVERIFY2(outcome.refusal.contains(reason), qPrintable(outcome.refusal));
        QCOMPARE(LibraryFiles(), before);
        QCOMPARE(QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), programBefore);
    }

    std::map<QString, QByteArray> library_;  // the files of Library(), by LibraryFiles() names
    QByteArray backup_;                      // its backup of drills and practices
    std::vector<Entry> entries_;             // the backup's entries after "data"
};

}  // namespace pf::test
