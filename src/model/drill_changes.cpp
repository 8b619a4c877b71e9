/*
 * Writes changes into the store's global tables, one slot at a time: header and field columns in
 * gFieldInts, texts in gFieldStrs, rink items in gRinkInfo, the drawing in gLines, gFreeLinePoints
 * and gObjects. The functions keep no state of their own, and a change lasts as soon as it is
 * assigned; ReadIntoSlot alone takes a copy to go back to. Slot numbers go through CheckSlot
 * before the tables are indexed here, but field, object, record and item numbers are used as
 * given, so callers must keep those in range.
 */
#include "model/drill_changes.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace pf {

void ReadIntoSlot(int slot, const std::function<void(SlotRecord&)>& read) {
    CheckSlot(slot);
    // Taken before the erase, so the restore brings back the old drawing too. The catch covers
    // `read` and WriteSlot alike, and the rethrow lets the caller still see the original error.
    const SlotsSnapshot backup(slot, slot);
    try {
        EraseRink(slot);
        // Read after the erase, so whatever `read` does not set is written back as the slot holds
        // it at this point.
        SlotRecord drill = ReadSlot(slot);
        read(drill);
        WriteSlot(slot, drill);
    } catch (...) {
        backup.Restore();
        throw;
    }
}

void MakeSingleSequence(int slot) {
    CheckSlot(slot);
    gFieldInts[slot][0][kHeaderContent] = 1;
    gFieldInts[slot][0][kHeaderSequences] = 1;
}

// Row 0 is the slot header, so the texts are emptied from row 1 on. The content code is not set
// here; SetNumberOfSeqs fills in a code of 0 once the first sequence is filled.
void StartNewDrill(int slot) {
    EraseRink(slot);
    for (int n = 1; n <= kFieldRows; ++n) gFieldStrs[slot][n][kFieldText].clear();
    gFieldInts[slot][0][kHeaderSequences] = 1;
}

void SetContentCode(int slot, int16_t code) {
    CheckSlot(slot);
    gFieldInts[slot][0][kHeaderContent] = code;
}

void SetPackageKind(int slot, int16_t kind) {
    CheckSlot(slot);
    gFieldInts[slot][0][kHeaderPackageKind] = kind;
}

void SetTemplateHeight(int slot, const QString& height, int16_t size) {
    CheckSlot(slot);
    gRinkInfo[slot][kInfoTemplateHeight] = height;
    gFieldInts[slot][0][kHeaderSize] = size;
}

void SetSectionSize(int slot, int16_t size) {
    CheckSlot(slot);
    gFieldInts[slot][0][kHeaderSize] = size;
}

// Only these three columns are zeroed; the package kind, the field texts and the drawing stay in
// the slot.
void EmptySlotHeader(int slot) {
    CheckSlot(slot);
    auto& header = gFieldInts[slot][0];
    header[kHeaderContent] = header[kHeaderSequences] = header[kHeaderSize] = 0;
}

void SetFirstPrintAlignments(int slot) {
    CheckSlot(slot);
    auto& rows = gFieldInts[slot];
    // Column 28 is the mark that the alignments are set. It is written to every row but tested on
    // row 1 alone, so a second call changes nothing.
    if (rows[1][28] != 0) return;
    for (int row = 1; row <= kFieldRows; ++row) rows[row][kTextAlignment] = 0, rows[row][28] = 1;
    // Must follow the loop above, which puts 0 (left) in every row; 2 is centred.
    for (int row : {1, 2, 5, 6, 7, 8}) rows[row][kTextAlignment] = 2;
}

void ReplaceRinkInfo(int slot, const std::array<QString, 31>& info) {
    CheckSlot(slot);
    gRinkInfo[slot] = info;
}

void MatchRescaleToBox(int slot) {
    CheckSlot(slot);
    auto& info = gRinkInfo[slot];
    info[kInfoRescaleWidth] = info[kInfoBoxWidth];
    info[kInfoRescaleHeight] = info[kInfoBoxHeight];
}

void CorrectOldRinkSize(std::array<QString, 31>& info) {
    // The width is matched by its converted number but the height by its floor, so 209.2 and 209.9
    // both count as 209 and become 212. A width just changed to 447 cannot match the 401 test.
    const auto rounded = [&](int item) { return ToInt32(ReadNumber(info[item])); };
    if (rounded(kInfoBoxWidth) == 446) info[kInfoBoxWidth] = "447";
    if (rounded(kInfoBoxWidth) == 401 && std::floor(ReadNumber(info[kInfoBoxHeight])) == 209) info[kInfoBoxHeight] = "212";
}

