/*
 * Decides what a template file is and whether a drill template can be used. The first line settles
 * text files, the header's content number containers. For a drill template, DrillTemplateTextOf
 * turns bytes into text with a form and kind, ReadDrillTemplate parses that text into a version,
 * body and verdict, and the Judge functions run both and keep the verdict. Lines are consumed in
 * order, so the header must be read before the rink information and that before the rows. The
 * text-fetching functions let exceptions through, while the reading and judging ones turn them
 * into Damaged.
 */
#include "drills/template_rules.h"

#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/exchange_header.h"
#include "model/drill_file.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "platform/folders.h"
#include "platform/zip_archive.h"

#include <QFile>

namespace pf {

namespace {

// These are the header's own numbers, not TemplateKind values, so they must pass through
// KindOfHeader: 3 becomes kind 1 and 4 becomes kind 2.
constexpr int16_t kContentDrillTemplateKind = 3;
constexpr int16_t kContentPracticeTemplateKind = 4;

// The kind from a container's header "Content=" (an empty header when the
// file does not open as a container).
int KindOfHeader(const QString& header) {
    int16_t content = 0, count = 0;
    float exportVersion = 0;
    QString practName, date;
    // Only content is used; the other variables are there because the call needs somewhere to put
    // its results.
    GetImportFileInfo(header, content, exportVersion, count, practName, date);
    if (content == kContentDrillTemplateKind) return kTemplKindDrill;
    if (content == kContentPracticeTemplateKind) return kTemplKindPractice;
    return kTemplKindNone;
}

// The body after the three header lines; raises when the text ends early or a
// number lies outside its range.
DrillTemplateBody ReadBody(TextLines& in, float formatVersion, TemplateForm form, int rows) {
    DrillTemplateBody body;
    // Filled before any reading, so that items a format does not supply still hold a number.
    body.rinkInfo.fill("0");
    body.rows.resize(size_t(rows));
    // The old form stores just five rink items, so the layout size it was drawn for, 401 by 212,
    // is put in by hand.
    if (formatVersion < kTemplOldForm) {
        for (int i = 1; i <= 5; ++i) body.rinkInfo[i] = in.ReadLine();
        body.rinkInfo[kInfoRescaleWidth] = "401";
        body.rinkInfo[kInfoRescaleHeight] = "212";
        // Checked after the two sizes are set, so the array is complete when it is judged.
        RequireRinkInfoInRange(body.rinkInfo);
        for (int n = 1; n <= rows; ++n) {
            QString fileText;
            // The reader counts rows from 1 and the vector from 0, so row 1 lands in rows[0]. It
            // also hands back a file text, which is dropped here.
            ReadOldTemplateRow(in, n, body.rows[size_t(n - 1)], fileText);
        }
        return body;
    }
    ReadTemplateRinkInfo(in, formatVersion, body.rinkInfo);
    for (int n = 1; n <= rows; ++n) ReadTemplateRow(in, formatVersion, form, body.rows[size_t(n - 1)]);
    return body;
}

}  // namespace

QString TemplatesFolder() { return ProgramFolder() + "/Templates"; }

// The match is exact: a marker in other letter case or with a trailing space counts as a
// container.
TemplateFileForm FormOfFirstLine(const QString& firstLine) {
    if (firstLine == kTemplateTextMark) return TemplateFileForm::DrillText;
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
        // The lines read so far served only to rule out the text forms; the header is fetched from
        // the path anew.
        case TemplateFileForm::Container: return KindOfHeader(ContainerHeaderText(path));
        }
    } catch (const std::exception&) {
        // An unreadable or huge file is passed over: listed without a kind.
    }
    return kTemplKindNone;
}

bool MadeByNewerVersion(float formatVersion) { return formatVersion > kTemplNewest; }

int16_t CheckedSheetHeight(TextLines& in, float formatVersion) {
    // Returns before consuming a line when the format has no such item or is refused.
    if (formatVersion < kTemplOwnGoals || MadeByNewerVersion(formatVersion)) return 0;
    in.SkipLines(19);
    return in.ReadInt16Line();
}

