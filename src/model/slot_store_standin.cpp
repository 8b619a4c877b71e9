/*
 * Holds slot records in memory and rescales them by a single factor. ReadGeometry flattens a
 * slot's scalable numbers into a list, each with a key telling where it came from;
 * RescaleRinkStuff changes the values, and WriteGeometry uses the keys to put them back. The list
 * must keep its order in between, because free-hand texts are rebuilt from it in sequence.
 */
#include "model/slot_store_standin.h"

#include "model/number_text.h"

#include <QStringList>

namespace pf::standin {

namespace {

enum Table : int64_t { kLines = 1, kFreeHand = 2, kObjects = 3, kRinkInfo = 4 };
// Packs the place of a value into one number: object 12, column 10 gives 30120010, which the three
// functions below take apart into 3, 12 and 10. Records must stay below 1000 and columns below
// 10000, or they spill into the next part.
int64_t Key(Table table, int record, int column) { return table * 10000000 + record * 10000 + column; }
Table TableOf(int64_t key) { return static_cast<Table>(key / 10000000); }
int RecordOf(int64_t key) { return static_cast<int>(key / 10000 % 1000); }
int ColumnOf(int64_t key) { return static_cast<int>(key % 10000); }

bool ScaledFreeHand(int16_t type) {
    // A line whose type is neither in this set nor 1 to 10 adds nothing to the geometry, so its
    // points stay unscaled.
    return (type >= 51 && type <= 54) || type == 56 || type == 59 || type == 60;
}

}  // namespace

void SlotStoreStandIn::ClearArrays(int16_t firstSlot, int16_t lastSlot, int16_t flag) {
    for (int s = firstSlot; s <= lastSlot; ++s) {
        SlotData& d = slots_.at(s);
        // Copied before the reset, which wipes the whole slot. The modified mark survives in every
        // case, the fields from 21 up only with flag 0.
        const FieldRecords fields = d.fields;
        const int16_t modified = d.modified;
        d = SlotData{};
        d.modified = modified;
        if (flag == 0)
            for (int r = 21; r <= kSheetFieldCount; ++r) d.fields[r] = fields[r];
    }
}

RinkGeometry SlotStoreStandIn::ReadGeometry(int16_t slot) {
    SlotData& d = slots_.at(slot);
    RinkGeometry g;
    for (int l = 1; l <= kLineRecords; ++l) {
        const auto& line = d.lines[l];
        if (line[1] >= 1 && line[1] <= 10) {
            // The first x of 9999 ends the line's points; columns after it are not read.
            for (int c = 7; c + 1 <= 75 && line[c] != 9999; c += 2) {
                g.push_back({Key(kLines, l, c), double(line[c])});
                g.push_back({Key(kLines, l, c + 1), double(line[c + 1])});
            }
        } else if (ScaledFreeHand(line[1])) {
            // The text ends in a comma, and skipping empty parts keeps that from adding a false 0
            // at the end.
            const QStringList parts = d.freeLinePoints[l].split(',', Qt::SkipEmptyParts);
            for (int k = 0; k < parts.size(); ++k) g.push_back({Key(kFreeHand, l, k), ReadNumber(parts[k])});
        }
    }
    for (int o = 1; o <= kObjectRecords; ++o) {
        const auto& obj = d.objects[o];
        if (obj[1] == 0) continue;
        for (int c = 10; c <= 15; ++c) g.push_back({Key(kObjects, o, c), double(obj[c])});
    }
    for (int c = 8; c <= 11; ++c) g.push_back({Key(kRinkInfo, 0, c), ReadNumber(d.rinkInfo[c])});
    // The logo's position counts only when item 21 is neither empty nor "0". Half its size goes
    // along as the offset.
    if (d.rinkInfo[21] != "0" && !d.rinkInfo[21].isEmpty()) {
        g.push_back({Key(kRinkInfo, 0, 12), ReadNumber(d.rinkInfo[12]), d.logoWidth / 2.0});
        g.push_back({Key(kRinkInfo, 0, 13), ReadNumber(d.rinkInfo[13]), d.logoHeight / 2.0});
    }
    return g;
}

void SlotStoreStandIn::WriteGeometry(int16_t slot, const RinkGeometry& values) {
    SlotData& d = slots_.at(slot);
    std::array<QStringList, kLineRecords + 1> freeHand;
    std::array<bool, kLineRecords + 1> freeHandWritten{};
    for (const ScalableValue& v : values) {
        const int record = RecordOf(v.key);
        const int column = ColumnOf(v.key);
        switch (TableOf(v.key)) {
        case kLines: d.lines[record][column] = ToInt16(v.value); break;
        case kObjects: d.objects[record][column] = ToInt16(v.value); break;
        case kFreeHand:
            freeHandWritten[record] = true;
            freeHand[record] << QString::number(ToInt16(v.value));
            break;
        case kRinkInfo: d.rinkInfo[column] = PlainNumber(ToInt16(v.value)); break;
        }
    }
    // Only lines that received values are rewritten, with the closing comma put back; the others
    // keep their text.
    for (int l = 1; l <= kLineRecords; ++l)
        if (freeHandWritten[l]) d.freeLinePoints[l] = freeHand[l].join(',') + ',';
}

void SlotStoreStandIn::RescaleRinkStuff(int16_t slot, float factor) {
    RinkGeometry g = ReadGeometry(slot);
    // With an offset, the logo's centre is scaled while its size stays: x 100, width 40 and factor
    // 2 give (100 + 20) * 2 - 20 = 220, so the centre moves from 120 to 240.
    for (ScalableValue& v : g) v.value = (v.value + v.offset) * factor - v.offset;
    WriteGeometry(slot, g);
}

}  // namespace pf::standin
