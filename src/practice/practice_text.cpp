#include "practice/practice_text.h"

#include "core/call_trace.h"
#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/logo_lock_values.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/rink_info_ranges.h"
#include "model/template_size.h"
#include "model/text_out.h"
#include "practice/practice_sections.h"

#include <QLocale>
#include <QStringBuilder>
#include <cmath>

namespace pf {

namespace {

constexpr int kMaxTableRows = 1000;
constexpr int kMaxTableCols = 200;
constexpr int16_t kFirstSequenceCode = 1, kLastSequenceCode = 90;

// --- Writing ---

void WriteHeaderBoxes(TextOut& out) {
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        for (int c = 1; c <= 14; ++c) out.Int(gHeaderBoxInts[b][c]);
        out.Plain(gHeaderBoxStrs[b][1]);
        out.Plain(gHeaderBoxStrs[b][2]);
        for (int c = 1; c <= 5; ++c) out.Int(gHeaderBoxExtras[b][c]);
    }
}

void WriteSection(TextOut& out, int s) {
    for (int row = 0; row <= kFieldRows; ++row) {
        for (int c = 0; c < kFieldIntCols; ++c) out.Int(gFieldInts[s][row][c]);
        for (int i = 0; i < kFieldStrItems; ++i) {
            if (i == kFieldText) out.Long(gFieldStrs[s][row][i]);
            else out.Plain(gFieldStrs[s][row][i]);
        }
        for (int c = 1; c <= 5; ++c) out.Int(gFieldRules[s][row][c]);
    }
    WriteDrawingParts(out, s);
    HashClearSlotLock(s);
    for (int i = 1; i <= kRinkInfoItems; ++i) out.Plain(gRinkInfo[s][i]);
}

void WriteTable(TextOut& out, const PracticeTableBlock& t) {
    // The block has a fixed shape: items without a value still get their place, as
    // ReadPracticeTable reads 50 settings, 20 colours and 29 items a cell. A table of 2 rows by 3
    // columns makes 70 + 6 x 29 = 244 items.
    for (int i = 1; i <= 50; ++i) {
        if (i <= 21) out.Int(t.config[i]);
        else out.Empty();
    }
    for (int i = 1; i <= 20; ++i) {
        if (i <= 9) out.Int(t.colors[i]);
        else out.Empty();
    }
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.cols; ++c) {
            const TableCellRecord& cell = t.Cell(r, c);
            for (int v = 1; v <= 20; ++v) {
                if (v <= 10) out.Number(cell.ints[v]);
                else out.Empty();
            }
            out.Int(cell.colors[1]);
            out.Int(cell.colors[2]);
            for (int v = 3; v <= 5; ++v) out.Int(0);
            out.Plain(cell.strs[1]);
            out.Long(cell.strs[2]);
            out.Empty();
            out.Empty();
        }
}

// --- Reading ---

template <typename F>
auto AsPracticeTextError(F read) -> decltype(read()) {
    try {
        return read();
    } catch (const RunTimeError& e) {
        throw PracticeTextError{e.description()};
    }
}

struct Layout {
    bool settingsLines = false;  // lines 8..13
    bool flagsRead = false;      // 4.02 and later take the flags from lines 8..10
    int headerPictures = 20;
    bool points = true;
    int firstObject = 1;
    int rinkInfo = 30;
};

// The settings lines don't simply start at one version: 4.0 has them but its flags are ignored,
// 4.01 lacks them, 4.02 and later have and use them. A 2.5 text has 10 header pictures, no point
// texts, objects from number 5 and 20 items of rink information.
Layout LayoutOf(float v) {
    Layout l;
    l.settingsLines = v == 4.0f || v >= 4.02f;
    l.flagsRead = v >= 4.02f;
    l.headerPictures = v < 4.0f ? 10 : 20;
    l.points = v >= 3.1f;
    l.firstObject = v < 2.6f ? 5 : 1;
    l.rinkInfo = v < 4.0f ? 20 : 30;
    return l;
}

void ReadLines(PracticeTextIn& in, SectionRecord& r) {
    for (;;) {
        // The end mark ends the list when it stands where a line would begin. Inside a line it
        // ends that line alone, is stored with it, and the columns behind it stay 0.
        const int16_t first = in.Int();
        if (first == kEndMark) return;
        if (r.lines.size() >= size_t(kMaxLines)) throw PracticeTextError{"more than 50 lines in a section"};
        std::array<int16_t, 78> line{};
        line[0] = first;
        for (int c = 1; c <= kLineLastWritten; ++c) {
            line[c] = in.Int();
            if (line[c] == kEndMark) break;
        }
        r.lines.push_back(line);
    }
}

