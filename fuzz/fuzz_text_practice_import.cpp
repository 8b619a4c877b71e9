// Practices in the older text form of exchange files, as the practice import
// reads them into the practice sheet (versions 2.1 to 4.1, and the 2.0x form
// converted onto the last used template): the fuzzed bytes are the whole file.
#include "harness_support.h"

#include "exchange/practice_import.h"

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::ResetPractice();
    static const QString path = fuzz::FreshFolder("text-practice") + "/seance.pfe";
    fuzz::WriteFile(path, fuzz::Bytes(data, size));
    ImpImportPract_V3(path);
    return 0;
}
