// Puckforge: drills and practice plans for hockey coaches.
#include "startup/startup.h"

int main(int argc, char* argv[]) { return pf::RunProgram(argc, argv); }
