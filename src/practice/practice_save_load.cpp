#include "practice/practice_save_load.h"
#include "practice/section_editing.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "drills/drill_save.h"
#include "drills/sheet_display.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "model/text_lines.h"
#include "model/timed_wait.h"
#include "model/user_pref_values.h"
#include "platform/file_undo.h"
#include "platform/file_writes.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "practice/old_practice_file.h"
#include "practice/practice_header_box.h"
#include "practice/practice_index.h"
#include "practice/practice_lifecycle.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <optional>

namespace pf {

namespace {

constexpr int kMinimumMilliseconds = 1000;

QString OneMoment() { return Tr("Un instant s.v.p....", "One moment please..."); }

// Puts the progress window and the zip progress back whichever way a save or
// load ends.
struct ProgressScope {
    bool shown = false;
    ~ProgressScope() {
        FollowZipProgress();
        if (shown) CloseProgress();
    }
    void Show(const QString& title) {
        ShowProgress(title);
        shown = true;
    }
};

void Progress(int value) {
    int32_t v = value;
    SetProgress(v);
}

// Lets events run until the operation has lasted its minimum time.
void WaitOutMinimum(qint64 started) {
    if (!PracticeWaits()) return;
    while (WaitClockMs() - started < kMinimumMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        PracticeWait(int(std::min<qint64>(50, kMinimumMilliseconds - (WaitClockMs() - started))));
    }
}

// Only a practice file's own name is opened or written: never another file of the program folder.
bool PlainFileName(const QString& name) { return IsPracticeFileName(name); }

// The index row of a title, compared in upper case; 0 when none.
int FindPractice(const QString& title) {
    for (int k = 1; k <= gPracticeCount; ++k)
        if (PractListAt(k)[1].toUpper() == title.toUpper()) return k;
    return 0;
}

bool PracticeNumberFree(int n, const QSet<QString>& named) {
    const QString name = QString("PInf%1.tth").arg(n);
    return !named.contains(name.toUpper()) && !QFileInfo::exists(PracticeFilePath(name));
}

// The next practice-file number whose file does not exist yet. At the top of
// the counter, the lowest number no file and no entry takes (the counter stays
// at its top, so every number given stays at most its value); 0 when none is left.
int16_t NextFreePracticeNumber() {
    QSet<QString> named;
    for (int k = 1; k <= gPracticeCount; ++k) named.insert(PractListAt(k)[2].toUpper());
    for (int n = std::max<int>(gNextPractNum, 0) + 1; n <= INT16_MAX; ++n)
        if (PracticeNumberFree(n, named)) return int16_t(n);
    for (int n = 1; n <= std::min<int>(gNextPractNum, INT16_MAX); ++n)
        if (PracticeNumberFree(n, named)) return int16_t(n);
    return 0;
}

void ShowSaveFailed() {
    MsgBox(Tr("La séance d'entraînement n'a pas pu être enregistrée. Elle reste marquée comme modifiée.",
              "The practice plan could not be saved. It stays marked as modified."),
           vbExclamation, Tr("Enregistrer", "Save"));
}

void ShowIndexUnusable() {
    MsgBox(Tr("L'index des séances (practFil.tth) ne peut être utilisé : la séance n'est pas enregistrée, pour que "
              "les séances qu'il nomme restent les siennes.",
              "The practice index (practFil.tth) cannot be used: the practice is not saved, so that the practices it "
              "names stay listed in it."),
           vbExclamation, Tr("Enregistrer", "Save"));
}

}  // namespace

QString PracticeFilePath(const QString& fileName) { return PathNoCase(ProgramFolder(), fileName); }

bool IsOldPracticeText(const QString& path) {
    if (!ContainerHeaderText(path).isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const float version = float(ReadNumber(QString::fromLatin1(file.readLine(64))));
    return version > 0 && version < 2.5f;
}

namespace {

// How a save is made: the interactive one shows its progress and updates the
// index; the silent one writes only a practice the index lists; the import
// stash has a file of its own.
enum class PracticeSave { Interactive, Listed, Stash };

// The file of the practice being saved: the stash, the file the index gives
// its title, or a new file for an interactive save; row is the index row (0
// for none) and newNumber the number of a new file. Empty (after saying so)
// when no file number is left, or when a silent save finds the practice unlisted.
QString PracticeFileFor(PracticeSave how, int& row, int16_t& newNumber) {
    if (how == PracticeSave::Stash) return kImportStashFile;
    row = FindPractice(gPracticeName);
    if (row != 0 && PlainFileName(PractListAt(row)[2])) return PractListAt(row)[2];
    if (how != PracticeSave::Interactive) return QString();
    newNumber = NextFreePracticeNumber();
    if (newNumber != 0) return QString("PInf%1.tth").arg(newNumber);
    MsgBox(Tr("Il n'y a plus de numéro de fichier de séance libre : la séance n'est pas enregistrée.",
              "No practice file number is left: the practice is not saved."),
           vbExclamation, Tr("Enregistrer", "Save"));
    return QString();
}

// The practice text written and packed into the file; false (with the message
// when the save is not silent) when the file could not be written.
bool WritePracticeFile(const QString& fileName, int16_t content, bool silent, const QDateTime& now) {
    const int16_t sections = SectionRecordCount();
    if (!silent) Progress(10);
    // The text goes to the scratch folder first, which may be full too.
    const auto writeText = [&] { WriteTextFileAtomically(PractTextPath(), ComposePracticeText(TableBlockOfPractice(), now)); };
    if (!GuardedStep(writeText)) {
        if (!silent) ShowSaveFailed();
        return false;
    }
    if (!silent) Progress(50);
    FollowZipProgress(0.5, 50);
    const bool written = Zip_CreatePractFile(PracticeFilePath(fileName), sections, content);
    FollowZipProgress();
    if (!written && !silent) ShowSaveFailed();
    return written;
}

// The index row of the saved practice written; a failed write leaves the
// table as the index on disk still has it.
bool IndexSavedPractice(int row, const QString& fileName, int16_t newNumber, int16_t drills, const QDateTime& now) {
    const int16_t countBefore = gPracticeCount, nextBefore = gNextPractNum;
    if (row == 0 || !PlainFileName(PractListAt(row)[2])) {
        if (row == 0) row = ++gPracticeCount;
        gNextPractNum = std::max(gNextPractNum, newNumber);
    }
    const PractListRow saved = PractListAt(row);
    PractListRow& entry = PractListAt(row);
    entry[1] = gPracticeName;
    entry[2] = fileName;
    entry[3] = IndexDate(now);
    entry[4] = IndexTime(now);
    entry[5] = NumText(int(drills));
    if (GuardedStep([] { PractWriteFileInfo(); })) return true;
    PractListAt(row) = saved;
    gPracticeCount = countBefore;
    gNextPractNum = nextBefore;
    return false;
}

bool SavePracticeAs(PracticeSave how, int16_t content) {
    ProcTrace trace("PractSavePractice");
    const bool interactive = how == PracticeSave::Interactive;
    const bool silent = how == PracticeSave::Listed;
    if (interactive && !PracticeIndexWritable()) {
        ShowIndexUnusable();
        return false;
    }
    // A full disk, of the program folder or of the scratch folder, is told by
    // the save's own message, never as an error to report.
    std::optional<FullDiskLeftToCaller> fullDisk;
    if (!silent) fullDisk.emplace();
    if (interactive) {
        if (gCurrentSection >= 1 && gCurrentSection <= kMaxSections) StoreDisplayedArray(gCurrentSection);
        if (gPracticeName.isEmpty() || gPractNeedsTitle == 1) {
            QString title = gPracticeName;
            int16_t result = 2;
            PractSaveAs(title, result);
            if (result != 1) return false;
            gPracticeName = title;
        }
    }
    ProgressScope progress;
    const qint64 started = WaitClockMs();
    if (how == PracticeSave::Stash) {
        progress.Show(OneMoment());
    } else if (interactive) {
        gPractNeedsTitle = 0;
        progress.Show(Tr("Enregistrement...", "Saving..."));
    }
    const int16_t drills = DrillSectionCount();
    int row = 0;
    int16_t newNumber = 0;
    const QString fileName = PracticeFileFor(how, row, newNumber);
    // Empty when no file number is left, or for a silent save of a practice the index does not list.
    if (fileName.isEmpty()) return false;
    const QDateTime now = QDateTime::currentDateTime();
    // The practice file and its index row change together or not at all: the
    // file as it was is put back when the index cannot be written (a new file
    // the index does not name is no practice of the list).
    std::optional<FileUndo> undo;
    if (interactive) undo.emplace(QFileInfo(PracticeFilePath(fileName)).absolutePath());
    if (!WritePracticeFile(fileName, content, silent, now)) return false;
    if (interactive) {
        if (!IndexSavedPractice(row, fileName, newNumber, drills, now)) {
            undo->Undo();
            ShowSaveFailed();
            return false;
        }
        undo->Done();
        WaitOutMinimum(started);
    }
    if (!silent) {
        MarkPracticeUnchanged();
        PractShowTitle();
    }
    return true;
}

}  // namespace

bool PractSavePractice(int16_t content) { return SavePracticeAs(PracticeSave::Interactive, content); }
bool PractSaveListedPractice() { return SavePracticeAs(PracticeSave::Listed, 0); }
bool PractStashPractice() { return SavePracticeAs(PracticeSave::Stash, 0); }

namespace {

bool ReadWholeFile(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = DecodeFileText(file.readAll());
    return true;
}

QString LoadTitle(int16_t stash) {
    if (stash != 0) return OneMoment();
    if (gPractImportReview) return Tr("Importation de la séance...", "Importing practice plan...");
    return Tr("Chargement de la séance...", "Loading practice plan...");
}

void ShowNewerFormat() {
    MsgBox(Tr("Cette séance d'entraînement a été créée avec une version plus récente du logiciel. "
              "Il est impossible pour la version utilisée présentement d'afficher cette séance." + kCr +
                  "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure d'afficher "
                  "cette séance.",
              "This Puckforge practice plan has been created with a more recent version of the program. "
              "It is not possible for this version of the program to display this practice." + kCr +
                  "You must get a more recent version of the program if you want to be able to display "
                  "this practice plan."),
           vbExclamation, Tr("Erreur de lecture", "Reading error"));
}

void ShowLoadingError() {
    MsgBox(Tr("Une erreur s'est produite pendant le chargement de la séance d'entraînement. "
              "La séance ne peut être chargée. ",
              "An error has occurred while loading the practice from disk. The practice can't be loaded. "),
           vbCritical, Tr("Erreur de chargement", "Error"));
}

// The practice text read into memory: header, sections and table.
void ApplyPracticeText(const PracticeText& p, bool headerOnly, bool converting) {
    if (headerOnly) {
        ClearArrays(1, 1, true);
    } else {
        ClearArrays(1, kMaxSections, true);
        CreateHeaderTables();
    }
    if (!converting) ClearDisplay();
    SetPracticeHeaderFlags({p.headerOn, p.headerBoxes, p.headSectOn});
    TakeHeaderBoxes(p.boxInts, p.boxStrs, p.boxExtras, false);
    if (!converting) Progress(50);
    TakeHeaderPictures(p.headerPictures);
    const int n = int(p.records.size());
    for (int s = 1; s <= (headerOnly ? std::min(n, 1) : n); ++s) {
        if (!converting && !headerOnly) Progress(int(50 + 50.0 * s / n));
        ApplySectionRecord(p.records[size_t(s - 1)], s);
    }
    if (p.hasTable) UseTableBlock(p.table);
    else if (!headerOnly) UseDefaultTable();
}

// Rows 21..25 of the language's default file into section 2; a damaged file
// leaves the rows as the practice brought them: the practice still opens,
// and no error report is raised.
void ReadSectionHeaderDefaults() {
    GuardedStep([] {
        const QString name = gLanguage == 1 ? "PractCorrectFr.tth" : "PractCorrectEn.tth";
        QString text;
        if (!ReadWholeFile(PathNoCase(ProgramFolder(), name), text))
            throw RunTimeError::FileNotFound(PathNoCase(ProgramFolder(), name));
        try {
            ParseSectionHeaderDefaults(text, 2);
        } catch (const PracticeTextError&) {
        } catch (const RunTimeError&) {
        }
    });
}

// Rows 21..25 of section `model` with empty texts in every section after it.
void CopySectionHeaderRowsAfter(int model) {
    for (int s = model + 1; s <= kMaxSections; ++s)
        for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) {
            for (int c = 1; c <= 30; ++c) gFieldInts[s][r][c] = gFieldInts[model][r][c];
            for (int i = 1; i <= 6; ++i) gFieldStrs[s][r][i] = i == kFieldText ? QString() : gFieldStrs[model][r][i];
            for (int c = 1; c <= 5; ++c) gFieldRules[s][r][c] = gFieldRules[model][r][c];
        }
}

// The texts typed into the section-header rows of sections 2..last.
using SectionHeaderTexts = std::array<std::array<QString, kRowLastSectionHeader + 1>, kMaxSections + 1>;

SectionHeaderTexts SectionHeaderTextsOf(int last) {
    SectionHeaderTexts texts;
    for (int s = 2; s <= std::min(last, kMaxSections); ++s)
        for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) texts[s][r] = gFieldStrs[s][r][kFieldText];
    return texts;
}

void PutBackSectionHeaderTexts(const SectionHeaderTexts& texts) {
    for (int s = 2; s <= kMaxSections; ++s)
        for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r)
            if (!texts[s][r].isEmpty()) gFieldStrs[s][r][kFieldText] = texts[s][r];
}

}  // namespace

