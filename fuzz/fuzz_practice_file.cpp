// A practice file as opening a practice unpacks it. The first byte chooses
// what the rest is: the whole container as it comes from a disk, or the
// header text of a sound container holding the practice text, the two header
// logos and three entries for each of a few sections (second byte); and
// how the logos are handled.
#include "harness_support.h"

#include "core/text_codec.h"
#include "model/drill_store.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "platform/folders.h"

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzz::StartInput();
    static const QString folder = fuzz::FreshFolder("practice");
    const QString path = folder + "/PInf1.tth";
    const QByteArray rest = fuzz::Bytes(data + 2, size - 2);
    // Modes: 0 the file as it comes, 1 packed as the program packs, 2 packed
    // without encryption; then how the logos are handled.
    const int mode = data[0] % 3;
    if (mode == 0) {
        fuzz::WriteFile(path, rest);
    } else {
        const QString text = folder + "/PrTmp.tth";
        fuzz::WriteFile(text, "Puckforge practice\r\n");
        const QString logo = PathNoCase(ProgramFolder(), "EmptyLg.tth");
        QStringList members{text, logo, logo};
        // Up to 7 sections: each entry costs a key derivation to write and to
        // read, and a header may still claim any number of sections.
        const int sections = data[1] % 8;
        for (int i = 0; i < 3 * sections; ++i) members << logo;
        if (mode == 1) fuzz::WriteContainer(path, DecodeFileText(rest), members);
        else fuzz::WritePlainContainer(path, DecodeFileText(rest), members);
    }
    fuzz::ResetSlots(0, kMaxSections);
    int16_t flex1 = 0, logoHandling = int16_t((data[0] / 3) % 3);
    Zip_UnzipOnePractice(path, flex1, logoHandling);
    return 0;
}
