// The practice index practFil.tth as the start reads it. Three of the practice
// files it may name exist. An index the reader took without a message, written
// again from the table, must read back as the same table.
#include "harness_support.h"

#include "core/program_files.h"
#include "model/practice_tables.h"
#include "platform/folders.h"
#include "practice/practice_index.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

std::vector<PractListRow> Rows() {
    std::vector<PractListRow> rows;
    for (int k = 1; k <= gPracticeCount; ++k) rows.push_back(PractListAt(k));
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    for (const char* name : {"PInf1.tth", "PInf2.tth", "PInf7.tth"})
        fuzz::WriteFile(ProgramFolder() + "/" + name, "x");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::ResetPractice();
    fuzz::WriteFile(gPaths.PractFilePath, fuzz::Bytes(data, size));
    PractReadFileInfo();
    if (fuzz::MessagesOfInput() != 0 || fuzz::ErrorReportsOfInput() != 0) return 0;
    const std::vector<PractListRow> read = Rows();
    const int16_t next = gNextPractNum;
    const QString written = ComposePracticeIndex(QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)));
    fuzz::WriteFile(gPaths.PractFilePath, written.toUtf8());
    fuzz::ResetPractice();
    PractReadFileInfo();
    if (fuzz::MessagesOfInput() != 0 || Rows() != read || gNextPractNum != next) {
        std::fprintf(stderr, "a practice index written from what was read does not read back:\n%s\n",
                     qUtf8Printable(written.left(2000)));
        std::abort();
    }
    return 0;
}
