/*
 * Lets the user browse folders for backup files, delete one, or pick the one whose path
 * ShowRestoreForm hands back. The first show runs Form_Activate, which settles the starting
 * folder, fills the drives and calls ShowFolder; later moves between folders go through ShowFolder
 * too, and on to ListFolder. ListFolder keeps the entries in files_ and writes the number of each
 * into its row, and SelectedRecord turns the selected row back into that number for the Restore
 * and Delete buttons. The outcome travels in chosen_, not in the dialog's result code.
 */
#include "exchange/restore_form.h"

#include "banks/drill_list_rows.h"
#include "platform/file_writes.h"
#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/text_codec.h"
#include "exchange/exchange_windows.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

namespace pf {

namespace {

// A folder set in gPaths wins; the platform's own is asked for only when that is empty.
QString Documents() { return gPaths.DocumentsDir.isEmpty() ? DocumentsFolder() : gPaths.DocumentsDir; }
QString Desktop() { return gPaths.DesktopDir.isEmpty() ? DesktopFolder() : gPaths.DesktopDir; }

// The drive of a folder: the root of the volume it lies on.
QString DriveOf(const QString& folder) {
    // The root is empty when no volume is found for the folder, as when it does not exist; "/"
    // keeps a blank entry out of the drive list.
    const QString root = QStorageInfo(folder).rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

// The columns of the list, in characters of its fixed-pitch font.
constexpr int kColumns[5] = {0, 35, 45, 57, 72};

}  // namespace

// Builds and connects the controls but lists nothing: captions, drives and rows wait for the first
// show.
RestoreForm::RestoreForm(QWidget* owner) : QDialog(owner) {
    setObjectName("RestoreForm");
    SetBorder(*this, Border::ToolWindow);
    setFixedSize(820, 470);
    CentreOnScreen(*this);
    setFont(WindowsFont("MS Sans Serif", 8.25));  // the face its places were laid out for
    MainLabel = MakeLabel(this, "MainLabel", QRect(12, 6, 796, 44));
    MainLabel->setWordWrap(true);
    Label6 = MakeLabel(this, "Label6", QRect(12, 56, 200, 18));
    DriveBox = MakeDropDownList(this, "DriveBox", QRect(12, 76, 200, 24));
    Label7 = MakeLabel(this, "Label7", QRect(12, 106, 200, 18));
    DirectoryBox = MakeList(this, "DirectoryBox", QRect(12, 126, 200, 246), 9);
    DirectoryBox->setFont(WindowsFont("MS Sans Serif", 8.25));
    DesktopBut = MakeButton(this, "DesktopBut", QRect(12, 380, 200, 30));
    ImportList = MakeList(this, "ImportList", QRect(224, 100, 584, 306));
    // The headings stand over the columns of the rows, in characters of the list's font.
    const double charWidth = ImportList->fontMetrics().horizontalAdvance(QString(100, '0')) / 100.0;
    // Each column ends where the next starts in kColumns, and 90 closes the last. With characters
    // 7 pixels wide the second heading starts at 224 + 4 + 35 * 7 = 473 and is 10 * 7 = 70 wide.
    const int columnEnds[5] = {35, 45, 57, 72, 90};
    // Addresses of the members, so that the loop sets the fields themselves.
    QLabel** heads[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 5; ++i) {
        const int left = 224 + 4 + int(kColumns[i] * charWidth);
        const int width = int((columnEnds[i] - kColumns[i]) * charWidth);
        *heads[i] = MakeLabel(this, QString("Label%1").arg(i + 1), QRect(left, 52, std::min(width, 812 - left), 46));
        (*heads[i])->setFont(WindowsFont("MS Sans Serif", 8.25, true));
        (*heads[i])->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*heads[i])->setWordWrap(true);
    }
    Restore = MakeButton(this, "Restore", QRect(224, 420, 140, 36));
    Restore->setDefault(true);
    Delete = MakeButton(this, "Delete", QRect(376, 420, 120, 36));
    Annuler = MakeButton(this, "Annuler", QRect(668, 420, 140, 36));
    SetCancelButton(*this, Annuler);
    // activated comes from the user's choice and not from setCurrentIndex, so ShowFolder can
    // select a drive without landing here and jumping to its root.
    connect(DriveBox, &QComboBox::activated, this, [this] { DriveBox_Change(); });
    connect(DirectoryBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* row) {
        Trapped([&] { ShowFolder(FolderOfRow(*row)); });
    });
    // Losing the selection signals too, so the buttons are enabled only when a row is really
    // selected.
    connect(ImportList, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectedItem(ImportList)) ImportList_Click();
    });
    connect(ImportList, &QListWidget::itemDoubleClicked, this, [this] { Restore_Click(); });
    connect(Restore, &QPushButton::clicked, this, [this] { Restore_Click(); });
    connect(Delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    connect(DesktopBut, &QPushButton::clicked, this, [this] { DesktopBut_Click(); });
}

