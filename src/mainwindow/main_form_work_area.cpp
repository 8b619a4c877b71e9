#include "mainwindow/main_form_work_area.h"

#include "app/help_links.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "core/globals.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_services.h"
#include "mainwindow/rink_options_form.h"
#include "practice/practice_header_box.h"
#include "sheet/practice_table.h"
#include "tutorial/tutorial_player.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_store.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalBlocker>

namespace pf {

void ConnectWorkAreaToMainForm() {
    InstallMainFormServices();
    MainFormSide& side = MainFormWorkAreaSide();
    SetMainFormSide(&side);
    // The category arrows keep their own width; the layout sets the rest.
    if (gMainForm)
        for (int n = 1; n <= 2; ++n)
            TheWorkAreaWindow().sheet.CatArrow[n].width = gMainForm->Ctl(QString("CatArrow(%1)").arg(n))->width();
    RedisplayServices& s = WorkAreaServices();
    s.storeDisplayedSheet = [] { StoreDisplayedArray(gCurrentSlot); };
    s.areaSetupModeIdle = [] { MainFormWorkAreaSide().AreaSetupModeIdle(); };
    s.processEvents = [] { QCoreApplication::processEvents(); };
    s.checkFontName = [](QString& name) { return CheckFontName(name); };
    s.textWidth = SheetTextWidth;
    s.setDrillBoxOffset = [] { SetDrillBoxOffset(); };
    s.displayFlexGrid = [] { DisplayFlexGrid(); };
    s.displayRinkThings = [](RinkSurface surface, float zoomFactor) {
        if (gMainForm) gMainForm->DrawSheetRink(surface, zoomFactor);
    };
    s.scrollBarChanged = [](int16_t value) {
        if (!gMainForm) return;
        {
            const QSignalBlocker quiet(gMainForm->VScroll);
            gMainForm->VScroll->setMaximum(std::max<int>(gMainForm->VScroll->maximum(), value));
            gMainForm->VScroll->setValue(value);
        }
        gMainForm->VScroll_Change();
    };
    RinkOptionsHooks options;
    options.RedisplayWorkArea = [](SheetRefill refill, DrillBoxAfter box, RinkSurface surface) {
        RedisplayWorkArea(refill, box, surface);
    };
    options.ZoomInOutRink = [](RinkZoom zoom, bool redisplay) { ZoomInOutRink(zoom, redisplay); };
    options.HideDrillBox = [] { HideDrillBox(); };
    options.TutorialOn = [] { return gTutorialOn; };
    options.SetUpTutBox = [](int16_t index, int16_t runEntry) { SetUpTutBox(index, runEntry != 0); };
    SetRinkOptionsHooks(options);
}

}  // namespace pf
