// Random sequences of a coach's commands on the sections of one practice: a
// drill of one to four sequences of any size classes loaded into the current
// section, a one-sequence drill template, Insert section, Remove section, the
// section buttons, the page and section arrows, the removal of empty
// sections, a section header typed. Each input is a list of steps of two
// bytes (the command, then what it takes). After every step the sections keep
// a sound layout and every drill keeps all its sequences; after a load, the
// drill's first section is shown with the section header typed where it went;
// at the end the practice is saved and opened again and reads back equal.
#include "harness_support.h"

#include "banks/drill_opening.h"
#include "core/edit_state.h"
#include "drills/sheet_record.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/user_pref_values.h"
#include "practice/practice_navigation.h"
#include "practice/practice_save_load.h"
#include "practice/practice_sections.h"
#include "practice/practice_sheet_commands.h"
#include "practice/section_layout.h"
#include "practice/section_table.h"
#include "practice/skip_pract_sect.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

constexpr int16_t kScratch = 76;
constexpr int16_t kDrillRow = 1;
constexpr int kSteps = 40;
constexpr int kHeaderRow = 22;

[[noreturn]] void Broken(const QString& what, int step) {
    std::fprintf(stderr, "step %d: %s\n", step, qUtf8Printable(what));
    QStringList codes;
    for (int16_t s = 1; s <= kMaxSections; ++s) codes << QString("%1/%2").arg(SectCode(s)).arg(SectSize(s));
    std::fprintf(stderr, "sections: %s\ncurrent: %d\n", qUtf8Printable(codes.join(' ')), gCurrentSection);
    std::abort();
}

// The drill a section's sequence belongs to, from its title ("D7", later
// sequences "D7 - Seq#2"); 0 for none.
int DrillOf(int16_t s) {
    const QString title = gFieldStrs[s][kRowTitle][kFieldText];
    return title.startsWith('D') ? title.mid(1).section(' ', 0, 0).toInt() : 0;
}

int16_t HeightOfSize(int size) { return int16_t(size == 1 ? 300 : size == 2 ? 500 : size == 3 ? 650 : 800); }

// The drill read into the scratch slots, as reading it from a bank leaves it.
void ReadDrillOfSizes(int drill, const QList<int>& sizes) {
    ClearArrays(kScratch, int16_t(kScratch + 8), true);
    const int16_t n = int16_t(sizes.size());
    for (int16_t k = 0; k < n; ++k) {
        const int slot = kScratch + k;
        gFieldInts[slot][0][kHeaderContent] = int16_t(k + 1);
        gFieldInts[slot][0][kHeaderSequences] = n;
        gFieldInts[slot][0][kHeaderSize] = int16_t(sizes[k]);
        gRinkInfo[slot][kInfoTemplateHeight] = QString::number(HeightOfSize(sizes[k]));
        gFieldStrs[slot][kRowTitle][kFieldText] = QString("D%1").arg(drill);
    }
    gDrillIndex[kDrillRow][kIndexSequences] = QString::number(n);
}

// Every drill keeps its sequences 1..n in order, each once.
QMap<int, int> CheckDrills(int step) {
    QMap<int, int> sequences;
    for (int16_t s = 1; s <= kMaxSections; ++s) {
        const int16_t code = SectCode(s);
        if (code < kSectFirstSeq || code > kSectLastSeqCode) continue;
        const int drill = DrillOf(s);
        if (drill == 0) Broken(QString("section %1 shows a sequence of no drill").arg(s), step);
        if (sequences.value(drill) != code - 1)
            Broken(QString("drill %1: sequence %2 after sequence %3").arg(drill).arg(code).arg(sequences.value(drill)), step);
        sequences[drill] = code;
    }
    for (auto it = sequences.begin(); it != sequences.end(); ++it) {
        int16_t first = 0;
        for (int16_t s = 1; s <= kMaxSections && first == 0; ++s)
            if (DrillOf(s) == it.key() && SectCode(s) == kSectFirstSeq) first = s;
        if (it.value() != gFieldInts[first][0][kHeaderSequences])
            Broken(QString("drill %1 keeps %2 of its sequences").arg(it.key()).arg(it.value()), step);
    }
    return sequences;
}

void CheckRules(int step) {
    const QString broken = SectionRuleBreak(StoreSections{}, gPractHeaderOn == 1);
    if (!broken.isEmpty()) Broken(broken, step);
}

// What a reader of the practice sees of its sections (the section header of
// section 1 is the practice header's place, not kept with the section).
QStringList Sections() {
    QStringList out;
    for (int16_t s = 1; s <= kMaxSections; ++s)
        out << QString("%1/%2 %3 [%4]")
                   .arg(SectCode(s))
                   .arg(SectSize(s))
                   .arg(gFieldStrs[s][kRowTitle][kFieldText], s == 1 ? QString() : gFieldStrs[s][kHeaderRow][kFieldText]);
    return out;
}

