#pragma once
// Walks the real main window as a coach does, taking every command it offers
// at each step, found on the live widgets themselves: the enabled, visible
// items of the menu bar (submenus walked), the buttons of the toolbar and
// their drop-down menus, the buttons, lists, boxes and pressable labels of
// the main window and of every window a command opened (modeless ones beside
// it; a modal window or popup menu alone while it is up, as a coach meets
// it). A command added to a menu or a window is walked with no change here.
//
// The input's bytes choose each command, the answer to each message box,
// each file of a file dialog (always inside the scratch folder), each text
// typed. The program's timed waits are instant and nothing depends on the
// clock, so one input always takes the same steps.
//
// A harness:
//   LLVMFuzzerInitialize:  fuzz::StartWindow(argc, argv);
//   LLVMFuzzerTestOneInput:
//       fuzz::StartInputAt(fuzz::kFreshLibrary);
//       fuzz::InputBytes bytes(data, size);
//       fuzz::Walk(bytes, rules);
// with WalkRules choosing the commands taken and checking its own rules
// after each step. A run-time error reaching the error report, a crash, a
// hang, a window left that no longer answers or a window that Esc leaves up
// without a question is a finding; each finding prints the steps taken,
// named as a coach would tell them.
#include "platform/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace pf::fuzz {

// The bytes of one input, taken as the walk goes; 0 once they are used up.
class InputBytes {
public:
    InputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return at_ >= size_; }
    uint8_t Byte();
    // One of `count` choices (0 .. count - 1), from one byte or two.
    int Choice(int count);
    // A short text a coach types: letters, digits, blanks, accents, quotes
    // and the separators the program's files use.
    QString Text();

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A command a coach can take now.
struct Command {
    // As a coach would tell it: "Fichier > Enregistrer [mnuFileSave]",
    // "MainForm/PractInsert \"Insérer\"", "Options/\"OK\"".
    QString name;
    QString window;  // the object name of its window
    QString object;  // the object name of its action or control ("" for none)
    std::function<void(InputBytes&)> run;
};

// What one step did.
struct Step {
    int number = 0;  // 1, 2, ... over the input, steps in opened windows too
    int depth = 0;   // 0 for a step on the main window, 1 inside what it opened, ...
    QString command;
    QList<ShownDialog> dialogs;  // the boxes and windows it showed, in order
    QStringList Messages() const;  // the texts of its message boxes
};

struct WalkRules {
    // The commands the walk may take; every one when unset.
    std::function<bool(const Command&)> take;
    // Commands of the harness's own offered beside the window's at each step
    // (a drag on the rink, which the walk leaves out: a drag waits for a
    // drop in its own loop).
    std::function<QList<Command>()> extra;
    // Before each step on the main window (depth 0), with the input's bytes:
    // what the harness arms for that step and all it opens (a write made to
    // fail). Takes its bytes before the command's.
    std::function<void(InputBytes&)> before;
    // The harness's own rules, checked after each step (call Finding() when
    // one breaks).
    std::function<void(const Step&)> check;
    int maxSteps = 30;
};

// Every command but ending the program (the usual filter).
bool NotQuitting(const Command& command);

// Once, from LLVMFuzzerInitialize: the program started as a coach's start
// makes it (a program folder after its first run, no tutorial, tip or
// start-up window, the last drill template on the sheet), offscreen, in the
// scratch folder; the library of that start is kept as kFreshLibrary.
void StartWindow(int* argc, char*** argv);

inline const QString kFreshLibrary = QStringLiteral("fresh");
// The library, settings and scratch files as they are now, kept under a name.
void KeepLibraryState(const QString& name);
// Before each input: every window closed, the library put back as it was
// kept under that name, and the program started on it anew.
void StartInputAt(const QString& state);
// The program closed and started again on the library as the walk left it,
// as a coach's next start finds it: the dialogs that start showed.
QList<ShownDialog> StartAgain();

// The folder every file dialog answers in (exports, imports, backups,
// pictures); kept with the library.
QString ScratchFiles();

// The commands a coach can reach now, in a fixed order.
QList<Command> ReachableCommands();
// The steps of one input, until the bytes or rules.maxSteps run out; then
// the program must still answer.
void Walk(InputBytes& bytes, const WalkRules& rules);
// The steps of the walk so far.
const QList<Step>& StepsTaken();
// A line of the harness's own among the steps a finding prints.
void NoteInSteps(const QString& line);

}  // namespace pf::fuzz
