/*
 * Reads a bank text file strictly from top to bottom into an OldDrillBank, with one TextLines
 * passed through every record reader, so the order of the reader calls is the file format itself.
 * GetDrills_Pre4 reads the version first and hands files below 3.1 to GetDrillsPre3_1, which opens
 * the file again and starts from its first line. The readers report damage by throwing; the two
 * bank functions catch it, show the message and return false. LoadOldDrillIntoSlot is a separate,
 * later step that copies one drill already read into the drill store.
 */
#include "model/old_drill_bank.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_end.h"
#include "model/number_text.h"
#include "model/rink_info_ranges.h"
#include "model/text_lines.h"
#include "platform/dialogs.h"
#include "platform/progress_window.h"
#include "core/run_time_error.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pf {

namespace {

constexpr int kMaxCategories1 = 200;
const QString kCategoryEndMark = "99999";  // closes a category list

void ShowReadingError() {
    const QString text =
        Tr("Une erreur s'est produite pendant le chargement des exercices. Les exercices "
           "ne peuvent être chargés. \r\nCliquez OK pour continuer quand même avec Puckforge "
           "ou cliquez Annuler pour terminer Puckforge.",
           "An error has occurred while reading Drills. The Drills can not be loaded. \r\n"
           "Click OK to continue with Puckforge anyway or click Cancel to end Puckforge.");
    const QString title = Tr("Erreur de chargement", "Reading error");
    if (MsgBox(text, vbOKCancel | vbCritical, title) == vbCancel) EndProgram();
}

// Compares the number and not the text, so " 9999" counts as the mark too, while the category mark
// "99999" does not.
bool IsEndMark(const QString& line) { return ReadNumber(line) == 9999.0; }

// Header common to both layouts: three lines passed over, N, then C and the lists.
void ReadCounts(TextLines& in, OldDrillBank& bank) {
    for (int i = 0; i < 3; ++i) in.ReadLine();
    bank.drillCount = in.ReadInt16Line();
    // The sum is done in int so that it cannot wrap: 32747 drills still pass (32767), 32748 raise
    // the overflow.
    if (bank.drillCount < 0 || int(bank.drillCount) + 20 > 32767) throw RunTimeError::Overflow();
}

void ReadRinkInfo(TextLines& in, OldBankDrill& drill, OldDrillBank& bank) {
    for (int i = 1; i <= 20; ++i) drill.rinkInfo[i] = in.ReadLine();
    RequireRinkInfoInRange(drill.rinkInfo);
    // Overwritten by every drill whose items passed the range check, so after a failed read it
    // belongs to the last drill that got this far.
    bank.lastSurfacePicture = drill.rinkInfo[5];
}

void ResetBank(OldDrillBank& bank) { bank = OldDrillBank(); }

// Room for the drills the file says it holds, but no more than it can hold:
// a drill takes well over a thousand lines, so a damaged count cannot ask for
// memory the file does not justify.
constexpr qsizetype kLeastLinesOfADrill = 1000;
// Each line takes at least one byte, so the size in bytes divided by the least lines of a drill is
// an upper limit: a file of 300,000 bytes reserves at most 300 drills even if its count says
// 30,000. This is only a reservation; the vector still grows if more are added. The count must
// already have passed ReadCounts, as a negative one would turn into a huge size_t.
void ReserveDrills(OldDrillBank& bank, const QString& path) {
    const qsizetype room = QFileInfo(path).size() / kLeastLinesOfADrill;
    bank.drills.reserve(size_t(std::min<qsizetype>(bank.drillCount, room)));
}

void Progress(int32_t percent) { SetProgress(percent); }

}  // namespace

// maxLines must stay below kOldCategorySize, because the added mark goes to column maxLines
// itself: with 201 that is the last column of the table.
void ReadOldCategories(TextLines& in, OldDrillBank& bank, int maxLines, bool markLongLists) {
    bank.cat1Count = in.ReadInt16Line();
    // The limit leaves a row for the closing mark below: 200 lists fill rows 1 to 200 and the mark
    // goes into row 201, the last one.
    if (bank.cat1Count < 0 || bank.cat1Count > kMaxCategories1)
        throw RunTimeError::SubscriptOutOfRange();
    for (int k = 1; k <= bank.cat1Count; ++k) {
        bool ended = false;
        for (int j = 0; j < maxLines && !ended; ++j) {
            bank.categories[k][j] = in.ReadLine();
            ended = bank.categories[k][j] == kCategoryEndMark;
        }
        // A full list without its end mark gets one, so that searches stop there.
        if (!ended && markLongLists) bank.categories[k][maxLines] = kCategoryEndMark;
    }
    bank.categories[bank.cat1Count + 1][0] = kCategoryEndMark;
}

