/*
 * Runs the modal window in which templates are renamed or deleted. The list is built from the
 * global gTemplateList, and each row carries its index into that table, which is how a click leads
 * back to a template name and from there to its file. Both actions work on the files and then
 * rebuild table and rows together, so that the stored indexes stay in step. The main window's
 * template menu is brought up to date when the user leaves with the Done button.
 */
#include "templates/templates_form.h"

#include "banks/drill_list_rows.h"
#include "platform/file_writes.h"
#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/text_codec.h"
#include "drills/template_list.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "templates/template_check.h"
#include "templates/template_files.h"
#include "templates/template_windows.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace pf {

namespace {

// Item data under this role is the template's index in gTemplateList, valid until that table is
// rebuilt.
constexpr int kTemplateRowRole = Qt::UserRole;


void FileNameError() {
    MsgBox(Tr("Erreur dans le nom du fichier.", "Invalid filename error."), vbExclamation | vbOKOnly,
           Tr(U("Erreur d'écriture"), "Writing error"));
}

}  // namespace

TemplatesForm::TemplatesForm(QWidget* parent) : QDialog(parent) {
    ProcTrace trace("Templates_Form_Load");
    setObjectName("Templates");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    // Measures are in twips, 15 to the pixel: 5355 by 4890 gives a window of 357 by 326 pixels.
    setFixedSize(5355 / 15, 4890 / 15);
    Label1 = MakeLabel(this, "Label1", Twips(120, 60, 5115, 615));
    Label1->setWordWrap(true);
    Rename = MakeButton(this, "Rename", Twips(600, 720, 1815, 375));
    Delete = MakeButton(this, "Delete", Twips(2940, 720, 1815, 375));
    Label2 = MakeLabel(this, "Label2", Twips(180, 1200, 2000, 255));
    // Set over the kind word, which a row places after the name padded to 37 characters: at 105
    // twips a character the heading starts at 180 + 3885 = 4065.
    Label3 = MakeLabel(this, "Label3", Twips(180 + 37 * 105, 1200, 1000, 255));
    for (QLabel* heading : {Label2, Label3}) heading->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    List1 = MakeList(this, "List1", Twips(120, 1470, 5115, 2700));
    Done = MakeButton(this, "Done", Twips(1920, 4290, 1515, 450));
    Done->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    SetCancelButton(*this, Done);
    setWindowTitle(Tr("Patrons", "Templates"));
    Label1->setText(Tr(U("Vous pouvez changer le titre de vos patrons ou les supprimer. Cliquez sur le titre du patron "
                         "ensuite sur la fonction désirée."),
                       "You can modify the title of your templates or delete them. Click on the template title and "
                       "then on the function button."));
    Rename->setText(Tr("Renommer", "Rename"));
    Delete->setText(Tr("Supprimer", "Delete"));
    Label2->setText(Tr("Titre", "Title"));
    Label3->setText("Type");
    Done->setText(Tr(U("Terminé"), "Exit"));
    drillWord_ = Tr("Exercice", "Drill");
    practiceWord_ = Tr(U("Séance"), "Practice");
    // Both actions need a chosen row, so they stay off until an item is clicked and go off again
    // after a completed action.
    EnableActions(false);
    connect(List1, &QListWidget::itemClicked, this, [this] { EnableActions(true); });
    connect(Rename, &QPushButton::clicked, this, [this] { Rename_Click(); });
    connect(Delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(Done, &QPushButton::clicked, this, [this] {
        MainWindow().AreaTemplateMenu();
        accept();
    });
    if (parent) move(parent->geometry().center() - rect().center());
}

// The list is filled when the window is shown, not in the constructor, so it reflects the folder
// at that moment.
void TemplatesForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RefreshList();
}

void TemplatesForm::EnableActions(bool on) {
    Rename->setEnabled(on);
    Delete->setEnabled(on);
}

