#pragma once
// The rows of the drill export chooser's lists, in fixed-width columns, with
// the drill and bank numbers at their end, and the sort keys behind them.
//   bank row:   category #1 (30), category #2 (30), title (100), drill "-" bank
//   chosen row: the bank's name cut to 19 and padded to 20, then the bank row
//   export row: bank (20), category #1 (30), category #2 (30), title (30),
//               50 blanks, the chosen row's last 10 characters
// A text longer than its width is not cut in a bank row: it pushes the later
// columns to the right, and the export row takes its columns where they stand.
#include <QString>
#include <QStringList>

namespace pf {

enum ExportSortOrder : int { kSortCategory1 = 1, kSortCategory2 = 2, kSortTitle = 3 };

// Drill `drill` of the loaded bank (gDrillIndex), the bank being `bank`.
QString ExportBankRow(int drill, int bank);
QString ExportBankSortKey(int drill, int bank, int order);
QString ChosenRow(const QString& bankName, const QString& bankRow);

// The columns of a chosen or export row.
struct ExportRowFields {
    QString bank, category1, category2, title, tail;
};
ExportRowFields CutChosenRow(const QString& row);
QString ExportRow(const ExportRowFields& fields);
QString ExportSortKey(const ExportRowFields& fields, int order);
ExportRowFields FieldsOfExportSortKey(const QString& key, int order);

// The drill and bank numbers of any row: the five characters before its last
// "-" and the five after it, blanks dropped; 0 when there is no number.
void RowNumbers(const QString& row, int& drill, int& bank);

}  // namespace pf
