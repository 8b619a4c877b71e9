#pragma once
// The description of an import folder, without a window: every exchange file
// (*.pfe), text export of the other product (*.vld) and zip archive holding an
// exchange file (*.zip) with its date, content kind, number of drills and
// practice title, and the rows the import browser shows, in the chosen order.
// Describing a file reads its header only; of a zip archive only its first
// exchange entry is extracted, into the scratch folder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pf {

// One row of ImportFileTable.
struct ImportFileRow {
    QString path;     // what an import reads (for a zipped file, its extracted copy)
    QString date;     // yyyy/mm/dd, "" when the kind could not be read
    int16_t kind = 0;  // the import it goes to: 1 drills .. 5 collection, 0 invalid
    QString label;     // the file-kind label of that kind
    int16_t drills = 0;
    QString title;    // the practice title, or a collection's name
    QString display;  // the file name without its extension ("(ZIP)" for a zipped container)
    bool vld = false;
};

// The sort orders of ImportListSortBy.
enum ImportSort : int16_t { kSortName = 1, kSortDate = 2, kSortContent = 3, kSortDrills = 4, kSortTitle = 5 };

// The folder where zipped exchange files are extracted for description and import.
QString ImportUnzipFolder();
std::vector<ImportFileRow> DescribeImportFolder(const QString& folder);
// The visible rows in the sort order, each ending with its row number behind
// 50 blanks; no row for a sort outside 1 to 5.
QStringList ImportListRows(const std::vector<ImportFileRow>& rows, int16_t sort);
// The row number a visible row ends with (-1 when none).
int ImportRowNumber(const QString& visibleRow);
// The file-kind label of an import kind (gFileLabels.Invalid for 0 or any other).
QString ImportKindLabel(int16_t kind);

}  // namespace pf
