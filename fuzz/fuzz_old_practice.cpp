// Practice files of the layout before 2.5 (a bare text named in the practice
// index) as opening a practice of the list reads them: the open looks at the
// file, finds an older text and hands it to the older reader.
#include "harness_support.h"

#include "model/practice_tables.h"
#include "platform/folders.h"
#include "practice/practice_save_load.h"

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::ResetPractice();
    gPracticeCount = 1;
    PractListAt(1) = {"", "Ancienne", "PInf1.tth", "2001/01/01", "01:00 AM", " 2"};
    fuzz::WriteFile(ProgramFolder() + "/PInf1.tth", fuzz::Bytes(data, size));
    int16_t conversion = 0;
    PractLoadPract(1, conversion, QString());
    return 0;
}
