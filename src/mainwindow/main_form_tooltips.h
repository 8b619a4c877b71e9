#pragma once
// Tooltips of the main window in French and English, and the tooltip pairs that
// the mode switcher sets for each mode.
#include <QString>
#include <cstdint>
#include <vector>

namespace pf {

// `control` is a control name ("LineSelect(4)") or "Toolbar1(n)" for button n.
struct TooltipText {
    const char* control;
    const char* french;
    const char* english;
};
const std::vector<TooltipText>& TooltipTexts();
// The tooltip of a control in a language; "" when it has none. Controls that
// carry another control's tooltip (WorkImg, RinkLogoBut(1)) answer it too.
QString ControlTooltip(const QString& control, int16_t language);

// Toolbar buttons 1, 2, 4 and 5 in drill editing and in practice mode.
struct ModeTooltip {
    int button;
    const char* drillFrench;
    const char* drillEnglish;
    const char* practiceFrench;
    const char* practiceEnglish;
};
const std::vector<ModeTooltip>& ModeTooltips();

// The hints of the modes, 1 to 19, in the language in force: lines joined by CR LF.
QString ModeHint(int number);
constexpr int kModeHintCount = 19;

}  // namespace pf