// Rows 21..25 of section 2 from the default file when the practice brings none,
// then, outside a header load, the same rows with empty texts behind the last
// section read. The texts the sections read hold in those rows stay: from the
// default file they take only the rows' look.
void FillSectionHeaders(int16_t sections, bool headerOnly) {
    const bool fromDefaults = gFieldStrs[2][kRowFirstSectionHeader][kLabelCaption].isEmpty() || sections == 1;
    if (!fromDefaults) {
        if (!headerOnly && sections >= 1) CopySectionHeaderRowsAfter(sections);
        return;
    }
    const SectionHeaderTexts typed = SectionHeaderTextsOf(headerOnly ? 0 : sections);
    ReadSectionHeaderDefaults();
    if (headerOnly) return;
    CopySectionHeaderRowsAfter(2);
    PutBackSectionHeaderTexts(typed);
}


ReadResult ReadPracticeContainer(const QString& path, bool headerOnly, LoadedPractice& out) {
    ProcTrace trace("ReadPracticeContainer");
    if (path.isEmpty() || !QFileInfo(path).isFile()) return ReadResult::Unreadable;
    const QImage left = gLeftImage, right = gRightImage;
    const auto logos = gLogoImages;
    int16_t flex = 0, mode = headerOnly ? 1 : 2;
    // A damaged file is told by the practice reader's loading error alone.
    const bool whole = Zip_UnzipOnePractice(path, flex, mode, StepErrors::LeftToCaller);
    out.left = gLeftImage;
    out.right = gRightImage;
    out.sectionLogosRead = !headerOnly;
    for (int s = 1; s <= kMaxSections; ++s) out.sectionLogos[size_t(s)] = gLogoImages[size_t(s)];
    SetHeaderLogos(left, right);
    gLogoImages = logos;
    QString text;
    if (!whole || !ReadWholeFile(PractTextPath(), text)) return ReadResult::Unreadable;
    return ParseLoadedText(text, flex != 0, out.text);
}

