#pragma once
// The review of one imported drill in the main window's import panel: the
// conflict with a drill of the current bank (same two categories and title,
// letter case aside, the title's outer blanks aside), the conflict and
// sequence lines, and the wait for the user's decision in gImportAction.
#include <QString>
#include <cstdint>

namespace pf {

// The categories of the drill under review, shown in the category pickers.
struct ImportCategories {
    QString Cat1, Cat2;
};
extern ImportCategories gImportCats;

// Decisions of the review (gImportAction).
enum ImportActionCode : int16_t {
    kImportWaiting = -1,
    kImportStop = 0,
    kImportSave = 1,
    kImportSkip = 2,
    kImportPrevious = 3,
    kImportSequenceUp = 4,
    kImportSequenceDown = 5,
    kImportHandedOver = 6,
    kImportSaveAutomatically = 10,
    kImportSpecialSection = 20,  // + the list item
    kImportConflictLine = 30,
};

// found: the row of the conflicting drill in the current bank (0 none).
// slot 0 compares what the sheet shows.
void ImpCheckConflit(int16_t& found, int16_t slot);
// found -1: no drill shown; 0: no conflict; else a conflict. showSequence
// shows the sequence line of a drill of several sequences.
void ImpShowConflit(int16_t found, bool showSequence);
// Shows the drill of `slot` (unless `displayed` says the sheet shows it
// already) and waits for a decision; a save needs both categories and a title
// on the sheet.
void ImpDispAndWait(int16_t& found, int16_t slot, bool displayed);

// "Exercice  i de  N :" / " Drill  i of  N :".
QString ImportCounterCaption(int i, int n);

}  // namespace pf
