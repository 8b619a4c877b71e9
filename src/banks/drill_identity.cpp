/*
 * Turns the three texts that name a drill into positions in gCategories and a row of gDrillIndex.
 * A row of gCategories is one category #1: its name stands in column 0, its category #2 names from
 * column 1 up to the end mark, and an emptied cell is a free place to fill again. CheckDrillExist
 * looks the names up, has AddCategory1 and AddCategory2 fill the gaps when asked, and scans the
 * index once it has both numbers. All of it works on the shared tables of the current bank, so a
 * number means nothing in another bank.
 */
#include "banks/drill_identity.h"

#include "core/call_trace.h"
#include "model/bank_tables.h"
#include "model/number_text.h"

namespace pf {

namespace {
bool SameName(const QString& a, const QString& b) { return a.toUpper() == b.toUpper(); }

// Whether a title, without its surrounding blanks and in upper case, is
// `wanted`; a title of plain letters is put in upper case as it is compared.
bool TitleIs(const QString& title, const QString& wanted) {
    // Plain letters are compared in place, without building a string. One character from 0x80 up
    // sends the whole title through toUpper, because that can change the length ("ß" becomes "SS")
    // and the size test below would then be wrong.
    const QStringView t = QStringView(title).trimmed();
    for (const QChar c : t)
        if (c.unicode() >= 0x80) return t.toString().toUpper() == wanted;
    if (t.size() != wanted.size()) return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (char16_t(c >= u'a' && c <= u'z' ? c - 32 : c) != wanted[i].unicode()) return false;
    }
    return true;
}
}  // namespace

int16_t AddCategory2(int16_t i, const QString& name) {
    if (name == kCategoryEnd || i < 1 || i > kMaxCategories) return 0;
    // Filling an emptied cell leaves the other numbers as they are: with A, empty, B, end mark,
    // the new name becomes 2 and B stays 3. Only a name put on the end mark lengthens the list.
    for (int k = 1; k <= kMaxCategories; ++k) {
        QString& cell = gCategories[i][k];
        if (cell == kCategoryEnd) {
            cell = name;
            gCategories[i][k + 1] = kCategoryEnd;
            return int16_t(k);
        }
        if (cell.isEmpty()) {
            cell = name;
            return int16_t(k);
        }
    }
    return 0;
}

int16_t AddCategory1(const QString& name) {
    if (name == kCategoryEnd) return 0;
    int j = 1;
    while (j <= gCat1Count && !gCategories[j][0].isEmpty()) ++j;
    // No emptied row was found, so the table grows: with 5 rows the name goes to row 6 and the end
    // mark to row 7.
    if (j > gCat1Count) {
        if (gCat1Count >= kMaxCategory1Rows) return 0;
        ++gCat1Count;
        gCategories[j + 1][0] = kCategoryEnd;
    }
    gCategories[j][0] = name;
    gCategories[j][1] = kCategoryEnd;
    return int16_t(j);
}

void CheckDrillExist(const QString& category1, const QString& category2, const QString& title,
                     bool addMissing, int16_t& row, int16_t& status, int16_t& number1, int16_t& number2) {
    ProcTrace trace("CheckDrillExist");
    row = number1 = number2 = 0;
    const int cat1Rows = std::min<int>(gCat1Count, kMaxCategories);
    for (int i = 1; i <= cat1Rows && number1 == 0; ++i)
        if (SameName(gCategories[i][0], category1)) number1 = int16_t(i);
    if (number1 != 0) {
        for (int j = 1; j <= kMaxCategories; ++j) {
            const QString& cell = gCategories[number1][j];
            if (cell == kCategoryEnd) break;
            if (SameName(cell, category2)) {
                number2 = int16_t(j);
                break;
            }
        }
        // The status tells that category #2 was missing at the start, even when it has just been
        // added and number2 is valid.
        if (number2 == 0) {
            if (addMissing) number2 = AddCategory2(number1, category2);
            status = 1;
        }
    } else {
        if (addMissing) {
            // The category #2 name is tested first, so that a name that can't be filed doesn't
            // leave a new category #1 with an empty list.
            if (category2 != kCategoryEnd) number1 = AddCategory1(category1);
            if (number1 != 0) number2 = AddCategory2(number1, category2);
        }
        status = 2;
    }
    if (number1 == 0 || number2 == 0) return;
    // Prepared once for the whole scan; TitleIs trims and upper-cases only its first argument.
    const QString wanted = title.trimmed().toUpper();
    for (int k = 1; k <= gDrillCount && k < int(gDrillIndex.size()); ++k) {
        const auto& r = gDrillIndex[k];
        if (TitleIs(r[kIndexTitle], wanted) && ReadNumber(r[kIndexCategory1]) == number1 &&
            ReadNumber(r[kIndexCategory2]) == number2) {
            row = int16_t(k);
            return;
        }
    }
}

bool SameDrill(const DrillIdentity& a, const DrillIdentity& b) {
    return SameName(a.category1, b.category1) && SameName(a.category2, b.category2) &&
           TitleIs(a.title, b.title.trimmed().toUpper());
}

DrillIdentity IdentityOfRow(int row) {
    const QString title = row >= 1 && row < int(gDrillIndex.size()) ? gDrillIndex[row][kIndexTitle].trimmed() : QString();
    return {DrillCategory1Name(row), DrillCategory2Name(row), title};
}

int16_t FindCategory1(const QString& name) {
    // An empty name matches the first emptied row here, since the comparison is exact and doesn't
    // skip blanks.
    for (int i = 1; i <= kMaxCategories; ++i)
        if (gCategories[i][0] == name) return int16_t(i);
    return 0;
}

int16_t FindCategory2(int16_t category1, const QString& name) {
    if (category1 < 1 || category1 > kMaxCategories + 1) return 0;
    for (int j = 1; j <= kMaxCategories; ++j)
        if (gCategories[category1][j] == name) return int16_t(j);
    return 0;
}

}  // namespace pf
