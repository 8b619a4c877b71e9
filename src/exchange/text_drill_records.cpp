/*
 * Turns one drill record of an old exchange file into a drill of the store, with one reader for
 * each of three generations of the format. Each reader checks the slot, fills a fresh OldBankDrill
 * in the order of the file, and hands it to Finish, the one step that writes to the slot. Reading
 * goes by position, so one line too many or too few shifts all that follows. The 2.0x reader also
 * moves fields, lines and objects to the newer layout and supplies the rink itself.
 */
#include "exchange/text_drill_records.h"

#include "core/call_trace.h"
#include "core/run_time_error.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/old_drill_bank.h"
#include "model/template_size.h"
#include "model/text_lines.h"

#include <cmath>
#include <memory>

namespace pf {

namespace {

const QString kEnd20x = QStringLiteral("99999");

// Items a record does not give stay "0" and still read as numbers, as item 20 does in Finish after
// a record with only 5 items.
std::unique_ptr<OldBankDrill> EmptyDrill() {
    auto drill = std::make_unique<OldBankDrill>();
    drill->rinkInfo.fill(QStringLiteral("0"));
    return drill;
}

void OldRinkGoals(OldBankDrill& d) {
    d.rinkInfo[8] = "22";
    d.rinkInfo[9] = "96";
    d.rinkInfo[10] = "371";
    d.rinkInfo[11] = "96";
}

// withSize takes the section size from item 20, which the 2.0x reader never fills.
void Finish(const OldBankDrill& d, int16_t slot, bool withSize) {
    LoadOldDrillIntoSlot(d, slot);
    MakeSingleSequence(slot);
    if (withSize) SetSectionSize(slot, GetTemplSize(ReadInt16(d.rinkInfo[20])));
}

int16_t Moved(double value, double by) { return ToInt16(value - by); }

}  // namespace

// Below 2.6 a rink of kind 1 or 2 gets fixed goal items over those read, and the file's objects
// start at record 5 instead of 1. The limits are float like version: 2.6f is slightly less than
// the double 2.6, so without the suffix version 2.6 would count as older.
void ImportOneDrill(int16_t slot, TextLines& in, float version) {
    ProcTrace trace("ImportOneDrill");
    CheckSlot(slot);
    auto d = EmptyDrill();
    for (int i = 1; i <= 20; ++i) d->rinkInfo[i] = in.ReadLine();
    const double kind = ReadNumber(d->rinkInfo[16]);
    if (version < 2.6f && (kind == 1 || kind == 2)) OldRinkGoals(*d);
    ReadOldSheetRows(in, *d);
    ReadOldLineRecords(in, *d, false);
    if (version >= 3.1f) ReadOldFreeLineTexts(in, *d);
    if (version < 2.6f) PlaceOldGoals(*d);
    ReadOldObjectRecords(in, *d, version < 2.6f ? 5 : 1, false);
    ReadOldObjectTexts(in, *d);
    Finish(*d, slot, true);
}

void ImportOneDrill_Pre_250(int16_t slot, TextLines& in) {
    ProcTrace trace("ImportOneDrill_Pre_250");
    CheckSlot(slot);
    auto d = EmptyDrill();
    for (int i = 1; i <= 5; ++i) d->rinkInfo[i] = in.ReadLine();
    d->rinkInfo[6] = "401";
    d->rinkInfo[7] = "212";
    // Only these four picture names set a kind and goal items; with another, items 8 to 11 and 16
    // stay "0".
    const QString& picture = d->rinkInfo[5];
    if (picture == "RinkBW.bmp" || picture == "RinkColor.bmp") {
        d->rinkInfo[16] = "1";
        OldRinkGoals(*d);
    } else if (picture == "RinkColor2.bmp" || picture == "RinkBW2.bmp") {
        d->rinkInfo[16] = "2";
        OldRinkGoals(*d);
    }
    ReadOldSheetRows(in, *d);
    ReadOldLineRecords(in, *d, false);
    PlaceOldGoals(*d);
    ReadOldObjectRecords(in, *d, 5, false);
    Finish(*d, slot, true);
}

double StrictNumberLine(TextLines& in) {
    const QString line = in.ReadLine().trimmed();
    bool ok = false;
    const double value = line.toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw RunTimeError::TypeMismatch();
    return value;
}

int16_t StrictInt16Line(TextLines& in) { return ToInt16(StrictNumberLine(in)); }

int Label20xTopOffset(int n) { return n <= 2 ? 10 : n == 4 ? 15 : n == 10 ? 35 : 20; }
double Box20xLeftOffset(int n) { return n == 3 || n == 9 ? 15 : n == 4 ? 30 : n >= 11 && n <= 13 ? 10 : 0; }
// The tests run in rising order, so n <= 8 stands for 5 to 8 and n <= 13 for 11 to 13.
int Box20xTopOffset(int n) {
    if (n == 1) return 10;
    if (n == 2) return 5;
    if (n == 3 || n == 4 || n == 9) return 15;
    if (n <= 8) return 20;
    if (n == 10) return 30;
    if (n <= 13) return 26;
    return 10;
}

// The first line of a record only tells whether the block has ended; its value is not kept. From
// column 7 on the values are points, x in odd columns and y in even ones: 487 in column 7 and 229
// in column 8 both become 100.
void Read20xLines(TextLines& in, OldBankDrill& d, int maxColumns) {
    for (int r = 1;; ++r) {
        const QString lead = in.ReadLine();
        if (lead == kEnd20x) return;
        // Tested after the end mark, so a block of exactly 50 records passes.
        if (r > 50) throw RunTimeError::SubscriptOutOfRange();
        bool closed = false;
        for (int c = 1; c <= maxColumns && !closed; ++c) {
            const QString line = in.ReadLine();
            closed = line == kEnd20x;
            if (closed) d.lines[r][c] = 9999;
            else if (c < 7) d.lines[r][c] = ToInt16(ReadNumber(line));
            else d.lines[r][c] = Moved(ReadNumber(line), c % 2 == 1 ? 387 : 129);
        }
        // The end mark needs a column too: with 75 columns a record has room for 74 values.
        if (!closed) throw RunTimeError(62, "A line record has no end mark");
    }
}

// Unlike in the line block, the lead line is itself a value here, item 0, and 20 more follow.
void Read20xObjects(TextLines& in, OldBankDrill& d) {
    for (int r = 5;; ++r) {
        const QString lead = in.ReadLine();
        if (lead == kEnd20x) return;
        if (r > 100) throw RunTimeError::SubscriptOutOfRange();
        std::array<double, 21> v{};
        v[0] = ReadNumber(lead);
        for (int c = 1; c <= 20; ++c) v[c] = in.ReadNumberLine();
        auto& o = d.objects[r];
        for (int c = 0; c <= 20; ++c) o[c] = ToInt16(v[c]);
        // These objects have items 10 and 11 moved by 5 more: 492 in item 10 becomes 100 for them
        // and 105 for the others.
        const bool marked = o[1] == 3 || o[1] == 5 || o[1] == 8;
        for (int c : {4, 5})
            if (o[c] == 48) o[c] = 0;
        if (o[6] == 0) o[6] = 1;
        o[10] = Moved(v[10], marked ? 392 : 387);
        o[11] = Moved(v[11], marked ? 134 : 129);
        o[12] = Moved(v[12], 387);
        o[14] = Moved(v[14], 387);
        o[13] = Moved(v[13], 129);
        o[15] = Moved(v[15], 129);
    }
}

// Read by character because the text may hold line feeds of its own. The character after the CR is
// consumed as well, so the next read starts on a new line.
QString Read20xStreamText(TextLines& in) {
    QString text;
    for (;;) {
        const QChar c = in.ReadChar();
        if (c == '\r') {
            text += "\r\n";
            in.ReadChar();
            return text;
        }
        text += c == '\n' ? QStringLiteral("\r\n") : QString(c);
    }
}

void Place20xRink(OldBankDrill& d) {
    const char* items[] = {"395", "115", "401", "212", "RinkColor.bmp", "401", "212"};
    for (int i = 0; i < 7; ++i) d.rinkInfo[i + 1] = items[i];
    d.rinkInfo[16] = "1";
    OldRinkGoals(d);
    PlaceOldGoals(d);
}

namespace {

// FieldLook fills these by position, so the order of the members must match its lists.
struct Field20x {
    int16_t underline, boxFont, boxBold, width, height, multiLine;
};

Field20x FieldLook(int n) {
    if (n <= 2) return {0, 10, 0, 220, 23, 0};
    if (n == 3) return {0, 12, 0, 330, 15, 0};
    if (n == 4) return {0, 12, 0, 220, 15, 0};
    if (n == 5) return {1, 10, 1, 130, 25, 0};
    if (n <= 8) return {0, 10, 1, 130, 25, 0};
    if (n == 9) return {0, 12, 0, 310, 15, 0};
    if (n == 10) return {1, 10, 0, 220, 185, -1};
    // Has to stand before the next test, which would make field 12 100 wide instead of 120.
    if (n == 12) return {0, 8, 0, 120, 10, 0};
    if (n <= 13) return {0, 8, 0, 100, 10, 0};
    return {0, 12, 0, 10, 10, 0};
}

// A field takes 35 lines, the text of field 10 counted as one; the skips keep that count, so a
// change to one read needs a matching change to the skips.
void ReadField20x(TextLines& in, OldBankDrill& d, int n) {
    auto& ints = d.fieldInts[n];
    auto& strs = d.fieldStrs[n];
    in.SkipLines(1);
    const int16_t code = ToInt16(in.ReadNumberLine());
    const int16_t shown = code != 0 ? -1 : 0;
    ints[1] = ints[2] = ints[12] = ints[13] = shown;
    ints[25] = code == 2 || code == 4 || code == 5 ? 1 : 0;
    ints[3] = StrictInt16Line(in);
    ints[4] = ToInt16(double(StrictInt16Line(in)) - Label20xTopOffset(n));
    ints[5] = std::max<int16_t>(ToInt16(in.ReadNumberLine()), 8);
    for (int c = 9; c <= 11; ++c) ints[c] = StrictInt16Line(in);
    in.SkipLines(2);
    ints[14] = ToInt16(StrictNumberLine(in) + Box20xLeftOffset(n));
    ints[15] = ToInt16(double(StrictInt16Line(in)) - Box20xTopOffset(n));
    // The value is not kept, but a line that is no number or is out of range still fails the
    // record.
    StrictInt16Line(in);
    for (int c = 20; c <= 22; ++c) ints[c] = StrictInt16Line(in);
    in.SkipLines(12);
    strs[2] = in.ReadLine();
    in.SkipLines(1);
    strs[4] = n == 10 ? Read20xStreamText(in) : in.ReadLine();
    in.SkipLines(4);
    const Field20x look = FieldLook(n);
    strs[1] = "Comic sans ms";
    strs[3] = "courier new";
    ints[6] = 1;
    ints[7] = 0;
    ints[8] = look.underline;
    ints[16] = look.boxFont;
    ints[17] = look.boxBold;
    ints[18] = ints[19] = 0;
    ints[23] = look.width;
    ints[24] = look.height;
    ints[26] = look.multiLine;
    auto& rule = d.fieldRules[n];
    rule.fill(0);
    // The rule runs 5 below the box over its full width, so width and height must be set by now.
    // Field 3 read with 100 and 200 has its box at 115, 185 and its rule from 115 to 445 at 205.
    if (n == 3 || n == 4 || n == 9) {
        rule[1] = -1;
        rule[2] = ints[14];
        rule[3] = rule[5] = ToInt16(double(ints[15]) + ints[24] + 5);
        rule[4] = ToInt16(double(ints[14]) + ints[23]);
    }
}

}  // namespace

// The calls follow the order of the file: 25 fields, lines, objects. Place20xRink reads nothing
// from it.
void ImportOneDrillFrom20x(int16_t slot, TextLines& in) {
    ProcTrace trace("ImportOneDrillFrom20x");
    CheckSlot(slot);
    auto d = EmptyDrill();
    for (int n = 1; n <= 25; ++n) ReadField20x(in, *d, n);
    Read20xLines(in, *d, 75);
    Read20xObjects(in, *d);
    Place20xRink(*d);
    Finish(*d, slot, false);
}

}  // namespace pf
