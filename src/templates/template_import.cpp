// The template imports: a drill or practice template from an exchange file
// (its container of any version, or the older text form) into the templates
// folder, under a name the user chooses. A template is written whole or not
// at all, so a failed copy or conversion leaves a template of that name as it
// was, and the opening of an imported drill template asks first about an
// unsaved drill in the work area.
#include "templates/template_windows.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "drills/change_guard.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "drills/template_rules.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/exchange_text.h"
#include "exchange/import_archive.h"
#include "practice/practice_save_load.h"
#include "model/drill_changes.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/template_text.h"
#include "model/text_lines.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "templates/template_files.h"
#include "model/slot_shown.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace pf {

namespace {

// The template is converted in a scratch slot that starts as a copy of the
// work area's sheet: the values the file does not give are the sheet's, and
// the work area itself is left alone until the user agrees to replace it.
constexpr int16_t kConversionSlot = kFirstTransferSlot;

enum class Words { Drill, Practice };

// The English texts of the file-name message differ: the drill container
// import has its own.
enum class NameMessage { Invalid, FileName };

void FileNameError(NameMessage message) {
    MsgBox(Tr("Erreur dans le nom du fichier.",
              message == NameMessage::Invalid ? "Invalid filename error." : "File name error."),
           vbExclamation | vbOKOnly, Tr(U("Erreur d'écriture"), "Writing error"));
}

void ReadError() {
    MsgBox(Tr("Erreur lors de la lecture du fichier !", "Error reading the selected file !"), vbExclamation | vbOKOnly,
           Tr("Erreur d'importation", "Import error"));
}

void NewerVersionRefusal() {
    MsgBox(Tr(U("Ce fichier d'importation Puckforge a été créé par une version plus récente du logiciel. Il est donc "
                "impossible pour la version utilisée présentement d'importer ce patron d'exercice. \r"
                "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure d'importer "
                "ce patron d'exercice."),
              "This Puckforge import file has been created by a more recent version of the program. It is not "
              "possible for this version of the program to import this file.\r"
              "You must get a more recent version of the program if you want to be able to import this Template."),
           vbExclamation | vbOKOnly, Tr("Erreur d'importation", "Import error"));
}

// The name of the new template, asked until it is one the folder can hold and
// the user agrees to replace a template of that name; "" when the user
// cancels (a confirmed empty answer, or "-").
QString AskTemplateName(QString offered, Words words, NameMessage nameMessage) {
    const bool drill = words == Words::Drill;
    for (;;) {
        const QString answer = InputBox(
            drill ? Tr("Vous pouvez donner un nom à ce patron d'exercice qui vous aidera à le reconnaître ou laisser le "
                       "nom original.",
                       "You can give a name to this drill template which will help you to recognise it or you can use "
                       "the default name.")
                  : Tr(U("Vous pouvez donner un nom à ce patron de séance qui vous aidera à le reconnaître ou laisser "
                         "le nom original."),
                       "You can give a name to this practice template which will help you to recognise it or you can "
                       "use the default name."),
            drill ? Tr("Importation de patron d'exercice", "Drill template Import")
                  : Tr(U("Importation de patron de séance"), "Practice template Import"),
            offered);
        if (answer.isEmpty()) {
            const int sure = MsgBox(drill ? Tr("Voulez-vous vraiment annuler l'importation de ce patron d'exercice ?",
                                               "Do you really want to cancel this Import of a drill template ?")
                                          : Tr(U("Voulez-vous vraiment annuler l'importation de ce patron de séance?"),
                                               "Do you really want to cancel this Import of a practice template ?"),
                                    vbExclamation | vbYesNo, "Puckforge");
            if (sure == vbYes) return QString();
            continue;
        }
        if (answer == "-") return QString();
        offered = answer;
        if (!TemplateNameAllowed(answer)) {
            FileNameError(nameMessage);
            continue;
        }
        if (QFileInfo(PathNoCase(TemplatesFolder(), answer + ".pft")).isFile()) {
            const int replace =
                drill ? MsgBox(Tr(U("Ce patron existe déjà, voulez-vous l'écraser ?"),
                                  "This template already exists, do you want to replace it ?"),
                               vbExclamation | vbOKCancel, Tr("Importation de patron", "Importing template"))
                      : MsgBox(Tr(U("Ce fichier existe déjà, voulez-vous l'écraser ?"),
                                  "This file already exists, do you want to replace it ?"),
                               vbExclamation | vbOKCancel, Tr("Exportation", "Exporting"));
            if (replace != vbOK) continue;
        }
        return answer;
    }
}

// A template of an exchange container: the road its version takes, the name
// it offers and its member, taken out into the exchange folder by the
// import's extraction.
struct ContainerTemplate {
    ExchangeTemplateRoad road = ExchangeTemplateRoad::Converted;
    float version = 4;
    QString offered;
    QString member;
};

// The member that holds the template the header names. The drill-template
// export writes every drill it was given and names the file after the last
// one: that one is the template of the name offered, and the coach is told
// that the others stay out.
int NamedTemplateMember(const ImportArchive& archive, int16_t count, const QString& offered, Words words) {
    const int members = std::clamp<int>(count, 1, std::max(archive.MemberCount(), 1));
    if (words != Words::Drill || members == 1) return 1;
    const QString which = offered.trimmed().isEmpty()
                              ? Tr("Seul le dernier est importé.", "Only the last one is imported.")
                              : Tr("Seul le dernier, %1, est importé.", "Only the last one, %1, is imported.")
                                    .arg(Quoted(offered));
    MsgBox(Tr(U("Ce fichier contient %1 patrons d'exercice. "), "This file holds %1 drill templates. ").arg(members) +
               which,
           vbInformation | vbOKOnly, Tr("Importation de patron d'exercice", "Drill template Import"));
    return members;
}

// The template of the container at `path`; nothing, the refusal shown, when
// the file cannot be read, is newer than this version, or holds no member
// that may be extracted (missing, too big, or named out of the folder).
std::optional<ContainerTemplate> TakeTemplate(const QString& path, Words words) {
    ImportArchive archive;
    ContainerTemplate found;
    int16_t content = 0, count = 0;
    QString date;
    try {
        if (!archive.Open(path)) throw RunTimeError(kZipInvalidArchive, "Cannot read " + path);
        GetImportFileInfo(archive.Header(), content, found.version, count, found.offered, date);
    } catch (const RunTimeError&) {
        ReadError();
        return std::nullopt;
    }
    found.road = RoadOfExchangeVersion(found.version);
    if (found.road == ExchangeTemplateRoad::Refused) {
        NewerVersionRefusal();
        return std::nullopt;
    }
    EmptyExchangeFolder();
    const int member = NamedTemplateMember(archive, count, found.offered, words);
    const ImportFault fault = archive.ExtractMember(member, ExchangeFolder(), MemberKind::Text, found.member);
    if (fault == ImportFault::UnsafeName || fault == ImportFault::TooLarge) {
        MsgBox(ImportFaultMessage(fault), vbExclamation | vbOKOnly, Tr("Erreur d'importation", "Import error"));
        return std::nullopt;
    }
    if (fault != ImportFault::None) {
        ReadError();
        return std::nullopt;
    }
    return found;
}

// The template file of a name as the folder holds it (an existing template in
// another letter case is the one replaced).
QString TargetOf(const QString& name) {
    const QString existing = PathNoCase(TemplatesFolder(), name + ".pft");
    return QFileInfo(existing).isFile() ? existing : TemplateFilePath(name);
}

// The first line of the file, or false when it cannot be read.
bool FirstLine(const QString& path, QString& line) {
    try {
        TextLines in = TextLines::FromFile(path);
        line = in.AtEnd() ? QString() : in.ReadLine();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether the templates folder took the template `name`; when it did not, the
// reason told.
bool Entered(TemplateEntry entry, const QString& name, Words words, NameMessage nameMessage) {
    const int kind = words == Words::Drill ? kTemplKindDrill : kTemplKindPractice;
    switch (entry) {
    case TemplateEntry::Written: return true;
    case TemplateEntry::SourceUnread: ReadError(); break;
    case TemplateEntry::Unreadable: ShowUnreadableTemplate(name + ".pft", kind); break;
    case TemplateEntry::Newer:
        if (kind == kTemplKindDrill) ShowNewerTemplate();
        else ShowReadFailure(ReadResult::Newer);
        break;
    case TemplateEntry::NotWritten: FileNameError(nameMessage); break;
    }
    return false;
}

// The member copied unchanged as the template `name`, a container of the
// kind the exchange file says it holds.
bool CopyMember(const QString& member, Words words, const QString& name, const QString& target) {
    int16_t kind = 0, count = 0;
    float version = 0;
    QString offered, date;
    const QString header = ContainerHeaderText(member);
    GetImportFileInfo(header, kind, version, count, offered, date);
    const bool drill = words == Words::Drill;
    if (header.isEmpty() || kind != (drill ? kExchangeDrillTemplate : kExchangePracticeTemplate)) {
        ReadError();
        return false;
    }
    QFile file(member);
    if (!file.open(QIODevice::ReadOnly)) {
        FileNameError(NameMessage::Invalid);
        return false;
    }
    return Entered(drill ? EnterDrillTemplate(file.readAll(), target) : EnterPracticeTemplate(member, target), name,
                   words, NameMessage::Invalid);
}

// The older template read into the conversion slot, a copy of the work
// area's sheet, and written as the text form of the template `name`.
template <typename Convert>
bool ConvertInto(const QString& name, NameMessage nameMessage, Convert convert) {
    MoveDrillFromToArray(gWorkAreaSlot, kConversionSlot, {.logo = false});
    return Entered(convert(kConversionSlot), name, Words::Drill, nameMessage);
}

// The template list and menu as the folder now is; the new drill template in
// place of the drill of the work area, every sequence of it, once an unsaved
// drill there may be replaced and the template is one the sheet can take.
void FinishDrillTemplateImport(const QString& name) {
    GetTemplateList();
    MainWindow().AreaTemplateMenu();
    int16_t answer = 1;
    CheckDrillChanged(answer, gWorkAreaSlot, 1);
    if (answer != 1) return;
    const QString file = name + ".pft";
    // The practice shown in practice mode stays; the work area waits behind it.
    int16_t first = gWorkAreaSlot;
    if (!TemplateReadyForSheet(file, TemplateUse::NewSheet, first)) return;
    SlotSequenceStore store;
    ClearWA(ClearedSequences::AllButFirst, store, first, {}, {});
    MakeSingleSequence(first);
    if (gEditState != c_ModePractice) ShowWorkAreaSlot(first);
    OpenDrillTempl(first, file, TemplateUse::NewSheet, true);
}

}  // namespace

void ImpImportTempl(const QString& path) {
    ProcTrace trace("ImpImportTempl");
    QString first;
    if (!FirstLine(path, first)) {
        FileNameError(NameMessage::Invalid);
        return;
    }
    if (IsTextExchangeSignature(first)) {
        ImpImportTempl_v3(path);
        return;
    }
    const std::optional<ContainerTemplate> found = TakeTemplate(path, Words::Drill);
    if (!found) return;
    const QString name = AskTemplateName(found->offered, Words::Drill, NameMessage::Invalid);
    if (name.isEmpty()) return;
    const QString target = TargetOf(name);
    if (found->road == ExchangeTemplateRoad::Copied) {
        if (!CopyMember(found->member, Words::Drill, name, target)) return;
    } else {
        const bool converted = ConvertInto(name, NameMessage::Invalid, [&](int16_t slot) {
            try {
                TextLines in = TextLines::FromFile(found->member);
                return ConvertOlderTemplateMember(in, found->version, slot, target);
            } catch (const std::exception&) {
                return TemplateEntry::SourceUnread;
            }
        });
        if (!converted) return;
    }
    FinishDrillTemplateImport(name);
}

void ImpImportTempl_v3(const QString& path) {
    ProcTrace trace("ImpImportTempl_v3");
    std::optional<TextLines> in;
    QString kind, offered;
    float version = 0;
    try {
        in.emplace(TextLines::FromFile(path));
        in->ReadLine();
        kind = in->ReadLine().trimmed();
        version = float(in->ReadNumberLine());
        // A newer file is refused as that, whatever its header holds further.
        if (RoadOfExchangeVersion(version) != ExchangeTemplateRoad::Refused) {
            in->ReadLine();
            offered = in->ReadLine();
            for (int line = 6; line <= 9; ++line) in->ReadLine();
        }
    } catch (const std::exception&) {
        ReadError();
        return;
    }
    if (RoadOfExchangeVersion(version) == ExchangeTemplateRoad::Refused) {
        NewerVersionRefusal();
        return;
    }
    // The older form of a practice template is not laid out as a drill
    // template's: it is refused rather than read as one.
    if (kind == kTextKindPracticeTemplate) {
        MsgBox(Tr(U("Ce fichier contient un patron de séance d'un format plus ancien que cette version du logiciel ne "
                    "peut importer."),
                  "This file holds a practice template of an older format that this version of the program cannot "
                  "import."),
               vbExclamation | vbOKOnly, Tr("Erreur d'importation", "Import error"));
        return;
    }
    const QString name = AskTemplateName(offered, Words::Drill, NameMessage::FileName);
    if (name.isEmpty()) return;
    const QString target = TargetOf(name);
    if (!ConvertInto(name, NameMessage::FileName,
                     [&](int16_t slot) { return ConvertTextExchangeTemplate(*in, version, slot, target); }))
        return;
    FinishDrillTemplateImport(name);
}

void ImpPractTempl(const QString& path) {
    ProcTrace trace("ImpPractTempl");
    QString first;
    if (!FirstLine(path, first)) {
        FileNameError(NameMessage::FileName);
        return;
    }
    if (IsTextExchangeSignature(first)) {
        ImpImportTempl_v3(path);
        return;
    }
    const auto rebuild = [] {
        GetTemplateList();
        MainWindow().AreaTemplateMenu();
    };
    const std::optional<ContainerTemplate> found = TakeTemplate(path, Words::Practice);
    if (!found) {
        rebuild();
        return;
    }
    const QString name = AskTemplateName(found->offered, Words::Practice, NameMessage::FileName);
    if (!name.isEmpty()) {
        const QString target = TargetOf(name);
        bool written = false;
        if (found->road == ExchangeTemplateRoad::Copied) {
            written = CopyMember(found->member, Words::Practice, name, target);
        } else {
            // An older member that cannot be read whole is told as a file
            // that cannot be opened.
            const TemplateEntry entry = ImpPract_pre41(found->member, target);
            if (entry == TemplateEntry::SourceUnread) FileNameError(NameMessage::FileName);
            else written = Entered(entry, name, Words::Practice, NameMessage::FileName);
        }
        if (written)
            MsgBox(Tr(U("Le patron de séance a été importé avec succès."),
                      "The practice template has been successfully imported."),
                   vbInformation | vbOKOnly, Tr(U("Importation de patron de séance"), "Importing Practice template"));
    }
    rebuild();
}

}  // namespace pf
