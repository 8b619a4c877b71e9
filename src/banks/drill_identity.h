#pragma once
// A drill's identity in its bank: category #1 name, category #2 name and
// title, compared without regard to case (titles also without their outer
// blanks). The one place that turns the three texts into category numbers and
// the drill's row of the current bank.
#include <QString>
#include <cstdint>

namespace pf {

// Category #1 numbers the table hands out: one row stays for the end mark a
// reload puts after the last one.
constexpr int kMaxCategory1Rows = 199;

// row: the drill's row in gDrillIndex (1..gDrillCount), 0 when there is none.
// status: 1 when category #2 was missing, 2 when category #1 was missing; left
// as passed when both exist. With addMissing the missing categories are
// added; a category that cannot be given a number (the list or the table is
// full, or the name is the end mark "99999") is not added and its number stays
// 0, so a caller never files a drill under number 0.
void CheckDrillExist(const QString& category1, const QString& category2, const QString& title,
                     bool addMissing, int16_t& row, int16_t& status, int16_t& number1, int16_t& number2);

// A drill's three texts, its categories by name.
struct DrillIdentity {
    QString category1, category2, title;
    bool operator==(const DrillIdentity&) const = default;
};
// True when the two are one drill: category names equal without regard to
// case, titles also without their outer blanks (as CheckDrillExist finds them).
bool SameDrill(const DrillIdentity& a, const DrillIdentity& b);
// The identity of drill row n of the current bank, its title without outer blanks.
DrillIdentity IdentityOfRow(int row);

// Adds a category #1 with an empty category #2 list in the first emptied row,
// else after the last row (the end mark moves one row down). 0 when the table
// is full or the name is the end mark.
int16_t AddCategory1(const QString& name);
// Adds a category #2 under category #1 n in the first emptied place of its
// list, else on its end mark (which moves one place on). 0 when the list holds
// 200 names or the name is the end mark.
int16_t AddCategory2(int16_t category1, const QString& name);

// The number of a category name as the editor and the windows find it: exact
// text, first match in positions 1..200 of the list; 0 when none.
int16_t FindCategory1(const QString& name);
int16_t FindCategory2(int16_t category1, const QString& name);

}  // namespace pf
