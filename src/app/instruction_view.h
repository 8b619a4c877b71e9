#pragma once
// The instruction boxes of the main window (a typed view, core/views.h): the
// palette's instruction box and, in the import modes, the import panel's box
// with its frame. The main window installs it; until then they are null.
class QPlainTextEdit;
class QWidget;

namespace pf {

class InstructionView {
public:
    virtual ~InstructionView() = default;
    virtual QPlainTextEdit* Instructions() { return nullptr; }        // MessageBox
    virtual QPlainTextEdit* ImportInstructions() { return nullptr; }  // ImpMessageBox
    virtual QWidget* ImportInstructionFrame() { return nullptr; }     // ImpMessBox
};

}  // namespace pf
