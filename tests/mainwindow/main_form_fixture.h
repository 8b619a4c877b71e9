#pragma once
// A fresh main window over scratch stores and scripted dialogs, with the
// shared state of a new start.
#include "app/globals.h"
#include "app/standin_log.h"
#include "app/startup_services_standin.h"
#include "banks/banks_mainwindow_standin.h"
#include "editor/editor_mainwindow_standin.h"
#include "exchange/exchange_mainwindow_standin.h"
#include "logos/logos_mainwindow_standin.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/work_area_services_standin.h"
#include "model/drill_store_mainwindow_standin.h"
#include "practice/practice_mainwindow_standin.h"
#include "print/print_mainwindow_standin.h"
#include "sheet/sheet_mainwindow_standin.h"
#include "test_support.h"
#include "tutorial/tutorial_mainwindow_standin.h"

#include <QAction>
#include <QDir>
#include <memory>

namespace pf::test {

struct FormFixture {
    ScratchStores stores;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainForm> form;
    bool ended = false;

    explicit FormFixture(int16_t language = 1) {
        ResetMainWindowState();
        gLanguage = language;
        gBusy = false;
        CreateDrillStoreTables();
        gTemplatesDir = stores.home() + "/Templates";
        gTemplatesBmpDir = gTemplatesDir + "/bmp";
        QDir().mkpath(gTemplatesBmpDir);
        StandInCalls().clear();
        ClearDialogsShown();
        gZoomedIn = 0;
        gCurrentSection = 0;
        gPracticeChanged = 0;
        gWorkAreaSlot = 31;
        gCurrentSlot = 31;
        gCurrentWorkArea = 1;
        gCurrentSequence = 1;
        gImportPending = 0;
        gDialogCode = 0;
        gDialogText.clear();
        gTutorialOn = 0;
        gLogoControlOpen = 0;
        gRestoringWindow = 0;
        gBankNames = {"Banque 1"};
        gBankDrillCounts = {3};
        gDBCount = 1;
        gMainBank = gCurrentBank = 1;
        gDBListReady = 1;
        gCurColorIndex = 0;
        gCurKind = 0;
        gSelectedNo = 0;
        gFreeHandMode = 0;
        form = std::make_unique<MainForm>();
        MainForm::EndProgramHook() = [this] { ended = true; };
        form->resize(800, 557);
        gMainFormActive = 1;
    }
    ~FormFixture() {
        form.reset();
        MainForm::EndProgramHook() = [] {};
    }
    void Request(int16_t mode) {
        int16_t request = mode;
        form->AreaSetupMode(request);
    }
    bool Shown(const QString& control) const { return !form->Ctl(control)->isHidden(); }
    bool Enabled(const QString& control) const { return form->Ctl(control)->isEnabled(); }
};

}  // namespace pf::test
