// What a harness run takes from outside the program, made the same for every
// run, so that a run takes the same way through the program each time and
// gives one verdict for one commit:
// - random numbers, one fixed stream: the salts and keys that the zip library
//   and the password hash ask of the crypto library, and the system entropy
//   behind Qt's generators (temporary file names, hash seeds) once Qt is kept
//   from the processor's own random instruction (QT_NO_CPU_FEATURE=rdrnd, set
//   by scripts/fuzz-check before the harness starts);
// - the calendar time, stopped at kFixedTime for the libraries (Qt's dates,
//   the zip library's member dates, the settings store's check of how old a
//   file is): every file the program writes is then newer than "now", and read
//   again the same way each time. The libFuzzer runtime, linked into the
//   harness itself, keeps the real calendar for its time limits and its hang
//   checks, which it reads through the C++ library's system_clock (so the
//   program's own use of that clock, which it makes none of, would see the
//   real time too); the monotonic clock stays real for everyone.
#include "repeatable_run.h"

#include <QHashSeed>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>

// The harness's own code, the libFuzzer runtime's among it (the linker's marks).
extern "C" char __executable_start[];
extern "C" char etext[];

namespace {

uint64_t state = 0x5eed5eed5eed5eedULL;

// splitmix64: a well-mixed sequence from a counter.
uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

void Fill(void* buffer, size_t length) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (length > 0) {
        const uint64_t word = Next();
        const size_t part = length < sizeof word ? length : sizeof word;
        std::memcpy(bytes, &word, part);
        bytes += part;
        length -= part;
    }
}

const void* LibraryOf(const void* code) {
    Dl_info info;
    return dladdr(code, &info) != 0 ? info.dli_fbase : nullptr;
}

// The harness's own code, and the C++ library whose system_clock the libFuzzer
// runtime reads for its time limits and its hang checks.
bool KeepsTheRealClock(const void* caller) {
    const char* code = static_cast<const char*>(caller);
    if (code >= __executable_start && code < etext) return true;
    static const void* const cxxLibrary =
        LibraryOf(reinterpret_cast<const void*>(&std::chrono::system_clock::now));
    return cxxLibrary != nullptr && LibraryOf(caller) == cxxLibrary;
}

bool IsCalendar(clockid_t clock) { return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE; }

}  // namespace

void pf::fuzz::FixQtRandomness() {
    // The hash seed of the hashes made from here on; QT_HASH_SEED=0 fixes it
    // for those made before too.
    QHashSeed::setDeterministicGlobalSeed();
}

// These take the place of the system's and the libraries' own for the whole
// process.
extern "C" int RAND_bytes(unsigned char* buffer, int length) {
    if (length > 0) Fill(buffer, size_t(length));
    return 1;
}

extern "C" int RAND_priv_bytes(unsigned char* buffer, int length) { return RAND_bytes(buffer, length); }

extern "C" int getentropy(void* buffer, size_t length) {
    Fill(buffer, length);
    return 0;
}

extern "C" time_t time(time_t* result) {
    if (result) *result = pf::fuzz::kFixedTime;
    return pf::fuzz::kFixedTime;
}

extern "C" int clock_gettime(clockid_t clock, struct timespec* now) {
    if (IsCalendar(clock) && !KeepsTheRealClock(__builtin_return_address(0))) {
        *now = {pf::fuzz::kFixedTime, 0};
        return 0;
    }
    return int(syscall(SYS_clock_gettime, clock, now));
}

extern "C" int gettimeofday(struct timeval* now, void* zone) {
    if (!KeepsTheRealClock(__builtin_return_address(0))) {
        *now = {pf::fuzz::kFixedTime, 0};
        return 0;
    }
    return int(syscall(SYS_gettimeofday, now, zone));
}
