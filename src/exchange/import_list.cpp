/*
 * Describes the exchange files of a folder and turns the descriptions into fixed-width, sorted
 * text rows. DescribeImportFolder goes through *.pfe, *.zip and *.vld in turn; each file is first
 * tried as a text export, and all but *.vld fall back to a container header. ImportListRows leaves
 * the vector in place and ends each text with an index into it, which ImportRowNumber reads back,
 * so a visible row has meaning only with the vector it came from.
 */
#include "exchange/import_list.h"

#include "core/call_trace.h"
#include "core/program_files.h"
#include "core/run_time_error.h"
#include "exchange/exchange_header.h"
#include "exchange/import_archive.h"
#include "model/number_text.h"
#include "platform/file_writes.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdlib>

namespace pf {

namespace {

// The first lines of a text file, at most `count`, each at most 4 KB.
QStringList FirstLines(const QString& path, int count) {
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return lines;
    while (lines.size() < count && !file.atEnd()) {
        // A line longer than the limit is carried on by the next read, so its remainder counts as
        // a line of its own.
        QByteArray line = file.readLine(4096);
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        lines << QString::fromLatin1(line);
    }
    return lines;
}

// Not every file system records a creation time; the last modification then stands in for it.
QString FileDateText(const QString& path) {
    const QFileInfo info(path);
    const QDateTime when = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    return when.toString("yyyy/MM/dd");
}

int16_t TextKind(const QString& kind) {
    if (kind == "DRILL") return kExchangeDrills;
    if (kind == "PRACTICE") return kExchangePractice;
    if (kind == "TEMPLATE") return kExchangeDrillTemplate;
    if (kind == "PRACTEMP") return kExchangePracticeTemplate;
    return 0;
}

// A kind outside the five an import knows is no kind.
void SetKind(ImportFileRow& row, int16_t kind) {
    // The range test relies on the five kinds being consecutive, with drills lowest and collection
    // highest.
    row.kind = kind >= kExchangeDrills && kind <= kExchangeCollection ? kind : 0;
    row.label = ImportKindLabel(row.kind);
}

// A text export's lines 2, 4 and 5; false when line 1 is no signature.
bool DescribeText(const QStringList& lines, ImportFileRow& row) {
    if (lines.isEmpty() || !IsTextExchangeSignature(lines[0])) return false;
    // A signed file of fewer than five lines still returns true, but as kind 0: it is an invalid
    // text export and is not tried as a container.
    SetKind(row, lines.size() >= 5 ? TextKind(lines[1]) : 0);
    if (row.kind != 0) {
        // Clamped before the narrowing to 16 bits, so a value of 40000 becomes 32767.
        row.drills = ToInt16(std::clamp(ReadNumber(lines[3]), -32768.0, 32767.0));
        row.title = lines[4];
    }
    return true;
}

// A container's header: its kind, count and name; invalid when unreadable.
void DescribeContainer(const QString& path, ImportFileRow& row) {
    ImportArchive archive;
    int16_t content = 0, count = 0;
    float version = 0;
    QString name, date;
    // A failed open and a header that raises RunTimeError end the same way, as kind 0, so one bad
    // file does not stop the listing of the folder.
    bool read = archive.Open(path);
    if (read) {
        try {
            GetImportFileInfo(archive.Header(), content, version, count, name, date);
        } catch (const RunTimeError&) {
            read = false;
        }
    }
    SetKind(row, read ? content : 0);
    // The header may have given a count and a name along with an unknown kind; both are dropped so
    // that an invalid row shows neither.
    if (row.kind == 0) {
        row.drills = 0;
        row.title.clear();
        return;
    }
    row.drills = count;
    row.title = name;
}

ImportFileRow DescribeExchangeFile(const QString& folder, const QString& name) {
    ImportFileRow row;
    row.path = folder + "/" + name;
    row.display = name.left(name.size() - 4);
    if (!DescribeText(FirstLines(row.path, 5), row)) DescribeContainer(row.path, row);
    // Depends on the kind, so it must follow both attempts to describe the file.
    row.date = row.kind == 0 ? QString() : FileDateText(row.path);
    return row;
}

// The first entry of the archive whose name ends in "pfe", extracted alone.
bool DescribeZip(const QString& folder, const QString& name, ImportFileRow& row) {
    const QString zipPath = folder + "/" + name;
    ZipArchive zip;
    try {
        zip.OpenZip(zipPath);
        for (int i = 0; i < zip.NumEntries(); ++i) {
            const ZipEntry entry = zip.GetEntryByIndex(i);
            if (entry.name.right(3).compare("pfe", Qt::CaseInsensitive) != 0) continue;
            // A refused name does not end the search; a later entry can still be taken.
            if (!IsSafeMemberName(entry.name)) continue;
            // From here the row's path is the extracted copy, which the import reads, while its
            // name and date come from the archive.
            row.path = zip.ExtractEntry(entry, ImportUnzipFolder(), MemberCap(MemberKind::Text));
            zip.CloseZip();
            const QString shortName = name.left(name.size() - 4);
            row.display = shortName;
            if (!DescribeText(FirstLines(row.path, 5), row)) {
                row.display = shortName + "(ZIP)";
                DescribeContainer(row.path, row);
            }
            // The archive's date is used because the copy was only just written to the scratch
            // folder.
            row.date = row.kind == 0 ? QString() : FileDateText(zipPath);
            return true;
        }
    } catch (const std::exception&) {
        // Not a readable zip archive: no exchange file to describe.
    }
    // The row may be partly filled when an exception leads here; the caller drops it on false.
    return false;
}

// The name order set here remains the order of rows with equal sort keys, because ImportListRows
// sorts stably.
QStringList FilesOf(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// The second part of each key settles ties in the first. Adding 40000 keeps negative counts
// positive and the digits aligned: -32768 gives "007232", 9 gives "040009" and 10 gives "040010".
QString SortKey(const ImportFileRow& row, int16_t sort) {
    const QString date = row.vld ? QLocale().toString(QDate::fromString(row.date, "yyyy/MM/dd"), "dd-MMM-yy") : row.date;
    switch (sort) {
    case kSortName: return row.display + "  " + date;
    case kSortDate: return date + "  " + row.display;
    case kSortContent: return row.label + "  " + row.display;
    // Numbers in order: a file of 9 drills before one of 10.
    case kSortDrills: return QString::number(int(row.drills) + 40000).rightJustified(6, '0') + "  " + row.display;
    case kSortTitle: return row.title + "  " + row.display;
    default: return QString();
    }
}

// Text of exactly `width` characters: cut, or filled with blanks.
QString Column(const QString& text, int width) { return text.left(width).leftJustified(width, ' '); }

}  // namespace

QString ImportUnzipFolder() { return ScratchFolder() + "/temp"; }

std::vector<ImportFileRow> DescribeImportFolder(const QString& folder) {
    ProcTrace trace("DescribeImportFolder");
    // The scratch folder is emptied before anything is extracted, so the paths of zipped rows from
    // an earlier call no longer hold.
    QDir temp(ImportUnzipFolder());
    if (temp.exists()) {
        for (const QString& name : temp.entryList(QDir::Files | QDir::Hidden)) RemoveFile(temp.filePath(name));
    } else {
        MakeFolders(ImportUnzipFolder());
    }
    std::vector<ImportFileRow> rows;
    for (const QString& name : FilesOf(folder, "*.pfe")) rows.push_back(DescribeExchangeFile(folder, name));
    for (const QString& name : FilesOf(folder, "*.zip")) {
        ImportFileRow row;
        // An archive without a usable exchange entry gets no row, whereas an unreadable *.pfe is
        // listed as invalid.
        if (DescribeZip(folder, name, row)) rows.push_back(row);
    }
    for (const QString& name : FilesOf(folder, "*.vld")) {
        ImportFileRow row;
        row.path = folder + "/" + name;
        row.display = name.left(name.size() - 4);
        row.vld = true;
        if (!DescribeText(FirstLines(row.path, 5), row)) SetKind(row, 0);
        // Set whatever the kind, so an invalid *.vld row keeps its date.
        row.date = FileDateText(row.path);
        rows.push_back(row);
    }
    return rows;
}

QStringList ImportListRows(const std::vector<ImportFileRow>& rows, int16_t sort) {
    if (sort < kSortName || sort > kSortTitle) return {};
    std::vector<int> order(rows.size());
    // Sorting indices instead of rows keeps each row's number equal to its place in the vector.
    for (size_t i = 0; i < rows.size(); ++i) order[i] = int(i);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return collator.compare(SortKey(rows[size_t(a)], sort), SortKey(rows[size_t(b)], sort)) < 0;
    });
    QStringList visible;
    for (int n : order) {
        const ImportFileRow& row = rows[size_t(n)];
        // The title centred in 30 columns: half the difference, halves to the even number.
        const int pad = ToInt16(std::abs(30 - int(row.title.size())) / 2.0);
        // A title of 25 characters gets pad 2 and is then filled to 28, making 30 in all. One of
        // 40 gets pad 5 and is not cut, so the row grows; the number is therefore found from the
        // end, not at a fixed column.
        visible << Column(row.display, 35) + Column(row.date, 10) + "  " + row.label + "  " +
                       Column(NumText(int(row.drills)).rightJustified(5, ' '), 5) + " " + QString(pad, ' ') +
                       row.title.leftJustified(30 - pad, ' ') + QString(50, ' ') + " " + QString::number(n);
    }
    return visible;
}

// The 50 blanks keep the title out of the last six characters: a row ending in 12 yields "    12",
// hence 12. This holds for numbers of up to six digits.
int ImportRowNumber(const QString& visibleRow) {
    bool ok = false;
    const int n = visibleRow.right(6).trimmed().toInt(&ok);
    return ok ? n : -1;
}

QString ImportKindLabel(int16_t kind) {
    switch (kind) {
    case kExchangeDrills: return gFileLabels.Drills;
    case kExchangePractice: return gFileLabels.Practice;
    case kExchangeDrillTemplate: return gFileLabels.DrillTempl;
    case kExchangePracticeTemplate: return gFileLabels.PractTempl;
    case kExchangeCollection: return gFileLabels.Collection;
    default: return gFileLabels.Invalid;
    }
}

}  // namespace pf
