#pragma once
// The keyboard as a coach uses it: Tab and Shift+Tab pressed where the focus
// is, each stop checked as the coach sees it (a control shown, enabled and
// inside the window, never a caption), and a key typed there, which must
// change the text that shows the focus.
#include "user_input.h"

#include <QAbstractItemView>
#include <QHash>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTableView>
#include <QTextEdit>

namespace pf::test {

inline QString NameOf(const QWidget* control) {
    if (!control) return "nothing";
    const QString name = control->objectName();
    return name.isEmpty() ? QString(control->metaObject()->className()) : name;
}

// The shown text of a control the coach types into; nullopt for any other.
inline std::optional<QString> TypedText(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        if (!box->isReadOnly()) return box->text();
    } else if (const auto* rich = qobject_cast<const QTextEdit*>(control)) {
        if (!rich->isReadOnly()) return rich->toPlainText();
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
        if (!memo->isReadOnly()) return memo->toPlainText();
    }
    return std::nullopt;
}

// Why the focus may not stop at `focus` in `window`; empty when it may.
inline QString StopFault(const QWidget& window, const QWidget* focus) {
    if (!focus) return "no control holds the focus";
    if (focus->window() != &window) return "the focus left the window for " + NameOf(focus);
    const QString name = NameOf(focus);
    if (qobject_cast<const QLabel*>(focus)) return name + " is a label";
    if (!focus->isVisible()) return name + " is hidden";
    if (!focus->isEnabled()) return name + " is disabled";
    if (focus->visibleRegion().isEmpty() ||
        !window.rect().intersects(QRect(focus->mapTo(&window, QPoint(0, 0)), focus->size())))
        return name + " lies outside the window's shown part";
    // A box drawn without a frame reads as a caption.
    if (const auto* box = qobject_cast<const QLineEdit*>(focus); box && !box->hasFrame() && !box->isReadOnly())
        return name + " is a caption";
    // A list or table holding the focus shows where the keys go: its current
    // row in sight; a table, whose cells take typing, always has one.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(focus)) {
        const QModelIndex current = view->currentIndex();
        if (current.isValid() ? view->visualRect(current).isEmpty() : qobject_cast<const QTableView*>(view) != nullptr)
            return name + " has the focus on no cell in sight";
    }
    return {};
}

// A letter typed where the focus is must show in the text that has it; the
// letter is taken back after.
inline QString TypingFault(QWidget* focus) {
    const std::optional<QString> before = TypedText(focus);
    if (!before) return {};
    QTest::keyClick(focus, Qt::Key_K);
    QCoreApplication::processEvents();
    QWidget* now = QApplication::focusWidget();
    const std::optional<QString> after = TypedText(now);
    if (now != focus || !after || *after == *before)
        return "a key typed in " + NameOf(focus) + " changed no text it shows";
    QTest::keyClick(focus, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    return {};
}

struct Walk {
    QStringList stops;   // the names of the controls the focus went to, in order
    QStringList faults;  // what was wrong at a stop
};

// Tab (Shift+Tab when `backwards`) pressed `presses` times where the focus
// is, every stop checked and typed into when `typing`.
inline Walk WalkTabs(QWidget& window, int presses, bool backwards, bool typing = true) {
    Walk walk;
    for (int k = 0; k < presses; ++k) {
        QWidget* from = QApplication::focusWidget();
        if (!from) {
            walk.faults << "no focus to press Tab in";
            break;
        }
        // A rich text takes Tab as a character: Ctrl+Tab leaves it.
        const auto* rich = qobject_cast<const QTextEdit*>(from);
        const Qt::KeyboardModifiers keys = (backwards ? Qt::ShiftModifier : Qt::NoModifier) |
                                           (rich && !rich->tabChangesFocus() ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab, keys);
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        walk.stops << NameOf(focus);
        QString fault = StopFault(window, focus);
        if (fault.isEmpty() && typing) fault = TypingFault(focus);
        if (!fault.isEmpty()) walk.faults << QString("Tab %1: %2").arg(k + 1).arg(fault);
    }
    return walk;
}

// The stops of Tab pressed until the focus is back where it started (at most
// `limit` presses), every stop checked and typed into.
inline Walk Round(QWidget& window, bool backwards, int limit = 200) {
    QWidget* start = QApplication::focusWidget();
    Walk round;
    for (int k = 0; k < limit; ++k) {
        const Walk one = WalkTabs(window, 1, backwards);
        round.stops << one.stops;
        round.faults << one.faults;
        if (QApplication::focusWidget() == start || !one.faults.isEmpty()) break;
    }
    return round;
}

// The frames whose stops, in a round of Tab, leave reading order: a stop
// after another of its frame that stands above it, or on its line to its
// left (a tall list beside buttons shares a line only with its first text line). A round comes back to where it started, so each frame turns back to
// its top once; a second turn is a fault. Empty when the round reads in order.
inline QStringList OutOfReadingOrder(const QWidget& window, const QStringList& stops) {
    QHash<const QWidget*, QStringList> turns;
    QHash<const QWidget*, const QWidget*> lastOfFrame;
    for (const QString& name : stops) {
        const QWidget* stop = window.findChild<const QWidget*>(name);
        if (!stop || !stop->parentWidget()) continue;
        const QWidget* frame = stop->parentWidget();
        if (const QWidget* before = lastOfFrame.value(frame)) {
            // On one line: each top above the middle of the other's first line of text.
            const QRect a = before->geometry(), b = stop->geometry();
            const auto firstLineMiddle = [](const QRect& r) { return r.top() + std::min(r.height(), 20) / 2; };
            const bool sameLine = b.top() <= firstLineMiddle(a) && a.top() <= firstLineMiddle(b);
            if (sameLine ? b.left() < a.left() : b.top() < a.top()) turns[frame] << NameOf(before) + " then " + NameOf(stop);
        }
        lastOfFrame.insert(frame, stop);
    }
    QStringList faults;
    for (const QStringList& frameTurns : turns)
        if (frameTurns.size() > 1) faults << frameTurns;
    return faults;
}

}  // namespace pf::test
