#pragma once
// The practice table's popup menu (fill from the practice, cell-size handles,
// empty the selection, empty the table) and the Tools command that puts the
// default practice header table in place.
#include <QString>
#include <array>
#include <vector>

namespace pf {

// One row the fill writes: number, duration (field 22), title (field 3),
// categories (fields 1 and 2), further texts (fields 5 to 8).
using AutoFillRow = std::array<QString, 5>;
// The rows of the practice's drill sections 2 to 30, in section order.
std::vector<AutoFillRow> AutoFillRows();

void mnuFlexAutoFill_Click();
void mnuFlexCellResize_Click();
void mnuFlexClearSelect_Click();
void mnuFlexClear_Click();
void mnuAddFlexGrid_Click();

}  // namespace pf