// Leaving out the long text, a row has 31 + 6 + 6 = 43 single-line values, so 25 rows give 1075
// lines. That alone carries the thousand lines assumed by ReserveDrills.
void ReadOldSheetRows(TextLines& in, OldBankDrill& drill) {
    for (int row = 1; row <= 25; ++row) {
        for (int c = 0; c <= 30; ++c) drill.fieldInts[row][c] = in.ReadInt16Line();
        for (int item = 0; item <= 6; ++item)
            drill.fieldStrs[row][item] = item == 4 ? in.ReadLongText() : in.ReadLine();
        for (int c = 0; c <= 5; ++c) drill.fieldRules[row][c] = in.ReadInt16Line();
    }
}

void ReadOldLineRecords(TextLines& in, OldBankDrill& drill, bool markAfterFull) {
    for (int r = 1; r <= 51; ++r) {
        // The 51st pass stores nothing; it is there to read the 9999 that follows a full table of
        // 50, which the exchange text form does not have.
        if (r == 51 && !markAfterFull) return;
        const int16_t first = in.ReadInt16Line();
        if (first == 9999) return;
        if (r == 51) throw RunTimeError::SubscriptOutOfRange();  // at most 50 lines
        drill.lines[r][0] = first;
        bool closed = false;
        // The first value is already in column 0, so the record's own 9999 must come by column 75
        // at the latest. It is stored with the values.
        for (int c = 1; c <= 75 && !closed; ++c) {
            drill.lines[r][c] = in.ReadInt16Line();
            closed = drill.lines[r][c] == 9999;
        }
        // The drawing code relies on every line ending with its end mark.
        if (!closed) throw RunTimeError(62, "A line record of the bank has no end mark");
    }
}

// Entry k belongs to line k; a free-hand line whose own entry is empty takes the
// next entry that holds points, and the entries in between give no line points.
void ReadOldFreeLineTexts(TextLines& in, OldBankDrill& drill) {
    int k = 1;
    while (k <= 50) {
        int n = in.ReadInt16Line();
        QString text = in.ReadCounted(n);
        // A value above 50 in column 1 marks a free-hand line, so ReadOldLineRecords must have
        // filled the lines before this runs. Any other line takes its entry as it is, even an
        // empty one.
        if (n != 0 || drill.lines[k][1] <= 50) {
            drill.freeLinePoints[k] = text;
            ++k;
            continue;
        }
        int m = k + 1;
        for (; m <= 50; ++m) {
            n = in.ReadInt16Line();
            text = in.ReadCounted(n);
            if (n != 0) break;
        }
        // All 50 entries are used up here, so the input already stands behind the block.
        if (m > 50) return;
        drill.freeLinePoints[k] = text;
        k = m + 1;
    }
}

void ReadOldObjectRecords(TextLines& in, OldBankDrill& drill, int firstRecord, bool markAfterFull) {
    for (int r = firstRecord; r <= 100; ++r) {
        const int16_t first = in.ReadInt16Line();
        if (first == 9999) return;
        drill.objects[r][0] = first;
        for (int c = 1; c <= 20; ++c) drill.objects[r][c] = in.ReadInt16Line();
    }
    // Reached only when record 100 was filled, since a mark met earlier returns from the loop.
    // Surplus records are passed over up to the mark, so that the object texts start at the right
    // line; surplus line records, by contrast, raise an error.
    if (!markAfterFull) return;
    while (!IsEndMark(in.ReadLine())) {
    }
}

void ReadOldObjectTexts(TextLines& in, OldBankDrill& drill) {
    for (int t = 1; t <= 50; ++t)
        for (int item = 0; item <= 2; ++item) drill.objectTexts[t][item] = in.ReadLine();
}

// The default goals of the formats before 2.6: records 1 and 2 from items 8 to 11.
void PlaceOldGoals(OldBankDrill& drill) {
    PlaceGoal(drill.rinkInfo, drill.objects, GoalSide::Left);
    PlaceGoal(drill.rinkInfo, drill.objects, GoalSide::Right);
    // With the two goals this settles records 1 to 4, which is why the caller then reads object
    // records from 5.
    drill.objects[3][kObjType] = 0;
    drill.objects[4][kObjType] = 0;
}

