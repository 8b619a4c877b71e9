// Random walks over every command the main window offers, with one write of
// each command made to fail: before each step on the main window the input
// chooses whether a write fails, which one (the Nth the step makes, with all
// it opens, through the file layer's write fault) and how (no room, no right
// to write, a write cut short by a full disk). The walk starts on a library of
// two banks and three drills. After each such step: no run-time error reaches
// the error report (the walk's own rule); a failed write of the library or of
// an export is told by a message; the library read again as the next start
// reads it is told damaged by no message and is the one the program holds
// (as before the step or after it, never between), and so is the practice
// index. After the walk, when a write failed, the program is started again on
// the library as it was left: its start says nothing and holds that library.
#include "bank_commands.h"
#include "harness_support.h"
#include "window_walk.h"
#include "write_faults.h"

#include "banks/bank_operations.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"

using namespace pf;

namespace {

const QString kDrillsLibrary = QStringLiteral("drills");

// Two banks, the first holding three drills under two categories #1.
void MakeTheLibrary() {
    constexpr int16_t slot = 31;
    const struct { const char* category1; const char* category2; const char* title; } drills[] = {
        {"Patinage", "Virages", "Huit"}, {"Passes", "Une touche", "Triangle"}, {"Passes", "Une touche", "Carré"}};
    for (const auto& d : drills) {
        gFieldStrs[slot][kRowCategory1][kFieldText] = QString::fromUtf8(d.category1);
        gFieldStrs[slot][kRowCategory2][kFieldText] = QString::fromUtf8(d.category2);
        gFieldStrs[slot][kRowTitle][kFieldText] = QString::fromUtf8(d.title);
        gSlotModified[slot] = 1;
        if (!SaveDrill(slot)) fuzz::Finding("the walk's library cannot be made: a drill is not saved");
    }
    if (CreateBank("Banque 2") == 0) fuzz::Finding("the walk's library cannot be made: no second bank");
}

bool faultFired = false;

void Arm(fuzz::InputBytes& bytes) {
    fuzz::ArmWriteFault([&bytes](int n) { return bytes.Choice(n); },
                        {WriteFault::NoSpace, WriteFault::NoAccess, WriteFault::ShortWrite});
}

void CheckStep(const fuzz::Step& step) {
    if (step.depth != 0) return;
    const bool mustBeTold = fuzz::FailedWriteMustBeTold();
    const QString failed = fuzz::DisarmWriteFault();
    if (failed.isEmpty()) return;
    faultFired = true;
    fuzz::NoteInSteps(failed);
    if (mustBeTold && step.Messages().isEmpty()) fuzz::Finding("a failed write was told by no message: " + failed);
    if (const QString problem = fuzz::ReadAgainProblem(); !problem.isEmpty()) fuzz::Finding(problem + " " + failed);
    if (const QString problem = fuzz::PracticesReadAgainProblem(); !problem.isEmpty())
        fuzz::Finding(problem + " " + failed);
}

// The next start on the library the walk left: no message, the same library.
void CheckNextStart() {
    const fuzz::Library held = fuzz::InMemory();
    QStringList told;
    for (const ShownDialog& d : fuzz::StartAgain())
        if (d.kind == "MsgBox") told << d.text;
    if (!told.isEmpty()) fuzz::Finding("the next start tells the library left: " + told.join(" | "));
    if (!(fuzz::InMemory() == held)) fuzz::Finding("the next start holds another library than the one left");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartWindow(argc, argv);
    MakeTheLibrary();
    fuzz::KeepLibraryState(kDrillsLibrary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInputAt(kDrillsLibrary);
    fuzz::InputBytes bytes(data, size);
    fuzz::WalkRules rules;
    rules.take = fuzz::NotQuitting;
    rules.before = Arm;
    rules.check = CheckStep;
    rules.maxSteps = 20;
    faultFired = false;
    fuzz::Walk(bytes, rules);
    fuzz::DisarmWriteFault();
    if (faultFired) CheckNextStart();
    return 0;
}
