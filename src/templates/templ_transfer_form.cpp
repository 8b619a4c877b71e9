/*
 * Lets the user pick a drill or practice template by name from two modal dialogs that share
 * TemplateList for building the list box and FillTemplateNames for its rows. Both call
 * GetTemplateList before the rows are filled from the global gTemplateList. TemplTransferForm does
 * so in its constructor, TemplateStartForm each time it is shown. The wrappers TemplTransfer and
 * ShowTemplateStart run a form modally and return the chosen name, or an empty string when the
 * user leaves without choosing.
 */
#include "templates/templ_transfer_form.h"

#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/text_codec.h"
#include "drills/template_list.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "templates/template_pickers.h"

#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace pf {

namespace {

// Entries of other kinds are skipped, so a row's place in the list box can differ from its index
// in gTemplateList; this role keeps that index.
constexpr int kTemplateRowRole = Qt::UserRole;


QListWidget* TemplateList(QWidget* parent, const QRect& place, const QFont& font) {
    auto* list = new QListWidget(parent);
    list->setObjectName("List1");
    list->setGeometry(place);
    list->setFont(font);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette white = list->palette();
    white.setColor(QPalette::Base, Qt::white);
    list->setPalette(white);
    return list;
}

}  // namespace

// Row 0 of gTemplateList holds the number of templates in column 1; the templates follow from row
// 1 with their name in column 1 and their kind in column 2. For kinds 1, 2, 1 and a request for
// kind 1, the list box gets two rows carrying 1 and 3.
void FillTemplateNames(QListWidget* list, int kind) {
    list->clear();
    const int count = gTemplateList.empty() ? 0 : ReadInt16(gTemplateList[0][1]);
    // The stored count is checked against the table's real size, so a count that is too high
    // cannot index past the end.
    for (int k = 1; k <= count && k < int(gTemplateList.size()); ++k) {
        if (kind == kTemplKindNone || ReadInt16(gTemplateList[k][2]) != kind) continue;
        auto* item = new QListWidgetItem(gTemplateList[k][1], list);
        item->setData(kTemplateRowRole, k);
    }
    list->setCurrentRow(-1);
}

