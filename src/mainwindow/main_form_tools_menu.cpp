// Menu commands of the Tools, Help and drill-collection menus.
#include "mainwindow/main_form.h"

#include "app/help_key.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_conversion.h"
#include "banks/drill_transfer.h"
#include "model/bank_tables.h"
#include "exchange/backup_restore.h"
#include "exchange/drill_export.h"
#include "exchange/exchange_windows.h"
#include "exchange/import_files.h"
#include "exchange/practice_export.h"
#include "mainwindow/main_form_texts.h"
#include "core/main_window_state.h"
#include "mainwindow/main_form_work_area.h"
#include "drills/change_guard.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "drills/sheet_display.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/timed_wait.h"
#include "platform/progress_window.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/shell.h"
#include "practice/practice_index.h"
#include "practice/practice_lifecycle.h"
#include "practice/practice_save_load.h"
#include "practice/practice_sections.h"
#include "practice/section_editing.h"
#include "practice/practice_templates.h"
#include "model/practice_tables.h"
#include "prefs/tip_of_day.h"
#include "workarea/rink_services.h"
#include "sheet/description.h"
#include "templates/template_check.h"
#include "templates/template_pickers.h"
#include "templates/template_windows.h"
#include "tutorial/tutorial_player.h"
#include "model/slot_shown.h"

#include <QMenu>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pf {

// The code is checked before the view is zoomed out, so a refused command leaves the zoom as it
// was. A negative code skips the check. The hidden return leaves the calling method, so it must
// return void, and as the macro is two statements it can't be the body of an if without braces.
#define PF_MENU_GATE(code, zoom)                 \
    if ((code) >= 0 && !CheckTutOK((code), 0)) return; \
    if ((zoom) && gZoomedIn) ZoomInOutRink(RinkZoom::Out, true)

namespace {
// Shows the message only; the caller still has to return by itself.
void TransferRefusal(const QString& french, const QString& english) {
    MsgBox(Tr(french, english), vbExclamation | vbOKOnly, Tr("Erreur", "Error"));
}
}  // namespace

// Lays the displayed drill onto a chosen template. Outside practice mode the drill is changed in
// its own slot. In a practice the work is done on a copy in slot 76, and the old sequence is
// replaced at the end.
void MainForm::mnuTransfer_Click() {
    ProcTrace trace("mnuTransfer_Click");
    PF_MENU_GATE(56, true);
    // Section 1 holds the header only while gPractHeaderOn is set; with it off, section 1 passes
    // this test like the others.
    if (gEditState == c_ModePractice && gCurrentSection == 1 && gPractHeaderOn) {
        TransferRefusal("Cette fonction ne peut être appliquée à l'entête.",
                        "This operation can't be applied to a header section.");
        return;
    }
    // The picker with the texts it opens with for a drill transfer.
    const QString chosen = TemplTransfer(
        "Drill", Tr("Transfert de patron", "Template transfer..."),
        Tr("- Choisissez le patron d'exercice sur lequel l'exercice affiché sera transféré.",
           "- Select which DRILL template you want to transfer the displayed drill to."),
        Tr("Transférer", "Transfer"));
    // Waiting events are handled before gEditState and the slot numbers are read below, so the
    // branch is chosen on the state they leave behind.
    QCoreApplication::processEvents();
    // An empty name means no template was picked; the drill has not been touched yet.
    if (chosen.isEmpty()) return;
    const QString file = chosen + ".pft";
    if (gEditState != c_ModePractice) {
        if (gFieldInts[gWorkAreaSlot][0][0] == 0) {
            TransferRefusal("Il n'y a aucun exercice à transférer dans cette aire de travail.",
                            "There is no drill to transfer in this work area.");
            return;
        }
        HideDrillBox();
        // What was typed on the sheet goes into the slot first: the redisplay
        // refills the sheet from it, and a refused template leaves it shown.
        StoreDisplayedArray(gCurrentSlot);
        if (gZoomedIn) ZoomInOutRink(RinkZoom::Out, false);
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::KeptCovered, RinkSurface::Rebuilt);
        HideDrillBox();
        // In import mode the template is opened in slot 85, otherwise in the slot of the current
        // work area.
        const int16_t target = gEditState == c_ModeImport ? 85 : gWorkAreaSlot;
        // The check comes before the opening, so a template that isn't ready ends the command with
        // the target slot not yet opened on it.
        if (!TemplateReadyForSheet(file, TemplateUse::Transfer, target)) return;
        if (!OpenDrillTempl(target, file, TemplateUse::Transfer, false)) return;
        ApplyRinkDefaults(target, true);
        ResizeRink();
        return;
    }
    // In a practice the section number itself is the slot index, where the other branch uses
    // gWorkAreaSlot. A zero in the first field marks a section without a drill.
    if (gFieldInts[gCurrentSection][0][0] == 0) {
        TransferRefusal("Il n'y a aucun exercice a transférer dans cette section.",
                        "There is no drill to transfer in this section.");
        return;
    }
    HideDrillBox();
    StoreDisplayedArray(gCurrentSlot);
    // The section's drill is laid onto the template in the reading slot; the
    // practice changes only once it has taken the template.
    int16_t first = 0, isFirst = 0, section = 0;
    // The current section may lie inside a sequence, so the work starts from the sequence's first
    // section, not from the one displayed.
    GetFirstSeqSection(gCurrentSection, first, isFirst);
    MoveDrillFromToArray(first, 76);
    ClearArrays(94, 94, true);
    if (!TemplateReadyForSheet(file, TemplateUse::Transfer, 76)) return;
    if (!OpenDrillTempl(76, file, TemplateUse::Transfer, false)) return;
    SelectSection(first);
    ApplyRinkDefaults(76, true);
    // The header has to be saved before PractDelSeq removes the old sequence; PasteSectHeader puts
    // it on the inserted section further down.
    SaveSectHeader(first, true);
    int16_t removed = 0;
    PractDelSeq(removed);
    InsertCurrentDrill(76, 1, section, {.oneSequence = true, .blankFillers = isFirst == 1, .namesInCells = true});
    PasteSectHeader(section);
    ShowChangedSection(section);
}

