// Random walks over the practice commands of the real main window: every
// menu item, toolbar button, section button, page-map picture and box the
// window offers in practice mode, and the windows they open (drill lists,
// template and header pickers, the practice list, message boxes), over a
// library of drills of every size (a third, half, two thirds and a whole
// page, drills of several sequences of mixed sizes), drill templates of
// those sizes and three saved practices with the practice header (one saved
// with a filler short of its page's end as older versions left it, one with
// a drill in every section); an input starts on a new practice or on one of
// those, opened as the practice list opens it.
//
// After every command: the sections keep the layout rules and the section
// shown is a drill's first, an empty or a blank section, never a covered
// section or a filler; every drill keeps all its sequences in order; a
// command refused for want of room or of a drill changed nothing of the
// practice (told by its message, not by where the section shown ended); no
// command is refused for breaking a rule of the sections (a command that
// tries is a fault of that command). At the end the practice is saved and
// opened again and reads back as it was.
#include "harness_support.h"
#include "window_walk.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_operations.h"
#include "banks/drill_opening.h"
#include "core/edit_state.h"
#include "core/main_window_services.h"
#include "core/program_files.h"
#include "drills/drill_save.h"
#include "drills/drill_template.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "model/slot_shown.h"
#include "model/user_pref_values.h"
#include "platform/registry.h"
#include "practice/practice_change.h"
#include "practice/practice_command_words.h"
#include "practice/practice_lifecycle.h"
#include "practice/practice_save_load.h"
#include "practice/practice_sections.h"
#include "practice/section_layout.h"
#include "practice/section_table.h"
#include "templates/template_files.h"
#include "workarea/rink_services.h"

#include <QStringList>

using namespace pf;

