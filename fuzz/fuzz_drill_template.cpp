// Drill templates of every format version, as the template list, the template
// check and the loader read them. The first byte chooses what the rest is: the
// template file as it lies in the templates folder (text form, or a damaged
// archive), or the template text inside a sound container; and whether the
// template opens a new sheet or takes over a drill already on the sheet. Each
// damaged template (its numbers out of range included) is refused with its
// message, never a run-time error, and one that the check before a load
// passes loads, is laid out and drawn without a word.
#include "harness_support.h"

#include "core/error_report.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/drill_file.h"
#include "model/drill_store.h"
#include "platform/dialogs.h"
#include "templates/template_check.h"
#include "workarea/rink_services.h"
#include "platform/folders.h"
#include "render/goal_pictures.h"
#include "render/surface_services.h"

#include <QFile>
#include <cstdlib>

using namespace pf;

namespace {

constexpr int16_t kSlot = 1;
const QString kFuzzTemplate = "Fuzz.pft";
const QString kShippedTemplate = "Patron Exerc #2_Couleur.pft";

// Loads the template onto the slot, the transfer rescaling the drawing onto
// it; then, as the work area's redisplay does, the slot's drawing is brought
// to its box's size and scale and drawn. True when the slot took it.
bool OpenTemplate(const QString& name, int16_t transfer) {
    bool taken = false;
    GuardedStep([&] {
        taken = OpenDrillTempl(kSlot, name, transfer != 0 ? TemplateUse::Transfer : TemplateUse::NewSheet, false);
    });
    if (!taken) return false;
    GuardedStep([&] { ApplyRinkDefaults(kSlot, false); });
    fuzz::DrawSlot(kSlot, gRinkScale);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    // The redraw places the goals' pictures, which the shipped data lacks here.
    WriteMissingGoalPictures(ProgramFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::StartInput();
    const QString path = TemplatesFolder() + "/" + kFuzzTemplate;
    const QByteArray rest = fuzz::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        fuzz::WriteFile(path, rest);
    } else {
        const QString member = fuzz::FreshFolder("template") + "/Ar1Dr.tth";
        fuzz::WriteFile(member, rest);
        fuzz::WriteContainer(path, DrillFileHeader(0, false, false, kContentDrillTemplate), {member});
    }
    EmptySlots(kSlot, kSlot);
    EmptySlots(kStagingSlot, kStagingSlot);
    const int16_t transfer = (data[0] / 2) % 2;
    if (transfer != 0) OpenTemplate(kShippedTemplate, 0);
    GetTemplateList();
    int16_t height = 0, usable = 0, failed = 0;
    GuardedStep([&] { CheckTemplate(kFuzzTemplate, height, usable, failed); });
    // A template that the check passes for this use and slot is loaded without
    // a word; one that it refuses is refused with its message.
    const bool readable =
        DrillTemplateUsable(kFuzzTemplate, transfer != 0 ? TemplateUse::Transfer : TemplateUse::NewSheet, kSlot);
    const qsizetype messages = MessagesShown().size();
    OpenTemplate(kFuzzTemplate, transfer);
    // Every refusal is a message: a run-time error reaching the error report
    // ends the run (the shared set-up).
    if (readable && MessagesShown().size() != messages) std::abort();
    return 0;
}
