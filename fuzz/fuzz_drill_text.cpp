// The drill text, the line-oriented text inside every drill file: the fuzzed
// bytes are the text as it comes out of a container, read the way opening a
// drill reads it. A refused text must leave the slots as they were.
#include "harness_support.h"

#include "core/text_codec.h"
#include "model/drill_store.h"
#include "model/drill_text.h"

#include <cstdio>
#include <cstdlib>

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    constexpr int16_t kFirst = 1;
    EmptySlots(0, kMaxSequences + 1);
    gRinkInfo[kFirst][1] = "untouched";
    const QString failure = ReadDrillText(DecodeFileText(fuzz::Bytes(data, size)), kFirst, 0, ReadProgress::Shown);
    if (!failure.isEmpty() && gRinkInfo[kFirst][1] != "untouched") {
        std::fprintf(stderr, "a refused drill text changed the slot\n");
        std::abort();
    }
    return 0;
}
