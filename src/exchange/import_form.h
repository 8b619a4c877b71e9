#pragma once
// ImportForm: the import browser. The user walks to a folder and chooses one
// of the compatible files it lists; the window hands back the file's kind and
// path.
#include "platform/window_support.h"
#include "exchange/import_files.h"
#include "exchange/import_list.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

class ImportForm : public FormWindow {
public:
    explicit ImportForm(QWidget* owner);

    QComboBox* DriveBox = nullptr;
    QListWidget* DirectoryBox = nullptr;
    QPushButton* DesktopBut = nullptr;
    QPushButton* MyDocsBut = nullptr;
    QPushButton* UpFolderBut = nullptr;
    QPushButton* DelFolderBut = nullptr;
    QPushButton* Importer = nullptr;
    QPushButton* Delete = nullptr;
    QPushButton* Annuler = nullptr;
    QLabel* MainLabel = nullptr;
    QLabel* FolderLabel = nullptr;
    QPushButton* SortBut[6] = {};  // 1 TitleBut .. 5 PractBut
    QListWidget* ImportList = nullptr;

    std::vector<ImportFileRow> ImportFileTable;

    void Form_Activate() override;
    // The folder shown; remembered in LastUsedImpDir unless the window is loading.
    void SetFolder(const QString& folder);
    const QString& Folder() const { return folder_; }
    void FileListBox_PathChange();
    void RefreshList();
    void SortBut_Click(int k);
    void Importer_Click();
    void Delete_Click();
    void DelFolderBut_Click();
    void Annuler_Click();
    // The file imported; kind 0 while none is.
    const ImportChoice& Chosen() const { return chosen_; }

private:
    QString folder_;
    ImportChoice chosen_;
    bool loading_ = false;
};

}  // namespace pf
