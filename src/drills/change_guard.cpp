/*
 * Asks the user before unsaved work is lost. The slot and scope are turned into a practice check
 * and a range of slots, and a box lets the user go on or cancel when something there is marked
 * modified. The practice comes first, and a Cancel there ends the check before any slot is looked
 * at.
 */
#include "drills/change_guard.h"

#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/drill_sequences.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "drills/sheet_record.h"
#include "model/drill_store.h"
#include "platform/dialogs.h"
#include "model/practice_tables.h"

namespace pf {

namespace {

enum class Situation { Practice, DisplayedDrill, WorkAreaDrill };

// Returns what MsgBox gives: OK is 1 and Cancel is 2, so the result serves directly as the guard's
// answer.
int Ask(Situation situation) {
    QString sentence;
    switch (situation) {
    case Situation::Practice:
        sentence = Tr("La séance d'entraînement chargée a été modifiée, mais n'a pas été enregistrée. "
                      "Si vous continuez, ",
                      "This current practice has been modified but has not been saved. If you continue, ");
        break;
    case Situation::DisplayedDrill:
        sentence = Tr("L'exercice affiché a été modifié, mais n'a pas été enregistré. Si vous continuez, ",
                      "The displayed drill has been modified but has not been saved. If you continue, ");
        break;
    case Situation::WorkAreaDrill:
        sentence = Tr("Un exercice dans une aire de travail a été modifié, mais n'a pas été enregistré. "
                      "Si vous continuez, ",
                      "A drill in a work area has been modified but has not been saved. If you continue, ");
        break;
    }
    const QString text = sentence +
                         Tr("les modifications vont être perdues.", "the modifications will be lost.") +
                         "\r" + Tr("Voulez-vous continuer ? ", "Do you want to continue ? ");
    return MsgBox(text, vbOKCancel | vbQuestion, Tr("Avis", "Notice"));
}

}  // namespace

void CheckDrillChanged(int16_t& answer, int16_t slot, int16_t scope) {
    ProcTrace trace("CheckDrillChanged");
    int first = 0, last = 0;
    bool range = false, practice = false;
    if (slot != 0) {
        // With a nonzero slot the practice is not asked about, and without scope 1 just that slot
        // is examined.
        first = last = slot;
        if (scope == 1) {
            int16_t start = slot;
            // If GoToSeq1 sets start to 40, slots 40 to 48 are examined.
            GoToSeq1(slot, start);
            first = start;
            last = start + 8;
            range = true;
        }
    } else if (scope == 1 || scope == 3) {
        first = kFirstWorkAreaSlot;
        last = kFirstReadingSlot - 1;
        range = true;
        practice = scope == 3;
    } else {
        // Here first and last stay 0, so the loop below still examines slot 0.
        practice = scope == 2;
    }
    answer = 1;
    if (practice && gPracticeChanged != 0) answer = int16_t(Ask(Situation::Practice));
    if (answer != 1) return;
    for (int s = first; s <= last; ++s) {
        CheckSlot(s);
        if (gSlotModified[s] != 0) {
            // One question covers the whole range: the slots after this one are not examined, so
            // an OK stands for them too.
            answer = int16_t(Ask(range ? Situation::WorkAreaDrill : Situation::DisplayedDrill));
            return;
        }
    }
}

}  // namespace pf
