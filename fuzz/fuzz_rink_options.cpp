// The rink information of a slot as a drill or template file gives it: the
// fuzzed lines are items 1 to 30 (item 27 the surface options text, or the
// older forms). Both readers of the options, the conversion of the older forms
// and the rink box are run; an options text written from what was read must
// read back the same.
#include "harness_support.h"

#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/drill_store.h"
#include "render/rink_info.h"
#include "render/rink_options.h"
#include "render/store_slots.h"

#include <cstdio>
#include <cstdlib>

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int16_t kSlot = 5;
    EmptySlots(kSlot, kSlot);
    const QStringList items = DecodeFileText(fuzz::Bytes(data, size)).split('\n');
    for (int i = 1; i <= 30; ++i) gRinkInfo[kSlot][i] = i <= items.size() ? items[i - 1] : QString("0");
    gLines[kSlot][1][kLineType] = 7;
    // A value out of range is the overflow error the program reports at its step.
    try {
        RinkOptions options;
        ReadRinkOptionsText(gRinkInfo[kSlot][27], options);
        RinkOptions again;
        if (!ReadRinkOptionsText(RinkOptionsText(options), again) || !(again == options)) {
            std::fprintf(stderr, "surface options do not read back\n");
            std::abort();
        }
        SurfaceSourceOfSlot(kSlot);
    } catch (const RunTimeError&) {
    }
    try {
        GetRinkColor(kSlot);
        SlotReScale(gRinkInfo[kSlot].data());
        InitRinkInfo(kSlot);
        SurfaceOptions options;
        GetRinkInfo(kSlot, options);
        PutOneRinkInfo(kSlot, "xReScale=", "1.5");
        GetOneRinkInfo(kSlot, "xReScale=");
    } catch (const RunTimeError&) {
    }
    return 0;
}
