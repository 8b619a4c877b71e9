#pragma once
// The tables of one slot that the redraw, the renderers and the conversions
// work on: a view onto the drill store's rows of that slot, so the renderers
// can be driven from the store or from a scratch drawing alike.
#include <QString>
#include <array>
#include <cstdint>

namespace pf {

constexpr int kLineRecords = 51;     // lines 1..50
constexpr int kLineColumns = 78;     // columns 0..77
constexpr int kObjectRecords = 101;  // objects 1..100
constexpr int kObjectColumns = 21;   // columns 0..20
constexpr int kObjectTextRecords = 51;
constexpr int kRinkInfoColumns = 31;  // columns 1..30 used
constexpr int16_t kPointEnd = 9999;

// Columns of the records (in their own namespace: the store names its own).
namespace cols {
enum LineColumn : int { kLineType = 1, kLineEnd = 2, kLineWidth = 3, kLineRed = 4,
                        kLineGreen = 5, kLineBlue = 6, kLinePoints = 7, kLineLastX = 75 };
// Columns of an object record.
enum ObjectColumn : int { kObjType = 1, kObjOutline = 2, kObjBold = 2, kObjItalic = 3,
                          kObjChar1 = 4, kObjUnderline = 4, kObjChar2 = 5, kObjSize = 6,
                          kObjRed = 7, kObjGreen = 8, kObjBlue = 9, kObjX = 10, kObjY = 11,
                          kObjLeft = 12, kObjTop = 13, kObjRight = 14, kObjBottom = 15,
                          kObjTextNo = 16, kObjAngle = 16, kObjFontSize = 17 };
}  // namespace cols

using LineRow = std::array<int16_t, kLineColumns>;
using ObjectRecord = std::array<int16_t, kObjectColumns>;
using ObjectTextRecord = std::array<QString, 3>;

struct SlotTables {
    LineRow* lines = nullptr;              // kLineRecords rows
    QString* freeLinePoints = nullptr;        // kLineRecords texts
    ObjectRecord* objects = nullptr;          // kObjectRecords rows
    ObjectTextRecord* objectTexts = nullptr;  // kObjectTextRecords rows
    QString* rinkInfo = nullptr;              // kRinkInfoColumns strings
};

// A drawing of one slot held by value: scratch copies, tests and benchmarks.
struct SlotDrawing {
    std::array<LineRow, kLineRecords> lines{};
    std::array<QString, kLineRecords> freeLinePoints;
    std::array<ObjectRecord, kObjectRecords> objects{};
    std::array<ObjectTextRecord, kObjectTextRecords> objectTexts;
    std::array<QString, kRinkInfoColumns> rinkInfo;

    SlotTables View() {
        return {lines.data(), freeLinePoints.data(), objects.data(), objectTexts.data(),
                rinkInfo.data()};
    }
};

// Windows colour value of three components (&HBBGGRR).
inline int32_t RgbColor(int red, int green, int blue) {
    return int32_t(red) + 256 * int32_t(green) + 65536 * int32_t(blue);
}
inline int32_t ObjectColor(const ObjectRecord& o) {
    return RgbColor(o[cols::kObjRed], o[cols::kObjGreen], o[cols::kObjBlue]);
}

}  // namespace pf
