#pragma once
// A bank's drill loaded into the practice's current section as a coach loads
// it: by clicks on the main window and on the drill list it opens.
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "mainwindow/main_form.h"
#include "window_clicks.h"

#include <QRegularExpression>

namespace pf::test {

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
