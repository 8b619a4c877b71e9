#include "drills/drill_template.h"

#include "practice/practice_header_box.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_redisplay.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/drill_sequences.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "model/preference_store.h"
#include "drills/sheet_record.h"
#include "model/drill_store.h"
#include "model/drill_file.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/rescale_drawing.h"
#include "drills/sheet_display.h"
#include "drills/template_list.h"
#include "drills/template_rules.h"
#include "model/template_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"
#include "core/run_time_error.h"
#include "platform/zip_archive.h"
#include "render/store_slots.h"
#include "render/rink_draw.h"
#include "sheet/description.h"
#include "sheet/rtf_scaling.h"
#include "editor/editor_state.h"
#include "templates/template_pickers.h"
#include "model/template_size.h"
#include "app/user_prefs.h"
#include "model/drill_changes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pf {


namespace {

// Whether a transfer off a full rink onto a half rink asks the user first; a
// check goes on as if the user said yes.
enum class HalfRinkQuestion { Asked, NotAsked };

const int kCentredRows[] = {1, 2, 5, 6, 7, 8};

float SlotScale(int16_t slot) {
    return float(ReadNumber(GetOneRinkInfo(slot, "xReScale=")));
}

int16_t ReducedKind(int16_t kind) { return kind > 49 ? int16_t(kind - 50) : kind; }

// The sheet rows a template gives: a practice section has no rows 21 to 25 of its own.
int TemplateRowsRead() { return gEditState == c_ModePractice ? 20 : kFieldRows; }

// The text a transfer keeps in row n: the categories stay, the description
// only when it was changed on the sheet, every other row takes its text box.
void KeepShownText(int16_t slot, int n) {
    if (n == kRowCategory1 || n == kRowCategory2) return;
    if (n == kRowDescription) {
        if (gDescChanged != 1) return;
        QString rich = TheSheetRecord().RTF1.textRTF;
        ScaleRTFImages(1.0f, rich);
        gFieldStrs[slot][n][kFieldText] = rich;
        return;
    }
    gFieldStrs[slot][n][kFieldText] = TheSheetRecord().tbText[n].text;
}

// Objects 1 and 2 become the goals of items 8..11.
void PlaceTemplateGoals(int16_t slot) {
    PlaceGoal(slot, GoalSide::Left);
    PlaceGoal(slot, GoalSide::Right);
}

// The picker after a missing template, until a usable one is chosen. Its first
// showing can only be left by choosing; a later one, after a refused choice,
// can also be cancelled, so the user is never held in it.
bool PickTemplate(QString& name, TemplateUse use, int16_t slot) {
    GetTemplateList();
    bool mustChoose = true;
    while (!TemplateNamesOfKind(kTemplKindDrill).isEmpty()) {
        const QString chosen = TemplTransfer("Drill", Tr("Patron d'exercice", "Drill template"),
                                             Tr("- Choisissez le patron d'exercice à utiliser.",
                                                "- Select which drill Template you want to use."),
                                             Tr("Charger", "Load"), QString(), !mustChoose);
        mustChoose = false;
        QCoreApplication::processEvents();
        if (chosen.isEmpty()) break;
        name = chosen + ".pft";
        if (DrillTemplateUsable(name, use, slot)) return true;
        name.clear();
    }
    return false;
}

// Without a usable template of the user's choice: the default drill template
// when the folder still holds it, else an empty sheet; a message says which.
bool DefaultTemplateInstead(const QString& missing, QString& name) {
    if (gPaths.DefDrillTemplate.isEmpty() || gPaths.DefDrillTemplate.compare(missing, Qt::CaseInsensitive) == 0 ||
        !QFileInfo(PathNoCase(TemplatesFolder(), gPaths.DefDrillTemplate)).isFile())
        return false;
    MsgBox(Tr(QString::fromUtf8("Aucun patron d'exercice n'a été choisi. Le patron d'exercice par défaut est ouvert."),
              "No drill template was chosen. The default drill template is opened."),
           vbOKOnly | vbExclamation, Tr("Erreur patron", "Template error"));
    name = gPaths.DefDrillTemplate;
    return true;
}

void OpenEmptySheet(int16_t slot, bool redisplay) {
    MsgBox(Tr("Aucun patron d'exercice utilisable n'a été choisi. Une feuille vide est ouverte.",
              "No usable drill template was chosen. An empty sheet is opened."),
           vbOKOnly | vbExclamation, Tr("Erreur patron", "Template error"));
    int16_t first = slot, last = slot;
    ClearArrays(first, last, false);
    MarkDrillUnchanged(slot);
    if (redisplay) RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
}

// The drill text of a template in container form, unpacked into the scratch
// folder as TempTemp.tth; answers its path.
QString UnpackContainerTemplate(const QString& path) {
    ZipArchive zip;
    OpenContainer(zip, path);
    const ZipEntry entry = DrillTextEntry(zip);
    const QString folder = ScratchFolder() + "/PFDBEx";
    MakeFolders(folder);
    const QString extracted = zip.ExtractEntry(entry, folder, MemberCap(MemberKind::Text));
    zip.CloseZip();
    const QString unpacked = ScratchFolder() + "/TempTemp.tth";
    ReplaceWithFile(extracted, unpacked);
    return unpacked;
}

void ReadRows(const DrillTemplateBody& body, int16_t slot, TemplateForm form, TemplateUse use) {
    for (int n = 1; n <= int(body.rows.size()); ++n) {
        const TemplateRow& row = body.rows[size_t(n - 1)];
        auto& ints = gFieldInts[slot][n];
        if (form == TemplateForm::Container) ints[0] = row.ints[0];
        const int16_t shownBefore = ints[kBoxVisible];
        for (int c = 1; c <= 27; ++c) ints[c] = row.ints[c];
        if (form == TemplateForm::Container) gFieldStrs[slot][n][0] = row.strs[0];
        for (int s = 1; s <= 3; ++s) gFieldStrs[slot][n][s] = row.strs[s];
        if (use == TemplateUse::Transfer) {
            // A hidden field that the template shows starts empty.
            if (shownBefore == 0 && row.ints[kBoxVisible] != 0) gFieldStrs[slot][n][kFieldText].clear();
            KeepShownText(slot, n);
        } else {
            gFieldStrs[slot][n][kFieldText] = row.strs[4];
        }
        if (form == TemplateForm::Container) gFieldRules[slot][n][0] = row.rules[0];
        for (int c = 1; c <= 5; ++c) gFieldRules[slot][n][c] = row.rules[c];
    }
}

void SetTemplSize(int16_t slot) {
    int16_t height = ReadInt16(gRinkInfo[slot][kInfoTemplateHeight]);
    gFieldInts[slot][0][kHeaderSize] = GetTemplSize(height);
}

// A template of the older form (what follows its three header lines) over the slot.
void OpenOldDrillTempl(const DrillTemplateBody& body, TemplateUse use, int16_t slot) {
    const bool transfer = use == TemplateUse::Transfer;
    ProcTrace trace("OpenOldDrillTempl");
    CheckSlot(slot);
    RinkInfoItems info = gRinkInfo[slot];
    for (int i = 1; i <= 5; ++i) info[i] = body.rinkInfo[i];
    info[kInfoRescaleWidth] = "401";
    info[kInfoRescaleHeight] = "212";
    ApplyOldPictureDefaults(info);
    for (int i : {17, 18, 19, 20, 27, 28, 29, 30}) info[i] = "0";
    RequireRinkInfoInRange(info);
    ReplaceRinkInfo(slot, info);
    SetTemplSize(slot);
    for (int n = 1; n <= int(body.rows.size()); ++n) {
        const TemplateRow& row = body.rows[size_t(n - 1)];
        auto& ints = gFieldInts[slot][n];
        for (int c = 1; c <= 25; ++c) ints[c] = row.ints[c];
        ints[28] = 1;
        for (int s = 1; s <= 3; ++s) gFieldStrs[slot][n][s] = row.strs[s];
        if (transfer) KeepShownText(slot, n);
        else gFieldStrs[slot][n][kFieldText].clear();
        for (int c = 1; c <= 5; ++c) gFieldRules[slot][n][c] = row.rules[c];
    }
    for (int n : kCentredRows) gFieldInts[slot][n][kTextAlignment] = 2;
    if (transfer) {
        MarkDrillChanged(slot);
        return;
    }
    EmptyDrawing(slot, 1);
    MarkDrillUnchanged(slot);
    PlaceTwoGoals(slot);
}

// The rink of the slot before a transfer, which the drawing is rescaled from,
// and the kind of the template's rink.
struct RinkBefore {
    int16_t kind = 0;  // RinkInfo item 16; 0 for a new sheet
    std::array<QString, 31> items;
    float scale = 0;
    float heightRatio = 0;
    int16_t newKind = 0;
};

// The rink information and the rows of a template of the newer form over the
// slot; false when the user keeps a transfer off a half rink (the slot as it was).
bool ApplyTemplate(const DrillTemplateBody& body, TemplateForm form, int16_t slot, TemplateUse use,
                   HalfRinkQuestion question, RinkBefore& before) {
    const bool transfer = use == TemplateUse::Transfer;
    gRinkInfo[kStagingSlot] = body.rinkInfo;
    before.newKind = ReadInt16(gRinkInfo[kStagingSlot][16]);
    if (before.kind != 0) {
        before.kind = ReducedKind(before.kind);
        before.newKind = ReducedKind(before.newKind);
        int16_t dontShow = 0;
        GetOnePref("DontShowHalfMess", dontShow, 0);
        if (question == HalfRinkQuestion::Asked && before.newKind > 3 && before.kind < 4 && dontShow == 0) {
            const bool goOn = HalfRinkTrans(before.newKind);
            QCoreApplication::processEvents();
            if (!goOn) return false;
        }
    }
    before.scale = SlotScale(slot);
    before.heightRatio = float(TheSheetRecord().RinkBox.height) / 212.0f;
    TakeTemplateRinkInfo(slot, kStagingSlot, transfer);
    SetTemplSize(slot);
    ReadRows(body, slot, form, use);
    if (gFieldInts[slot][1][28] == 0) {
        for (int n = 1; n <= kFieldRows; ++n) {
            gFieldInts[slot][n][kTextAlignment] = 0;
            gFieldInts[slot][n][28] = 1;
        }
        for (int n : kCentredRows) gFieldInts[slot][n][kTextAlignment] = 2;
    }
    if (transfer) {
        MarkDrillChanged(slot);
    } else {
        EmptyDrawing(slot, 3);
        MarkDrillUnchanged(slot);
    }
    return true;
}

// A transferred drawing moved from the rink it was drawn on onto the template's.
void RescaleTransferred(int16_t slot, const RinkBefore& before) {
    const auto& info = gRinkInfo[slot];
    if (info[kInfoOptions].size() < 20 && ReadNumber(info[kInfoOptions]) == 0) {
        InitRinkInfo(slot);
        MatchRescaleToBox(slot);
        gRinkScale = gRescaleFactor = SlotScale(slot);
        FixRinkInfo(slot, gRinkScale, gRescaleFactor);
    }
    const float newScale = SlotScale(slot);
    gRinkScale = gRescaleFactor = newScale;
    const float ratio = before.scale == 0 ? 1.0f : newScale / before.scale;
    ConvertRinkInfo(slot, before.kind, before.newKind, before.items, before.scale, before.heightRatio);
    RescaleRinkStuff(slot, ratio, ratio, RescaleAlso{.logo = true}, 1.0f);
    MatchRescaleToBox(slot);
    for (int n = 1; n <= kMaxObjects; ++n) {
        if (gObjects[slot][n][kObjType] != kObjText) continue;
        FillRinkTextFontSize(slot, n);
        const int16_t fontSize = ToInt16(double(float(gObjects[slot][n][kObjFontSize]) * ratio));
        ResizeRinkText(slot, n, ToInt16(fontSize / 100.0), fontSize);
    }
}

// Lays the template read onto the slot; false when the user stopped it.
bool LayDrillTemplate(int16_t slot, const DrillTemplateReading& read, TemplateUse use, HalfRinkQuestion question) {
    const bool transfer = use == TemplateUse::Transfer;
    RinkBefore before;
    if (transfer) {
        before.kind = ReadInt16(gRinkInfo[slot][16]);
        before.items = gRinkInfo[slot];
    }
    ResetRinkInfo(kStagingSlot);
    if (read.OlderForm()) {
        before.scale = SlotScale(slot);
        before.heightRatio = float(TheSheetRecord().RinkBox.height) / float(MaxOfTwo(212, 2));
        OpenOldDrillTempl(read.body, use, slot);
    } else if (!ApplyTemplate(read.body, read.form, slot, use, question, before)) {
        return false;
    }
    if (transfer) RescaleTransferred(slot, before);
    else PlaceTemplateGoals(slot);
    return true;
}

// The template named, or the one the user picks when it cannot be found;
// false, with an empty sheet opened, when none is picked.
bool FindDrillTemplate(int16_t slot, QString& name, TemplateUse use, bool redisplay) {
    if (QFileInfo(PathNoCase(TemplatesFolder(), name)).isFile()) return true;
    MsgBox(Tr("Le dernier patron d'exercice utilisé est introuvable, cliquez sur OK pour choisir un "
              "nouveau patron.",
              "Can't find the last used drill template. Click on OK to choose a different template."),
           vbOKOnly | vbCritical, Tr("Erreur patron", "Template error"));
    const QString missing = name;
    if (PickTemplate(name, use, slot) || DefaultTemplateInstead(missing, name)) return true;
    OpenEmptySheet(slot, redisplay);
    return false;
}

// How a reading ended: refused with its message, given up by the user at the
// half-rink warning, or laid onto the trial slot.
enum class ReadingEnd { Refused, KeptByUser, Laid };

struct TemplateReading {
    ReadingEnd end = ReadingEnd::Refused;
    bool olderForm = false;
    TemplateForm form = TemplateForm::Text;
    int16_t sheetHeight = 0;  // as the template check gives it
};

// The one reading of a drill template, run by the check before a load and by
// the load itself, so that the two cannot part: the template's text read (a
// container's in memory) once, judged by the templates folder's rules, then
// laid for the use onto the trial slot, a copy of the slot, conversion of the
// drawing included. Neither the slot nor the rink's zoom is changed, and
// nothing is written. A missing, newer or damaged template (it ends early,
// holds a value out of range, does not unpack, or does not fit in memory) is
// refused with its message.
TemplateReading ReadOntoTrial(int16_t slot, const QString& templateFile, TemplateUse use,
                              HalfRinkQuestion question) {
    TemplateReading reading;
    const QString path = PathNoCase(TemplatesFolder(), templateFile);
    if (!QFileInfo(path).isFile()) {
        ShowMissingTemplate();
        return reading;
    }
    // A container template (one the user imported) is judged on the text it
    // holds: its own first lines are zip bytes.
    DrillTemplateReading read;
    try {
        read = ReadDrillTemplate(ReadDrillTemplateText(path), TemplateRowsRead());
    } catch (...) {
        read.verdict = TemplateVerdict::Damaged;  // it does not unpack, or does not fit in memory
    }
    if (read.verdict == TemplateVerdict::Newer) {
        ShowNewerTemplate();
        return reading;
    }
    reading.form = read.form;
    reading.sheetHeight = read.sheetHeight;
    reading.olderForm = read.OlderForm();
    try {
        if (read.verdict == TemplateVerdict::Usable) {
            CopySlot(slot, kTemplateTrialSlot);
            reading.end = LayDrillTemplate(kTemplateTrialSlot, read, use, question) ? ReadingEnd::Laid
                                                                                   : ReadingEnd::KeptByUser;
            return reading;
        }
    } catch (...) {
        reading.end = ReadingEnd::Refused;
    }
    ShowUnreadableTemplate(templateFile, kTemplKindDrill);
    return reading;
}

// What a reading changes besides the trial slot, given back when it is not
// taken: the rink scale it rescaled the drawing to. A check also gives back
// the staging slot's rink information, which a load leaves as read.
class ReadingScope {
public:
    ReadingScope() : rinkScale_(gRinkScale), rescaleFactor_(gRescaleFactor), staged_(gRinkInfo[kStagingSlot]) {}
    void GiveBack() const {
        gRinkScale = rinkScale_;
        gRescaleFactor = rescaleFactor_;
        EmptySlots(kTemplateTrialSlot, kTemplateTrialSlot);
    }
    void GiveBackAll() const {
        GiveBack();
        gRinkInfo[kStagingSlot] = staged_;
    }

private:
    float rinkScale_;
    float rescaleFactor_;
    RinkInfoItems staged_;
};

// The reading taken: the trial slot becomes the slot, and the work area and
// the sheet follow what it now holds.
void TakeReading(int16_t slot, const QString& name, TemplateUse use, const TemplateReading& reading) {
    CopySlot(kTemplateTrialSlot, slot);
    EmptySlots(kTemplateTrialSlot, kTemplateTrialSlot);
    if (use == TemplateUse::NewSheet && gEditState == c_ModeIdle) {
        TheSheetRecord().DrillBox.hasPicture = false;
        gLastDrillTemplate = name;
    }
    // A new sheet starts with its template's description; a transfer took the
    // one typed on the sheet.
    MarkDescriptionUnchanged();
    if (gEditState == c_ModeIdle) SetNumberOfSeqs(slot);
    if (!gPreviewing || reading.olderForm) HideVScrollBar();
    int16_t sheetHeight = reading.sheetHeight;
    if (sheetHeight == 1) ShowVScrollBar(sheetHeight, 0);
    if (reading.olderForm) HideDrillBox();
}

}  // namespace

