#include "practice/section_editing.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "drills/drill_display.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "practice/practice_sections.h"
#include "practice/section_layout.h"
#include "practice/section_table.h"
#include "sheet/description.h"
#include "model/slot_shown.h"

#include <algorithm>

namespace pf {

namespace {

QString InsertTitle() { return Tr("Insérer une section", "Insert a section"); }

bool HeaderOn() { return gPractHeaderOn == 1; }

// Where blocks put in at a section go: in front of the block that starts
// there, behind a block that the section is a part of.
int InsertionPoint(const SectionLayout& layout, int16_t section) {
    const int at = layout.BlockAt(section);
    return layout.FirstSectionOf(at) == section ? at : at + 1;
}

void Write(const SectionLayout& layout) {
    StoreSections table;
    WriteLaidSections(table, layout.Laid());
}

// The sequences of the drill of slots scratch.., as blocks to put in.
std::vector<SectionBlock> DrillBlocks(int16_t scratch, int16_t n) {
    std::vector<SectionBlock> blocks;
    for (int16_t k = 0; k < n; ++k) {
        const int16_t size = gFieldInts[scratch + k][0][kHeaderSize];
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

// The practice with the drill put in at the current section, or false when it
// does not fit.
bool LayDrill(SectionLayout& layout, int16_t scratch, int16_t n, bool blankFillers) {
    return layout.Insert(InsertionPoint(layout, gCurrentSection), DrillBlocks(scratch, n), blankFillers);
}

int16_t SequencesToPlace(int16_t scratch, int16_t row, bool oneSequence) {
    if (oneSequence) return 1;
    int16_t n = 0;
    if (row >= 0 && row < int(gDrillIndex.size())) n = ReadInt16(gDrillIndex[row][kIndexSequences]);
    if (n == 0) n = gFieldInts[scratch][0][kHeaderSequences];
    return std::clamp<int16_t>(n, 1, kMaxSequences);
}

}  // namespace

void PractRemoveSection(int16_t first, int16_t count, int16_t match) {
    ProcTrace trace("PractRemoveSection");
    StoreSections table;
    RemoveSections(table, first, count, match);
}

bool PractInsertSect(bool ask, int16_t& count, int16_t& pageBound) {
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
    // Behind a block of two or three sections, as many are opened, so that
    // what is pushed keeps its place on the page where it can.
    ShadowSections shadow;
    OpenSections(shadow, cs, count, pageBound);
    SectionLayout layout(StoreSections{}, HeaderOn());
    std::vector<SectionBlock> opened(size_t(std::max<int16_t>(count, 1)));
    for (size_t k = 1; k < opened.size(); ++k) opened[k].kind = BlockKind::Blank, opened[k].code = kSectBlank;
    const bool fits = layout.Insert(InsertionPoint(layout, cs), opened, true);
    if (fits) Write(layout);
    MarkPracticeChanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    return fits;
}

void DeleteCurrentSection(int16_t& first, ItemRemoval how) {
    ProcTrace trace("DeleteCurrentSection");
    GetFirstDrillSection(gCurrentSection, first);
    SectionLayout layout(StoreSections{}, HeaderOn());
    const int16_t page = int16_t(3 * (CalcPageNum(gCurrentSection) - 1) + 1);
    bool pageHoldsSequence = false;
    for (int16_t s = page; s <= page + 2; ++s) {
        const int16_t code = SectCode(s);
        if (code >= 1 && code <= kSectLastSeqCode) pageHoldsSequence = true;
    }
    if (how == ItemRemoval::FreePageAsWhole && !pageHoldsSequence && SectSize(int16_t(page + 3)) == 4) {
        if (layout.Remove(layout.BlockAt(page), layout.BlockAt(int16_t(page + 2)))) Write(layout);
        first = gCurrentSection;
        return;
    }
    if (first != 0) SelectSection(first);
    else first = gCurrentSection;
    // The item owns every block behind it up to the next empty section or drill.
    const int from = layout.BlockAt(gCurrentSection);
    int to = from;
    while (to + 1 < layout.Blocks()) {
        const int16_t code = layout.Block(to + 1).code;
        if (code == kSectEmpty || code == kSectFirstSeq) break;
        ++to;
    }
    if (layout.Remove(from, to)) Write(layout);
}

void PractDelSeq(int16_t& first) {
    ProcTrace trace("PractDelSeq");
    int16_t isFirst = 0;
    GetFirstSeqSection(gCurrentSection, first, isFirst);
    SectionLayout layout(StoreSections{}, HeaderOn());
    int from = layout.BlockAt(gCurrentSection), to = from;
    if (first == 0) {
        first = gCurrentSection;
    } else {
        // The sequence goes with the fillers behind it and the fillers and
        // blanks ahead of it.
        while (to + 1 < layout.Blocks() && layout.Block(to + 1).kind == BlockKind::Filler) ++to;
        while (from > 0 && (layout.Block(from - 1).kind == BlockKind::Filler ||
                            layout.Block(from - 1).kind == BlockKind::Blank))
            --from;
    }
    SelectSection(layout.FirstSectionOf(from));
    if (layout.Remove(from, to)) Write(layout);
}

bool DrillFitsAtCurrentSection(int16_t scratch, int16_t sequences, bool blankFillers) {
    SectionLayout layout(StoreSections{}, HeaderOn());
    return LayDrill(layout, scratch, sequences, blankFillers);
}

bool InsertCurrentDrill(int16_t scratch, int16_t row, int16_t& first, DrillInsertion how) {
    ProcTrace trace("InsertCurrentDrill");
    const int16_t n = SequencesToPlace(scratch, row, how.oneSequence);
    SectionLayout layout(StoreSections{}, HeaderOn());
    if (!LayDrill(layout, scratch, n, how.blankFillers)) {
        MsgBox(Tr("Cet exercice ne peut être placé ici : ses séquences dépasseraient la dernière section "
                  "de la séance (section 30).",
                  "This drill can't be placed here: its sequences would go past the last section of the "
                  "practice (section 30)."),
               vbExclamation, Tr("Charger un exercice", "Load a drill"));
        first = gCurrentSection;
        return false;
    }
    Write(layout);
    first = layout.SectionOfAdded(0);
    int16_t behind = first;
    for (int k = 0; layout.SectionOfAdded(k) != 0; ++k) {
        const int16_t cs = layout.SectionOfAdded(k);
        const SectionBlock& b = layout.Block(layout.BlockAt(cs));
        SelectSlot(cs);
        int16_t row = cs;
        DisplayDrill(row, b.sequence, {.keepCover = true, .alreadyRead = true, .namesInCells = how.namesInCells});
        for (int16_t c = 1; c < b.span; ++c) SetSectCode(int16_t(cs + c), kSectCovered);
        behind = int16_t(cs + b.span);
    }
    SelectSection(std::min<int16_t>(behind, kMaxSections));
    return true;
}

void SaveSectHeader(int16_t section, bool fromScreen) {
    ProcTrace trace("SaveSectHeader");
    const int c = kSectHeaderClipboard;
    for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) {
        gFieldInts[c][r] = gFieldInts[section][r];
        gFieldStrs[c][r] = gFieldStrs[section][r];
        gFieldRules[c][r] = gFieldRules[section][r];
        if (!fromScreen) continue;
        if (const std::optional<QString> caption = View<SheetTextBoxView>().FieldCaption(r))
            gFieldStrs[c][r][kLabelCaption] = *caption;
        if (const std::optional<QString> text = View<SheetTextBoxView>().BoxText({SheetTextBoxRef::Field, r}))
            gFieldStrs[c][r][kFieldText] = *text;
    }
}

void SaveReplacedSectHeader(int16_t section) {
    if (section == 1 && HeaderOn()) SaveSectHeader(kMaxSections, false);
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

void KeepSectionLayout() {
    SectionLayout layout(StoreSections{}, HeaderOn());
    Write(layout);
}

void ShowChangedSection(int16_t section) {
    ShowSection(section);
    MarkPracticeChanged();
    MarkDescriptionUnchanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace pf
