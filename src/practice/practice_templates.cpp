/*
 * Reads a practice template, in text or container form, into a PracticeTemplate and lays that
 * value over the shared practice arrays. ReadPractTemplate picks the form by the file's first line
 * and changes nothing of the practice; ApplyPractTemplate then writes the content and fits the
 * header into the section layout under one PracticeChange. OpenPractTempl joins these steps, but
 * hands a container to PractLoadPract unless the use is Transfer.
 */
#include "practice/practice_templates.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/main_window_state.h"
#include "core/run_time_error.h"
#include "drills/sheet_display.h"
#include "model/drill_store.h"
#include "model/file_container.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/template_size.h"
#include "model/text_lines.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "practice/practice_command_words.h"
#include "practice/practice_save_load.h"
#include "practice/practice_sections.h"
#include "practice/practice_table_block.h"
#include "practice/section_editing.h"
#include "templates/template_pickers.h"
#include "core/text_codec.h"
#include "model/slot_shown.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace pf {

namespace {


// The order of the reads is the file format: 30 integers, 6 strings and 5 rules for each row. The
// reader only moves forward, so one read too many or too few shifts everything after it.
void ReadFieldRows(PracticeTextIn& in, SectionRecord& r, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int c = 1; c <= 30; ++c) r.ints[row][c] = in.Int();
        for (int i = 1; i <= 6; ++i) r.strs[row][i] = in.Line();
        for (int c = 1; c <= 5; ++c) r.rules[row][c] = in.Int();
    }
}

QString MissingTemplateAnswer() {
    MsgBox(Tr("Le dernier patron de séance utilisé est introuvable, cliquez sur OK pour choisir un nouveau patron.",
              "Can't find the last used practice template. Click on OK to choose a different template."),
           vbCritical, Tr("Erreur patron", "Template error"));
    const QString chosen = TemplTransfer("Pract", Tr("Charger un patron de séance", "Load a practice template"),
                                         Tr("- Choisissez le patron de séance d'entraînement à utiliser.",
                                            "- Select the practice template to use."),
                                         Tr("Charger", "Load"));
    QCoreApplication::processEvents();
    // The extension is added to the chosen title. A cancelled choice stays "", which
    // TemplateExists refuses, so the callers stop there.
    return chosen.isEmpty() ? QString() : chosen + ".pft";
}

bool TemplateExists(const QString& name) { return !name.isEmpty() && QFileInfo(PractTemplatePath(name)).isFile(); }

// The first line of the file; "" when it cannot be read, which no form begins with.
QString FirstLine(const QString& path) {
    QFile file(path);
    // An unreadable file gives "", so ReadPractTemplate goes on to try it as a container and
    // reports what that reading answers.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QString line = DecodeFileText(file.readLine(256));
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return line;
}

// A container template brought to the form of a text template.
PracticeTemplate TemplateOfContainer(const LoadedPractice& loaded) {
    const PracticeText& p = loaded.text;
    PracticeTemplate t;
    t.version = p.version;
    t.fromContainer = true;
    t.headerPictures = p.headerPictures;
    t.headerOn = p.headerOn;
    t.headerBoxes = p.headerBoxes;
    t.headSectOn = p.headSectOn;
    // Without a table of its own the template keeps the block PracticeTemplate starts with.
    if (p.hasTable) t.table = p.table;
    if (!p.records.empty()) {
        t.section1 = p.records[0];
        t.section1Code = t.section1.ints[0][kHeaderContent];
        t.section1Size = t.section1.ints[0][kHeaderSize];
        t.section1Height = t.section1.rinkInfo[kInfoTemplateHeight];
    }
    if (p.records.size() >= 2) {
        t.section2 = p.records[1];
        // The section-header rows count as given only when the first of them has a caption.
        // Otherwise ApplyPractTemplateContent leaves section 2's rows as they stand and copies
        // those to the later sections.
        t.hasSectionRows = !t.section2.strs[kRowFirstSectionHeader][kLabelCaption].isEmpty();
    }
    t.boxInts = p.boxInts;
    t.boxStrs = p.boxStrs;
    t.boxExtras = p.boxExtras;
    t.left = loaded.left;
    t.right = loaded.right;
    return t;
}

