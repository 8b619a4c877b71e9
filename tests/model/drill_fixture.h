/*
 * Gives each test a drill store in scratch folders, fills its slots with varied records and turns
 * a slot into a value that can be compared. A test holds a DrillWorkspace, fills slots with
 * FillDrill or single records with SetLine and SetObject, runs the operation, and compares
 * Snapshot results with ==. The slots are global arrays, so the workspace must be built before a
 * slot is filled. Most filler values are computed from row, column or record, so that a value
 * landing in the wrong place shows up in the comparison.
 */
#pragma once
// Drills with every kind of record, and snapshots of slots to compare after a
// read, shared by the drill-store, drill-text and container tests.
#include "mainwindow/main_form_services.h"
#include "model/drill_store.h"
#include "platform/folders.h"
#include "test_support.h"

#include <QFile>
#include <QTest>
#include <vector>

namespace pf::test {

// A program folder with the shipped placeholders and the working folders.
class DrillWorkspace {
public:
    DrillWorkspace() {
        InstallProgramFolder();
        QDir().mkpath(ScratchFolder() + "/PFDBEx");
        QDir().mkpath(TempFolder());
        CreateDrillStore();
        // The drill procedures reach the work-area layout through the window's services.
        InstallMainFormServices();
        StartDialogScript();
        // Tests count the dialogs and look at the first one, so the list has to start empty.
        ClearDialogsShown();
    }
    ~DrillWorkspace() {
        StopDialogScript();
        ClearScratchFolder();  // the next test starts without this one's working files
    }
    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so the folder calls in both run while it exists.
    ScratchStores stores;
};

// Rewrites the whole record: zeroes, the fixed columns, the points as flat x, y values, then the
// end mark right after the last one. The points must leave a column free for the mark.
inline void SetLine(int slot, int record, int16_t type, int16_t end, std::vector<int16_t> points) {
    auto& line = gLines[slot][record];
    line.fill(0);
    line[kLineType] = type;
    line[kLineEndType] = end;
    line[kLineWidth] = 2;
    line[kLineRed] = 200;
    line[kLineGreen] = 10;
    line[kLineBlue] = int16_t(record);
    int col = kLineFirstPoint;
    for (int16_t v : points) line[col++] = v;
    line[col] = kEndMark;
}

// Column c of record r first gets r * 3 + c, for example 23 for column 2 of record 7, and column 0
// gets 0; the named columns are then written over this filler.
inline void SetObject(int slot, int record, int16_t type, int16_t x, int16_t y, int16_t textNo = 0) {
    auto& object = gObjects[slot][record];
    for (int col = 0; col < kObjectCols; ++col) object[col] = int16_t(col == 0 ? 0 : record * 3 + col);
    object[kObjType] = type;
    object[kObjX] = x;
    object[kObjY] = y;
    object[kObjTextNo] = textNo;
}

// One sequence with sheet fields, every line kind, objects and texts.
inline void FillSequence(int s, int q, int n) {
    // Item 5 of sequence 2 becomes "52", a value the drill-store test relies on. Item 0 is left
    // alone.
    for (int item = 1; item <= kRinkInfoItems; ++item) gRinkInfo[s][item] = QString::number(item * 10 + q);
    gRinkInfo[s][kInfoTemplateHeight] = "970";
    gRinkInfo[s][kInfoLogoState] = "0";
    gRinkInfo[s][kInfoOptions] = "ShowBlueLines=1/xReScale=1.25/";
    gRinkInfo[s][kInfoLeftGoalX] = "30";
    gRinkInfo[s][kInfoLeftGoalY] = "150";
    gRinkInfo[s][kInfoRightGoalX] = "800";
    gRinkInfo[s][kInfoRightGoalY] = "150";
    gFieldInts[s][0][kHeaderSequences] = int16_t(n);
    for (int row = 1; row <= kFieldRows; ++row) {
        // Gives both signs: row 3, column 0 holds -1200 and row 20, column 0 holds 500.
        for (int col = 0; col < kFieldIntCols; ++col) gFieldInts[s][row][col] = int16_t(row * 100 + col - 1500);
        for (int item = 0; item < kFieldStrItems; ++item)
            gFieldStrs[s][row][item] = QString("r%1i%2 é").arg(row).arg(item);
        for (int col = 0; col < kFieldRuleCols; ++col) gFieldRules[s][row][col] = int16_t(row + col * 7);
    }
    gFieldStrs[s][kRowCategory1][kFieldText] = "Attaque";
    gFieldStrs[s][kRowCategory2][kFieldText] = "Passes";
    gFieldStrs[s][kRowTitle][kFieldText] = QString("Triangle %1").arg(q);
    // Holds three CR LF pairs, so splitting a drill text at its line ends gives three lines more
    // than a one-line description would.
    gFieldStrs[s][kRowDescription][kFieldText] =
        "{\\rtf1\\ansi Skate hard\\par\r\n\\b Then pass\\b0\\par\r\n}\r\n";
    // The gaps between the used records matter: a drill text lists used lines only, so record 4
    // comes back as 3 and record 9 as 5.
    SetLine(s, 1, 1, 1, {100, 100, 200, 150, 300, 100});
    SetLine(s, 3, 7, 0, {50, 50, 80, 20, 110, 50});            // a curve: start, middle, end
    SetLine(s, 4, 51, 2, {});                                  // free hand: points in the list
    gFreeLinePoints[s][4] = "10,20,30,40,55.5,60,";
    std::vector<int16_t> many;
    for (int i = 0; i < 68; ++i) many.push_back(int16_t(400 + i));
    SetLine(s, 6, 2, 6, many);                                 // 34 pairs, 9999 at column 75
    SetLine(s, 9, 53, 0, {});
    gFreeLinePoints[s][9] = "1,2,3,4,";
    SetObject(s, 1, kObjGoalLeft, 30, 150);
    SetObject(s, 2, kObjGoalRight, 800, 150);
    SetObject(s, 3, kObjCircle, 120, 90);
    SetObject(s, 7, kObjText, 300, 200, 2);
    SetObject(s, 12, kObjPuck, 310, 210);
    SetObject(s, 100, kObjCone, 5, 6);
    // Emptied first, so that entry 2, the one object 7 refers to, is the only text left from
    // earlier fillings.
    for (int t = 1; t <= kMaxObjectTexts; ++t)
        for (int item = 0; item < kObjectTextItems; ++item) gObjectTexts[s][t][item].clear();
    gObjectTexts[s][2][0] = "Arial";
    gObjectTexts[s][2][1] = QString("Go %1!").arg(q);
    gObjectTexts[s][2][2] = "x";
}

inline void FillDrill(int first, int n) {
    for (int q = 1; q <= n; ++q) FillSequence(first + q - 1, q, n);
}

// Everything a slot holds, with lines and objects from record 5 on listed in
// record order (the drill text renumbers them).
struct SlotSnapshot {
    std::array<std::array<int16_t, kFieldIntCols>, kFieldRows + 1> ints;
    std::array<std::array<QString, kFieldStrItems>, kFieldRows + 1> strs;
    std::array<std::array<int16_t, kFieldRuleCols>, kFieldRows + 1> rules;
    std::vector<std::vector<int16_t>> lines;
    std::vector<QString> points;
    std::vector<std::array<int16_t, kObjectCols>> objects;   // records 1..4, then used ones
    std::array<std::array<QString, kObjectTextItems>, kMaxObjectTexts + 1> texts;
    std::array<QString, kRinkInfoItems + 1> info;
    bool operator==(const SlotSnapshot&) const = default;
};

// Without the header row, the numbers and texts of row 0 are blanked, which lets slots with
// different headers compare equal. Checks that a slot stayed untouched pass true.
inline SlotSnapshot Snapshot(int s, bool withHeaderRow = false) {
    SlotSnapshot snap;
    snap.ints = gFieldInts[s];
    snap.strs = gFieldStrs[s];
    snap.rules = gFieldRules[s];
    if (!withHeaderRow) {
        snap.ints[0].fill(0);
        for (QString& item : snap.strs[0]) item.clear();
    }
    for (int k = 1; k <= kMaxLines; ++k) {
        if (gLines[s][k][kLineType] == 0) continue;
        std::vector<int16_t> record;
        // Stops at the end mark, so values left behind it do not count; a record without a mark is
        // taken up to kLineLastWritten.
        for (int col = 0; col <= kLineLastWritten; ++col) {
            record.push_back(gLines[s][k][col]);
            if (gLines[s][k][col] == kEndMark) break;
        }
        snap.lines.push_back(record);
        snap.points.push_back(gFreeLinePoints[s][k]);
    }
    // Records 1 to 4 keep their place even when unused. Later ones are closed up, so objects at 7,
    // 12 and 100 equal the same objects at 5, 6 and 7.
    for (int k = 1; k <= kMaxObjects; ++k)
        if (k <= 4 || gObjects[s][k][kObjType] != 0) snap.objects.push_back(gObjects[s][k]);
    snap.texts = gObjectTexts[s];
    snap.info = gRinkInfo[s];
    return snap;
}

// A missing file and an empty one both give an empty array.
inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY marks the test as failed but returns from this helper only; the calling test
// goes on.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace pf::test
