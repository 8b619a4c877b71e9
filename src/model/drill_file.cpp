/*
 * Packs a drill into its container file and unpacks it again. The writer puts the header first,
 * then the text, the logo, the template logo and the rink picture, leaving out pictures whose
 * header flag is 0. The reader takes members one after another, so it must follow the same order
 * and the same flags. Both Zip_CreateDrillFile forms end in CreateDrillFile; both readers first
 * compare the header's version and unpack nothing from a newer file.
 */
#include "model/drill_file.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "platform/file_writes.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "core/run_time_error.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>

#include <functional>

namespace pf {

namespace {

QString Placeholder(const QString& name) { return PathNoCase(ProgramFolder(), name); }

// The members as the writer names them, by which they are found in a file
// another tool re-ordered; the logo is the placeholder when it could not be
// encoded.
const QStringList kTextMember{"Ar*Dr.tth"};
const QStringList kLogoMember{"RiLog.tth", "EmptyLg.tth"};
const QStringList kTemplateLogoMember{"EmptyLg.tth"};
const QStringList kRinkPictureMember{"EmptyRI.tth"};

void ShowTooNewMessage() {
    const QString french =
        QString("Cet exercice a été créé par une version plus récente du logiciel.") + " " +
        "Il est impossible pour la version utilisée présentement d'afficher cet exercice." + QChar(13) +
        "Vous devez vous procurer une version plus récente de Puckforge pour être en mesure d'afficher" +
        " " + "cet exercice.";
    const QString english =
        QString("This Puckforge drill has been created by a more recent version of the program.") + " " +
        "It is not possible for this version of the program to display this file." + QChar(13) +
        "You must get a more recent version of the program if you want to be able to display " +
        "this drill.";
    MsgBox(Tr(french, english), vbOKOnly | vbExclamation, Tr("Erreur de lecture", "Reading error"));
}

}  // namespace

// A drill with logo state 1 and no other picture gives
// "Logo=1TemplL=0-RinkImag=0@?@VersionNum=4@?@Content=1@?@". No separator follows the logo digit,
// which is why the reader fetches the three flags with HeaderCharItem and the version with
// HeaderItem.
QString DrillFileHeader(int16_t logoState, bool templateLogo, bool rinkPicture, int16_t contentKind) {
    return QString("Logo=%1TemplL=%2-RinkImag=%3@?@VersionNum=%4@?@Content=%5@?@")
        .arg(logoState)
        .arg(templateLogo ? 1 : 0)
        .arg(rinkPicture ? 1 : 0)
        .arg(kDrillFileVersion)
        .arg(contentKind);
}

ZipEntry DrillTextEntry(const ZipArchive& zip) { return MemberEntry(zip, 1, kTextMember); }

double DrillHeaderVersion(const QString& header) {
    QString value;
    // A header without a version counts as 0, which is below kDrillFileVersion, so such a file is
    // read and not refused.
    if (!HeaderItem(header, "VersionNum=", value)) return 0;
    // Files come from computers with either decimal separator.
    QString number = value.trimmed();
    // " 4,0 " is trimmed, becomes "4.0" and reads as 4. The C locale keeps the result the same
    // whatever the computer's own settings are.
    number.replace(',', '.');
    bool ok = false;
    const double version = QLocale::c().toDouble(number, &ok);
    // An empty value also ends here, as it is no number either.
    if (!ok) throw RunTimeError::TypeMismatch();
    return version;
}

namespace {

// The drill file: its header, the drill text (added by addText) and the pictures.
bool CreateDrillFile(int16_t slot, const std::function<void(ContainerWriter&)>& addText, int16_t logoState,
                     bool templateLogo, bool rinkPicture, const QString& target, int16_t contentKind) {
    ContainerWriter writer(target, target);
    writer.AddHeader(DrillFileHeader(logoState, templateLogo, rinkPicture, contentKind));
    addText(writer);
    if (logoState != 0) {
        // Packed from memory: no picture file is left behind.
        QByteArray logo;
        // The step's result picks the member: the encoded logo on success, the placeholder
        // otherwise. CheckSlot sits inside the step so that a bad slot number is handled as a
        // failed step too.
        const bool encoded = writer.Step([&] {
            CheckSlot(slot);
            logo = BitmapBytes(gLogoImages[slot]);
            // BitmapBytes can come back empty; raising an error turns that into a failed step, so
            // that no empty logo member is packed.
            if (logo.isEmpty()) throw RunTimeError(481, "Invalid picture");
        });
        // The placeholder keeps the entries that follow at their positions.
        if (encoded) writer.AddMemberData("RiLog.tth", logo);
        else writer.AddMember(Placeholder("EmptyLg.tth"));
    }
    // Must stay after the logo and before the rink picture, the order in which Zip_UnzipOneDrill
    // reads them.
    if (templateLogo) writer.AddMember(Placeholder("EmptyLg.tth"));
    if (rinkPicture) writer.AddMember(Placeholder("EmptyRI.tth"));
    return writer.Finish();
}

}  // namespace

bool Zip_CreateDrillFile(int16_t slot, int16_t logoState, bool templateLogo, bool rinkPicture,
                         const QString& target, int16_t contentKind) {
    ProcTrace trace("Zip_CreateDrillFile");
    const auto addText = [slot](ContainerWriter& writer) { writer.AddMember(SlotWorkingFile(slot, "Dr")); };
    return CreateDrillFile(slot, addText, logoState, templateLogo, rinkPicture, target, contentKind);
}

bool Zip_CreateDrillFile(int16_t slot, const QByteArray& drillText, int16_t logoState, bool templateLogo,
                         bool rinkPicture, const QString& target, int16_t contentKind) {
    ProcTrace trace("Zip_CreateDrillFile");
    const auto addText = [&](ContainerWriter& writer) {
        // Named after the working file though the bytes come from memory, so both forms give the
        // text member the same name.
        writer.AddMemberData(QFileInfo(SlotWorkingFile(slot, "Dr")).fileName(), drillText);
    };
    return CreateDrillFile(slot, addText, logoState, templateLogo, rinkPicture, target, contentKind);
}

namespace {
// A header's version as a read takes it: 0 when it is no number.
double VersionRead(ContainerReader& reader) {
    double version = 0;
    // When the header's value raises an error the assignment never happens and the version stays
    // 0. A container that did not open gives 0 as well, so callers must test IsOpen separately.
    if (reader.IsOpen()) reader.Step([&] { version = DrillHeaderVersion(reader.Header()); });
    return version;
}
}  // namespace

std::optional<QByteArray> UnzipDrillText(const QByteArray& file, const QString& name, QString& header, bool& tooNew) {
    ContainerReader reader(file, name, MarkerOfPath(name));
    header = reader.Header();
    // Strictly greater: version 4 is read, 4.1 is refused.
    tooNew = VersionRead(reader) > kDrillFileVersion;
    std::optional<QByteArray> text;
    if (reader.IsOpen() && !tooNew)
        reader.Step([&] {
            // StartMembers comes before the first member is read. If either call fails, `text` is
            // never assigned and the caller gets nothing.
            reader.StartMembers();
            text = reader.ReadNextAsExtracted(MemberKind::Text, kTextMember);
        });
    return text;
}

void Zip_UnzipOneDrill(int16_t slot, const QString& path, int16_t& logoState, bool& tooNew,
                       std::optional<QByteArray>* drillText) {
    ProcTrace trace("Zip_UnzipOneDrill");
    // Emptied first, so every early return leaves the caller without bytes from an earlier read.
    if (drillText) drillText->reset();
    // A damaged file is the drill reader's to tell: its reading error, never
    // the error report.
    ContainerReader reader(path, MarkerOfPath(path), StepErrors::LeftToCaller);
    const double version = VersionRead(reader);
    tooNew = false;
    // This return comes before the working file is touched: a refused drill leaves the file as it
    // was, so the caller must look at tooNew before using it.
    if (version > kDrillFileVersion) {
        tooNew = true;
        ShowTooNewMessage();
        reader.Close();
        return;
    }
    const QString workingFile = SlotWorkingFile(slot, "Dr");
    // Both start at 0, so a container that does not open, or a header step that fails early, asks
    // for no picture.
    int16_t templateLogo = 0, rinkPicture = 0;
    bool unpacked = false;
    if (reader.IsOpen()) {
        const QString& header = reader.Header();
        reader.Step([&] {
            logoState = HeaderCharItem(header, "Logo=");
            templateLogo = HeaderCharItem(header, "TemplL=");
            rinkPicture = HeaderCharItem(header, "RinkImag=");
        });
        // Written over the drill read before, in place.
        unpacked = reader.Step([&] {
            CheckSlot(slot);
            reader.StartMembers();
            // The same bytes go to the working file and to `text`. drillText is set only once the
            // read has succeeded, so it never holds a half-read drill.
            QByteArray text = reader.ReadNextKeepingCopy(workingFile, MemberKind::Text, kTextMember);
            if (drillText) *drillText = std::move(text);
        });
    }
    // The working file holds this drill or nothing, never the drill read before.
    if (!unpacked)
        reader.Step([&] {
            // Reached also when the container did not open. A file that cannot be removed is
            // raised as an error, because the old drill would otherwise pass for this one.
            if (!RemoveFile(workingFile))
                throw RunTimeError::PermissionDenied(workingFile);
        });
    // A failed text step does not end the read by itself: while the reader is open, the pictures
    // are still tried.
    if (!reader.IsOpen()) return;
    if (logoState != 0) {
        reader.Step([&] {
            // Data that does not load as a picture is replaced by the placeholder, so the slot
            // does not go on showing an earlier drill's logo. With logoState 0 the slot's image is
            // not touched at all.
            if (!LoadPictureData(reader.ReadNext(MemberKind::Picture, kLogoMember), gLogoImages[slot]))
                LoadPicture(Placeholder("EmptyLg.tth"), gLogoImages[slot]);
        });
    }
    // The template logo and the rink picture go to working files of the slot, unlike the logo,
    // which is loaded into gLogoImages.
    if (templateLogo != 0)
        reader.Step([&] { reader.ReadNextKeepingCopy(SlotWorkingFile(slot, "Lg"), MemberKind::Picture, kTemplateLogoMember); });
    if (rinkPicture != 0)
        reader.Step([&] { reader.ReadNextKeepingCopy(SlotWorkingFile(slot, "RI"), MemberKind::Picture, kRinkPictureMember); });
    reader.Close();
}

}  // namespace pf