ReadResult ParseLoadedText(const QString& text, bool withTable, PracticeText& out) {
    const float version = PracticeTextVersion(text.section(QRegularExpression("[\\r\\n]"), 0, 0));
    if (version > 4.1f) return ReadResult::Newer;
    if (version < 2.5f) return ReadResult::Unreadable;
    try {
        out = ParsePracticeText(text, withTable);
    } catch (const PracticeTextError&) {
        return ReadResult::Unreadable;
    } catch (const RunTimeError&) {
        return ReadResult::Unreadable;
    }
    return ReadResult::Ok;
}

void ShowReadFailure(ReadResult result) {
    if (result == ReadResult::Newer) ShowNewerFormat();
    else ShowLoadingError();
}

void ApplyLoadedPractice(const LoadedPractice& loaded, bool headerOnly) {
    ApplyPracticeText(loaded.text, headerOnly, false);
    SetHeaderLogos(loaded.left, loaded.right);
    if (loaded.sectionLogosRead)
        for (int s = 1; s <= kMaxSections; ++s) gLogoImages[size_t(s)] = loaded.sectionLogos[size_t(s)];
    if (!headerOnly) KeepSectionLayout();
}

bool PractLoadPract(int16_t row, int16_t& conversion, const QString& path, PractLoadFrom from) {
    ProcTrace trace("PractLoadPract");
    const bool converting = conversion != 0;
    const bool header = from.headerOnly;
    const bool stash = from.stash;
    ProgressScope progress;
    const qint64 started = WaitClockMs();
    if (!converting) {
        progress.Show(LoadTitle(stash ? 1 : 0));
        FollowZipProgress(0.5);
        HideDrillBox();
        QCoreApplication::processEvents();
    }
    const QString fileName = row >= 1 && row <= gPracticeCount ? PractListAt(row)[2] : QString();
    LoadedPractice loaded;
    ReadResult result = ReadResult::Unreadable;
    if (converting) {
        if (PlainFileName(fileName) && IsOldPracticeText(PracticeFilePath(fileName))) {
            if (PractLoadPract_Pre2_50(row, true)) return true;
            conversion = 0;
            return false;
        }
        QString text;
        if (PlainFileName(fileName) && ReadWholeFile(PracticeFilePath(fileName), text))
            result = ParseLoadedText(text, false, loaded.text);
        if (result != ReadResult::Ok) {
            conversion = 0;
            return false;
        }
    } else {
        const QString container = !path.isEmpty() ? path
                                  : stash         ? PracticeFilePath(kImportStashFile)
                                  : PlainFileName(fileName) ? PracticeFilePath(fileName)
                                                            : QString();
        if (path.isEmpty() && !stash && !container.isEmpty() && IsOldPracticeText(container)) {
            progress.shown = false;
            CloseProgress();
            return PractLoadPract_Pre2_50(row);
        }
        result = ReadPracticeContainer(container, header, loaded);
        if (result != ReadResult::Ok) {
            ShowReadFailure(result);
            progress.shown = false;
            CloseProgress();
            if (!header) NewPracticeAfterFailedLoad();
            return false;
        }
    }
    if (converting) {
        // A converted practice's sections are laid out as an opened one's.
        ApplyPracticeText(loaded.text, false, true);
        KeepSectionLayout();
    } else {
        ApplyLoadedPractice(loaded, header);
    }
    if (path.isEmpty()) gPracticeName = stash ? gSavedPracticeName : PractListAt(row)[1];
    MarkPracticeUnchanged();
    if (!converting) {
        ApplyPracticeTable();
        PractShowTitle();
    }
    FillSectionHeaders(loaded.text.sections, header);
    if (!converting) {
        WaitOutMinimum(started);
        if (gDebugMode != 0) AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, 0, gSheetScrollTop);
    }
    return true;
}

}  // namespace pf
