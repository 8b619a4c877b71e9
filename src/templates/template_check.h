#pragma once
// The templates folder and the check every loader runs before it reads a
// template: a missing file or one made by a newer version is refused with its
// message. The rules it applies are the templates folder's own
// (drills/template_rules.h).
#include "model/text_lines.h"

#include <QString>
#include <cstdint>

namespace pf {

// The templates folder: "Templates" of the program folder.
QString TemplatesFolder();

// Checks the template file `templateFile` (name with its extension) of the
// templates folder as a text file. `sheetHeight` gets the sheet height of a
// template of format 2.6 or later (0 otherwise); a caller loads the template
// only when `failed` is not 1 and `usable` is not 0. A file too short for the
// lines the check reads, or one that cannot be read, is refused as a drill
// template that cannot be read, named `shownAs` (the template whose unpacked
// text is checked) or else `templateFile`; nothing is raised.
void CheckTemplate(const QString& templateFile, int16_t& sheetHeight, int16_t& usable, int16_t& failed,
                   const QString& shownAs = QString());
// The same check of a template's text already read (a container's drill
// text, read from it in memory), the template named `shownAs` in a refusal.
void CheckTemplateText(TextLines in, int16_t& sheetHeight, int16_t& usable, int16_t& failed,
                       const QString& shownAs);

// The message that refuses a template made by a newer version of the program.
void ShowNewerTemplate();

}  // namespace pf
