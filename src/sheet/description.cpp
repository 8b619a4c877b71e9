/*
 * Handles typing, menu commands and focus for the description box, and swaps that box for a locked
 * field of underscores and back. Each editing command changes the text through DescriptionView and
 * then calls RTFModified, which sets gDescChanged and marks the practice or the drill according to
 * gEditState. Taking the focus makes the description the current text target, which the format
 * panel follows. The swap works by showing one of two sheet fields and hiding the other, then
 * redisplaying the work area from those settings.
 */
#include "sheet/description.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "app/help_links.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/drill_changes.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_text_boxes.h"
#include "sheet/text_format_panel.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pf {

int16_t gDescChanged = 0;

void MarkDescriptionChanged() { gDescChanged = 1; }
void MarkDescriptionUnchanged() { gDescChanged = 0; }

namespace {

// Field 19, the lines-only form of the description.
constexpr SheetTextBoxRef kRuledBox{SheetTextBoxRef::Field, kRowFreeText};

// The states in which RTF1_GotFocus leaves the description inactive.
bool ReviewOrCollection() {
    return gEditState == c_ModeImport || gPractImportReview || gCollectInfoShown;
}

// Null while no application object exists, since the clipboard belongs to it; callers test the
// result before use.
QClipboard* Clipboard() { return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr; }

void SetDescLineCaption(bool linesOnly) {
    MainWindow().SetMenuCaption(WindowMenu::DescLine, DescLineCaption(linesOnly, gLanguage, QString()));
}

void ShowField(int16_t field, int16_t shown) { ShowSheetField(gCurrentSlot, field, shown); }

// Returns false on a cancel, before anything has changed. Otherwise the two fields trade places
// (-1 shows a field, 0 hides it) before the redisplay, which lays the sheet out from them.
bool BackToNormalForm() {
    const QString question =
        gLanguage == 1
            ? QString::fromUtf8("Voulez-vous retirer les lignes de la section Description et la remettre en mode normal ?")
            : QString("Do you want to remove the lines from the Description section and put it back into normal mode ?");
    if (MsgBox(question, vbOKCancel | vbInformation) != vbOK) return false;
    ShowField(kRowDescription, -1);
    ShowField(kRowFreeText, 0);
    MarkSheetTyped();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    View<SheetTextBoxView>().LockBox(kRuledBox, true);
    SetDescLineCaption(false);
    return true;
}

bool ConfirmLinesOnly() {
    const QString question =
        gLanguage == 1
            ? QString::fromUtf8("Cette action va remplacer le contenu de la section Description "
                                "par des lignes horizontales. Aucun texte ne peut être ajouté à cette section en mode ligne. "
                                "Lorsque imprimé ces lignes pourront servir pour écrire du texte manuellement. ") +
                  QChar(13) +
                  QString::fromUtf8("Vous serez en mesure, si vous le désirez, de remettre la section Description "
                                    "en mode normal de la même façon.")
            : QString("The action will replace the content of the Description area by horizontal lines. "
                      "No text can be added while the section is in this mode."
                      "When printed these lines can be used to manually write text in the section.") +
                  QChar(13) + "You will be able to put the Description section in normal mode using the same menu option.";
    return MsgBox(question, vbOKCancel | vbInformation) == vbOK;
}

// An empty answer gives kLeastLineSpacing, not the 14 that the box proposes. It does not stop the
// command: ConfirmLinesOnly is the only place to back out.
int16_t AskFirstSpacing() {
    const QString prompt =
        gLanguage == 1
            ? QString::fromUtf8("Entrez une valeur pour la distance désirée entre les lignes (un chiffre entre 10 et 30).")
            : QString("Enter a value for the distance between the lines (a number between 10 and 30).");
    const QString answer = InputBox(prompt, " ", "14");
    return answer.isEmpty() ? kLeastLineSpacing : ReadSpacingAnswer(answer);
}

// The ruled box takes the description's place, in a plain black font whose
// size is the distance between the lines.
void BuildRuledBox(int16_t spacing) { MakeRuledBox(gCurrentSlot, spacing, LinesOnlyText()); }

// Field 10 is hidden, both in the slot and on screen, before the ruled box is built in its place.
// The box is locked after its text is set, so the underscores cannot be typed over.
void ToLinesOnlyForm() {
    if (!ConfirmLinesOnly()) return;
    const int16_t spacing = AskFirstSpacing();
    ShowField(kRowDescription, 0);
    View<DescriptionView>().HideDescription();
    BuildRuledBox(spacing);
    View<SheetTextBoxView>().ShowBoxActive(kRuledBox, false);
    View<SheetTextBoxView>().SetBoxText(kRuledBox, LinesOnlyText());
    View<SheetTextBoxView>().LockBox(kRuledBox, true);
    MarkSheetTyped();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    SetDescLineCaption(true);
}

}  // namespace

