// The logo manager's layouts, the side panel of a command, the commands offered, Cancel and Esc.
#include "logos/logo_control_window.h"

#include "core/language.h"
#include "logos/logo_control.h"
#include "logos/logo_control_places.h"
#include "logos/logo_targets.h"
#include "model/drill_store.h"
#include "platform/window_support.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace pf {

// Asks AvailableLogoCommands once for the current slot and gives a menu entry and its toolbar
// button the same answer, so the two ways to a command agree. A new command that has both must be
// set in both places here.
void LogoControl::SetUpProperButs() {
    const int16_t slot = gCurrentSlot;
    const LogoCommands c = AvailableLogoCommands(slot);
    mnuLoadRinkImage->setEnabled(c.loadSurface);
    mnuDeleteFromRink->setEnabled(c.deleteSurface);
    mnuApplyToRink->setEnabled(c.applySurface);
    ToolButton[2]->setEnabled(c.applySurface);
    mnuMoveLogo->setEnabled(c.moveSurface);
    ToolButton[6]->setEnabled(c.moveSurface);
    mnuApplyRight->setEnabled(c.applyRight);
    ToolButton[3]->setEnabled(c.applyRight);
    mnuLoadHead_Right->setEnabled(c.loadRight);
    mnuDeleteRight->setEnabled(c.deleteRight);
    mnuApplyLeft->setEnabled(c.applyLeft);
    ToolButton[4]->setEnabled(c.applyLeft);
    mnuLoadHead_Left->setEnabled(c.loadLeft);
    mnuDeleteLeft->setEnabled(c.deleteLeft);
    ExplainHeaderCommands();
}

// Shows or hides the edit controls, sizes the window, then picks the side panel and refreshes the
// commands. The order matters: ShowPanel changes move mode, Cancel and Done, so what is set after
// it overrides its choice.
void LogoControl::SetLayout(LogoWindowLayout layout) {
    layout_ = layout;
    const bool edit = layout == LogoWindowLayout::Edit || layout == LogoWindowLayout::SaveAndEdit;
    const bool saveTo = layout == LogoWindowLayout::SaveTo || layout == LogoWindowLayout::SaveAndEdit;
    CloseEdit->setVisible(edit);
    OriginalValues->setVisible(edit);
    Frame1->setVisible(edit);
    LogoInfo->setVisible(edit);
    // The save-to width wins over the edit width, so SaveAndEdit is 5490 by 6870 twips, or 366 by
    // 458 pixels before the title bar comes off; Normal is 259 by 281.
    const int w = saveTo ? 5490 : edit ? 4710 : 3885;
    const int h = edit ? 6870 : 4215;
    const int menu = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, Px(w), menu);
    Client->setGeometry(0, menu, Px(w), Px(h) - kTitleBarPixels);
    setFixedSize(Px(w), Px(h) - kTitleBarPixels + menu);
    // Cleared before a panel is chosen, because ShowPanel turns it on again for the move panel.
    gLogoMoveMode = false;
    DoneBut->hide();
    if (saveTo) ShowProperSaveTo();
    else ShowPanel(SidePanel::None);
    Toolbar1->setVisible(!saveTo);
    // ShowPanel returns early for None and leaves Cancel as it was, so the button is settled here
    // for layouts without a panel.
    CancelBut->setVisible(saveTo && PanelShown() != SidePanel::Move);
    DoneBut->hide();
    SetUpProperButs();
}

// The frames themselves hold the state. isVisibleTo(this) tells whether a frame would show along
// with the window, so the answer also holds while the window is hidden.
SidePanel LogoControl::PanelShown() const {
    if (SaveToRinkOptions->isVisibleTo(this)) return SidePanel::Options;
    if (UnlockPassFrame->isVisibleTo(this)) return SidePanel::Unlock;
    if (LockPermFrame->isVisibleTo(this)) return SidePanel::Permanent;
    if (MoveLogoFrame->isVisibleTo(this)) return SidePanel::Move;
    if (DeleteLogoFrame->isVisibleTo(this)) return SidePanel::Delete;
    return SidePanel::None;
}

