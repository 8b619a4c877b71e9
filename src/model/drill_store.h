#pragma once
// The drill store: 122 slots of parallel tables that hold every drill sequence,
// practice section and preview the program works on. Every subsystem reads and
// writes the tables directly, by slot, record and column.
//
// Slot map: 0 no drawing; 1..30 practice sections; 31..75 five work areas of
// nine slots (area n: 31 + 9(n-1) .. 39 + 9(n-1)); 76..84 a bank drill being
// read; 85..93 a drill of an exchange file; 94..102 a drill copied or moved
// between banks; 103..111 quick previews (103 also the section-header
// clipboard); 112 the sequence clipboard; 113 a drill the print dialog lays
// onto another template; 114 the copy of a slot a drill template is read
// onto; 115..120 not assigned; 121 the page composer's copy of the item being
// printed.
#include <QImage>
#include <QString>
#include <array>
#include <vector>
#include <cstdint>
#include <functional>

namespace pf {

// --- Bounds (all tables start at 0) ---
constexpr int kSlotCount = 122;       // slots 0..121
constexpr int kLastSlot = 121;
constexpr int kFieldRows = 25;        // SheetField rows 1..25 (row 0 is the SlotHeader)
constexpr int kFieldIntCols = 31;     // columns 0..30
constexpr int kFieldStrItems = 7;     // items 0..6
constexpr int kFieldRuleCols = 6;     // columns 0..5
constexpr int kMaxLines = 50;         // RinkLine records 1..50
constexpr int kLineCols = 78;         // columns 0..77
constexpr int kMaxObjects = 100;      // RinkObject records 1..100
constexpr int kObjectCols = 21;       // columns 0..20
constexpr int kMaxObjectTexts = 50;   // ObjectText records 1..50
constexpr int kObjectTextItems = 3;   // items 0..2
constexpr int kRinkInfoItems = 30;    // RinkInfo items 1..30
constexpr int kMaxSequences = 9;      // sequences of one drill

constexpr int16_t kEndMark = 9999;    // closes a line's points and the line and object lists

// --- Slot ranges ---
constexpr int kFirstWorkAreaSlot = 31;
constexpr int kFirstReadingSlot = 76;
constexpr int kFirstExchangeSlot = 85;
constexpr int kFirstTransferSlot = 94;
constexpr int kFirstPreviewSlot = 103;
constexpr int kSequenceClipboardSlot = 112;

// --- SlotHeader: row 0 of gFieldInts ---
enum SlotHeaderCol : int {
    kHeaderContent = 0,      // section content code; a drill's slots get their sequence number
    kHeaderSequences = 1,    // number of sequences of the drill, 1..9
    kHeaderSize = 2,         // size of the sequence in practice sections, 1..4
    kHeaderPackageKind = 13, // content kind of a package
};

// --- SheetField rows ---
enum SheetFieldRow : int {
    kRowCategory1 = 1, kRowCategory2 = 2, kRowTitle = 3, kRowDescription = 10, kRowFreeText = 19,
    kRowFirstSectionHeader = 21, kRowLastSectionHeader = 25,
};
// gFieldInts columns of rows 1..25.
enum SheetFieldCol : int {
    kLabelVisible = 1, kLabelEnabled = 2, kLabelLeft = 3, kLabelTop = 4, kLabelFontSize = 5,
    kLabelBold = 6, kLabelItalic = 7, kLabelUnderline = 8,
    kLabelRed = 9, kLabelGreen = 10, kLabelBlue = 11,
    kBoxVisible = 12, kBoxEnabled = 13, kBoxLeft = 14, kBoxTop = 15, kBoxFontSize = 16,
    kTextBold = 17, kTextItalic = 18, kTextUnderline = 19,
    kTextRed = 20, kTextGreen = 21, kTextBlue = 22,
    kBoxWidth = 23, kBoxHeight = 24, kBoxBorderStyle = 25, kBoxMultiLine = 26, kTextAlignment = 27,
};
// gFieldStrs items of rows 1..25.
enum SheetFieldItem : int {
    kLabelFontName = 1, kLabelCaption = 2, kBoxFontName = 3,
    kFieldText = 4,   // the only item that may hold line breaks (row 10: rich text)
};
// gFieldRules columns of rows 1..25.
enum SheetRuleCol : int { kRuleVisible = 1, kRuleX1 = 2, kRuleY1 = 3, kRuleX2 = 4, kRuleY2 = 5 };

// --- RinkLine: records 1..50 of gLines ---
enum RinkLineCol : int {
    kLineType = 1,     // 0 free; 1..10 drawn kinds; 51..60 their free-hand forms
    kLineEndType = 2,  // 0 none .. 6 puck drop
    kLineWidth = 3,
    kLineRed = 4, kLineGreen = 5, kLineBlue = 6,
    kLineFirstPoint = 7,   // x, y pairs, then 9999
    kLineLastWritten = 75, // 9999 stands here at the latest (34 pairs)
};
constexpr int16_t kFirstFreeHandType = 51;

// --- RinkObject: records 1..100 of gObjects (1 and 2 are the goals) ---
enum RinkObjectCol : int {
    kObjType = 1,
    kObjBold = 2, kObjItalic = 3, kObjUnderline = 4,
    kObjChar1 = 4, kObjChar2 = 5,
    kObjSize = 6,
    kObjRed = 7, kObjGreen = 8, kObjBlue = 9,
    kObjX = 10, kObjY = 11,
    kObjBoxLeft = 12, kObjBoxTop = 13, kObjBoxRight = 14, kObjBoxBottom = 15,
    kObjTextNo = 16, kObjAngle = 16,
    kObjFontSize = 17,
};
enum RinkObjectType : int16_t {
    kObjCircle = 1, kObjCross = 3, kObjPuck = 4, kObjTriangle = 5, kObjCircleWhite = 7, kObjCone = 8,
    kObjTriangleWhite = 9, kObjPuckPile = 10, kObjText = 11,
    kObjGoalLeft = 12, kObjGoalRight = 13, kObjGoalTop = 14, kObjGoalBottom = 15,
    kObjGoalUnset = 16, kObjTire = 17,
};

// --- ObjectText: records 1..50 of gObjectTexts ---
enum ObjectTextItem : int { kTextFontName = 0, kTextBody = 1 };

// --- RinkInfo items 1..30 of gRinkInfo ---
enum RinkInfoItem : int {
    kInfoBoxLeft = 1, kInfoBoxTop = 2, kInfoBoxWidth = 3, kInfoBoxHeight = 4,
    kInfoSurfacePicture = 5, kInfoRescaleWidth = 6, kInfoRescaleHeight = 7,
    kInfoLeftGoalX = 8, kInfoLeftGoalY = 9, kInfoRightGoalX = 10, kInfoRightGoalY = 11,
    kInfoLogoX = 12, kInfoLogoY = 13,
    kInfoTemplateHeight = 20,
    kInfoLogoState = 21,   // "0" no logo
    kInfoLogoLock = 22,    // check value of the logo lock, never the password itself
    kInfoOptions = 27,     // key=value items, each ended by "/"
};

// --- The tables ---
template <typename T, int Rows, int Cols>
using SlotGrid = std::array<std::array<std::array<T, Cols>, Rows>, kSlotCount>;
template <typename T, int Items>
using SlotRow = std::array<std::array<T, Items>, kSlotCount>;

extern SlotGrid<int16_t, kFieldRows + 1, kFieldIntCols> gFieldInts;
extern SlotGrid<QString, kFieldRows + 1, kFieldStrItems> gFieldStrs;
extern SlotGrid<int16_t, kFieldRows + 1, kFieldRuleCols> gFieldRules;
extern SlotGrid<int16_t, kMaxLines + 1, kLineCols> gLines;
extern SlotRow<QString, kMaxLines + 1> gFreeLinePoints;   // "x1,y1,x2,y2," of free-hand line k
extern SlotGrid<int16_t, kMaxObjects + 1, kObjectCols> gObjects;
extern SlotGrid<QString, kMaxObjectTexts + 1, kObjectTextItems> gObjectTexts;
extern SlotRow<QString, kRinkInfoItems + 1> gRinkInfo;
// 1 when the drill in the slot changed since it was opened or saved: read it
// directly, change it only through the two below.
extern std::array<int16_t, kSlotCount> gSlotModified;
void MarkDrillChanged(int16_t slot);
void MarkDrillUnchanged(int16_t slot);

// The main window's image list LogoImages: one logo picture per slot, at the
// slot's position.
extern std::array<QImage, kSlotCount> gLogoImages;

// The slot displayed and edited: read it directly; model/slot_shown.h says
// which slot each mode shows and switches it for a while (SelectSlot itself is
// for the work area's and the practice's own steps).
extern int16_t gCurrentSlot;
void SelectSlot(int16_t slot);

// --- One slot ---
// Everything the store holds of one slot: its ten tables.
struct SlotRecord {
    std::array<QString, kRinkInfoItems + 1> rinkInfo;
    std::array<std::array<int16_t, kFieldIntCols>, kFieldRows + 1> fieldInts{};
    std::array<std::array<QString, kFieldStrItems>, kFieldRows + 1> fieldStrs;
    std::array<std::array<int16_t, kFieldRuleCols>, kFieldRows + 1> fieldRules{};
    std::array<std::array<int16_t, kLineCols>, kMaxLines + 1> lines{};
    std::array<QString, kMaxLines + 1> freeLinePoints;
    std::array<std::array<int16_t, kObjectCols>, kMaxObjects + 1> objects{};
    std::array<std::array<QString, kObjectTextItems>, kMaxObjectTexts + 1> objectTexts;
    int16_t modified = 0;
    QImage logo;
    bool operator==(const SlotRecord&) const = default;
};

// The ten tables of a slot, each with its place in a SlotRecord. A slot is
// copied, kept, put back, emptied and compared only through this list.
template <class Visit>
void ForEachSlotTable(Visit&& visit) {
    visit(gRinkInfo, &SlotRecord::rinkInfo);
    visit(gFieldInts, &SlotRecord::fieldInts);
    visit(gFieldStrs, &SlotRecord::fieldStrs);
    visit(gFieldRules, &SlotRecord::fieldRules);
    visit(gLines, &SlotRecord::lines);
    visit(gFreeLinePoints, &SlotRecord::freeLinePoints);
    visit(gObjects, &SlotRecord::objects);
    visit(gObjectTexts, &SlotRecord::objectTexts);
    visit(gSlotModified, &SlotRecord::modified);
    visit(gLogoImages, &SlotRecord::logo);
}

// What slot holds, and the slot made to hold a record (SlotRecord{} empties it).
SlotRecord ReadSlot(int slot);
void WriteSlot(int slot, const SlotRecord& record);
// Slot `to` becomes a copy of slot `from`, every table.
void CopySlot(int from, int to);

// Everything the store holds of slots first..last, kept to be put back whole
// when an operation that changes many slots cannot be completed.
class SlotsSnapshot {
public:
    SlotsSnapshot(int first, int last);
    void Restore() const;

private:
    int first_;
    std::vector<SlotRecord> slots_;
};


// Raises the bounds error (9) when slot is outside 0..121.
void CheckSlot(int slot);

// Empties every table of the store, as when it is created at start-up.
void CreateDrillStore();
// Empties slots first..last of every table, as the creation does.
void EmptySlots(int first, int last);

// A free-hand line whose point list is empty draws nothing and cannot be
// picked: it is withdrawn (line keepLine, a stroke still being drawn, stays).
// Answers whether a line was withdrawn.
bool DropEmptyFreeHandLines(int slot, int keepLine = 0);

// Empties slots first..last (nothing when either is 0 or last < first). With
// withSectionHeader, rows 21..25 are emptied like the others; otherwise only
// their texts. Copies EmptyRI.tth to each slot's Ar<slot>RI.tth.
void ClearArrays(int16_t first, int16_t last, bool withSectionHeader);
// The drawing of the source slot over the target's: lines (columns 0..75) with
// their free-hand points, objects, object texts, rink information, and the logo
// picture when withLogo is set and the source has a logo.
void CopySlotDrawing(int source, int target, bool withLogo);
// What MoveDrillFromToArray copies besides the drawing: rows 0..25 or only
// 0..20; the content code and sequence count of the header, else the target
// keeps its own; the logo picture, when the source has a logo.
struct SlotCopyParts {
    bool allRows = true;
    bool header = true;
    bool logo = true;
};
// Copies the source slot over the target.
void MoveDrillFromToArray(int16_t source, int16_t target, SlotCopyParts parts = {});
// Erases the lines, objects, object texts and logo state of the slot and places
// its goals anew. The caller redraws what is on screen.
void EraseRink(int slot);

// The goals from RinkInfo items 8..11: object record 1 becomes the left goal
// at items 8 and 9, record 2 the right goal at items 10 and 11, when both
// values are numbers above 0 and at most 32000; otherwise a goal the record
// holds is removed (type 0). A goal's angle is 0.
enum class GoalSide { Left = 1, Right = 2 };
void PlaceGoal(int slot, GoalSide side);
// The same on a slot's rink information and object records held apart.
void PlaceGoal(const std::array<QString, kRinkInfoItems + 1>& info,
               std::array<std::array<int16_t, kObjectCols>, kMaxObjects + 1>& objects, GoalSide side);
// Both goals placed so on the slot; every other goal record is freed.
void PositionGoalsOn(int slot);
// The same on the current slot.
void PositionGoals();

// The logo state of a slot: RinkInfo item 21 read as a number.
int16_t SlotLogoState(int slot);

// The program's working folders.
QString DrillDBFolder();   // program folder / DrillDB
QString TempFolder();      // program folder / Temp
// Ar<slot><kind>.tth in DrillDB, kind "Dr", "RI" or "Lg".
QString SlotWorkingFile(int slot, const QString& kind);

}  // namespace pf
