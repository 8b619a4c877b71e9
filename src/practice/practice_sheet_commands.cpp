/*
 * Carries out the practice sheet's commands on the section held in gCurrentSection. Apart from
 * HeadSectOn_Click and PractTitle_Click, the click handlers ask CheckTutOK before doing anything
 * else. Drill templates, and a drill about to be saved, pass through the slots from
 * kFirstReadingSlot on, so a template is read before the practice's own sections are altered.
 * Edits made here with a PracticeChange alter the layout, show the section and then call Keep,
 * whose false answer ends the handler before its final display step. The navigation handlers only
 * pass on to the next and previous section commands.
 */
#include "practice/practice_sheet_commands.h"

#include "workarea/rink_services.h"
#include "workarea/work_area_redisplay.h"
#include "banks/open_windows.h"
#include "banks/open_drill_windows.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "drills/drill_save.h"
#include "drills/drill_template.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/user_pref_values.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "practice/practice_header_box.h"
#include "practice/practice_command_words.h"
#include "practice/practice_navigation.h"
#include "practice/practice_sections.h"
#include "practice/practice_table_block.h"
#include "practice/practice_templates.h"
#include "practice/section_editing.h"
#include "sheet/description.h"
#include "sheet/text_target.h"
#include "templates/template_check.h"
#include "templates/template_pickers.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"

#include <QCoreApplication>

namespace pf {

namespace {

// The full redraw after a change of sections; HeadSectOn_Click makes its own call because it keeps
// the rink surface.
void Redisplay() { RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt); }

}  // namespace

void PractLoad_Click() {
    ProcTrace trace("PractLoad_Click");
    if (!CheckTutOK(70, 0)) return;
    GuardedStep([] {
        CheckTextBoxExit();
        int16_t kind = 0;
        OpenIsOpen(kind);
        // A kind of 1 to 4 moves the focus to the window already open, so a repeated click does
        // not reach OuvrirDrill; any other value, including the initial 0, does.
        if (kind >= 1 && kind <= 4) OpenWinFocus(kind);
        else OuvrirDrill();
    });
}

void PractLoadTempl_Click() {
    ProcTrace trace("PractLoadTempl_Click");
    if (!CheckTutOK(71, 0)) return;
    GuardedStep([] {
        CheckTextBoxExit();
        const QString chosen =
            TemplTransfer("Drill", Tr("Charger un patron d'exercice", "Load a drill Template"),
                          Tr("- Choisissez le patron d'exercice que vous désirez charger dans la séance "
                             "d'entraînement",
                             "- Select the empty drill template that you want to load in this section."),
                          Tr("Charger", "Load"));
        QCoreApplication::processEvents();
        // Nothing chosen, or a template that is not ready, ends the command through
        // TutCommandNotDone with the current section still in place, since it is replaced only in
        // the last step.
        if (chosen.isEmpty()) return TutCommandNotDone();
        const QString file = chosen + ".pft";
        HideDrillBox();
        if (!TemplateReadyForSheet(file, TemplateUse::NewSheet, kFirstReadingSlot)) return TutCommandNotDone();
        int16_t scratch = kFirstReadingSlot;
        // The template is completed in the reading slot first: opened, given the rink defaults,
        // made a single sequence. PlaceReadTemplateInSection must therefore come last.
        OpenDrillTempl(scratch, file, TemplateUse::NewSheet, false);
        ApplyRinkDefaults(kFirstReadingSlot, false);
        MakeSingleSequence(kFirstReadingSlot);
        PlaceReadTemplateInSection();
    });
}

void PlaceReadTemplateInSection() {
    ReplaceCurrentItem(1, {.oneSequence = true, .blankFillers = true, .namesInCells = true}, LoadTemplateWords());
}

namespace {

// The section of the sequence a section shows: itself for a sequence, the
// sequence it lies under for a covered section; 0 for a section that shows
// none (empty, blank, filler).
int16_t SequenceSectionOf(int16_t section) {
    int16_t s = section;
    // Two steps back are enough because a page has three sections, so a sequence covers at most
    // the two below it. With codes 1, 91, 91 in sections 4 to 6, section 6 steps to 5, then to 4,
    // and answers 4. A filler is not followed back and answers 0.
    for (int i = 0; i < 2 && s > 1 && SectCode(s) == kSectCovered; ++i) --s;
    const int16_t code = SectCode(s);
    return code >= kSectFirstSeq && code <= kSectLastSeqCode ? s : int16_t(0);
}

}  // namespace

