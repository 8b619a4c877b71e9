/*
 * Asks for a yes before a logo is locked without a password, and remembers a wish not to be asked
 * again. ConfirmPermanentLock is the way in: it reads the preference first and builds the window
 * only when the question is still wanted. The window reports its answer through the dialog result,
 * and its lock button is the one place that writes the preference.
 */
#include "logos/logo_lock_confirm_window.h"

#include "platform/window_keys.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "platform/beep.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace pf {

LogoLockConfirm::LogoLockConfirm(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // At 15 twips a pixel, 4680 gives 312 and 2550 gives 170; the 20 pixels left out are the title
    // bar.
    setFixedSize(312, 150);  // 4680 x 2550 twips with the title bar
    const bool fr = gLanguage == 1;
    setWindowTitle(fr ? "Veuillez confirmer" : "Please confirm");
    LockLabel = new QLabel(this);
    LockLabel->setGeometry(10, 8, 292, 80);
    LockLabel->setWordWrap(true);
    LockLabel->setText(fr ? QString::fromUtf8("Si vous verrouillez le logo mais sans mot de passe il sera "
                                              "impossible pour quiconque, y compris vous-même, de le modifier, le déplacer "
                                              "ou l'effacer par la suite. Êtes-vous certain de vouloir verrouiller le logo en "
                                              "permanence ?")
                          : QString("If you lock the logo in place and without a password, it will be "
                                    "impossible for anyone, including yourself, to modify it, move it or delete it "
                                    "after. Are you sure that you want to lock the logo in place "
                                    "permanently ?"));
    LockCheck = new QCheckBox(fr ? "Ne plus demander" : "Do not ask again", this);
    LockCheck->setGeometry(10, 92, 180, 20);
    LockOk = new QPushButton(fr ? QString::fromUtf8("Verrouiller") : QString("Lock It"), this);
    LockOk->setObjectName("LockOk");
    LockOk->setGeometry(120, 118, 88, 24);
    LockOk->setDefault(true);
    LockCancel = new QPushButton(fr ? "Annuler" : "Cancel", this);
    LockCancel->setObjectName("LockCancel");
    LockCancel->setGeometry(214, 118, 88, 24);
    SetCancelButton(*this, LockCancel);
    connect(LockOk, &QPushButton::clicked, this, [this] {
        // Saved before the dialog closes and only on this path, so cancelling with the box ticked
        // changes nothing.
        SaveOnePref("LogoMngrLockConfirm", LockCheck->isChecked() ? 1 : 0);
        accept();
    });
    connect(LockCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sounds while the window is being built, so before ExecModal shows it.
    Beep();
}

bool ConfirmPermanentLock(QWidget* parent) {
    int16_t noAsk = 0;
    GetOnePref("LogoMngrLockConfirm", noAsk, 0);
    // Only the value 1 skips the question; with any other value the window is shown.
    if (noAsk == 1) return true;
    LogoLockConfirm window(parent);
    return ExecModal(window) == QDialog::Accepted;
}

}  // namespace pf
