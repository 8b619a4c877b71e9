/*
 * Builds and cuts the fixed-width text rows of the export lists and the keys that sort them. A
 * bank row gets a bank name in front to become a chosen row; that is cut into fields, from which
 * the export row or its sort key is joined. A key holds the same fields in another order, so the
 * fields can be recovered from it if the same order is given. The drill and bank numbers stay at
 * the end of the text throughout, where they are read back.
 */
#include "exchange/export_lists.h"

#include "banks/drill_list_rows.h"
#include "model/bank_tables.h"
#include "model/number_text.h"

namespace pf {

namespace {

constexpr int kBankColumn = 20, kNameColumn = 30, kTitleColumn = 100, kTail = 10;

QString Title(int drill) { return gDrillIndex[drill][kIndexTitle].trimmed(); }
QString Numbers(int drill, int bank) { return QString("%1-%2").arg(drill).arg(bank); }

// A column of a row at its fixed place, filled to its width even past the row's end.
QString Column(const QString& row, int start, int width) { return row.mid(start, width).leftJustified(width, ' ', true); }

int NumberIn(const QString& text) {
    QString digits = text;
    digits.remove(' ');
    const double n = ReadNumber(digits);
    // Results outside 0 to 99999 count as no number; the range is checked before the conversion to
    // int.
    return n >= 0 && n <= 99999 ? int(n) : 0;
}

}  // namespace

QString ExportBankRow(int drill, int bank) {
    return PadTo(DrillCategory1Name(drill), kNameColumn) + PadTo(DrillCategory2Name(drill), kNameColumn) +
           PadTo(Title(drill), kTitleColumn) + Numbers(drill, bank);
}

QString ExportBankSortKey(int drill, int bank, int order) {
    const QString c1 = PadTo(DrillCategory1Name(drill), kNameColumn);
    const QString c2 = PadTo(DrillCategory2Name(drill), kNameColumn);
    const QString title = PadTo(Title(drill), kTitleColumn);
    const QString key = order == kSortCategory2 ? c2 + c1 + title : order == kSortTitle ? title + c1 + c2 : c1 + c2 + title;
    return key + Numbers(drill, bank);
}

// Cutting at 19 leaves at least one blank after the name and keeps the bank row starting at column
// 20.
QString ChosenRow(const QString& bankName, const QString& bankRow) {
    return PadTo(bankName.left(kBankColumn - 1), kBankColumn) + bankRow;
}

ExportRowFields CutChosenRow(const QString& row) {
    // The starts are running sums: 0, 20, 20+30=50, 50+30=80. Only the first 30 of the title's 100
    // characters are taken; the tail is counted from the row's end.
    return {Column(row, 0, kBankColumn), Column(row, 20, kNameColumn), Column(row, 50, kNameColumn),
            Column(row, 80, kNameColumn), row.right(kTail).rightJustified(kTail, ' ')};
}

QString ExportRow(const ExportRowFields& f) {
    return f.bank + f.category1 + f.category2 + f.title + QString(50, ' ') + f.tail;
}

QString ExportSortKey(const ExportRowFields& f, int order) {
    const QString key = order == kSortCategory2 ? f.category2 + f.category1 + f.title
                        : order == kSortTitle   ? f.title + f.category1 + f.category2
                                                : f.category1 + f.category2 + f.title;
    return key + f.bank + QString(50, ' ') + f.tail;
}

ExportRowFields FieldsOfExportSortKey(const QString& key, int order) {
    // The three sorted columns are 30 wide each, so the bank follows at 90. The order must be the
    // one given to ExportSortKey, or titles and categories change places.
    const QString a = Column(key, 0, kNameColumn), b = Column(key, 30, kNameColumn), c = Column(key, 60, kNameColumn);
    ExportRowFields f;
    f.bank = Column(key, 90, kBankColumn);
    f.tail = key.right(kTail);
    if (order == kSortCategory2) {
        f.category2 = a, f.category1 = b, f.title = c;
    } else if (order == kSortTitle) {
        f.title = a, f.category1 = b, f.category2 = c;
    } else {
        f.category1 = a, f.category2 = b, f.title = c;
    }
    return f;
}

void RowNumbers(const QString& row, int& drill, int& bank) {
    const qsizetype p = row.lastIndexOf('-');
    drill = bank = 0;
    if (p < 0) return;
    // For "   12-3" the five characters before the dash are "   12", giving drill 12 and bank 3.
    // Near the row's start the cut begins at 0 instead of a negative place.
    const qsizetype from = std::max<qsizetype>(p - 5, 0);
    drill = NumberIn(row.mid(from, p - from));
    bank = NumberIn(row.mid(p + 1, 5));
}

}  // namespace pf
