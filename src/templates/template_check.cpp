/*
 * Opens a template file by name, reads its header and sheet height, and reports through three
 * output values whether it can be used, showing a message for each refusal.
 */
#include "templates/template_check.h"

#include "core/call_trace.h"
#include "drills/drill_template.h"
#include "drills/template_rules.h"
#include "model/template_text.h"
#include "model/text_lines.h"
#include "platform/folders.h"

#include <QFileInfo>

namespace pf {

void CheckTemplate(const QString& templateFile, int16_t& sheetHeight, int16_t& usable, int16_t& failed,
                   const QString& shownAs) {
    ProcTrace trace("CheckTemplate");
    // Cleared first, so each early return leaves usable at 0.
    sheetHeight = usable = failed = 0;
    const QString path = PathNoCase(TemplatesFolder(), templateFile);
    if (!QFileInfo(path).isFile()) {
        ShowMissingTemplate();
        failed = 1;
        return;
    }
    float version = 0;
    try {
        TextLines in = TextLines::FromFile(path);
        version = ReadTemplateHeader(in).formatVersion;
        sheetHeight = CheckedSheetHeight(in, version);
    } catch (const std::exception&) {
        sheetHeight = 0;
        ShowUnreadableTemplate(shownAs.isEmpty() ? templateFile : shownAs, kTemplKindDrill);
        failed = 1;
        return;
    }
    // Tested only after the reading succeeded: a newer file whose lines cannot be read is reported
    // as unreadable instead.
    if (MadeByNewerVersion(version)) {
        ShowNewerTemplate();
        failed = 1;
        return;
    }
    usable = 1;
}

}  // namespace pf
