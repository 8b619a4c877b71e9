#pragma once
// A practice built as a coach builds it in the main window over a drill
// library: started new from the toolbar, bank drills loaded into its sections
// by clicks on the window and on the drill list it opens.
#include "../banks/bank_window_fixture.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "mainwindow/main_form.h"
#include "model/practice_tables.h"
#include "window_clicks.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>

namespace pf::test {

// The shipped practice template of the language (1 French, 2 English).
inline QString ShippedPracticeTemplate(int language) {
    return language == 1 ? "Patron Seance #1_Couleur.pft" : "Pract Templ #1_Color.pft";
}

// A new practice on the last practice template, from the toolbar's New in
// practice mode; the coach asked never to be warned of empty sections.
inline void NewPracticeByClicks(BankWindowFixture& w) {
    MainForm& form = *w.f.form;
    gPractgSkipSect = 1;
    w.f.Request(c_ModePractice);
    ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(1)));
}

// The practice's load-drill button clicked, and in the list of every drill
// it opens the first drill whose title holds `title` chosen and opened; false
// when that list does not show.
inline bool LoadBankDrillByClicks(MainForm& form, const QString& title) {
    ClickAt(form.Ctl("PractLoad"));
    auto* open = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAll));
    if (!open || !open->isVisible()) return false;
    ClickRow(open->ListAll, int(Rows(open->ListAll).indexOf(QRegularExpression(".*" + title + ".*"))));
    ClickAt(open->Ouvrir);
    return true;
}

}  // namespace pf::test
