/*
 * Connects the work-area layout to the main window: it installs the window's services and view,
 * copies the category arrow widths into the sheet, and gives the rink options dialog the callbacks
 * with which it redraws, zooms and updates the tutorial box once its options are applied.
 */
#include "mainwindow/main_form_work_area.h"

#include "core/views.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_services.h"
#include "mainwindow/rink_options_form.h"
#include "practice/practice_header_box.h"
#include "tutorial/tutorial_player.h"
#include "workarea/work_area_redisplay.h"

namespace pf {

void ConnectWorkAreaToMainForm() {
    InstallMainFormServices();
    InstallView<MainFormSide>(&MainFormWorkAreaSide());
    // The category arrows keep their own width; the layout sets the rest.
    if (gMainForm)
        for (int n = 1; n <= 2; ++n)
            TheWorkAreaWindow().sheet.CatArrow[n].width = gMainForm->Ctl(QString("CatArrow(%1)").arg(n))->width();
    RinkOptionsHooks options;
    options.RedisplayWorkArea = [](SheetRefill refill, DrillBoxAfter box, RinkSurface surface) {
        RedisplayWorkArea(refill, box, surface);
    };
    options.ZoomInOutRink = [](RinkZoom zoom, bool redisplay) { ZoomInOutRink(zoom, redisplay); };
    options.HideDrillBox = [] { HideDrillBox(); };
    options.TutorialOn = [] { return gTutorialOn; };
    // The dialog passes 0 for runEntry, which becomes false here.
    options.SetUpTutBox = [](int16_t index, int16_t runEntry) { SetUpTutBox(index, runEntry != 0); };
    SetRinkOptionsHooks(options);
}

}  // namespace pf