void ReadPoints(PracticeTextIn& in, SectionRecord& r) {
    int line = 1;
    for (int pos = 1; pos <= kMaxLines; ++line) {
        QString text = in.Counted();
        ++pos;
        const bool freeHand = line <= int(r.lines.size()) && r.lines[line - 1][kLineType] >= kFirstFreeHandType;
        if (text.isEmpty() && freeHand) {
            while (pos <= kMaxLines && text.isEmpty()) {
                text = in.Counted();
                ++pos;
            }
        }
        if (line <= kMaxLines) r.points[line] = text;
    }
}

void ReadObjects(PracticeTextIn& in, SectionRecord& r) {
    // Objects that begin at number 5 leave room for 96, so that firstObject + k in
    // ApplySectionRecord stays within 100.
    const size_t room = size_t(kMaxObjects - r.firstObject + 1);
    for (;;) {
        const int16_t first = in.Int();
        if (first == kEndMark) return;
        if (r.objects.size() >= room) throw PracticeTextError{"more than 100 objects in a section"};
        std::array<int16_t, 21> object{};
        object[0] = first;
        for (int c = 1; c < kObjectCols; ++c) object[c] = in.Int();
        r.objects.push_back(object);
    }
}

int16_t InfoNumber(const SectionRecord& r, int item) { return ToInt16(ReadNumber(r.rinkInfo[item])); }

int16_t TemplSizeOf(const QString& height) {
    int16_t value = ToInt16(ReadNumber(height));
    return GetTemplSize(value);
}

// Older records brought to the current data model.
void BringUpToDate(SectionRecord& r, int s, float v) {
    // This has to come first: with item 16 set to "0" the next step finds kind 0 and leaves
    // section 1 as it is.
    if (v < 4.0f && s == 1)
        for (int i = 1; i <= 20; ++i) r.rinkInfo[i] = QStringLiteral("0");
    if (v < 2.6f) {
        const int16_t kind = InfoNumber(r, 16);
        if (kind == 1 || kind == 2) {
            r.rinkInfo[8] = "22";
            r.rinkInfo[9] = "96";
            r.rinkInfo[10] = "371";
            r.rinkInfo[11] = "96";
        }
    }
    // Before 4.0 the header row gets its code, sequence count and size here, whatever was read.
    // The section is taken for a single sequence at first; the check below empties it again if the
    // surface is missing.
    if (v < 4.0f) {
        r.ints[0][kHeaderContent] = 1;
        r.ints[0][kHeaderSequences] = 1;
        r.ints[0][kHeaderSize] = TemplSizeOf(r.rinkInfo[kInfoTemplateHeight]);
    }
    // A sequence without a surface holds nothing; the covered, filler and blank
    // sections never have one and keep their codes, so the page layout survives.
    const int16_t code = r.ints[0][kHeaderContent];
    if (s != 1 && code >= kFirstSequenceCode && code <= kLastSequenceCode &&
        (r.rinkInfo[kInfoSurfacePicture].isEmpty() || r.rinkInfo[16].isEmpty())) {
        r.ints[0][kHeaderContent] = 0;
        r.ints[0][kHeaderSequences] = 0;
        r.ints[0][kHeaderSize] = 0;
    }
}

SectionRecord ReadSection(PracticeTextIn& in, int s, float v, const Layout& l) {
    SectionRecord r;
    for (int row = 0; row <= kFieldRows; ++row) {
        for (int c = 0; c < kFieldIntCols; ++c) r.ints[row][c] = in.Int();
        for (int i = 0; i < kFieldStrItems; ++i) r.strs[row][i] = i == kFieldText ? in.Counted() : in.Line();
        for (int c = 1; c <= 5; ++c) r.rules[row][c] = in.Int();
    }
    ReadLines(in, r);
    if (l.points) ReadPoints(in, r);
    // ReadObjects works out its room from firstObject, so this has to be set before the call.
    r.firstObject = l.firstObject;
    ReadObjects(in, r);
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (int i = 0; i < kObjectTextItems; ++i) r.objectTexts[t][i] = in.Line();
    for (int i = 1; i <= l.rinkInfo; ++i) r.rinkInfo[i] = in.Line();
    if (!RinkInfoInRange(r.rinkInfo))
        throw PracticeTextError{QString("section %1: a number of the rink information is out of range").arg(s)};
    BringUpToDate(r, s, v);
    return r;
}

}  // namespace

