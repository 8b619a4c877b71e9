/*
 * Puts up a modal dialog that asks which part of the library to archive, then writes the backup
 * and reports how it went. ShowBackup builds and runs the dialog; the constructor lays out the
 * controls and has Form_Load fill in their texts and clear the choice. Clicking an option enables
 * the create button, whose handler asks for a target file and hands the choice to WriteBackupFile.
 * The option's index ties it all together: it picks the radio button, its row of texts and the
 * BackupChoice value.
 */
#include "exchange/backup_form.h"

#include "banks/bank_catalogue.h"
#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "exchange/backup_archive.h"
#include "exchange/exchange_windows.h"
#include "exchange/export_file_dialog.h"
#include "model/bank_tables.h"
#include "model/timed_wait.h"
#include "platform/dialogs.h"
#include "platform/progress_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace pf {

namespace {

struct ChoiceTexts {
    const char* optionFrench;
    const char* optionEnglish;
    const char* progressFrench;
    const char* progressEnglish;
};
// The rows must stay in the order of BackupChoice (0 drills and practices, 1 drills only, 2
// practices only), because Command1_Click uses one index for both the row and the enum value.
const ChoiceTexts kChoices[3] = {
    {"Créer un fichier archive contenant tous les exercices et toutes les séances en banque.",
     "Create a backup file that contains all of your Drills and Practices.",
     "Archivage des exercices et séances d'entraînement...", "Backing up drills and practice plans..."},
    {"Créer un fichier archive contenant tous les exercices seulement.",
     "Create a backup file that contains all of your Drills only.", "Archivage des exercices...", "Backing up drills..."},
    {"Créer un fichier archive contenant toutes les séances d'entraînement seulement.",
     "Create a backup file that contains all of your Practices only.", "Archivage des séances d'entraînement...",
     "Backing up practice plans..."},
};

}  // namespace

Backup::Backup(QWidget* owner) : QDialog(owner) {
    setObjectName("Backup");
    SetBorder(*this, Border::ToolWindow);
    setFixedSize(600, 300);
    setFont(WindowsFont("MS Sans Serif", 8.25));  // the face its places were laid out for
    Label1 = MakeLabel(this, "Label1", QRect(16, 12, 568, 64));
    Label1->setWordWrap(true);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(16, 84, 568, 132);
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(Frame1);
        Option1[i]->setObjectName(QString("Option1(%1)").arg(i));
        // The three rows start at y 24, 58 and 92, so the last ends at 124, inside the frame's
        // height of 132; a fourth would not fit.
        Option1[i]->setGeometry(12, 24 + i * 34, 548, 32);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    Command1 = MakeButton(this, "Command1", QRect(150, 232, 150, 48));
    Command1->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    Command1->setDefault(true);
    Command2 = MakeButton(this, "Command2", QRect(320, 240, 120, 32));
    SetCancelButton(*this, Command2);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Has to come after all the controls are made, since Form_Load sets their texts and states
    // through the member pointers.
    Form_Load();
    CentreOnScreen(*this);
}

void Backup::Form_Load() {
    setWindowTitle(Tr("ARCHIVE ", "BACKUP "));
    Label1->setText(Tr(U("Créer un fichier archive qui contiendra tous vos exercices et/ou toutes vos séances "
                         "d'entraînement qui se trouvent présentement en banque. Vous pourrez ensuite les récupérer "
                         "si nécessaire en utilisant la fonction Restaurer Archive."),
                       "Create a backup file that contains all of your drills and/or practices that are currently "
                       "stored in your database. You will then be able to get the information back if necessary "
                       "by using the Restore from Backup function."));
    Frame1->setTitle(Tr("Choisissez une option:", "Choose an option:"));
    for (int i = 0; i < 3; ++i) {
        Option1[i]->setText(Tr(U(kChoices[i].optionFrench), U(kChoices[i].optionEnglish)));
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while each button is cleared and then restored.
        Option1[i]->setAutoExclusive(false);
        Option1[i]->setChecked(false);
        Option1[i]->setAutoExclusive(true);
    }
    Command1->setText(Tr(U("Créer Archive"), "Create Backup"));
    Command2->setText(Tr("Annuler", "Cancel"));
    // Stays disabled until an option is clicked, so Command1_Click can count on a choice having
    // been made.
    Command1->setEnabled(false);
}

// The index is not kept: Command1_Click reads the choice from the buttons themselves.
void Backup::Option1_Click(int) { Command1->setEnabled(true); }

void Backup::Command2_Click() { reject(); }

void Backup::Command1_Click() {
    ProcTrace trace("Backup_Command1_Click");
    hide();
    QString path;
    ExpGetFilename(path, kExportBackup);
    // Without a file name the dialog ends as rejected, before any progress window is shown or
    // archive begun.
    if (path.isEmpty()) {
        reject();
        return;
    }
    // Stops at the first checked button; with the second one checked, choice goes from 0 to 1,
    // which is DrillsOnly. The third is never tested: reaching 2 means it is the one left.
    int choice = 0;
    while (choice < 2 && !Option1[choice]->isChecked()) ++choice;
    ShowProgress(Tr(U(kChoices[choice].progressFrench), U(kChoices[choice].progressEnglish)));
    const QString failure = WriteBackupFile(path, BackupChoice(choice));
    CloseProgress();
    // Runs after a failed backup as well as a good one, and before the user is told the result.
    GuardedStep([] {
        GetDBDrillInfo(gCurrentBank, 0);
        ShowNumOfDrills();
    });
    // Failure also ends the dialog as accepted; only the message that follows tells the two apart.
    accept();
    if (!failure.isEmpty()) {
        MsgBox(Tr(U("Le fichier archive n'a pu être créé : %1.\rAucune archive n'a été écrite."),
                  "The backup file could not be created: %1.\rNo backup was written.")
                   .arg(failure),
               vbOKOnly | vbExclamation, Tr("Archivage", "Backup"));
        return;
    }
    MsgBox(Tr(U("Fichier Archive créé avec succès !"), "Backup file created successfully !"), vbOKOnly,
           Tr("Archivage", "Backup"));
}

// The dialog lives on the stack for the length of the modal run, and its result is not passed on
// to the caller.
void ShowBackup() {
    ProcTrace trace("ShowBackup");
    Backup dialog(MainWindowWidget());
    ExecModal(dialog);
}

}  // namespace pf
