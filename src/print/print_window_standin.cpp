/*
 * Answers a print request without opening a window: it logs the item and request, and for the two
 * picture requests saves a snapshot of the sheet widget to the path in gDialogText.
 */
#include "print/print_window.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "core/globals.h"
#include "core/standin_log.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "core/main_window_services.h"

#include <QFrame>
#include <QPixmap>
#include <QWidget>

namespace pf {

void ShowPrintOptions() {
    LogStandIn(QString("PrintOptions %1 %2").arg(gPrintItem).arg(gPrintRequest));
    QWidget* drillBox = View<SheetView>().Sheet();
    if ((gPrintRequest == "DrillPicture" || gPrintRequest == "RinkPicture") && drillBox &&
        !gDialogText.isEmpty())
        drillBox->grab().save(gDialogText);
}

}  // namespace pf
