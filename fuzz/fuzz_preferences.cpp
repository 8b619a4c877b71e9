// The user's preferences as the start reads them from a damaged settings store
// (the fuzzed bytes are the per-user store file), then a drill drawn with
// them: arrow heads, dashes and the surface options of the rink come from the
// store. Whatever the store holds, reading and drawing must run without a
// fault (a run-time error is reported at its step, as the program does).
#include "harness_support.h"

#include "app/user_prefs.h"
#include "core/error_report.h"
#include "core/text_codec.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "render/goal_pictures.h"
#include "render/line_state.h"
#include "render/rink_convert.h"
#include "render/store_slots.h"

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

constexpr int16_t kFirst = 1;
QString drill;  // a drill of every kind of line and object, as the program writes it

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    WriteMissingGoalPictures(ProgramFolder());
    drill = DecodeFileText(fuzz::ReadFile(PUCKFORGE_FUZZ_CORPUS_DIR "/drill_display/three-sequences"));
    if (drill.isEmpty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::WriteFile(UserStoreFolder() + "/HKEY_CURRENT_USER.reg", fuzz::Bytes(data, size));
    GuardedStep([] { ReadUserPrefs(); });
    GuardedStep([] { ReadLineSizePreferences(); });
    EmptySlots(0, kMaxSequences + 1);
    if (!ReadDrillText(drill, kFirst, 0, ReadProgress::Hidden).isEmpty()) std::abort();
    fuzz::DrawDrillSequences(kFirst, [](int16_t slot) {
        float scale = 1.0f, factor = 1.0f;
        GuardedStep([&] { ApplyRinkDefaults(StoreSlot(slot), scale, factor, [](int16_t& w, int16_t& h) { w = h = 0; }); });
        return scale;
    });
    return 0;
}