QString LinesOnlyText() {
    const QString line = QString(50, '_');
    // 50 underscores four times make 200, then 400 for eight and 800 for the returned sixteen.
    const QString four = line + line + line + line;
    const QString eight = four + four;
    return eight + eight;
}

void RTFModified() {
    MarkDescriptionChanged();
    if (gEditState == c_ModePractice) MarkPracticeChanged();
    else if (gEditState != c_ModeImport) MarkDrillChanged(gCurrentSlot);
}

// Tab is typed in the description; the instruction box tells how to leave it.
QString DescriptionKeysHint() {
    return Tr("- Dans la Description, la touche Tab insère une tabulation : Ctrl+Tab passe à la case suivante, "
              "Ctrl+Maj+Tab à la précédente.",
              "- In the Description, the Tab key types a tab: Ctrl+Tab moves to the next box, "
              "Ctrl+Shift+Tab to the previous one.");
}

// Activates the description when the focus arrives. Practice mode is kept, while other editing
// modes are first turned into idle mode; drawing mode only beeps, and c_ModeNone does nothing.
void RTF1_GotFocus() {
    ProcTrace trace("RTF1_GotFocus");
    GuardedStep([] {
        // Focus that arrives while gDescTrackChanges is off is ignored, like the text changes in
        // RTF1_Change.
        if (ReviewOrCollection() || !gDescTrackChanges) return;
        if (!CheckTutOK(82, 0)) {
            View<SheetBoxView>().FocusSheet();
            return;
        }
        // The text edited until now is finished before gTextTarget moves to the description.
        CheckTextBoxExit();
        const auto activate = [] {
            View<DescriptionView>().ShowDescriptionActive(true);
            gTextTarget = kDescriptionTarget;
            ShowInstruction(DescriptionKeysHint());
        };
        switch (gEditState) {
        case c_ModeNone: break;
        case c_ModeDrawing: Beep(); break;
        case c_ModePractice: activate(); break;
        default:
            MainWindow().AreaSetupMode(c_ModeIdle);
            activate();
            break;
        }
        // Tested again because two of the cases above do not call activate, so there may be no
        // text target to show settings for.
        if (gTextTarget != 0) ShowTextConfigStuff();
        if (gDebugMode != 0) AddSheetDebugLine();
    });
}

void RTF1_Change() {
    ProcTrace trace("RTF1_Change");
    // Key 0 stands for no particular key: it is not Escape, so RTF1_KeyPress goes on to mark the
    // change unless the box is locked. With tracking off, a change of the text marks nothing.
    if (gDescTrackChanges) RTF1_KeyPress(0);
}

void RTF1_KeyPress(int16_t KeyAscii) {
    ProcTrace trace("RTF1_KeyPress");
    GuardedStep([&] {
        // A locked description ignores every key here, Escape included.
        if (View<DescriptionView>().DescriptionLocked()) return;
        // Escape (27) hands the focus back to the sheet and returns early, so leaving the box does
        // not count as a change.
        if (KeyAscii == 27) {
            View<SheetBoxView>().FocusSheet();
            RinkBox_MouseDown(1, 2, 0, 0, 0);
            return;
        }
        RTFModified();
    });
}

void RTF1_MouseDown(int16_t Button, int16_t, float, float) {
    if (!CheckTutOK(82, 0)) {
        View<SheetBoxView>().FocusSheet();
        return;
    }
    // Only button 2 opens the menu, and not during an import review, which keeps the editing
    // commands out of reach there.
    if (gEditState == c_ModeImport || gPractImportReview || Button != 2) return;
    MainWindow().ShowPopUpMenu(PopUpMenu::Description);
}

