#pragma once
// The drawing palette of the main window as the editor and the preferences
// reach it (a typed view, core/views.h): the palette box, the rink-text entry,
// the tool sample and its drag picture, the modify button, the goal
// orientation picker and the twelve colour buttons. The main window installs
// it; until then every control is null and the calls do nothing.
#include <cstdint>

class QLabel;
class QLineEdit;
class QWidget;

namespace pf {

class PictureBox;

class PaletteView {
public:
    virtual ~PaletteView() = default;
    virtual QWidget* ButtonBox() { return nullptr; }
    virtual QLineEdit* RinkTextEntry() { return nullptr; }  // Text1
    virtual PictureBox* ToolSample() { return nullptr; }    // ModeBox
    virtual QWidget* ToolSampleBack() { return nullptr; }   // ModeBoxBack
    virtual PictureBox* DragPicture() { return nullptr; }   // OLEPicture
    virtual QWidget* ModifyButton() { return nullptr; }     // ModSelection
    // The goal orientation picker: its frame, close button, label and the
    // pictures of the four goals (1 left, 2 right, 3 top, 4 bottom).
    virtual QWidget* OrientationPanel() { return nullptr; }  // OrientationSelect
    virtual QWidget* OrientationClose() { return nullptr; }  // OrientationX
    virtual QLabel* OrientationLabel() { return nullptr; }
    virtual QLabel* OrientationImage(int goal) { return nullptr; }

    // Marks palette button `button` and makes colour row `row` the drawing colour.
    virtual void SetupColorPicks(int16_t row, int16_t button) {}
    // The palette buttons show the palette table (gColorPicks) anew.
    virtual void PaintColorPicks() {}
    // The draw-mode picture and tip: free hand or straight line.
    virtual void ShowDrawModeBox(bool freeHand) {}
};

}  // namespace pf
