#pragma once
// The fatal-error report: a modal window with the error, the call trace and a
// snapshot of the program's state, which the user can copy, mail to support,
// continue past or stop the program on.
#include "core/error_report.h"
#include "platform/system_info.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pf {

// The 36 state values of the report's last line, in their order.
QStringList ReportStateValues();
// The report's system line: platform, version and build, each with a blank in
// front when not negative, then a comma (" 4- 6.1- 0,").
QString OsLine(const OsNumbers& os);
// The report text, lines joined by CR LF, no line break after the last one.
QString BuildErrorReport(const ErrorInfo& info);
// The e-mail body around a report, with the closing note of the current language.
QString ErrorMailBody(const QString& report);

class frmErrorFatal : public QDialog {
    Q_OBJECT
public:
    explicit frmErrorFatal(const ErrorInfo& info, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* SendEmail = nullptr;
    QPushButton* Continue = nullptr;
    QPushButton* Stop = nullptr;

    ErrorChoice choice() const { return choice_; }
    const QString& report() const { return report_; }

    void SendEmail_Click();
    void Continue_Click();
    void Stop_Click();

protected:
    void reject() override;  // Esc presses Stop

private:
    void Form_Load(const ErrorInfo& info);
    ErrorChoice choice_ = ErrorChoice::Continue;
    bool busyBefore_ = false;
    QString report_;
};

// Shows the report modally and answers the user's choice.
ErrorChoice ShowErrorFatal(const ErrorInfo& info);
// Makes frmErrorFatal the window every trapped error is reported in.
void InstallErrorReport();

}  // namespace pf
