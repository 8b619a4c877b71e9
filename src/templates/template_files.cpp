/*
 * Names, renames, composes and imports template files. Each import ends in a whole-file save to
 * the target, made only after the content has been judged or parsed, so a refused source is not
 * written. Older drill forms go through a drill slot: a reader fills the slot,
 * ComposeDrillTemplateText turns its global arrays into the text form, and EnterDrillTemplate
 * judges and saves that text. Practice templates are parsed as a check, then saved as their own
 * bytes or as text under a new header.
 */
#include "templates/template_files.h"

#include "core/call_trace.h"
#include "drills/template_rules.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/template_text.h"
#include "model/text_lines.h"
#include "model/text_out.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "practice/practice_save_load.h"
#include "practice/practice_templates.h"
#include "templates/template_check.h"

#include <QFile>
#include <QFileInfo>


namespace pf {

namespace {

void ReadRuleColumns(TextLines& in, std::array<int16_t, kFieldRuleCols>& rules) {
    for (int c = kRuleVisible; c <= kRuleY2; ++c) rules[c] = in.ReadInt16Line();
}

// The label's font size as the text form keeps it: its value and one half, with
// a point in every locale, so that it reads back as written.
QString HalfUp(int16_t size) { return QString::number(size) + ".5"; }

}  // namespace

// Refuses blank names, the directory names "." and "..", control characters and the characters
// Windows forbids in file names. The trimming serves the blank test alone: a name with outer
// spaces passes and keeps them.
bool TemplateNameAllowed(const QString& name) {
    if (name.trimmed().isEmpty() || name == "." || name == "..") return false;
    for (const QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127) return false;
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) return false;
    }
    return true;
}

QString TemplateFilePath(const QString& name) { return TemplatesFolder() + "/" + name + ".pft"; }

// A name of 10 characters gets 27 spaces, so the kind word starts at column 37, counted from 0.
// For a longer name the difference is negative and abs() keeps it a valid count: 40 characters get
// 3 spaces.
QString TemplateManagerRow(const QString& name, const QString& kindWord, int row) {
    return name + QString(std::abs(37 - int(name.size())), QChar(' ')) + kindWord + QString(50, QChar(' ')) + " " +
           QString::number(row);
}

bool RenameTemplateFile(const QString& oldName, const QString& newName) {
    ProcTrace trace("RenameTemplateFile");
    const QString from = PathNoCase(TemplatesFolder(), oldName + ".pft");
    if (!QFileInfo(from).isFile()) return false;
    const QString to = TemplatesFolder() + "/" + newName + ".pft";
    if (from == to) return true;
    // Each rename replaces what it lands on whole or not at all; a template of the
    // new name in another letter case is replaced first, then takes the case typed.
    const auto rename = [](const QString& a, const QString& b) { return RenameEntry(a, b); };
    QString source = from;
    const QString existing = PathNoCase(TemplatesFolder(), newName + ".pft");
    // Renaming A to Power while POWER.pft exists goes from A.pft to POWER.pft, then to Power.pft.
    // If the file found is the source itself, only the letter case changes and the last rename is
    // enough. When the second rename fails, the template stays under the existing file's name and
    // false is returned.
    if (QFileInfo(existing).isFile() && existing != from && existing != to) {
        if (!rename(from, existing)) return false;
        source = existing;
    }
    return rename(source, to);
}

// The order of the lines is the format: three header lines, the rink items, then for each field 27
// integers, the font names, the long text and the rule columns. A line added or moved here puts
// the reading of everything after it out of step.
QString ComposeDrillTemplateText(int16_t slot) {
    CheckSlot(slot);
    TextOut out;
    out.Plain(kTemplateTextMark);
    out.Plain("4.17");
    out.Plain("4.1");
    for (int i = 1; i <= kRinkInfoItems; ++i) out.Plain(gRinkInfo[slot][i]);
    for (int n = 1; n <= kFieldRows; ++n) {
        const auto& ints = gFieldInts[slot][n];
        for (int c = 1; c <= 27; ++c) {
            if (c == kLabelFontSize) out.Plain(HalfUp(ints[c]));
            else out.Int(ints[c]);
        }
        for (int s = kLabelFontName; s <= kBoxFontName; ++s) out.Plain(gFieldStrs[slot][n][s]);
        out.Long(gFieldStrs[slot][n][kFieldText]);
        for (int c = kRuleVisible; c <= kRuleY2; ++c) out.Int(gFieldRules[slot][n][c]);
    }
    return out.Text();
}

