/*
 * Builds a fixed-size modal box with French captions, then lets Form_Load fill in the version,
 * notice and address and replace the captions when the language is not French. The button handlers
 * hand the web address, the mail addresses and the licence file to the platform helpers, and only
 * Continue closes the box among them. ShowAboutForm makes a new box on each call, so its texts
 * follow the language of that moment.
 */
#include "app/about_form.h"

#include "platform/twips.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "app/help_links.h"
#include "app/product_picture.h"
#include "platform/folders.h"
#include "platform/shell.h"
#include "platform/window_support.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace pf {

namespace {

// The size is set as a fraction of points because the box uses sizes such as 6.75 and 8.25.
QFont Face(const QString& windowsName, double points, bool bold) {
    QString name = windowsName;
    QFont font(CheckFontName(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Shared by both mail buttons, so the two messages carry the same subject in the current language.
QString AboutSubject() { return Tr("A propos de....", "Regarding...."); }

}  // namespace

QString MakerNotice() {
    return Tr(QString::fromUtf8("© 2026 Les logiciels Puckforge\nTous droits réservés."),
              QString::fromUtf8("© 2026 Puckforge Software\nAll rights reserved."));
}

QString PostalAddress() {
    return QString::fromUtf8("Les logiciels Puckforge\n1200, rue de la Patinoire\nQuébec (Québec)\nG1A 0A0");
}

QString LicenceFilePath() {
    // The language is asked on each call, so the path is never kept from an earlier language.
    return PathNoCase(ProgramFolder(), IsFrench() ? "Contrat Utilisateur.txt" : "Licence Agreement.txt");
}

// The widgets belong to their Qt parents (the box, Frame1 or AddressFrame) and go with them; the
// member pointers own nothing.
AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("AboutForm");
    setWindowTitle("A propos");
    // At 15 twips to a pixel this is 398 by 371 pixels.
    setFixedSize(5970 / 15, 5565 / 15);
    Frame1 = new QWidget(this);
    // Starts one pixel left of the window and is 440 pixels wide, so the banner's colour reaches
    // both edges of the 398-pixel box.
    Frame1->setGeometry(Twips(-15, 0, 6600, 975));
    Frame1->setAutoFillBackground(true);
    QPalette banner = Frame1->palette();
    banner.setColor(QPalette::Window, QColor(0xB9, 0xD0, 0xD5));  // &H00D5D0B9& is BGR
    Frame1->setPalette(banner);
    ImageLeft = new QLabel(Frame1);
    ImageLeft->setGeometry(Twips(120, -15, 900, 900));
    // 60 pixels is the label's 900 twips divided by 15, so the picture fills it.
    ImageLeft->setPixmap(ProductPicture(60, 60, false));
    WelcomeLbl = MakeLabel(Frame1, "WelcomeLbl", Twips(1050, 45, 3285, 915), "Puckforge ", LabelFlow::OneLine);
    Label2 = MakeLabel(Frame1, "Label2", Twips(4230, 315, 330, 240), "TM", LabelFlow::OneLine);
    VersionLabel = MakeLabel(Frame1, "VersionLabel", Twips(4275, 630, 2745, 270), QString(), LabelFlow::OneLine);
    NoticeLabel = MakeLabel(this, "NoticeLabel", Twips(3705, 1020, 2205, 420), QString(), LabelFlow::OneLine);
    Label3 = MakeLabel(this, "Label3", Twips(675, 2580, 2280, 300), "Puckforge sur le web : ", LabelFlow::OneLine);
    Web = MakeButton(this, "Web", Twips(2970, 2565, 2025, 330), WebSiteAddress());
    CommLabel = MakeLabel(this, "CommLabel", Twips(105, 3090, 1800, 510), "Pour communiquer avec nous :",
                          LabelFlow::OneLine);
    // Set after MakeLabel, which was asked for one line, so that this caption can wrap within its
    // 34-pixel height.
    CommLabel->setWordWrap(true);
    EmailSupport = MakeButton(this, "EmailSupport", Twips(75, 3630, 2475, 345), SupportMailAddress());
    EmailComment = MakeButton(this, "EmailComment", Twips(45, 4005, 2565, 345), CommentMailAddress());
    AddressFrame = new QGroupBox(QString::fromUtf8("ou écrivez-nous à : "), this);
    AddressFrame->setGeometry(Twips(2655, 3030, 3225, 1440));
    Adresse = MakeLabel(AddressFrame, "Adresse", Twips(240, 270, 2730, 1080), QString(), LabelFlow::OneLine);
    Adresse->setAlignment(Qt::AlignCenter);
    Continue = MakeButton(this, "Continue", Twips(2010, 4635, 1935, 390));
    Continue->setDefault(true);
    SetCancelButton(*this, Continue);
    Licence = MakeButton(this, "Licence", Twips(1395, 5100, 3090, 330), "Contrat de Licence Utilisateur");
    // The texts lie on the banner's and the window's own colour.
    for (QLabel* label : {WelcomeLbl, Label2, VersionLabel, NoticeLabel, Label3, CommLabel, Adresse})
        label->setAttribute(Qt::WA_TranslucentBackground);
    // Only the weight changes here; family and size stay as MakeButton left them, except for
    // Continue, which gets its own face below.
    for (QPushButton* button : {Web, EmailSupport, EmailComment, Continue, Licence}) {
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }
    WelcomeLbl->setFont(Face("Comic Sans MS", 36, true));
    VersionLabel->setFont(Face("Arial", 12, true));
    NoticeLabel->setFont(Face("Small Fonts", 6.75, false));
    Label3->setFont(Face("MS Sans Serif", 8.25, true));
    Adresse->setFont(Face("MS Sans Serif", 8.25, true));
    Continue->setFont(Face("MS Sans Serif", 12, true));
    connect(Continue, &QPushButton::clicked, this, &AboutForm::Continue_Click);
    connect(Web, &QPushButton::clicked, this, &AboutForm::Web_Click);
    connect(EmailSupport, &QPushButton::clicked, this, &AboutForm::EmailSupport_Click);
    connect(EmailComment, &QPushButton::clicked, this, &AboutForm::EmailComment_Click);
    connect(Licence, &QPushButton::clicked, this, &AboutForm::Licence_Click);
    // rect() starts at 0,0, so subtracting its centre gives the top left corner. On a 1920 by 1080
    // screen at the origin, 959,539 less 198,185 puts the box at 761,354. Without a screen it is
    // not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Comes last because it writes to the widgets made above and fits their captions, which needs
    // the final fonts.
    Form_Load();
}

void AboutForm::Form_Load() {
    ProcTrace trace("Form_Load");
    GuardedStep([&] { VersionLabel->setText(VersionCaption()); });
    GuardedStep([&] { NoticeLabel->setText(MakerNotice()); });
    GuardedStep([&] {
        // The constructor's captions are already French, except Continue, which was made without
        // one. The return leaves only this lambda, so the address and the fitting below still
        // follow.
        if (IsFrench()) {
            Continue->setText(" Continuer ");
            return;
        }
        setWindowTitle("About");
        AddressFrame->setTitle("or write to us at :");
        CommLabel->setText("To communicate with us :");
        Continue->setText(" Continue ");
        EmailComment->setText(CommentMailAddress());
        Label3->setText("Puckforge on the Web : ");
        Licence->setText("User contract agreement ");
    });
    GuardedStep([&] { Adresse->setText(PostalAddress()); });
    // Runs after both language branches, so the captions fitted are the ones shown.
    for (QLabel* label : {WelcomeLbl, Label3}) FitCaption(*label, label->text());
    for (QPushButton* button : {Web, EmailSupport, EmailComment, Continue, Licence})
        FitCaption(*button, button->text());
}

// Enter presses Continue (the default button); Esc rejects, which closes as well.
void AboutForm::Continue_Click() { accept(); }

void AboutForm::Web_Click() {
    ProcTrace trace("Web_Click");
    // The address comes from its source and not from the button's caption, so changing the caption
    // does not change the page opened.
    GuardedStep([] { BrowserToPuckforge(WebSiteAddress()); });
}

void AboutForm::EmailSupport_Click() {
    ProcTrace trace("EmailSupport_Click");
    GuardedStep([] { SendMail(SupportMailAddress(), AboutSubject(), QString(), QString()); });
}

void AboutForm::EmailComment_Click() {
    ProcTrace trace("EmailComment_Click");
    GuardedStep([] { SendMail(CommentMailAddress(), AboutSubject(), QString(), QString()); });
}

void AboutForm::Licence_Click() {
    ProcTrace trace("Licence_Click");
    GuardedStep([] { ShellOpenFile(LicenceFilePath()); });
}

// exec() holds the caller until the box closes, so the box can live on the stack. Its result is
// dropped because accepting and rejecting mean the same here.
void ShowAboutForm(QWidget* owner) {
    AboutForm about(owner);
    about.exec();
}

}  // namespace pf
