#pragma once
// The check of a template file by its name in the templates folder, read as
// a text file: a missing file or one made by a newer version is refused with
// its message. The rules it applies, the folder included, are the templates
// folder's own (drills/template_rules.h); the drill-template loader reads a
// template once, through those rules, and needs no check of its own first.
#include "drills/template_rules.h"

#include <QString>
#include <cstdint>

namespace pf {

// Checks the template file `templateFile` (name with its extension) of the
// templates folder as a text file. `sheetHeight` gets the sheet height of a
// template of format 2.6 or later (0 otherwise); a caller loads the template
// only when `failed` is not 1 and `usable` is not 0. A file too short for the
// lines the check reads, or one that cannot be read, is refused as a drill
// template that cannot be read, named `shownAs` (the template whose unpacked
// text is checked) or else `templateFile`; nothing is raised.
void CheckTemplate(const QString& templateFile, int16_t& sheetHeight, int16_t& usable, int16_t& failed,
                   const QString& shownAs = QString());

}  // namespace pf