void RTF1_SelChange() {
    ProcTrace trace("RTF1_SelChange");
    if (!CheckTutOK(82, 0)) {
        View<SheetBoxView>().FocusSheet();
        return;
    }
    // The format panel is refreshed on each move of the selection, so that it shows the look of
    // the text now selected.
    if (gEditState != c_ModeImport && !gPractImportReview && gTextTarget != 0) ShowTextConfigStuff();
}

void mnuRTFUndo_Click() {
    View<DescriptionView>().UndoDescription();
    RTFModified();
}

// Copying changes nothing, so it marks nothing.
void mnuRTFCopy_Click() {
    ProcTrace trace("mnuRTFCopy_Click");
    const std::optional<QString> selected = View<DescriptionView>().DescriptionSelection();
    // Without a selection the clipboard keeps its earlier content.
    if (selected && Clipboard()) Clipboard()->setText(*selected);
}

void mnuRTFCut_Click() {
    ProcTrace trace("mnuRTFCut_Click");
    if (const std::optional<QString> selected = View<DescriptionView>().DescriptionSelection()) {
        if (Clipboard()) Clipboard()->setText(*selected);
        View<DescriptionView>().ReplaceDescriptionSelection(QString());
    }
    RTFModified();
}

void mnuRTFPaste_Click() {
    ProcTrace trace("mnuRTFPaste_Click");
    // Only the plain text of the clipboard is taken, so formatting copied from elsewhere is not
    // carried over.
    if (Clipboard()) View<DescriptionView>().ReplaceDescriptionSelection(Clipboard()->text());
    RTFModified();
}

void mnuRtfDelete_Click() {
    ProcTrace trace("mnuRtfDelete_Click");
    View<DescriptionView>().ReplaceDescriptionSelection(QString());
    RTFModified();
}

void mnuRTFFont_Click() {
    ProcTrace trace("mnuRTFFont_Click");
    // Kept before the dialog opens and put back after the restyling, so a font change leaves the
    // edit state as it found it.
    const EditState keptState = gEditState;
    const std::optional<SelectionLook> shown = View<DescriptionView>().DescriptionLook();
    // The dialog starts from the look of the selection; when there is none to read, it does not
    // open.
    if (!shown) return;
    FontChoice choice;
    choice.minSize = 6;
    choice.maxSize = 40;
    choice.bold = shown->bold;
    choice.italic = shown->italic;
    choice.underline = shown->underline;
    choice.strikeThru = shown->strikeThru;
    choice.name = shown->fontName;
    choice.size = shown->size;
    choice.color = shown->color;
    // A cancel changes nothing.
    if (!ChooseTextFont(choice)) return;
    SelectionLook chosen;
    chosen.bold = *choice.bold;
    chosen.italic = *choice.italic;
    chosen.underline = *choice.underline;
    chosen.strikeThru = *choice.strikeThru;
    // An empty name is not copied, so chosen keeps the initial font name of a SelectionLook.
    if (!choice.name->isEmpty()) chosen.fontName = *choice.name;
    // A size of 0 becomes 8 points; other sizes pass unchanged, for example 12 stays 12.
    chosen.size = *choice.size == 0 ? 8 : *choice.size;
    chosen.color = *choice.color;
    View<DescriptionView>().RestyleDescription(chosen);
    // Marked before the edit state is restored, because RTFModified chooses between practice and
    // drill by gEditState.
    GuardedStep([] { RTFModified(); });
    RestoreEditState(keptState);
}

void mnuDescLine_Click() {
    ProcTrace trace("mnuDescLine_Click");
    if (!CheckTutOK(24, 0)) return;
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
    // Whether the ruled box is shown decides the direction of the switch; no separate flag is
    // kept. With neither box shown there is nothing to convert, hence the beep below.
    if (View<SheetTextBoxView>().BoxShown(kRuledBox)) {
        BackToNormalForm();
        return;
    }
    if (!View<DescriptionView>().DescriptionShown()) {
        Beep();
        return;
    }
    ToLinesOnlyForm();
}

}  // namespace pf
