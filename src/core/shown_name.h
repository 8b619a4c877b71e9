#pragma once
// A name from outside (a file, an archive's member, a catalogue) as a message
// shows it: on one line and short, whatever the name holds.
#include <QString>

namespace pf {

// The longest a name is shown, in characters.
constexpr int kShownNameLength = 80;

// The name with its control, format and line-separating characters shown as
// escapes (\n, \r, \t, \xHH, \uHHHH), and, when that is longer than
// kShownNameLength characters, its beginning and its end joined by "…",
// never cutting an escape or a letter in two.
QString ShownName(const QString& name);

}  // namespace pf
