#pragma once
// What the by-category windows offer of the loaded bank: the category table is
// shared by every bank, so a category is offered only where this bank files a
// drill under it, and every category offered leads to a title.
#include <QString>
#include <QStringList>
#include <vector>

namespace pf {

// The category #1 names under which the loaded bank holds a drill, in the
// order of the category table.
QStringList Category1NamesWithDrills();
// The category #2 names of category #1 `category1` under which the loaded
// bank holds a drill, in the order of the category table.
QStringList Category2NamesWithDrills(const QString& category1);
// The drills of the loaded bank filed under the two names, in index order.
std::vector<int> DrillsFiledUnder(const QString& category1, const QString& category2);

}  // namespace pf
