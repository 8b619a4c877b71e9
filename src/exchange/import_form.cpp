/*
 * Runs the modal browser in which the user picks a file to import, or deletes files and folders.
 * Each change of folder goes through one setter, which rereads the folder into a table and refills
 * the list from it. The list shows the table in the order of the saved sort preference, so a
 * clicked row is traced back to its table entry by the number in its text. An import click stores
 * the choice and closes the form; a cancel leaves an empty choice. The constructor sets the start
 * folder, and the activation step sets the language and the sort.
 */
#include "exchange/import_form.h"

#include "platform/window_keys.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/text_codec.h"
#include "exchange/import_files.h"
#include "model/preference_store.h"
#include "platform/file_writes.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace pf {

namespace {

// Positions and widths are in twips, 1440 to the inch. Each button starts 15 twips before its left
// neighbour ends (75 + 3510 = 3585 against 3570), so their borders overlap; a changed width means
// moving the buttons after it.
struct SortCaption {
    const char* object;
    int left, width;
    const char* french;
    const char* english;
};
// The last column holds the title each file gives: a practice's, the name a
// template is offered under, a collection's name.
const SortCaption kSorts[6] = {{},
                               {"TitleBut", 75, 3510, "Nom du fichier", "File name"},
                               {"DateBut", 3570, 1485, "Date du fichier", "File Date"},
                               {"ContBut", 5040, 1155, "Contenue", "Content"},
                               {"DrillsBut", 6180, 1035, "Nombre d'exercices", "Number\rof Drills"},
                               {"PractBut", 7200, 2055, "Titre", "Title"}};

// A column button's caption on two lines when one is too wide for it: broken
// at the blank nearest its middle.
QString FittedCaption(const QPushButton& button, QString text) {
    // The 8 pixels leave room for the button's border. A caption that already has a line break is
    // taken as broken by hand.
    if (text.contains('\n') || button.fontMetrics().horizontalAdvance(text) <= button.width() - 8) return text;
    // "Date du fichier" has 15 characters and its middle at 7. Its blanks stand at 4 and 7, so it
    // breaks into "Date du" and "fichier". On a tie the earlier blank stays; without a blank the
    // text is returned whole.
    int cut = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && (cut < 0 || std::abs(i - text.size() / 2) < std::abs(cut - text.size() / 2))) cut = i;
    if (cut >= 0) text[cut] = '\n';
    return text;
}

// Brings a path to one spelling, without a trailing slash or "..", so that two folders can be
// compared as text.
QString Clean(const QString& folder) { return QDir::cleanPath(QDir::fromNativeSeparators(folder)); }

// Folders whose deletion would take a coach's whole computer with them.
bool ProtectedFolder(const QString& folder) {
    // Both sides are cleaned before they are compared. The desktop and documents folders are
    // tested both as configured and as the system gives them, since the two can differ.
    const QString f = Clean(folder);
    if (QDir(f).isRoot()) return true;
    for (const QString& kept : {QDir::homePath(), gPaths.DesktopDir, gPaths.DocumentsDir, DesktopFolder(), DocumentsFolder()})
        if (!kept.isEmpty() && Clean(kept) == f) return true;
    return false;
}

int FilesUnder(const QString& folder) {
    int count = 0;
    // Hidden and system files count too, at any depth, so the number told to the user covers what
    // the deletion would take. Folders themselves are not counted.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

}  // namespace