// With keepTexts the rows take the template's look and its other strings, while the text in
// kFieldText stays the practice's own.
void SetSectionHeaderRows(int s, const SectionRecord& from, bool keepTexts) {
    for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) {
        for (int c = 1; c <= 30; ++c) gFieldInts[s][r][c] = from.ints[r][c];
        for (int i = 1; i <= 6; ++i)
            if (!(keepTexts && i == kFieldText)) gFieldStrs[s][r][i] = from.strs[r][i];
        for (int c = 1; c <= 5; ++c) gFieldRules[s][r][c] = from.rules[r][c];
    }
}

}  // namespace

QString PractTemplatePath(const QString& name) { return PathNoCase(gPaths.TemplatesDir, name); }

PracticeTemplate ParsePracticeTemplateText(const QString& text, bool headerOnly) {
    PracticeTextIn in(text);
    PracticeTemplate t;
    // The first line is the mark that FirstLine has matched; the second is passed over.
    in.Line();
    in.Line();
    // Narrowing to float matters: a file that says 4.1 then equals 4.1f in the tests below, which
    // a double 4.1 would not.
    t.version = float(ReadNumber(in.Line()));
    const float v = t.version;
    // Before version 4.0 there are 10 picture lines, so entries 11 to 20 stay empty, and the
    // section code and header flags keep their starting value of 1.
    for (int i = 1; i <= (v < 4.0f ? 10 : 20); ++i) t.headerPictures[i] = in.Line();
    if (v >= 4.0f) {
        t.section1Code = in.Int();
        t.headerOn = in.Int();
        t.headerBoxes = in.Int();
        t.headSectOn = in.Int();
    }
    if (v >= 4.1f) {
        t.section1Height = in.Line();
        // The height is kept as text for the practice and also read as a number, from which the
        // size class is derived.
        int16_t height = ToInt16(ReadNumber(t.section1Height));
        t.section1Size = GetTemplSize(height);
        ReadPracticeTable(in, t.table, 1);
    }
    ReadFieldRows(in, t.section1, 1, kFieldRows);
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        for (int c = 1; c <= 14; ++c) t.boxInts[b][c] = in.Int();
        t.boxStrs[b][1] = in.Line();
        t.boxStrs[b][2] = in.Line();
        for (int c = 1; c <= 5; ++c) t.boxExtras[b][c] = in.Int();
    }
    if (!headerOnly) {
        ReadFieldRows(in, t.section2, kRowFirstSectionHeader, kRowLastSectionHeader);
        t.hasSectionRows = true;
        // Lines after the section-header rows are not read, such as the one naming a drill
        // template that the shipped templates of the previous version end with.
    }
    return t;
}

// The out value is assigned only after a reading has succeeded, so a failure leaves the caller's
// template as it was.
bool ReadPractTemplate(const QString& name, bool headerOnly, PracticeTemplate& out) {
    ProcTrace trace("ReadPractTemplate");
    const QString path = PractTemplatePath(name);
    try {
        if (FirstLine(path) == kPracticeTemplateMark) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) throw RunTimeError::FileNotFound(path);
            out = ParsePracticeTemplateText(DecodeFileText(file.readAll()), headerOnly);
            return true;
        }
    } catch (const PracticeTextError&) {
        ShowReadFailure(ReadResult::Unreadable);
        return false;
    } catch (const RunTimeError&) {
        ShowReadFailure(ReadResult::Unreadable);
        return false;
    }
    // A damaged container is told by the message below alone.
    const QuietReading quiet;
    LoadedPractice loaded;
    const ReadResult result = ReadPracticeContainer(path, false, loaded);
    if (result != ReadResult::Ok) {
        ShowReadFailure(result);
        return false;
    }
    out = TemplateOfContainer(loaded);
    return true;
}