// Leaves at most one frame visible. With None it returns before touching the buttons or move mode,
// which the caller must then settle.
void LogoControl::ShowPanel(SidePanel panel) {
    SaveToRinkOptions->setVisible(panel == SidePanel::Options);
    UnlockPassFrame->setVisible(panel == SidePanel::Unlock);
    LockPermFrame->setVisible(panel == SidePanel::Permanent);
    MoveLogoFrame->setVisible(panel == SidePanel::Move);
    DeleteLogoFrame->setVisible(panel == SidePanel::Delete);
    if (panel == SidePanel::None) return;
    DoneBut->hide();
    CancelBut->show();
    switch (panel) {
    case SidePanel::Options: {
        const bool offered = RememberingOffered();
        RemPass->setVisible(offered);
        RemPass->setChecked(RememberTicked(RememberedPassword::Locking));
        PassText->setText(RemPass->isChecked() ? RememberedPasswordText(RememberedPassword::Locking) : QString());
        // Filling the box with setText does not emit textEdited, so the flag set here holds until
        // the user types.
        passFromMemory_ = !PassText->text().isEmpty();
        break;
    }
    case SidePanel::Unlock: {
        UnlockPassCheck->setVisible(RememberingOffered());
        UnlockPassCheck->setChecked(RememberTicked(RememberedPassword::Unlocking));
        UnlockPassText->setText(UnlockPassCheck->isChecked() ? RememberedPasswordText(RememberedPassword::Unlocking)
                                                             : QString());
        break;
    }
    case SidePanel::Move:
        DoneBut->show();
        CancelBut->hide();
        gLogoMoveMode = true;
        break;
    default: break;
    }
}

void LogoControl::ShowProperSaveTo() { ShowPanel(PanelFor(pending_, gCurrentSlot)); }

void LogoControl::SaveToStep() {
    SetLayout(CloseEdit->isVisible() ? LogoWindowLayout::SaveAndEdit : LogoWindowLayout::SaveTo);
    // The move panel reached through the command shows Cancel, its text says so.
    if (PanelShown() == SidePanel::Move) {
        DoneBut->hide();
        CancelBut->show();
        gLogoMoveMode = true;
    }
}

// Stores the action first, since PanelFor and later UnlockPassEnter_Click choose by it. The delete
// question is written even when the unlock panel comes first, because that path opens the delete
// panel without passing here again.
void LogoControl::StartCommand(PendingAction action) {
    pending_ = action;
    const QString fr = QString::fromUtf8("Êtes-vous certain de vouloir effacer le logo ");
    const QString en = "Are you sure that you want to delete the logo ";
    switch (action) {
    case PendingAction::DeleteSurface:
        DeleteLogoLabel->setText(Tr(fr + "de la surface de jeu ?", en + "on the playing surface ?"));
        break;
    case PendingAction::DeleteRight:
        DeleteLogoLabel->setText(Tr(fr + QString::fromUtf8("sur le côté DROIT de l'entête ?"),
                                    en + "on the RIGHT side of the header ?"));
        break;
    case PendingAction::DeleteLeft:
        DeleteLogoLabel->setText(Tr(fr + QString::fromUtf8("sur le côté GAUCHE de l'entête ?"),
                                    en + "on the LEFT side of the header ?"));
        break;
    default: break;
    }
    SaveToStep();
}

// One press goes back one step: from SaveAndEdit with a panel open to Edit, then to Normal, then
// the window closes.
void LogoControl::ESCbut_Click() {
    const bool edit = CloseEdit->isVisible();
    if (PanelShown() != SidePanel::None) {
        SetLayout(edit ? LogoWindowLayout::Edit : LogoWindowLayout::Normal);
        return;
    }
    if (edit) SetLayout(LogoWindowLayout::Normal);
    else close();
}

// An open panel belongs to a command started before the change, so it is closed while the edit
// part stays. The last call is needed when no panel was open and SetLayout did not run.
void LogoControl::DrillChanged_Message() {
    if (PanelShown() != SidePanel::None)
        SetLayout(CloseEdit->isVisible() ? LogoWindowLayout::Edit : LogoWindowLayout::Normal);
    SetUpProperButs();
}

}  // namespace pf
