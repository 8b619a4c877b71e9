// The rink text box Text1: what the user types reaches the text object being
// modified; Esc there acts on the rink.
#include "mainwindow/main_form.h"

#include "editor/rink_text_entry.h"
#include "platform/virtual_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace pf {

namespace {

class Text1Keys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            Text1_KeyDown(VirtualKeyCode(*key), ShiftState(key->modifiers()));
        }
        return false;
    }
};

}  // namespace

// Only the user's edits count: the text the mode switch puts into the box is
// the object's own.
void MainForm::ConnectRinkTextEntry() {
    connect(Text1, &QLineEdit::textEdited, this, [](const QString& text) { Text1_Change(text); });
    Text1->installEventFilter(new Text1Keys(Text1));
}

}  // namespace pf
