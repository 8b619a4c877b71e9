// The practice index practFil.tth as the start reads it. Three of the practice
// files it may name exist. An index the reader took without a message, written
// again from the table, must read back as the same table; so must the sound
// index the reader put in place of one it told as damaged.
#include "harness_support.h"

#include "core/program_files.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "practice/practice_index.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

std::vector<PractListRow> Rows() {
    std::vector<PractListRow> rows;
    for (int k = 1; k <= gPracticeCount; ++k) rows.push_back(PractListAt(k));
    return rows;
}

QString IndexOnDisk() {
    QFile file(gPaths.PractFilePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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
    // The damaged indexes earlier inputs left aside.
    QDir folder(ProgramFolder());
    for (const QString& kept : folder.entryList({"practFil-*.damaged"}, QDir::Files)) folder.remove(kept);
    fuzz::WriteFile(gPaths.PractFilePath, fuzz::Bytes(data, size));
    PractReadFileInfo();
    if (fuzz::ErrorReportsOfInput() != 0) return 0;
    const bool mended = fuzz::MessagesOfInput() != 0;
    if (mended && !PracticeIndexReadWhole()) return 0;  // refused, or no sound index could be written
    const std::vector<PractListRow> read = Rows();
    const int16_t next = gNextPractNum;
    const QString written = mended ? IndexOnDisk()
                                   : ComposePracticeIndex(QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)));
    if (!mended) fuzz::WriteFile(gPaths.PractFilePath, written.toUtf8());
    fuzz::ResetPractice();
    ClearDialogsShown();
    PractReadFileInfo();
    if (fuzz::MessagesOfInput() != 0 || Rows() != read || gNextPractNum != next) {
        std::fprintf(stderr, "a practice index written from what was read does not read back%s:\n%s\n",
                     mended ? " (in place of a damaged one)" : "", qUtf8Printable(written.left(2000)));
        std::abort();
    }
    return 0;
}
