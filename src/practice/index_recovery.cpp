/*
 * Rebuilds the practice list in a local vector and fills the shared list, count and counter from
 * it only at the end. Entries parsed from the damaged bytes are filtered first, and their file
 * names and titles go in upper case into two sets. Those sets then decide which files of the
 * folder are still unlisted and which titles are taken. EntryWithoutItsFile works on the list in
 * memory instead, with the same file test.
 */
#include "practice/index_recovery.h"

#include "core/language.h"
#include "core/program_files.h"
#include "core/text_codec.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/text_lines.h"
#include "platform/folders.h"
#include "practice/practice_index.h"
#include "practice/practice_save_load.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <map>

namespace pf {

namespace {

// Drops four characters at each end: "PInf12.tth" gives 12. A middle that is not a number gives 0.
int FileNumber(const QString& name) { return name.mid(4, name.size() - 8).toInt(); }

// A number line as the index reads it: the leading number, rounded; 0 for
// one that does not fit.
int16_t NumberLine(const QString& line) {
    int16_t value = 0;
    // A negative number also becomes 0, so neither the count nor the counter starts below zero.
    return ReadInt16Within(line, value) ? std::max<int16_t>(value, 0) : int16_t(0);
}

// The entries of an index as far as it goes, each of its five lines there;
// the dates of an index older than 4.01 in the form of the newer ones.
std::vector<PractListRow> WholeEntries(const QByteArray& bytes, int16_t& counter) {
    TextLines in(DecodeFileText(bytes));
    // The cast to float makes a written 4.01 equal to 4.01f, so that version counts as new and its
    // dates are left alone.
    const bool old = !in.AtEnd() && float(ReadNumber(in.ReadLine())) < 4.01f;
    for (int line = 2; line <= 4 && !in.AtEnd(); ++line) in.ReadLine();
    const int16_t count = in.AtEnd() ? 0 : NumberLine(in.ReadLine());
    counter = in.AtEnd() ? 0 : NumberLine(in.ReadLine());
    std::vector<PractListRow> rows;
    for (int k = 1; k <= count; ++k) {
        PractListRow row;
        for (int c = 1; c <= 5; ++c) {
            // An entry cut short is dropped: a count of 3 with only 12 lines left gives two
            // entries.
            if (in.AtEnd()) return rows;
            row[c] = in.ReadLine();
        }
        if (old) row[3] = ConvertIndexDate(row[3]);
        rows.push_back(row);
    }
    return rows;
}

bool TitleTaken(const QSet<QString>& titles, const QString& title) { return titles.contains(title.toUpper()); }

QString UntakenTitle(const QSet<QString>& titles, const QString& title) {
    QString candidate = title;
    // Each try starts from the title itself, so with "Power play" and "Power play (2)" taken the
    // result is "Power play (3)".
    for (int n = 2; TitleTaken(titles, candidate); ++n) candidate = QString("%1 (%2)").arg(title).arg(n);
    return candidate;
}

// The title and the number of drills a practice file holds; false when it
// does not read as a practice. An older practice holds no title.
bool PracticeOfFile(const QString& path, QString& title, QString& drills) {
    if (IsOldPracticeText(path)) {
        title.clear();
        drills = NumText(0);
        return true;
    }
    LoadedPractice loaded;
    {
        // Quiet only for this one read; the block ends it before the texts are used.
        const QuietReading quiet;
        if (ReadPracticeContainer(path, true, loaded) != ReadResult::Ok) return false;
    }
    title = loaded.text.title.trimmed();
    // A drill count that is unreadable or outside 0 to kMaxSections is listed as 0, and the
    // practice is still accepted.
    drills = NumText(int(ReadWholeNumber(loaded.text.drills, 0, kMaxSections).value_or(0)));
    return true;
}

}  // namespace

bool PracticeFileThere(const QString& name) {
    // Only a practice file's own name: never another file of the program folder.
    return IsPracticeFileName(name) && QFileInfo(PathNoCase(ProgramFolder(), name)).isFile();
}

IndexRecovery ListPracticesAgain(const QByteArray& damaged) {
    IndexRecovery recovery;
    int16_t counter = 0;
    std::vector<PractListRow> rows;
    QSet<QString> files, titles;
    for (const PractListRow& row : WholeEntries(damaged, counter)) {
        const QString file = row[2].trimmed();
        if (!PracticeFileThere(file) || files.contains(file.toUpper()) || row[1].trimmed().isEmpty() ||
            TitleTaken(titles, row[1]))
            continue;
        // Only entries that are kept claim their file and title, so the file of a rejected entry
        // can still be found in the folder below.
        files.insert(file.toUpper());
        titles.insert(row[1].toUpper());
        rows.push_back(row);
    }
    recovery.kept = int(rows.size());
    // Ordered by number, so file 9 is listed before file 10, which an order by name would reverse.
    std::map<int, QString> unnamed;
    for (const QString& name : QDir(ProgramFolder()).entryList({"PInf*.tth"}, QDir::Files))
        if (IsPracticeFileName(name) && !files.contains(name.toUpper())) unnamed.emplace(FileNumber(name), name);
    for (const auto& [number, name] : unnamed) {
        // gPracticeCount is an int16_t, so the list stops at the largest count it can hold.
        if (int(rows.size()) >= INT16_MAX) break;
        const QString path = PracticeFilePath(name);
        PractListRow row;
        QString title;
        if (!PracticeOfFile(path, title, row[5])) continue;  // left for Recovered
        const bool provisional = title.isEmpty();
        if (provisional) title = Tr("Séance %1", "Practice %1").arg(number);
        row[1] = UntakenTitle(titles, title);
        recovery.retitled = recovery.retitled || provisional || row[1] != title;
        row[2] = name;
        const QDateTime saved = QFileInfo(path).lastModified();
        row[3] = IndexDate(saved);
        row[4] = IndexTime(saved);
        // Claimed at once, so that a later file with the same title gets a number.
        titles.insert(row[1].toUpper());
        rows.push_back(row);
        ++recovery.found;
    }
    // A counter of 7 with a file numbered 12 listed becomes 12; a counter already higher stays.
    for (const PractListRow& row : rows) counter = std::max<int16_t>(counter, int16_t(FileNumber(row[2].trimmed())));
    ResetPractList(int(rows.size()) + 50);
    gPracticeCount = int16_t(rows.size());
    gNextPractNum = counter;
    // `rows` counts from 0 and the practice list from 1; the list was sized with 50 rows to spare.
    for (size_t k = 0; k < rows.size(); ++k) PractListAt(int(k) + 1) = rows[k];
    return recovery;
}

QString EntryWithoutItsFile() {
    for (int k = 1; k <= gPracticeCount; ++k)
        if (!PracticeFileThere(PractListAt(k)[2].trimmed()))
            return Tr("la séance %1 nomme le fichier %2, qui n'est pas dans le dossier de Puckforge",
                      "practice %1 names the file %2, which is not in Puckforge's folder")
                .arg(Quoted(PractListAt(k)[1]), Quoted(PractListAt(k)[2]));
    return QString();
}

}  // namespace pf