void ShowNewerTemplate() {
    MsgBox(Tr("Ce patron d'exercice a été créé par une version plus récente du logiciel. Il est donc "
              "impossible pour cette version du logiciel d'utiliser ce patron d'exercice.\r"
              "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure "
              "d'utiliser ce patron.",
              "This template was created using a more recent version of Puckforge. It is impossible "
              "for this version of the program to use this template.\r"
              "You must get a newer version of the program if you want to be able to use this "
              "template."),
           vbOKOnly | vbExclamation, Tr("Erreur de compatibilité", "Compatibility error"));
}

void ShowMissingTemplate() {
    MsgBox(Tr("Erreur: fichier de patron d'exercice introuvable.", "Error: can't find template file."),
           vbOKOnly | vbCritical, Tr("Erreur fichier", "File error"));
}

void ShowUnreadableTemplate(const QString& templateFile, int kind) {
    const QString name = Quoted(QFileInfo(templateFile).completeBaseName());
    MsgBox(kind == kTemplKindPractice
               ? Tr("%1 n'est pas un patron de séance lisible. Rien n'a été changé.",
                    "%1 is not a readable practice template. Nothing was changed.")
                     .arg(name)
               : Tr("%1 n'est pas un patron d'exercice lisible. Rien n'a été changé.",
                    "%1 is not a readable drill template. Nothing was changed.")
                     .arg(name),
           vbOKOnly | vbExclamation, Tr("Erreur patron", "Template error"));
}

