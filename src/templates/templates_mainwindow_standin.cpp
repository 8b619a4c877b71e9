#include "templates/templates_mainwindow_standin.h"

#include "app/call_trace.h"
#include "app/globals.h"
#include "app/standin_log.h"
#include "app/about_form.h"
#include "app/help_links.h"
#include "app/user_prefs.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QFile>

namespace pf {

void ImpImportTempl() { LogStandIn("ImpImportTempl " + gDialogText); }
void ImpPractTempl() { LogStandIn("ImpPractTempl " + gDialogText); }

void CheckTemplate(const QString& fileName, int16_t& value, int16_t& ok, int16_t& error) {
    ProcTrace trace("CheckTemplate");
    ok = 0;
    error = 0;
    value = 0;
    QFile file(PathNoCase(gTemplatesDir, fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox(Tr("Erreur: fichier de patron d'exercice introuvable.", "Error: can't find template file."),
               vbExclamation, Tr("Erreur ficher", "File error"));
        error = 1;
        return;
    }
    // The first line of a template in text form is its format version.
    const QString version = QString::fromUtf8(file.readLine()).trimmed().replace(',', '.');
    if (ReadNumber(version) > 4.1 + 1e-9) {
        MsgBox(Tr("Ce patron a été créé par une version plus récente de Puckforge.",
                  "This template was created by a more recent version of Puckforge."),
               vbExclamation, Tr("Erreur de compatibilité", "Compatibility error"));
        error = 1;
        return;
    }
    ok = 1;
}

void ShowTemplTransfer() {
    LogStandIn("TemplTransfer " + gDialogText);
    gDialogText = InputBox(Tr("Nom du patron :", "Template name:"), "Puckforge");
}

void ShowTemplates() { LogStandIn("Templates"); }

}  // namespace pf
