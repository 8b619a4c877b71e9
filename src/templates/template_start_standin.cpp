/*
 * Shows a modal list of template names and leaves the choice in the global gDialogText, with
 * gDialogCode deciding beforehand which kind is listed.
 */
#include "templates/template_pickers.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "drills/template_list.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pf {

void ShowTemplateStart(QWidget* owner) {
    ProcTrace trace("TemplateStart");
    GetTemplateList();
    QDialog dialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setObjectName("TemplateStart");
    dialog.setWindowTitle(Tr("Choisissez un patron", "Choose a template"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    // Code 6 lists the practice templates; any other code lists the drill templates.
    const int kind = gDialogCode == 6 ? kTemplKindPractice : kTemplKindDrill;
    list->addItems(TemplateNamesOfKind(kind));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // Cleared before the dialog runs, so that Cancel, or OK with no current row, leaves an empty
    // text rather than one from an earlier dialog.
    gDialogText.clear();
    if (dialog.exec() == QDialog::Accepted && list->currentItem()) gDialogText = list->currentItem()->text();
}

}  // namespace pf
