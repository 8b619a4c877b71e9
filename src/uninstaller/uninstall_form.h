#pragma once
// The confirmation window of the uninstaller, which advises making a backup
// archive first, and the debug window that keeps the progress marks of a run
// without ever being shown.
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace pf::uninstall {

class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(QString& cancelFlag, QWidget* parent = nullptr);

    QPushButton* UnInstall = nullptr;
    QPushButton* Cancel = nullptr;
    QPlainTextEdit* TextArea = nullptr;

    void UnInstall_Click();
    void Cancel_Click();

public slots:
    void reject() override { Cancel_Click(); }

private:
    void Form_Load();
    QString& cancelFlag_;
};

// The text of the confirmation window.
QString ConfirmationText();

class DebugForm {
public:
    DebugForm();
    ~DebugForm();
    void AddMark(const QString& mark);
    QString Text() const;

private:
    QPlainTextEdit* TextBox = nullptr;
    QString text_;  // the box's text as written, line ends included
};

}  // namespace pf::uninstall
