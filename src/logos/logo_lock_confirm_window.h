#pragma once
// LogoLockConfirm: asks before a logo is locked for good (no password). Its
// "Do not ask again" is kept only when the user locks.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pf {

class LogoLockConfirm : public QDialog {
public:
    explicit LogoLockConfirm(QWidget* parent = nullptr);
    QLabel* LockLabel = nullptr;
    QCheckBox* LockCheck = nullptr;
    QPushButton* LockOk = nullptr;
    QPushButton* LockCancel = nullptr;
};

// True when a permanent lock may go ahead: at once when the user asked not to
// be asked again (`LogoMngrLockConfirm` 1), else by the window's answer.
bool ConfirmPermanentLock(QWidget* parent);

}  // namespace pf
