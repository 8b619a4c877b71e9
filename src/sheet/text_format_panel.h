#pragma once
// The text-format panel TextConfigFrame: a font list, a size box with its
// up-down control, three style boxes and a colour list, applied to whichever
// text is active (gTextTarget): the description's selection, a sheet field, a
// header box, a practice table cell in its editor, or the rink text in Text1.
#include "sheet/sheet_view.h"

#include <QString>
#include <array>
#include <cstdint>

namespace pf {

// The 16 text colours of the panel, entries 1..16, 0x00BBGGRR.
extern std::array<int32_t, 17> gTextColors;

// While one lives, ShowTextConfigStuff writes the font list's text: a font
// chosen then is not applied.
class TextPanelFilling {
public:
    TextPanelFilling();
    ~TextPanelFilling();
    TextPanelFilling(const TextPanelFilling&) = delete;
    TextPanelFilling& operator=(const TextPanelFilling&) = delete;
};

// Fills and shows the panel for the active sheet text, in the sheet layout.
void ShowTextConfigStuff();

// A press on a style box; answers whether the box keeps its own toggle (the
// rink text) or was set by the handler.
bool StyleBox_MouseDown(TextStyle style);
void Bold_MouseDown();
void FontList_Click();
void TextColorCombo_Click();
void TextConfgExit_Click();
// The key-down of a control of the panel, passed to the rink.
void TextPanel_KeyDown(int16_t KeyCode, int16_t Shift);

// After a change of a rink text being modified: the drill changed, the rink
// redrawn with the selection marks.
void RinkTextRefresh();
// The font name of the rink text in Text1 as the drill stores it: the text's
// own stored name while Text1 shows that font, otherwise Text1's font.
QString Text1FontName();

}  // namespace pf
