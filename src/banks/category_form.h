#pragma once
// CategoryForm: the modal category editor. It creates, renames and deletes the
// categories #1 and, under each, its categories #2 of the category table all
// banks share. Changes stay in memory until the window closes, when the main
// window's command writes the all-banks catalogue; a rename is announced to
// the open bank windows at once.
#include "platform/window_support.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pf {

class LibraryChange;

class CategoryForm : public FormWindow {
public:
    explicit CategoryForm(QWidget* owner);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* DeleteCat1 = nullptr;
    QPushButton* RenameCat1 = nullptr;
    QPushButton* NewCat1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* DeleteCat2 = nullptr;
    QPushButton* RenameCat2 = nullptr;
    QPushButton* NewCat2 = nullptr;
    QPushButton* Termine = nullptr;
    QPushButton* ComplListBut = nullptr;

    void Form_Load();
    void Form_Activate() override;  // Cat_Form_Activate
    void Form_QueryUnload() override;
    void List1_Click();
    void List2_Click();
    void NewCat1_Click();
    void NewCat2_Click();
    void RenameCat1_Click();
    void RenameCat2_Click();
    void DeleteCat1_Click();
    void DeleteCat2_Click();
    void Termine_Click();
    void ComplListBut_Click();

private:
    // The new name for a category, asked with its old name; "" when cancelled.
    QString AskNewName(const QString& oldName);
    bool activated_ = false;
};

// Shows the editor modally over the main window, then keeps what it changed
// (KeepCategoryChanges).
void EditCategories();
// After the editor closed: writes the all-banks catalogue once when the table
// was changed; a catalogue that cannot be written (a full disk) is told, and
// `change`, begun before the editor opened, gives the table back as it was.
void KeepCategoryChanges(LibraryChange& change);

}  // namespace pf
