/*
 * Opens the two category lists and writes the entry picked from one into its sheet field. An arrow
 * click asks the tutorial, ends any text edit or goes to idle mode, then loads list 1 from the
 * bank or list 2 from the category that field 1 shows at that moment. A new pick in list 1 empties
 * field 2 and runs the arrow click of list 2, which picks its own first entry. The two click
 * handlers thus call each other, and the chain ends because a pick in list 2 only moves the focus
 * on.
 */
#include "sheet/category_pickers.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "banks/drill_identity.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "sheet/sheet_fields.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"


namespace pf {

namespace {

SheetTextBoxRef Field(int16_t index) { return {SheetTextBoxRef::Field, index}; }

}  // namespace

QStringList Category1Names() {
    QStringList names;
    // Column 0 of a row is the category #1 itself, and its categories #2 start at column 1. The
    // second bound stops a count above kMaxCategories.
    for (int i = 1; i <= gCat1Count && i <= kMaxCategories; ++i)
        if (!gCategories[i][0].isEmpty()) names << gCategories[i][0];
    return names;
}

QStringList Category2Names(int16_t cat1) {
    QStringList names;
    if (cat1 < 1 || cat1 > kMaxCategories) return names;
    for (int j = 1; j <= kMaxCategories; ++j) {
        const QString& name = gCategories[cat1][j];
        if (name == kCategoryEnd) break;
        if (!name.isEmpty()) names << name;
    }
    return names;
}

void CatArrow_Click(int16_t Index) {
    ProcTrace trace("CatArrow_Click");
    const bool list1Allowed = CheckTutOK(124, 0);
    const bool list2Allowed = CheckTutOK(125, 0);
    if (!list1Allowed && !list2Allowed) return;
    const bool practice = gEditState == c_ModePractice;
    if (practice || gEditState == c_ModeImport || gPractImportReview) CheckTextBoxExit();
    else MainWindow().AreaSetupMode(c_ModeIdle);
    // In practice mode the click only ends the text edit; no list opens.
    if (practice || (Index != 1 && Index != 2)) return;
    // Without its list the arrow opens nothing.
    if (Index == 1) {
        if (!CheckTutOK(124, 0)) {
            TutReturn(0, 0);
            return;
        }
        if (!View<CategoryPickerView>().FillCategoryList(1, Category1Names())) return;
    } else {
        if (!CheckTutOK(125, 0)) {
            TutReturn(0, 0);
            return;
        }
        const int16_t cat1 = FindCategory1(View<SheetTextBoxView>().BoxText(Field(1)).value_or(QString()));
        // Emptied before cat1 is tested, so an unknown category #1 cannot leave the names of an
        // earlier one in list 2.
        if (!View<CategoryPickerView>().FillCategoryList(2, {})) return;
        if (cat1 == 0) {
            // A category #1 the bank does not hold yet: field 2 is typed instead.
            tbText_GotFocus(2);
            return;
        }
        const QStringList names = Category2Names(cat1);
        View<CategoryPickerView>().FillCategoryList(2, names);
        // Selecting the first entry is a pick.
        if (!names.isEmpty()) {
            // CatList_Click reads the choice back from the list, so the entry must be chosen
            // first.
            View<CategoryPickerView>().ChooseCategory(2, 0);
            CatList_Click(2);
        }
    }
    View<CategoryPickerView>().OpenCategoryList(Index);
}

void CatList_Click(int16_t Index) {
    ProcTrace trace("CatList_Click");
    GuardedStep([&] {
        if (!CheckTutOK(3, 0)) return;
        const QString picked = View<CategoryPickerView>().ChosenCategory(Index);
        if (picked.isEmpty()) return;
        View<CategoryPickerView>().CloseCategoryList(Index);
        const std::optional<QString> shown = View<SheetTextBoxView>().BoxText(Field(Index));
        // Picking the entry already shown changes nothing: the drill stays unmarked and, for list
        // 1, field 2 keeps its text.
        if (!shown || *shown == picked) return;
        View<SheetTextBoxView>().SetBoxText(Field(Index), picked);
        if (Index == 1) {
            if (!CheckTutOK(3, 1)) return;
            MarkDrillChanged(gCurrentSlot);
            View<SheetTextBoxView>().SetBoxText(Field(2), QString());
            CatArrow_Click(2);
        } else {
            if (!CheckTutOK(3, 2)) return;
            MarkDrillChanged(gCurrentSlot);
            View<SheetTextBoxView>().FocusBox(Field(kRowTitle));
        }
    });
}

void CatList_KeyDown(int16_t Index, int16_t KeyCode, int16_t Shift) {
    ProcTrace trace("CatList_KeyDown");
    if (KeyCode == 27) CatList_LostFocus(Index);
}

void CatList_LostFocus(int16_t Index) {
    ProcTrace trace("CatList_LostFocus");
    GuardedStep([&] { View<CategoryPickerView>().CloseCategoryList(Index); });
}

}  // namespace pf
