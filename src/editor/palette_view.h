#pragma once
// The drawing palette of the main window as the editor and the preferences
// drive it (a typed view, core/views.h): the palette's focus, the rink-text
// entry, the tool sample and its drag picture, the modify button, the goal
// orientation picker and the twelve colour buttons. Until the main window
// installs it there is no palette: the answers are empty and the calls do
// nothing.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace pf {

// Where the tool sample stands in the palette (ModeBox) and the left edge and
// width of the frame behind it (ModeBoxBack), in the palette's pixels.
struct ToolSamplePlace {
    QRect box;
    int frameLeft = 0, frameWidth = 0;
    int pixelRatio = 1;  // pixels a point of the sample's screen
};

class PaletteView {
public:
    virtual ~PaletteView() = default;
    // The palette takes the keys (ButtonBox).
    virtual void FocusPalette() {}

    // The rink-text entry (Text1): its text, and its font, the one a new rink
    // text takes; no font without a window.
    virtual QString RinkText() { return QString(); }
    virtual std::optional<QFont> RinkTextFont() { return std::nullopt; }
    virtual void SetRinkTextFont(const QFont& font) {}
    virtual void SetRinkTextColour(int red, int green, int blue) {}
    virtual void ClearRinkText() {}

    // The tool sample: where it stands, hidden while it is drawn anew, then
    // put at its place with its picture, which the drag picture (OLEPicture)
    // copies; whether it is shown is the mode's.
    virtual std::optional<ToolSamplePlace> ToolSample() { return std::nullopt; }
    virtual void HideToolSample() {}
    virtual void SetToolSample(const QRect& box, const QImage& picture) {}

    // The button that modifies the selection (ModSelection).
    virtual void ShowModifyButton(bool shown) {}

    // The goal orientation picker: shown with its close button; its frame
    // hidden (the close button goes with the next mode); whether its label is
    // shown; goal picture `goal` framed as the pointer is over it (1 left,
    // 2 right, 3 top, 4 bottom; another number frames none).
    virtual void ShowGoalPicker() {}
    virtual void HideGoalPickerFrame() {}
    virtual bool GoalPickerShown() { return false; }
    virtual void MarkGoalPicture(int goal) {}

    // Marks palette button `button` and makes colour row `row` the drawing colour.
    virtual void SetupColorPicks(int16_t row, int16_t button) {}
    // The palette buttons show the palette table (gUserPrefs.ColorPicks) anew.
    virtual void PaintColorPicks() {}
    // The draw-mode picture and tip: free hand or straight line.
    virtual void ShowDrawModeBox(bool freeHand) {}
};

}  // namespace pf