void ShowSheetField(int slot, int field, int16_t shown) {
    CheckSlot(slot);
    gFieldInts[slot][field][kBoxVisible] = shown;
    gFieldInts[slot][field][kBoxEnabled] = shown;
}

void PlaceSheetField(int slot, int row, const std::array<int16_t, kFieldIntCols>& ints,
                     const std::array<QString, 4>& items, const std::array<int16_t, kFieldRuleCols>& rule) {
    CheckSlot(slot);
    gFieldInts[slot][row] = ints;
    // `items` counts from 0 and the string columns from 1: items[0] goes to column 1, items[3] to
    // column 4.
    for (int item = 1; item <= 4; ++item) gFieldStrs[slot][row][item] = items[size_t(item - 1)];
    gFieldRules[slot][row] = rule;
}

void SetDrillCategories(int slot, const QString& category1, const QString& category2) {
    CheckSlot(slot);
    gFieldStrs[slot][kRowCategory1][kFieldText] = category1;
    gFieldStrs[slot][kRowCategory2][kFieldText] = category2;
}

// The ruled box has no spacing column of its own; its font size serves as the line distance, as in
// MakeRuledBox.
void SetRuledSpacing(int slot, int16_t spacing) {
    CheckSlot(slot);
    gFieldInts[slot][kRowFreeText][kBoxFontSize] = spacing;
}

void ClearCategoriesAndTitle(int slot) {
    CheckSlot(slot);
    for (int row : {kRowCategory1, kRowCategory2, kRowTitle}) gFieldStrs[slot][row][kFieldText].clear();
}

void SetFieldTextLook(int slot, int field, const FieldTextLook& look) {
    CheckSlot(slot);
    // Switches are stored as -1 for on and 0 for off, the same values ShowSheetField and
    // SetRinkTextStyle use.
    const auto flag = [](bool on) { return int16_t(on ? -1 : 0); };
    auto& ints = gFieldInts[slot][field];
    ints[kBoxFontSize] = look.size;
    ints[kTextBold] = flag(look.bold);
    ints[kTextItalic] = flag(look.italic);
    ints[kTextUnderline] = flag(look.underline);
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    ints[kTextRed] = int16_t(look.color & 0xFF);
    ints[kTextGreen] = int16_t((look.color >> 8) & 0xFF);
    ints[kTextBlue] = int16_t((look.color >> 16) & 0xFF);
    gFieldStrs[slot][field][kBoxFontName] = look.fontName;
}

void MakeRuledBox(int slot, int16_t spacing, const QString& ruledText) {
    CheckSlot(slot);
    const auto& description = gFieldInts[slot][kRowDescription];
    auto& ruled = gFieldInts[slot][kRowFreeText];
    for (int column : {kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, kBoxMultiLine}) ruled[column] = description[column];
    // Relies on the style and colour columns lying side by side from kTextBold to kTextBlue; zero
    // in all of them means no style and black.
    for (int column = kTextBold; column <= kTextBlue; ++column) ruled[column] = 0;
    ruled[kBoxBorderStyle] = 0;
    ruled[kBoxFontSize] = spacing;
    gFieldStrs[slot][kRowFreeText][kBoxFontName] = "Courier new";
    gFieldStrs[slot][kRowFreeText][kFieldText] = ruledText;
    ShowSheetField(slot, kRowFreeText, -1);
}

void SetRinkTextStyle(int slot, int object, int column, bool on) {
    CheckSlot(slot);
    gObjects[slot][object][column] = on ? -1 : 0;
}

void SetRinkTextFont(int slot, int textRecord, const QString& fontName) {
    CheckSlot(slot);
    gObjectTexts[slot][textRecord][kTextFontName] = fontName;
}

void ResizeRinkText(int slot, int object, int16_t size, int16_t fontSize) {
    CheckSlot(slot);
    gObjects[slot][object][kObjSize] = size;
    gObjects[slot][object][kObjFontSize] = fontSize;
}

void FitRinkTextBox(int slot, int object, double width, double height) {
    CheckSlot(slot);
    auto& text = gObjects[slot][object];
    // Clamped while still a double, because the cast to 16 bits could not hold a larger sum: 32000
    // + 1000 becomes 32767. The cast drops fractions, so 100 + 50.7 gives 150.
    text[kObjBoxRight] = int16_t(std::clamp(text[kObjX] + width, -32768.0, 32767.0));
    text[kObjBoxBottom] = int16_t(std::clamp(text[kObjY] + height, -32768.0, 32767.0));
}

