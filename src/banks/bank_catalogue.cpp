/*
 * Moves a bank's drill list between the fixed-size records of its catalogue file and the tables in
 * memory. A read takes the counts from the bank row, checks the header and the drill rows in
 * ReadRows, and GetDBDrillInfo then copies the result into gDrillIndex. gDrillIndexBank remembers
 * whose rows those are; SaveDrillRows and SaveDBInfo in mode 0 write only for that bank, so its
 * whole index has to be read first. Writers load the present bytes, replace records in place and
 * hand the complete file to WriteCatalogueFile, which keeps records beyond the drills.
 */
#include "banks/bank_catalogue.h"

#include "banks/all_banks_catalogue.h"
#include "banks/catalogue_io.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/number_text.h"
#include "platform/file_writes.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cmath>

namespace pf {

namespace {

QSet<QString>& ReportedBanks() {
    static QSet<QString> reported;
    return reported;
}

// Whether bytes read back as the text they were written from.
bool ReadsBackAs(const QByteArray& bytes, const QString& text) { return DecodeFileText(bytes) == text; }

// Declared ahead because OlderFieldOf tests its candidate bytes with the very function that will
// read them back.
QString DecodeField(const char* data, int size);

// A field in Windows-1252 whose bytes happen to read as UTF-8 once the no-break
// spaces at its edges are trimmed ("Ã©" is c3 a9 in both): a no-break space
// ending the field keeps it read in its code page, as it was read.
QByteArray OlderFieldOf(const QString& text, const QByteArray& older) {
    if (ReadsBackAs(older, text)) return older;
    // A full field has no byte left for the mark; the empty answer makes FieldOf cut the UTF-8
    // form instead.
    if (older.size() >= kCatalogueFieldBytes) return QByteArray();
    // A 50-byte field gets 9 blanks and a0 as byte 60. After a blank, a0 cannot be valid UTF-8, so
    // the whole field is read in its code page, and trimmed() then drops the no-break space with
    // the blanks.
    QByteArray marked = older + QByteArray(kCatalogueFieldBytes - 1 - older.size(), ' ') + '\xa0';
    return DecodeField(marked.constData(), int(marked.size())) == text ? marked : QByteArray();
}

// UTF-8 is the rule; the code page is tried only when UTF-8 overflows. Forty "é" take 80 bytes in
// UTF-8 but 40 in Windows-1252, so they are kept whole and filled up to 60.
QByteArray FieldOf(const QString& text) {
    QByteArray bytes = text.toUtf8();
    QByteArray older;
    // A field an older version wrote in Windows-1252 may fill its 60 bytes with
    // accented letters that take two in UTF-8: written back in its own code page,
    // it stays whole.
    if (bytes.size() > kCatalogueFieldBytes && EncodeWindows1252(text, older) &&
        older.size() <= kCatalogueFieldBytes) {
        const QByteArray kept = OlderFieldOf(text, older);
        if (!kept.isEmpty()) bytes = kept;
    }
    if (bytes.size() > kCatalogueFieldBytes) {
        // bytes[cut] is the first byte to be dropped. If a two-byte letter lies at bytes 59 and
        // 60, the cut steps back to 59 and the letter goes entirely.
        int cut = kCatalogueFieldBytes;
        while (cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80) --cut;  // never half a character
        bytes.truncate(cut);
    }
    // The size is at most 60 here, so the fill count cannot be negative. The exact length matters:
    // records and fields are found by offset alone.
    bytes.append(QByteArray(kCatalogueFieldBytes - bytes.size(), ' '));
    return bytes;
}

// Trimming takes the blank fill away, and also any blanks the text itself began or ended with. The
// bytes are viewed without a copy, so `data` must stay alive during the call.
QString DecodeField(const char* data, int size) {
    bool plain = true;
    for (int i = 0; i < size && plain; ++i) plain = uchar(data[i]) < 0x80;
    const QByteArray bytes = QByteArray::fromRawData(data, size);
    return (plain ? QString::fromLatin1(bytes) : DecodeFileText(bytes)).trimmed();
}

bool InRange(const QString& text, int low, int high) {
    const double n = ReadNumber(text);
    return n >= low && std::nearbyint(n) <= high;
}

// Both blank fields and "-" count as empty, so the dash record of a newly prepared bank and
// records beyond the end of a file read alike.
bool IsEmptyRow(const DrillIndexRow& row) {
    for (int col = kIndexCategory1; col <= kIndexSequences; ++col)
        if (!row[col].isEmpty() && row[col] != "-") return false;
    return true;
}

// A drill row the lists, the reader and the writer can trust.
QString CheckDrillRow(const DrillIndexRow& row, int k) {
    // An empty row is no damage; a catalogue that is gone depends on this, since all its rows read
    // as blank.
    if (IsEmptyRow(row)) return QString();
    if (!IsDrillFileName(row[kIndexFileName]))
        return Tr("l'exercice %1 nomme un fichier qui n'est pas un fichier d'exercice",
                  "drill %1 names a file that is not a drill file")
            .arg(k);
    if (!InRange(row[kIndexCategory1], 0, kMaxCategories + 1) ||
        !InRange(row[kIndexCategory2], 0, kMaxCategories + 1) || !InRange(row[kIndexSequences], 0, 9))
        return Tr("l'exercice %1 porte un numéro de catégorie ou de séquences hors limites",
                  "drill %1 carries a category or sequence number out of range")
            .arg(k);
    return QString();
}

void ReportBank(int bank, const QString& problem) {
    // The key holds the folder and the problem text, so a bank already reported is reported again
    // when something else is wrong with it.
    const QString key = gBanks[bank][kBankFolder] + "|" + problem;
    if (ReportedBanks().contains(key)) return;
    ReportedBanks().insert(key);
    MsgBox(Tr("Le catalogue de la banque d'exercices %1 ne peut être utilisé : %2.\r\nSes exercices ne "
              "sont pas affichés et rien n'y sera enregistré.",
              "The catalogue of the drill bank %1 cannot be used: %2.\r\nIts drills are not shown and "
              "nothing will be saved into it.")
               .arg(Quoted(BankName(bank)), problem),
           vbOKOnly | vbExclamation, Tr("Banques d'exercices", "Drill banks"));
}

void PutRecord(QByteArray& file, int record, const CatalogueRecord& fields) {
    const qsizetype at = qsizetype(record - 1) * kCatalogueRecordBytes;
    const qsizetype end = at + kCatalogueRecordBytes;
    // Record 3 occupies bytes 840 to 1259: a file of 420 bytes is first filled with blanks to
    // 1260. The replacement then swaps equal lengths, and later records keep their place.
    if (file.size() < end) file.append(QByteArray(end - file.size(), ' '));
    file.replace(at, kCatalogueRecordBytes, ComposeRecord(fields));
}

CatalogueRecord Header(int32_t lastNumber) {
    return {kCatalogueVersion, CatalogueDate(), CatalogueTime(), QString::number(lastNumber), "-", "-", "-"};
}

// Column c of the row goes to field c - 1, the reverse of the shift made when reading.
CatalogueRecord RecordOfRow(int row) {
    const auto& r = gDrillIndex[row];
    return {r[1], r[2], r[3], r[4], r[5], "-", "-"};
}

QByteArray ExistingCatalogue(const QString& path) {
    QByteArray bytes;
    ReadCatalogueFile(path, bytes);
    return bytes;
}

void RequireWritable(int16_t bank) {
    if (!BankIndexWritable(bank))
        throw RunTimeError(75, "Path/File access error: the drill list of this bank was not read whole");
}

// The header and drill rows first..last written into the bank's catalogue.
void WriteRows(int16_t bank, int first, int last, int32_t lastNumber) {
    // Checked before the file is touched. The header is written even for a single row, so its
    // date, time and last number follow each save; with first above last, only the header changes.
    RequireWritable(bank);
    const QString path = BankCataloguePath(bank);
    QByteArray file = ExistingCatalogue(path);
    PutRecord(file, 1, Header(lastNumber));
    for (int k = first; k <= last; ++k) PutRecord(file, k + 1, RecordOfRow(k));
    WriteCatalogueFile(path, file);
}

// How records beyond the end of the file read: as empty (a catalogue that is
// gone), or as damage.
enum class RecordsRule { AllThere, BeyondTheEndEmpty };
QString ReadRows(const BankRow& row, const QByteArray& file, RecordsRule rule, BankIndex& index);

}  // namespace

QByteArray ComposeRecord(const CatalogueRecord& fields) {
    QByteArray record;
    record.reserve(kCatalogueRecordBytes);
    for (const QString& field : fields) record += FieldOf(field);
    return record;
}

// Field 3 of record 2 starts at 420 + 180 = 600. A field cut by the end of the file is decoded
// from the bytes it has, and those after it stay empty.
CatalogueRecord ReadRecord(const QByteArray& file, int record) {
    CatalogueRecord fields;
    const qsizetype at = qsizetype(record - 1) * kCatalogueRecordBytes;
    for (int f = 0; f < 7; ++f) {
        const qsizetype start = at + qsizetype(f) * kCatalogueFieldBytes;
        if (start >= file.size()) break;
        const int size = int(std::min<qsizetype>(kCatalogueFieldBytes, file.size() - start));
        fields[f] = DecodeField(file.constData() + start, size);
    }
    return fields;
}

int FieldBytes(const QString& text) { return int(text.toUtf8().size()); }

QString BankCataloguePath(int bank) { return PathNoCase(BankFolderPath(bank), "PFDBInfo.tth"); }

// A bank without a name gives an empty index and no problem. When a problem is answered, `index`
// may be partly filled and must not be used.
QString ReadBankIndex(int bank, BankIndex& index) {
    index = BankIndex{};
    index.rows.assign(1, DrillIndexRow{});
    if (BankName(bank).isEmpty()) return QString();
    const BankRow& row = gBanks[bank];
    if (!IsBankFolderName(row[kBankFolder].trimmed()))
        return Tr("son dossier (%1) n'est pas un dossier de banque", "its folder (%1) is not a bank folder")
            .arg(Quoted(row[kBankFolder]));
    const QString path = BankCataloguePath(bank);
    // A catalogue that is gone names no drill: the start puts the bank's files
    // aside and counts none (library_recovery.h).
    if (!QFileInfo::exists(path)) return ReadRows(row, QByteArray(), RecordsRule::BeyondTheEndEmpty, index);
    // A file that exists but is cut to nothing is damage when the bank row counts drills, unlike a
    // file that is gone.
    return ReadBankIndexFrom(row, ExistingCatalogue(path), index);
}

QString ReadBankIndexFrom(const BankRow& row, const QByteArray& file, BankIndex& index) {
    return ReadRows(row, file, RecordsRule::AllThere, index);
}

// Three drills need 4 * 420 = 1680 bytes. A longer file passes, as records may remain after the
// drills.
QString ShorterThanItsRecords(const QByteArray& file, int drills) {
    if (file.size() >= qsizetype(drills + 1) * kCatalogueRecordBytes) return QString();
    return Tr("il est plus court que ses fiches (l'en-tête et %1 exercice(s))",
              "it is shorter than its records (the header and %1 drill(s))")
        .arg(drills);
}

namespace {

QString ReadRows(const BankRow& row, const QByteArray& file, RecordsRule rule, BankIndex& index) {
    index = BankIndex{};
    index.rows.assign(1, DrillIndexRow{});
    if (!InRange(row[kBankDrillCount], 0, kMaxDrillRows) || !InRange(row[kBankSpecialCount], 0, kMaxDrillRows))
        return Tr("elle compte plus d'exercices que les listes n'en tiennent",
                  "it counts more drills than the lists hold");
    index.drillCount = ReadInt16(row[kBankDrillCount]);
    index.specialCount = ReadInt16(row[kBankSpecialCount]);
    // Each count can be within the limit while their sum is not, and both kinds share one list.
    if (index.drillCount + index.specialCount > kMaxDrillRows)
        return Tr("elle compte plus d'exercices que les listes n'en tiennent",
                  "it counts more drills than the lists hold");
    const QString last = ReadRecord(file, 1)[3];
    if (!InRange(last, 0, kMaxDrillFileNumber))
        return Tr("son dernier numéro de fichier (%1) est hors limites", "its last file number (%1) is out of range")
            .arg(Quoted(last));
    index.lastDrillNum = int32_t(std::nearbyint(ReadNumber(last)));
    const int n = index.drillCount + index.specialCount;
    // A catalogue cut short would read as blank drills, and the files of the
    // drills it lost would pass for files no catalogue names.
    if (rule == RecordsRule::AllThere && n > 0)
        if (QString shorter = ShorterThanItsRecords(file, n); !shorter.isEmpty()) return shorter;
    // Row 0 is unused. With 5 ordinary and 2 special drills, rows 1..7 come from records 2..8, the
    // special ones in rows 6 and 7.
    index.rows.resize(size_t(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const CatalogueRecord record = ReadRecord(file, k + 1);
        for (int col = kIndexCategory1; col <= kIndexSequences; ++col) index.rows[k][col] = record[col - 1];
        const QString problem = CheckDrillRow(index.rows[k], k);
        // One bad row refuses the whole bank, so a list read in part never becomes the index that
        // saves write from.
        if (!problem.isEmpty()) return problem;
    }
    return QString();
}

}  // namespace

// Works without a bank row: the file's size decides how many rows there are, so records left after
// the drills are included. 1700 bytes give 4 whole records, hence drills 1..3; the incomplete rest
// is ignored. An unusable last number becomes 0. Rows are returned untested, for IsUsableDrillRow
// to judge.
CatalogueRows ReadCatalogueRows(const QByteArray& file) {
    CatalogueRows read;
    read.lastDrillNum = int32_t(ReadWholeNumber(ReadRecord(file, 1)[3], 0, kMaxDrillFileNumber).value_or(0));
    const qsizetype records = file.size() / kCatalogueRecordBytes;
    for (qsizetype r = 2; r <= records && r <= kMaxDrillRows + 1; ++r) {
        const CatalogueRecord record = ReadRecord(file, int(r));
        DrillIndexRow row{};
        for (int col = kIndexCategory1; col <= kIndexSequences; ++col) row[col] = record[col - 1];
        read.rows.push_back(row);
    }
    return read;
}

// CheckDrillRow accepts empty rows, hence the separate test. The 0 only fills a message that is
// dropped.
bool IsUsableDrillRow(const DrillIndexRow& row) { return !IsEmptyRow(row) && CheckDrillRow(row, 0).isEmpty(); }

// Takes its rows from `index`, so the bank need not be the one in memory. gDrillIndex is not
// updated: if it holds this bank, it keeps the old rows until read again.
void WriteBankIndex(int bank, const BankIndex& index) {
    const QString path = BankCataloguePath(bank);
    QByteArray file = ExistingCatalogue(path);
    PutRecord(file, 1, Header(index.lastDrillNum));
    for (size_t k = 1; k < index.rows.size(); ++k) {
        const DrillIndexRow& r = index.rows[k];
        PutRecord(file, int(k) + 1, {r[1], r[2], r[3], r[4], r[5], "-", "-"});
    }
    WriteCatalogueFile(path, file);
}

// Without the test for 0, bank 0 would match the 0 that a failed read leaves in gDrillIndexBank.
bool BankIndexWritable(int bank) { return bank != 0 && bank == gDrillIndexBank && !BankName(bank).isEmpty(); }

void ForgetReportedBanks() { ReportedBanks().clear(); }

void GetDBDrillInfo(int16_t bank, int16_t record) {
    ProcTrace trace("GetDBDrillInfo");
    BankIndex index;
    const QString problem = ReadBankIndex(bank, index);
    if (record > 0) {
        // One row read again; the rest of the index stays.
        if (problem.isEmpty() && record < int(index.rows.size()) && record < int(gDrillIndex.size()))
            gDrillIndex[record] = index.rows[record];
        return;
    }
    if (!problem.isEmpty()) {
        ReportBank(bank, problem);
        CreateDrillIndex(0);
        gDrillCount = 0;
        gLastDrillNum = 0;
        // No bank owns the index now, so RequireWritable refuses saves and the damaged file is not
        // overwritten with an empty list.
        gDrillIndexBank = 0;
        return;
    }
    CreateDrillIndex(index.drillCount + index.specialCount);
    std::copy(index.rows.begin(), index.rows.end(), gDrillIndex.begin());
    // Counts the ordinary drills only; the special ones are in the rows after them.
    gDrillCount = int16_t(index.drillCount);
    gLastDrillNum = index.lastDrillNum;
    gDrillIndexBank = BankName(bank).isEmpty() ? 0 : bank;
}

void MakeBankCurrent(int16_t bank) {
    SelectBank(bank);
    GetDBDrillInfo(bank, 0);
}

BankSwitch::BankSwitch() : back_(gCurrentBank) {}
// gCurrentBank is read before the other constructor switches, so back_ holds the bank being left.
BankSwitch::BankSwitch(int16_t bank) : BankSwitch(bank, gCurrentBank) {}
BankSwitch::BankSwitch(int16_t bank, int16_t backTo) : back_(backTo) { MakeBankCurrent(bank); }
// The return reads the index from disk again, so changes to gDrillIndex that were not saved by
// then are lost.
BankSwitch::~BankSwitch() {
    // Also on the way out of a failure: a reading problem is reported, never thrown.
    GuardedStep([this] { MakeBankCurrent(back_); });
}

void SaveDBInfo(int16_t bank, int16_t record, int16_t mode, int32_t lastNumber) {
    ProcTrace trace("SaveDBInfo");
    const QString folder = BankFolderPath(bank);
    // Preparing a bank needs no index in memory and ignores `record` and `lastNumber`: the header
    // starts at 0. In a folder already there, only the working files go; the records after the
    // second stay in the catalogue.
    if (mode == 1) {
        QDir dir(folder);
        if (dir.exists()) {
            for (const QString& name : dir.entryList({"Ar*.tth"}, QDir::Files)) RemoveFile(dir.filePath(name));
        } else if (!MakeFolders(folder)) {
            throw RunTimeError::PathNotFound(folder);
        }
        const QString path = BankCataloguePath(bank);
        QByteArray file = ExistingCatalogue(path);
        PutRecord(file, 1, Header(0));
        PutRecord(file, 2, {"-", "-", "-", "-", "-", "-", "-"});
        WriteCatalogueFile(path, file);
        return;
    }
    RequireWritable(bank);
    if (record < 0 || record >= int(gDrillIndex.size())) throw RunTimeError::SubscriptOutOfRange();
    if (record == 0) {
        // Passing gDrillCount leaves the records of the special drills as the file has them.
        SaveDrillRows(bank, gDrillCount, lastNumber);
        return;
    }
    WriteRows(bank, record, record, lastNumber);
}

void SaveDrillRows(int16_t bank, int lastRow, int32_t lastNumber) {
    // The list's size includes the unused row 0, so its last row is size - 1; a larger lastRow is
    // brought down to it.
    WriteRows(bank, 1, std::min<int>(lastRow, int(gDrillIndex.size()) - 1), lastNumber);
}

}  // namespace pf
