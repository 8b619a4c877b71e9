#pragma once
// The brief run of the benchmarks (scripts/bench-check): with
// PUCKFORGE_BENCH_BRIEF set, a benchmark that asks for a time or a number of
// runs of its own makes one run, enough to show that it runs and reports no
// error. The benchmarks ask for them through these.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace pf::bench {

inline bool BriefRun() {
    static const bool brief = std::getenv("PUCKFORGE_BENCH_BRIEF") != nullptr;
    return brief;
}

// The least time in seconds the runs of a benchmark take; one run in a brief run.
inline double MinTime(double seconds) { return BriefRun() ? 1e-6 : seconds; }

// The number of runs of a benchmark; one in a brief run.
inline benchmark::IterationCount Runs(benchmark::IterationCount runs) { return BriefRun() ? 1 : runs; }

}  // namespace pf::bench
