/*
 * Ends the program through a replaceable hook.
 */
#include "core/program_end.h"

#include <QCoreApplication>

namespace pf {

namespace {
bool endRequested = false;
}  // namespace

std::function<void()>& EndProgramHook() {
    static std::function<void()> hook = [] {
        // Qt's exit has no effect before the loop runs, so this flag carries the request.
        endRequested = true;
        QCoreApplication::exit(0);
    };
    return hook;
}

void EndProgram() {
    if (EndProgramHook()) EndProgramHook()();
}

bool EndRequested() { return endRequested; }

}  // namespace pf
