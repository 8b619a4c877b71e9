#pragma once
// The instruction boxes of the main window (a typed view, core/views.h): the
// palette's instruction box and, in the import modes, the import panel's box
// with its frame. Until the main window installs it every call does nothing.
#include <QString>

namespace pf {

class InstructionView {
public:
    virtual ~InstructionView() = default;
    // The palette's box shows the text (MessageBox).
    virtual void SetInstructions(const QString& text) {}
    virtual void ClearInstructions() {}
    virtual void ShowInstructionBox(bool shown) {}
    // The import panel's box (ImpMessageBox).
    virtual void SetImportInstructions(const QString& text) {}
    virtual void ClearImportInstructions() {}
    // The import panel's frame takes the keys when it is shown (ImpMessBox).
    virtual void FocusImportInstructions() {}
};

}  // namespace pf