void MainForm::mnuManagTempl_Click() {
    ProcTrace trace("mnuManagTempl_Click");
    PF_MENU_GATE(40, false);
    ShowTemplates();
    QCoreApplication::processEvents();
    // The list is read again after the template window call, and before AreaTemplateMenu, so that
    // the menu is built from the fresh list.
    GetTemplateList();
    AreaTemplateMenu();
}

void MainForm::mnuBackup_Click() {
    PF_MENU_GATE(20, true);
    ShowBackup();
    QCoreApplication::processEvents();
}

void MainForm::mnuRestore_Click() {
    ProcTrace trace("mnuRestore_Click");
    PF_MENU_GATE(52, true);
    const QString french =
        "Cette fonction remplace votre banque de données (exercices et/ou séances d'entraînement) par le contenu "
        "d'un fichier archive. Le contenu du fichier Archive ne peut pas être ajouté à votre banque de données. "
        "Si le fichier archive contient des exercices et des séances d'entraînement, tous les exercices et séances "
        "présentement en banque seront remplacés. Si le fichier Archive contient seulement des exercices alors "
        "seulement les exercices présentement en banque seront remplacés.\r\n\r\nVoulez-vous continuer ? ";
    const QString english =
        "This action will replace your current database (drills and/or practices) by the content of the Backup "
        "file. The content of the Backup file can not be added to the content of your database. If the Backup file "
        "contains drills and practices, all the drills and practices currently in your database will be replaced. "
        "If the Backup file only contains drills then only the drills in your database will be replaced.\r\n\r\n"
        "Do you want to continue ? ";
    // The help page stays set until the method ends, so it covers both the question and the
    // restore itself.
    const HelpPageScope help("backups.html#restore");
    // Any answer but Yes leaves the method with nothing replaced.
    if (MsgBox(Tr(french, english), vbQuestion | vbYesNo, Tr("Restaurer Archive", "Restore from Backup")) == vbYes)
        RestoreBackup();
}

// Adds a version-3 bank to the drill banks. Everything in the work areas and
// the practice is dropped, so the user is asked about unsaved work first, and
// a cancelled file dialog changes nothing; afterwards the sheet shows a new
// drill, as the emptied store holds nothing else.
void MainForm::mnuRestoreVer3_Click() {
    ProcTrace trace("mnuRestoreVer3_Click");
    const int answer = MsgBox(
        Tr("Cette fonction va ajouter à vos banques d'exercices une nouvelle banque faite du contenu d'un fichier "
           "version 3. Voulez-vous continuer?",
           "This function will add to your drill banks a new bank made of the content of a version 3 drill file. "
           "Do you want to continue?"),
        vbInformation | vbOKCancel, Tr("Ajouter une banque version 3...", "Add a version 3 drill bank..."));
    if (answer != vbOK) return;
    // Starts at 1, the value that means go on, so the command continues unless CheckDrillChanged
    // puts another answer in it.
    int16_t changedAnswer = 1;
    CheckDrillChanged(changedAnswer, 0, 3);
    if (changedAnswer != 1) return;
    // A false result ends the command before the library is read again, so the work areas keep
    // what they show.
    if (!ConvertDBtoV4(OldBankSource::Picked, true, false)) return;
    ReadLibraryAgain();
    GuardedStep([] { ShowNewSheetAfterRead(); });
}

void MainForm::mnuWEB_Click() {
    ProcTrace trace("mnuWEB_Click");
    PF_MENU_GATE(60, false);
    // The address is looked up inside the guarded step too, so a failure there is handled like one
    // in opening the browser.
    GuardedStep([&] { BrowserToPuckforge(WebSiteAddress()); });
}

