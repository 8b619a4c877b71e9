/*
 * Creates, finds and closes the drill-open windows by number. Loaded() holds one guarded pointer
 * per number, and the lookups go through LoadedDrillOpenWindow, which passes over a window that is
 * gone or hidden. DrillOpenWindowSet offers the same operations to the procedures of
 * open_drill_windows.cpp once InstallDrillOpenWindows has registered it.
 */
#include "banks/open_windows.h"

#include "banks/full_drill_list.h"
#include "banks/open_by_category.h"
#include "banks/open_by_category_compact.h"
#include "banks/open_drill_windows.h"
#include "platform/window_support.h"
#include "core/call_trace.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <array>

namespace pf {

namespace {

// Indexed directly by window number, hence five places with 0 unused. A QPointer turns null when
// its window is deleted, so a slot never dangles after a close.
std::array<QPointer<FormWindow>, 5>& Loaded() {
    static std::array<QPointer<FormWindow>, 5> windows;
    return windows;
}

// Any number but 1, 2 or 3 gives the compact full list; ShowDrillOpenWindow checks the range
// beforehand.
FormWindow* Make(int16_t kind, QWidget* owner) {
    switch (kind) {
        case kOuvrirExercice: return new OuvrirExercice(owner);
        case kOuvrirExerciceComp: return new OuvrirExerciceComp(owner);
        case kOuvrirListAll: return new OuvrirListAll(owner, false);
        default: return new OuvrirListAll(owner, true);
    }
}

// The "keep open" box of the drill-open window of this kind while it is shown.
QCheckBox* KeepOpenBox(int16_t kind) {
    QWidget* w = LoadedDrillOpenWindow(kind);
    if (!w) return nullptr;
    // The casts rely on each slot holding the class that Make gives for its number; 3 and 4 share
    // OuvrirListAll.
    if (kind == kOuvrirExercice) return static_cast<OuvrirExercice*>(w)->KeepOpen;
    if (kind == kOuvrirExerciceComp) return static_cast<OuvrirExerciceComp*>(w)->KeepOpen;
    return static_cast<OuvrirListAll*>(w)->KeepOpen;
}

class DrillOpenWindowSet : public DrillOpenWindows {
public:
    void ShowModeless(int16_t kind) override { ShowDrillOpenWindow(kind); }
    void GiveFocus(int16_t kind) override {
        if (QWidget* w = LoadedDrillOpenWindow(kind)) {
            // raise() changes only the stacking order; activateWindow() asks for the keyboard
            // focus.
            w->raise();
            w->activateWindow();
        }
    }
    void RefreshList(int16_t kind) override {
        QWidget* w = LoadedDrillOpenWindow(kind);
        if (!w) return;
        if (kind == kOuvrirExercice) static_cast<OuvrirExercice*>(w)->RefreshList();
        else if (kind == kOuvrirExerciceComp) static_cast<OuvrirExerciceComp*>(w)->RefreshList();
        else static_cast<OuvrirListAll*>(w)->RefreshList(false);
    }
    void Unload(int16_t kind) override {
        if (QWidget* w = LoadedDrillOpenWindow(kind)) w->close();
    }
    // click() also runs the box's clicked handler, which in OuvrirExerciceComp saves OpenWinKeep;
    // setChecked would skip it.
    void TickKeepOpen(int16_t kind) override {
        // Ticks the box as a click would, without unticking one the window ticked itself.
        if (QCheckBox* box = KeepOpenBox(kind); box && !box->isChecked()) box->click();
    }
    bool WindowState(int16_t kind, float& left, float& top, int16_t& keep) override {
        QWidget* w = LoadedDrillOpenWindow(kind);
        if (!w) return false;
        // Pixels to twips, 15 each: 100 becomes 1500.
        left = float(w->x() * 15);
        top = float(w->y() * 15);
        const QCheckBox* box = KeepOpenBox(kind);
        keep = box && box->isChecked() ? 1 : 0;
        return true;
    }
};

}  // namespace

QWidget* LoadedDrillOpenWindow(int16_t kind) {
    if (kind < 1 || kind > 4) return nullptr;
    FormWindow* w = Loaded()[size_t(kind)];
    return w && w->isVisible() ? w : nullptr;
}

void ShowDrillOpenWindow(int16_t kind) {
    ProcTrace trace("ShowDrillOpenWindow");
    if (kind < 1 || kind > 4) return;
    ShowOrRaise(Loaded()[size_t(kind)], [kind](QWidget* owner) {
        FormWindow* window = Make(kind, owner);
        window->setModal(false);
        return window;
    });
}

// The caller must not count on `from` afterwards, since a window such as OuvrirExerciceComp
// deletes itself on closing.
void SwitchDrillOpenWindow(QWidget* from, int16_t kind) {
    if (from) from->close();
    QApplication::processEvents();
    ShowDrillOpenWindow(kind);
    QApplication::processEvents();
}

void OuvrirDrill() {
    ProcTrace trace("OuvrirDrill");
    int16_t choice = 0;
    GetOnePref("OpenWinPref", choice, 0);
    if (choice == 0) GetOnePref("LastOpenWin", choice, 3);
    // A choice of 2 gives the compact combos, 3 the full list, 4 or more its compact form; 0 or a
    // negative number also ends at the full list.
    const int16_t kind = choice == 1 ? kOuvrirExercice
                         : choice == 2 ? kOuvrirExerciceComp
                         : choice > 3  ? kOuvrirListAllComp
                                       : kOuvrirListAll;
    ShowDrillOpenWindow(kind);
}

void ShowQuickSequenceLoad() {
    ProcTrace trace("ShowQuickSequenceLoad");
    auto* window = new OuvrirListAll(MainWindowWidget(), false, true);
    // Takes the full list's slot, so LoadedDrillOpenWindow(3) finds this window while it is
    // visible.
    Loaded()[kOuvrirListAll] = window;
    // The window must outlive its closing, as it is deleted by hand once ExecModal returns; with
    // the attribute on it could be deleted twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    ExecModal(*window);
    delete window;
}

void InstallDrillOpenWindows() {
    // Static because only its address is registered, and that must stay valid for the whole run.
    static DrillOpenWindowSet windows;
    SetDrillOpenWindows(&windows);
    SetOpenWinEventPump([] { QApplication::processEvents(); });
}

}  // namespace pf
