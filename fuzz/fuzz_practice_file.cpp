// A practice file as opening a practice reads it. The first byte chooses what
// the rest is: the whole file as it comes from a disk, or the header text of a
// sound container holding a sound practice text, the two header logos and
// three entries for each of a few sections (second byte); and whether the
// practice is opened whole or its header alone.
#include "harness_support.h"

#include "core/text_codec.h"
#include "model/drill_store.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "platform/folders.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"

#include <QDateTime>

using namespace pf;

namespace {
QString folder;
QByteArray text;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    folder = fuzz::FreshFolder("practice");
    gFieldInts[1][0][kHeaderContent] = 1;
    gFieldInts[1][0][kHeaderSize] = 1;
    text = ComposePracticeText(TableBlockOfPractice(), QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0))).toUtf8();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzz::StartInput();
    fuzz::ResetPractice();
    const QString path = folder + "/PInf1.tth";
    const QByteArray rest = fuzz::Bytes(data + 2, size - 2);
    // Modes: 0 the file as it comes, 1 packed as the program packs, 2 packed
    // without encryption.
    const int mode = data[0] % 3;
    if (mode == 0) {
        fuzz::WriteFile(path, rest);
    } else {
        const QString member = folder + "/PrTmp.tth";
        fuzz::WriteFile(member, text);
        const QString logo = PathNoCase(ProgramFolder(), "EmptyLg.tth");
        QStringList members{member, logo, logo};
        // Up to 7 sections: each entry costs a key derivation to write and to
        // read, and a header may still claim any number of sections.
        const int sections = data[1] % 8;
        for (int i = 0; i < 3 * sections; ++i) members << logo;
        if (mode == 1) fuzz::WriteContainer(path, DecodeFileText(rest), members);
        else fuzz::WritePlainContainer(path, DecodeFileText(rest), members);
    }
    int16_t conversion = 0;
    PractLoadPract(0, conversion, path, {.headerOnly = (data[0] / 3) % 2 != 0});
    return 0;
}
