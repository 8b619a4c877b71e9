/*
 * Runs the program from start to exit: sets up the application and its folders, reads preferences,
 * builds and shows the main window, fills its lists, then stays in the event loop until the
 * program quits.
 */
#include "app/startup.h"

#include "app/globals.h"
#include "app/preference_store.h"
#include "app/startup_services_standin.h"
#include "banks/banks_mainwindow_standin.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/work_area_services_standin.h"
#include "model/drill_store_mainwindow_standin.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "sheet/sheet_mainwindow_standin.h"

#include <QApplication>

namespace pf {

// Until the start-up sequence lands: the language preference, the templates
// folder, the main window, drill editing, and the hand-off timer.
int RunProgram(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Puckforge");
    QApplication::setOrganizationName("Puckforge");
    // Comes before the first use of ProgramFolder() below; on failure the program ends with code 1
    // and no main window.
    if (!InstallProgramFolder()) {
        MsgBox("Installation error", vbCritical);
        return 1;
    }
    GetOnePref("Language", gLanguage, 1);
    GetOnePref("FullView", gFullView, 2);
    gTemplatesDir = ProgramFolder() + "/Templates";
    gTemplatesBmpDir = gTemplatesDir + "/bmp";
    CreateDrillStoreTables();
    if (argc > 1) {
        gImportPending = 1;
        SaveOnePrefStr("ThingToDo", QString::fromLocal8Bit(argv[1]));
    }
    auto* form = new MainForm;
    SetDialogParent(form);
    form->resize(800, 557);
    form->show();
    form->Form_Activate();
    gDBListReady = 1;
    UpdateDBCombo();
    GetTemplateList();
    UpdateDrillCollectMenu();
    int16_t idle = c_ModeIdle;
    form->AreaSetupMode(idle);
    RedisplayWorkArea(1, 0, 1);
    form->Form_Resize();
    form->ToDoTimer.setInterval(5000);
    // The timer can fire only once exec() runs the event loop, five seconds after this start at
    // the earliest.
    form->ToDoTimer.start();
    const int result = app.exec();
    // The form has no parent to delete it, and widgets must be gone before the local QApplication
    // is destroyed.
    delete form;
    return result;
}

}  // namespace pf
