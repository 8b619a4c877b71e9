#pragma once
// A fresh main window over scratch stores and scripted dialogs, with the
// shared state of a new start; its timed waits take no real time.
#include "core/globals.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/program_end.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "model/bank_tables.h"
#include "editor/editor_state.h"
#include "exchange/import_files.h"
#include "logos/logo_control.h"
#include "mainwindow/main_form.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "model/practice_tables.h"
#include "print/print_window.h"
#include "sheet/description.h"
#include "sheet/sheet_helpers.h"
#include "sheet/text_target.h"
#include "platform/folders.h"
#include "test_support.h"
#include "tutorial/tutorial_player.h"

#include <QAction>
#include <QDir>
#include <memory>

namespace pf::test {

// The bank list: display names and drill counts of banks 1, 2, ...
inline void SetBanks(const QStringList& names, const QList<int>& drillCounts = {}) {
    CreateBankTables();
    for (int k = 0; k < names.size(); ++k) {
        gBanks[k + 1][kBankFolder] = BankFolderName(k + 1);
        gBanks[k + 1][kBankName] = names[k];
        gBanks[k + 1][kBankDrillCount] = QString::number(drillCounts.value(k));
    }
    gDBCount = int16_t(names.size());
}

struct FormFixture {
    InstantTimedWaits waits;
    ScratchStores stores;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainForm> form;
    bool ended = false;

    explicit FormFixture(int16_t language = 1) {
        InstallProgramFolder();  // the data files a run finds (the slots' empty rink files...)
        ResetMainWindowState();
        gLanguage = language;
        gBusy = false;
        CreateDrillStore();
        // The work areas hold sheets as a drill template lays them out: fields
        // 1..16 shown, one sequence in the first slot.
        for (int s = 31; s <= 75; ++s)
            for (int n = 1; n <= 16; ++n) gFieldInts[s][n][kBoxVisible] = 1;
        gFieldInts[31][0][0] = 1;
        gFieldInts[31][0][1] = 1;
        // The palette as start-up leaves it.
        gUserPrefs.ColorPickCount = 12;
        for (int n = 1; n <= 12; ++n)
            gUserPrefs.ColorPicks[n] = {0, kDefaultPalette[n].red, kDefaultPalette[n].green, kDefaultPalette[n].blue};
        gPaths.TemplatesDir = stores.home() + "/Templates";
        gPaths.TemplatesBmpDir = gPaths.TemplatesDir + "/bmp";
        QDir().mkpath(gPaths.TemplatesBmpDir);
        ClearDialogsShown();
        gZoomedIn = 0;
        gCurrentSection = 0;
        gPracticeChanged = 0;
        gWorkAreaSlot = 31;
        gCurrentSlot = 31;
        gCurrentWorkArea = 1;
        gCurrentSequence = 1;
        gQueuedImport.pending = false;
        gQueuedImport.kind = 0;
        gQueuedImport.path.clear();
        gTutorialOn = false;
        gLogoControlOpen = false;
        SetBanks({"Banque 1"}, {3});
        gMainBank = gCurrentBank = 1;
        gDBListReady = true;
        ResetEditorState();
        form = std::make_unique<MainForm>();
        EndProgramHook() = [this] { ended = true; };
        form->resize(800, 557);
        form->SetActive(true);
    }
    ~FormFixture() {
        form.reset();
        EndProgramHook() = [] {};
    }
    void Request(EditState mode) { form->AreaSetupMode(mode); }
    bool Shown(const QString& control) const { return !form->Ctl(control)->isHidden(); }
    bool Enabled(const QString& control) const { return form->Ctl(control)->isEnabled(); }
};

}  // namespace pf::test
