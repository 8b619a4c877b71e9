// The compact categories and title of a later sequence.
#include "workarea/category_captions.h"

#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "exchange/import_review.h"
#include "model/drill_sequences.h"
#include "model/number_text.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"
#include "workarea/work_area_store.h"

#include <algorithm>

namespace pf {

namespace {

// True as the field records store it; readers such as LabelFont test for non-zero.
constexpr int16_t kTrue = -1;


// Fills ints[1] to ints[11] in one copy that starts at element 1, so ints[0] keeps its value. Size
// 10 lands in ints[5] and bold in ints[6], where LabelFont reads them.
void SetLabel(FieldRecord& row, int16_t left, int16_t top, const FieldRecord& firstRow) {
    const std::array<int16_t, 12> label = {0, kTrue, kTrue, left, top, 10, kTrue, 0, 0, 0, 0, 0};
    std::copy(label.begin() + 1, label.end(), row.ints.begin() + 1);
    row.strs[1] = "Arial";
    row.strs[2] = firstRow.strs[2];
}

SheetFont LabelFont(FieldRecord& row, bool checkName) {
    SheetFont font;
    font.name = checkName ? CheckFontName(row.strs[1]) : row.strs[1];
    font.size = std::max<int16_t>(row.ints[5], 2);
    font.bold = row.ints[6] != 0;
    font.italic = row.ints[7] != 0;
    font.underline = row.ints[8] != 0;
    return font;
}

// Places the box 5 units past the end of the label, so SetLabel must have filled ints[3] and
// ints[4] first: left 5 and label width 60 give a box at 70. The box's own width, ints[23], is not
// touched here.
void SetBox(FieldRecord& row, int16_t labelWidth, int16_t topOffset, int16_t size, int16_t bold) {
    row.ints[12] = row.ints[13] = kTrue;
    row.ints[14] = ToInt16(row.ints[3] + labelWidth + 5);
    row.ints[15] = ToInt16(row.ints[4] + topOffset);
    row.ints[16] = size;
    row.ints[17] = bold;
    row.ints[18] = row.ints[19] = 0;
    row.ints[20] = row.ints[21] = row.ints[22] = 0;
    row.strs[3] = "Arial";
}

void CompactCategory(FieldRecord& row, const FieldRecord& firstRow, int16_t labelLeft) {
    SetLabel(row, labelLeft, 8, firstRow);
    const int16_t w = ToInt16(SheetTextWidth(LabelFont(row, true), firstRow.strs[2]));
    SetBox(row, w, -3, 8, 0);
    row.strs[4] = firstRow.strs[4];
}

}  // namespace

QString SequenceTitleSuffix(int16_t sequence, int16_t language) {
    return (language == 1 ? QString::fromUtf8(" - Séq#") : QString(" - Seq#")) + QString::number(sequence);
}

// Walks back from slot to the nearest section whose code is below 2 or is 99. With codes 1, 2, 3
// in sections 4, 5, 6, slot 6 gives 4.
int16_t FirstDrillSection(int16_t slot) {
    DrillStoreAccess& store = TheDrillStore();
    const int16_t code = store.Header(slot, 0);
    if (code == 0 || code == 99) return 0;
    for (int16_t k = slot; k >= 1; --k) {
        const int16_t c0 = store.Header(k, 0);
        if (c0 < 2 || c0 == 99) return k;
    }
    return 0;
}

bool PracticeSectionsShown() { return gEditState == c_ModePractice || gPractImportReview; }

void CheckCatTitlPosi(int16_t slot) {
    ProcTrace trace("CheckCatTitlPosi");
    int16_t n = 0;
    // Every drawing tool and selection is drill editing: a sequence pasted or
    // shown while a tool is armed gets the same sheet as in the idle state.
    const bool showsSequence =
        gQuickPreview != 0 || DrillsEdited() || gEditState == c_ModePractice || gEditState == c_ModeImport;
    if (showsSequence) n = TheDrillStore().Header(slot, 0);
    // A code outside 0 to 9, such as 99, counts as sequence 1, and the next line then leaves the
    // sheet as it is.
    if (n < 0 || n > 9) n = 1;
    if (n <= 1) return;

    // Outside a practice the sequences of a drill are taken to fill consecutive slots, so sequence
    // 3 in slot 5 starts at slot 3. Practice sections are searched instead.
    const int16_t first = PracticeSectionsShown() ? FirstDrillSection(slot) : ToInt16(slot - (n - 1));
    const FieldRecords firstRows = ReadFieldRecords(first);
    FieldRecords rows = ReadFieldRecords(slot);

    // Must precede category 2, whose label position is derived from this row's ints[14]. With this
    // box at 70 and 250 wide, the second label starts at 70 + 255 = 325.
    CompactCategory(rows[1], firstRows[1], 5);
    // Category #2 follows 225 units after the first box, or past its end
    // when the template gives that box more width (the shipped ones do).
    CompactCategory(rows[2], firstRows[2], ToInt16(rows[1].ints[14] + std::max<int>(225, rows[1].ints[23] + 5)));

    FieldRecord& title = rows[3];
    SetLabel(title, 5, 34, firstRows[3]);
    const int16_t w = ToInt16(SheetTextWidth(LabelFont(title, false), firstRows[3].strs[2]));
    SetBox(title, w, 0, 10, kTrue);
    title.strs[4] = firstRows[3].strs[4] + SequenceTitleSuffix(n, gLanguage);
    SheetFont boxFont;
    boxFont.name = CheckFontName(title.strs[3]);
    boxFont.size = std::max<int16_t>(title.ints[16], 2);
    boxFont.bold = title.ints[17] != 0;
    boxFont.italic = title.ints[18] != 0;
    boxFont.underline = title.ints[19] != 0;
    // Measured after the suffix is appended, so that the width takes in the sequence number; 10
    // units are added to the text width.
    title.ints[23] = ToInt16(SheetTextWidth(boxFont, title.strs[4]) + 10);
    title.rule[1] = 0;
    WriteFieldRecords(slot, rows);
}

}  // namespace pf