bool GetDrills_Pre4(const QString& path, OldDrillBank& bank) {
    ProcTrace trace("GetDrills_Pre4");
    ResetBank(bank);
    try {
        TextLines in = TextLines::FromFile(path);
        bank.version = float(in.ReadNumberLine());
        // The version is held as a float and compared with a float constant, so a file marked 3.1
        // is not below the limit. The older reader catches its own errors, so the message is not
        // shown twice.
        if (bank.version < 3.1f) return GetDrillsPre3_1(path, bank);
        Progress(5);
        ReadCounts(in, bank);
        Progress(10);
        ReserveDrills(bank, path);
        ReadOldCategories(in, bank, 51, true);
        // With no drills the body does not run, so the percentage never divides by zero. For 3
        // drills the first gives floor(33.3) / 2 = 16.5, which rounds to the even 16.
        for (int d = 1; d <= bank.drillCount; ++d) {
            // The bar runs from 0 to 50 over the drills.
            Progress(ToInt32(std::floor(double(d) / bank.drillCount * 100) / 2));
            // The reference holds only until the next emplace_back, which may move the drills.
            OldBankDrill& drill = bank.drills.emplace_back();
            ReadRinkInfo(in, drill, bank);
            if (ReadNumber(drill.rinkInfo[20]) == 635.0) drill.rinkInfo[20] = "970";
            ReadOldSheetRows(in, drill);
            ReadOldLineRecords(in, drill);
            ReadOldFreeLineTexts(in, drill);
            ReadOldObjectRecords(in, drill, 1);
            ReadOldObjectTexts(in, drill);
        }
        return true;
    } catch (const std::exception&) {
        // A damaged file (RunTimeError) or one too big for the memory left.
        ShowReadingError();
        return false;
    }
}

bool GetDrillsPre3_1(const QString& path, OldDrillBank& bank) {
    ProcTrace trace("GetDrillsPre3_1");
    ResetBank(bank);
    try {
        TextLines in = TextLines::FromFile(path);
        bank.version = float(in.ReadNumberLine());
        ShowProgress(Tr("Chargement de l'exercice...", "Loading drill..."));
        ReadCounts(in, bank);
        Progress(10);
        ReserveDrills(bank, path);
        // Lists may be longer here than in the later layout, 201 lines against 51, and no
        // free-hand texts follow the line records.
        ReadOldCategories(in, bank, 201, true);
        const bool before26 = bank.version < 2.6f;
        for (int d = 1; d <= bank.drillCount; ++d) {
            Progress(ToInt32(std::floor(double(d) / bank.drillCount * 100 + 10)));
            OldBankDrill& drill = bank.drills.emplace_back();
            ReadRinkInfo(in, drill, bank);
            if (before26) {
                // These replace what ReadRinkInfo has just stored, and must be in place before
                // PlaceOldGoals works out the goals from them.
                drill.rinkInfo[8] = "22";
                drill.rinkInfo[9] = "96";
                drill.rinkInfo[10] = "371";
                drill.rinkInfo[11] = "96";
            }
            ReadOldSheetRows(in, drill);
            ReadOldLineRecords(in, drill);
            if (before26) PlaceOldGoals(drill);
            ReadOldObjectRecords(in, drill, before26 ? 5 : 1);
            ReadOldObjectTexts(in, drill);
        }
        CloseProgress();
        return true;
    } catch (const std::exception&) {
        // Closed on this path too, before the message, so that no progress window is left behind.
        CloseProgress();
        ShowReadingError();
        return false;
    }
}

}  // namespace pf

#include "model/drill_store.h"

namespace pf {

void LoadOldDrillIntoSlot(const OldBankDrill& drill, int16_t slot) {
    ProcTrace trace("LoadOldDrillIntoSlot");
    // Works on a copy, so the bank's drill keeps its null items. Item 0, which the bank readers do
    // not fill, is one of those that become "0"; an empty text that is not null stays as it is.
    // The check comes before WriteSlot, so a drill that fails it does not touch the slot.
    SlotRecord record = drill;
    for (QString& item : record.rinkInfo)
        if (item.isNull()) item = "0";
    RequireRinkInfoInRange(record.rinkInfo);
    WriteSlot(slot, record);
}

}  // namespace pf
