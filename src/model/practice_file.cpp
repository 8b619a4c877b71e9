#include "model/practice_file.h"

#include "core/call_trace.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "model/logo_lock_values.h"
#include "model/number_text.h"
#include "platform/file_writes.h"
#include "platform/folders.h"
#include "platform/progress_window.h"
#include "core/run_time_error.h"
#include "model/practice_tables.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pf {

namespace {

QString Placeholder(const QString& name) { return PathNoCase(ProgramFolder(), name); }

// "Yes" in the header strings while the left or the right header logo is shown.
bool HeaderLogoShown() {
    return !gHeaderPictures[kHeaderLeftPresent].isEmpty() || !gHeaderPictures[kHeaderRightPresent].isEmpty();
}

// A picture packed from memory under its name, or the placeholder picture in
// its place when it holds none, so that the entries after it keep their places.
void AddPicture(ContainerWriter& writer, const QString& name, const QByteArray& bitmap) {
    if (bitmap.isEmpty()) writer.AddMember(Placeholder("EmptyLg.tth"));
    else writer.AddMemberData(name, bitmap);
}

// The members as the writer names them, by which they are found in a file
// another tool re-ordered: a logo that is not there is the placeholder.
const QStringList kTextMember{"PrTmp.tth"};
QStringList LogoMember(const QString& name) { return {name, "EmptyLg.tth"}; }
const QStringList kRinkPictureMember{"EmptyRi.tth"};

struct PracticeHeader {
    int16_t sections = 1;
    int16_t logosOK = 0;
    int16_t flex1 = 0;
};

PracticeHeader ReadPracticeHeader(const QString& header) {
    PracticeHeader read;
    if (header.contains("VersionNum=")) {
        read.sections = HeaderNumberItem(header, "NumOfSections=", 1);
        read.logosOK = HeaderNumberItem(header, "LogosOK=", 0);
        read.flex1 = HeaderNumberItem(header, "Flex1=", 0);
    } else {
        const QString key = "NumOfSections=";
        const qsizetype p = header.lastIndexOf(key);
        read.sections = p < 0 ? int16_t(1) : ReadInt16(header.mid(p + key.size()));
    }
    if (read.sections < 0 || read.sections > kMaxSections)
        throw RunTimeError(kZipInvalidArchive, "Damaged practice file: too many sections");
    return read;
}

void SetZipProgress(int i, int n) {
    if (gZipProgress.Scale == 0 || n == 0) return;
    int32_t value = int32_t(std::nearbyint(double(i) / n * 100 * gZipProgress.Scale + gZipProgress.Offset));
    SetProgress(value);
}

}  // namespace

QString PracticeFileHeader(int16_t sections, int16_t contentKind, int16_t headerSize, bool headerLogoEntries) {
    // The version is written in the user's regional number form.
    const QString version = QString("4.1").replace('.', QLocale::system().decimalPoint());
    return QString("NumOfSections=%1@?@LogosOK=%2@?@VersionNum=%3@?@Flex1=1@?@Content=%4@?@HeaderSize=%5@?@")
        .arg(sections)
        .arg(headerLogoEntries ? 1 : 0)
        .arg(version)
        .arg(contentKind)
        .arg(headerSize);
}

