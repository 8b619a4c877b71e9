#include "exchange/old_text_backup.h"

#include "banks/bank_conversion.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/backup_names.h"
#include "exchange/record_copy.h"
#include "model/rink_info_ranges.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/text_lines.h"
#include "model/text_out.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "practice/practice_index.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace pf {

namespace {

// A drill takes well over a thousand lines: a damaged count cannot ask for
// room the file does not justify.
constexpr qsizetype kLeastCharsOfADrill = 1000;

// A reason the file cannot be restored, raised while it is read.
struct BackupFormatError {
    QString what;
};

bool SamePicture(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The size kind of one of the four surface pictures of the older versions: 1
// full rink, 2 the second layout, 0 any other picture.
int OldSurfaceKind(const QString& picture) {
    if (SamePicture(picture, "RinkBW.bmp") || SamePicture(picture, "RinkColor.bmp")) return 1;
    if (SamePicture(picture, "RinkBW2.bmp") || SamePicture(picture, "RinkColor2.bmp")) return 2;
    return 0;
}

const char* const kOldGoals[4] = {"22", "96", "371", "96"};

void SetOldGoalPositions(std::array<QString, 31>& info) {
    for (int i = 0; i < 4; ++i) info[size_t(8 + i)] = QString::fromLatin1(kOldGoals[i]);
}

void ReadDrillBlock(TextLines& in, float v, OldBankDrill& drill) {
    auto& info = drill.rinkInfo;
    for (int i = 1; i <= 5; ++i) info[size_t(i)] = in.ReadLine();
    if (v >= 2.5f) {
        for (int i = 6; i <= 20; ++i) info[size_t(i)] = in.ReadLine();
        if (v < 2.6f) SetOldGoalPositions(info);
    } else {
        info[6] = "401";
        info[7] = "212";
        const int kind = OldSurfaceKind(info[5]);
        if (kind != 0) {
            info[16] = QString::number(kind);
            SetOldGoalPositions(info);
        }
    }
    RequireRinkInfoInRange(info);
    ReadOldSheetRows(in, drill);
    ReadOldLineRecords(in, drill);
    if (v >= 3.1f) ReadOldFreeLineTexts(in, drill);
    if (v < 2.6f) PlaceOldGoals(drill);
    ReadOldObjectRecords(in, drill, v < 2.6f ? 5 : 1);
    if (v >= 2.5f) ReadOldObjectTexts(in, drill);
}

// The layout a practice text is written in, named by the version whose layout
// the practice loader reads it in: the sections of the oldest backups are
// brought up to 2.5 here, those from 3.1 on keep the 3.1 layout of the older
// header (10 header pictures, no settings lines).
QString PracticeLayoutVersion(float v) {
    if (v < 2.5f) return QStringLiteral("2.5");
    if (v >= 3.1f) return QStringLiteral("3.1");
    return PlainSingle(v);
}

// Items 6 to 20 of the rink information of a record older than 2.6, from
// its surface picture (item 5).
void SupplyRinkInfo(std::array<QString, 31>& info) {
    const int kind = OldSurfaceKind(info[5]);
    info[6] = "401";
    info[7] = "212";
    for (int i = 0; i < 4; ++i) info[size_t(8 + i)] = kind != 0 ? QString::fromLatin1(kOldGoals[i]) : QString();
    for (int i = 12; i <= 20; ++i) info[size_t(i)] = "0";
    info[16] = QString::number(kind);
}

// A section record in the layout of its own version; a record older than 2.6
// gets the rink information its five lines lack. The items are held to their
// ranges as the practice reader holds them.
void CopySection(RecordCopy& c, float v) {
    c.Section(v, nullptr, [&] {
        std::array<QString, 31> info;
        const int read = v >= 2.6f ? 20 : 5;
        for (int i = 1; i <= read; ++i) info[size_t(i)] = c.Line();
        if (read < 20) SupplyRinkInfo(info);
        RequireRinkInfoInRange(info);
        for (int i = 1; i <= 20; ++i) c.Out().Plain(info[size_t(i)]);
    });
}

// A practice record after its first line, in the layout its version names.
QString CopyPractice(RecordCopy& c, float v) {
    c.Out().Clear();
    c.Out().Plain(PracticeLayoutVersion(v));
    c.Copy(5);
    const int16_t sections = c.Number();
    if (sections < 0 || sections > kMaxSections)
        throw BackupFormatError{Tr(QString::fromUtf8("une séance compte plus de 30 sections"),
                                   "a practice holds more than 30 sections")};
    c.Copy(36 * (14 + 2 + 5));
    c.Copy(10);
    for (int s = 1; s <= sections; ++s) CopySection(c, v);
    return c.Out().Text();
}

QString LastNamePart(const QString& name) {
    const qsizetype cut = std::max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    return name.mid(cut + 1).trimmed();
}

void ReadPractices(RecordCopy& c, OldBackup& b, int16_t records) {
    TextLines& in = c.In();
    for (int i = 1; i <= 4; ++i) in.ReadLine();
    const int16_t count = std::max<int16_t>(in.ReadInt16Line(), 0);
    b.nextPracticeNumber = in.ReadInt16Line();
    for (int k = 1; k <= count; ++k) {
        OldBackupPractice practice;
        for (int c = 1; c <= 5; ++c) practice.row[size_t(c)] = in.ReadLine();
        practice.row[2] = LastNamePart(practice.row[2]);
        if (!IsPracticeFileName(practice.row[2]))
            throw BackupFormatError{Tr(QString::fromUtf8("la séance %1 est nommée %2, qui n'est pas un nom de séance"),
                                       "practice %1 is named %2, which is no practice file name")
                                        .arg(QString::number(k), Quoted(practice.row[2]))};
        b.practices.push_back(practice);
    }
    if (records > count)
        throw BackupFormatError{Tr(QString::fromUtf8("elle contient plus de séances que son index n'en compte"),
                                  "it holds more practices than its index lists")};
    for (int m = 1; m <= records; ++m) {
        int32_t percent = int32_t(std::floor(double(m) / count * 50 + 50));
        SetProgress(percent);
        const QString first = in.ReadLine();
        OldBackupPractice& practice = b.practices[size_t(m - 1)];
        if (first.trimmed() == QLatin1String("9999")) continue;
        practice.present = true;
        practice.text = CopyPractice(c, b.version);
    }
}

// Writes the practices the backup holds and an index of them in place of the
// practice plans. Raises the run-time error of a failed save (61 Disk full on
// a full disk) when a file cannot be written.
void WritePractices(const OldBackup& b) {
    ResetPractList(int(b.practices.size()) + 50);
    int kept = 0;
    for (size_t i = 0; i < b.practices.size(); ++i) {
        const OldBackupPractice& practice = b.practices[i];
        // A record the backup does not hold drops its entry; rows beyond the
        // records keep theirs, as the index lists them.
        if (!practice.present && int(i) < b.practiceRecords) continue;
        if (practice.present) SaveWholeFileOrRaise(ProgramFolder() + "/" + practice.row[2], EncodeFileText(practice.text));
        PractListAt(++kept) = IndexRowAsSaved(practice.row);
    }
    gPracticeCount = int16_t(kept);
    gNextPractNum = b.nextPracticeNumber;
    PractReplaceFileInfo();
}

}  // namespace

bool IsOldTextBackup(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray line = file.readLine(256);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return line == kOldBackupSignature.toLatin1();
}

OldBackupSummary ReadOldBackupSummary(const QString& path) {
    OldBackupSummary summary;
    if (!IsOldTextBackup(path)) return summary;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return summary;
    try {
        TextLines in(DecodeFileText(file.read(4096)));
        in.ReadLine();
        summary.kind = in.ReadLine();
        if (summary.kind != "BOTH" && summary.kind != "DRILL" && summary.kind != "PRACTICE") return summary;
        in.ReadLine();
        summary.drills = in.ReadInt16Line();
        summary.practices = in.ReadInt16Line();
        summary.readable = true;
    } catch (const RunTimeError&) {
        summary.readable = false;
    }
    return summary;
}

QString ReadOldBackup(const QString& path, OldBackup& b) {
    ProcTrace trace("ReadOldBackup");
    b = OldBackup{};
    try {
        RecordCopy c(TextLines::FromFile(path));
        TextLines& in = c.In();
        if (in.ReadLine() != kOldBackupSignature) throw BackupFormatError{Tr("ce n'est pas une archive", "it is no backup")};
        in.ReadLine();
        b.version = float(in.ReadNumberLine());
        const int16_t drills = in.ReadInt16Line();
        b.practiceRecords = in.ReadInt16Line();
        if (drills < 0 || b.practiceRecords < 0)
            throw BackupFormatError{Tr("ses nombres d'exercices et de séances sont négatifs",
                                       "its numbers of drills and practices are negative")};
        for (int i = 6; i <= 8; ++i) in.ReadLine();
        int32_t ten = 10;
        SetProgress(ten);
        b.bank.version = b.version;
        b.bank.drillCount = drills;
        ReadOldCategories(in, b.bank, 51, true);
        b.bank.drills.reserve(size_t(std::min<qsizetype>(drills, QFileInfo(path).size() / kLeastCharsOfADrill)));
        for (int k = 1; k <= drills; ++k) {
            int32_t percent = int32_t(std::floor(double(k) / drills * (b.practiceRecords != 0 ? 50 : 100)));
            SetProgress(percent);
            ReadDrillBlock(in, b.version, b.bank.drills.emplace_back());
        }
        if (b.practiceRecords != 0) ReadPractices(c, b, b.practiceRecords);
        return QString();
    } catch (const BackupFormatError& error) {
        return error.what;
    } catch (const RunTimeError& error) {
        return error.number() == 62 ? Tr("le fichier se termine trop tôt", "the file ends too early")
                                    : Tr("une valeur dépasse les limites du format (erreur %1)",
                                         "a value is beyond the format's limits (error %1)")
                                          .arg(error.number());
    } catch (const std::bad_alloc&) {
        return Tr("il ne tient pas en mémoire", "it does not fit in memory");
    }
}

OldRestoreOutcome RestoreBackup_Pre40(const QString& path) {
    ProcTrace trace("RestoreBackup_Pre40");
    OldRestoreOutcome outcome;
    OldBackup backup;
    QString problem = ReadOldBackup(path, backup);
    // The catalogue the conversion writes must read at the next start, or the new bank is lost there.
    if (problem.isEmpty())
        if (const QString catalogue = CheckConvertedCatalogue(backup.bank); !catalogue.isEmpty())
            problem = Tr("le catalogue des banques d'exercices qu'elle donnerait ne pourrait être lu : %1",
                         "the catalogue of the drill banks it would make could not be read: %1")
                          .arg(catalogue);
    if (!problem.isEmpty()) {
        outcome.message = Tr(QString::fromUtf8("Cette archive ne peut être restaurée : %1.\rRien n'a été restauré."),
                             "This backup cannot be restored: %1.\rNothing was restored.")
                              .arg(problem);
        return outcome;
    }
    // What the program folder holds now is kept aside before the practices are written.
    BackUpProgramFiles();
    outcome.changed = true;
    if (backup.practiceRecords != 0 && !GuardedStep([&] { WritePractices(backup); })) {
        outcome.message = Tr(QString::fromUtf8("Les séances de l'archive n'ont pu être écrites; ses exercices n'ont "
                                               "pas été ajoutés."),
                             "The practices of the backup could not be written; its drills were not added.");
        return outcome;
    }
    if (!ConvertOldBackup(backup.bank, backup.practiceRecords != 0))
        outcome.message = Tr(QString::fromUtf8("Les exercices de l'archive n'ont pu être ajoutés à vos banques."),
                             "The drills of the backup could not be added to your drill banks.");
    return outcome;
}

}  // namespace pf
