// The practice text (PrTmp.tth) of the formats 2.5 to 4.1 as opening a practice
// reads it. The first byte chooses the way in: the index names a bare text (an
// older practice being converted), or the text is packed in a sound practice
// file opened whole, header only, or without its table. A practice that
// opened, saved and opened again must give the same practice text.
#include "harness_support.h"

#include "core/text_codec.h"
#include "model/number_text.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "model/text_lines.h"
#include "platform/folders.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice/practice_text.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

enum Way { kConversion, kWhole, kHeaderOnly, kWithoutTable };

const QDateTime kWhen(QDate(2024, 3, 5), QTime(18, 30, 0));
QString folder;

// The number of sections line 7 of the text gives, as the file's header
// would give it (0 when it does not read as one).
int16_t SectionsOfText(const QString& text) {
    TextLines in(text);
    try {
        for (int i = 1; i <= 6; ++i) in.ReadLine();
        const int16_t n = in.ReadInt16Line();
        return n >= 0 && n <= kMaxSections ? n : int16_t(0);
    } catch (const std::exception&) {
        return 0;
    }
}

// A practice file as the program packs one, around the text.
QString PackPractice(const QByteArray& text, bool withTable) {
    const QString member = folder + "/PrTmp.tth";
    fuzz::WriteFile(member, text);
    const QString logo = PathNoCase(ProgramFolder(), "EmptyLg.tth");
    const int16_t sections = SectionsOfText(DecodeFileText(text));
    QStringList members{member, logo, logo};
    for (int i = 0; i < 3 * sections; ++i) members << logo;
    QString header = PracticeFileHeader(sections, kContentPractice, 1);
    if (!withTable) header.replace("Flex1=1", "Flex1=0");
    const QString path = folder + "/PInf1.tth";
    fuzz::WritePlainContainer(path, header, members);
    return path;
}

// No practice in memory, the index listing PInf1.tth.
void ListOnePractice() {
    fuzz::ResetPractice();
    gPracticeCount = 1;
    PractListAt(1) = {"", "Fuzz", "PInf1.tth", "2024/03/05", "06:30 PM", " 1"};
    gPracticeName = "Fuzz";  // what a load by path keeps
}

bool Open(Way way, const QByteArray& text) {
    int16_t conversion = 0;
    if (way == kConversion) {
        fuzz::WriteFile(ProgramFolder() + "/PInf1.tth", text);
        conversion = 1;
        return PractLoadPract(1, conversion, QString());
    }
    const QString path = PackPractice(text, way != kWithoutTable);
    return PractLoadPract(0, conversion, path, {.headerOnly = way == kHeaderOnly});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    folder = fuzz::FreshFolder("practice-text");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::StartInput();
    ListOnePractice();
    const Way way = Way(data[0] % 4);
    if (!Open(way, fuzz::Bytes(data + 1, size - 1))) return 0;

    const QString saved = ComposePracticeText(TableBlockOfPractice(), kWhen);
    ListOnePractice();
    const bool again = Open(kWhole, saved.toUtf8());
    const QString savedAgain = again ? ComposePracticeText(TableBlockOfPractice(), kWhen) : QString();
    if (savedAgain != saved) {
        std::fprintf(stderr, "a practice saved after it was opened %s\n",
                     again ? "opens as another practice" : "cannot be opened");
        if (qEnvironmentVariableIsSet("PUCKFORGE_FUZZ_SHOW")) {
            fuzz::WriteFile(folder + "/saved.txt", saved.toUtf8());
            fuzz::WriteFile(folder + "/saved-again.txt", savedAgain.toUtf8());
            std::fprintf(stderr, "texts in %s\n", qUtf8Printable(folder));
        }
        std::abort();
    }
    return 0;
}
