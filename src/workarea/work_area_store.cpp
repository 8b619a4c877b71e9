/*
 * Moves a slot's field rows and drawing values between the drill store's global arrays and the
 * records the layout works on. Field rows are copied out and back, while the rink information is
 * handed out by reference. For a rescale, ReadGeometry flattens the drawing into a list of keyed
 * numbers, and WriteGeometry uses the keys to sort the changed numbers back to their tables and
 * records. The functions that take a slot check it before they index with it.
 */
#include "workarea/work_area_store.h"

#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/number_text.h"

#include <QStringList>
#include <vector>

namespace pf {

namespace {

enum Table : int64_t { kLineTable = 1, kFreeHandTable = 2, kObjectTable = 3, kRinkInfoTable = 4 };
int64_t Key(Table table, int record, int column) { return table * 10000000 + record * 10000 + column; }
Table TableOf(int64_t key) { return static_cast<Table>(key / 10000000); }
int RecordOf(int64_t key) { return static_cast<int>(key / 10000 % 1000); }
int ColumnOf(int64_t key) { return static_cast<int>(key % 10000); }

// Types 55, 57 and 58 are outside the set, so their points are neither read nor rewritten.
bool ScaledFreeHand(int16_t type) { return (type >= 51 && type <= 54) || type == 56 || type == 59 || type == 60; }

constexpr int kObjectScaled[] = {kObjX, kObjY, kObjBoxLeft, kObjBoxTop, kObjBoxRight, kObjBoxBottom};

}  // namespace

FieldRecords ReadFieldRecords(int16_t slot) {
    CheckSlot(slot);
    FieldRecords records;
    for (int row = 0; row <= kSheetFieldCount; ++row) {
        FieldRecord& r = records[row];
        r.ints = gFieldInts[slot][row];
        // Item 0 is not copied; it stays as the new record has it.
        for (int item = 1; item <= 4; ++item) r.strs[item] = gFieldStrs[slot][row][item];
        r.rule = gFieldRules[slot][row];
    }
    return records;
}

void WriteFieldRecords(int16_t slot, const FieldRecords& records) {
    CheckSlot(slot);
    for (int row = 0; row <= kSheetFieldCount; ++row) {
        const FieldRecord& r = records[row];
        PlaceSheetField(slot, row, r.ints, {r.strs[1], r.strs[2], r.strs[3], r.strs[4]}, r.rule);
    }
}

RinkInfoTexts& SlotRinkInfo(int16_t slot) {
    CheckSlot(slot);
    // Stops the build if the store's element type differs from the one callers write through.
    static_assert(std::is_same_v<RinkInfoTexts, std::decay_t<decltype(gRinkInfo[0])>>);
    return gRinkInfo[slot];
}

RinkGeometry DrillStoreAccess::ReadGeometry(int16_t slot) {
    CheckSlot(slot);
    RinkGeometry g;
    for (int l = 1; l <= kMaxLines; ++l) {
        const auto& line = gLines[slot][l];
        if (line[kLineType] >= 1 && line[kLineType] <= 10) {
            for (int c = kLineFirstPoint; c <= kLineLastWritten; c += 2) {
                // An end mark in the first column of a pair drops that pair only; the loop goes on
                // to the later ones.
                if (line[c] == kEndMark) continue;
                g.push_back({Key(kLineTable, l, c), double(line[c])});
                g.push_back({Key(kLineTable, l, c + 1), double(line[c + 1])});
            }
        } else if (ScaledFreeHand(line[kLineType])) {
            // WriteGeometry ends the text with a comma; skipping empty parts keeps that comma from
            // adding a value.
            const QStringList parts = gFreeLinePoints[slot][l].split(u',', Qt::SkipEmptyParts);
            for (int k = 0; k < parts.size(); ++k)
                g.push_back({Key(kFreeHandTable, l, k), double(float(ReadNumber(parts[k])))});
        }
    }
    for (int o = 1; o <= kMaxObjects; ++o) {
        const auto& obj = gObjects[slot][o];
        if (obj[kObjType] == 0) continue;
        for (int c : kObjectScaled) g.push_back({Key(kObjectTable, o, c), double(obj[c])});
    }
    for (int c : {kInfoLeftGoalX, kInfoLeftGoalY, kInfoRightGoalX, kInfoRightGoalY})
        g.push_back({Key(kRinkInfoTable, 0, c), double(float(ReadNumber(gRinkInfo[slot][c]))), 0,
                     ScalableKind::Goal});
    if (ReadNumber(gRinkInfo[slot][kInfoLogoState]) != 0) {
        // The logo picture's size (GetLogoWidthHeight): the slot's item of the logo list.
        const double w = gLogoImages[slot].width(), h = gLogoImages[slot].height();
        // Half the picture's size goes along with the position: a logo 60 wide passes 30.
        g.push_back({Key(kRinkInfoTable, 0, kInfoLogoX), double(float(ReadNumber(gRinkInfo[slot][kInfoLogoX]))), w / 2.0, ScalableKind::Logo});
        g.push_back({Key(kRinkInfoTable, 0, kInfoLogoY), double(float(ReadNumber(gRinkInfo[slot][kInfoLogoY]))), h / 2.0, ScalableKind::Logo});
    }
    return g;
}

void DrillStoreAccess::WriteGeometry(int16_t slot, const RinkGeometry& values) {
    CheckSlot(slot);
    std::vector<std::vector<float>> freeHand(kMaxLines + 1);
    std::vector<bool> freeHandWritten(kMaxLines + 1, false);
    std::vector<DrawingValue> positions;
    for (const ScalableValue& v : values) {
        const int record = RecordOf(v.key);
        const int column = ColumnOf(v.key);
        switch (TableOf(v.key)) {
        case kLineTable: positions.push_back({DrawingTable::LinePoint, record, column, float(v.value)}); break;
        case kObjectTable: positions.push_back({DrawingTable::ObjectPlace, record, column, float(v.value)}); break;
        case kFreeHandTable:
            freeHandWritten[record] = true;
            // The column is not used here: the numbers are joined in the order they arrive, so the
            // list must keep the order ReadGeometry gave it.
            freeHand[record].push_back(float(v.value));
            break;
        case kRinkInfoTable: positions.push_back({DrawingTable::RinkItem, record, column, float(v.value)}); break;
        }
    }
    std::vector<std::pair<int, QString>> points;
    for (int l = 1; l <= kMaxLines; ++l) {
        // A line that sent no free-hand numbers is left out, so no empty text is passed for it.
        if (!freeHandWritten[l]) continue;
        QString text;
        for (float f : freeHand[l]) text += PlainSingle(f) + u',';
        points.emplace_back(l, text);
    }
    PutRescaledDrawing(slot, positions, points);
}

DrillStoreAccess& TheDrillStore() {
    static DrillStoreAccess store;
    return store;
}

}  // namespace pf
