#pragma once
// The practice text (PrTmp.tth inside a practice file): a line-oriented text
// of the practice header and the section records. Written in format 4.1; the
// formats 2.5 to 4.1 are read. Reading goes into a PracticeText first and
// changes nothing of the practice in memory; the caller applies it.
#include "model/text_lines.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pf {

inline const QString kPracticeTextVersion = QStringLiteral("4.1");
inline const QString kWriterVersion = QStringLiteral("4.17");

// A cell of the practice table as the table block carries it: values 1..20
// (value 8, the font size, may hold a fraction), colours 1..5, texts 1..4
// (font name, text, two more).
struct TableCellRecord {
    std::array<double, 21> ints{};
    std::array<int32_t, 6> colors{};
    std::array<QString, 5> strs;
};
// The table block: configuration 1..50, colours 1..20, and the cells of rows
// 0..rows-1 and columns 0..cols-1 (rows and cols are configuration items 6, 7).
struct PracticeTableBlock {
    std::array<int16_t, 51> config{};
    std::array<int32_t, 21> colors{};
    int rows = 0, cols = 0;
    std::vector<TableCellRecord> cells;  // row by row
    TableCellRecord& Cell(int r, int c) { return cells[size_t(r * cols + c)]; }
    const TableCellRecord& Cell(int r, int c) const { return cells[size_t(r * cols + c)]; }
    void Resize(int r, int c) {
        rows = r;
        cols = c;
        cells.assign(size_t(r * c), TableCellRecord{});
    }
};

// One section record: rows 0..25 of the slot, its lines, point texts, objects
// (numbered from firstObject), object texts and rink information.
struct SectionRecord {
    std::array<std::array<int16_t, 31>, 26> ints{};
    std::array<std::array<QString, 7>, 26> strs;
    std::array<std::array<int16_t, 6>, 26> rules{};
    std::vector<std::array<int16_t, 78>> lines;
    std::array<QString, 51> points;
    std::vector<std::array<int16_t, 21>> objects;
    int firstObject = 1;
    std::array<std::array<QString, 3>, 51> objectTexts;
    std::array<QString, 31> rinkInfo;
};

struct PracticeText {
    float version = 0;
    QString title;         // line 5, as the save wrote it
    QString drills;        // line 6: the sections that hold a drill
    int16_t sections = 0;  // line 7
    bool flagsFromFile = false;
    int16_t headerOn = 1, headerBoxes = 1, headSectOn = 1;
    std::array<std::array<int16_t, 15>, 37> boxInts{};
    std::array<std::array<QString, 3>, 37> boxStrs;
    std::array<std::array<int16_t, 6>, 37> boxExtras{};
    std::array<QString, 21> headerPictures;
    std::vector<SectionRecord> records;  // sections 1..N at 0..N-1
    bool hasTable = false;
    PracticeTableBlock table;
};

// A practice text that cannot be read; `what` says where it went wrong.
struct PracticeTextError {
    QString what;
};

// The lines of a practice text or template read one by one; a line that does
// not read as asked raises PracticeTextError.
class PracticeTextIn {
public:
    explicit PracticeTextIn(const QString& text) : lines_(text) {}
    bool AtEnd() const { return lines_.AtEnd(); }
    QString Line();
    int16_t Int();
    int32_t Int32();
    double Number();
    QString Counted();

private:
    TextLines lines_;
};

// The practice table of a practice text or template: its configuration, its
// colours and its cells from row and column firstCell on (0 in a practice, 1 in
// a template); a size beyond 1000 rows or 200 columns raises PracticeTextError.
void ReadPracticeTable(PracticeTextIn& in, PracticeTableBlock& t, int firstCell);

// Header picture item 1..20 as read from its line: the texts (items 5, 10,
// 13, 14) as they stand, the numbers in the system's writing, an empty number
// as "0".
QString HeaderPictureValue(int item, const QString& read);

// Line 1 of a practice text read as its format version, in single precision;
// "3,1" is 3.1.
float PracticeTextVersion(const QString& firstLine);

// N: the highest section whose code is 1..99 or whose section-header row holds
// a text, at least 2; and the number of
// drill sections (2..30 with a code 1..89).
int16_t SectionRecordCount();
int16_t DrillSectionCount();

// The practice in memory (sections 1..N, header boxes and strings, flags) and
// the table block, as the practice text of format 4.1.
QString ComposePracticeText(const PracticeTableBlock& table, const QDateTime& when);
// Reads a practice text of the formats 2.5 to 4.1, with its table block when
// withTable; every record brought to the current data model. Raises
// PracticeTextError on a text that does not hold up.
PracticeText ParsePracticeText(const QString& text, bool withTable);

// The record into slot s (empty slot first).
void ApplySectionRecord(const SectionRecord& record, int s);
// The section-header rows 21..25 of the default file (205 lines) into rows
// 21..25 of slot s.
void ParseSectionHeaderDefaults(const QString& text, int s);

// Fixed forms of the dates and times written into files.
QString FileDate(const QDateTime& when);
QString FileTime(const QDateTime& when);

}  // namespace pf
