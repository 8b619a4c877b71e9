/*
 * Reads, checks, repairs and writes the practice index. PractReadFileInfo sorts the file into
 * sound, newer or damaged before the shared table is filled; a damaged one goes through
 * MendDamagedIndex, which relists the practices and tries to write a sound index. Two pieces of
 * state outlive a read: Found() keeps the bytes of an index that must not simply be overwritten,
 * and ReadWhole() tells whether the table can be taken as complete. PractWriteFileInfo consults
 * the first and MoveUnlistedPracticeFiles the second, so a read has to come before either.
 * ComposePracticeIndex, CheckPracticeIndex and PractReadFileInfo share one line layout and must
 * change together.
 */
#include "practice/practice_index.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/program_end.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/text_lines.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "practice/index_recovery.h"
#include "practice/practice_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <cstdlib>
#include <utility>

namespace pf {

namespace {

// Shows the reading-error message; Cancel ends the program.
void ReadingError() {
    // Returns when the user clicks OK, so callers must already have left the table in a state the
    // program can go on with.
    const QString text =
        Tr("Une erreur s'est produite pendant le chargement de la banque de séances. Les séances "
           "ne pourront être chargées. " + kCr + "Cliquez OK pour continuer quand même avec Puckforge "
           "ou cliquez Annuler pour terminer Puckforge.",
           "An error has occurred while reading the practice database. The practices will not be loaded. " + kCr +
               "Click OK to continue with Puckforge anyway or click Cancel to end Puckforge.");
    if (MsgBox(text, vbOKCancel | vbCritical, Tr("Erreur de chargement", "Reading error")) != vbOK)
        EndProgram();
}

bool& ReadWhole() {
    static bool whole = false;
    return whole;
}

// What the last read found on disk that no write may simply replace: an
// index of a newer version, which nothing writes over, or a damaged one,
// which the next write first keeps aside. Either only while the file still
// holds what was read.
struct IndexFound {
    enum class Kind { Sound, Newer, Damaged } kind = Kind::Sound;
    QString path;
    QByteArray bytes;
};
IndexFound& Found() {
    static IndexFound found;
    return found;
}

// Compares the whole content and not a date or size, so the guard lapses by itself once something
// else has replaced the file. A file that can't be opened answers false.
bool StillOnDisk(IndexFound::Kind kind) {
    const IndexFound& found = Found();
    if (found.kind != kind) return false;
    QFile file(found.path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == found.bytes;
}

bool StillRefused() { return StillOnDisk(IndexFound::Kind::Newer); }

// A version line above this program's.
bool NewerVersionLine(const QString& line) {
    // Rounding to float moves a value near 4 by less than 0.0000003, so the margin of 0.000001
    // keeps a line of 4.17 from counting as newer than 4.17, while 4.18 does.
    return IsVersionText(line) && float(ReadNumber(line)) > ReadNumber(kPracticeIndexVersion) + 1e-6;
}

// Looks at the first line alone, since the rest of a newer layout can't be judged here. An empty
// file is not newer; it goes on to CheckPracticeIndex and is found damaged.
bool IndexOfNewerVersion(const QByteArray& bytes) {
    TextLines in(DecodeFileText(bytes));
    return !in.AtEnd() && NewerVersionLine(in.ReadLine());
}

}  // namespace

// Walks the lines once and answers the first problem met, without touching the table. The layout
// is six head lines (version, blank, date, time, count, counter) and five lines a practice, so two
// practices make 16 lines.
QString CheckPracticeIndex(const QByteArray& bytes) {
    TextLines in(DecodeFileText(bytes));
    int lineNumber = 0;
    QString line;
    // Steps to the next line and counts it. At the end it leaves line and lineNumber alone, so the
    // message from ended names the last line that was there.
    const auto next = [&] {
        if (in.AtEnd()) return false;
        line = in.ReadLine();
        ++lineNumber;
        return true;
    };
    const auto ended = [&] {
        return Tr("le fichier s'arrête à la ligne %1", "the file ends at line %1").arg(lineNumber);
    };
    if (!next()) return ended();
    if (!IsVersionText(line))
        return Tr("sa première ligne n'est pas un numéro de version", "its first line is not a version number");
    if (NewerVersionLine(line))
        return Tr("il a été créé par une version plus récente de Puckforge",
                  "it was created by a more recent version of Puckforge");
    if (!next()) return ended();
    if (!line.isEmpty()) return Tr("sa deuxième ligne n'est pas vide", "its second line is not empty");
    if (!next() || !next() || !next()) return ended();  // the date and time of the write, then the count
    const auto count = ReadWholeNumber(line, 0, INT16_MAX);
    // Tests for a missing result, not for zero: an index of 0 practices is valid.
    if (!count) return Tr("le nombre de séances n'est pas un nombre valable", "the number of practices is not a valid number");
    if (!next()) return ended();
    if (!ReadWholeNumber(line, INT16_MIN, INT16_MAX))
        return Tr("le compteur des fichiers de séance n'est pas un nombre valable",
                  "the counter of the practice files is not a valid number");
    // The cells the program carries over from older indexes are taken as they stand.
    QSet<QString> files;
    for (int k = 1; k <= *count; ++k) {
        QString file;
        for (int c = 1; c <= 5; ++c) {
            if (!next()) return ended();
            // The second of the five cells is the file name; the others are read just to prove
            // they are there.
            if (c == 2) file = line.trimmed();
        }
        if (!IsPracticeFileName(file))
            return Tr("la séance %1 nomme un fichier qui n'est pas un fichier de séance",
                      "practice %1 names a file that is not a practice file")
                .arg(k);
        // Saving one of two practices of one file would write over the other.
        if (files.contains(file.toUpper()))
            return Tr("deux séances nomment le fichier %1", "two practices name the file %1").arg(ShownName(file));
        // Names are kept in upper case, so two spellings that differ in case alone count as the
        // same file.
        files.insert(file.toUpper());
    }
    if (next())
        return Tr("le fichier continue après sa dernière séance (ligne %1)",
                  "the file goes on after its last practice (line %1)")
            .arg(lineNumber);
    return QString();
}

void WriteTextFileAtomically(const QString& path, const QString& text) {
    SaveWholeFileOrRaise(path, EncodeFileText(text));
}

QString IndexDate(const QDateTime& when) { return when.toString(QStringLiteral("yyyy/MM/dd")); }

// The C locale keeps AM and PM the same whatever the user's language: 14:05 is written 02:05 PM.
QString IndexTime(const QDateTime& when) { return QLocale::c().toString(when.time(), QStringLiteral("hh:mm AP")); }

// The system's short date form is tried first, then the fixed forms in order until one reads. Day
// first comes before month first: when the system form does not fit, 03/04/2005 becomes
// 2005/04/03, while 12/25/2005 fails as day first and becomes 2005/12/25. Text that fits no form
// comes back as stored, blanks included.
QString ConvertIndexDate(const QString& stored) {
    const QString text = stored.trimmed();
    QDate date = QLocale::system().toDate(text, QLocale::ShortFormat);
    for (const char* form : {"yyyy-MM-dd", "yyyy/MM/dd", "d/M/yyyy", "M/d/yyyy", "d.M.yyyy", "d-M-yyyy"}) {
        if (date.isValid()) break;
        date = QDate::fromString(text, QString::fromLatin1(form));
    }
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : stored;
}

PractListRow IndexRowAsSaved(const PractListRow& row) {
    PractListRow saved = row;
    saved[3] = ConvertIndexDate(row[3]);
    // A count that is not a whole number from 0 to 32767 leaves the cell as it was.
    if (const auto drills = ReadWholeNumber(row[5], 0, INT16_MAX)) saved[5] = NumText(int(*drills));
    return saved;
}

// Writes the lines in the order PractReadFileInfo takes them back; the date and time of the write
// are there for the layout and skipped on reading.
QString ComposePracticeIndex(const QDateTime& when) {
    QString text;
    auto line = [&text](const QString& value) { text += value + QStringLiteral("\r\n"); };
    line(kPracticeIndexVersion);
    line(QString());
    line(FileDate(when));
    line(FileTime(when));
    line(QString::number(gPracticeCount));
    line(QString::number(gNextPractNum));
    for (int k = 1; k <= gPracticeCount; ++k)
        for (int c = 1; c <= 5; ++c) {
            QString value = PractListAt(k)[c];
            // A line break inside a cell would push all later cells down a line and make the index
            // read as damaged, so each CR or LF becomes a blank.
            value.replace('\r', ' ').replace('\n', ' ');
            line(value);
        }
    return text;
}

namespace {

void WriteIndex() { WriteTextFileAtomically(gPaths.PractFilePath, ComposePracticeIndex(QDateTime::currentDateTime())); }

// Writes the index; a damaged one still on disk is first kept aside, and put
// back when the write fails. Answers the name it is kept under ("" for none).
QString WriteIndexKeepingTheDamagedOne() {
    // Nothing damaged on disk, or the file has changed since it was read: a plain write is enough.
    if (!StillOnDisk(IndexFound::Kind::Damaged)) {
        WriteIndex();
        return QString();
    }
    // A copy, because Found() is reset further down.
    const QString path = Found().path;
    const QString aside = KeepAsDamaged(path, QDate::currentDate());
    // Raised before anything is written, so the damaged index stays where it is.
    if (aside.isEmpty()) throw RunTimeError(75, "Path/File access error: the damaged practice index cannot be kept aside: " + path);
    try {
        WriteIndex();
    } catch (const RunTimeError&) {
        // Found() is left as Damaged here, so with the old file back in place the next write
        // starts the same steps again.
        PutDamagedBack(aside, path);
        throw;
    }
    // The damaged file is now under its other name; clearing the record lets later writes go
    // straight through.
    Found() = IndexFound{};
    return aside;
}

}  // namespace

void PractWriteFileInfo() {
    ProcTrace trace("PractWriteFileInfo");
    // Checked on every write, since an index of a newer version may name practices that the
    // emptied table here doesn't have.
    if (StillRefused())
        throw RunTimeError(75, "Path/File access error: the practice index could not be read: " + gPaths.PractFilePath);
    WriteIndexKeepingTheDamagedOne();
}

bool PracticeIndexReadWhole() { return ReadWhole(); }

int MoveUnlistedPracticeFiles() {
    ProcTrace trace("MoveUnlistedPracticeFiles");
    // After a failed or partial read the table may lack practices that do exist, and their files
    // would be moved away as unlisted.
    if (!ReadWhole()) return 0;
    QSet<QString> listed;
    for (int k = 1; k <= gPracticeCount; ++k) listed.insert(PractListAt(k)[2].toUpper());
    int moved = 0;
    const QDir folder(ProgramFolder());
    // The pattern is a first sieve and IsPracticeFileName the real test. A file whose move fails
    // stays in the folder and is not counted.
    for (const QString& name : folder.entryList({"PInf*.tth"}, QDir::Files))
        if (IsPracticeFileName(name) && !listed.contains(name.toUpper()) && MoveIntoRecovered(folder.filePath(name)))
            ++moved;
    return moved;
}

namespace {

void ShowDamagedIndex(const QString& message) {
    MsgBox(message, vbOKOnly | vbExclamation, Tr("Séances d'entraînement", "Practice plans"));
}

// An empty writeFailure means the new index is on disk, and aside then names the old one;
// otherwise the text gives the failure and announces the later write.
QString DamagedIndexMessage(const QString& problem, const IndexRecovery& recovery, const QString& aside,
                            const QString& writeFailure) {
    QString text = Tr("L'index des séances (practFil.tth) est abîmé : %1.", "The practice index (practFil.tth) is damaged: %1.")
                       .arg(problem) +
                   kCr;
    text += Tr("%1 séance(s) qu'il nomme restent listées", "%1 practice(s) it names stay listed").arg(recovery.kept);
    if (recovery.found > 0)
        text += Tr(" et %1 fichier(s) de séance qu'il ne nommait pas sont listés de nouveau",
                   " and %1 practice file(s) it did not name are listed again")
                    .arg(recovery.found);
    text += ". ";
    if (recovery.retitled)
        text += Tr("Une séance dont le titre s'est perdu ou était déjà pris porte un titre provisoire. ",
                   "A practice whose title was lost or already taken carries a provisional title. ");
    if (writeFailure.isEmpty())
        return text + Tr("Un nouvel index les liste ; l'ancien est gardé sous le nom %1.",
                         "A new index lists them; the old one is kept as %1.")
                          .arg(aside);
    return text + Tr("Le nouvel index n'a pu être écrit (%1) : il le sera au prochain enregistrement d'une séance, "
                     "et l'ancien gardé à côté.",
                     "The new index could not be written (%1): it will be at the next save of a practice, and the "
                     "old one kept aside.")
                      .arg(writeFailure);
}

// A damaged index: every practice that can be listed is, and a sound index
// takes its place at once (or at the next save, when it cannot be written now).
void MendDamagedIndex(const QString& problem, const QByteArray& bytes) {
    // Must be set before the write below, which keeps the old file aside only if Found() says
    // Damaged and the bytes still match.
    Found() = {IndexFound::Kind::Damaged, gPaths.PractFilePath, bytes};
    // Comes before the write because the new index is composed from the table of practices.
    const IndexRecovery recovery = ListPracticesAgain(bytes);
    QString aside, writeFailure;
    try {
        aside = WriteIndexKeepingTheDamagedOne();
        // Reached only when the write went through. After a failure the flag stays false, which
        // blocks MoveUnlistedPracticeFiles, and Found() stays Damaged, so the next
        // PractWriteFileInfo tries again.
        ReadWhole() = true;
    } catch (const RunTimeError& error) {
        writeFailure = QString("%1 %2").arg(error.number()).arg(error.description());
    }
    ShowDamagedIndex(DamagedIndexMessage(problem, recovery, aside, writeFailure));
}

}  // namespace

void PractReadFileInfo() {
    ProcTrace trace("PractReadFileInfo");
    // Both are reset first, so that every early return below leaves the index marked as not read
    // whole and no finding of an earlier read remains.
    ReadWhole() = false;
    Found() = IndexFound{};
    QFile file(gPaths.PractFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadingError();
        return;
    }
    const QByteArray bytes = file.readAll();
    // An index of a newer version is read as nothing, and nothing takes its place.
    if (IndexOfNewerVersion(bytes)) {
        // This branch has to come before CheckPracticeIndex, which also reports a newer version as
        // a problem and would send the file to be mended and replaced.
        Found() = {IndexFound::Kind::Newer, gPaths.PractFilePath, bytes};
        gPracticeCount = 0;
        ResetPractList(50);
        ReadingError();
        return;
    }
    // The whole layout is checked before the table changes, so the reading below can count on
    // every line being there and on the numbers fitting.
    if (const QString problem = CheckPracticeIndex(bytes); !problem.isEmpty()) {
        MendDamagedIndex(problem, bytes);
        return;
    }
    TextLines in(DecodeFileText(bytes));
    const float version = float(in.ReadNumberLine());
    // Skips the blank line and the date and time of the write.
    for (int i = 2; i <= 4; ++i) in.ReadLine();
    gPracticeCount = in.ReadInt16Line();
    gNextPractNum = in.ReadInt16Line();
    // Makes room for 50 rows more than the index lists.
    ResetPractList(gPracticeCount + 50);
    // Both sides are float, so a file of exactly 4.01 compares equal and is not converted.
    const bool old = version < 4.01f;
    for (int k = 1; k <= gPracticeCount; ++k) {
        PractListRow& row = PractListAt(k);
        for (int c = 1; c <= 5; ++c) row[c] = in.ReadLine();
        if (old) row[3] = ConvertIndexDate(row[3]);
    }
    // A practice the index lists on a file that is gone: the index no longer
    // says where the practice is.
    if (const QString problem = EntryWithoutItsFile(); !problem.isEmpty()) {
        MendDamagedIndex(problem, bytes);
        return;
    }
    try {
        // An old index is rewritten at once with its converted dates. If that fails, the table
        // stays filled but the flag stays false, and the user gets the reading error.
        if (old) PractWriteFileInfo();
        ReadWhole() = true;
    } catch (const RunTimeError&) {
        ReadingError();
    }
}

bool PracticeIndexWritable() { return !StillRefused(); }

void PractReplaceFileInfo() {
    ProcTrace trace("PractReplaceFileInfo");
    // Calls WriteIndex directly, which bypasses both the refusal of a newer index and the keeping
    // aside of a damaged one.
    WriteIndex();  // the index found, if any, is no longer what the file holds
}

}  // namespace pf