QString HeaderPictureValue(int item, const QString& read) {
    // This also serves items an older text lacks: for 3.1 the items 11 to 20 arrive as empty
    // strings, 13 and 14 are returned as such and the others become "0".
    if (item == 5 || item == 10 || item == 13 || item == 14) return read;
    if (read.trimmed().isEmpty()) return QStringLiteral("0");
    return PlainNumber(ReadNumber(read));
}

void ReadPracticeTable(PracticeTextIn& in, PracticeTableBlock& t, int firstCell) {
    for (int i = 1; i <= 50; ++i) t.config[i] = in.Int();
    for (int i = 1; i <= 20; ++i) t.colors[i] = in.Int32();
    const int rows = t.config[6], cols = t.config[7];
    // Tested before Resize, which multiplies the two as int and turns the product into a size_t:
    // one negative count would ask for a huge table. The largest size let through is 1000 by 200,
    // or 200,000 cells.
    if (rows < 0 || cols < 0 || rows > kMaxTableRows || cols > kMaxTableCols)
        throw PracticeTextError{"the practice table's size is out of range"};
    t.Resize(rows, cols);
    // With firstCell 1, row 0 and column 0 take no lines and keep the zeros and empty texts of
    // Resize; a 3 by 4 template reads 2 x 3 = 6 cells.
    for (int r = firstCell; r < rows; ++r)
        for (int c = firstCell; c < cols; ++c) {
            TableCellRecord& cell = t.Cell(r, c);
            for (int v = 1; v <= 20; ++v) cell.ints[v] = in.Int();
            for (int v = 1; v <= 5; ++v) cell.colors[v] = in.Int32();
            cell.strs[1] = in.Line();
            cell.strs[2] = in.Counted();
            cell.strs[3] = in.Line();
            cell.strs[4] = in.Line();
        }
}

namespace {

}  // namespace

QString PracticeTextIn::Line() { return AsPracticeTextError([&] { return lines_.ReadLine(); }); }
int16_t PracticeTextIn::Int() { return AsPracticeTextError([&] { return lines_.ReadInt16Line(); }); }
int32_t PracticeTextIn::Int32() { return AsPracticeTextError([&] { return ToInt32(lines_.ReadNumberLine()); }); }
double PracticeTextIn::Number() { return AsPracticeTextError([&] { return lines_.ReadNumberLine(); }); }
QString PracticeTextIn::Counted() { return AsPracticeTextError([&] { return lines_.ReadLongText(); }); }

QString FileDate(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-dd")); }
QString FileTime(const QDateTime& when) { return when.toString(QStringLiteral("HH:mm:ss")); }

float PracticeTextVersion(const QString& firstLine) {
    if (firstLine.trimmed() == QLatin1String("3,1")) return 3.1f;
    // Single precision matters for the comparisons: 4.1 as a double lies above 4.1f, and
    // ParsePracticeText would refuse it.
    return float(ReadNumber(firstLine));
}

int16_t SectionRecordCount() {
    // Sections run upwards, so the last one that qualifies sets N, and empty ones before it get a
    // record as well.
    int16_t n = 2;
    for (int16_t s = 1; s <= kMaxSections; ++s) {
        const int16_t code = gFieldInts[s][0][kHeaderContent];
        // An empty section keeps what the coach typed into its header row.
        if ((code >= 1 && code <= 99) || !SectHeaderEmpty(s)) n = std::max(n, s);
    }
    return n;
}

// Narrower than the test in SectionRecordCount: codes 90 to 99 extend the records but are not
// counted as drills here.
int16_t DrillSectionCount() {
    int16_t count = 0;
    for (int s = 2; s <= kMaxSections; ++s) {
        const int16_t code = gFieldInts[s][0][kHeaderContent];
        if (code >= 1 && code <= 89) ++count;
    }
    return count;
}

QString ComposePracticeText(const PracticeTableBlock& table, const QDateTime& when) {
    ProcTrace trace("ComposePracticeText");
    TextOut out;
    const int16_t n = SectionRecordCount();
    out.Plain(kPracticeTextVersion);
    out.Plain(kWriterVersion);
    out.Plain(FileDate(when));
    out.Plain(FileTime(when));
    out.Plain(gPracticeName);
    out.Int(DrillSectionCount());
    out.Int(n);
    out.Int(gPractHeaderOn);
    out.Int(gPractHeaderBoxes);
    out.Int(gHeadSectOn);
    for (int i = 0; i < 3; ++i) out.Plain(QStringLiteral(" 0"));
    WriteHeaderBoxes(out);
    HashClearHeaderLocks();
    for (int i = 1; i <= kHeaderPictureItems; ++i) out.Plain(gHeaderPictures[i]);
    for (int s = 1; s <= n; ++s) WriteSection(out, s);
    WriteTable(out, table);
    return out.Text();
}

PracticeText ParsePracticeText(const QString& text, bool withTable) {
    ProcTrace trace("ParsePracticeText");
    PracticeTextIn in(text);
    PracticeText p;
    p.version = PracticeTextVersion(in.Line());
    if (p.version < 2.5f || p.version > 4.1f) throw PracticeTextError{"the format is not one of 2.5 to 4.1"};
    const Layout l = LayoutOf(p.version);
    for (int i = 2; i <= 4; ++i) in.Line();
    p.title = in.Line();
    p.drills = in.Line();
    p.sections = in.Int();
    if (p.sections < 0 || p.sections > kMaxSections)
        throw PracticeTextError{"the number of sections is not within 0 to 30"};
    if (l.settingsLines) {
        const int16_t on = in.Int(), boxes = in.Int(), headSect = in.Int();
        for (int i = 11; i <= 13; ++i) in.Line();
        if (l.flagsRead) {
            p.flagsFromFile = true;
            p.headerOn = on;
            p.headerBoxes = boxes;
            p.headSectOn = headSect;
        }
    }
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        for (int c = 1; c <= 14; ++c) p.boxInts[b][c] = in.Int();
        p.boxStrs[b][1] = in.Line();
        p.boxStrs[b][2] = in.Line();
        for (int c = 1; c <= 5; ++c) p.boxExtras[b][c] = in.Int();
    }
    // Items an older format lacks take what an empty one reads as, so that the
    // practice reads the same once saved.
    for (int i = 1; i <= kHeaderPictureItems; ++i)
        p.headerPictures[i] = HeaderPictureValue(i, i <= l.headerPictures ? in.Line() : QString());
    for (int s = 1; s <= p.sections; ++s) p.records.push_back(ReadSection(in, s, p.version, l));
    if (withTable) {
        p.hasTable = true;
        ReadPracticeTable(in, p.table, 0);
    }
    return p;
}

