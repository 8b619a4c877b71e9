// The logo manager applying the working logo to its target, and deleting a target's logo.
#include "logos/logo_control_window.h"

#include "core/language.h"
#include "logos/logo_targets.h"
#include "model/drill_store.h"
#include "platform/dialogs.h"
#include "practice/practice_header_box.h"
#include "workarea/work_area_redisplay.h"

#include <QLineEdit>

namespace pf {

// Carries out the apply command held in pending_, to one of the two header places or to the rink.
// With another pending action no target changes and the working logo is merely shown again.
void LogoControl::SaveLogo(bool locked) {
    const LockChoice lock{locked, locked ? PassText->text() : QString()};
    // Tested before a target is touched: when a password was given but yields no check value, the
    // command stops with pending_ unchanged. A lock with an empty password passes this test.
    if (locked && !lock.password.isEmpty() && SurfaceLockValues(lock).check.isEmpty()) {
        MsgBox(Tr("Le logo ne peut être verrouillé sur cet ordinateur.", "The logo cannot be locked on this computer."),
               vbCritical);
        return;
    }
    const QImage logo = editor_.Current();
    const PendingAction action = pending_;
    if (action == PendingAction::ApplyRight || action == PendingAction::ApplyLeft) {
        ApplyLogoToHeader(TargetOf(action), logo, lock);
        ESCbut_Click();
        DisplayHeaderPictures();
    } else if (action == PendingAction::ApplySurface) {
        ApplyLogoToSurface(logo, lock, gCurrentSlot);
        ESCbut_Click();
        RedrawRink();
    }
    ShowWorkingLogo();
}

void LogoControl::DeleteLogoOK_Click() {
    switch (pending_) {
    case PendingAction::DeleteSurface: {
        bool wholeDrill = false;
        // The question is put only when other sequences have a logo too; otherwise wholeDrill
        // stays false and just the current slot is cleared.
        if (OtherSlotsWithLogo(gCurrentSlot) > 0) {
            wholeDrill = MsgBox(Tr(QString::fromUtf8("Effacer aussi le logo des autres séquences de l'exercice ?"),
                                   "Also delete the logo of the drill's other sequences ?"),
                                vbQuestion | vbYesNo, Tr("Effacer le logo", "Delete logo")) == vbYes;
        }
        DeleteSurfaceLogo(gCurrentSlot, wholeDrill);
        ESCbut_Click();
        RedrawRink();
        break;
    }
    case PendingAction::DeleteRight:
    case PendingAction::DeleteLeft:
        // The target is derived from pending_, so it is read before ESCbut_Click steps back out of
        // the command.
        DeleteHeaderLogo(TargetOf(pending_));
        ESCbut_Click();
        // A header logo lies outside the rink, so the whole work area is redisplayed here, where
        // the surface case redraws the rink alone.
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        break;
    default: break;
    }
}

void LogoControl::RedrawRink() { RedrawShownRink(RinkSurface::Rebuilt, 1.0f); }

}  // namespace pf
