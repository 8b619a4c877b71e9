// The editor's step buttons: show, load, step through, copy, paste, insert, delete, reset and default a step.
#include "tutorial/tutorial_creator_form.h"

#include "core/text_codec.h"
#include "platform/dialogs.h"
#include "tutorial/tutorial_box.h"
#include "tutorial/tutorial_editor.h"

#include <QLineEdit>

namespace pf {

// Runs the step buttons on the work table, for the step RecordNum names. Commands that move away,
// insert or delete first store the window with CopyWindowToTut and stop if a value is refused.
// Moving is done by writing RecordNum and calling Charger_Click, which reads the number again.
// Commands that change the shown step's content reload it afterwards, so that fields and preview
// follow the table.
void TutCreator::Afficher_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    SetUpTutBox(n, true);
}

// Fills the fields from the step without storing them first; a caller that wants to keep typed
// values must store them before.
void TutCreator::Charger_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    CopyTutToWindow(n);
    SetUpTutBox(n, true);
}

void TutCreator::NextRecord_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    if (size_t(n) + 1 >= TutTables().gTutSteps.size()) {
        CurrentStep(++n);  // says that the step does not exist
        return;
    }
    RecordNum->setText(QString::number(n + 1));
    Charger_Click();
}

void TutCreator::PrevRecord_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    // At step 0 the number stays and the step is merely loaded again.
    if (n > 0) RecordNum->setText(QString::number(n - 1));
    Charger_Click();
}

void TutCreator::Copy_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    // Step 0 receives the copy and loses what it held. The stored step is copied, not values typed
    // since.
    TutTables().gTutSteps[0] = TutTables().gTutSteps[size_t(n)];
}

void TutCreator::Paste_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    PasteTutStep(TutTables().gTutSteps, n, false);
    // The reload also renews shown_, so the next store does not put the old fields back over the
    // pasted ones.
    Charger_Click();
}

void TutCreator::PasteDimOnly_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    PasteTutStep(TutTables().gTutSteps, n, true);
    Charger_Click();
}

void TutCreator::Insert_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    // The new step goes after step n, which stays as shown, so success needs no reload.
    switch (InsertTutStep(TutTables().gTutSteps, n)) {
    case TutEditResult::Done:
    case TutEditResult::ClearedBlockEnd: break;
    case TutEditResult::OutsideTable:
        MsgBox(U("Impossible d'insérer une étape après l'étape %1 : elle serait hors du tableau des étapes.").arg(n),
               vbOKOnly | vbExclamation, "Tutorial");
        break;
    case TutEditResult::BlockFull:
        // The block concerned is that of the new step, n + 1, which may be the one after n's.
        MsgBox(U("La dernière étape du bloc (%1) est utilisée : insérer une étape la perdrait. "
                 "Effacez une étape de ce bloc d'abord.")
                   .arg(TutBlockEnd(n + 1)),
               vbOKOnly | vbExclamation, "Tutorial");
        break;
    }
}

void TutCreator::Delete_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    switch (DeleteTutStep(TutTables().gTutSteps, n)) {
    case TutEditResult::OutsideTable:
        MsgBox(U("L'étape %1 ne peut pas être effacée : son bloc dépasse le tableau des étapes.").arg(n),
               vbOKOnly | vbExclamation, "Tutorial");
        return;
    case TutEditResult::ClearedBlockEnd:
        // Reloaded before the message, so the user already sees the emptied step.
        Charger_Click();
        MsgBox(U("L'étape %1 est la dernière de son bloc : aucune étape ne prend sa place, elle est maintenant vide.")
                   .arg(n),
               vbOKOnly | vbInformation, "Tutorial");
        return;
    default: Charger_Click(); return;
    }
}

void TutCreator::ResetPosi_Click() { MoveTutBox(10, 50); }

// Replaces the step without asking; values typed in the window are lost.
void TutCreator::ApplyDefaultStep(int16_t n) {
    TutGetDefault(n);
    CopyTutToWindow(n);
    SetUpTutBox(n, true);
}

void TutCreator::DefaultBut_Click() {
    int16_t n = 0;
    if (CurrentStep(n)) ApplyDefaultStep(n);
}

}  // namespace pf
