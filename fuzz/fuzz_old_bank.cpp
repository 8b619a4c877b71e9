// The single-file drill banks of versions before 4 (HD.tth), as the conversion
// of an old bank reads them: the fuzzed bytes are the whole file. Every drill
// read is then put into a slot, as the conversion does before saving it.
#include "harness_support.h"

#include "model/drill_store.h"
#include "model/old_drill_bank.h"

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    static const QString path = fuzz::FreshFolder("old-bank") + "/HD.tth";
    fuzz::WriteFile(path, fuzz::Bytes(data, size));
    OldDrillBank bank;
    if (GetDrills_Pre4(path, bank)) {
        for (const OldBankDrill& drill : bank.drills) LoadOldDrillIntoSlot(drill, 31);
    }
    return 0;
}
