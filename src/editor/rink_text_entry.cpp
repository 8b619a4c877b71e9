// Typing a rink text: the text object open for modification takes the words
// of Text1 letter by letter and the rink follows.
#include "editor/rink_text_entry.h"

#include "editor/editor_state.h"

#include "core/call_trace.h"
#include "core/error_report.h"

namespace pf {

void Text1_Change(const QString& text) {
    ProcTrace trace("Text1_Change");
    if (gEditState != c_ModeModifyObject) return;
    const auto& o = gObjects[gCurrentSlot][gSelectedNo];
    const int16_t t = o[kObjTextNo];
    if (o[kObjType] != kObjText || t < 1 || t > kMaxObjectTexts) return;
    GuardedStep([&] {
        auto& record = gObjectTexts[gCurrentSlot][t];
        record[kTextBody] = text;
        MarkSlotModified();
        RemoveHighlight();
        // The redraw drops a text object without words; the one being typed
        // stays, so the words typed next still have their object.
        const auto kept = gObjects[gCurrentSlot][gSelectedNo];
        const QString fontName = record[kTextFontName];
        RedrawRink();
        if (text.isEmpty()) {
            gObjects[gCurrentSlot][gSelectedNo] = kept;
            record[kTextFontName] = fontName;
        }
        HighlightSelected(gEditState, gSelectedNo, false);
    });
}

void Text1_KeyDown(int16_t keyCode, int16_t) {
    ProcTrace trace("Text1_KeyDown");
    if (keyCode == 27) RinkBox_MouseDown(1, 2, 0, 0, 0);
}

}  // namespace pf