void ApplySectionRecord(const SectionRecord& r, int s) {
    CheckSlot(s);
    for (int row = 0; row <= kFieldRows; ++row) {
        gFieldInts[s][row] = r.ints[row];
        gFieldStrs[s][row] = r.strs[row];
        for (int c = 1; c <= 5; ++c) gFieldRules[s][row][c] = r.rules[row][c];
    }
    for (int i = 1; i <= kRinkInfoItems; ++i) gRinkInfo[s][i] = r.rinkInfo[i];
    // Drawing lines, points and objects are cleared first because the record may hold fewer than
    // the slot did, and the rest would stay behind.
    for (auto& line : gLines[s]) line.fill(0);
    for (auto& points : gFreeLinePoints[s]) points.clear();
    for (size_t k = 0; k < r.lines.size(); ++k) gLines[s][k + 1] = r.lines[k];
    for (int k = 1; k <= kMaxLines; ++k) gFreeLinePoints[s][k] = r.points[k];
    for (auto& object : gObjects[s]) object.fill(0);
    for (size_t k = 0; k < r.objects.size(); ++k) gObjects[s][size_t(r.firstObject) + k] = r.objects[k];
    // PlaceGoal has to run after the rink information is copied and the objects are cleared;
    // earlier, it would work from the slot's old values.
    if (r.firstObject > 1) {
        // Files of this age hold no goals: they are built from the rink information.
        PlaceGoal(s, GoalSide::Left);
        PlaceGoal(s, GoalSide::Right);
    }
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (int i = 0; i < kObjectTextItems; ++i) gObjectTexts[s][t][i] = r.objectTexts[t][i];
}

// A row takes 30 + 6 + 5 = 41 lines, five rows 205. Unlike ReadSection, this takes all the texts
// as plain lines and leaves column 0 and text 0 of the slot alone. Rows already read stay in the
// slot if a later line raises PracticeTextError.
void ParseSectionHeaderDefaults(const QString& text, int s) {
    PracticeTextIn in(text);
    for (int row = kRowFirstSectionHeader; row <= kRowLastSectionHeader; ++row) {
        for (int c = 1; c <= 30; ++c) gFieldInts[s][row][c] = in.Int();
        for (int i = 1; i <= 6; ++i) gFieldStrs[s][row][i] = in.Line();
        for (int c = 1; c <= 5; ++c) gFieldRules[s][row][c] = in.Int();
    }
}

}  // namespace pf
