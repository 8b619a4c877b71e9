#pragma once
// The About box: product name and version, the ways to reach the makers, and the
// user agreement.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace pf {

// Texts of the build shown in the box.
QString MakerNotice();     // two lines: year and maker, then the reservation of rights
QString PostalAddress();
// The user agreement file of the current language, in the program folder.
QString LicenceFilePath();

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);

    QWidget* Frame1 = nullptr;
    QLabel* ImageLeft = nullptr;
    QLabel* WelcomeLbl = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* NoticeLabel = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Web = nullptr;
    QLabel* CommLabel = nullptr;
    QPushButton* EmailSupport = nullptr;
    QPushButton* EmailComment = nullptr;
    QGroupBox* AddressFrame = nullptr;
    QLabel* Adresse = nullptr;
    QPushButton* Continue = nullptr;
    QPushButton* Licence = nullptr;

    void Continue_Click();
    void Web_Click();
    void EmailSupport_Click();
    void EmailComment_Click();
    void Licence_Click();

private:
    void Form_Load();
};

void ShowAboutForm(QWidget* owner);

}  // namespace pf
