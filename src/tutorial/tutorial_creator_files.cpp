// The editor's two script files: choosing, reading, showing and saving them, and the questions before edits are dropped.
#include "tutorial/tutorial_creator_form.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/text_codec.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "tutorial/tutorial_box.h"
#include "tutorial/tutorial_editor.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pf {

namespace {

// Moves tutorial steps between the disk, one stored table per script and the work table gTutSteps,
// which the window edits. EnabledFile tells whose steps the work table holds: file 1's current
// steps are in gTutSteps while it is 1 and in gTutFile1Steps while it is 2. Showing a file copies
// its table into the work steps and reloads the window through Charger_Click; saving goes the
// other way, from window to work steps to file 1's table to disk. savedFile1_ keeps file 1 as last
// read or written, and the questions before closing or choosing another file 1 compare with it.
const QString kNoFileName = QString::fromUtf8("Nom du fichier !!!") + "\n";
const char* const kFile1Back = "background: rgb(250,239,103);";
const char* const kFile2Back = "background: rgb(255,192,192);";
const char* const kChosenBack = "background: white;";
const char* const kShownFile = "background: rgb(0,255,0);";
const char* const kOtherFile = "background: rgb(0,64,0);";

}  // namespace

void TutCreator::ShowNoFileChosen() {
    FileLocation->setPlainText(kNoFileName);
    FileLocation->setStyleSheet(kFile1Back);
    TutFile2->setPlainText(kNoFileName);
    TutFile2->setStyleSheet(kFile2Back);
    ShowFileColours();
}

// Without a file 1 no question is asked, since nothing could be saved anyway. Otherwise the user
// is asked only when the work steps differ from the kept copy.
bool TutCreator::MayDrop(const std::vector<TutorialStep>& kept, const char* what) {
    if (!FileOneChosen() || SameTutSteps(TutTables().gTutSteps, kept)) return true;
    return MsgBox(U(what), vbYesNo | vbQuestion, "Tutorial") == vbYes;
}

void TutCreator::Affich_1_Click() {
    const bool showingTwo = EnabledFile == 2;
    // From file 2 the work steps are compared with file 2's table. From file 1 the same button
    // goes back to the steps last put in file 1's table, so the comparison is with that table.
    if (!MayDrop(showingTwo ? TutTables().gTutFile2Steps : TutTables().gTutFile1Steps,
                 showingTwo ? "Les modifications faites aux étapes du fichier 2 ne sont pas gardées. "
                              "Afficher le fichier 1 quand même ?"
                            : "Les modifications faites depuis le dernier affichage du fichier 1 seront perdues. "
                              "Continuer ?"))
        return;
    TutFile1ToWork();
    Charger_Click();
    EnabledFile = 1;
    ShowFileColours();
}

// Works only from file 1. A window value that cannot be stored stops the switch and leaves file 1
// shown.
void TutCreator::Affich_2_Click() {
    if (EnabledFile != 1) return;
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    SetUpTutBox(n, true);
    // File 1's steps must be put away before file 2 overwrites the work table, or the edits made
    // since the last copy would be lost.
    TutWorkToFile1();
    TutFile2ToWork();
    Charger_Click();
    EnabledFile = 2;
    ShowFileColours();
}

// Reads EnabledFile, so it has to be called after each change of it.
void TutCreator::ShowFileColours() {
    Affich_1->setStyleSheet(EnabledFile == 1 ? kShownFile : kOtherFile);
    Affich_2->setStyleSheet(EnabledFile == 2 ? kShownFile : kOtherFile);
}

// The name is not used. The new script is a cleared work table in which the step named by
// RecordNum gets the default values; nothing reaches the disk before Save_Click.
void TutCreator::CreateTutFile(const QString&) {
    ClearTutTable(TutTables().gTutSteps);
    DefaultBut_Click();
}

void TutCreator::Save_Click() {
    ProcTrace trace("Save");
    // What is saved is file 1, and the window shows it: edits of file 2's steps are not kept.
    if (EnabledFile == 2) {
        Affich_1_Click();
        // Affich_1_Click returns nothing; EnabledFile still at 2 is the sign that the user refused
        // to drop the edits, and the save stops.
        if (EnabledFile == 2) return;
    }
    // Stores the window into the current step, so that values typed but not yet stored are saved
    // too.
    Afficher_Click();
    if (!FileOneChosen()) {
        MsgBox(gLanguage == 1 ? U("Nom de fichier nécessaire") : "File name required", vbOKOnly | vbInformation,
               gLanguage == 1 ? "Erreur" : "Error");
        return;
    }
    // Zero means that no step is too long; otherwise the value is the step's number for the
    // message. The test comes before file 1's table or the disk is touched.
    if (const int tooLong = TutStepWithTooLongText(TutTables().gTutSteps)) {
        MsgBox(U("Le texte de l'étape %1 a plus de %2 caractères : le fichier n'est pas enregistré.")
                   .arg(tooLong)
                   .arg(kTutLongestText),
               vbOKOnly | vbExclamation, "Tutorial");
        return;
    }
    TutWorkToFile1();
    if (!SaveWholeFile(file1Path_, TutorialFileBytes(TutTables().gTutSteps))) {
        MsgBox(U("Le fichier n'a pas pu être enregistré : ") + file1Path_, vbOKOnly | vbCritical, "Tutorial");
        return;
    }
    // Updated only after a successful write, so after a failed one the steps still count as
    // unsaved when the window closes.
    savedFile1_ = TutTables().gTutFile1Steps;
    Beep();
}

