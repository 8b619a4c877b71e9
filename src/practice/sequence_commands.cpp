/*
 * Steps through, inserts, copies, pastes, deletes, clears and loads the sequences of the drill in
 * the work area. A drill takes nine slots in a row from the one FirstOfDrill answers; a slot is
 * empty when the content field in its row 0 is 0, and the first slot also holds the count of
 * sequences. Inserting and deleting shift whole slots, so they correct the count and then renumber
 * before the sheet is redrawn.
 */
#include "practice/sequence_commands.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/rink_services.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "workarea/work_area_state.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "drills/drill_template.h"
#include "drills/sheet_display.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/preference_store.h"
#include "model/timed_wait.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "practice/practice_header_box.h"
#include "practice/practice_navigation.h"
#include "render/rink_convert.h"
#include "render/store_slots.h"
#include "sheet/description.h"
#include "templates/template_check.h"
#include "templates/template_pickers.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"

#include <QCoreApplication>
#include <QWidget>

namespace pf {

namespace {

int16_t FirstOfDrill() {
    int16_t f = gCurrentSlot;
    GoToSeq1(gCurrentSlot, f);
    return f;
}

void NormalSize() {
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
}

void Redisplay(DrillBoxAfter drillBox = DrillBoxAfter::Shown) { RedisplayWorkArea(SheetRefill::Full(), drillBox, RinkSurface::Rebuilt); }

void Move(int16_t source, int16_t target, bool withHeader) {
    MoveDrillFromToArray(source, target, {.header = withHeader});
}

// Every slot of the drill gets its place in the drill as its sequence number.
void NumberSequences(int16_t f) {
    // A count of 0 numbers nothing, and a count that is too high is held at kSequencesPerDrill so
    // the loop stays within the drill.
    const int16_t count = std::clamp<int16_t>(gFieldInts[f][0][kHeaderSequences], 0, kSequencesPerDrill);
    for (int16_t k = 0; k < count; ++k) gFieldInts[f + k][0][kHeaderContent] = int16_t(k + 1);
}

void Info(const QString& text, const QString& title) { MsgBox(text, vbInformation, title); }

QString EmptySequence() { return Tr("La séquence est vide !", "The sequence is empty!"); }

// Shows sequence c + step, keeping the sheet covered until a zoom is restored.
void StepSequence(int16_t step) {
    const int16_t zoomed = gZoomedIn;
    const int16_t c = gCurrentSlot;
    HoldDrillBox(true);
    if (zoomed != 0) ZoomInOutRink(RinkZoom::Out, true);
    HideDrillBox();
    int16_t shown = c;
    // Stored under the old slot before ShowWorkAreaSlot moves on to the next one.
    StoreDisplayedArray(shown);
    ShowWorkAreaSlot(int16_t(c + step));
    DisplayWorkSeq();
    HideDrillBox();
    // When zoomed, the sheet is redrawn while the box is still held, and the hold ends just before
    // zooming in. Unzoomed, the hold has to end before Redisplay, which is the call meant to leave
    // the box shown.
    if (zoomed != 0) {
        Redisplay();
        HoldDrillBox(false);
        ZoomInOutRink(RinkZoom::In, true);
    } else {
        HoldDrillBox(false);
        Redisplay();
    }
    CheckSequenceState();
}

}  // namespace

void WorkImg_MouseDown(int16_t index) {
    ProcTrace trace("WorkImg_Click");
    if (!CheckTutOK(145, 0) || index < 1 || index > kWorkAreaCount) return;
    HideDrillBox();
    NormalSize();
    MainWindow().AreaSetupMode(c_ModeIdle);
    QCoreApplication::processEvents();
    HideDrillBox();
    // Read after processEvents, so that a pending event that changes the slot is taken into
    // account.
    int16_t shown = gCurrentSlot;
    StoreDisplayedArray(shown);
    SelectWorkArea(index);
    ShowWorkAreaSlot(WorkAreaSequenceSlot(index, 1));
    DisplayWorkSeq();
    HideDrillBox();
    Redisplay();
    CheckSequenceState();
}

void DrillSequenceUpDown_DownClick() {
    ProcTrace trace("DrillSequenceUpDown_DownClick");
    if (!CheckTutOK(134, 0)) return;
    if (gCurrentSlot - 1 < FirstOfDrill()) {
        Beep();
        return;
    }
    StepSequence(-1);
}

void DrillSequenceUpDown_UpClick() {
    ProcTrace trace("DrillSequenceUpDown_UpClick");
    if (!CheckTutOK(134, 0)) return;
    const int16_t c = gCurrentSlot;
    // An empty sequence ends the stepping: the slot behind the last sequence can be reached, to be
    // filled, but not the one after it.
    if (gFieldInts[c][0][kHeaderContent] == 0) {
        showSectionEmpy(c, true);
        Beep();
        return;
    }
    // The ninth slot is the last: from f + 7 the step goes through, from f + 8 it beeps.
    if (c + 1 > FirstOfDrill() + 8) {
        Beep();
        return;
    }
    StepSequence(1);
}

void mnuSeqInsert_Click() {
    ProcTrace trace("mnuSeqInsert_Click");
    if (!CheckTutOK(133, 0)) return;
    const int16_t c = gCurrentSlot, f = FirstOfDrill();
    const QString title = Tr("Insérer une séquence...", "Insert a sequence...");
    if (gFieldInts[c][0][kHeaderContent] == 0) return Info(EmptySequence(), title);
    if (c == f)
        return Info(Tr("Vous ne pouvez insérer une séquence avant la première séquence.",
                       "You can't insert a sequence before the first sequence."),
                    title);
    // The shift below overwrites the ninth slot, so it must be empty.
    if (gFieldInts[f + 8][0][kHeaderContent] != 0)
        return Info(Tr("Vous ne pouvez plus ajouter de séquence à cet exercice.",
                       "You can't add any more sequences to this drill."),
                    title);
    NormalSize();
    HideDrillBox();
    // Back to front, so that each slot is copied before it is overwritten. With c = f + 6 the
    // moves are f + 7 to f + 8, then f + 6 to f + 7. No move writes to slot c, so its rink and
    // texts are cleared afterwards to make it the new sequence.
    for (int16_t d = int16_t(f + 8); d >= c + 1; --d) Move(int16_t(d - 1), d, true);
    gFieldInts[f][0][kHeaderSequences] = int16_t(std::min<int>(gFieldInts[f][0][kHeaderSequences] + 1, kSequencesPerDrill));
    // Has to follow the raised count, since only that many slots are numbered and the last
    // sequence would be missed.
    NumberSequences(f);
    EraseRink(c);
    for (int row = 1; row <= kFieldRows; ++row) gFieldStrs[c][row][kFieldText].clear();
    MarkDrillChanged(f);
    MainWindow().AreaSetupMode(c_ModeIdle);
    Redisplay();
    DisplayWorkSeq();
    CheckSequenceState();
}

void mnuCopySeq_Click() {
    ProcTrace trace("mnuCopySeq_Click");
    if (!CheckTutOK(137, 0)) return;
    NormalSize();
    if (gFieldInts[gCurrentSlot][0][kHeaderContent] == 0)
        return Info(EmptySequence(), Tr("Copier séquence...", "Copy sequence..."));
    // The header goes along, because the paste tells from the clipboard's content field whether
    // there is anything to paste.
    Move(gCurrentSlot, kSequenceClipboard, true);
    HideDrillBox();
    PracticeWait(200);
    ShowDrillBox();
}

void mnuPasteSeq_Click() {
    ProcTrace trace("mnuPasteSeq_Click");
    if (!CheckTutOK(139, 0)) return;
    NormalSize();
    if (gFieldInts[kSequenceClipboard][0][kHeaderContent] == 0)
        return Info(Tr("Il n'y a aucune séquence d'exercice à coller.", "There is no drill sequence to paste."),
                    "Coller séquence");
    HideDrillBox();
    // Leaves the header behind, unlike the copy. An empty target is not refused, so a paste can
    // fill the slot behind the last sequence; SetNumberOfSeqs therefore runs after the move. The
    // clipboard is not cleared here.
    Move(kSequenceClipboard, gCurrentSlot, false);
    CheckCatTitlPosi(gCurrentSlot);
    SetNumberOfSeqs(gCurrentSlot);
    PracticeWait(200);
    ShowDrillBox();
    Redisplay();
    CheckSequenceState();
}

void mnuSeqClear_Click() {
    ProcTrace trace("mnuSeqClear_Click");
    if (!CheckTutOK(140, 0)) return;
    NormalSize();
    const int16_t c = gCurrentSlot, f = FirstOfDrill();
    const QString title = Tr("Supprimer séquence...", "Delete sequence...");
    if (gFieldInts[c][0][kHeaderContent] == 0) return Info(EmptySequence(), title);
    if (c == f)
        return Info(Tr("Vous ne pouvez supprimer la première séquence d'un exercice.",
                       "You can't delete the first sequence of a drill."),
                    title);
    NormalSize();
    HideDrillBox();
    // Front to back, the reverse of inserting. With c = f + 6, slot f + 7 goes to f + 6 and f + 8
    // to f + 7. No move writes to f + 8, so ClearArrays empties it below.
    for (int16_t d = c; d <= f + 7; ++d) Move(int16_t(d + 1), d, true);
    gFieldInts[f][0][kHeaderSequences] = int16_t(std::max(gFieldInts[f][0][kHeaderSequences] - 1, 1));
    NumberSequences(f);
    ClearArrays(f + 8, f + 8, true);
    MarkDrillChanged(f);
    MainWindow().AreaSetupMode(c_ModeIdle);
    Redisplay(DrillBoxAfter::KeptCovered);
    DisplayWorkSeq();
    PracticeWait(200);
    ShowDrillBox();
    CheckSequenceState();
}

void mnuWAClear_Click() {
    ProcTrace trace("mnuWAClear_Click");
    if (!CheckTutOK(142, 0)) return;
    NormalSize();
    // Starts at 0, so anything but a 1 set by CheckDrillChanged leaves the work area as it is.
    int16_t answer = 0;
    CheckDrillChanged(answer, gCurrentSlot, 1);
    if (answer != 1) return;
    NormalSize();
    ClearWA(ClearedSequences::AllNine);
    DisplayWorkSeq();
    HideDrillBox();
    Redisplay();
    CheckSequenceState();
}

void LoadDrillInSeq_Click() {
    ProcTrace trace("LoadDrillInSeq_Click");
    // The window kind, the opened and keep settings and the list's position are read before the
    // quick list borrows them, and are put back after ShowQuickSequenceLoad. Whether a window is
    // open must be asked before CloseOpenWin.
    const int16_t kind = gOpenWinKind;
    int16_t open = 0;
    OpenIsOpen(open);
    int16_t keep = 1;
    GetOnePref("OpenWinKeep", keep, 1);
    CloseOpenWin();
    QCoreApplication::processEvents();
    float left = 0, top = 0;
    GetOpenWinPos(kOuvrirListAll, left, top);
    // The quick list opens under the sheet.
    const QSize twips = MainWindow().TwipsPerPixel();
    // Pixels become twips: at 15 twips a pixel, a window at y = 100 puts the list at 1500 + 2000 =
    // 3500. Without a window geometry the saved position stands.
    if (const QRect window = MainWindow().Geometry(); !window.isNull())
        SaveOpenWinPos(kOuvrirListAll,
                       float(View<SheetBoxView>().SheetLeft() * twips.width() + window.x() * twips.width()),
                       float(window.y() * twips.height() + 2000));
    SaveOnePref("OpenWinKeep", 0);
    ApplyRinkLogo(StoreSlot(gWorkAreaSlot), StoreSlot(FirstOfDrill()));
    Redisplay();
    ShowQuickSequenceLoad();
    gOpenWinKind = kind;
    SaveOpenWinPos(kOuvrirListAll, left, top);
    SaveOnePref("OpenWinOpened", open);
    SaveOnePref("OpenWinKeep", keep);
    OpenWinOpened();
    CheckSequenceState();
}

QString ChooseDrillTemplate() {
    const QString chosen = ShowTemplateStart(MainWindow().Window(), kTemplKindDrill);
    QCoreApplication::processEvents();
    return chosen;
}

void LoadTemplInSeq_Click() {
    ProcTrace trace("LoadTemplInSeq_Click");
    LoadTemplateInSequence(ChooseDrillTemplate());
}

void LoadTemplateInSequence(const QString& chosen) {
    // An empty name counts as no template picked, and the drill is not marked changed.
    if (chosen.isEmpty()) return;
    MainWindow().AreaSetupMode(c_ModeIdle);
    const int16_t f = FirstOfDrill();
    MarkDrillChanged(f);
    MarkDescriptionUnchanged();
    // The name is expected without its extension, which is added here.
    const QString file = chosen + ".pft";
    HideDrillBox();
    int16_t slot = gWorkAreaSlot;
    if (!TemplateReadyForSheet(file, TemplateUse::NewSheet, slot)) return;
    if (!OpenDrillTempl(slot, file, TemplateUse::NewSheet, false)) return;
    ApplyRinkDefaults(gWorkAreaSlot, false);
    CheckCatTitlPosi(gWorkAreaSlot);
    ApplyRinkLogo(StoreSlot(gWorkAreaSlot), StoreSlot(f));
    Redisplay();
    ResizeRink();
    DisplayWorkSeq();
    CheckSequenceState();
}

}  // namespace pf
