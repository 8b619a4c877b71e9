/*
 * Opens, deletes and replaces sections of the practice and carries section headers through a
 * clipboard slot. The edits rearrange blocks in the SectionLayout of a PracticeChange;
 * DeleteCurrentSection and PractDelSeq stop there, while InsertCurrentDrill also writes the change
 * and displays the drill. Calling Keep is left to whoever created the change. ReplaceCurrentItem
 * chains these steps: it saves the header, deletes, inserts, pastes the header and keeps.
 * LayOutReadPractice sends a practice just read through the same layout and writes it only when
 * the layout had to be mended.
 */
#include "practice/section_editing.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "drills/drill_display.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "practice/practice_sections.h"
#include "practice/section_table.h"
#include "sheet/description.h"
#include "model/slot_shown.h"

#include <algorithm>

namespace pf {

namespace {

QString InsertTitle() { return Tr("Insérer une section", "Insert a section"); }

bool IsSequenceCode(int16_t code) { return code >= kSectFirstSeq && code <= kSectLastSeqCode; }

// Where blocks put in at a section go: in front of the block that starts
// there, behind a block that the section is a part of.
int InsertionPoint(const SectionLayout& layout, int16_t section) {
    // For a block over sections 4 to 6, section 4 gives the block's own index and sections 5 and 6
    // the index after it, so that a block is not split.
    const int at = layout.BlockAt(section);
    return layout.FirstSectionOf(at) == section ? at : at + 1;
}

// The first section of the item the section shows, the section itself for an
// empty or blank one: back over covered sections, fillers and later
// sequences to a first sequence.
int16_t ItemStart(const SectionLayout& layout, int16_t section) {
    const int16_t code = layout.CodeAt(section);
    if (code == kSectEmpty || code == kSectBlank) return section;
    for (int16_t s = section; s >= 1; --s) {
        const int16_t c = layout.CodeAt(s);
        if (c == kSectFirstSeq || c == kSectEmpty || c == kSectBlank) return s;
    }
    return section;
}

// The sequences of the drill of slots scratch.., as blocks to put in.
std::vector<SectionBlock> DrillBlocks(int16_t scratch, int16_t n) {
    std::vector<SectionBlock> blocks;
    for (int16_t k = 0; k < n; ++k) {
        const int16_t size = gFieldInts[scratch + k][0][kHeaderSize];
        // A sequence whose size is outside 0 to 4 gets no block, yet the others keep their number
        // k: with sizes 2, 7 and 1 the two blocks carry sequences 0 and 2, and InsertCurrentDrill
        // displays the right ones.
        if (size < 0 || size > 4) continue;
        SectionBlock b;
        b.kind = BlockKind::Sequence;
        b.code = gFieldInts[scratch + k][0][kHeaderContent];
        b.span = SectionsOfSize(size);
        b.taken = 0;
        b.sequence = k;
        blocks.push_back(b);
    }
    return blocks;
}

// The index row is asked first, then the header row of the first scratch slot. A row outside the
// index, such as -1, goes directly to the header, and a 0 there still places one sequence.
int16_t SequencesToPlace(int16_t scratch, int16_t row, bool oneSequence) {
    if (oneSequence) return 1;
    int16_t n = 0;
    if (row >= 0 && row < int(gDrillIndex.size())) n = ReadInt16(gDrillIndex[row][kIndexSequences]);
    if (n == 0) n = gFieldInts[scratch][0][kHeaderSequences];
    return std::clamp<int16_t>(n, 1, kMaxSequences);
}

// How many sections Insert section opens at cs: one, but two when a block of
// two sections stands behind before the free room that takes them, three for
// a page-sized one, so that what is pushed keeps its place on its page.
int16_t SectionsToOpen(const SectionLayout& layout, int16_t cs) {
    // run counts the sections in a row, up to h, that can take what is pushed, and the search ends
    // once it equals count. If that never happens, the count reached by section 30 stands.
    int16_t count = 1, run = 0;
    bool pageBound = false;
    for (int16_t h = cs; h <= kMaxSections; ++h) {
        // Once a block of several sections has to move, the free room has to lie within one page.
        // With cs 2, single sequences in 2 and 3, a page-sized one over 4 to 6 and free sections 7
        // to 9, count becomes 3 at section 4, run starts over at 7 and reaches 3 at 9, so three
        // sections are opened.
        if (pageBound && CalcSectNum(h) == 1) run = 0;
        const SectionBlock& b = layout.Block(layout.BlockAt(h));
        const bool starts = layout.FirstSectionOf(layout.BlockAt(h)) == h;
        if (layout.CodeAt(h) > kSectLastSeqCode) {
            ++run;
        } else if (starts && (b.kind == BlockKind::Sequence || b.kind == BlockKind::Header)) {
            run = 0;
            if (b.span > 1) {
                count = std::max<int16_t>(count, b.span);
                pageBound = true;
            }
        } else {
            run = b.free ? int16_t(run + 1) : int16_t(0);
        }
        if (run == count) break;
    }
    return count;
}

CommandWords InsertWords() {
    return {InsertTitle(), Tr("La section ne peut être insérée ici.", "The section can't be inserted here."), {}};
}

}  // namespace

// With ask false the questions and the check on the code are left out; the limit at the last
// section holds either way. A refusal or a cancel returns before the PracticeChange exists, so
// nothing has begun.
bool PractInsertSect(bool ask) {
    ProcTrace trace("PractInsertSect");
    const int16_t cs = gCurrentSection;
    const int16_t code = SectCode(cs);
    if (ask && code != kSectEmpty && code != kSectFirstSeq && code != kSectBlank) {
        MsgBox(Tr("Vous ne pouvez insérer une nouvelle section entre deux séquences du même exercice",
                  "You can't insert a new section between 2 sequences of the same drill."),
               vbExclamation, InsertTitle());
        return false;
    }
    if (cs >= kMaxSections) {
        Beep();
        return false;
    }
    if (ask) {
        const QString question =
            Tr("Cette opération va insérer une section vide à l'endroit de la présente section " + kCr +
                   "et reculer cette section et les sections suivantes.  Voulez-vous continuer ?",
               "This action will add a page section at the current location " + kCr +
                   "and push back this section and the ones that follow. Do you want to continue ?");
        if (MsgBox(question, vbOKCancel | vbQuestion, InsertTitle()) != vbOK) return false;
        if (SectCode(kMaxSections) != 0) {
            const QString warning =
                Tr("La dernière section de cette séance n'est pas vide." + kCr +
                       "Si vous continuez le contenu de la dernière section va être perdu." + kCr +
                       "Voulez-vous continuer ?",
                   "The last section of this practice is not empty." + kCr +
                       "If you continue the content of the last section will be lost." + kCr +
                       "Do you want to continue ?");
            if (MsgBox(warning, vbOKCancel | vbExclamation, InsertTitle()) != vbOK) return false;
        }
    }
    PracticeChange change(InsertWords());
    SectionLayout& layout = change.Layout();
    // Three sections to open become one empty section followed by two blanks.
    std::vector<SectionBlock> opened(size_t(SectionsToOpen(layout, cs)), GapBlock(kSectBlank));
    opened.front() = GapBlock(kSectEmpty);
    // Without room behind up to section 30 nothing is opened.
    const bool fits = layout.Insert(InsertionPoint(layout, cs), opened, true);
    if (fits) change.Write();
    if (!change.Keep()) return false;
    MarkPracticeChanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    return fits;
}

// Takes blocks out of the layout alone and returns the section where the gap began, which
// ReplaceCurrentItem hands to InsertCurrentDrill as the place for the new drill.
int16_t DeleteCurrentSection(PracticeChange& change, int16_t section, ItemRemoval how) {
    ProcTrace trace("DeleteCurrentSection");
    SectionLayout& layout = change.Layout();
    const int16_t page = int16_t(3 * (CalcPageNum(section) - 1) + 1);
    bool pageHoldsSequence = false;
    for (int16_t s = page; s <= page + 2; ++s) pageHoldsSequence = pageHoldsSequence || IsSequenceCode(layout.CodeAt(s));
    const int pageSized = layout.BlockAt(int16_t(page + 3));
    const bool pageSizedBehind = layout.FirstSectionOf(pageSized) == page + 3 &&
                                 layout.Block(pageSized).kind == BlockKind::Sequence &&
                                 layout.Block(pageSized).span == kSectionsPerPage;
    // The whole page goes only if none of its three sections holds a sequence and a three-section
    // sequence starts right behind it. If that one covers sections 7 to 9, removing 4 to 6 brings
    // it to 4.
    if (how == ItemRemoval::FreePageAsWhole && !pageHoldsSequence && pageSizedBehind) {
        // The page-sized sequence comes to the page's first section, the one shown.
        layout.Remove(layout.BlockAt(page), layout.BlockAt(int16_t(page + 2)));
        return page;
    }
    const int16_t first = ItemStart(layout, section);
    // The item owns every block behind it up to the next empty section or drill.
    const int from = layout.BlockAt(first);
    // Later sequences, fillers and blanks go with the item. For first sequence, second sequence,
    // blank, first sequence, the first three blocks are removed and the search stops at the
    // fourth.
    int to = from;
    while (to + 1 < layout.Blocks()) {
        const int16_t code = layout.Block(to + 1).code;
        if (code == kSectEmpty || code == kSectFirstSeq) break;
        ++to;
    }
    layout.Remove(from, to);
    return first;
}

// Removes one sequence, not its whole drill; for an empty or blank section just that block goes.
int16_t PractDelSeq(PracticeChange& change, int16_t section) {
    ProcTrace trace("PractDelSeq");
    SectionLayout& layout = change.Layout();
    int from = layout.BlockAt(section), to = from;
    const int16_t code = layout.CodeAt(section);
    if (code != kSectEmpty && code != kSectBlank) {
        // The sequence goes with the fillers behind it and the fillers and
        // blanks ahead of it.
        while (to + 1 < layout.Blocks() && layout.Block(to + 1).kind == BlockKind::Filler) ++to;
        // Blanks are taken ahead but not behind: from blank, filler, sequence, filler, blank the
        // first four blocks go.
        while (from > 0 && (layout.Block(from - 1).kind == BlockKind::Filler ||
                            layout.Block(from - 1).kind == BlockKind::Blank))
            --from;
    }
    // Asked before Remove, since the same block indices can mean other blocks afterwards.
    const int16_t first = layout.FirstSectionOf(from);
    layout.Remove(from, to);
    return first;
}

bool InsertCurrentDrill(PracticeChange& change, int16_t scratch, int16_t row, int16_t section, int16_t& first,
                        DrillInsertion how) {
    ProcTrace trace("InsertCurrentDrill");
    const int16_t n = SequencesToPlace(scratch, row, how.oneSequence);
    SectionLayout& layout = change.Layout();
    // If the blocks don't fit, the function ends here with nothing written, and first keeps the
    // caller's value.
    if (!layout.Insert(InsertionPoint(layout, section), DrillBlocks(scratch, n), how.blankFillers)) return false;
    struct Placed {
        int16_t section, sequence;
    };
    std::vector<Placed> placed;
    int16_t behind = section;
    for (int k = 0; layout.SectionOfAdded(k) != 0; ++k) {
        const int16_t cs = layout.SectionOfAdded(k);
        const SectionBlock& b = layout.Block(layout.BlockAt(cs));
        placed.push_back({cs, b.sequence});
        // behind ends as the section after the last block placed: a block of two at 29 gives 31,
        // which is held to 30 for the selection.
        behind = int16_t(cs + b.span);
    }
    change.Write();
    for (const Placed& p : placed) {
        SelectSlot(p.section);
        int16_t at = p.section;
        DisplayDrill(at, p.sequence, {.keepCover = true, .alreadyRead = true, .namesInCells = how.namesInCells});
    }
    first = placed.empty() ? section : placed.front().section;
    SelectSection(std::min<int16_t>(behind, kMaxSections));
    return true;
}

bool ReplaceCurrentItem(int16_t row, DrillInsertion how, const CommandWords& words) {
    PracticeChange change(words);
    const int16_t target = ItemStart(change.Layout(), gCurrentSection);
    // The old header has to be saved before the layout is changed and written; it is pasted once
    // first tells where the new drill landed.
    SaveReplacedSectHeader(target);
    const int16_t at = DeleteCurrentSection(change, target, ItemRemoval::ItemOnly);
    int16_t first = 0;
    if (!InsertCurrentDrill(change, kFirstReadingSlot, row, at, first, how)) return change.Refuse(words.noRoom);
    PasteSectHeader(first);
    ShowSection(first);
    if (!change.Keep()) return false;
    ShowChangedSection(first);
    return true;
}

void SaveSectHeader(int16_t section, bool fromScreen) {
    ProcTrace trace("SaveSectHeader");
    const int c = kSectHeaderClipboard;
    for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) {
        gFieldInts[c][r] = gFieldInts[section][r];
        gFieldStrs[c][r] = gFieldStrs[section][r];
        gFieldRules[c][r] = gFieldRules[section][r];
        // From the screen, the caption and text in the boxes replace the stored ones just copied;
        // where the view has no value, the stored one stays.
        if (!fromScreen) continue;
        if (const std::optional<QString> caption = View<SheetTextBoxView>().FieldCaption(r))
            gFieldStrs[c][r][kLabelCaption] = *caption;
        if (const std::optional<QString> text = View<SheetTextBoxView>().BoxText({SheetTextBoxRef::Field, r}))
            gFieldStrs[c][r][kFieldText] = *text;
    }
}

