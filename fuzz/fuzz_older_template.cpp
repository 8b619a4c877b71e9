// Drill and practice templates of the older forms, as the template imports
// read them: the first byte chooses the reader and the version it is told,
// the rest is the text. A drill template member of an older container, the
// template section of an older text exchange file (from its line 10), or a
// practice template member copied into the templates folder.
#include "harness_support.h"

#include "core/run_time_error.h"
#include "model/drill_store.h"
#include "model/text_lines.h"
#include "templates/template_check.h"
#include "templates/template_files.h"

using namespace pf;

namespace {

constexpr int16_t kSlot = kFirstTransferSlot;
// The versions each older reader meets: before the counted texts, before the
// template's own goals, and the later ones.
constexpr float kVersions[4] = {2.1f, 2.5f, 3.1f, 4.0f};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::StartInput();
    const uint8_t choice = data[0];
    const QByteArray text = fuzz::Bytes(data + 1, size - 1);
    const float version = kVersions[(choice >> 2) & 3];
    try {
        switch (choice & 3) {
        case 0: {
            TextLines in(QString::fromLatin1(text));
            ReadOlderTemplateMember(in, version, kSlot);
            break;
        }
        case 1: {
            TextLines in(QString::fromLatin1(text));
            ReadTextExchangeTemplate(in, version, kSlot);
            break;
        }
        default: {
            const QString folder = fuzz::FreshFolder("older_template");
            fuzz::WriteFile(folder + "/member.tth", text);
            const QString target = folder + "/Seance.pft";
            // Written whole or not at all.
            if (ImpPract_pre41(folder + "/member.tth", target) && fuzz::ReadFile(target).isEmpty()) __builtin_trap();
            break;
        }
        }
    } catch (const RunTimeError&) {
        // A damaged template: the import refuses it and the slot stays as it was.
    }
    return 0;
}
