// A drill file as opening a drill reads it. The first byte chooses what the
// rest is: the whole container as it comes from a disk (mostly refused, as a
// mutated encrypted archive rarely opens), or the drill text packed into a
// sound container the way a save packs it (or unencrypted), with or without a
// logo entry.
#include "harness_support.h"

#include "model/drill_file.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "platform/folders.h"

#include <cstdio>
#include <cstdlib>

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::StartInput();
    constexpr int16_t kFirst = 1;
    EmptySlots(0, kMaxSequences + 1);
    const QByteArray rest = fuzz::Bytes(data + 1, size - 1);
    const QString target = DrillFilePath(0, 1);
    // Modes 1 and 2 pack as the program does; 3 and 4 the same without
    // encryption. Modes 2 and 4 add the shipped empty logo as the logo entry.
    const int mode = data[0] % 5;
    if (mode == 0) {
        fuzz::WriteFile(target, rest);
    } else {
        const bool logo = mode % 2 == 0;
        fuzz::WriteFile(SlotWorkingFile(kFirst, "Dr"), rest);
        QStringList members{SlotWorkingFile(kFirst, "Dr")};
        if (logo) members << PathNoCase(ProgramFolder(), "EmptyLg.tth");
        const QString header = DrillFileHeader(logo ? 1 : 0, false, false, kContentDrill);
        if (mode <= 2) fuzz::WriteContainer(target, header, members);
        else fuzz::WritePlainContainer(target, header, members);
    }
    gRinkInfo[kFirst][1] = "untouched";
    int16_t row = 0, first = kFirst, exportNo = 1;
    ReadDrill(row, first, ReadProgress::Shown, exportNo);
    if (fuzz::MessagesOfInput() != 0 && gRinkInfo[kFirst][1] != "untouched") {
        std::fprintf(stderr, "a refused drill file changed the slot\n");
        std::abort();
    }
    return 0;
}
