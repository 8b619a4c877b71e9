// The logo manager's side panels and the lock in them: locking, unlocking, the password shown.
#include "logos/logo_control_window.h"

#include "core/language.h"
#include "logos/logo_control_places.h"
#include "logos/logo_lock_confirm_window.h"
#include "model/drill_store.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pf {

// Builds the five panels at the same place on Client, hidden, for ShowPanel to show one at a time.
// Client and OriginalValues must exist already, since both are used here; the fixed captions come
// later from SetTexts.
void LogoControl::BuildPanels() {
    auto panel = [this] {
        auto* g = new QGroupBox(Client);
        // Px turns 2160 by 2625 twips into 144 by 175 pixels; 210 and 6 are pixels already.
        g->setGeometry(210, 6, Px(2160), Px(2625));
        g->hide();
        return g;
    };
    auto label = [](QWidget* parent, int top, int height) {
        auto* l = new QLabel(parent);
        l->setGeometry(6, top, Px(2160) - 12, height);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto passwordBox = [](QWidget* parent, int top) {
        auto* e = new QLineEdit(parent);
        e->setGeometry(6, top, Px(2160) - 12, 24);
        e->setEchoMode(QLineEdit::Password);
        QFont f = e->font();
        f.setPointSize(12);
        f.setBold(true);
        e->setFont(f);
        return e;
    };
    const int inner = Px(2160) - 12;
    QFont small = Client->font();
    small.setPointSize(8);

    SaveToRinkOptions = panel();
    SaveRinkFree = new QPushButton(SaveToRinkOptions);
    SaveRinkFree->setGeometry(6, 20, inner, 26);
    Label3 = label(SaveToRinkOptions, 50, 16);
    Label3->setAlignment(Qt::AlignCenter);
    Label2 = label(SaveToRinkOptions, 68, 16);
    PassText = passwordBox(SaveToRinkOptions, 86);
    ViewPass = new QPushButton(SaveToRinkOptions);
    ViewPass->setGeometry(6, 112, inner, 20);
    SaveRinkPass = new QPushButton(SaveToRinkOptions);
    SaveRinkPass->setGeometry(6, 134, inner, 22);
    RemPass = new QCheckBox(SaveToRinkOptions);
    RemPass->setGeometry(6, 156, inner, 18);
    connect(SaveRinkFree, &QPushButton::clicked, this, [this] { SaveLogo(false); });
    connect(SaveRinkPass, &QPushButton::clicked, this, [this] { SaveRinkPass_Click(); });
    // textEdited fires on the user's typing and not on setText, so a password filled in from
    // memory keeps its flag.
    connect(PassText, &QLineEdit::textEdited, this, [this] { passFromMemory_ = false; });
    connect(ViewPass, &QPushButton::pressed, this, [this] { RevealPassword(true); });
    connect(ViewPass, &QPushButton::released, this, [this] {
        RevealPassword(false);
        // Moving the focus off the button raises FocusOut, and eventFilter then hides the password
        // a second time; RevealPassword(false) allows that.
        ActualLogo->setFocus();
    });
    ViewPass->installEventFilter(this);
    // clicked is not emitted by setChecked, so ShowPanel can tick the box without writing the
    // preference.
    connect(RemPass, &QCheckBox::clicked, this, [](bool on) { SaveOnePref("LogoMngrRemPass", on ? 1 : 0); });

    UnlockPassFrame = panel();
    UnlockPassLabel = label(UnlockPassFrame, 18, 64);
    UnlockPassText = passwordBox(UnlockPassFrame, 86);
    UnlockPassEnter = new QPushButton(UnlockPassFrame);
    UnlockPassEnter->setGeometry(6, 114, inner, 24);
    UnlockPassCheck = new QCheckBox(UnlockPassFrame);
    UnlockPassCheck->setGeometry(6, 142, inner, 30);
    connect(UnlockPassEnter, &QPushButton::clicked, this, [this] { UnlockPassEnter_Click(); });
    connect(UnlockPassText, &QLineEdit::returnPressed, this, [this] { UnlockPassEnter_Click(); });

    LockPermFrame = panel();
    LockPermLabel = label(LockPermFrame, 18, 140);
    MoveLogoFrame = panel();
    MoveLogoLabel = label(MoveLogoFrame, 18, 150);
    MoveLogoLabel->setFont(small);
    DeleteLogoFrame = panel();
    DeleteLogoLabel = label(DeleteLogoFrame, 18, 100);
    DeleteLogoOK = new QPushButton(DeleteLogoFrame);
    DeleteLogoOK->setGeometry(6, 130, inner, 26);
    connect(DeleteLogoOK, &QPushButton::clicked, this, [this] { DeleteLogoOK_Click(); });
    for (QPushButton* b : {SaveRinkFree, ViewPass, SaveRinkPass, OriginalValues}) b->setFont(small);
    for (QLabel* l : {UnlockPassLabel, LockPermLabel, DeleteLogoLabel}) l->setFont(small);
}

// With a password in the box the logo is locked under it; an empty box means a permanent lock,
// which needs a confirmation first. Refusing that leaves the panel open with nothing saved.
void LogoControl::SaveRinkPass_Click() {
    if (!PassText->text().isEmpty()) {
        const bool remember = RemPass->isChecked() && RememberingOffered();
        RememberPassword(RememberedPassword::Locking, remember, PassText->text());
        // Once remembered, the text counts as coming from memory, so RevealPassword keeps it
        // masked and SaveAFewThings does not write it again.
        passFromMemory_ = remember;
        SaveLogo(true);
        return;
    }
    if (!ConfirmPermanentLock(this)) return;
    SaveLogo(true);
}

// Checks the typed password against the pending action and slot. A wrong one leaves the panel open
// for another try; a right one opens the panel of the command that was waiting.
void LogoControl::UnlockPassEnter_Click() {
    const bool remember = UnlockPassCheck->isChecked() && RememberingOffered();
    const QString typed = UnlockPassText->text();
    if (!UnlockMatches(pending_, gCurrentSlot, typed)) {
        RememberPassword(RememberedPassword::Unlocking, false, QString());
        MsgBox(Tr("Mot de passe incorrect !", "Incorrect password !"), vbInformation, "Erreur!");
        return;
    }
    // Remembered only once it proved right.
    RememberPassword(RememberedPassword::Unlocking, remember, typed);
    // ShowPanel is called directly, because SetLayout would choose through PanelFor again instead
    // of going on from the matched password.
    switch (pending_) {
    case PendingAction::MoveSurface: ShowPanel(SidePanel::Move); break;
    case PendingAction::DeleteSurface:
    case PendingAction::DeleteRight:
    case PendingAction::DeleteLeft: ShowPanel(SidePanel::Delete); break;
    default: ShowPanel(SidePanel::Options); break;
    }
}

// Unmasks the password while the button is held, or puts a notice in smaller type in an empty box.
// Hiding may run twice, as it clears the text only while noPasswordShown_ is set.
void LogoControl::RevealPassword(bool shown) {
    QFont f = PassText->font();
    if (!shown) {
        PassText->setEchoMode(QLineEdit::Password);
        // The notice is real text in the box. Left there, SaveRinkPass_Click would find the box
        // not empty and take the notice for a password.
        if (noPasswordShown_) PassText->clear();
        noPasswordShown_ = false;
        f.setPointSize(12);
        f.setBold(true);
        PassText->setFont(f);
        return;
    }
    if (PassText->text().isEmpty()) {
        noPasswordShown_ = true;
        f.setPointSize(8);
        f.setBold(false);
        PassText->setFont(f);
        PassText->setEchoMode(QLineEdit::Normal);
        PassText->setText(Tr("Aucun mot de passe", "No password!"));
        return;
    }
    // A remembered password is never shown.
    if (!passFromMemory_) PassText->setEchoMode(QLineEdit::Normal);
}

}  // namespace pf