TemplateEntry EnterDrillTemplate(const QByteArray& bytes, const QString& target) {
    ProcTrace trace("EnterDrillTemplate");
    switch (JudgeDrillTemplateBytes(bytes, target)) {
    case TemplateVerdict::Usable: break;
    case TemplateVerdict::Newer: return TemplateEntry::Newer;
    case TemplateVerdict::Damaged: return TemplateEntry::Unreadable;
    }
    return SaveWholeFile(target, bytes) ? TemplateEntry::Written : TemplateEntry::NotWritten;
}

TemplateEntry EnterPracticeTemplate(const QString& member, const QString& target) {
    ProcTrace trace("EnterPracticeTemplate");
    QFile file(member);
    if (!file.open(QIODevice::ReadOnly)) return TemplateEntry::NotWritten;
    const QByteArray bytes = file.readAll();
    file.close();
    if (TemplateFileKind(member) != kTemplKindPractice) return TemplateEntry::Unreadable;
    // The practice loader reads a container template as it reads a practice
    // file; a damaged one is told here, by the import, not by the reader.
    const QuietReading quiet;
    LoadedPractice loaded;
    // Read for the verdict alone; loaded is dropped, and the file's own bytes are saved unchanged.
    switch (ReadPracticeContainer(member, false, loaded)) {
    case ReadResult::Ok: break;
    case ReadResult::Newer: return TemplateEntry::Newer;
    case ReadResult::Unreadable: return TemplateEntry::Unreadable;
    }
    return SaveWholeFile(target, bytes) ? TemplateEntry::Written : TemplateEntry::NotWritten;
}

TemplateEntry WriteDrillTemplateFile(int16_t slot, const QString& path) {
    ProcTrace trace("WriteDrillTemplateFile");
    return EnterDrillTemplate(ComposeDrillTemplateText(slot).toUtf8(), path);
}

// Differs from the text exchange form in its lines per field: 30 integers instead of 27, and two
// more strings after the field text. A skipped line would shift every later value.
void ReadOlderTemplateMember(TextLines& in, float exportVersion, int16_t slot) {
    ProcTrace trace("ReadOlderTemplateMember");
    ReadIntoSlot(slot, [&](SlotRecord& drill) {
        auto& info = drill.rinkInfo;
        for (int i = 1; i <= 4; ++i) info[i] = NumericItemText(in.ReadLine());
        for (int i = 5; i <= kRinkInfoItems; ++i) info[i] = in.ReadLine();
        for (int n = 1; n <= kFieldRows; ++n) {
            for (int c = 1; c <= 30; ++c) drill.fieldInts[n][c] = in.ReadInt16Line();
            auto& strs = drill.fieldStrs[n];
            for (int s = kLabelFontName; s <= kBoxFontName; ++s) strs[s] = in.ReadLine();
            // Exports before kTemplCountedText hold the field text on a single line; later ones
            // need ReadLongText.
            strs[kFieldText] = exportVersion < kTemplCountedText ? in.ReadLine() : in.ReadLongText();
            strs[5] = in.ReadLine();
            strs[6] = in.ReadLine();
            ReadRuleColumns(in, drill.fieldRules[n]);
        }
    });
}

