#include "platform/window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace pf {

namespace {

constexpr const char* kCancelButton = "pfCancelButton";
constexpr const char* kNamesDefault = "pfNamesDefault";
constexpr const char* kEscapeKey = "pfEscapeKey";

bool IsEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QList<QPushButton*> ButtonsOf(const QWidget& window) {
    QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    buttons.removeIf([&window](const QPushButton* b) { return b->window() != &window; });
    return buttons;
}

// A dialog names a default button when one is the default as it comes up; Qt
// would otherwise make the first button that takes the focus the default for
// good, and Enter in a list or a box would press it.
bool NamesDefault(const QDialog& dialog) { return dialog.property(kNamesDefault).toBool(); }

void NoteDefaultAtShow(QDialog& dialog) {
    const QList<QPushButton*> buttons = ButtonsOf(dialog);
    const bool named = std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDefault(); });
    dialog.setProperty(kNamesDefault, named);
}

// In a dialog without a default, no button looks like one once the focus is
// on another control.
void ForgetImpliedDefault(QWidget& focus) {
    auto* dialog = qobject_cast<QDialog*>(focus.window());
    if (!dialog || NamesDefault(*dialog) || qobject_cast<QPushButton*>(&focus)) return;
    for (QPushButton* button : ButtonsOf(*dialog))
        if (button->isDefault()) button->setDefault(false);
}

bool IsEscape(const QKeyEvent& key);
bool PressCancel(QWidget& window);

class WindowKeysFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isWindow()) NoteDefaultAtShow(*dialog);
            return false;
        case QEvent::FocusIn:
            ForgetImpliedDefault(*widget);
            return false;
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            // Esc is the window's, wherever the focus is (a button, a radio
            // button, a list); an open list or menu is a window of its own.
            if (IsEscape(key)) return PressCancel(*widget->window());
            return IsEnter(key) && PressedByEnter(*widget);
        }
        default:
            return false;
        }
    }

private:
    // Enter on a button presses it, in every window; Enter that no control
    // of a dialog took presses its default, when it names one.
    static bool PressedByEnter(QWidget& receiver) {
        if (auto* button = qobject_cast<QPushButton*>(&receiver)) {
            if (!button->isEnabled() || !button->isVisible()) return false;
            button->click();
            return true;
        }
        const auto* dialog = qobject_cast<QDialog*>(&receiver);
        return dialog && dialog->isWindow() && !NamesDefault(*dialog);
    }
};

}  // namespace

void InstallWindowKeys() {
    static WindowKeysFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new WindowKeysFilter(qApp);
    qApp->installEventFilter(filter);
}

namespace {

bool IsEscape(const QKeyEvent& key) { return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier; }

// Esc in the window presses its cancel button; false when it names none.
bool PressCancel(QWidget& window) {
    QAbstractButton* button = CancelButtonOf(window);
    if (!button) return false;
    if (button->isVisible() && button->isEnabled()) button->click();
    return true;
}

// Esc that reaches the window presses its cancel button, also where the
// program's key rule is not installed.
class EscapeKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::KeyPress && watched == parent() &&
               IsEscape(*static_cast<QKeyEvent*>(event)) && PressCancel(*static_cast<QWidget*>(parent()));
    }
};

}  // namespace

void SetCancelButton(QWidget& window, QAbstractButton* cancel) {
    window.setProperty(kCancelButton, QVariant::fromValue(QPointer<QObject>(cancel)));
    if (window.property(kEscapeKey).toBool()) return;
    window.setProperty(kEscapeKey, true);
    window.installEventFilter(new EscapeKey(&window));
}

QAbstractButton* CancelButtonOf(const QWidget& window) {
    return qobject_cast<QAbstractButton*>(window.property(kCancelButton).value<QPointer<QObject>>().data());
}

}  // namespace pf
