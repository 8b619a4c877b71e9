#pragma once
// Stand-in for the template chooser until the templates are built.
class QWidget;

namespace pf::standin {

// Lists the drill templates (gDialogCode 3) or practice templates (6) of the
// template list; leaves the chosen name without extension in gDialogText, or ""
// when cancelled.
void ShowTemplateStart(QWidget* owner);

}  // namespace pf::standin
