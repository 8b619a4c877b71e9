#pragma once
// The tutorial menu of step 10: the user chooses one of the tutorial's three
// parts, each marked while it is not completed, or closes the tutorial.
#include <cstdint>

namespace pf {

// Shows the menu modally; answers (and posts as the tutorial's event) the
// first step of the chosen part (50, 103, 151) or 9000 to close the tutorial.
// Closing the menu by other means closes the tutorial.
int16_t ShowTutMenu();

}  // namespace pf
