#include "drills/template_rules.h"

#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/exchange_header.h"
#include "model/drill_file.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "platform/zip_archive.h"

#include <QFile>

namespace pf {

namespace {

constexpr int16_t kContentDrillTemplateKind = 3;
constexpr int16_t kContentPracticeTemplateKind = 4;

// The kind from a container's header "Content="; no kind when the file does
// not open as a container.
int ContainerKind(const QString& path) {
    int16_t content = 0, count = 0;
    float exportVersion = 0;
    QString practName, date;
    GetImportFileInfo(ContainerHeaderText(path), content, exportVersion, count, practName, date);
    if (content == kContentDrillTemplateKind) return kTemplKindDrill;
    if (content == kContentPracticeTemplateKind) return kTemplKindPractice;
    return kTemplKindNone;
}

}  // namespace

TemplateFileForm FormOfFirstLine(const QString& firstLine) {
    if (firstLine == "Puckforge Drills") return TemplateFileForm::DrillText;
    if (firstLine == "Puckforge Practice") return TemplateFileForm::PracticeText;
    return TemplateFileForm::Container;
}

int TemplateFileKind(const QString& path) {
    try {
        TextLines in = TextLines::FromFile(path);
        // An empty file has no first line: it is no template.
        if (in.AtEnd()) return kTemplKindNone;
        switch (FormOfFirstLine(in.ReadLine())) {
        case TemplateFileForm::DrillText: return kTemplKindDrill;
        case TemplateFileForm::PracticeText: return kTemplKindPractice;
        case TemplateFileForm::Container: return ContainerKind(path);
        }
    } catch (const std::exception&) {
        // An unreadable or huge file is passed over: listed without a kind.
    }
    return kTemplKindNone;
}

bool MadeByNewerVersion(float formatVersion) { return formatVersion > kTemplNewest; }

int16_t CheckedSheetHeight(TextLines& in, float formatVersion) {
    if (formatVersion < kTemplOwnGoals || MadeByNewerVersion(formatVersion)) return 0;
    in.SkipLines(19);
    return in.ReadInt16Line();
}

DrillTemplateText ReadDrillTemplateText(const QString& path) {
    DrillTemplateText found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::FileNotFound(path);
    found.text = DecodeFileText(file.readAll());
    TextLines first(found.text);
    if (!first.AtEnd() && FormOfFirstLine(first.ReadLine()) == TemplateFileForm::DrillText) return found;
    ZipArchive zip;
    OpenContainer(zip, path);
    found.form = TemplateForm::Container;
    found.text = DecodeFileText(zip.EntryData(DrillTextEntry(zip), MemberCap(MemberKind::Text)));
    zip.CloseZip();
    return found;
}

DrillTemplateBody ReadDrillTemplateBody(TextLines& in, float formatVersion, TemplateForm form, int rows) {
    DrillTemplateBody body;
    body.rinkInfo.fill("0");
    body.rows.resize(size_t(rows));
    if (formatVersion < kTemplOldForm) {
        for (int i = 1; i <= 5; ++i) body.rinkInfo[i] = in.ReadLine();
        body.rinkInfo[kInfoRescaleWidth] = "401";
        body.rinkInfo[kInfoRescaleHeight] = "212";
        RequireRinkInfoInRange(body.rinkInfo);
        for (int n = 1; n <= rows; ++n) {
            QString fileText;
            ReadOldTemplateRow(in, n, body.rows[size_t(n - 1)], fileText);
        }
        return body;
    }
    ReadTemplateRinkInfo(in, formatVersion, body.rinkInfo);
    for (int n = 1; n <= rows; ++n) ReadTemplateRow(in, formatVersion, form, body.rows[size_t(n - 1)]);
    return body;
}

TemplateVerdict JudgeDrillTemplate(const QString& path) {
    try {
        const DrillTemplateText found = ReadDrillTemplateText(path);
        TextLines in(found.text);
        const float version = ReadTemplateHeader(in).formatVersion;
        if (MadeByNewerVersion(version)) return TemplateVerdict::Newer;
        ReadDrillTemplateBody(in, version, found.form, kFieldRows);
        return TemplateVerdict::Usable;
    } catch (const std::exception&) {
        // Out of memory included: a text that does not fit is no template.
        return TemplateVerdict::Damaged;
    }
}

}  // namespace pf
