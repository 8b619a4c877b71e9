#include "editor/editor_mainwindow_standin.h"

#include "app/standin_log.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"

#include <QLabel>

namespace pf {

int16_t gTextNo = 0, gCurKind = 0, gSelectedNo = 0, gFreeHandMode = 0;
int16_t gCurColorR = 0, gCurColorG = 0, gCurColorB = 0;

void RemoveHighlight() {
    if (gEditState == 2 || gEditState == 3 || gEditState == 4 || gEditState == 6 ||
        gEditState == 7 || gEditState == 15)
        LogStandIn("RemoveHighlight");
}

// The tool sample: the current colour as a swatch in the mode box.
void DisplayCurrentMode(int16_t flag) {
    if (!gMainForm) return;
    QLabel* box = static_cast<QLabel*>(gMainForm->Ctl("ModeBox"));
    if (flag == 1) box->hide();
    box->setStyleSheet(QString("background: white; border: 1px solid gray; color: rgb(%1,%2,%3);")
                           .arg(gCurColorR).arg(gCurColorG).arg(gCurColorB));
    box->setText(QString::number(gEditState));
}

void CheckObjDrawBox() {}

}  // namespace pf