void FillRinkTextFontSize(int slot, int object) {
    CheckSlot(slot);
    auto& text = gObjects[slot][object];
    // Size 12 becomes 1200. The largest whole size that fits is 327 (32700); 328 would need 32800.
    // A font size of 100 or more is kept, so calling this again does no harm.
    if (text[kObjFontSize] < 100) text[kObjFontSize] = ToInt16(text[kObjSize] * 100.0);
}

void ShowRinkLogo(int slot, const QString& state, const QString& check) {
    CheckSlot(slot);
    gRinkInfo[slot][kInfoLogoState] = state;
    gRinkInfo[slot][kInfoLogoLock] = check;
}

void PlaceRinkLogo(int slot, const QString& x, const QString& y) {
    CheckSlot(slot);
    gRinkInfo[slot][kInfoLogoX] = x;
    gRinkInfo[slot][kInfoLogoY] = y;
}

// The logo's position items are left as they are; only the state and the lock change.
void RemoveRinkLogo(int slot) {
    CheckSlot(slot);
    gRinkInfo[slot][kInfoLogoState] = "0";
    gRinkInfo[slot][kInfoLogoLock].clear();
}

void SetRinkInfoItem(int slot, int item, const QString& text) {
    CheckSlot(slot);
    gRinkInfo[slot][item] = text;
}

void TakeTemplateRinkInfo(int slot, int templateSlot, bool keepDrawingItems) {
    CheckSlot(slot);
    CheckSlot(templateSlot);
    for (int i = 1; i <= kRinkInfoItems; ++i) {
        // Items 12..15 and 21..26 keep the slot's own values. Item 0 is never copied, since the
        // loop starts at 1.
        if (keepDrawingItems && ((i >= 12 && i <= 15) || (i >= 21 && i <= 26))) continue;
        gRinkInfo[slot][i] = gRinkInfo[templateSlot][i];
    }
}

void ResetRinkInfo(int slot) {
    CheckSlot(slot);
    // Runs over the whole array, item 0 included.
    for (QString& item : gRinkInfo[slot]) item = "0";
}

void ForgetSurfacePicture(int slot) {
    CheckSlot(slot);
    gRinkInfo[slot][kInfoSurfacePicture].clear();
}

void EmptyDrawing(int slot, int firstObject) {
    CheckSlot(slot);
    for (int k = 1; k <= kMaxLines; ++k) {
        // Zeroes columns 0 up to and including kLineLastWritten; columns after it are not touched.
        std::fill_n(gLines[slot][k].begin(), kLineLastWritten + 1, int16_t(0));
        gFreeLinePoints[slot][k].clear();
    }
    // A firstObject of 3 keeps the two goals in records 1 and 2; one above kMaxObjects keeps every
    // object. The texts in gObjectTexts are not emptied here.
    for (int k = firstObject; k <= kMaxObjects; ++k) gObjects[slot][k].fill(0);
}

void PlaceTwoGoals(int slot) {
    PlaceGoal(slot, GoalSide::Left);
    PlaceGoal(slot, GoalSide::Right);
    // Type 0 alone frees a record; its other columns keep their old values.
    gObjects[slot][3][kObjType] = 0;
    gObjects[slot][4][kObjType] = 0;
}

void PutRescaledDrawing(int slot, const std::vector<DrawingValue>& values,
                        const std::vector<std::pair<int, QString>>& freeHandPoints) {
    CheckSlot(slot);
    // Applied in list order, so a later value for the same place wins. RinkItem values use only
    // `column`, since the rink information has no records, and are stored as text rather than as
    // 16-bit integers.
    for (const DrawingValue& v : values) {
        switch (v.table) {
        case DrawingTable::LinePoint: gLines[slot][v.record][v.column] = ToInt16(v.value); break;
        case DrawingTable::ObjectPlace: gObjects[slot][v.record][v.column] = ToInt16(v.value); break;
        case DrawingTable::RinkItem: gRinkInfo[slot][v.column] = SingleNumText(v.value); break;
        }
    }
    for (const auto& [line, points] : freeHandPoints) gFreeLinePoints[slot][line] = points;
}

}  // namespace pf
