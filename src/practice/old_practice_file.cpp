/*
 * Reads an old practice text line by line straight into the shared section tables, so the order of
 * the reads is the file's layout and cannot be changed. PractLoadPract_Pre2_50 takes the version,
 * the number of sections, the header and then each section through ReadOldSection. Every failure
 * caught on the way sets the number of sections to 0, which the code after the read takes as the
 * sign of failure. A good read is then laid out and given what the old format lacks, and it is
 * displayed unless a conversion is running.
 */
#include "practice/old_practice_file.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "core/run_time_error.h"
#include "workarea/work_area_state.h"
#include "drills/sheet_display.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/rink_info_ranges.h"
#include "model/text_lines.h"
#include "model/timed_wait.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"
#include "practice/section_editing.h"

#include <QCoreApplication>
#include <cmath>

namespace pf {

namespace {

// Objects from the file go in from row 5 on; ReadOldSection sets the type of rows 3 and 4 to 0
// itself.
constexpr int kOldObjectsFirst = 5;

// Carries no detail: it only leaves the read when a check in this reader fails, and the catch does
// the rest.
struct OldFileError {};

int16_t Int(TextLines& in) { return in.ReadInt16Line(); }

void ReadOldSection(TextLines& in, int s) {
    for (int row = 0; row <= kFieldRows; ++row) {
        for (int c = 0; c < kFieldIntCols; ++c) gFieldInts[s][row][c] = Int(in);
        // The text item may be long and has its own reader; the other items are one line each.
        for (int i = 0; i < kFieldStrItems; ++i)
            gFieldStrs[s][row][i] = i == kFieldText ? in.ReadLongText() : in.ReadLine();
        for (int c = 1; c <= 5; ++c) gFieldRules[s][row][c] = Int(in);
    }
    // Set whatever the file holds, and for the first section only.
    if (s == 1) gFieldInts[s][0][kHeaderContent] = 1;
    for (int k = 1;; ++k) {
        const int16_t first = Int(in);
        if (first == kEndMark) break;
        // Tested after the end mark, so exactly kMaxLines lines are accepted and one more fails
        // the load.
        if (k > kMaxLines) throw OldFileError{};
        gLines[s][k][0] = first;
        for (int c = 1; c <= kLineLastWritten; ++c) {
            gLines[s][k][c] = Int(in);
            // A line may stop early with an end mark of its own, which is stored with it; the next
            // value read then starts another line.
            if (gLines[s][k][c] == kEndMark) break;
        }
    }
    // No points are read from this layout, so the slot's lists are left empty.
    for (auto& points : gFreeLinePoints[s]) points.clear();
    for (int k = kOldObjectsFirst;; ++k) {
        const int16_t first = Int(in);
        if (first == kEndMark) break;
        if (k > kMaxObjects) throw OldFileError{};
        gObjects[s][k][0] = first;
        for (int c = 1; c < kObjectCols; ++c) gObjects[s][k][c] = Int(in);
    }
    for (int i = 1; i <= 5; ++i) gRinkInfo[s][i] = in.ReadLine();
    // The file gives only five rink items; the rescale size is fixed at 401 by 212, and it is in
    // place before the range check.
    gRinkInfo[s][kInfoRescaleWidth] = "401";
    gRinkInfo[s][kInfoRescaleHeight] = "212";
    RequireRinkInfoInRange(gRinkInfo[s]);
    // Lower case lets "RinkBW2.bmp" match and give kind "2". A picture outside these four gives no
    // kind, and the goal items are then not touched.
    const QString picture = gRinkInfo[s][kInfoSurfacePicture].toLower();
    const QString kind = picture == "rinkcolor.bmp" || picture == "rinkbw.bmp"     ? "1"
                         : picture == "rinkcolor2.bmp" || picture == "rinkbw2.bmp" ? "2"
                                                                                  : QString();
    if (!kind.isEmpty()) {
        gRinkInfo[s][16] = kind;
        gRinkInfo[s][kInfoLeftGoalX] = "22";
        gRinkInfo[s][kInfoLeftGoalY] = "96";
        gRinkInfo[s][kInfoRightGoalX] = "371";
        gRinkInfo[s][kInfoRightGoalY] = "96";
    }
    PlaceGoal(s, GoalSide::Left);
    PlaceGoal(s, GoalSide::Right);
    gObjects[s][3][kObjType] = 0;
    gObjects[s][4][kObjType] = 0;
}

}  // namespace

bool PractLoadPract_Pre2_50(int16_t row, bool converting) {
    ProcTrace trace("PractLoadPract_Pre2_50");
    // The sections in memory are cleared before the file is opened, so a failed load cannot fall
    // back on the earlier practice.
    ClearArrays(1, kMaxSections, true);
    if (!converting) ClearDisplay();
    CreateHeaderTables();
    // The conversion shows its own progress for all the practices.
    if (!converting) {
        ShowProgress(Tr("Chargement ...", "Loading ..."));
    }
    const qint64 started = WaitClockMs();
    const PractListRow entry = PractListAt(row);
    gPracticeName = entry[1];
    int16_t n = 0;
    // Set only for a version below 2.1, to choose the message; other failures share the general
    // one.
    bool refused = false;
    try {
        TextLines in = TextLines::FromFile(PathNoCase(ProgramFolder(), entry[2]));
        if (float(in.ReadNumberLine()) < 2.1f) {
            refused = true;
            throw OldFileError{};
        }
        for (int i = 0; i < 5; ++i) in.ReadLine();
        n = Int(in);
        // Checked before any section is read, so that the loop below stays within the sections
        // just cleared.
        if (n < 1 || n > kMaxSections) throw OldFileError{};
        UseFullPracticeHeader();
        ReadHeaderBoxLines(in);
        // Items 11 to 20 are not in the file: they take what an empty line
        // reads as, so that the practice reads the same once saved.
        HeaderPictureItems pictures;
        for (int i = 1; i <= kHeaderPictureItems; ++i)
            pictures[i] = HeaderPictureValue(i, i <= 10 ? in.ReadLine() : QString());
        TakeHeaderPictures(pictures);
        for (int s = 1; s <= n; ++s) {
            // With 3 sections the bar goes to 33, 67 and 100, each set before its section is read.
            int32_t percent = int32_t(std::nearbyint(100.0 * s / n));
            if (!converting) SetProgress(percent);
            ReadOldSection(in, s);
        }
    } catch (const RunTimeError&) {
        refused = false;
        // n may already hold a good number: when section 5 of 12 fails, it must go back to 0 or
        // the partly read practice would pass as loaded.
        n = 0;
    } catch (const OldFileError&) {
        n = 0;
    }
    if (n == 0) {
        if (refused)
            MsgBox(Tr("La séance d'entraînement ne peut être chargée (version < 2.1).", "The practice can't be loaded. "),
                   vbCritical, Tr("Erreur de chargement", "Error"));
        else
            MsgBox(Tr("Une erreur s'est produite pendant le chargement de la séance d'entraînement. "
                      "La séance ne peut être chargée. ",
                      "An error has occurred while loading the practice from disk. The practice can't be loaded. "),
                   vbCritical, Tr("Erreur de chargement", "Error"));
        // A conversion stops after the message, as it opened no progress window here and must not
        // replace the practice on screen.
        if (converting) return false;
        CloseProgress();
        NewPracticeAfterFailedLoad();
        return false;
    }
    // The sections are laid out on their pages and their section-header rows
    // filled in as a saved practice's are when it is opened.
    const ReadLayout laid = LayOutReadPractice();
    // The older layout has no practice table: the practice gets the default
    // one, not the table of the practice shown before.
    UseDefaultTable();
    MarkPracticeUnchanged();
    FillSectionHeaders(n, false);
    // From here on the work is for the window only, which a conversion leaves alone.
    if (converting) return true;
    ApplyPracticeTable();
    PractShowTitle();
    if (PracticeWaits())
        while (WaitClockMs() - started < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            WaitClockSleep(10);
        }
    CloseProgress();
    // Comes after the practice was marked unchanged above, so a layout that differs from the file
    // leaves it marked as changed.
    if (laid != ReadLayout::AsSaved) {
        MarkPracticeChanged();
        TellPracticeLaidOutAnew(laid);
    }
    if (gDebugMode != 0) AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, 0, gSheetScrollTop);
    return true;
}

}  // namespace pf
