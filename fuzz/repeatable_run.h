#pragma once
// What makes two runs of a harness on one commit take the same way through
// the program (repeatable_run.cpp): a fixed calendar time, for the zip
// members' dates and the files a harness writes, and Qt's own randomness
// fixed before the program starts.
#include <ctime>

namespace pf::fuzz {

constexpr time_t kFixedTime = 1767225600;  // 2026-01-01 00:00 UTC

// First thing of a harness's set-up: Qt's hash seed is fixed.
void FixQtRandomness();

}  // namespace pf::fuzz