void ApplyPractTemplateContent(const PracticeTemplate& t, PractTemplUse use) {
    const bool full = use == PractTemplUse::Full;
    const bool keepTexts = use == PractTemplUse::Transfer;
    // Only Full starts from cleared arrays. The other uses write over what the practice holds, and
    // Transfer relies on the old texts still being there.
    if (full) {
        ClearDisplay();
        ClearArrays(1, kMaxSections, true);
        CreateHeaderTables();
    }
    UseTableBlock(t.table);
    TakeHeaderPictures(t.headerPictures);
    // A text template brings no logos, so both sides fall back to entry 5 of gMiscImageList, as
    // does a side that a container leaves out.
    SetHeaderLogos(t.left.value_or(gMiscImageList[5]), t.right.value_or(gMiscImageList[5]));
    SetPracticeHeaderFlags({t.headerOn, t.headerBoxes, t.headSectOn});
    // A container's record is complete and can be applied whole. A text template fills only the
    // field rows, and a transfer must spare the texts, so both go row by row.
    if (t.fromContainer && !keepTexts) {
        ApplySectionRecord(t.section1, 1);
    } else {
        for (int row = 1; row <= kFieldRows; ++row) {
            // A field that was hidden and that the template shows starts empty, so old text does
            // not suddenly appear. This test must come before the integers are copied, because the
            // copy overwrites the old visibility.
            if (keepTexts && gFieldInts[1][row][kBoxVisible] == 0 && t.section1.ints[row][kBoxVisible] != 0)
                gFieldStrs[1][row][kFieldText].clear();
            for (int c = 1; c <= 30; ++c) gFieldInts[1][row][c] = t.section1.ints[row][c];
            for (int i = 1; i <= 6; ++i)
                if (!(keepTexts && i == kFieldText)) gFieldStrs[1][row][i] = t.section1.strs[row][i];
            for (int c = 1; c <= 5; ++c) gFieldRules[1][row][c] = t.section1.rules[row][c];
        }
    }
    // A text template older than 4.1 has no height, so its size class is the starting value 1 and
    // the practice's height text is left alone.
    gFieldInts[1][0][kHeaderSize] = t.section1Size;
    if (!t.section1Height.isEmpty()) gRinkInfo[1][kInfoTemplateHeight] = t.section1Height;
    TakeHeaderBoxes(t.boxInts, t.boxStrs, t.boxExtras, keepTexts);
    if (use == PractTemplUse::HeaderOnly) return;
    if (t.hasSectionRows) SetSectionHeaderRows(2, t.section2, keepTexts);
    // Sections from 3 on take their rows from section 2, which must therefore be set first. With
    // keepTexts each section still keeps its own texts.
    for (int s = 3; s <= kMaxSections; ++s)
        for (int r = kRowFirstSectionHeader; r <= kRowLastSectionHeader; ++r) {
            for (int c = 1; c <= 30; ++c) gFieldInts[s][r][c] = gFieldInts[2][r][c];
            for (int i = 1; i <= 6; ++i)
                if (!(keepTexts && i == kFieldText)) gFieldStrs[s][r][i] = gFieldStrs[2][r][i];
            for (int c = 1; c <= 5; ++c) gFieldRules[s][r][c] = gFieldRules[2][r][c];
        }
}

bool ApplyPractTemplate(const PracticeTemplate& t, PractTemplUse use) {
    ProcTrace trace("ApplyPractTemplate");
    const CommandWords words = PracticeTemplateWords();
    // The change is opened before any content is written, since a refusal further down must leave
    // the practice as it was.
    PracticeChange change(words);
    ApplyPractTemplateContent(t, use);
    SectionLayout& layout = change.Layout();
    std::vector<int16_t> codes{t.section1Code};
    // Size class 4 is the page-sized header: the list becomes section 1's own code and two covered
    // sections, three in all.
    if (t.section1Size == 4) codes.insert(codes.end(), {kSectCovered, kSectCovered});
    // Sections that a page-sized header took before stay empty under a smaller one.
    std::vector<SectionBlock> header{HeaderBlock(codes, true)};
    // If the old header spanned 3 sections and the new one takes 1, the loop runs for offsets 1
    // and 2 and adds two empty sections, so the sections after them do not move.
    for (int16_t o = int16_t(codes.size()); o < layout.Block(0).span; ++o) header.push_back(GapBlock(kSectEmpty));
    if (!layout.Replace(0, 0, header)) return change.Refuse(words.noRoom);
    change.Write();
    // A section now under the header cannot stay current. With three codes, sections 2 and 3 give
    // way to section 1, while section 4 stays.
    if (gCurrentSection > 1 && gCurrentSection <= int16_t(codes.size())) ShowSection(1);
    if (!change.Keep(ShownSection::NotYetShown)) return false;
    ApplyPracticeTable();
    return true;
}

