// Exchange files of drills in the older text form, as the drill import reads
// them record after record: the fuzzed bytes are the whole file. The header
// chooses the reader of its version; every record read lands in the import
// slots.
#include "harness_support.h"

#include "core/run_time_error.h"
#include "exchange/drill_import.h"
#include "exchange/text_drill_records.h"
#include "model/drill_store.h"
#include "model/text_lines.h"

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    TextLines in(QString::fromLatin1(fuzz::Bytes(data, size)));
    try {
        in.ReadLine();
        in.ReadLine();
        const float version = float(in.ReadNumberLine());
        const int n = in.ReadInt16Line();
        for (int k = 0; k < (version < 2.1f ? 6 : 5); ++k) in.ReadLine();
        for (int i = 1; i <= n && i <= kMaxTextImportDrills; ++i) {
            ClearArrays(85, 93, true);
            if (version < 2.1f) ImportOneDrillFrom20x(85, in);
            else if (version < 2.5f) ImportOneDrill_Pre_250(85, in);
            else ImportOneDrill(85, in, version);
        }
    } catch (const RunTimeError&) {
        // A damaged file: the import refuses it.
    }
    return 0;
}
