#pragma once
// The real main window over a drill library on disk, with the export folder
// under a scratch documents folder: two banks of a few drills, the first the
// main window's bank.
#include "../banks/bank_window_fixture.h"
#include "exchange/drill_export.h"
#include "exchange/import_review.h"
#include "model/practice_tables.h"
#include "model/user_pref_values.h"
#include "practice/practice_index.h"
#include "startup/startup.h"

namespace pf::test {

struct ExchangeWindows : BankWindowFixture {
    explicit ExchangeWindows(int16_t language = 1) : BankWindowFixture(language) {
        SetPracticeWaits(false);
        SetFileKindLabels();
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        gPaths.DocumentsDir = f.stores.root() + "/Documents";
        QDir().mkpath(gPaths.DocumentsDir + "/Puckforge Export");
        gLastUsedExpDir = gPaths.DocumentsDir + "/Puckforge Export/";
        gPracticeCount = 0;
        ResetPractList(50);
        gLastDrillTemplate = language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
        Banks({"Banque 1", "Autre"});
        Save("Patinage", "Virages", "Huit");
        Save("Attaque", "Passes", "Triangle", 2);
        Save("Attaque", "Passes", "Losange");
        UseMainBank(2);
        Save("Gardiens", "Angles", "Poteau");
        Save("Patinage", "Virages", "Slalom");
        UseMainBank(1);
        gCurrentSlot = gWorkAreaSlot = 31;
    }
    ~ExchangeWindows() {
        SetPracticeWaits(true);
        gPaths.DocumentsDir.clear();
        gLastUsedExpDir.clear();
    }
    QString Out(const QString& name) const { return gPaths.DocumentsDir + "/Puckforge Export/" + name; }
};

// The exchange file the drill export writes of the drills (row, bank) of the
// library, under the export folder.
inline QString ExportedDrills(ExchangeWindows& w, const std::vector<std::array<int16_t, 2>>& rows,
                              const QString& name) {
    ResetExportSelection(int(rows.size()));
    gExportSelection[0] = {int16_t(rows.size()), 0};
    for (size_t i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = rows[i];
    ScriptAnswer(w.Out(name));
    ExpDrill(DrillExport::Selection);
    ClearDialogsShown();
    return w.Out(name.toUpper() + ".PFE");
}

// Runs `steps` one after the other whenever the import waits for the user; a
// step that answers false is tried again at the next tick.
struct ReviewDriver {
    QTimer timer;
    std::vector<std::function<bool()>> steps;
    size_t next = 0;
    explicit ReviewDriver(std::vector<std::function<bool()>> s) : steps(std::move(s)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (gImportAction != kImportWaiting || next >= steps.size()) return;
            if (steps[next]()) ++next;
        });
        timer.start(5);
    }
};

}  // namespace pf::test