ImportForm::ImportForm(QWidget* owner) : FormWindow(owner) {
    setObjectName("ImportForm");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    setFixedSize(Twips(0, 0, 9330, 6615).size());
    setFont(WindowsFont("MS Sans Serif", 8.25));
    setWindowTitle("Importation de fichier Puckforge");
    DriveBox = MakeDropDownList(this, "DriveBox", Twips(1695, 60, 3975, 315));
    for (const QFileInfo& drive : QDir::drives()) DriveBox->addItem(drive.absolutePath());
    // A little shorter than laid out, so that the folder's path shows beneath it.
    DirectoryBox = MakeList(this, "DirectoryBox", Twips(1695, 390, 3945, 2565), 9);
    DesktopBut = MakeButton(this, "DesktopBut", Twips(150, 255, 1410, 795), "Bureau");
    DesktopBut->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    MyDocsBut = MakeButton(this, "MyDocsBut", Twips(135, 1155, 1410, 795), "Mes Documents");
    MyDocsBut->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    UpFolderBut = MakeButton(this, "UpFolderBut", Twips(5730, 540, 450, 405));
    UpFolderBut->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    DelFolderBut = MakeButton(this, "DelFolderBut", Twips(5745, 1080, 450, 405));
    DelFolderBut->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    Importer = MakeButton(this, "Importer", Twips(6975, 870, 1410, 660), "Importer");
    Importer->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    Importer->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Importer->setDefault(true);
    Delete = MakeButton(this, "Delete", Twips(7140, 1770, 1110, 540), "Effacer");
    Delete->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    Annuler = MakeButton(this, "Annuler", Twips(7110, 2565, 1185, 420), "Annuler");
    SetCancelButton(*this, Annuler);
    Annuler->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    FolderLabel = MakeLabel(this, "FolderLabel", Twips(1695, 2970, 7500, 270));
    MainLabel = MakeLabel(this, "MainLabel", Twips(105, 3300, 9180, 270));
    MainLabel->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    // From 1, because the button's number is also the saved sort number; place 0 of kSorts is
    // blank. The lambda copies k, since the loop variable is gone by the time of a click.
    for (int k = 1; k <= 5; ++k) {
        SortBut[k] = MakeButton(this, kSorts[k].object, Twips(kSorts[k].left, 3570, kSorts[k].width, 390));
        SortBut[k]->setFont(WindowsFont("MS Sans Serif", 7));
        connect(SortBut[k], &QPushButton::clicked, this, [this, k] { GuardedStep([this, k] { SortBut_Click(k); }); });
    }
    ImportList = MakeList(this, "ImportList", Twips(60, 3990, 9210, 2580), 8.25);
    ImportList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // activated comes only from the user's choice, not from changes made by code, so filling the
    // box above does not switch folders.
    connect(DriveBox, &QComboBox::activated, this, [this](int) { SetFolder(DriveBox->currentText()); });
    connect(DirectoryBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { SetFolder(FolderOfRow(*item)); });
    connect(UpFolderBut, &QPushButton::clicked, this, [this] {
        // cdUp answers false when there is no parent to go to, so at a drive's root the button
        // does nothing.
        QDir up(folder_);
        if (up.cdUp()) SetFolder(up.absolutePath());
    });
    connect(DesktopBut, &QPushButton::clicked, this, [this] {
        SetFolder(gPaths.DesktopDir.isEmpty() ? DesktopFolder() : gPaths.DesktopDir);
        // SetFolder returns early when the folder does not exist; this call rereads the current
        // folder in that case too.
        FileListBox_PathChange();
    });
    connect(MyDocsBut, &QPushButton::clicked, this, [this] {
        SetFolder(gPaths.DocumentsDir.isEmpty() ? DocumentsFolder() : gPaths.DocumentsDir);
        FileListBox_PathChange();
    });
    // A reread of the folder disables both buttons again, so they are enabled only while a row has
    // been clicked in the present list.
    connect(ImportList, &QListWidget::itemClicked, this, [this] {
        Importer->setEnabled(true);
        Delete->setEnabled(true);
    });
    connect(ImportList, &QListWidget::itemDoubleClicked, this, [this] { GuardedStep([this] { Importer_Click(); }); });
    connect(Importer, &QPushButton::clicked, this, [this] { GuardedStep([this] { Importer_Click(); }); });
    connect(Delete, &QPushButton::clicked, this, [this] { GuardedStep([this] { Delete_Click(); }); });
    connect(DelFolderBut, &QPushButton::clicked, this, [this] { GuardedStep([this] { DelFolderBut_Click(); }); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });

    // The opening folder: the last one used, else the export folder, else the documents.
    const QString exportFolder = gPaths.DocumentsDir + "/Puckforge Export";
    QString start = gLastUsedImpDir;
    if (start.isEmpty() || !QDir(start).exists()) {
        start = QDir(exportFolder).exists() ? exportFolder : gPaths.DocumentsDir;
        gLastUsedImpDir = start;
    }
    // Keeps SetFolder from saving the preference while the form is being built; the start folder
    // is saved once, cleaned, just below.
    loading_ = true;
    SetFolder(start);
    loading_ = false;
    gLastUsedImpDir = Clean(start);
    SaveOnePrefStr("LastUsedImpDir", gLastUsedImpDir);
    Importer->setEnabled(false);
    Delete->setEnabled(false);
}

