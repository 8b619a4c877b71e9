#pragma once
// The tables of one slot that the redraw, the renderers and the conversions
// work on: a view onto the drill store's rows of that slot, so the renderers
// can be driven from the store or from a scratch drawing alike.
#include "model/drill_store.h"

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

// Columns of the records: the drill store's names, and the few the renderers
// name otherwise.
namespace cols {
using ::pf::kLineType;
using ::pf::kLineWidth;
using ::pf::kLineRed;
using ::pf::kLineGreen;
using ::pf::kLineBlue;
constexpr RinkLineCol kLineEnd = ::pf::kLineEndType;
constexpr RinkLineCol kLinePoints = ::pf::kLineFirstPoint;
constexpr RinkLineCol kLineLastX = ::pf::kLineLastWritten;
using ::pf::kObjType;
using ::pf::kObjBold;
using ::pf::kObjItalic;
using ::pf::kObjChar1;
using ::pf::kObjUnderline;
using ::pf::kObjChar2;
using ::pf::kObjSize;
using ::pf::kObjRed;
using ::pf::kObjGreen;
using ::pf::kObjBlue;
using ::pf::kObjX;
using ::pf::kObjY;
using ::pf::kObjTextNo;
using ::pf::kObjAngle;
using ::pf::kObjFontSize;
constexpr RinkObjectCol kObjOutline = ::pf::kObjBold;
constexpr RinkObjectCol kObjLeft = ::pf::kObjBoxLeft;
constexpr RinkObjectCol kObjTop = ::pf::kObjBoxTop;
constexpr RinkObjectCol kObjRight = ::pf::kObjBoxRight;
constexpr RinkObjectCol kObjBottom = ::pf::kObjBoxBottom;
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
