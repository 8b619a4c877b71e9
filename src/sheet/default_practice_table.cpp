#include "sheet/default_practice_table.h"

#include "core/language.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/template_size.h"
#include "model/drill_changes.h"
#include "platform/colors.h"
#include "sheet/practice_table.h"

#include <QString>

namespace pf {

namespace {

constexpr int kLastRow = 16, kLastCol = 5;
constexpr int32_t kTitleBack = 0xEFEFEF;

// gGrid.Config slots 1..21 (22..50 stay 0).
constexpr int16_t kDefaultConfig[22] = {
    0,
    1,    // 1 shown
    15,   // 2 left
    360,  // 3 top
    645,  // 4 height
    760,  // 5 width
    17,   // 6 rows
    6,    // 7 columns
    0,    // 8
    0,    // 9 user resizing
    1,    // 10 fixed columns
    2,    // 11 fixed rows
    1,    // 12 border style
    1,    // 13 grid lines
    1,    // 14 grid lines of fixed cells
    1,    // 15 grid-line width
    1,    // 16
    1,    // 17 highlighting
    0,    // 18
    0,    // 19
    1,    // 20 word wrap
    1,    // 21 table present
};

// gGrid.Colors slots 1..9 (10..20 stay 0).
constexpr int32_t kDefaultColors[10] = {0, kWhite, kTitleBack, 0xFF0000, kWhite, 0, 0, kWhite, 0, 0};

struct CellDefault {
    int16_t height, width, alignment;
    int32_t back;
    const char* text;  // nullptr: the row's number
};

// The title row, by column, with its French texts.
const CellDefault kTitleRow[kLastCol + 1] = {
    {300, 4650, 4, kTitleBack, "Points clés - Instructions"},
    {500, 400, 4, kTitleBack, "#"},
    {300, 1500, 4, kTitleBack, "Durée\r(min)"},
    {300, 2500, 4, kTitleBack, "Titre de l'exercice - Activité"},
    {300, 2300, 4, kTitleBack, "Techniques"},
    {300, 4650, 4, kTitleBack, "Points clés - Instructions"},
};
// Its texts in English.
const char* const kEnglishTitles[kLastCol + 1] = {"Key points - Instructions", "#", "Length\r(min)",
                                                   "Drill title - Activity", "Techniques",
                                                   "Key points - Instructions"};

// Rows 0 and 2 to 16, by column.
const CellDefault kBodyRow[kLastCol + 1] = {
    {700, 2000, 1, kWhite, ""},
    {600, 200, 4, kWhite, nullptr},
    {700, 200, 4, kWhite, ""},
    {700, 200, 4, kWhite, ""},
    {700, 200, 1, kWhite, ""},
    {700, 2000, 1, kWhite, ""},
};

// A row's number as the default table writes it: a leading blank when positive.
QString RowNumber(int row) {
    const int n = row - 1;
    return n >= 0 ? QStringLiteral(" %1").arg(n) : QString::number(n);
}

void FillCell(int r, int c, const CellDefault& d) {
    gGrid.CellInts(r, c, 1) = d.height;
    gGrid.CellInts(r, c, 2) = d.width;
    gGrid.CellInts(r, c, 3) = 1;
    gGrid.CellInts(r, c, 4) = 1;
    gGrid.CellInts(r, c, 5) = d.alignment;
    gGrid.CellInts(r, c, 8) = 10;
    gGrid.CellColors(r, c, 1) = d.back;
    gGrid.CellColors(r, c, 2) = 0;
    gGrid.CellStrs(r, c, 1) = "times new roman";
    gGrid.CellStrs(r, c, 2) = d.text ? QString::fromUtf8(d.text) : RowNumber(r);
    gGrid.CellStrs(r, c, 3) = "0";
    gGrid.CellStrs(r, c, 4) = "0";
}

}  // namespace

void SetFlexGridDefaults() {
    DimensionGridCells(kLastRow + 1, kLastCol + 1);
    SetContentCode(1, 1);
    SetContentCode(2, 92);
    SetContentCode(3, 92);
    gPractHeaderOn = gPractHeaderBoxes = gHeadSectOn = 1;
    int16_t height = 1050;
    SetTemplateHeight(1, "1050", GetTemplSize(height));
    for (int slot = 1; slot <= 50; ++slot) gGrid.Config[slot] = slot <= 21 ? kDefaultConfig[slot] : 0;
    for (int slot = 1; slot <= 20; ++slot) gGrid.Colors[slot] = slot <= 9 ? kDefaultColors[slot] : 0;
    for (int r = 0; r <= kLastRow; ++r)
        for (int c = 0; c <= kLastCol; ++c) {
            CellDefault cell = r == 1 ? kTitleRow[c] : kBodyRow[c];
            if (r == 1 && gLanguage == 2) cell.text = kEnglishTitles[c];
            FillCell(r, c, cell);
        }
}

}  // namespace pf