bool DrillTemplateUsable(const QString& templateFile, TemplateUse use, int16_t slot) {
    ProcTrace trace("DrillTemplateUsable");
    CheckSlot(slot);
    const ReadingScope scope;
    const TemplateReading reading = ReadOntoTrial(slot, templateFile, use, HalfRinkQuestion::NotAsked);
    scope.GiveBackAll();
    return reading.end != ReadingEnd::Refused;
}

bool TemplateReadyForSheet(const QString& templateFile, TemplateUse use, int16_t slot) {
    if (DrillTemplateUsable(templateFile, use, slot)) return true;
    ShowDrillBox();
    return false;
}

bool OpenDrillTempl(int16_t slot, QString templateFile, TemplateUse use, bool redisplay) {
    ProcTrace trace("OpenDrillTempl");
    CheckSlot(slot);
    QString name = templateFile;
    if (!FindDrillTemplate(slot, name, use, redisplay)) return false;
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
    if (!gPreviewing) HideDrillBox();
    const ReadingScope scope;
    const TemplateReading reading = ReadOntoTrial(slot, name, use, HalfRinkQuestion::Asked);
    if (reading.end != ReadingEnd::Laid) {
        scope.GiveBack();
        if (!gPreviewing) ShowDrillBox();
        return false;
    }
    TakeReading(slot, name, use, reading);
    // A container template loaded leaves its text where the loader unpacks
    // it; that copy is a leftover no reader needs, so a full scratch folder
    // does not stop the load.
    if (reading.form == TemplateForm::Container) {
        try {
            UnpackContainerTemplate(PathNoCase(TemplatesFolder(), name));
        } catch (const std::exception&) {
        }
    }
    if (gEditState == c_ModeIdle) CheckCatTitlPosi(slot);
    if (redisplay) RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    return true;
}

}  // namespace pf