ExchangeTemplateRoad RoadOfExchangeVersion(float exportVersion) {
    // Tested first, since a newer version would otherwise pass the comparison below and be taken
    // as Copied.
    if (MadeByNewerVersion(exportVersion)) return ExchangeTemplateRoad::Refused;
    return exportVersion < kTemplNewest ? ExchangeTemplateRoad::Converted : ExchangeTemplateRoad::Copied;
}

DrillTemplateText DrillTemplateTextOf(const QByteArray& bytes, const QString& name) {
    DrillTemplateText found;
    found.text = DecodeFileText(bytes);
    TextLines first(found.text);
    // The text form returns with the struct's defaults, form Text and kind drill. Any other first
    // line, a practice template's included, goes on to be opened as a container.
    if (!first.AtEnd() && FormOfFirstLine(first.ReadLine()) == TemplateFileForm::DrillText) return found;
    ZipArchive zip;
    OpenContainerData(zip, bytes, name);
    found.form = TemplateForm::Container;
    QString header;
    // A failure here leaves the header empty and the drill text is still unpacked, so the caller
    // has to look at kind to tell such a container apart.
    try {
        header = zip.EntryText(HeaderEntry(zip));
    } catch (const std::exception&) {
        // No header: a container the template list counts as no template.
    }
    found.kind = KindOfHeader(header);
    found.text = DecodeFileText(zip.EntryData(DrillTextEntry(zip), MemberCap(MemberKind::Text)));
    zip.CloseZip();
    return found;
}

DrillTemplateText ReadDrillTemplateText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::FileNotFound(path);
    return DrillTemplateTextOf(file.readAll(), path);
}

DrillTemplateReading ReadDrillTemplate(const DrillTemplateText& found, int rows) {
    DrillTemplateReading reading;
    reading.form = found.form;
    try {
        TextLines in(found.text);
        // Lines 1 and 2 are the marker and the writer's version; line 3 the format.
        reading.formatVersion = ReadTemplateHeader(in).formatVersion;
        // The gate comes before the body, whose layout is unknown for a newer format. The caller
        // gets the version and form, with no rows and height 0.
        if (MadeByNewerVersion(reading.formatVersion)) {
            reading.verdict = TemplateVerdict::Newer;
            return reading;
        }
        reading.body = ReadBody(in, reading.formatVersion, found.form, rows);
        // Older formats keep height 0, the same answer CheckedSheetHeight gives for them.
        if (reading.formatVersion >= kTemplOwnGoals)
            reading.sheetHeight = ReadInt16(reading.body.rinkInfo[kInfoTemplateHeight]);
        // Reached only when every read above succeeded. After an exception, the fields filled
        // before it keep their values, so they mean nothing without the verdict.
        reading.verdict = TemplateVerdict::Usable;
    } catch (const std::exception&) {
        // Out of memory included: a text that does not fit is no template.
        reading.verdict = TemplateVerdict::Damaged;
    }
    return reading;
}

TemplateVerdict JudgeDrillTemplate(const QString& path) {
    QFile file(path);
    // A file that does not open is a verdict here, where ReadDrillTemplateText raises.
    if (!file.open(QIODevice::ReadOnly)) return TemplateVerdict::Damaged;
    return JudgeDrillTemplateBytes(file.readAll(), path);
}

TemplateVerdict JudgeDrillTemplateBytes(const QByteArray& bytes, const QString& name) {
    try {
        const DrillTemplateText found = DrillTemplateTextOf(bytes, name);
        // The kind is checked before parsing, so a container whose text would read well is still
        // Damaged if its header does not call it a drill template.
        if (found.kind != kTemplKindDrill) return TemplateVerdict::Damaged;
        return ReadDrillTemplate(found, kFieldRows).verdict;
    } catch (const std::exception&) {
        return TemplateVerdict::Damaged;
    }
}

}  // namespace pf