void ReadTextExchangeTemplate(TextLines& in, float version, int16_t slot) {
    ProcTrace trace("ReadTextExchangeTemplate");
    ReadIntoSlot(slot, [&](SlotRecord& drill) {
        // These three lines are not kept, but they must be consumed for the reads below to start
        // at the right place.
        for (int line = 10; line <= 12; ++line) in.ReadLine();
        auto& info = drill.rinkInfo;
        for (int i = 1; i <= 4; ++i) info[i] = NumericItemText(in.ReadLine());
        info[kInfoSurfacePicture] = in.ReadLine();
        if (version >= kTemplCountedText) {
            for (int i = 6; i <= 20; ++i) info[i] = in.ReadLine();
            if (version < kTemplOwnGoals) {
                info[kInfoLeftGoalX] = "22";
                info[kInfoLeftGoalY] = "96";
                info[kInfoRightGoalX] = "371";
                info[kInfoRightGoalY] = "96";
            }
        } else {
            // In this older form no lines are read for items 6 to 20; fixed values are set
            // instead, and the next line read belongs to the fields.
            info[kInfoRescaleWidth] = "401";
            info[kInfoRescaleHeight] = "212";
            ApplyOldPictureDefaults(info);
            info[kInfoTemplateHeight] = "0";
        }
        for (int n = 1; n <= kFieldRows; ++n) {
            for (int c = 1; c <= 27; ++c) drill.fieldInts[n][c] = in.ReadInt16Line();
            auto& strs = drill.fieldStrs[n];
            for (int s = kLabelFontName; s <= kBoxFontName; ++s) strs[s] = in.ReadLine();
            strs[kFieldText] = version < kTemplCountedText ? in.ReadLine() : in.ReadLongText();
            ReadRuleColumns(in, drill.fieldRules[n]);
        }
    });
}

namespace {

// The older form read into the slot by `read`, then offered as the text form.
template <typename Read>
TemplateEntry Convert(int16_t slot, const QString& target, Read read) {
    // Only the reading is guarded: its failure becomes SourceUnread, while the writing below
    // returns its own verdict. The slot serves as working space, so the caller must not need its
    // former drill.
    try {
        read();
    } catch (const std::exception&) {
        return TemplateEntry::SourceUnread;
    }
    return WriteDrillTemplateFile(slot, target);
}

}  // namespace

TemplateEntry ConvertOlderTemplateMember(TextLines& in, float exportVersion, int16_t slot, const QString& target) {
    return Convert(slot, target, [&] { ReadOlderTemplateMember(in, exportVersion, slot); });
}

TemplateEntry ConvertTextExchangeTemplate(TextLines& in, float version, int16_t slot, const QString& target) {
    return Convert(slot, target, [&] { ReadTextExchangeTemplate(in, version, slot); });
}

TemplateEntry ImpPract_pre41(const QString& source, const QString& target) {
    ProcTrace trace("ImpPract_pre41");
    // 20 picture lines, 4 single lines, 25 fields and 36 header boxes of 41 and
    // 21 lines, then the five section-header fields.
    constexpr int kMemberLines = 20 + 4 + 25 * 41 + 36 * 21 + 5 * 41;
    // 24 + 1025 + 756 + 205 = 2010; the copy loop has no other measure of where the template ends.
    static_assert(kMemberLines == 2010);
    QString text = QStringLiteral("Puckforge Practice\r\n4.17\r\n4.02\r\n");
    try {
        TextLines in = TextLines::FromFile(source);
        for (int k = 0; k < kMemberLines; ++k) {
            // A source with fewer lines is given up; lines beyond the 2010 are ignored.
            if (in.AtEnd()) return TemplateEntry::SourceUnread;
            text += in.ReadLine() + "\r\n";
        }
    } catch (const std::exception&) {
        return TemplateEntry::SourceUnread;
    }
    // The practice loader reads the text form as it stands.
    try {
        // Called for its exceptions only: the result is unused and the text itself is saved.
        ParsePracticeTemplateText(text, false);
    } catch (const PracticeTextError&) {
        return TemplateEntry::Unreadable;
    } catch (const std::exception&) {
        return TemplateEntry::Unreadable;
    }
    return SaveWholeFile(target, text.toUtf8()) ? TemplateEntry::Written : TemplateEntry::NotWritten;
}

}  // namespace pf
