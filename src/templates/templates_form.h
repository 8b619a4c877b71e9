#pragma once
// Templates, the template manager: the templates of the folder by name and
// kind, renamed or deleted one at a time.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

class TemplatesForm : public QDialog {
public:
    explicit TemplatesForm(QWidget* parent);
    QLabel* Label1 = nullptr;
    QPushButton* Rename = nullptr;
    QPushButton* Delete = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Done = nullptr;

    void RefreshList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString SelectedName() const;
    void Rename_Click();
    void Delete_Click();
    void EnableActions(bool on);
    QString drillWord_, practiceWord_;
};

}  // namespace pf
