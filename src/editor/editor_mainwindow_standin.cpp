#include "editor/editor_mainwindow_standin.h"

#include "app/standin_log.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_window_state.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace pf {

int16_t gLineNo = 0, gObjectNo = 0, gPointNo = 0, gHandleNo = 0;
int16_t gCurKind = 0, gSelectedNo = 0, gFreeHandMode = 0;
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
    QPixmap sample(box->size());
    sample.fill(Qt::white);
    QPainter p(&sample);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(gCurColorR, gCurColorG, gCurColorB), 3));
    p.drawLine(QPointF(12, sample.height() / 2.0), QPointF(sample.width() - 14, sample.height() / 2.0));
    p.drawLine(QPointF(sample.width() - 14, sample.height() / 2.0), QPointF(sample.width() - 22, sample.height() / 2.0 - 6));
    p.drawLine(QPointF(sample.width() - 14, sample.height() / 2.0), QPointF(sample.width() - 22, sample.height() / 2.0 + 6));
    p.setPen(QColor(80, 80, 80));
    p.drawRect(0, 0, sample.width() - 1, sample.height() - 1);
    box->setPixmap(sample);
}

void CheckObjDrawBox() {}

}  // namespace pf
