#pragma once
// RestoreForm: the backups of one folder, each with its date, whether it is a
// readable backup and how many drill banks and practice plans it holds; the
// user moves between drives and folders, deletes a backup, or chooses the one
// to restore.
#include "exchange/backup_listing.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

class RestoreForm : public QDialog {
public:
    explicit RestoreForm(QWidget* owner);

    QLabel* MainLabel = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* DriveBox = nullptr;
    QListWidget* DirectoryBox = nullptr;
    QPushButton* DesktopBut = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QListWidget* ImportList = nullptr;
    QPushButton* Restore = nullptr;
    QPushButton* Delete = nullptr;
    QPushButton* Annuler = nullptr;

    // The folder listed.
    QString Folder() const { return folder_; }
    const std::vector<BackupFileEntry>& BackupFiles() const { return files_; }

    void Form_Activate();
    void ListFolder();
    void ShowFolder(const QString& folder);
    void DriveBox_Change();
    void ImportList_Click();
    void Restore_Click();
    void Delete_Click();
    void DesktopBut_Click();
    void Annuler_Click();
    // The full path of the backup chosen; "" while none is.
    const QString& Chosen() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void SetCaptions();
    void FillDrives();
    int SelectedRecord() const;
    QString folder_;
    std::vector<BackupFileEntry> files_;
    bool shown_ = false;
    QString chosen_;
};

}  // namespace pf
