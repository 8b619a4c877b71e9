// Drill and practice templates of the older forms, as the template imports
// convert them into the templates folder: the first byte chooses the reader
// and the version it is told, the rest is the text. A drill template member
// of an older container, the template section of an older text exchange file
// (from its line 10), or a practice template member. Whatever the conversion
// writes into the folder is whole and is opened by the program's own reader
// without a word; whatever it refuses leaves nothing there.
#include "harness_support.h"

#include "core/program_files.h"
#include "drills/drill_template.h"
#include "drills/template_rules.h"
#include "model/drill_store.h"
#include "model/text_lines.h"
#include "platform/dialogs.h"
#include "practice/practice_templates.h"
#include "templates/template_files.h"

#include <QFile>

using namespace pf;

namespace {

constexpr int16_t kSlot = kFirstTransferSlot;
// The sheet a converted drill template is opened on, as the import does.
constexpr int16_t kSheetSlot = 31;
// The versions each older reader meets: before the counted texts, before the
// template's own goals, and the later ones.
constexpr float kVersions[4] = {2.1f, 2.5f, 3.1f, 4.0f};
const QString kTarget = "Ancien.pft";

// The template written is one its reader takes: loaded onto a new sheet, or
// read as a practice template, without a message.
bool ReaderTakes(bool drill) {
    const qsizetype before = MessagesShown().size();
    const bool taken = drill ? DrillTemplateUsable(kTarget, TemplateUse::NewSheet, kSheetSlot)
                             : PractTemplateReadable(TemplatesFolder() + "/" + kTarget);
    return taken && MessagesShown().size() == before;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    // The import converts onto a copy of the sheet of the work area.
    OpenDrillTempl(kSheetSlot, "Patron Exerc #2_Couleur.pft", TemplateUse::NewSheet, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::StartInput();
    const uint8_t choice = data[0];
    const QByteArray text = fuzz::Bytes(data + 1, size - 1);
    const float version = kVersions[(choice >> 2) & 3];
    const QString target = TemplatesFolder() + "/" + kTarget;
    QFile::remove(target);
    CopySlot(kSheetSlot, kSlot);
    TemplateEntry entry = TemplateEntry::SourceUnread;
    switch (choice & 3) {
    case 0: {
        TextLines in(QString::fromLatin1(text));
        entry = ConvertOlderTemplateMember(in, version, kSlot, target);
        break;
    }
    case 1: {
        TextLines in(QString::fromLatin1(text));
        entry = ConvertTextExchangeTemplate(in, version, kSlot, target);
        break;
    }
    default: {
        const QString member = fuzz::FreshFolder("older_template") + "/member.tth";
        fuzz::WriteFile(member, text);
        entry = ImpPract_pre41(member, target);
        break;
    }
    }
    // Written whole and read back, or nothing left in the folder.
    const bool written = QFile::exists(target);
    if ((entry == TemplateEntry::Written) != written) __builtin_trap();
    if (written && (fuzz::ReadFile(target).isEmpty() || !ReaderTakes((choice & 3) != 2))) __builtin_trap();
    return 0;
}
