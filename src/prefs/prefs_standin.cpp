/*
 * Shows a modal window with one button for each of the six ways to start, and leaves the code of
 * the pressed button in gDialogCode. The caller reads that global once the window has closed.
 */
#include "prefs/prefs_standin.h"

#include "core/call_trace.h"
#include "core/globals.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pf {

namespace {
struct StartChoice {
    const char* name;
    const char* french;
    const char* english;
};
// One row a button, in the order of their codes 1..6.
constexpr StartChoice kStartChoices[] = {
    {"DrillLast", "Dernier patron d'exercice utilisé", "Last drill template used"},
    {"DrillNew", "Ouvrir un exercice", "Open a drill"},
    {"DrillTempl", "Choisir un patron d'exercice", "Choose a drill template"},
    {"PractLast", "Dernier patron de séance utilisé", "Last practice template used"},
    {"PractNew", "Ouvrir une séance", "Open a practice"},
    {"PractTempl", "Choisir un patron de séance", "Choose a practice template"},
};
}  // namespace

void ShowStartUp(QWidget* owner) {
    ProcTrace trace("StartUp");
    QDialog dialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setObjectName("StartUp");
    dialog.setWindowTitle(Tr("Démarrage", "Start-up"));
    auto* layout = new QVBoxLayout(&dialog);
    // Cleared before the window opens, so leaving it without a press, by Esc for instance, gives 0
    // and not the code of an earlier dialog.
    gDialogCode = 0;
    for (int code = 1; code <= 6; ++code) {
        const StartChoice& choice = kStartChoices[code - 1];
        auto* button = new QPushButton(Tr(QString::fromUtf8(choice.french), choice.english), &dialog);
        button->setObjectName(choice.name);
        // The code is captured by value because the loop variable changes; the reference to the
        // dialog holds because exec() returns before the dialog is destroyed.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, code] {
            gDialogCode = int16_t(code);
            dialog.accept();
        });
        layout->addWidget(button);
    }
    dialog.exec();
}

}  // namespace pf
