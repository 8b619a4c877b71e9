// Random walks over every command the main window offers, in every mode the
// walk reaches: the menus, the toolbar and its drop-downs, the buttons, lists
// and boxes of the window and of every window a command opens, message boxes
// and file dialogs answered from the input. Only the rules every command
// keeps are checked: no run-time error reaches the error report, nothing
// crashes or hangs, and the program still answers after the walk.
#include "harness_support.h"
#include "window_walk.h"

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartWindow(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInputAt(fuzz::kFreshLibrary);
    fuzz::InputBytes bytes(data, size);
    fuzz::WalkRules rules;
    rules.take = fuzz::NotQuitting;
    fuzz::Walk(bytes, rules);
    return 0;
}
