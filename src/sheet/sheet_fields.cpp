/*
 * Turns focus and key events of the sheet's boxes into changes of the active text, the line
 * spacing or the program's service settings. A field that gains the focus must pass the edit-mode
 * and tutorial tests before MakeActive records it in gTextTarget, and keys go through
 * EscAsRightPress, which marks the sheet typed. When a single-line field loses the focus, its
 * typed text is matched against the service words and RunServiceWord acts on the result. The row
 * kRowFreeText goes its own way: its focus opens the prompt of AskLineSpacing.
 */
#include "sheet/sheet_fields.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "editor/editor_state.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "sheet/service_words.h"
#include "sheet/sheet_text_boxes.h"
#include "sheet/text_format_panel.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

bool InImportReview() { return gEditState == c_ModeImport || gPractImportReview; }

// The texts of the spacing prompt, pieces joined as the window shows them.
QString SpacingPrompt() {
    // Language 1 is French and every other value gets English. The limits 10 and 30 are written
    // out in both texts, so a change of kLeastLineSpacing or kMostLineSpacing must be repeated
    // here.
    if (gLanguage == 1)
        return QString::fromUtf8("Vous ne pouvez modifier que la distance entre les lignes. Entrez, si vous "
                                 "le désirez, une nouvelle valeur(entre 10 et 30) pour la distance entre les lignes. ") +
               QChar(13) +
               QString::fromUtf8("Vous pouvez remettre la section Description en mode normal en choisissant "
                                 "'Description mode normal' sous le menu Outils.");
    return QString("You can only modify the distance between the lines. Enter, if you want, a new value "
                   "(between 10 and 30) for the distance between the lines. ") +
           QChar(13) +
           "You can put the Description section back in normal mode by selecting 'Description Normal mode' "
           "under the Tools menu.";
}

void EscAsRightPress(int16_t keyAscii) {
    if (keyAscii == 27) {
        View<SheetBoxView>().FocusSheet();
        RinkBox_MouseDown(1, 2, 0, 0, 0);
    }
    // Stands outside the test for 27 (Esc), so a lone Esc marks the sheet typed as well.
    MarkSheetTyped();
}

// Fields pass their index as target, header boxes their index plus kHeaderBoxTargetBase, so one
// number tells which box is active. The global is read again after ShowBoxActive: a target of 0,
// or a reset made meanwhile, leaves out ShowTextConfigStuff.
void MakeActive(const SheetTextBoxRef& box, int16_t target) {
    gTextTarget = target;
    View<SheetTextBoxView>().ShowBoxActive(box, true);
    if (gTextTarget != 0) ShowTextConfigStuff();
}

// The error report as a trapped error of the handler would show it, then a
// real run-time error that the handler's trap reports once more.
void TestErrorReport() {
    ReportError(MakeErrorInfo(0, QString()));
    GuardedStep([] { throw RunTimeError(20, "Resume without error"); });
}

void RunServiceWord(const ServiceWordAction& action) {
    switch (action.kind) {
    case ServiceWordAction::TraceOn: gDebugMode = 1; break;
    case ServiceWordAction::English: gLanguage = 2; break;
    case ServiceWordAction::French: gLanguage = 1; break;
    case ServiceWordAction::ReportTest: TestErrorReport(); break;
    case ServiceWordAction::TutorialStep:
        // A step the tutorial does not have is refused.
        if (action.step == 0) break;
        // A step equal to the count still starts; the first one above it just beeps.
        if (action.step > TutStepCount()) Beep();
        else TutStart(action.step);
        break;
    case ServiceWordAction::TutorialEditor: TutCreatStart(); break;
    case ServiceWordAction::None: break;
    }
}

}  // namespace

// The value is held within the limits while still a double, so the cast cannot overflow: 100000
// gives 30, 12.5 rounds to 12, and 3 gives 10.
int16_t ReadSpacingAnswer(const QString& answer) {
    const double value = std::nearbyint(ReadNumber(answer.trimmed()));
    return int16_t(std::clamp(value, double(kLeastLineSpacing), double(kMostLineSpacing)));
}

