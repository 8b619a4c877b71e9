#pragma once
// The main window's import review panel as the imports drive it (a typed
// view, core/views.h): the drill counter, the conflict line, the sequence line,
// the review buttons' states, the special sections of a collection's
// information page, and what the sheet's category and title boxes hold. The
// main window installs it; without a window every member does nothing.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pf {

class ImportPanelView {
public:
    virtual ~ImportPanelView() = default;
    virtual void SetTitle(const QString& caption) {}          // ImpTitle
    virtual void SetCounter(const QString& caption) {}        // ImpExercNum
    virtual void ShowCounter(bool shown) {}
    // ImpConflitText and ViewConflict: found -1 nothing, 0 no conflict, else a conflict.
    virtual void ShowConflict(int16_t found) {}
    virtual void HideConflict() {}
    // The sequence line "Séquence k de n": shown for n >= 2 (panel 70 high),
    // hidden below (50 high); `resize` false leaves the height.
    virtual void ShowSequenceLine(bool shown, int k, int n, bool resize) {}
    virtual void EnableSave(bool enabled) {}                  // ImpSaveDrill
    virtual void EnablePrevious(bool enabled) {}              // ImpPrev
    virtual void EnableSheet() {}                             // DrillBox
    virtual void FocusSheet() {}                              // DrillBox, when visible
    // tbText(n), n 1..3: category #1, category #2 and the title as the sheet shows them.
    virtual QString SheetText(int n) { return QString(); }
    // The information page of a drill collection: the caption, the list of
    // its special sections, the counter line shown for more than one.
    virtual void ShowCollectionPage(const QString& caption, const QStringList& sections, bool hint) {}
    virtual void SelectSpecialSection(int k) {}               // CollectSpclList
    // Gives the panel back its drill-import layout.
    virtual void EndCollectionPage() {}
};

}  // namespace pf
