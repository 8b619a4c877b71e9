#pragma once

namespace pf {

// Starts the program and runs it until its main window closes.
int RunProgram(int argc, char* argv[]);

}  // namespace pf
