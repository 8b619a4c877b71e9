#pragma once
// The category pickers beside sheet fields 1 and 2: an arrow opens a list of
// the active bank's categories #1, or of the categories #2 under the category
// #1 that field 1 names; picking an entry writes it into the field.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pf {

// The names of list 1: every category #1 of the bank that is not deleted.
QStringList Category1Names();
// The names of list 2 for category #1 row `cat1`: at most 200 entries are
// looked at, deleted (empty) ones skipped, "99999" ends the list.
QStringList Category2Names(int16_t cat1);

void CatArrow_Click(int16_t Index);
void CatList_Click(int16_t Index);
void CatList_KeyDown(int16_t Index, int16_t KeyCode, int16_t Shift);
void CatList_LostFocus(int16_t Index);

}  // namespace pf
