// The hand-off from a second start (ThingToDo), the interval timer of timed
// waits, and the progress events of archive work.
#include "mainwindow/main_form.h"

#include "model/file_container.h"
#include "core/call_trace.h"
#include "core/globals.h"
#include "core/busy.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "exchange/exchange_header.h"
#include "exchange/import_files.h"
#include "core/main_window_state.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "platform/dialogs.h"
#include "practice/practice_header_box.h"
#include "workarea/work_area_redisplay.h"

#include <QFileInfo>
#include <cmath>

namespace pf {

namespace {

// A path handed over as the system passes it, between double quotes, or bare.
QString HandedPath(const QString& value) {
    QString path = value.trimmed();
    if (path.size() >= 2 && path.startsWith('"') && path.endsWith('"')) path = path.mid(1, path.size() - 2);
    return path;
}

// A refused file leaves the sheet usable: a file handed over at start had
// the sheet covered with its waiting notice until the import ran.
void HandOffError(const QString& french, const QString& english) {
    MsgBox(Tr(french, english), vbInformation | vbOKOnly, Tr("Erreur importation", "Import error"));
    SaveOnePrefStr("ThingToDo", "");
    gQueuedImport.pending = false;
    if (gEditState == c_ModeIdle) RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    else ShowDrillBox();
}

}  // namespace

int& MainForm::HandOffIntervalMs() {
    static int milliseconds = 5000;
    return milliseconds;
}

void MainForm::ToDoTimer_Timer() {
    ToDoTimer.stop();
    // Polling goes on whichever way the tick ends.
    struct Restart {
        QTimer& timer;
        ~Restart() { timer.start(); }
    } restart{ToDoTimer};

    QString value;
    GetOnePrefStr("ThingToDo", value, "");
    if (gBusy || value.isEmpty()) return;
    SaveOnePrefStr("ThingToDo", "");
    if (isMinimized()) showNormal();
    if (value == QLatin1String("WakeUp")) return;
    const QString path = HandedPath(value);
    if (!QFileInfo(path).isFile()) {
        HandOffError("Fichier introuvable !", "File does not exist !");
        return;
    }
    gQueuedImport.kind = RecogniseExchangeFile(path);
    ToDoTimer.start();
    if (gQueuedImport.kind == 0) {
        HandOffError("Fichier d'importation non valide !", "Invalid file for Import !");
        return;
    }
    gQueuedImport.path = path;
    if (gEditState == c_ModeImport) {
        gQueuedImport.pending = true;
        gImportAction = 6;
        return;
    }
    gQueuedImport.pending = true;
    if (gPractImportReview) {
        ToolBarClick(9);
        return;
    }
    ToDoTimer2.setInterval(3000);
    ToDoTimer2.start();
    ToolBarClick(9);
    ToDoTimer2.stop();
    gQueuedImport.pending = false;
}

void MainForm::ToDoTimer2_Timer() { ToDoTimer_Timer(); }

void MainForm::IntervalTimer_Timer() {
    ProcTrace trace("IntervalTimer_Timer");
    IntervalTimer.stop();
    gTimerTick = true;
}

void MainForm::ZipFile_Progress(int32_t percent) {
    if (gZipProgress.Scale == 0) return;
    const float value = gZipProgress.Scale * float(percent) + float(gZipProgress.Offset);
    int32_t bar = int32_t(std::nearbyint(value));
    SetProgress(bar);
}

}  // namespace pf
