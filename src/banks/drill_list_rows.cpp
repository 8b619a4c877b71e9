/*
 * Builds the fixed-width rows of the lists and the texts they are sorted by from the current
 * bank's tables. The list rows end in their number, which RowKey reads back, so a list needs no
 * separate map from row to drill. Sort keys hold the names in the order of the chosen sort and are
 * compared through ListBoxKey. The builders index gDrillIndex directly, so a drill number has to
 * be a valid row.
 */
#include "banks/drill_list_rows.h"

#include "model/bank_tables.h"
#include "model/number_text.h"

#include <QCollator>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pf {

namespace {

QString Title(int drill) { return gDrillIndex[drill][kIndexTitle].trimmed(); }

// The key a sorted list box orders a row by: its text without regard to case,
// in the user's locale. The collator's own keys keep the cases apart in the C
// locale, so the text is case-folded first.
QCollatorSortKey ListBoxKey(const QString& text) {
    // Built at the first call and kept, so a later change of the default locale doesn't alter the
    // order.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.sortKey(text.toCaseFolded());
}

}  // namespace

QString PadTo(const QString& text, int width) {
    // A text longer than the width is not cut but grows: 34 characters at width 30 get 4 blanks
    // and end at 38. Callers that need straight columns cut the text first.
    return text + QString(std::abs(width - int(text.size())), QChar(' '));
}

int RowKey(const QString& row, int digits) {
    // The digits have to cover the longest number: with 4, a row ending in "  12" gives 12, but
    // one ending in "12345" would give 2345.
    return int(ReadNumber(row.right(digits).trimmed()));
}

QString TitleRow(int drill) {
    return PadTo(gDrillIndex[drill][kIndexTitle], 100) + QString::number(drill);
}

QString FullListRow(int drill, const ListColumns& c) {
    const QString sequences = gDrillIndex[drill][kIndexSequences];
    // Category names are cut one short of their column, so at least one blank parts them: at width
    // 30, a 40-character name keeps 29. The title may fill its column, hence the separate blank
    // after it.
    return PadTo(DrillCategory1Name(drill).left(c.cat1 - 1), c.cat1) +
           PadTo(DrillCategory2Name(drill).left(c.cat2 - 1), c.cat2) + PadTo(Title(drill).left(c.title), c.title) +
           " " + PadTo(sequences, 70) + QString::number(drill);
}

QString FullListSortKey(int drill, const ListColumns& c, int sortOrder) {
    const QString cat1 = PadTo(DrillCategory1Name(drill).left(c.cat1), 30);
    const QString cat2 = PadTo(DrillCategory2Name(drill).left(c.cat2), 30);
    const QString title = PadTo(Title(drill).left(c.title), 32);
    const QString names = sortOrder == 2 ? cat2 + cat1 + title : sortOrder == 3 ? title + cat1 + cat2 : cat1 + cat2 + title;
    return names + PadTo(gDrillIndex[drill][kIndexSequences], 70) + QString::number(drill);
}

QString FullListExportLine(int drill, const ListColumns& c) {
    return PadTo(DrillCategory1Name(drill).left(c.cat1 - 1), 30) +
           PadTo(DrillCategory2Name(drill).left(c.cat2 - 1), 30) + Title(drill).left(c.title);
}

QString DeletionRow(int drill) {
    return PadTo(DrillCategory1Name(drill), 30) + PadTo(DrillCategory2Name(drill), 30) + PadTo(Title(drill), 100) +
           QString::number(drill);
}

QString DeletionSortKey(int drill, int sortOrder) {
    const QString cat1 = PadTo(DrillCategory1Name(drill), 30);
    const QString cat2 = PadTo(DrillCategory2Name(drill), 30);
    const QString title = PadTo(Title(drill), 100);
    const QString names = sortOrder == 2 ? cat2 + cat1 + title : sortOrder == 3 ? title + cat1 + cat2 : cat1 + cat2 + title;
    // Drills with equal names are ordered by their number as text, so 10 comes before 2.
    return names + QString::number(drill);
}

// Each key is computed once, not at every comparison. An empty list stands for the whole bank, so
// a caller whose own selection came out empty must not pass it on expecting no drills.
std::vector<int> DrillsInSortOrder(int sortOrder, const std::vector<int>& drills) {
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    const auto add = [&](int n) { keys.emplace_back(ListBoxKey(DeletionSortKey(n, sortOrder)), n); };
    if (drills.empty())
        for (int n = 1; n <= gDrillCount; ++n) add(n);
    for (int n : drills) add(n);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<int> sorted;
    sorted.reserve(keys.size());
    for (const auto& key : keys) sorted.push_back(key.second);
    return sorted;
}

QString BankManagerRow(int bank) {
    // The 50 blanks keep the drill count out of the last three characters, where BankNumberOfRow
    // looks for the bank number.
    return PadTo(BankName(bank), 30) + gBanks[bank][kBankDrillCount] + QString(50, QChar(' ')) + NumText(bank);
}

// Sorts keys paired with positions and copies the texts afterwards; texts that differ only in case
// keep their given order.
void SortAsListBox(QStringList& items) {
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) keys.emplace_back(ListBoxKey(items[i]), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys) sorted << items[key.second];
    items = sorted;
}

}  // namespace pf