TemplTransferForm::TemplTransferForm(QWidget* parent, const QString& kind) : QDialog(parent) {
    ProcTrace trace("TemplTransfer_Form_Load");
    setObjectName("TemplTransfer");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    setFixedSize(4425 / 15, 4755 / 15);
    Label1 = MakeLabel(this, "Label1", Twips(120, 120, 4185, 615));
    Label1->setFont(WindowsFont("Arial", 9.75));
    Label1->setWordWrap(true);
    List1 = TemplateList(this, Twips(120, 780, 4185, 3120), WindowsFont("Arial", 9.75));
    Transfer = MakeButton(this, "Transfer", Twips(240, 4080, 1575, 495));
    Transfer->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    Cancel = MakeButton(this, "Cancel", Twips(2610, 4080, 1575, 495));
    SetCancelButton(*this, Cancel);
    // The designed texts are French; English and the practice mode set their own.
    setWindowTitle(Tr("Transfert de patron", "Template transfer..."));
    Transfer->setText(Tr(U("Transférer"), "Transfer"));
    Cancel->setText(Tr("Annuler", "Cancel"));
    const bool practice = kind == "Pract";
    Label1->setText(practice ? Tr(U("- Choisissez le patron de SÉANCE sur lequel le contenu de cette séance sera "
                                    "transféré."),
                                  "- Select which PRACTICE template you want to transfer the content of this practice to.")
                             : Tr(U("- Choisissez le patron d'exercice sur lequel l'exercice affiché sera transféré."),
                                  "- Select which DRILL template you want to transfer the displayed drill to."));
    // The table has to be reread before the rows are filled, as FillTemplateNames looks only at
    // gTemplateList.
    Trapped([] { GetTemplateList(); });
    FillTemplateNames(List1, practice ? kTemplKindPractice : kind == "Drill" ? kTemplKindDrill : kTemplKindNone);
    Transfer->setEnabled(false);
    Transfer->setDefault(true);
    // A row picked with the arrow keys counts as a row clicked: the choose
    // button comes on, and Enter presses it.
    connect(List1, &QListWidget::itemClicked, this, [this] { Transfer->setEnabled(true); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List1->selectedItems().isEmpty()) Transfer->setEnabled(true);
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    connect(Transfer, &QPushButton::clicked, this, [this] { Choose(); });
    connect(Cancel, &QPushButton::clicked, this, [this] {
        answer_.clear();
        reject();
    });
    CentreOnOwner(*this);
}

// Works only after the list is filled, since the row count decides. The button is disabled as well
// as hidden because keyPressEvent tests isEnabled() to decide whether Escape may leave.
void TemplTransferForm::HideCancel() {
    if (List1->count() == 0) return;  // nothing to choose: leaving stays possible
    Cancel->hide();
    Cancel->setEnabled(false);
}

// Without a selected row the dialog stays open, unlike TemplateStartForm::Choose, which closes
// with an empty name.
void TemplTransferForm::Choose() {
    const QListWidgetItem* item = SelectedItem(List1);
    if (!item) return;
    answer_ = item->text();
    accept();
}

// Escape is handled here because QDialog would reject the dialog on its own, even with Cancel
// taken away by HideCancel. With Cancel disabled the key is swallowed.
void TemplTransferForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (Cancel->isEnabled()) Cancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// An empty text argument keeps the wording that the constructor chose for this kind.
QString TemplTransfer(const QString& kind, const QString& caption, const QString& label,
                      const QString& transferCaption, const QString& cancelCaption, bool cancelShown) {
    ProcTrace trace("TemplTransfer");
    TemplTransferForm form(MainWindowWidget(), kind);
    if (!caption.isEmpty()) form.setWindowTitle(caption);
    if (!label.isEmpty()) form.Label1->setText(label);
    if (!transferCaption.isEmpty()) form.Transfer->setText(transferCaption);
    if (!cancelCaption.isEmpty()) form.Cancel->setText(cancelCaption);
    if (!cancelShown) form.HideCancel();
    ExecModal(form);
    return form.Answer();
}

TemplateStartForm::TemplateStartForm(QWidget* parent, int kind) : QDialog(parent), kind_(kind) {
    setObjectName("TemplateStart");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    setFixedSize(4380 / 15, 4455 / 15);
    // Titled by what it chooses, where the window lists and the task bar show it.
    setWindowTitle(kind == kTemplKindPractice ? Tr(U("Patron de séance"), "Practice template")
                                              : Tr("Patron d'exercice", "Drill template"));
    Label1 = MakeLabel(this, "Label1", Twips(120, 120, 4140, 495));
    Label1->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setText(Tr(U("Choisissez le patron à utiliser."), "Select which template to use."));
    List1 = TemplateList(this, Twips(120, 720, 4140, 2940), WindowsFont("MS Sans Serif", 9.75));
    OK = MakeButton(this, "OK", Twips(240, 3840, 1575, 435), "OK");
    OK->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    Annuler = MakeButton(this, "Annuler", Twips(2565, 3840, 1575, 435), Tr("Annuler", "Cancel"));
    OK->setDefault(true);
    SetCancelButton(*this, Annuler);
    connect(OK, &QPushButton::clicked, this, [this] { Choose(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    // A list taking the keyboard's focus marks a row without choosing it, and
    // OK would load nothing for it: no row is marked until the user picks one.
    connect(List1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& row) {
        // A row the user clicks is selected before it becomes current, so it passes this test.
        // Clearing the index signals again with an invalid row, which isValid() stops.
        if (row.isValid() && !List1->selectionModel()->isSelected(row)) List1->selectionModel()->clearCurrentIndex();
    });
    connect(Annuler, &QPushButton::clicked, this, [this] {
        chosen_.clear();
        reject();
    });
    if (parent) move(parent->geometry().center() - rect().center());
}

// The rows are filled here and not in the constructor, so a form shown again lists the templates
// as they are then.
void TemplateStartForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Trapped([] { GetTemplateList(); });
    FillTemplateNames(List1, kind_);
}

// OK with no row selected also closes the dialog; chosen_ is then empty, the same result as
// Annuler.
void TemplateStartForm::Choose() {
    const QListWidgetItem* item = SelectedItem(List1);
    chosen_ = item ? item->text() : QString();
    accept();
}

QString ShowTemplateStart(QWidget* owner, int kind) {
    ProcTrace trace("TemplateStart");
    TemplateStartForm form(owner, kind);
    ExecModal(form);
    return form.Chosen();  // a window closed any other way chooses nothing
}

}  // namespace pf
