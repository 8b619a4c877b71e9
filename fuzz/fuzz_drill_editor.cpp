// Random walks over the drill editor of the real main window (fuzz/window_walk.h):
// sequences stepped through, added, deleted, copied and pasted, templates
// loaded and transferred, New and "New Drill - Choose template...", save,
// open, export, import of drill files with each option, practice mode (a
// bank drill loaded into a section) and back. The library holds drills of
// one and two sequences in two banks, and exchange files of them beside it.
//
// After every command of the main window:
// - the current sequence, the work area's slot, the sequence box and the
//   drill's numbering agree (SequenceStateBreak), and the sheet shows the work
//   area's slot while drills are edited;
// - a save leaves in the bank the drill the work area holds: read back, every
//   sequence equal;
// - practice mode and back leaves the work area's drill as it was.
// A run-time error reaching the error report is a finding, as in every walk.
#include "harness_support.h"
#include "window_walk.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_operations.h"
#include "banks/drill_identity.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "drills/drill_save.h"
#include "drills/drill_template.h"
#include "exchange/drill_export.h"
#include "mainwindow/main_form.h"
#include "model/bank_tables.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "workarea/rink_services.h"
#include "workarea/work_area_store.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>

using namespace pf;

namespace {

const QString kLibrary = QStringLiteral("drills");

// --- The library ---

// A drill of `sequences` sequences on the default template, each with a line
// and its title, saved into the current bank.
void SaveBankDrill(const QString& cat1, const QString& cat2, const QString& title, int sequences) {
    constexpr int16_t first = kFirstTransferSlot;
    ClearArrays(first, first + 8, true);
    for (int16_t q = 0; q < sequences; ++q) {
        const int16_t slot = int16_t(first + q);
        OpenDrillTempl(slot, "Patron Exerc #2_Couleur.pft", TemplateUse::NewSheet, false);
        ApplyRinkDefaults(slot, false);
        gFieldInts[slot][0][kHeaderContent] = int16_t(q + 1);
        gFieldStrs[slot][kRowCategory1][kFieldText] = cat1;
        gFieldStrs[slot][kRowCategory2][kFieldText] = cat2;
        gFieldStrs[slot][kRowTitle][kFieldText] = title;
        auto& line = gLines[slot][1];
        line.fill(0);
        line[kLineType] = 1;
        line[kLineEndType] = 1;
        line[kLineWidth] = 2;
        const int16_t points[] = {60, int16_t(60 + 20 * q), 200, 120, kEndMark};
        std::copy(std::begin(points), std::end(points), line.begin() + kLineFirstPoint);
    }
    gFieldInts[first][0][kHeaderSequences] = int16_t(sequences);
    SaveDrill(first);
    ClearArrays(first, first + 8, true);
}

// An exchange file of drills (rows of banks) in the walk's files.
void ExportDrills(const QString& name, const QList<std::array<int16_t, 2>>& rows, DrillExport kind) {
    ResetExportSelection(int(rows.size()));
    gExportSelection[0] = {int16_t(rows.size()), 0};
    for (int i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = rows[i];
    ScriptAnswer(fuzz::ScratchFiles() + "/" + name);
    ExpDrill(kind);
}

void UseBank(int16_t bank) {
    gCurrentBank = gMainBank = bank;
    GetDBDrillInfo(bank, 0);
    UpdateDBCombo();
}

// Two banks: the coach's with a drill of one and one of two sequences, and
// another with one drill; exchange files of a drill that is in the coach's
// bank, of two drills that are not, and of a drill template. The import
// browser opens on them.
void MakeLibrary() {
    const int16_t mine = gMainBank > 0 ? gMainBank : CreateBank("Mes exercices");
    const int16_t other = CreateBank("Autre");
    UseBank(other);
    SaveBankDrill("Gardiens", "Angles", "Poteau", 1);
    SaveBankDrill("Patinage", "Virages", "Slalom", 2);
    UseBank(mine);
    SaveBankDrill("Attaque", "Passes", "Triangle", 2);
    SaveBankDrill("Patinage", "Virages", "Huit", 1);
    ExportDrills("conflit", {{1, mine}}, DrillExport::Selection);
    ExportDrills("deux", {{1, other}, {2, other}}, DrillExport::Selection);
    ExportDrills("patron", {{2, mine}}, DrillExport::SelectionAsTemplate);
    ClearDialogsShown();
    SaveOnePrefStr("LastUsedImpDir", fuzz::ScratchFiles());
}

// --- The commands walked ---

// The main window's commands that belong to other subsystems, each walked
// by its own harness and tests: help, tutorial, printing, pictures, backups,
// preferences, logos, banks and categories, collections, practice plans.
bool OtherSubsystem(const QString& object) {
    static const QSet<QString> others = {
        "Toolbar1(7)", "Toolbar1(12)", "Toolbar1(14)", "Toolbar1(27)", "Toolbar1(29)", "mnuAbout", "mnuHelpGen",
        "mnuGuide", "mnuWEB", "mnuEmail", "mnuTut", "mnuTutCompl", "mnuTipOfDay", "mnuFilePrintPro",
        "mnuFilePrintSetup", "mnuDrillPictExport", "mnuRinkPictExport", "mnuDescPictExport", "ExportProBut",
        "mnuBackup", "mnuRestore", "mnuRestoreVer3", "mnuPrefs", "mnuEditCat", "mnuDelDrill", "mnuDelPract",
        "mnuCreatePack", "mnuDrillCollect", "mnuManagTempl", "mnuSize800", "mnuNewPract", "mnuPractExport",
        "mnuTransferPract", "DispOptions", "RinkLogoBut(0)", "RinkLogoBut(1)"};
    return others.contains(object) || object.startsWith("mnuDrillCollect");
}

// A control array of the palette (line kinds, line ends, objects, letters,
// colours) is walked by its first element: a tool armed is enough here, and
// the many tools would leave few steps to the commands walked.
bool LaterPaletteElement(const QString& object) {
    static const QRegularExpression element(R"(^\w+\((\d+)\)$)");
    const QRegularExpressionMatch match = element.match(object);
    if (!match.hasMatch() || match.captured(1) == "1") return false;
    const QWidget* control = gMainForm->findChild<QWidget*>(object);
    const QWidget* palette = gMainForm->findChild<QWidget*>("ButtonBox");
    return control && palette && palette->isAncestorOf(control);
}

// In practice mode only the road back: a bank drill loaded into a section,
// the sections stepped through, drill mode again; the practice commands are
// the practice harness's.
bool PracticeRoadCommand(const QString& object) {
    static const QSet<QString> road = {"Toolbar1(19)", "mnuDrillMode", "PractLoad", "NextSectBut", "PrevSectBut"};
    return road.contains(object);
}

// Every command of the drill editor, a new one too; what a command opened,
// whatever it offers.
bool Taken(const fuzz::Command& command) {
    if (!fuzz::NotQuitting(command)) return false;
    if (command.window != QLatin1String("MainForm")) return true;
    if (gEditState == c_ModePractice && !gPractImportReview) return PracticeRoadCommand(command.object);
    return !OtherSubsystem(command.object) && !LaterPaletteElement(command.object);
}

// --- The rules ---

int16_t WorkAreaFirst() { return FirstSequenceSlot(gWorkAreaSlot); }

QList<SlotRecord> WorkAreaDrill() {
    QList<SlotRecord> drill;
    for (int16_t s = WorkAreaFirst(); s < WorkAreaFirst() + kSequencesPerDrill; ++s) drill << ReadSlot(s);
    return drill;
}

void CheckSequenceState() {
    if (const QString broken = SequenceStateBreak(TheDrillStore()); !broken.isEmpty()) fuzz::Finding(broken);
    if (!DrillsEdited()) return;
    if (gCurrentSlot != gWorkAreaSlot)
        fuzz::Finding(QString("the sheet shows slot %1, the work area's slot is %2").arg(gCurrentSlot).arg(gWorkAreaSlot));
    const QString box = gMainForm->DrillSequenceBox->text();
    if (!box.endsWith("<b>" + ShownWorkSeq().count + "</b>"))
        fuzz::Finding("the sequence box says " + box + ", the sequence shown is " + ShownWorkSeq().count);
}

// What a drill file keeps of a sequence: its drawing and its fields' texts.
QString SequenceDifference(int16_t shown, int16_t read) {
    if (gLines[shown] != gLines[read] || gFreeLinePoints[shown] != gFreeLinePoints[read]) return "lines";
    if (gObjects[shown] != gObjects[read] || gObjectTexts[shown] != gObjectTexts[read]) return "objects";
    for (int row = 1; row <= kFieldRows; ++row)
        if (gFieldStrs[shown][row][kFieldText] != gFieldStrs[read][row][kFieldText])
            return QString("the text of field %1").arg(row);
    if (gFieldInts[shown][0][kHeaderContent] != gFieldInts[read][0][kHeaderContent]) return "its number";
    return {};
}

// The work area's drill, just saved, read back from the bank: every sequence
// of it equal.
void CheckSavedDrill() {
    const int16_t first = WorkAreaFirst();
    int16_t row = 0, status = 0, n1 = 0, n2 = 0;
    CheckDrillExist(gFieldStrs[first][kRowCategory1][kFieldText], gFieldStrs[first][kRowCategory2][kFieldText],
                    gFieldStrs[first][kRowTitle][kFieldText], false, row, status, n1, n2);
    if (row == 0) fuzz::Finding("the drill saved is not in the bank");
    const SlotsSnapshot reading(kFirstReadingSlot, kFirstReadingSlot + 8);
    ClearArrays(kFirstReadingSlot, kFirstReadingSlot + 8, true);
    if (!ReadDrill(row, kFirstReadingSlot, ReadProgress::Hidden, 0)) fuzz::Finding("the drill saved does not read");
    const int16_t count = gFieldInts[first][0][kHeaderSequences];
    if (gFieldInts[kFirstReadingSlot][0][kHeaderSequences] != count)
        fuzz::Finding(QString("the work area's drill has %1 sequences, the bank's %2")
                          .arg(count)
                          .arg(gFieldInts[kFirstReadingSlot][0][kHeaderSequences]));
    for (int16_t q = 0; q < count; ++q)
        if (const QString what = SequenceDifference(int16_t(first + q), int16_t(kFirstReadingSlot + q)); !what.isEmpty())
            fuzz::Finding(QString("sequence %1 of the drill saved reads back with other %2").arg(q + 1).arg(what));
    reading.Restore();
}

struct Between {
    bool drillModified = false;        // before the step: the work area's drill had changes
    QList<SlotRecord> beforePractice;  // the work area's drill when practice mode came
    bool inPractice = false;
};
Between between;

void Check(const fuzz::Step& step) {
    if (step.depth != 0) return;  // inside a command: its own steps
    CheckSequenceState();
    const bool practice = gEditState == c_ModePractice;
    if (practice && !between.inPractice) between.beforePractice = WorkAreaDrill();
    if (!practice && between.inPractice && DrillsEdited() && WorkAreaDrill() != between.beforePractice)
        fuzz::Finding("practice mode and back changed the work area's drill");
    between.inPractice = practice;
    const bool saveCommand = step.command.contains("[mnuFileSave]") || step.command.startsWith("MainForm/Toolbar1(4)");
    const bool modified = gSlotModified[WorkAreaFirst()] != 0;
    if (saveCommand && DrillsEdited() && between.drillModified && !modified) CheckSavedDrill();
    between.drillModified = modified;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartWindow(argc, argv);
    MakeLibrary();
    fuzz::KeepLibraryState(kLibrary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInputAt(kLibrary);
    between = Between{};
    fuzz::InputBytes bytes(data, size);
    fuzz::WalkRules rules;
    rules.take = Taken;
    rules.check = Check;
    rules.maxSteps = 40;
    fuzz::Walk(bytes, rules);
    return 0;
}