void MainForm::mnuEmail_Click() {
    PF_MENU_GATE(29, false);
    GuardedStep([&] { SendMail("", "", "", ""); });
}

void MainForm::mnuCreatePack_Click() {
    ProcTrace trace("mnuCreatePack_Click");
    ShowCreatePackage();
}

void MainForm::mnuCreateTempl_Click() {
    ProcTrace trace("mnuCreateTempl_Click");
    if (gEditState == c_ModePractice) {
        // The save comes before the export, so that the practice is stored by the time ExpPract
        // runs.
        PractSavePractice(4);
        ExpPract(true);
    } else {
        // The drills last chosen for an export, again, as templates.
        ExpDrill(DrillExport::SelectionAsTemplate);
    }
}

void MainForm::mnuHelpGen_Click() {
    ProcTrace trace("mnuHelpGen_Click");
    PF_MENU_GATE(38, false);
    OpenHelpFile();
}

void MainForm::mnuTipOfDay_Click() {
    PF_MENU_GATE(55, false);
    ShowTipOfDay(this);
    QCoreApplication::processEvents();
}

void MainForm::mnuTutCompl_Click() {
    PF_MENU_GATE(58, true);
    // Same convention as in the version 3 command: 1 means go on, and the tutorial starts only if
    // the answer is still 1.
    int16_t answer = 1;
    CheckDrillChanged(answer, 0, 3);
    if (answer == 1) TutStart(100);
}

// The printable guide is a PDF shipped with the help pages, opened by the
// program the desktop gives PDF files.
void MainForm::mnuGuide_Click() {
    ProcTrace trace("mnuGuide_Click");
    PF_MENU_GATE(140, false);
    const QString guide = GuideFile();
    // Native separators are for the messages only; the file itself is tested and opened under the
    // original path.
    const QString shown = QDir::toNativeSeparators(guide);
    // Testing for the file first lets the user tell a missing guide from a desktop with no program
    // for it.
    if (!QFileInfo::exists(guide)) {
        MsgBox(Tr("Le guide à imprimer est introuvable (%1).", "The printable guide can't be found (%1).").arg(shown));
        return;
    }
    if (!ShellOpenFile(guide))
        MsgBox(Tr("Incapable de trouver un programme pour ouvrir le guide (%1).",
                  "Can't find a program to open the guide (%1).")
                   .arg(shown));
}

void MainForm::mnuAbout_Click() {
    PF_MENU_GATE(19, false);
    ShowAboutForm(this);
    QCoreApplication::processEvents();
}

void MainForm::mnuDrillCollectSub_Click(const QString& caption) {
    ProcTrace trace("mnuDrillCollectSub_Click");
    // The mode to come back to is noted only when no import is under way. Opening a second
    // collection from there must not replace it with the import mode.
    if (gEditState != c_ModeImport && !gPractImportReview) {
        StoreDisplayedArray(gCurrentSlot);
        gModeBeforeImport = gEditState;
    }
    const int star = caption.indexOf('*');
    if (star < 0) return;
    // The star stays part of the name: the caption "Drills *Junior" has its star at 7 and gives
    // "*Junior", which must equal the bank's name exactly. A caption without a star was dropped
    // above.
    const QString name = caption.mid(star);
    // Banks are numbered from 1 to gDBCount inclusive. With equal names the first one is shown,
    // and with no match nothing happens.
    for (int k = 1; k <= gDBCount; ++k)
        if (BankName(k) == name) {
            ShowCollectionInfo(int16_t(k));
            return;
        }
}

// Rebuilds the submenu from the captions. It can be called repeatedly, since the items of the
// previous call are removed first.
void MainForm::ShowDrillCollections(const QStringList& captions, bool shown) {
    QAction* holder = Menu("mnuDrillCollect");
    QMenu* menu = holder->menu();
    // actions() returns a copy of the list, so removing items from the menu doesn't disturb the
    // loop. Item 0 is kept as the permanent entry.
    for (QAction* item : menu->actions())
        if (item->objectName() != "mnuDrillCollectSub(0)") {
            menu->removeAction(item);
            // Deletion waits for the event loop, because this may run while the triggered signal
            // of one of these items is still being handled.
            item->deleteLater();
        }
    holder->setVisible(shown);
    // Numbering starts at 1 because item 0 stays: two captions become mnuDrillCollectSub(1) and
    // mnuDrillCollectSub(2).
    for (int n = 1; n <= captions.size(); ++n) {
        QAction* item = menu->addAction(captions[n - 1]);
        item->setObjectName(QString("mnuDrillCollectSub(%1)").arg(n));
        item->setVisible(true);
        // The caption is read at the click, not when the item is made. The connection ends when
        // the item or the form is destroyed.
        connect(item, &QAction::triggered, this, [this, item] { mnuDrillCollectSub_Click(item->text()); });
    }
}

#undef PF_MENU_GATE

}  // namespace pf