void AskLineSpacing() {
    ProcTrace trace("AskLineSpacing");
    // The spacing is kept in the font-size item of the free-text row. Only the proposed number is
    // clamped here: with 0 stored the prompt offers 10, and accepting that counts as a change
    // below.
    const int16_t spacing = std::clamp(gFieldInts[gCurrentSlot][kRowFreeText][kBoxFontSize], kLeastLineSpacing,
                                       kMostLineSpacing);
    const QString answer = InputBox(SpacingPrompt(),
                                    QString::fromUtf8(gLanguage == 1 ? "Description en mode lignes"
                                                                     : "Description is in Line mode"),
                                    QString::number(spacing));
    // The focus leaves the ruled box, so that the next click on it asks again.
    View<SheetBoxView>().FocusSheet();
    // An empty answer keeps the spacing and does not mark the sheet.
    if (answer.isEmpty()) return;
    const int16_t chosen = ReadSpacingAnswer(answer);
    // Compared before SetRuledSpacing runs, so that the former value is still the one tested. The
    // spacing is set and the work area redisplayed even when the number is the same.
    if (chosen != gFieldInts[gCurrentSlot][kRowFreeText][kBoxFontSize]) MarkSheetTyped();
    SetRuledSpacing(gCurrentSlot, chosen);
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
}

void tbText_GotFocus(int16_t Index) {
    ProcTrace trace("tbText_GotFocus");
    GuardedStep([&] {
        if (InImportReview() || gEditState == c_ModeNone) return;
        // Tested ahead of the tutorial check, so the prompt does not depend on it. The ruled box
        // is not made active, and this path sets no new gTextTarget.
        if (Index == kRowFreeText) {
            AskLineSpacing();
            return;
        }
        if (!CheckTutOK(83, 0)) {
            View<SheetBoxView>().FocusSheet();
            return;
        }
        // While drawing, a field cannot become the active text: the focus goes back to the rink.
        if (gEditState == c_ModeDrawing) {
            Beep();
            View<SheetRinkView>().FocusRink();
        } else {
            // Leaving the former text or mode has to come before MakeActive, which overwrites
            // gTextTarget with the new box.
            if (gEditState == c_ModePractice) CheckTextBoxExit();
            else MainWindow().AreaSetupMode(c_ModeIdle);
            MakeActive({SheetTextBoxRef::Field, Index}, Index);
        }
        if (gDebugMode != 0) AddSheetDebugLine();
    });
}

void tbText_KeyPress(int16_t Index, int16_t KeyAscii) {
    ProcTrace trace("tbText_KeyPress");
    GuardedStep([&] {
        const SheetTextBoxRef box{SheetTextBoxRef::Field, Index};
        // In a locked field even Esc does nothing.
        if (SheetBoxLocked(box)) return;
        EscAsRightPress(KeyAscii);
    });
}

void tbText_LostFocus(int16_t Index) {
    ProcTrace trace("tbText_LostFocus");
    GuardedStep([&] {
        // A refusal returns before TakeSheetBoxTyped, so no service word is run.
        if (!CheckTutOK(83, 0)) {
            View<SheetBoxView>().FocusSheet();
            return;
        }
        // The multi-line boxes (the description's and the ruled one) take no service words,
        // and a word acts only when the user typed it, never from a loaded drill.
        if (Index == kRowDescription || Index == kRowFreeText) return;
        const SheetTextBoxRef box{SheetTextBoxRef::Field, Index};
        if (!TakeSheetBoxTyped(box)) return;
        RunServiceWord(RecognizeServiceWord(SheetBoxText(box)));
    });
}

void HeaderBox_GotFocus(int16_t Index) {
    ProcTrace trace("HeaderBox_GotFocus");
    // A refusal here only returns: unlike in tbText_GotFocus, the focus is not sent back to the
    // sheet.
    if (!CheckTutOK(11, 0)) return;
    if (InImportReview()) return;
    CheckTextBoxExit();
    MakeActive({SheetTextBoxRef::Header, Index}, int16_t(Index + kHeaderBoxTargetBase));
}

void HeaderBox_KeyPress(int16_t Index, int16_t KeyAscii) {
    ProcTrace trace("HeaderBox_KeyPress");
    GuardedStep([&] { EscAsRightPress(KeyAscii); });
}

// Header boxes recognise no service words; leaving one is just traced.
void HeaderBox_LostFocus(int16_t Index) { ProcTrace trace("HeaderBox_LostFocus"); }

}  // namespace pf