// shown_ is set before Form_Activate runs, so a later show event does not bring back the starting
// folder over the one the user has gone to.
void RestoreForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    Trapped([&] { Form_Activate(); });
    TabInReadingOrder(*this);
}

void RestoreForm::SetCaptions() {
    setWindowTitle(Tr("Restaurer Archive", "Restore Backup"));
    MainLabel->setText(Tr(U("La boîte du bas affiche tous les fichiers Archive Puckforge disponibles dans le dossier "
                            "sélectionné. Choisissez le répertoire et le dossier désiré et ensuite le fichier Archive "
                            "que vous désirez."),
                          "The box at the bottom shows all the Puckforge backup files available in the selected folder. "
                          "Select the drive and folder and then the Backup file that you want to restore."));
    Label6->setText(Tr(U("Répertoire"), "Drive"));
    Label7->setText(Tr("Dossier", "Folder"));
    Delete->setText(Tr("Effacer", "DELETE"));
    Restore->setText(Tr("Restaurer", "Restore"));
    Annuler->setText(Tr("Annuler", "Cancel"));
    DesktopBut->setText(Tr("Bureau", "Desktop"));
    SetCaption(Label1, Tr("\rNom du fichier", "\rFile name"));
    SetCaption(Label2, Tr("Date du fichier", "\rFile date"));
    SetCaption(Label3, Tr("\rContenu", "File content"));
    SetCaption(Label4, Tr("Nombre de banques", "Number of\rdrill banks"));
    SetCaption(Label5, Tr(U("Nombre de séances d'entraînement"), "Number of practices"));
}

// Volumes that are not ready are left out, but the drives of the documents, desktop and current
// folders are added even so.
void RestoreForm::FillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
    for (const QString& folder : {Documents(), Desktop(), folder_})
        if (!folder.isEmpty() && !roots.contains(DriveOf(folder))) roots << DriveOf(folder);
    roots.sort();
    DriveBox->clear();
    DriveBox->addItems(roots);
}

void RestoreForm::Form_Activate() {
    ProcTrace trace("RestoreForm_Form_Activate");
    SetCaptions();
    ImportList->clear();
    // The last export folder, else the default one, else the documents folder
    // (remembered for the run, not as the preference).
    if (!QFileInfo(gLastUsedExpDir).isDir()) {
        const QString fallback = Documents() + "/Puckforge Export";
        gLastUsedExpDir = QFileInfo(fallback).isDir() ? fallback : Documents();
    }
    // Set ahead of FillDrives, which reads folder_ to include its drive; ShowFolder comes last, as
    // it selects an entry of the filled box.
    folder_ = gLastUsedExpDir;
    FillDrives();
    ShowFolder(gLastUsedExpDir);
}

void RestoreForm::ShowFolder(const QString& folder) {
    folder_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString drive = DriveOf(folder_);
    // A drive mounted since FillDrives ran is not in the box yet; unless it is added, findText
    // gives -1 and the box shows no drive.
    if (DriveBox->findText(drive) < 0) DriveBox->addItem(drive);
    DriveBox->setCurrentIndex(DriveBox->findText(drive));
    FillFolderBox(*DirectoryBox, folder_);
    DirectoryBox->scrollToItem(DirectoryBox->currentItem());
    ListFolder();
}

