#pragma once
// What only the main window can do or knows, as the code below it asks for
// it: the window itself as a parent, its place on the screen, its activation
// and focus, whether it is active, its scale and twips a pixel,
// the mode switch, the bank-change messages, its size, the
// add-ins panel, the captions of its menu items, the drill-collection menu,
// its popup menus, the drill count and the debug box. Controls are reached through the typed views of the
// subsystems (core/views.h), the work-area layout in src/workarea/ directly.
// The main window installs its services at start-up; until then, and in tests
// that run without a window, a quiet set answers: no window, calls that do
// nothing.
#include "core/edit_state_fwd.h"

#include <QRect>
#include <QString>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <optional>

class QWidget;

namespace pf {

// Menu items whose caption lower code changes.
enum class WindowMenu { DescLine, FlexCellResize };
// The window's popup menus.
enum class PopUpMenu { Description, PracticeTable };

// The main window's normal rectangle, in pixels: the corner of its frame and
// the size of its inside, the place a maximized window goes back to.
struct WindowPlacement {
    QRect normal;
    bool maximized = false;
};

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // The window itself, as the parent of dialogs and of the windows kept
    // beside it; null while there is none. What else lower code needs of it
    // is asked of the operations below.
    virtual QWidget* Window() { return nullptr; }
    // Its place on the screen: the corner of its frame and the size of its
    // inside; empty while there is none.
    virtual QRect Geometry() { return {}; }
    // Its outer rectangle on the screen, title bar and border included.
    virtual QRect FrameGeometry() { return {}; }
    // The band of its menu bar and toolbar on the screen, above its controls;
    // empty while it is not shown.
    virtual QRect CommandBand() { return {}; }
    // Makes it the active window; Focus gives it the keyboard focus too.
    virtual void Activate() {}
    virtual void Focus() {}
    // Its normal rectangle and state (none while there is no window), and a
    // placement to take: maximized ones show maximized over that rectangle.
    virtual std::optional<WindowPlacement> Placement() { return std::nullopt; }
    virtual void Place(const WindowPlacement& placement) {}
    // Whether the window is the active window.
    virtual bool IsActive() { return false; }
    // The window's outer width over its coordinate width.
    virtual float Scale() { return 1.0f; }
    // Twips a screen pixel across and down.
    virtual QSize TwipsPerPixel() { return {15, 15}; }
    // The mode switcher.
    virtual void AreaSetupMode(EditState request) {}
    // A bank changed (code 1..5 of the bank-change messages).
    virtual void dbmessage(int16_t code, int16_t bank) {}
    virtual void Form_Resize() {}
    // Sizes the add-ins panel to the instruction box shown.
    virtual void SetAddInsSize() {}
    virtual void SetMenuCaption(WindowMenu item, const QString& caption) {}
    // The drill-collection menu lists these items, one a collection, and is
    // shown or hidden.
    virtual void ShowDrillCollections(const QStringList& captions, bool shown) {}
    virtual bool DrillCollectionsShown() { return false; }
    // Opens a popup menu at the pointer.
    virtual void ShowPopUpMenu(PopUpMenu menu) {}
    // Rebuilds the template menu of toolbar button 1 from the template list.
    virtual void AreaTemplateMenu() {}
    // Shows the count of drills of the bank shown, in the box beside the bank list.
    virtual void ShowDrillCount(const QString& count) {}
    // Appends a line to the debug box the window shows in the diagnostic mode.
    virtual void AppendDebugLine(const QString& line) {}
};

// The installed services, or the quiet set.
MainWindowServices& MainWindow();
// Installs the window's services; null puts the quiet set back.
void InstallMainWindowServices(MainWindowServices* services);

}  // namespace pf
