#pragma once
// Stand-in for the template windows of the template subsystem until it is
// built: the picker TemplTransfer (an input box here) and the half-rink warning
// HalfRinkTrans (a message box).
#include <QString>
#include <cstdint>

class QWidget;

namespace pf {

// Asks for a template of the kind in `kind` ("Drill" or "Pract"); the chosen name
// without extension, or "" when the user leaves.
QString TemplTransfer(const QString& kind, const QString& caption, const QString& label,
                      const QString& transferCaption);
// The half-rink warning for the new kind (4 or 5: right of the red line); answers
// 1 (OK) or 2 (Cancel).
int16_t HalfRinkTrans(int16_t newKind);

// The start-up template chooser: lists the drill templates (gDialogCode 3) or
// practice templates (6) of the template list; leaves the chosen name without
// extension in gDialogText, or "" when cancelled.
void ShowTemplateStart(QWidget* owner);

}  // namespace pf
