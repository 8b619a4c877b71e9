#pragma once
// TemplTransfer, the template picker, and TemplateStart, the start-up chooser:
// a list of the drill or practice templates of the templates folder, reread
// at every showing, and the buttons that choose one or leave.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace pf {

// The names of the templates of one kind (1 drill, 2 practice) as the list's
// rows, in the order of the template list, each carrying its row of the list
// as data; no row is selected.
void FillTemplateNames(QListWidget* list, int kind);

class TemplTransferForm : public QDialog {
public:
    // kind: "Drill" or "Pract"; any other text lists nothing.
    TemplTransferForm(QWidget* parent, const QString& kind);
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Transfer = nullptr;
    QPushButton* Cancel = nullptr;
    // The caller's choice: the user may leave only by choosing, when there is
    // something to choose.
    void HideCancel();
    QString Answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose();
    QString answer_;
};

class TemplateStartForm : public QDialog {
public:
    // Lists the templates of kind `kind` (kTemplKindDrill, kTemplKindPractice).
    TemplateStartForm(QWidget* parent, int kind);
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Annuler = nullptr;
    // The name chosen, without extension; "" when nothing was chosen.
    const QString& Chosen() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Choose();
    int kind_;
    QString chosen_;
};

}  // namespace pf