bool Zip_CreatePractFile(const QString& target, int16_t sections, int16_t contentKind) {
    ProcTrace trace("Zip_CreatePractFile");
    ContainerWriter writer(target, MarkerOfPath(target));
    if (sections < 0 || sections > kMaxSections) {
        writer.Step([] { throw RunTimeError::SubscriptOutOfRange(); });
        return false;
    }
    // Pictures are packed from memory: none of them is left on disk.
    std::vector<QByteArray> sectionLogos(size_t(sections) + 1);
    for (int i = 1; i <= sections; ++i)
        writer.Step([&] {
            if (SlotLogoState(i) != 0) sectionLogos[size_t(i)] = BitmapBytes(gLogoImages[i]);
        });
    // The header-logo entries are packed when a header logo is shown, and when
    // a section logo follows them: a reader without them takes the sections'
    // entries for those of the older form and leaves their logos unread.
    const bool headerLogoEntries = HeaderLogoShown() || std::any_of(sectionLogos.begin(), sectionLogos.end(),
                                                                    [](const QByteArray& logo) { return !logo.isEmpty(); });
    writer.AddHeader(PracticeFileHeader(sections, contentKind, gFieldInts[1][0][kHeaderSize], headerLogoEntries));
    writer.AddMember(PractTextPath());
    if (headerLogoEntries) {
        AddPicture(writer, "tmpRL1.bmp", BitmapBytes(gLeftImage));
        AddPicture(writer, "tmpRL2.bmp", BitmapBytes(gRightImage));
    }
    for (int i = 1; i <= sections; ++i) {
        AddPicture(writer, QString("RiLog%1.tth").arg(i), sectionLogos[size_t(i)]);
        writer.AddMember(Placeholder("EmptyLg.tth"));
        writer.AddMember(Placeholder("EmptyRi.tth"));
    }
    return writer.Finish();
}

bool Zip_UnzipOnePractice(const QString& path, int16_t& flex1, int16_t logoHandling, StepErrors errors) {
    ProcTrace trace("Zip_UnzipOnePractice");
    ContainerReader reader(path, MarkerOfPath(path), errors);
    PracticeHeader header;
    // A header or a member count that does not hold up stops the reading
    // before anything is put in place.
    const bool usable = reader.IsOpen() && reader.Step([&] {
        header = ReadPracticeHeader(reader.Header());
        const int n = header.sections;
        const int needed = header.logosOK != 0 ? 4 + (logoHandling == 2 ? 3 * n : 0) : 2 + 3 * n;
        if (reader.InWrittenOrder() && reader.EntryCount() < needed)
            throw RunTimeError(kZipInvalidArchive, "Damaged practice file: too few members");
    });
    flex1 = header.flex1;
    int32_t five = 5;
    SetProgress(five);
    bool whole = usable;
    // Every member step counts: a practice read in part is no practice read.
    const auto step = [&](const std::function<void()>& work) {
        if (!reader.Step(work)) whole = false;
    };
    step([&] {
        const QString practText = PractTextPath();
        if (!RemoveFile(practText))
            throw RunTimeError::PermissionDenied(practText);
    });
    if (!usable) return false;
    const int n = header.sections;
    step([&] {
        reader.StartMembers();
        reader.ExtractNextTo(PractTextPath(), MemberKind::Text, kTextMember);
    });
    // Pictures are read in memory: nothing of them stays in the scratch folder.
    if (header.logosOK != 0) {
        const std::pair<QImage*, QString> headerLogos[] = {{&gLeftImage, "tmpRL1.bmp"}, {&gRightImage, "tmpRL2.bmp"}};
        for (const auto& logo : headerLogos) {
            step([&] {
                const QByteArray picture = reader.ReadNext(MemberKind::Picture, LogoMember(logo.second));
                if (logoHandling != 0) LoadPictureData(picture, *logo.first);
            });
        }
        if (logoHandling != 2) return whole;
        for (int i = 1; i <= n; ++i) {
            step([&] {
                if (!LoadPictureData(reader.ReadNext(MemberKind::Picture, LogoMember(QString("RiLog%1.tth").arg(i))),
                                     gLogoImages[i]))
                    LoadPicture(Placeholder("EmptyLg.tth"), gLogoImages[i]);
            });
            step([&] {
                reader.SkipNext();
                reader.SkipNext();
            });
        }
        return whole;
    }
    if (logoHandling != 0) EmptyHeaderLogos();
    for (int i = 1; i <= n; ++i) {
        step([&] {
            reader.SkipNext();
            reader.SkipNext();
            reader.ReadNextKeepingCopy(SlotWorkingFile(i, "RI"), MemberKind::Picture, kRinkPictureMember);
        });
        SetZipProgress(i, n);
    }
    return whole;
}

}  // namespace pf
