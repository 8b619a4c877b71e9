// Events around the rink: the drag of the tool sample, the rink-logo buttons,
// and presses, clicks and keys on the palette's and the sheet's backgrounds,
// which end a text edit, return to idle or act as a key or right press on the rink.
#include "editor/editor_state.h"
#include "editor/palette_tools.h"
#include "editor/tool_sample.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/main_window_services.h"
#include "logos/logo_control.h"
#include "sheet/description.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <QApplication>
#include <QChar>
#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace pf {

namespace {

std::function<int(QDrag&)> gSampleDragLoop;

bool PracticeOrImport() { return gEditState == c_ModePractice || gEditState == c_ModeImport; }

}  // namespace

bool ModeBox_MouseMove(int16_t button) {
    return button == 1 &&
           (gEditState == c_ModeLineArmed || gEditState == c_ModeDrawing || gEditState == c_ModeObjectArmed);
}

bool ModeBox_OLEStartDrag() {
    ProcTrace trace("ModeBox_OLEStartDrag");
    return CheckTutOK(62, 0);
}

// A drop on the description has put the sample's picture there (the target
// inserts it itself); a drop on the rink acted as a press there. Ended off the
// rink, the drag takes away the outline it left there.
void ModeBox_OLECompleteDrag(int32_t effect) {
    ProcTrace trace("ModeBox_OLECompleteDrag");
    if (effect == 0 || effect == 1) CheckObjDrawBox();
    if (effect == 1) {
        MarkDescriptionChanged();
        MarkSlotModified();
    } else if (effect == 0) {
        Beep();
    }
}

void SetToolSampleDragLoop(std::function<int(QDrag&)> loop) { gSampleDragLoop = std::move(loop); }

// The sample's picture travels as an image: the description puts it in at the
// drop point (copy), the rink takes the drop as a press there (link).
bool ModeBoxDrag(int16_t buttons) {
    if (!ModeBox_MouseMove(buttons) || !ModeBox_OLEStartDrag()) return false;
    const QImage& picture = OLEPicturePicture();
    auto* data = new QMimeData;
    data->setImageData(picture);
    QObject* owner = MainWindow().Window();
    auto* drag = new QDrag(owner ? owner : qApp);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(picture));
    int action;
    if (gSampleDragLoop) {
        action = gSampleDragLoop(*drag);
        drag->deleteLater();
    } else {
        action = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
    }
    ModeBox_OLECompleteDrag(action == Qt::CopyAction ? 1 : action == Qt::IgnoreAction ? 0 : int32_t(0x80000000));
    return true;
}

void RinkLogoBut_Click(int16_t index) {
    ProcTrace trace("RinkLogoBut_Click");
    if (!CheckTutOK(136, 0)) return;
    CheckTextBoxExit();
    ShowLogoControl();
}

void ButtonBox_MouseDown(int16_t button) {
    ProcTrace trace("ButtonBox_MouseDown");
    if (!CheckTutOK(1, 0)) return;
    GuardedStep([&] {
        if (PracticeOrImport()) CheckTextBoxExit();
        else if (button == 2) RequestMode(c_ModeIdle);
    });
}

void ButtonBox_KeyPress(int16_t keyAscii) {
    ProcTrace trace("ButtonBox_KeyPress");
    if (!CheckTutOK(2, 0)) return;
    GuardedStep([&] {
        if (!PracticeOrImport()) RinkBox_KeyDown(1, int16_t(QChar(keyAscii).toUpper().unicode()), 0);
    });
}

void DrillBox_Click() {
    ProcTrace trace("DrillBox_Click");
    if (!CheckTutOK(7, 0)) return;
    GuardedStep([] {
        if (gEditState == c_ModeNone) return;
        if (PracticeOrImport()) CheckTextBoxExit();
        else if (gEditState == c_ModeDrawing) Beep();
        else RequestMode(c_ModeIdle);
    });
}

void DrillBox_KeyPress(int16_t keyAscii) {
    ProcTrace trace("DrillBox_KeyPress");
    if (!CheckTutOK(7, 0)) return;
    GuardedStep([&] {
        if (!PracticeOrImport() && keyAscii == 27) RinkBox_MouseDown(1, 2, 0, 0, 0);
    });
}

void Form_Click() {
    ProcTrace trace("Form_Click");
    GuardedStep([] { CheckObjDrawBox(); });
}

}  // namespace pf
