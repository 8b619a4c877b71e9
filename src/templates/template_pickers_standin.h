#pragma once
// Stand-in for the template windows and checks of the template subsystem until
// it is built: the templates folder, CheckTemplate, the picker TemplTransfer
// (an input box here) and the half-rink warning HalfRinkTrans (a message box).
#include <QString>
#include <cstdint>

namespace pf::templates_standin {

// The templates folder: "Templates" of the program folder.
QString TemplatesFolder();

// Sheet height (item 20 for format 2.6 and later), usable and failure flags.
void CheckTemplate(const QString& templateFile, int16_t& sheetHeight, int16_t& usable, int16_t& failed);
// Asks for a template of the kind in `kind` ("Drill" or "Pract"); the chosen name
// without extension, or "" when the user leaves.
QString TemplTransfer(const QString& kind, const QString& caption, const QString& label,
                      const QString& transferCaption);
// The half-rink warning for the new kind (4 or 5: right of the red line); answers
// 1 (OK) or 2 (Cancel).
int16_t HalfRinkTrans(int16_t newKind);

}  // namespace pf::templates_standin