namespace {

const QString kPracticeLibrary = QStringLiteral("practice");
constexpr int kStepsOfInput = 40;
constexpr int kHeaderRow = 22;

// The drills of the library: their titles and the template height of each
// sequence (0: the whole-page drill template).
struct LibraryDrill {
    QString title;
    QList<int> heights;
};
const QList<LibraryDrill> kDrills = {
    {"Third", {340}},
    {"Half", {520}},
    {"Two thirds", {650}},
    {"Page", {0}},
    {"Four halves", {520, 520, 520, 520}},
    {"Third then half", {340, 520}},
    {"Page third two thirds", {0, 340, 650}},
};
const QString kThirdTemplate = "Practice Section #1_Color.pft", kPageTemplate = "Drill Template #2_Color.pft";

// The drill saved into the main bank, each sequence on its template.
void SaveLibraryDrill(const LibraryDrill& drill) {
    const int n = int(drill.heights.size());
    for (int q = 0; q < n; ++q) {
        const int16_t slot = int16_t(kFirstTransferSlot + q);
        const int height = drill.heights[q];
        OpenDrillTempl(slot, height == 0 ? kPageTemplate : kThirdTemplate, TemplateUse::NewSheet, false);
        ApplyRinkDefaults(slot, false);
        if (height != 0) gRinkInfo[slot][kInfoTemplateHeight] = QString::number(height);
        gFieldInts[slot][0][kHeaderContent] = int16_t(q + 1);
        gFieldStrs[slot][kRowCategory1][kFieldText] = "Attack";
        gFieldStrs[slot][kRowCategory2][kFieldText] = "Breakouts";
        gFieldStrs[slot][kRowTitle][kFieldText] = drill.title;
    }
    gFieldInts[kFirstTransferSlot][0][kHeaderSequences] = int16_t(n);
    int16_t first = kFirstTransferSlot;
    SaveDrill(first);
    ClearArrays(kFirstTransferSlot, kFirstTransferSlot + 8, true);
}

// A one-sequence drill template of that height beside the shipped ones.
void SaveDrillTemplate(const QString& name, int height) {
    const int16_t slot = kFirstTransferSlot;
    OpenDrillTempl(slot, kThirdTemplate, TemplateUse::NewSheet, false);
    gRinkInfo[slot][kInfoTemplateHeight] = QString::number(height);
    if (WriteDrillTemplateFile(slot, gPaths.TemplatesDir + "/" + name + ".pft") != TemplateEntry::Written)
        fuzz::Finding("the drill template " + name + " cannot be written");
    ClearArrays(slot, slot, true);
}

int16_t DrillRow(const QString& title) {
    for (int16_t row = 1; row <= gDrillCount; ++row)
        if (gDrillIndex[size_t(row)][kIndexTitle] == title) return row;
    fuzz::Finding("the library has no drill " + title);
    return 0;
}

// The bank drill read into the section, as the drill list loads it.
void LoadAt(int16_t section, const QString& title) {
    ShowSection(section);
    const int16_t row = DrillRow(title);
    ClearArrays(kFirstReadingSlot, kFirstReadingSlot + 8, true);
    ReadDrill(row, kFirstReadingSlot, ReadProgress::Hidden, 0);
    PlaceReadDrillInSection(row);
}

void SavePracticeAs(const QString& name) {
    gPracticeName = name;
    gPractNeedsTitle = 0;
    if (!PractSavePractice()) fuzz::Finding("the library's practice " + name + " cannot be saved");
}

// Three practices with the practice header: one of every drill size, one
// saved with a filler short of its page's end before a later drill, one with
// a drill in every section.
void SaveLibraryPractices() {
    MainWindow().AreaSetupMode(c_ModePractice);
    NewPracticeSheet(gLastPractTemplate);
    LoadAt(4, "Third then half");
    LoadAt(7, "Page");
    LoadAt(10, "Two thirds");
    LoadAt(12, "Third");
    LoadAt(13, "Four halves");
    LoadAt(25, "Half");
    LoadAt(28, "Third");
    SavePracticeAs("Every size");
    NewPracticeSheet(gLastPractTemplate);
    LoadAt(4, "Third");
    LoadAt(7, "Third");
    LoadAt(10, "Half");
    StoreSections{}.SetCode(8, kSectFiller);
    SavePracticeAs("Older layout");
    NewPracticeSheet(gLastPractTemplate);
    LoadAt(4, "Third");
    for (int16_t s = 5; s <= kMaxSections; ++s) MoveDrillFromToArray(4, s);
    SavePracticeAs("Full");
    NewPracticeSheet(gLastPractTemplate);
}

// The practices an input may start on besides a new one.
const QStringList kSavedPractices = {"Every size", "Older layout", "Full"};

int16_t PracticeRow(const QString& name) {
    for (int16_t k = 1; k <= gPracticeCount; ++k)
        if (PractListAt(k)[1] == name) return k;
    return 0;
}

void MakePracticeLibrary() {
    if (gDBCount < 1) CreateBank("Walk bank");
    gCurrentBank = gMainBank = 1;
    GetDBDrillInfo(1, 0);
    UpdateDBCombo();
    for (const LibraryDrill& drill : kDrills) SaveLibraryDrill(drill);
    SaveDrillTemplate("Half Section", 520);
    SaveDrillTemplate("Two thirds Section", 650);
    SaveLibraryPractices();
    // Each start opens on a new practice.
    RegAdd(kUserPrefsKey, "StartUpPref", "2");
}

bool InPractice() { return gEditState == c_ModePractice; }

// What a command may change of the practice's sections: their codes, sizes,
// drill counts and template heights, the section shown and the header flags
// (the texts typed on the sheet are kept into the sections by some refusals).
struct PracticeState {
    QStringList sections;
    int16_t shown = 0, headerOn = 0;
    static PracticeState Now() {
        PracticeState state;
        for (int16_t s = 1; s <= kMaxSections; ++s)
            state.sections << QString("%1/%2 x%3 h%4")
                                  .arg(SectCode(s))
                                  .arg(SectSize(s))
                                  .arg(gFieldInts[s][0][kHeaderSequences])
                                  .arg(gRinkInfo[s][kInfoTemplateHeight]);
        state.shown = gCurrentSection;
        state.headerOn = gPractHeaderOn;
        return state;
    }
    bool operator==(const PracticeState&) const = default;
    QString Told() const {
        return QString("shown %1, header %2, sections %3").arg(shown).arg(headerOn).arg(sections.join(" | "));
    }
};

PracticeState before;

// The refusals after which the practice must be as it was.
bool RefusedUnchanged(const QString& message) {
    static const QList<CommandWords (*)()> words = {LoadDrillWords, LoadTemplateWords, TransferWords,
                                                     PracticeHeaderWords, PracticeTemplateWords};
    for (const auto& command : words)
        if (message == command().noRoom) return true;
    return message == NothingToTransfer();
}

// Every drill keeps its sequences 1 to n in order, one after the other.
QString DrillBreak() {
    for (int16_t s = 1; s <= kMaxSections; ++s) {
        if (SectCode(s) != kSectFirstSeq || (s == 1 && gPractHeaderOn == 1)) continue;
        int16_t last = kSectFirstSeq;
        for (int16_t t = int16_t(s + 1); t <= kMaxSections; ++t) {
            const int16_t code = SectCode(t);
            if (code == kSectCovered || code == kSectFiller) continue;
            if (code != last + 1) break;
            last = code;
        }
        if (last != gFieldInts[s][0][kHeaderSequences])
            return QString("the drill of section %1 keeps %2 of its %3 sequences")
                .arg(s)
                .arg(last)
                .arg(gFieldInts[s][0][kHeaderSequences]);
    }
    return {};
}

void CheckStep(const fuzz::Step& step) {
    if (step.depth != 0) return;
    const PracticeState now = PracticeState::Now();
    for (const QString& message : step.Messages()) {
        if (message.contains(SectionsWouldNotKeepTheirPlaces()))
            fuzz::Finding("a command broke a rule of the sections: " + message);
        if (RefusedUnchanged(message) && !(now == before))
            fuzz::Finding("refused (" + message + ") yet the practice changed\nbefore: " + before.Told() +
                          "\nafter:  " + now.Told());
    }
    if (InPractice()) {
        const QString broken = SectionRuleBreak(StoreSections{}, gPractHeaderOn == 1, gCurrentSection);
        if (!broken.isEmpty()) fuzz::Finding("after " + step.command + ": " + broken + "\n" + now.Told());
        if (const QString drill = DrillBreak(); !drill.isEmpty()) fuzz::Finding(drill + "\n" + now.Told());
    }
    before = now;
}

// What the practice file keeps of the sections and reads back.
QStringList SavedSections() {
    QStringList out;
    for (int16_t s = 1; s <= kMaxSections; ++s)
        out << QString("%1/%2 %3 [%4]")
                   .arg(SectCode(s))
                   .arg(SectSize(s))
                   .arg(gFieldStrs[s][kRowTitle][kFieldText], s == 1 ? QString() : gFieldStrs[s][kHeaderRow][kFieldText]);
    return out;
}

// The practice walked, saved and opened again, reads back as it was.
void CheckReadBack() {
    if (!InPractice()) return;
    const QString name = "Walked practice";
    gPracticeName = name;
    gPractNeedsTitle = 0;
    if (!PractSavePractice()) return;  // told to the coach: the walk may have filled the index
    const QStringList saved = SavedSections();
    const int16_t headerOn = gPractHeaderOn;
    const int16_t row = PracticeRow(name);
    EmptySlots(0, kMaxSections + 1);
    int16_t conversion = 0;
    if (row == 0 || !PractLoadPract(row, conversion, QString())) fuzz::Finding("the practice saved does not open");
    const QStringList read = SavedSections();
    for (int s = 0; s < kMaxSections; ++s)
        if (saved[s] != read[s])
            fuzz::Finding(QString("section %1 saved as %2 reads back as %3").arg(s + 1).arg(saved[s], read[s]));
    if (gPractHeaderOn != headerOn) fuzz::Finding("the practice header does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartWindow(argc, argv);
    MakePracticeLibrary();
    fuzz::KeepLibraryState(kPracticeLibrary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInputAt(kPracticeLibrary);
    if (!InPractice()) fuzz::Finding("the program did not start on a new practice");
    fuzz::InputBytes bytes(data, size);
    // The first byte chooses the practice: the new one, or a saved one opened
    // as the practice list opens it.
    if (const int start = bytes.Choice(int(kSavedPractices.size()) + 1); start > 0) {
        const int16_t row = PracticeRow(kSavedPractices[start - 1]);
        if (row == 0) fuzz::Finding("the library has no practice " + kSavedPractices[start - 1]);
        OpenListedPractice(row);
        if (!InPractice()) fuzz::Finding("the practice " + kSavedPractices[start - 1] + " does not open");
    }
    before = PracticeState::Now();
    fuzz::WalkRules rules;
    // The walk stays in practice mode: a command that leaves it ends the input.
    rules.take = [](const fuzz::Command& command) {
        return fuzz::NotQuitting(command) && (InPractice() || gEditState == c_ModePrintPractice);
    };
    rules.check = CheckStep;
    rules.maxSteps = kStepsOfInput;
    fuzz::Walk(bytes, rules);
    CheckReadBack();
    return 0;
}
