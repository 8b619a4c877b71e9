#pragma once
// What the list of saved practices is opened for, and what it was closed with.
#include <cstdint>

namespace pf {

enum class PracticeListMode { Open, Delete };

// The index row of the practice chosen (0 none), and whether the export's
// text-format button chose it.
struct PracticeChoice {
    int16_t practice = 0;
    bool olderTextFormat = false;
};

}  // namespace pf
