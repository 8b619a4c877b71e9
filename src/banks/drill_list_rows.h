#pragma once
// The rows of the program's drill and bank lists: fixed-pitch text with the
// key (the drill or bank number) at the end, and the sort keys the lists are
// ordered by. The lists read the key back from the row's last characters.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pf {

// The text followed by as many blanks as the difference between the width
// and its length.
QString PadTo(const QString& text, int width);

// The number kept in a row's last `digits` characters (blanks dropped).
int RowKey(const QString& row, int digits);
inline int DrillNumberOfRow(const QString& row) { return RowKey(row, 4); }
inline int BankNumberOfRow(const QString& row) { return RowKey(row, 3); }

// Title row of the by-category window: the title, blanks to 100, the number.
QString TitleRow(int drill);

// The full drill list's column widths (characters) and sort order
// (1 category #1, 2 category #2, 3 title).
struct ListColumns {
    int cat1 = 30, cat2 = 30, title = 45;
};
QString FullListRow(int drill, const ListColumns& columns);
QString FullListSortKey(int drill, const ListColumns& columns, int sortOrder);
// The drill list file's line of a row: the three names without their padding.
QString FullListExportLine(int drill, const ListColumns& columns);

// The drill deletion window's row and sort key.
QString DeletionRow(int drill);
QString DeletionSortKey(int drill, int sortOrder);

// Drills of the loaded bank (all of them when `drills` is empty) in the order
// of their deletion-window sort keys, as a sorted list box orders them.
std::vector<int> DrillsInSortOrder(int sortOrder, const std::vector<int>& drills = {});

// The bank manager's row of bank b.
QString BankManagerRow(int bank);

// Sorts as a sorted list box does: text compared without regard to case, in
// the user's locale.
void SortAsListBox(QStringList& items);

}  // namespace pf