void ImportForm::Form_Activate() {
    const bool english = gLanguage == 2;
    setWindowTitle(english ? "Puckforge file Import" : "Importation de fichier Puckforge");
    DesktopBut->setText(english ? "Desktop" : "Bureau");
    MyDocsBut->setText(english ? "My Documents" : "Mes Documents");
    UpFolderBut->setToolTip(english ? "Up one level" : "Dossier parent");
    DelFolderBut->setToolTip(english ? U("DELETE selected folder") : U("Effacer dossier sélectionné"));
    Importer->setText(english ? "Import" : "Importer");
    Delete->setText(english ? "Delete" : "Effacer");
    Annuler->setText(english ? "Cancel" : "Annuler");
    MainLabel->setText(english ? U("The window below shows all the Puckforge compatible files available in the "
                                   "selected folder.")
                               : U("La fenêtre ci-dessous indique tous les fichiers compatibles disponibles dans le "
                                   "dossier sélectionné."));
    // The table marks a fixed break with "\r", as in "Number\rof Drills". It is turned into "\n"
    // first, so FittedCaption sees the break and leaves the caption alone.
    for (int k = 1; k <= 5; ++k)
        SortBut[k]->setText(FittedCaption(*SortBut[k], U(english ? kSorts[k].english : kSorts[k].french).replace('\r', '\n')));
    int16_t sort = 1;
    GetOnePref("ImportListSortBy", sort, 1);
    // SortBut_Click marks the button, saves the number again and reads the folder. A stored number
    // outside 1 to 5 has no button, so the folder is only read.
    if (sort >= 1 && sort <= 5) SortBut_Click(sort);
    else FileListBox_PathChange();
}

void ImportForm::SetFolder(const QString& folder) {
    const QString clean = Clean(folder);
    // A folder that is gone, or a drive without a disk, is ignored: the path, the list and the
    // preference stay as they were.
    if (!QDir(clean).exists()) return;
    folder_ = clean;
    FolderLabel->setText(folder_);
    FillFolderBox(*DirectoryBox, folder_);
    FileListBox_PathChange();
    // The display above is wanted during construction as well; only the saving below is held back.
    if (loading_) return;
    gLastUsedImpDir = folder_;
    SaveOnePrefStr("LastUsedImpDir", gLastUsedImpDir);
}

void ImportForm::FileListBox_PathChange() {
    ProcTrace trace("FileListBox_PathChange");
    setCursor(Qt::WaitCursor);
    // The rows are about to be replaced, so a selection made in the old list must not be acted on.
    Importer->setEnabled(false);
    Delete->setEnabled(false);
    // The table is replaced as a whole. The numbers in the old rows no longer fit it, so
    // RefreshList has to follow at once.
    ImportFileTable = DescribeImportFolder(folder_);
    RefreshList();
    unsetCursor();
}

void ImportForm::RefreshList() {
    // The order is read from the preference, not passed in; a caller that wants another order has
    // to save it first.
    int16_t sort = 1;
    GetOnePref("ImportListSortBy", sort, 1);
    ImportList->clear();
    ImportList->addItems(ImportListRows(ImportFileTable, sort));
    // No row may look chosen after a refill, in keeping with the two disabled buttons.
    ImportList->setCurrentRow(-1);
    ImportList->clearSelection();
    Importer->setEnabled(false);
    Delete->setEnabled(false);
}

