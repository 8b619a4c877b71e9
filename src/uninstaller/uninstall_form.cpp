/*
 * Asks the user to confirm the removal, and collects the progress marks of a run in a text box
 * that is not displayed. The answer travels through a string the caller owns: Form1 holds a
 * reference to it, cancelling stores "Cancel" there, and accepting leaves it as it was. The caller
 * therefore reads that string after exec() returns and must keep it alive as long as the form.
 */
#include "uninstaller/uninstall_form.h"

#include "platform/twips.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace pf::uninstall {

namespace {

// "MS Sans Serif" at 9.75 points, in the installed sans-serif face.
QFont ButtonFont(bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(9.75);
    font.setBold(bold);
    font.setUnderline(bold);
    return font;
}

}  // namespace

QString ConfirmationText() {
    return QString::fromUtf8(
               "Cliquez Désinstaller si vous êtes certain de vouloir supprimer Puckforge de cet ordinateur, sinon "
               "cliquez Annuler.") +
           "\r\n\r\n" +
           QString::fromUtf8(
               "Notez bien : Si vous désirez installer Puckforge sur un autre ordinateur et/ou conserver vos exercices "
               "déjà en banque n'oubliez pas de créer un fichier Archive de vos exercices et séances AVANT de désinstaller. "
               "Vous serez ensuite en mesure de restaurer tous vos exercices et séances après la nouvelle installation "
               "terminée.");
}

Form1::Form1(QString& cancelFlag, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cancelFlag_(cancelFlag) {
    setObjectName("Form1");
    setFixedSize(Twips(0, 0, 6360, 3570).size());
    TextArea = new QPlainTextEdit(this);
    TextArea->setObjectName("TextArea");
    TextArea->setGeometry(Twips(120, 120, 6120, 2640));
    TextArea->setReadOnly(true);
    UnInstall = new QPushButton(this);
    UnInstall->setObjectName("UnInstall");
    UnInstall->setGeometry(Twips(1080, 2940, 2055, 435));
    UnInstall->setFont(ButtonFont(true));
    UnInstall->setDefault(true);
    Cancel = new QPushButton(this);
    Cancel->setObjectName("Cancel");
    Cancel->setGeometry(Twips(3375, 2940, 1815, 435));
    Cancel->setFont(ButtonFont(false));
    connect(UnInstall, &QPushButton::clicked, this, &Form1::UnInstall_Click);
    connect(Cancel, &QPushButton::clicked, this, &Form1::Cancel_Click);
    // Centring uses rect(), so the fixed size must already be set. Without a primary screen the
    // form is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Comes last because it writes into the three widgets created above.
    Form_Load();
}

void Form1::Form_Load() {
    setWindowTitle(QString::fromUtf8("Désinstallation de Puckforge - Étape 1 de 2"));
    UnInstall->setText(QString::fromUtf8("DÉSINSTALLER"));
    Cancel->setText("Annuler");
    TextArea->setPlainText(ConfirmationText());
}

void Form1::UnInstall_Click() { accept(); }

// Esc arrives here too, through the reject() override. The base class is called by name because a
// plain reject() would come straight back to this method and recurse without end.
void Form1::Cancel_Click() {
    cancelFlag_ = "Cancel";
    QDialog::reject();
}

DebugForm::DebugForm() : TextBox(new QPlainTextEdit), text_("*") {
    TextBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextBox->setPlainText(text_);
}

// The box is created without a parent, so no Qt owner deletes it.
DebugForm::~DebugForm() { delete TextBox; }

void DebugForm::AddMark(const QString& mark) {
    // The first mark follows the initial asterisk directly: after "1" and "2" the text is "*1", a
    // line end, "2", a line end.
    text_ += mark + "\r\n";
    TextBox->setPlainText(text_);
}

QString DebugForm::Text() const { return text_; }

}  // namespace pf::uninstall
