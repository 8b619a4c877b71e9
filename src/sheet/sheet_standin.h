#pragma once
// Stand-in for the sheet texts and practice table services start-up uses and the
// global the error report prints, until the sheet is built.
#include "sheet/sheet_mainwindow_standin.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

// The practice table's tables, created empty by start-up with their bounds.
extern std::vector<int16_t> gGridConfig;     // 0..50
extern std::vector<int32_t> gGridColors;     // 0..20
extern std::vector<int16_t> gGridCellInts;   // 0..6 x 0..6 x 0..20
extern std::vector<int32_t> gGridCellColors; // 0..6 x 0..6 x 0..5
extern std::vector<QString> gGridCellStrs;   // 0..6 x 0..6 x 0..4
void CreateGridTables();

}  // namespace pf
