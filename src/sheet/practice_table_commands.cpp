/*
 * Carries out the menu commands of the practice table: filling it from the drills, showing the
 * size controls, erasing cells and installing the default table. Commands that replace the whole
 * content ask first, and a refusal leaves everything as it was. The fill and both erasing commands
 * work on the table through PracticeTableView, while the default table is written into the slot
 * and gGrid and then laid out again. Each command marks the practice changed after its work is
 * done.
 */
#include "sheet/practice_table_commands.h"

#include "core/views.h"
#include "sheet/practice_table_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "sheet/default_practice_table.h"
#include "sheet/practice_table.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"
#include "tutorial/tutorial_sounds.h"


namespace pf {

namespace {

// Codes 1 to 89 are drills. Code 0 and the 92 that the default header gives to sections 2 and 3
// fall outside the range.
bool IsDrillSection(int section) {
    const int16_t code = gFieldInts[section][0][0];
    return code >= 1 && code <= 89;
}

QString FieldText(int section, int field) { return gFieldStrs[section][field][kFieldText]; }

QString Joined(const char* first, const char* second, const char* third) {
    return QString::fromUtf8(first) + QChar(13) + QString::fromUtf8(second) + QChar(13) + QString::fromUtf8(third);
}

// Sections 2 and 3 lose what they hold when the default header takes them.
bool SectionsTwoAndThreeInUse() {
    for (int section : {2, 3}) {
        const int16_t code = gFieldInts[section][0][0];
        // Code 92 counts as free, since SetFlexGridDefaults writes it there itself; adding the
        // default table a second time therefore raises no question on its account.
        if (code != 0 && code != 92) return true;
    }
    return false;
}

}  // namespace

// Builds one row of five texts for each drill section, in section order. The search starts at
// section 2, so section 1 is never listed.
std::vector<AutoFillRow> AutoFillRows() {
    std::vector<AutoFillRow> rows;
    for (int s = 2; s <= kMaxSections; ++s) {
        if (!IsDrillSection(s)) continue;
        // Each filled field brings its own separator, and the last one stays: "A" in field 5 and
        // "C" in field 7 give "A / C / ".
        QString further;
        for (int field : {5, 6, 7, 8})
            if (!FieldText(s, field).isEmpty()) further += FieldText(s, field) + " / ";
        // The separator comes with field 1, so a category #1 alone reads "X / " and a category #2
        // alone has none.
        QString categories;
        if (!FieldText(s, 1).isEmpty()) categories = FieldText(s, 1) + " / ";
        if (!FieldText(s, 2).isEmpty()) categories += FieldText(s, 2);
        // Numbered by the rows so far, not by section: drills in sections 2 and 4 with none in 3
        // become 1 and 2.
        rows.push_back({QString::number(rows.size() + 1), FieldText(s, 22), FieldText(s, 3), categories, further});
    }
    return rows;
}

void mnuFlexAutoFill_Click() {
    ProcTrace trace("mnuFlexAutoFill_Click");
    // Collected before the question, so that a practice without drills gets the message and is not
    // asked to give up its table.
    const std::vector<AutoFillRow> rows = AutoFillRows();
    if (rows.empty()) {
        MsgBox(QString::fromUtf8(gLanguage == 1 ? "Il n'y a aucun exercice dans la séance d'entraînement!"
                                                : "There are no drills in this practice plan!"),
               vbOKOnly | vbInformation);
        return;
    }
    const QString question =
        gLanguage == 1 ? Joined("Cette fonction va complètement remplacer le contenu du tableau ",
                                "par l'information contenue dans les exercices de la séance.",
                                "Êtes-vous certain de vouloir continuer?")
                       : Joined("This function will completely erase the table content with ",
                                "the information from the drills in the practice plan.",
                                "Are you sure that you want to continue?");
    if (MsgBox(question, vbOKCancel | vbInformation,
               QString::fromUtf8(gLanguage == 1 ? "Remplacer contenu..." : "Replace content...")) != vbOK)
        return;
    // An open cell edit is ended before the fill, so that its text does not end up over the new
    // content.
    CheckTextBoxExit();
    // The fill stops at the table's last row; further drills are not listed.
    std::vector<QStringList> texts;
    for (const AutoFillRow& row : rows) texts.emplace_back(row.begin(), row.end());
    // A fill that fails leaves the practice unmarked.
    if (!View<PracticeTableView>().FillRows(texts)) return;
    MarkPracticeChanged();
}

void mnuFlexCellResize_Click() {
    ProcTrace trace("mnuFlexCellResize_Click");
    if (gTextTarget != kCellSizeTarget) {
        // The edit must end before the target changes: with kCellSizeTarget set the table counts
        // as locked, and FlexGrid_LeaveCell would no longer close the editor.
        CheckTextBoxExit();
        gTextTarget = kCellSizeTarget;
        MainWindow().SetMenuCaption(WindowMenu::FlexCellResize,
                                    QString::fromUtf8(gLanguage == 1 ? "Cacher les contrôles de largeurs et de hauteurs"
                                                                     : "Hide width and height controls"));
        View<PracticeTableView>().ShowSizeHandles();
        return;
    }
    gTextTarget = 0;
    MainWindow().SetMenuCaption(WindowMenu::FlexCellResize,
                                QString::fromUtf8(gLanguage == 1 ? "Afficher les contrôles de largeurs et de hauteurs"
                                                                 : "Show column width and row height controls"));
    // The view reports whether the practice has to be marked, so opening and closing the controls
    // does not by itself count as a change.
    if (View<PracticeTableView>().HideSizeHandles()) MarkPracticeChanged();
}

void mnuFlexClearSelect_Click() {
    View<PracticeTableView>().EmptySelectedCells();
    MarkPracticeChanged();
    PlayFlexClearSound();
}

void mnuFlexClear_Click() {
    ProcTrace trace("mnuFlexClear_Click");
    const QString question =
        gLanguage == 1 ? QString::fromUtf8("Cette fonction va complètement effacer le contenu du tableau. "
                                           "Êtes-vous certain de vouloir continuer?")
                       : QString("This function will completely erase the table content."
                                 "Are you sure that you want to continue?");
    if (MsgBox(question, vbOKCancel | vbInformation,
               QString::fromUtf8(gLanguage == 1 ? "Effacer contenu..." : "Erase content...")) != vbOK)
        return;
    CheckTextBoxExit();
    // An empty list of rows erases the content through the same call that the automatic fill uses.
    View<PracticeTableView>().FillRows({});
    MarkPracticeChanged();
    PlayFlexClearSound();
}

void mnuAddFlexGrid_Click() {
    // The question appears only when one of the two sections has content to lose; otherwise the
    // table is added at once.
    if (SectionsTwoAndThreeInUse()) {
        const QString question =
            gLanguage == 1
                ? QString::fromUtf8("Le tableau par défaut occupe toute la première page : le contenu des sections 2 et 3 "
                                    "sera retiré de la séance. Voulez-vous continuer?")
                : QString("The default table takes the whole first page: the content of sections 2 and 3 will be "
                          "removed from the practice plan. Do you want to continue?");
        if (MsgBox(question, vbOKCancel | vbQuestion) != vbOK) return;
    }
    // The sheet is laid out again from the slot: what was typed on it goes there first.
    StoreDisplayedArray(gCurrentSlot);
    // The order matters: the defaults fill gGrid, InitFlexGrid applies them and shows the table,
    // since slots 1 and 21 are now both 1, and the redisplay then lays out the changed sections.
    SetFlexGridDefaults();
    InitFlexGrid();
    MarkPracticeChanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace pf
