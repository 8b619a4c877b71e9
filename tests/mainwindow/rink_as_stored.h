#pragma once
// What the rink of the main window shows, held against a fresh redraw of the
// drill the store holds: the check the drawing tests make after each gesture.
#include "editor/editor_state.h"
#include "editor/selection_marks.h"
#include "mainwindow/main_form.h"
#include "model/drill_store.h"
#include "platform/picture_box.h"
#include "render/surface_services.h"
#include "workarea/work_area_redisplay.h"

#include <QSet>
#include <QtTest>

namespace pf::test {

// The rink as a fresh redraw of the stored drill shows it, with the marks of
// the selection drawn over it as the editor draws them; the drill's records
// stay as they are (a redraw fits a goal's box to its net).
inline QImage FreshRink(MainForm& form) {
    PictureBox* rink = form.SheetRinkBox();
    const SlotsSnapshot records(gCurrentSlot, gCurrentSlot);
    const int16_t rotHandle = RotHandle().gRotHandleOn;
    RasterBox fresh = rink->Canvas();
    SetRinkBoxCanvas(&fresh);
    DrawDisplayedRink(fresh, RinkSurface::Kept, 1.0f);
    const bool modifyShown = !form.Ctl("ModSelection")->isHidden();
    HighlightSelected(gEditState, gSelectedNo, modifyShown);
    SetRinkBoxCanvas(&rink->Canvas());
    records.Restore();
    RotHandle().gRotHandleOn = rotHandle;
    return fresh.Picture();
}

// Between gestures (nothing being drawn, dragged, rotated or placed) the rink
// shows exactly a fresh redraw of what the drill stores: a change stored and
// not drawn, or drawn and not stored, fails here. Once a test has failed the
// check is passed over, so one missing redraw is told once, not at every
// later gesture.
inline void ExpectRinkAsStored(MainForm& form) {
    if (QTest::currentTestFailed()) return;
    static const QSet<EditState> atRest = {c_ModeIdle,       c_ModeLineSelected, c_ModeObjectSelected,
                                         c_ModeModifyLine, c_ModeModifyObject, c_ModeLineArmed,
                                         c_ModeObjectArmed};
    if (!atRest.contains(gEditState) || RinkWork().gPlaceBoxShown) return;
    const QImage shown = form.SheetRinkBox()->Picture(), fresh = FreshRink(form);
    QCOMPARE(shown.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != fresh.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(QString("the rink differs from a fresh redraw of the drill in %1 pixels "
                                                "(state %2)").arg(differing).arg(int(gEditState))));
}

}  // namespace pf::test