// Rebuilds gTemplateList first, then the rows. Sorting moves bare strings and loses their indexes,
// so each index is kept beside its text in `entries` and found again by comparing texts. This
// depends on the row text ending in the index k: two templates with the same name and kind still
// give different rows.
void TemplatesForm::RefreshList() {
    ProcTrace trace("Templates_RefreshList");
    GetTemplateList();
    QStringList rows;
    std::vector<std::pair<QString, int>> entries;
    // Entry 0 of the table holds the count and the templates start at 1. The loop is bounded by
    // the table's size as well: a count of 5 in a table of 4 entries visits 1 to 3.
    const int count = gTemplateList.empty() ? 0 : ReadInt16(gTemplateList[0][1]);
    for (int k = 1; k <= count && k < int(gTemplateList.size()); ++k) {
        const int kind = ReadInt16(gTemplateList[k][2]);
        if (kind != kTemplKindDrill && kind != kTemplKindPractice) continue;
        rows << TemplateManagerRow(gTemplateList[k][1], kind == kTemplKindDrill ? drillWord_ : practiceWord_, k);
        entries.emplace_back(rows.last(), k);
    }
    SortAsListBox(rows);
    List1->clear();
    for (const QString& row : rows) {
        auto* item = new QListWidgetItem(row, List1);
        for (const auto& [text, k] : entries)
            if (text == row) item->setData(kTemplateRowRole, k);
    }
}

// Gives an empty name when nothing is selected or the index is out of range. An item without
// stored data yields 0, which is refused too, because entry 0 is the count and not a template.
QString TemplatesForm::SelectedName() const {
    const QListWidgetItem* item = SelectedItem(List1);
    if (!item) return QString();
    const int k = item->data(kTemplateRowRole).toInt();
    return k > 0 && k < int(gTemplateList.size()) ? gTemplateList[k][1] : QString();
}

void TemplatesForm::Delete_Click() {
    ProcTrace trace("Templates_Delete_Click");
    const QString name = SelectedName();
    if (!name.isEmpty() &&
        MsgBox(Tr(U("Êtes-vous certain de vouloir supprimer ce patron ?"),
                  "Are you sure that you want to delete this template ?"),
               vbExclamation | vbOKCancel, Tr("Supprimer patron", "Deleting template")) == vbOK) {
        // The list is reread whether or not the removal succeeded, so it shows what the folder
        // really holds.
        if (!RemoveFile(PathNoCase(TemplatesFolder(), name + ".pft")))
            MsgBox(Tr(U("Une erreur a été détectée en tentant d'effacer le patron."),
                      "An error has been detected while trying to delete the template."),
                   vbExclamation | vbOKOnly, Tr("Erreur de fichier", "File error"));
        RefreshList();
    }
    // Also reached when the user declines, so a row must be clicked again before either button
    // works.
    EnableActions(false);
}

void TemplatesForm::Rename_Click() {
    ProcTrace trace("Templates_Rename_Click");
    const QString oldName = SelectedName();
    if (oldName.isEmpty()) return;
    // The box first offers the present name; after a refused answer it offers that answer again,
    // so the user can correct it instead of retyping it.
    QString offered = oldName;
    for (;;) {
        const QString answer = InputBox(Tr("Entrer le nouveau Titre pour : ", "Enter a new title for : ") + "\r" + oldName,
                                        Tr("Renommer patron", "Rename Drill"), offered)
                                   .trimmed();
        if (answer.isEmpty()) return;  // nothing changes; both buttons stay on
        offered = answer;
        if (!TemplateNameAllowed(answer)) {
            FileNameError();
            continue;
        }
        // Declining the replacement returns to the name prompt and does not abandon the rename.
        if (QFileInfo(PathNoCase(TemplatesFolder(), answer + ".pft")).isFile() &&
            MsgBox(Tr(U("Ce fichier existe déjà, voulez-vous l'écraser ?"), "This file already exists, do you want to replace it ?"),
                   vbExclamation | vbOKCancel, Tr("Exportation", "Exporting")) != vbOK)
            continue;
        // A failed rename is reported but not asked again: the loop ends either way, and the list
        // is then rebuilt from the folder.
        if (!RenameTemplateFile(oldName, answer)) FileNameError();
        break;
    }
    RefreshList();
    EnableActions(false);
}

void ShowTemplates() {
    ProcTrace trace("Templates");
    TemplatesForm form(MainWindowWidget());
    ExecModal(form);
}

}  // namespace pf