// A row carries the place of its entry in files_, counted from 1, so the rows can be sorted while
// files_ keeps its order. The row made from the third file leads to files_[2] wherever sorting
// puts it.
void RestoreForm::ListFolder() {
    ProcTrace trace("RestoreForm_ListFolder");
    // Disabled before the files are read, so that a failure partway leaves neither button enabled
    // over an emptied list.
    Restore->setEnabled(false);
    Delete->setEnabled(false);
    files_.clear();
    ImportList->clear();
    QStringList rows;
    for (const QString& path : BackupFilesOf(folder_)) {
        files_.push_back(DescribeBackupFile(path));
        rows << BackupListRow(files_.back(), int(files_.size()));
    }
    SortAsListBox(rows);
    ImportList->addItems(rows);
    // No row starts out selected; the buttons are disabled once more in case a selection change
    // during the filling enabled them.
    ImportList->setCurrentRow(-1);
    Restore->setEnabled(false);
    Delete->setEnabled(false);
}

void RestoreForm::DriveBox_Change() {
    for (;;) {
        const QString drive = DriveBox->currentText();
        // Made anew on each round, because a QStorageInfo keeps what it found when it was built
        // and Retry would otherwise test the old state.
        const QStorageInfo volume(drive);
        if (QFileInfo(drive).isDir() && volume.isValid() && volume.isReady()) {
            ShowFolder(drive);
            return;
        }
        if (MsgBox(Tr("Le lecteur n'est pas disponible", "The reader is not available"), vbRetryCancel | vbCritical,
                   Tr("Erreur", "Error")) != vbRetry) {
            if (DriveBox->count() > 1) DriveBox->setCurrentIndex(1);
            return;
        }
    }
}

void RestoreForm::ImportList_Click() {
    Restore->setEnabled(true);
    Delete->setEnabled(true);
}

// Gives 1 to files_.size(), or 0 when no row is selected or the number in the row is outside that
// range. Callers take 0 as nothing to do and subtract 1 for the index.
int RestoreForm::SelectedRecord() const {
    const QListWidgetItem* item = SelectedItem(ImportList);
    if (!item) return 0;
    const int record = BackupRecordOfRow(item->text());
    return record >= 1 && record <= int(files_.size()) ? record : 0;
}

// Reached by the button and by a double click. An unreadable file gets a message and the dialog
// stays open for another choice; a readable one has its path stored before accept closes the
// dialog.
void RestoreForm::Restore_Click() {
    ProcTrace trace("RestoreForm_Restore_Click");
    const int record = SelectedRecord();
    if (record == 0) return;
    const BackupFileEntry& entry = files_[size_t(record - 1)];
    if (!entry.readable) {
        MsgBox(Tr("Ce fichier n'est pas un fichier compatible avec l'archive Puckforge",
                  "This file cannot be read as a Puckforge backup file"),
               vbOKOnly | vbExclamation, Tr("Erreur de lecture", "Reading error"));
        chosen_.clear();
        return;
    }
    chosen_ = entry.path;
    accept();
}

void RestoreForm::Delete_Click() {
    ProcTrace trace("RestoreForm_Delete_Click");
    const int record = SelectedRecord();
    if (record == 0) return;
    const QString path = files_[size_t(record - 1)].path;
    const QString question = Tr(U("Êtes-vous certain de vouloir effacer le fichier : "),
                                "Are you sure you want to delete the file : ") +
                             "\r\n" + QFileInfo(path).fileName();
    if (MsgBox(question, vbOKCancel | vbQuestion, Tr("EFFACER - Confirmation", "DELETE - Confirm")) == vbOK &&
        QFileInfo(path).isWritable())
        RemoveFile(path);
    // Read again whatever the answer was, so the list shows what the folder holds now.
    ListFolder();
}

void RestoreForm::DesktopBut_Click() { ShowFolder(Desktop()); }

void RestoreForm::Annuler_Click() { reject(); }

// Escape and closing the window end here as well as Annuler, so clearing chosen_ in this one place
// makes each of them yield no backup.
void RestoreForm::reject() {
    chosen_.clear();
    QDialog::reject();
}

// Gives "" when the dialog was cancelled. The path is returned by value, since the dialog holding
// it ends with this function.
QString ShowRestoreForm() {
    ProcTrace trace("ShowRestoreForm");
    RestoreForm dialog(MainWindowWidget());
    ExecModal(dialog);
    return dialog.Chosen();
}

}  // namespace pf
