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
    const QString text =
        Tr("Une erreur s'est produite pendant le chargement de la banque de séances. Les séances "
           "ne pourront être chargées. " + kCr + "Cliquez OK pour continuer quand même avec Puckforge "
           "ou cliquez Annuler pour terminer Puckforge.",
           "An error has occurred while reading the practice database. The practices will not be loaded. " + kCr +
               "Click OK to continue with Puckforge anyway or click Cancel to end Puckforge.");
    if (MsgBox(text, vbOKCancel | vbCritical, Tr("Erreur de chargement", "Reading error")) != vbOK)
        EndProgram();
}

bool PracticeFileExists(const QString& name) {
    // Only a practice file's own name: never another file of the program folder.
    return IsPracticeFileName(name) && QFileInfo(PathNoCase(ProgramFolder(), name)).isFile();
}

bool& ReadWhole() {
    static bool whole = false;
    return whole;
}

// The index the last read refused as damaged, as it stood then: nothing
// writes over it while it stands so.
struct RefusedIndex {
    QString path;
    QByteArray bytes;
};
RefusedIndex& Refused() {
    static RefusedIndex refused;
    return refused;
}

bool StillRefused() {
    const RefusedIndex& refused = Refused();
    if (refused.path.isEmpty()) return false;
    QFile file(refused.path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == refused.bytes;
}

// One pass over the entries. An entry naming the file of an entry before it
// is dropped too: saving it would write over the other practice.
void DropEntriesWithoutFile() {
    int kept = 0;
    QSet<QString> named;
    for (int k = 1; k <= gPracticeCount; ++k) {
        const QString file = PractListAt(k)[2].toUpper();
        if (!PracticeFileExists(PractListAt(k)[2]) || named.contains(file)) continue;
        named.insert(file);
        if (++kept != k) PractListAt(kept) = std::move(PractListAt(k));
    }
    for (int k = kept + 1; k <= gPracticeCount; ++k) PractListAt(k) = PractListRow{};
    gPracticeCount = int16_t(kept);
}

}  // namespace

QString CheckPracticeIndex(const QByteArray& bytes) {
    TextLines in(DecodeFileText(bytes));
    int lineNumber = 0;
    QString line;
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
    const float version = float(ReadNumber(line));
    if (version > ReadNumber(kPracticeIndexVersion) + 1e-6)
        return Tr("il a été créé par une version plus récente de Puckforge",
                  "it was created by a more recent version of Puckforge");
    if (!next()) return ended();
    if (!line.isEmpty()) return Tr("sa deuxième ligne n'est pas vide", "its second line is not empty");
    if (!next() || !next() || !next()) return ended();  // the date and time of the write, then the count
    const auto count = ReadWholeNumber(line, 0, INT16_MAX);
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
            if (c == 2) file = line.trimmed();
        }
        if (!IsPracticeFileName(file))
            return Tr("la séance %1 nomme un fichier qui n'est pas un fichier de séance",
                      "practice %1 names a file that is not a practice file")
                .arg(k);
        // Saving one of two practices of one file would write over the other.
        if (files.contains(file.toUpper()))
            return Tr("deux séances nomment le fichier %1", "two practices name the file %1").arg(ShownName(file));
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

QString IndexTime(const QDateTime& when) { return QLocale::c().toString(when.time(), QStringLiteral("hh:mm AP")); }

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
    if (const auto drills = ReadWholeNumber(row[5], 0, INT16_MAX)) saved[5] = NumText(int(*drills));
    return saved;
}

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
            value.replace('\r', ' ').replace('\n', ' ');
            line(value);
        }
    return text;
}

namespace {
void WriteIndex() { WriteTextFileAtomically(gPaths.PractFilePath, ComposePracticeIndex(QDateTime::currentDateTime())); }
}  // namespace

void PractWriteFileInfo() {
    ProcTrace trace("PractWriteFileInfo");
    if (StillRefused())
        throw RunTimeError(75, "Path/File access error: the practice index could not be read: " + gPaths.PractFilePath);
    WriteIndex();
}

bool PracticeIndexReadWhole() { return ReadWhole(); }

int MoveUnlistedPracticeFiles() {
    ProcTrace trace("MoveUnlistedPracticeFiles");
    if (!ReadWhole()) return 0;
    QSet<QString> listed;
    for (int k = 1; k <= gPracticeCount; ++k) listed.insert(PractListAt(k)[2].toUpper());
    int moved = 0;
    const QDir folder(ProgramFolder());
    for (const QString& name : folder.entryList({"PInf*.tth"}, QDir::Files))
        if (IsPracticeFileName(name) && !listed.contains(name.toUpper()) && MoveIntoRecovered(folder.filePath(name)))
            ++moved;
    return moved;
}

void PractReadFileInfo() {
    ProcTrace trace("PractReadFileInfo");
    ReadWhole() = false;
    Refused() = RefusedIndex{};
    QFile file(gPaths.PractFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadingError();
        return;
    }
    const QByteArray bytes = file.readAll();
    // An index whose lines do not hold together is read as nothing: neither
    // fewer practices nor none, and no later write takes its place.
    if (!CheckPracticeIndex(bytes).isEmpty()) {
        Refused() = {gPaths.PractFilePath, bytes};
        gPracticeCount = 0;
        ResetPractList(50);
        ReadingError();
        return;
    }
    TextLines in(DecodeFileText(bytes));
    const float version = float(in.ReadNumberLine());
    for (int i = 2; i <= 4; ++i) in.ReadLine();
    gPracticeCount = in.ReadInt16Line();
    gNextPractNum = in.ReadInt16Line();
    ResetPractList(gPracticeCount + 50);
    const bool old = version < 4.01f;
    for (int k = 1; k <= gPracticeCount; ++k) {
        PractListRow& row = PractListAt(k);
        for (int c = 1; c <= 5; ++c) row[c] = in.ReadLine();
        if (old) row[3] = ConvertIndexDate(row[3]);
    }
    try {
        DropEntriesWithoutFile();
        if (old) PractWriteFileInfo();
        ReadWhole() = true;
    } catch (const RunTimeError&) {
        ReadingError();
    }
}

bool PracticeIndexWritable() { return !StillRefused(); }

void PractReplaceFileInfo() {
    ProcTrace trace("PractReplaceFileInfo");
    WriteIndex();  // the index refused, if any, is no longer what the file holds
}

}  // namespace pf