// Puts one sequence onto another template: copies it to the reading slot, opens the template
// there, deletes the original and inserts the result at the place this leaves. A covered section
// stands for the sequence above it, so the command works from any section that sequence takes.
void TransferSectionSequence(const QString& file) {
    ProcTrace trace("TransferSectionSequence");
    const CommandWords words = TransferWords();
    const int16_t sequence = SequenceSectionOf(gCurrentSection);
    if (sequence == 0) {
        MsgBox(NothingToTransfer(), vbExclamation | vbOKOnly, words.title);
        return;
    }
    HideDrillBox();
    StoreDisplayedArray(gCurrentSlot);
    // Read before PractDelSeq removes the sequence, after which this section may hold another
    // code. It decides whether the insertion asks for blank fillers.
    const bool firstOfDrill = SectCode(sequence) == kSectFirstSeq;
    // Pairs with PasteSectHeader below: the section header is saved while its sequence is still in
    // the practice and pasted at the section where the new one lands.
    SaveSectHeader(sequence, false);
    // The sequence is laid onto the template in the reading slot; the practice
    // changes only once it has taken the template.
    MoveDrillFromToArray(sequence, kFirstReadingSlot);
    ClearArrays(94, 94, true);
    if (!TemplateReadyForSheet(file, TemplateUse::Transfer, kFirstReadingSlot)) return;
    if (!OpenDrillTempl(kFirstReadingSlot, file, TemplateUse::Transfer, false)) return;
    ApplyRinkDefaults(kFirstReadingSlot, true);
    PracticeChange change(words);
    // PractDelSeq answers the place for the insertion, and InsertCurrentDrill reports in first the
    // section it used. The later steps work on first, because the old sequence number need not be
    // valid any more.
    const int16_t at = PractDelSeq(change, sequence);
    int16_t first = 0;
    if (!InsertCurrentDrill(change, kFirstReadingSlot, 1, at, first,
                            {.oneSequence = true, .blankFillers = firstOfDrill, .namesInCells = true})) {
        change.Refuse(words.noRoom);
        return;
    }
    PasteSectHeader(first);
    ShowSection(first);
    if (!change.Keep()) return;
    ShowChangedSection(first);
}

void PractInsert_Click() {
    ProcTrace trace("PractInsert_Click");
    if (!CheckTutOK(69, 0)) return;
    GuardedStep([] {
        CheckTextBoxExit();
        // With the header on, section 1 belongs to it and nothing may come before it. From section
        // 2 on, or with the header off, the insertion goes ahead.
        if (gCurrentSection == 1 && gPractHeaderOn == 1) {
            MsgBox(Tr("Vous ne pouvez insérer de section avant l'entête d'une séance.",
                      "You can't insert a section before the practice header section."),
                   vbOKOnly, Tr("Enregistrer exercice", "Save drill"));
            return;
        }
        PractInsertSect(true);
    });
}

void PractRemove_Click() {
    ProcTrace trace("PractRemove_Click");
    if (!CheckTutOK(72, 0)) return;
    GuardedStep([] {
        CheckTextBoxExit();
        const QString title = Tr("Supprimer une section", "Remove a section");
        const QString question =
            Tr("Cette opération va complètement effacer cette section et " + kCr +
                   "la remplacer par la section suivante.  Voulez-vous continuer ?",
               "This action will remove the current section and its content " + kCr +
                   "and replace it by the next section.  Do you want to continue ?");
        // Asked before the PracticeChange exists, so cancelling leaves without a change having
        // been begun.
        if (MsgBox(question, vbOKCancel | vbQuestion, title) != vbOK) return;
        PracticeChange change({title, Tr("La section ne peut être supprimée.", "The section can't be removed."), {}});
        const int16_t s = DeleteCurrentSection(change, gCurrentSection);
        change.Write();
        ShowSection(s);
        // The header ends with what section 1 held, before the sheet shows section 1 again.
        if (gCurrentSection == 1) EndPracticeHeader();
        // The practice is marked changed only after Keep has answered true, so a removal that was
        // not kept does not set the mark.
        if (!change.Keep()) return;
        MarkPracticeChanged();
        Redisplay();
    });
}

