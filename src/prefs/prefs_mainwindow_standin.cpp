/*
 * Logs requests for the preferences window, and logs and shows a modal tip-of-the-day dialog with
 * one fixed tip.
 */
#include "prefs/prefs_mainwindow_standin.h"

#include "core/globals.h"
#include "core/standin_log.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"

#include "core/call_trace.h"
#include "platform/dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pf {

// A gDialogCode of 0 is logged as tab 1, any other as its own number.
void ShowOptions() { LogStandIn(QString("Options tab %1").arg(gDialogCode == 0 ? 1 : gDialogCode)); }
void ShowTipOfDay(QWidget* owner) {
    ProcTrace trace("TipOfDay");
    LogStandIn("TipOfDay");
    // The log entry is already written; returning here avoids exec(), which would wait until
    // someone closes the dialog.
    if (DialogScriptActive()) return;
    QDialog dialog(owner);
    dialog.setObjectName("TipOfDay");
    dialog.setWindowTitle(Tr("Astuce du jour", "Tip of the day"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* tip = new QLabel(Tr(QString::fromUtf8("Un exercice peut compter jusqu'à neuf séquences."),
                              "A drill can hold up to nine sequences."),
                           &dialog);
    tip->setWordWrap(true);
    layout->addWidget(tip);
    auto* close = new QPushButton(Tr("Fermer", "Close"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(close);
    dialog.exec();
}

}  // namespace pf