// Unlike OpenPractTempl, this does not record the template in gLastPractTemplate. The caller's
// name is still replaced when another template is picked.
void OpenPractTempl_v3(QString& name, PractTemplUse use) {
    ProcTrace trace("OpenPractTempl_v3");
    if (!TemplateExists(name)) name = MissingTemplateAnswer();
    if (!TemplateExists(name)) return;
    PracticeTemplate t;
    if (!ReadPractTemplate(name, use == PractTemplUse::HeaderOnly, t)) return;
    ApplyPractTemplate(t, use);
}

void OpenPractTempl(QString& name, PractTemplUse use) {
    ProcTrace trace("OpenPractTempl");
    if (!TemplateExists(name)) name = MissingTemplateAnswer();
    // A template chosen in the picker that is gone as well is not read.
    if (!TemplateExists(name)) return;
    const bool textForm = FirstLine(PractTemplatePath(name)) == kPracticeTemplateMark;
    const bool headerOnly = use == PractTemplUse::HeaderOnly;
    // A transfer takes this path even for a container, because ApplyPractTemplateContent is where
    // the practice's texts are spared.
    if (textForm || use == PractTemplUse::Transfer) {
        PracticeTemplate t;
        if (!ReadPractTemplate(name, headerOnly, t)) return;
        ApplyPractTemplate(t, use);
    } else {
        const QuietReading quiet;  // a damaged container is told by the load's message alone
        int16_t conversion = 0;
        if (!PractLoadPract(0, conversion, PractTemplatePath(name), {.headerOnly = headerOnly})) return;
    }
    if (gEditState == c_ModePractice) gLastPractTemplate = name;
    ApplyPracticeTable();
}

QString GetPractHeader() {
    ProcTrace trace("GetPractHeader");
    const QString chosen = TemplTransfer("Pract", Tr("Charger un entête de séance", "Load a practice header section"),
                                         Tr("- Choisissez l'entête de séance d'entraînement que vous désirez charger "
                                            "à partir d'un de ces patrons de séance.",
                                            "- Select the practice header that you want to load from one of these "
                                            "practice plan templates."),
                                         Tr("Charger", "Load"));
    QCoreApplication::processEvents();
    return chosen;
}

int16_t GetPractHeaderSize(const QString& name) {
    ProcTrace trace("GetPractHeaderSize");
    const QString path = PractTemplatePath(name);
    if (FirstLine(path) != kPracticeTemplateMark) {
        // A container states its size class in its header text, so nothing else of it is read
        // here; a 0 becomes 1.
        const int16_t size = HeaderNumberItem(ContainerHeaderText(path), "HeaderSize=", 1);
        return size == 0 ? 1 : size;
    }
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        TextLines in(DecodeFileText(file.readAll()));
        in.SkipLines(2);
        const float v = float(in.ReadNumberLine());
        if (v < 4.1f) return 1;
        // The text form keeps its header's height before the table.
        in.SkipLines(20 + 4);
        const int16_t size = GetTemplSize(in.ReadInt16Line());
        return size == 0 ? 1 : size;
    } catch (const RunTimeError&) {
        return 1;  // a template that ends before its header's height has none
    }
}

bool PractTemplateReadable(const QString& name) {
    if (!TemplateExists(name)) return true;
    // The template is read in full, section-header rows included, and thrown away; only the answer
    // and any message shown matter.
    PracticeTemplate unused;
    return ReadPractTemplate(name, false, unused);
}

}  // namespace pf
