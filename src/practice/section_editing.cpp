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
#include "practice/section_table.h"
#include "sheet/description.h"
#include "model/slot_shown.h"

#include <algorithm>

namespace pf {

namespace {

QString InsertTitle() { return Tr("Insérer une section", "Insert a section"); }

// What InsertCurrentDrill needs of the sections: opening room and placing one
// sequence, on the store or on a shadow copy.
class DrillPlacement {
public:
    virtual ~DrillPlacement() = default;
    virtual SectionTable& Table() = 0;
    // Room for count sections at cs: opened there, or, where nothing can be
    // opened, a section that holds nothing of its own (the last section has
    // nothing behind it to push back, and takes a drill like the others).
    bool Open(int16_t cs, int16_t count, int16_t pageBound) {
        if (cs > kMaxSections) return false;
        if (cs < kMaxSections && OpenSections(cs, count, pageBound)) return true;
        const int16_t code = Table().Code(cs);
        return count == 1 && (code == kSectEmpty || code > kSectLastSeqCode);
    }
    virtual void Place(int16_t k, int16_t cs) = 0;

protected:
    // Opens count sections at cs; false when nothing could be opened.
    virtual bool OpenSections(int16_t cs, int16_t& count, int16_t& pageBound) = 0;
};

class StorePlacement : public DrillPlacement {
public:
    StorePlacement(int16_t scratch, bool namesInCells) : scratch_(scratch), names_(namesInCells) {}
    SectionTable& Table() override { return table_; }
    void Place(int16_t k, int16_t cs) override {
        SelectSlot(cs);
        int16_t row = cs;
        DisplayDrill(row, k, {.keepCover = true, .alreadyRead = true, .namesInCells = names_});
        (void)scratch_;
    }

protected:
    bool OpenSections(int16_t cs, int16_t& count, int16_t& pageBound) override {
        SelectSection(cs);
        return PractInsertSect(false, count, pageBound);
    }

private:
    StoreSections table_;
    int16_t scratch_;
    bool names_;
};

// The same steps on a copy of the codes and sizes: tells beforehand whether the
// drill fits, so that the practice is never left half changed.
class ShadowPlacement : public DrillPlacement {
public:
    explicit ShadowPlacement(int16_t scratch) : scratch_(scratch) {}
    SectionTable& Table() override { return table_; }
    void Place(int16_t k, int16_t cs) override {
        table_.SetCode(cs, gFieldInts[scratch_ + k][0][kHeaderContent]);
        table_.SetSize(cs, gFieldInts[scratch_ + k][0][kHeaderSize]);
    }

protected:
    bool OpenSections(int16_t cs, int16_t& count, int16_t& pageBound) override {
        return pf::OpenSections(table_, cs, count, pageBound);
    }

private:
    ShadowSections table_;
    int16_t scratch_;
};

// The fillers and sequences of the drill from cs on; false as soon as a
// sequence or filler would go past section 30 or find no room.
bool PlaceSequences(DrillPlacement& p, int16_t scratch, int16_t n, bool blankFillers, int16_t cs,
                    int16_t& first) {
    SectionTable& t = p.Table();
    auto filler = [&](int16_t k) {
        if (cs > kMaxSections) return false;
        const int16_t code = t.Code(cs);
        const bool free = code == kSectEmpty || code == kSectFiller || code == kSectBlank;
        if (!free && !p.Open(cs, 1, 0)) return false;
        t.SetCode(cs, blankFillers && k == 0 ? kSectBlank : kSectFiller);
        ++cs;
        return true;
    };
    for (int16_t k = 0; k < n; ++k) {
        const int16_t size = gFieldInts[scratch + k][0][kHeaderSize];
        const int16_t sections = size <= 1 ? 1 : size <= 3 ? 2 : size == 4 ? 3 : 0;
        if (sections == 0) continue;
        const int16_t position = CalcSectNum(cs);
        if (sections == 2 && position == 3 && !filler(k)) return false;
        if (sections == 3 && position >= 2) {
            for (int16_t f = position; f <= 3; ++f)
                if (!filler(k)) return false;
        }
        if (cs + sections - 1 > kMaxSections) return false;
        if (k == 0) first = cs;
        if (!p.Open(cs, sections, 1)) return false;
        p.Place(k, cs);
        for (int16_t c = 1; c < sections; ++c) t.SetCode(int16_t(cs + c), kSectCovered);
        cs = int16_t(cs + sections);
    }
    SelectSection(std::min<int16_t>(cs, kMaxSections));
    return true;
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
    StoreSections table;
    const bool opened = OpenSections(table, cs, count, pageBound);
    MarkPracticeChanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    return opened;
}

void DeleteCurrentSection(int16_t& first) {
    ProcTrace trace("DeleteCurrentSection");
    GetFirstDrillSection(gCurrentSection, first);
    const int16_t page = int16_t(3 * (CalcPageNum(gCurrentSection) - 1) + 1);
    bool pageHoldsSequence = false;
    for (int16_t s = page; s <= page + 2; ++s) {
        const int16_t code = SectCode(s);
        if (code >= 1 && code <= kSectLastSeqCode) pageHoldsSequence = true;
    }
    if (!pageHoldsSequence && SectSize(int16_t(page + 3)) == 4) {
        PractRemoveSection(page, 3, 0);
        first = gCurrentSection;
        return;
    }
    if (first != 0) SelectSection(first);
    else first = gCurrentSection;
    int16_t count = 1;
    // Every pass either counts a section or takes three out; thirty sections bound both.
    for (int16_t s = int16_t(gCurrentSection + 1), passes = 0; s <= kMaxSections && passes < 2 * kMaxSections;
         ++s, ++passes) {
        const int16_t code = SectCode(s);
        if (code == kSectEmpty || code == kSectFirstSeq) break;
        if (++count == 3) {
            PractRemoveSection(gCurrentSection, 3, 0);
            count = 0;
            s = int16_t(s - 3);
        }
    }
    PractRemoveSection(gCurrentSection, count, 0);
}

void PractDelSeq(int16_t& first) {
    ProcTrace trace("PractDelSeq");
    int16_t isFirst = 0;
    GetFirstSeqSection(gCurrentSection, first, isFirst);
    if (first == 0) {
        PractRemoveSection(gCurrentSection, 1, SectCode(gCurrentSection));
        first = gCurrentSection;
        return;
    }
    SelectSection(first);
    int16_t count = 1;
    for (int16_t s = int16_t(first + 1); s <= kMaxSections; ++s) {
        const int16_t code = SectCode(s);
        if (code != kSectCovered && code != kSectFiller) break;
        if (++count == 3) {
            PractRemoveSection(gCurrentSection, 3, SectCode(gCurrentSection));
            count = 0;
        }
    }
    PractRemoveSection(gCurrentSection, count, SectCode(gCurrentSection));
    for (int16_t s = int16_t(gCurrentSection - 1); s >= 1; --s) {
        const int16_t code = SectCode(s);
        if (code != kSectFiller && code != kSectBlank) break;
        SelectSection(s);
        PractRemoveSection(s, 1, code);
    }
}

bool DrillFitsAtCurrentSection(int16_t scratch, int16_t sequences, bool blankFillers) {
    ShadowPlacement shadow(scratch);
    // The trial placement moves the current section; it comes back after.
    const SectionSwitch trial;
    int16_t first = 0;
    return PlaceSequences(shadow, scratch, sequences, blankFillers, gCurrentSection, first);
}

bool InsertCurrentDrill(int16_t scratch, int16_t row, int16_t& first, DrillInsertion how) {
    ProcTrace trace("InsertCurrentDrill");
    const int16_t n = SequencesToPlace(scratch, row, how.oneSequence);
    if (!DrillFitsAtCurrentSection(scratch, n, how.blankFillers)) {
        MsgBox(Tr("Cet exercice ne peut être placé ici : ses séquences dépasseraient la dernière section "
                  "de la séance (section 30).",
                  "This drill can't be placed here: its sequences would go past the last section of the "
                  "practice (section 30)."),
               vbExclamation, Tr("Charger un exercice", "Load a drill"));
        first = gCurrentSection;
        return false;
    }
    StorePlacement store(scratch, how.namesInCells);
    PlaceSequences(store, scratch, n, how.blankFillers, gCurrentSection, first);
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

void PasteSectHeader(int16_t section) {
    ProcTrace trace("PasteSectHeader");
    const int c = kSectHeaderClipboard;
    for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) {
        gFieldInts[section][r] = gFieldInts[c][r];
        gFieldStrs[section][r] = gFieldStrs[c][r];
        gFieldRules[section][r] = gFieldRules[c][r];
    }
}

void ShowChangedSection(int16_t section) {
    ShowSection(section);
    MarkPracticeChanged();
    MarkDescriptionUnchanged();
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

}  // namespace pf
