/*
 * Works out which categories and drills the by-category windows can offer, by matching the
 * category names of the loaded drills against the category table; nothing is cached, so each call
 * reflects the tables as they stand.
 */
#include "banks/drills_by_category.h"

#include "model/bank_tables.h"

#include <QSet>

namespace pf {

namespace {

// The first category #1 of that name, 0 when there is none.
int Category1Row(const QString& name) {
    // Rows start at 1 and end at kCategoryEnd, or at kMaxCategories when the table is full.
    for (int i = 1; i <= kMaxCategories && gCategories[i][0] != kCategoryEnd; ++i)
        if (gCategories[i][0] == name) return i;
    return 0;
}

}  // namespace

QStringList Category1NamesWithDrills() {
    QSet<QString> filed;
    for (int n = 1; n <= gDrillCount; ++n) filed.insert(DrillCategory1Name(n));
    QStringList names;
    for (int i = 1; i <= kMaxCategories && gCategories[i][0] != kCategoryEnd; ++i)
        if (!gCategories[i][0].isEmpty() && filed.contains(gCategories[i][0])) names << gCategories[i][0];
    return names;
}

QStringList Category2NamesWithDrills(const QString& category1) {
    QSet<QString> filed;
    // Only drills under this category #1 count, so an equal category #2 name used elsewhere is not
    // offered.
    for (int n = 1; n <= gDrillCount; ++n)
        if (DrillCategory1Name(n) == category1) filed.insert(DrillCategory2Name(n));
    QStringList names;
    const int i = Category1Row(category1);
    // An unknown category #1 gives i = 0, which ends the loop before row 0 is read.
    for (int j = 1; i != 0 && j <= kMaxCategories && gCategories[i][j] != kCategoryEnd; ++j)
        if (!gCategories[i][j].isEmpty() && filed.contains(gCategories[i][j])) names << gCategories[i][j];
    return names;
}

std::vector<int> DrillsFiledUnder(const QString& category1, const QString& category2) {
    std::vector<int> drills;
    for (int n = 1; n <= gDrillCount; ++n)
        if (DrillCategory1Name(n) == category1 && DrillCategory2Name(n) == category2) drills.push_back(n);
    return drills;
}

}  // namespace pf
