/*
 * Answers a print request by logging the item and the request; for the two picture requests it
 * also saves a grab of the main form's drill box to the path in gDialogText.
 */
#include "print/print_mainwindow_standin.h"

#include "app/globals.h"
#include "app/standin_log.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "mainwindow/main_form.h"

#include <QFrame>
#include <QPixmap>
#include <QWidget>

namespace pf {

int16_t gPrintItem = 0;
QString gPrintRequest;

void ShowPrintOptions() {
    LogStandIn(QString("PrintOptions %1 %2").arg(gPrintItem).arg(gPrintRequest));
    if ((gPrintRequest == "DrillPicture" || gPrintRequest == "RinkPicture") && gMainForm &&
        !gDialogText.isEmpty())
        gMainForm->DrillBox->grab().save(gDialogText);
}

}  // namespace pf
