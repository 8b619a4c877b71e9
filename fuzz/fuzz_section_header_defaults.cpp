// The default section-header rows PractCorrectFr.tth of the program folder, as
// opening a practice whose sections bring no header rows reads them. The
// practice opened is a small sound one, saved by the program: only the
// program's file is fuzzed.
#include "harness_support.h"

#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/folders.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"

#include <QDateTime>

using namespace pf;

namespace {
QByteArray practice;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    // An empty practice of two sections, without section-header rows.
    gFieldInts[1][0][kHeaderContent] = 1;
    gFieldInts[1][0][kHeaderSize] = 1;
    practice = ComposePracticeText(TableBlockOfPractice(), QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0))).toUtf8();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::ResetPractice();
    gPracticeCount = 1;
    PractListAt(1) = {"", "Fuzz", "PInf1.tth", "2024/03/05", "06:30 PM", " 1"};
    fuzz::WriteFile(ProgramFolder() + "/PInf1.tth", practice);
    fuzz::WriteFile(ProgramFolder() + "/PractCorrectFr.tth", fuzz::Bytes(data, size));
    int16_t conversion = 1;
    PractLoadPract(1, conversion, QString());
    return 0;
}
