// A drill as opening it shows it: the fuzzed bytes are the drill text; what the
// reader accepts is redrawn, sequence by sequence, on a rink picture the way
// the work area draws it. The renderers trust what the reader let through, so
// whatever reaches them must draw without a fault (a run-time error is
// reported at its step, as the program does).
#include "harness_support.h"

#include "core/error_report.h"
#include "core/text_codec.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "platform/folders.h"
#include "render/goal_pictures.h"
#include "render/store_slots.h"

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    WriteMissingGoalPictures(ProgramFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    constexpr int16_t kFirst = 1;
    EmptySlots(0, kMaxSequences + 1);
    if (!ReadDrillText(DecodeFileText(fuzz::Bytes(data, size)), kFirst, 0, ReadProgress::Hidden).isEmpty()) return 0;
    fuzz::DrawDrillSequences(kFirst, [](int16_t) { return 1.0f; });
    return 0;
}
