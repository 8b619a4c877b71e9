// Practice templates (.pft of the templates folder), text or container form,
// as the practice sheet opens them: a new practice from the template, a
// template's header and table taken over by a practice (transfer), or its
// header alone; and the header size the template pickers ask of it. The first
// byte chooses what the rest is (the file as it lies in the folder, or a text
// packed in a sound container) and the way it is opened. A damaged template
// is refused with its message, never a run-time error.
#include "harness_support.h"

#include "core/error_report.h"
#include "core/program_files.h"
#include "core/text_codec.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "platform/folders.h"
#include "practice/practice_templates.h"

#include <cstdlib>

using namespace pf;

namespace {

const QString kFuzzTemplate = "Fuzz.pft";
QString folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    fuzz::SetUpPractices();
    folder = fuzz::FreshFolder("practice-template");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::StartInput();
    fuzz::ResetPractice();
    const QString path = gPaths.TemplatesDir + "/" + kFuzzTemplate;
    const QByteArray rest = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        fuzz::WriteFile(path, rest);
    } else {
        const QString member = folder + "/PrTmp.tth";
        fuzz::WriteFile(member, rest);
        const QString logo = PathNoCase(ProgramFolder(), "EmptyLg.tth");
        QStringList members{member, logo, logo};
        for (int i = 0; i < 3 * 3; ++i) members << logo;
        fuzz::WritePlainContainer(path, PracticeFileHeader(3, kContentPracticeTemplate, 2), members);
    }
    // 0 a new practice, 1 transfer, 2 header only; a practice from the shipped
    // template is on the sheet first.
    const int way = (data[0] / 2) % 3;
    constexpr PractTemplUse kUses[] = {PractTemplUse::Full, PractTemplUse::Transfer, PractTemplUse::HeaderOnly};
    if (way != 0) {
        QString shipped = gPaths.DefPractTemplate;
        GuardedStep([&] { OpenPractTempl(shipped, PractTemplUse::Full); });
    }
    GuardedStep([] { GetPractHeaderSize(kFuzzTemplate); });
    GuardedStep([] { PractTemplateReadable(kFuzzTemplate); });
    QString name = kFuzzTemplate;
    GuardedStep([&] { OpenPractTempl(name, kUses[way]); });
    // Every refusal is a message: no run-time error reaches the error report.
    if (fuzz::ErrorReportsOfInput() != 0) std::abort();
    return 0;
}
