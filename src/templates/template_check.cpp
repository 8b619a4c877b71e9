#include "templates/template_check.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "drills/template_rules.h"
#include "model/template_text.h"
#include "model/text_lines.h"
#include "platform/dialogs.h"
#include "platform/folders.h"

#include <QFileInfo>

namespace pf {

QString TemplatesFolder() { return ProgramFolder() + "/Templates"; }

void ShowNewerTemplate() {
    MsgBox(Tr("Ce patron d'exercice a été créé par une version plus récente du logiciel. Il est donc "
              "impossible pour cette version du logiciel d'utiliser ce patron d'exercice.\r"
              "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure "
              "d'utiliser ce patron.",
              "This template was created using a more recent version of Puckforge. It is impossible "
              "for this version of the program to use this template.\r"
              "You must get a newer version of the program if you want to be able to use this "
              "template."),
           vbOKOnly | vbExclamation, Tr("Erreur de compatibilité", "Compatibility error"));
}

void CheckTemplate(const QString& templateFile, int16_t& sheetHeight, int16_t& usable, int16_t& failed,
                   const QString& shownAs) {
    ProcTrace trace("CheckTemplate");
    sheetHeight = usable = failed = 0;
    const QString path = PathNoCase(TemplatesFolder(), templateFile);
    if (!QFileInfo(path).isFile()) {
        MsgBox(Tr("Erreur: fichier de patron d'exercice introuvable.", "Error: can't find template file."),
               vbOKOnly | vbCritical, Tr("Erreur fichier", "File error"));
        failed = 1;
        return;
    }
    const QString named = shownAs.isEmpty() ? templateFile : shownAs;
    TextLines in;
    try {
        in = TextLines::FromFile(path);
    } catch (const std::exception&) {
        ShowUnreadableTemplate(named, kTemplKindDrill);
        failed = 1;
        return;
    }
    CheckTemplateText(std::move(in), sheetHeight, usable, failed, named);
}

void CheckTemplateText(TextLines in, int16_t& sheetHeight, int16_t& usable, int16_t& failed,
                       const QString& shownAs) {
    sheetHeight = usable = failed = 0;
    float version = 0;
    try {
        // Lines 1 and 2 are the marker and the writer's version; line 3 the format.
        version = ReadTemplateHeader(in).formatVersion;
        sheetHeight = CheckedSheetHeight(in, version);
    } catch (const std::exception&) {
        sheetHeight = 0;
        ShowUnreadableTemplate(shownAs, kTemplKindDrill);
        failed = 1;
        return;
    }
    if (MadeByNewerVersion(version)) {
        ShowNewerTemplate();
        failed = 1;
        return;
    }
    usable = 1;
}

}  // namespace pf
