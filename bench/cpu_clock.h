#pragma once
// The processor time of the calling thread, for a benchmark to set its own
// beside a baseline's measured in the same run, as Google Benchmark counts
// the processor time of its runs.
#include <ctime>

namespace pf::bench {

inline double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace pf::bench