void ImportForm::SortBut_Click(int k) {
    // Must come before the reread at the end, which takes the sort order from this preference.
    SaveOnePref("ImportListSortBy", int16_t(k));
    for (int b = 1; b <= 5; ++b) {
        QPalette palette = SortBut[b]->palette();
        palette.setColor(QPalette::Button, palette.color(b == k ? QPalette::Light : QPalette::Button));
        SortBut[b]->setBackgroundRole(b == k ? QPalette::Light : QPalette::Button);
        SortBut[b]->setAutoFillBackground(b == k);
        SortBut[b]->setFlat(b == k);
    }
    Annuler->setFocus();
    FileListBox_PathChange();
}

void ImportForm::Importer_Click() {
    const int row = SelectedRow(ImportList);
    if (row < 0) return;
    // The row's place in the list differs from the file's place in the table once sorted, so the
    // index comes from the row's text. It is checked against the table before use.
    const int n = ImportRowNumber(ImportList->item(row)->text());
    if (n < 0 || n >= int(ImportFileTable.size())) return;
    const ImportFileRow& file = ImportFileTable[size_t(n)];
    // Kind 0 stands for a file not recognised as importable. The form stays open so that another
    // can be picked.
    if (file.kind == 0) {
        MsgBox(Tr(U("Ce fichier n'est pas un fichier compatible à l'importation Puckforge"), "This file is not compatible."),
               vbExclamation | vbOKOnly, Tr("Erreur de lecture", "Reading error"));
        return;
    }
    // Stored before accept, because ShowImportForm reads the choice once the dialog has closed. A
    // double click on a row comes this way too.
    chosen_ = {file.kind, file.path};
    accept();
}

void ImportForm::Delete_Click() {
    const int row = SelectedRow(ImportList);
    if (row < 0) return;
    const int n = ImportRowNumber(ImportList->item(row)->text());
    if (n < 0 || n >= int(ImportFileTable.size())) return;
    // A copy of the path, so the deletion does not depend on the table staying unchanged while the
    // question is shown.
    const QString path = ImportFileTable[size_t(n)].path;
    const int answer = MsgBox(Tr(U("Êtes-vous certain de vouloir effacer le fichier : "),
                                 "Are you sure you want to delete the file : ") +
                                  "\r\n" + QDir::toNativeSeparators(path),
                              vbQuestion | vbOKCancel, Tr("EFFACER - Confirmation", "DELETE file"));
    if (answer == vbOK && (QFile::permissions(path) & QFileDevice::WriteUser)) RemoveFile(path);
    // Reread whatever the answer, so the list matches the disk.
    FileListBox_PathChange();
}

void ImportForm::DelFolderBut_Click() {
    // A copy, because SetFolder gives folder_ a new value at the end.
    const QString folder = folder_;
    if (ProtectedFolder(folder)) {
        MsgBox(Tr(U("Ce dossier ne peut être effacé."), "This folder cannot be deleted."), vbInformation,
               "Effacer dossier");
        return;
    }
    // Counted before the question, so the user sees how much would go.
    const int files = FilesUnder(folder);
    const QString count = Tr(U("Il contient %1 fichier(s)."), "It holds %1 file(s).").arg(files);
    const int answer = MsgBox(Tr(U("Êtes-vous certain de vouloir EFFACER le dossier sélectionné ?:"),
                                 "Are you sure that you want to DELETE the selected folder ?:") +
                                  "\r" + QDir::toNativeSeparators(folder) + "\r" + count,
                              vbOKCancel, "Effacer dossier");
    // Existence is tested again here, as the folder may have vanished while the question was open.
    if (answer == vbOK && QDir(folder).exists()) RemoveFolder(folder);
    QDir up(folder);
    if (up.cdUp()) SetFolder(up.absolutePath());
}

void ImportForm::Annuler_Click() {
    // Clears what might have been stored, so a cancelled form holds kind 0 and an empty path.
    chosen_ = {};
    reject();
}

ImportChoice ShowImportForm() {
    ProcTrace trace("ShowImportForm");
    ImportForm form(MainWindowWidget());
    // Anything but an accepted dialog answers an empty choice, kind 0. An accepted one is returned
    // by value, since the form ends with this function.
    if (ExecModal(form) != QDialog::Accepted) return {};
    return form.Chosen();
}

}  // namespace pf