void SaveReplacedSectHeader(int16_t section) {
    // With the practice header on, section 1 takes the header rows of section 30 instead.
    // Elsewhere the boxes are read only for the current section, as they show no other.
    if (section == 1 && gPractHeaderOn == 1) SaveSectHeader(kMaxSections, false);
    else SaveSectHeader(section, section == gCurrentSection);
}

void PasteSectHeader(int16_t section) {
    ProcTrace trace("PasteSectHeader");
    const int c = kSectHeaderClipboard;
    for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) {
        gFieldInts[section][r] = gFieldInts[c][r];
        gFieldStrs[section][r] = gFieldStrs[c][r];
        gFieldRules[section][r] = gFieldRules[c][r];
    }
}

ReadLayout LayOutReadPractice() {
    PracticeChange change({Tr("Séance d'entraînement", "Practice"),
                           Tr("La séance ne peut être disposée sur ses pages.", "The practice can't be laid out on its pages."),
                           {}});
    const SectionLayout& layout = change.Layout();
    // Dropped matters only for a mended layout. A practice that needed no mending is not written
    // back.
    const ReadLayout how = !layout.Mended()  ? ReadLayout::AsSaved
                           : layout.Dropped() ? ReadLayout::CutAtSectionThirty
                                              : ReadLayout::LaidAnew;
    if (how != ReadLayout::AsSaved) change.Write();
    change.Keep(ShownSection::NotYetShown);
    return how;
}

// Silent for a practice laid out as saved; the sentence on section 30 is added only when something
// was dropped.
void TellPracticeLaidOutAnew(ReadLayout how) {
    if (how == ReadLayout::AsSaved) return;
    QString text = Tr("Certaines sections de cette séance d'entraînement n'étaient pas placées comme le programme les "
                      "place ; elles ont été replacées en changeant le moins possible.",
                      "Some sections of this practice were not laid out as the program lays them out; they were put "
                      "right with the least change.");
    if (how == ReadLayout::CutAtSectionThirty)
        text += " " + Tr("Ce qui ne tenait pas avant la fin de la section 30 a été laissé de côté.",
                         "What did not fit before the end of section 30 was left out.");
    MsgBox(text + kCr + Tr("Vérifiez la séance avant de l'enregistrer.", "Check the practice before you save it."),
           vbInformation, Tr("Séance d'entraînement", "Practice"));
}

// In ReplaceCurrentItem this is the last step, reached only after Keep has agreed: the practice
// then counts as changed, the description does not.
void ShowChangedSection(int16_t section) {
    ShowSection(section);
    MarkPracticeChanged();
    MarkDescriptionUnchanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace pf