// Asks until the user names an existing file, agrees to a new one or cancels. A refused name
// followed by Cancel leaves that name in path, so callers may use path only when the result is
// true.
bool TutCreator::ChooseFile(bool fileOne, QString& path) {
    ProcTrace trace(fileOne ? "FileLocation_MouseDown" : "TutFile2_MouseDown");
    for (;;) {
        QString chosen = GetOpenOrNewFileName(U("Choisissez le fichier"), gLastUsedExpDir, "Tutoriel (*.ptu)");
        // Cancel leaves the file as it was.
        if (chosen.isEmpty()) return false;
        const QFileInfo info(chosen);
        gLastUsedExpDir = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
        // Only the last extension is replaced: "demo.v2.txt" gives "demo.v2.ptu", and "demo" gives
        // "demo.ptu".
        const QString stem = info.fileName().contains('.') ? info.fileName().left(info.fileName().lastIndexOf('.'))
                                                           : info.fileName();
        path = info.absolutePath() + "/" + stem.trimmed() + ".ptu";
        if (QFileInfo(path).isFile()) return true;
        const QString question = fileOne && gLanguage != 1 ? "This file does not exist, do you want to create it ?"
                                                           : U("Ce fichier n'existe pas, voulez-vous le créer ?");
        if (MsgBox(question, vbOKCancel | vbExclamation, "Tutorial") == vbOK) return true;
    }
}

void TutCreator::FileLocation_MouseDown() {
    // While file 2 is shown, file 1's current steps are in its own table, not in the work steps.
    if (FileOneChosen() && !SameTutSteps(EnabledFile == 1 ? TutTables().gTutSteps : TutTables().gTutFile1Steps, savedFile1_) &&
        MsgBox(U("Les étapes modifiées du fichier 1 ne sont pas enregistrées. Choisir un autre fichier quand même ?"),
               vbYesNo | vbQuestion, "Tutorial") != vbYes)
        return;
    QString path;
    if (!ChooseFile(true, path)) return;
    ClearTutTable(TutTables().gTutSteps);
    if (QFileInfo(path).isFile()) {
        ClearTutTable(TutTables().gTutFile1Steps);
        TutorialReadFailure failure;
        if (!ReadTutorialFile(path, TutTables().gTutFile1Steps, failure))
            MsgBox(U("Lecture du fichier arrêtée à l'étape %1, après %2 valeurs : %3")
                       .arg(failure.step)
                       .arg(failure.valuesRead)
                       .arg(failure.reason),
                   vbOKOnly | vbExclamation, "Tutorial");
        TutFile1ToWork();
        // Taken right after the read, before the window can change a step, so that later edits
        // show up as differences.
        savedFile1_ = TutTables().gTutFile1Steps;
    } else {
        // DefaultBut_Click fills the step that RecordNum names. The window opens with "000", so
        // without this line the defaults would go to step 0 instead of step 1.
        RecordNum->setText("01");
        CreateTutFile(path);
        TutWorkToFile1();
        ClearTutTable(savedFile1_);
    }
    // From here on FileOneChosen is true, which lets Save_Click write and turns on the questions
    // about unsaved steps.
    file1Path_ = path;
    FileLocation->setStyleSheet(kChosenBack);
    FileLocation->setPlainText(QDir::toNativeSeparators(path));
    RecordNum->setText("01");
    Charger_Click();
    EnabledFile = 1;
    ShowFileColours();
}

void TutCreator::TutFile2_MouseDown() {
    QString path;
    if (!ChooseFile(false, path)) return;
    // Fills file 2's own table only; Affich_2_Click is what copies that table into the work steps.
    ClearTutTable(TutTables().gTutFile2Steps);
    if (QFileInfo(path).isFile()) {
        TutorialReadFailure failure;
        if (!ReadTutorialFile(path, TutTables().gTutFile2Steps, failure))
            MsgBox(U("Lecture du fichier arrêtée à l'étape %1, après %2 valeurs : %3")
                       .arg(failure.step)
                       .arg(failure.valuesRead)
                       .arg(failure.reason),
                   vbOKOnly | vbExclamation, "Tutorial");
    }
    file2Path_ = path;
    TutFile2->setStyleSheet(kChosenBack);
    TutFile2->setPlainText(QDir::toNativeSeparators(path));
    RecordNum->setText("01");
    Charger_Click();
}

bool TutCreator::MayClose() {
    if (!FileOneChosen()) return true;
    // Only file 1 can hold unsaved work, because file 2 is never written; its steps are not looked
    // at here.
    const std::vector<TutorialStep>& file1 = EnabledFile == 1 ? TutTables().gTutSteps : TutTables().gTutFile1Steps;
    if (SameTutSteps(file1, savedFile1_)) return true;
    return MsgBox(U("Les étapes modifiées ne sont pas enregistrées. Fermer quand même ?"), vbYesNo | vbQuestion,
                  "Tutorial") == vbYes;
}

}  // namespace pf
