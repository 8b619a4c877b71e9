#pragma once
// Stand-in for the template windows of the template subsystem until it is
// built: the picker TemplTransfer (an input box here) and the half-rink warning
// HalfRinkTrans (a message box).
#include <QString>
#include <cstdint>

namespace pf::templates_standin {

// Asks for a template of the kind in `kind` ("Drill" or "Pract"); the chosen name
// without extension, or "" when the user leaves.
QString TemplTransfer(const QString& kind, const QString& caption, const QString& label,
                      const QString& transferCaption);
// The half-rink warning for the new kind (4 or 5: right of the red line); answers
// 1 (OK) or 2 (Cancel).
int16_t HalfRinkTrans(int16_t newKind);

}  // namespace pf::templates_standin
