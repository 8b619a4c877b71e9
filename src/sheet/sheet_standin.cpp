/*
 * Holds the practice table's shared vectors, which stay empty until CreateGridTables sizes and
 * zeroes them; calling it again discards what they hold.
 */
#include "sheet/sheet_standin.h"

#include "core/call_trace.h"

namespace pf {

std::vector<int16_t> gGridConfig;
std::vector<int32_t> gGridColors;
std::vector<int16_t> gGridCellInts;
std::vector<int32_t> gGridCellColors;
std::vector<QString> gGridCellStrs;

void CreateGridTables() {
    gGridConfig.assign(51, 0);
    gGridColors.assign(21, 0);
    gGridCellInts.assign(7 * 7 * 21, 0);
    gGridCellColors.assign(7 * 7 * 6, 0);
    gGridCellStrs.assign(7 * 7 * 5, QString());
}

}  // namespace pf
