#pragma once
// The one door through which code below the main window reaches it: its
// controls and menu items by their given names, and the procedures of the
// window and of its work-area layout that the drill procedures, the editor,
// the sheet, the banks and the practice plans call. The main window installs
// its services at start-up; until then, and in tests that run without a window,
// a quiet set answers: no controls, and calls that do nothing.
#include <QString>
#include <cstdint>

class QAction;
class QWidget;

namespace pf {

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // The window itself (parent of dialogs, its place on the screen); null
    // while there is none.
    virtual QWidget* Window() { return nullptr; }
    // A control by its given name, an element of a control array as "Name(n)";
    // null when the window or the control does not exist.
    virtual QWidget* Ctl(const QString& name) { return nullptr; }
    // A menu item by its given name.
    virtual QAction* Menu(const QString& name) { return nullptr; }

    // The mode switcher.
    virtual void AreaSetupMode(int16_t request) {}
    // Marks palette button `button` and makes colour row `row` the drawing colour.
    virtual void SetupColorPicks(int16_t row, int16_t button) {}
    // The palette's tool variants (backward skating, skating with the puck,
    // cone or tire) shown as their preferences say.
    virtual void ApplyToolVariants() {}
    // The draw-mode picture and tip: free hand (1) or straight line (0).
    virtual void ShowDrawModeBox(int16_t freeHand) {}
    // Empties the sheet's 25 text boxes and the description, on the controls
    // and in what the sheet keeps for the slot.
    virtual void ClearSheetTexts() {}
    // A bank changed (code 1..5 of the bank-change messages).
    virtual void dbmessage(int16_t code, int16_t bank) {}
    virtual void Form_Resize() {}
    // Sizes the add-ins panel to the instruction box shown.
    virtual void SetAddInsSize() {}
    // The palette buttons show the palette table (gColorPicks) anew.
    virtual void PaintColorPicks() {}
    // The puck tools show pucks or rings, as the preference Puck_Ring asks.
    virtual void SetUpPuckRing() {}
    // A drill collection's item of the drill-collection menu was chosen.
    virtual void mnuDrillCollectSub_Click(const QString& caption) {}

    // The work-area layout.
    virtual void RedisplayWorkArea(int16_t full, int16_t keepDrillBoxCovered, int16_t rebuildSurface) {}
    virtual void ZoomInOutRink(int16_t zoomIn, int16_t redisplay) {}
    virtual void SetNumberOfSeqs(int16_t slot) {}
    virtual void CheckCatTitlPosi(int16_t slot) {}
    virtual void DisplayWorkSeq() {}
    virtual void SetDrillBoxOffset() {}
    virtual void ClearWA(int16_t flag) {}
    virtual void UpdateOpenWin() {}
    virtual void SetUpProperVersion() {}
    // Covers the sheet with its blank overlay, and takes it away.
    virtual void HideDrillBox() {}
    virtual void ShowDrillBox() {}
    // Shows on the controls what the sheet record says (drills/sheet_record.h).
    virtual void ShowSheetRecord() {}
    // Shows on a sheet text box ("tbText(n)" or "HeaderBox(n)") the font and
    // colour its sheet record holds, as the sheet shows fonts.
    virtual void ShowSheetText(const QString& control) {}
    // Opens one of the window's popup menus ("mnuRTFPopUp", "mnuFlexPopUp") at the pointer.
    virtual void ShowPopUpMenu(const QString& name) {}
    // Redraws the shown slot on the rink box (DisplayRinkThings).
    virtual void DisplayRinkThings(int16_t progress, int16_t redrawSurface, float baseScale) {}
    // The user's rink defaults applied to a drill just loaded into the slot.
    virtual void ApplyRinkDefaults(int16_t slot, int16_t redisplay) {}
    // Texts printed on the sheet itself (the placeholder of an empty section):
    // cleared, and one more line centred on the sheet with its top at y.
    virtual void ClsDrillBox() {}
    virtual void PrintOnDrillBox(const QString& text, int y, int pointSize) {}
    // Prints a text on the sheet's blank overlay at (x, y) pixels.
    virtual void PrintOnOverlay(int x, int y, const QString& fontName, int pointSize, const QString& text) {}
};

// The installed services, or the quiet set.
MainWindowServices& MainWindow();
// Installs the window's services; null puts the quiet set back.
void InstallMainWindowServices(MainWindowServices* services);

}  // namespace pf
