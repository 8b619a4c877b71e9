/*
 * Gives the editor's callers simple versions of its procedures: selection marks are only logged,
 * the mode box gets a sample arrow in the current colour, and a right press or Esc ends the
 * current action. Esc is passed on as a right press, so both follow one rule, which chooses by
 * gEditState.
 */
#include "editor/editor_mainwindow_standin.h"

#include "core/standin_log.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "sheet/text_target.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace pf {

void RemoveHighlight() {
    if (gEditState == 2 || gEditState == 3 || gEditState == 4 || gEditState == 6 ||
        gEditState == 7 || gEditState == 15)
        LogStandIn("RemoveHighlight");
}

// The tool sample: the current colour as a swatch in the mode box.
void DisplayCurrentMode(int16_t flag) {
    auto* box = static_cast<QLabel*>(MainWindow().Ctl("ModeBox"));
    if (!box) return;
    // Hiding does not end the drawing: the new sample is still set and is there when the box is
    // shown again.
    if (flag == 1) box->hide();
    QPixmap sample(box->size());
    // A new pixmap's content is undefined until it is filled.
    sample.fill(Qt::white);
    QPainter p(&sample);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(gCurColorR, gCurColorG, gCurColorB), 3));
    // The shaft of an arrow, its head drawn by the next two strokes. In a 60 by 40 box it runs
    // from (12, 20) to (46, 20), and the head ends at (38, 14) and (38, 26).
    p.drawLine(QPointF(12, sample.height() / 2.0), QPointF(sample.width() - 14, sample.height() / 2.0));
    p.drawLine(QPointF(sample.width() - 14, sample.height() / 2.0), QPointF(sample.width() - 22, sample.height() / 2.0 - 6));
    p.drawLine(QPointF(sample.width() - 14, sample.height() / 2.0), QPointF(sample.width() - 22, sample.height() / 2.0 + 6));
    p.setPen(QColor(80, 80, 80));
    p.drawRect(0, 0, sample.width() - 1, sample.height() - 1);
    box->setPixmap(sample);
}

void CheckObjDrawBox() {}

void HighlightSelected(int16_t state, int16_t selected, int16_t flag) {
    LogStandIn(QString("HighlightSelected %1 %2").arg(state).arg(selected));
}

// The right button's rule: back to idle drill editing, in practice mode only the
// end of the text edit.
void RinkBox_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y) {
    ProcTrace trace("RinkBox_MouseDown");
    if (button != 2) return;
    if (gEditState == c_ModePractice) CheckTextBoxExit();
    else MainWindow().AreaSetupMode(c_ModeIdle);
}

void RinkBox_KeyDown(int16_t index, int16_t keyCode, int16_t shift) {
    // The handler ignores shift and position, so zeros will do.
    if (keyCode == 27) RinkBox_MouseDown(index, 2, 0, 0, 0);
}

}  // namespace pf