// Gathers the whole drill around the current section, starting at its first sequence, into
// consecutive reading slots and hands these to SaveDrill. The user can therefore save from any
// section of the drill, not just its first.
void PractSaveDrill_Click() {
    ProcTrace trace("PractSaveDrill_Click");
    if (!CheckTutOK(143, 0)) return;
    if (PractSectEmpty(gCurrentSection)) {
        Beep();
        return;
    }
    if (gCurrentSection == 1 && gPractHeaderOn == 1) {
        MsgBox(Tr("Impossible d'enregistrer l'entête d'une séance dans la banque d'exercices.",
                  "Impossible to save the practice header as a drill in your drill bank."),
               vbOKOnly, Tr("Enregistrer exercice", "Save drill"));
        return;
    }
    int16_t shown = gCurrentSection;
    // Comes before the copying below, so that the copies take what the sheet shows.
    StoreDisplayedArray(shown);
    int16_t s = 0;
    GetFirstDrillSection(gCurrentSection, s);
    if (s == 0) {
        Beep();
        return;
    }
    SelectSection(s);
    // Clears nine slots, not just those about to be filled, so that a short drill is not followed
    // by sequences left from an earlier read.
    ClearArrays(kFirstReadingSlot, kFirstReadingSlot + 8, true);
    // The stored count is held to 1..kMaxSequences: a count of 0 still copies one sequence, and
    // too large a count cannot run the loop past that limit.
    const int n = std::clamp<int>(gFieldInts[s][0][kHeaderSequences], 1, kMaxSequences);
    for (int k = 0; k < n && s <= kMaxSections; ++k) {
        // Finds the next sequence by skipping up to two sections that start none. With codes 1,
        // 91, 91, 2 in sections 4 to 7, the first pass takes 4 and moves on to 5; the second looks
        // at 5, 6 and 7 and takes 7. The upper bound keeps the search inside the practice.
        for (int16_t c = s; c <= std::min<int16_t>(int16_t(s + 2), kMaxSections); ++c) {
            const int16_t code = SectCode(c);
            if (code >= 1 && code <= 9) {
                s = c;
                break;
            }
        }
        int16_t target = int16_t(kFirstReadingSlot + k);
        MoveDrillFromToArray(s, target, {.allRows = false});
        ++s;
    }
    SelectSequence(1);
    ShowSection(gCurrentSection);
    HideDrillBox();
    Redisplay();
    int16_t first = kFirstReadingSlot;
    SaveDrill(first, {.confirm = true});
    UpdateOpenWin();
}

void PractHeaderBut_Click() {
    ProcTrace trace("PractHeaderBut_Click");
    if (!CheckTutOK(134, 0)) return;
    if (gCurrentSection != 1) {
        MsgBox(Tr("Vous pouvez charger un entête de séance d'entraînement seulement " + kCr +
                      "dans la première section de la première page de cette séance.",
                  "You can only load a practice plan header in the first section " + kCr +
                      "of the first page of this practice plan."),
               vbInformation, Tr("Entête de séance...", "Practice header..."));
        return;
    }
    const QString chosen = GetPractHeader();
    if (chosen.isEmpty()) return;
    const QString file = chosen + ".pft";
    // The template is read before section 1 goes, so a template that cannot be
    // read leaves the practice as it was.
    PracticeTemplate header;
    if (!ReadPractTemplate(file, true, header)) return;
    const int16_t size = GetPractHeaderSize(file);
    const CommandWords words = PracticeHeaderWords();
    PracticeChange change(words);
    // The old section 1 leaves the layout before the header block goes in at the front, so the
    // header replaces it instead of pushing it down.
    DeleteCurrentSection(change, 1);
    // A header of more than a third of a page takes the whole first page.
    std::vector<int16_t> codes{header.section1Code};
    // Size 1 inserts section1Code alone; size 2 inserts section1Code, 92, 92, which fills sections
    // 1 to 3.
    if (size >= 2) codes.insert(codes.end(), {kSectFiller, kSectFiller});
    if (!change.Layout().Insert(0, {HeaderBlock(codes, false)}, true)) {
        change.Refuse(words.noRoom);
        return;
    }
    change.Write();
    // Follows Write, so the template's header content goes into a section 1 that already has its
    // new layout.
    ApplyPractTemplateContent(header, PractTemplUse::HeaderOnly);
    ShowSection(1);
    if (!change.Keep()) return;
    // Remembered only once the change is kept, and only in practice mode, so a refused header does
    // not become the last template used.
    if (gEditState == c_ModePractice) gLastPractTemplate = file;
    ApplyPracticeTable();
    MarkPracticeChanged();
    Redisplay();
    Redisplay();
}

void Section_Click(int16_t index) {
    ProcTrace trace("Section_Click");
    if (!CheckTutOK(138, 0)) return;
    int16_t p = CalcSectNum(gCurrentSection);
    if (p < index) {
        // The position is worked out again after the first step because one step may move more
        // than one section. Going from position 1 to 3, a first step that lands on 2 is followed
        // by another, while one that lands on 3 is not. A click on the current position moves
        // nothing.
        NextSectBut_Click();
        p = CalcSectNum(gCurrentSection);
        if (p < index) NextSectBut_Click();
    } else if (p > index) {
        PrevSectBut_Click();
        p = CalcSectNum(gCurrentSection);
        if (p > index) PrevSectBut_Click();
    }
}

void LeftArrow_Click() {
    ProcTrace trace("LeftArrow_Click");
    if (CheckTutOK(139, 0)) PrevSectBut_Click();
}

void RightArrow_Click() {
    ProcTrace trace("RightArrow_Click");
    if (CheckTutOK(139, 0)) NextSectBut_Click();
}

void HeadSectOn_Click(bool ticked) {
    ProcTrace trace("HeadSectOn_Click");
    // While the flag is set a click is ignored, so the tick can change without the header rows
    // being shown or hidden.
    if (gIgnoreHeadSectClick != 0) return;
    ShowSectionHeaderRows(ticked);
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Kept);
}

void PractTitle_Click() {}

}  // namespace pf
