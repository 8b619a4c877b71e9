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

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace pf {

namespace {

QListWidget* List(int16_t index) { return View<SheetView>().CategoryList(index); }
QWidget* Arrow(int16_t index) { return View<SheetView>().CategoryArrow(index); }
QLineEdit* Field(int16_t index) { return qobject_cast<QLineEdit*>(View<SheetView>().Field(index)); }

void CloseList(int16_t index) {
    if (QListWidget* list = List(index)) {
        list->hide();
        list->setEnabled(false);
    }
    if (QWidget* arrow = Arrow(index)) arrow->show();
}

// The list lies over its field, six fields high, in the field's font.
void OpenList(int16_t index) {
    QListWidget* list = List(index);
    if (!list) return;
    if (QLineEdit* field = Field(index)) {
        list->setGeometry(field->x(), field->y(), field->width(), 6 * field->height());
        list->setFont(field->font());
    }
    list->raise();
    list->show();
    list->setEnabled(true);
    if (QWidget* arrow = Arrow(index)) arrow->hide();
    // As a click gives it: the list does not make its first entry current by itself.
    list->setFocus(Qt::MouseFocusReason);
}

void Fill(QListWidget* list, const QStringList& names) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(names);
    list->setCurrentRow(-1);
}

}  // namespace

QStringList Category1Names() {
    QStringList names;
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
    if (practice || gEditState == C_ModeImport || gPractImportReview != 0) CheckTextBoxExit();
    else MainWindow().AreaSetupMode(c_ModeIdle);
    if (practice || (Index != 1 && Index != 2)) return;
    QListWidget* list = List(Index);
    if (!list) return;
    if (Index == 1) {
        if (!CheckTutOK(124, 0)) {
            TutReturn(0, 0);
            return;
        }
        Fill(list, Category1Names());
    } else {
        if (!CheckTutOK(125, 0)) {
            TutReturn(0, 0);
            return;
        }
        QLineEdit* field1 = Field(1);
        const int16_t cat1 = FindCategory1(field1 ? field1->text() : QString());
        Fill(list, {});
        if (cat1 == 0) {
            // A category #1 the bank does not hold yet: field 2 is typed instead.
            tbText_GotFocus(2);
            return;
        }
        Fill(list, Category2Names(cat1));
        // Selecting the first entry is a pick.
        if (list->count() > 0) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(0);
        }
        if (list->count() > 0) CatList_Click(2);
    }
    OpenList(Index);
}

void CatList_Click(int16_t Index) {
    ProcTrace trace("CatList_Click");
    GuardedStep([&] {
        if (!CheckTutOK(3, 0)) return;
        QListWidget* list = List(Index);
        if (!list || !list->currentItem()) return;
        const QString picked = list->currentItem()->text();
        if (picked.isEmpty()) return;
        CloseList(Index);
        QLineEdit* field = Field(Index);
        if (!field || field->text() == picked) return;
        field->setText(picked);
        if (Index == 1) {
            if (!CheckTutOK(3, 1)) return;
            MarkDrillChanged(gCurrentSlot);
            if (QLineEdit* field2 = Field(2)) field2->clear();
            CatArrow_Click(2);
        } else {
            if (!CheckTutOK(3, 2)) return;
            MarkDrillChanged(gCurrentSlot);
            QWidget* title = View<SheetView>().Field(kRowTitle);
            if (title && !title->isHidden()) title->setFocus();
        }
    });
}

void CatList_KeyDown(int16_t Index, int16_t KeyCode, int16_t Shift) {
    ProcTrace trace("CatList_KeyDown");
    if (KeyCode == 27) CatList_LostFocus(Index);
}

void CatList_LostFocus(int16_t Index) {
    ProcTrace trace("CatList_LostFocus");
    GuardedStep([&] { CloseList(Index); });
}

}  // namespace pf