struct Walk {
    int nextDrill = 1;
    int step = 0;
    QSet<int> drills;

    // The drill of the item a load or a removal at the current section takes.
    int ItemAtCurrent() const {
        int16_t first = 0;
        GetFirstDrillSection(gCurrentSection, first);
        return first != 0 && SectCode(first) == kSectFirstSeq ? DrillOf(first) : 0;
    }

    void Load(QList<int> sizes, bool asTemplate) {
        const int drill = nextDrill++;
        int16_t target = 0;
        GetFirstDrillSection(gCurrentSection, target);
        if (target == 0) target = gCurrentSection;
        const QString header = gFieldStrs[target][kHeaderRow][kFieldText];
        const int replaced = ItemAtCurrent();
        ReadDrillOfSizes(drill, sizes);
        if (asTemplate) PlaceReadTemplateInSection();
        else PlaceReadDrillInSection(kDrillRow);
        if (DrillOf(gCurrentSection) != drill) return;  // refused: no room
        if (SectCode(gCurrentSection) != kSectFirstSeq)
            Broken(QString("the load shows section %1, not the drill's first").arg(gCurrentSection), step);
        if (gFieldStrs[gCurrentSection][kHeaderRow][kFieldText] != header)
            Broken(QString("the section header \"%1\" stayed behind").arg(header), step);
        drills.remove(replaced);
        drills.insert(drill);
    }

    void Apply(uint8_t command, uint8_t arg) {
        QList<int> sizes;
        const int n = 1 + arg % 4;
        for (int k = 0; k < n; ++k) sizes << 1 + ((arg >> 2) + k * (1 + (arg >> 5))) % 4;
        switch (command % 10) {
            case 0: Load(sizes, false); break;
            case 1: Load({sizes[0]}, true); break;
            case 2: PractInsert_Click(); break;
            case 3:
                drills.remove(ItemAtCurrent());
                PractRemove_Click();
                break;
            case 4: Section_Click(int16_t(1 + arg % 3)); break;
            case 5: arg % 2 ? NextSectBut_Click() : PrevSectBut_Click(); break;
            case 6: arg % 2 ? NextPageBut_Click() : PrevPageBut_Click(); break;
            case 7: {
                SkipPractSect warning(nullptr, 2);
                warning.AutoDeleteSect_Click();
                break;
            }
            case 8: {
                // Typed into the box of the sheet that shows the section.
                const QString typed = QString("T%1").arg(step);
                TheSheetRecord().tbText[kHeaderRow].text = typed;
                gFieldStrs[gCurrentSection][kHeaderRow][kFieldText] = typed;
                break;
            }
            default: Load(sizes, false); break;
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    if (gDrillIndex.size() <= size_t(kDrillRow)) gDrillIndex.resize(kDrillRow + 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::ResetPractice();
    gEditState = c_ModePractice;
    gPractHeaderOn = gPractHeaderBoxes = 0;
    gHeadSectOn = 1;  // the section headers are shown, typed and kept
    // Every section has its section header, as a practice template gives it.
    for (int16_t section = 1; section <= kMaxSections; ++section)
        for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r)
            gFieldStrs[section][r][kLabelCaption] = QString("Row %1").arg(r);
    gPractgSkipSect = 1;  // paging goes on past empty sections without the warning
    Walk walk;
    for (size_t i = 0; i + 1 < size && walk.step < kSteps; i += 2, ++walk.step) {
        walk.Apply(data[i], data[i + 1]);
        CheckRules(walk.step);
        const QMap<int, int> present = CheckDrills(walk.step);
        if (QSet<int>(present.keyBegin(), present.keyEnd()) != walk.drills) {
            QStringList want, have;
            for (int d : walk.drills) want << QString::number(d);
            for (int d : present.keys()) have << QString::number(d);
            Broken("drills " + have.join(',') + " where " + want.join(',') + " belong", walk.step);
        }
    }
    const QStringList before = Sections();
    gPracticeName = "Sections";
    if (!PractSavePractice()) Broken("the practice was not saved", walk.step);
    EmptySlots(0, kMaxSections + 1);
    int16_t conversion = 0;
    if (!PractLoadPract(1, conversion, QString())) Broken("the practice saved does not open", walk.step);
    const QStringList after = Sections();
    for (int s = 0; s < kMaxSections; ++s)
        if (before[s] != after[s])
            Broken(QString("section %1 saved as %2 reads back as %3").arg(s + 1).arg(before[s], after[s]), walk.step);
    return 0;
}
