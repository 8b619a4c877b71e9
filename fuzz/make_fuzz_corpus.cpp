// Writes the seed corpora of the harnesses into fuzz/corpus/<harness>/ from
// files the program itself writes: drill texts and drill files of drills with
// every kind of record, practice files, the shipped templates and the older
// template forms, settings written by a first run, rich text written by the
// rich-text layer, exchange files and backups also in the order 7-Zip stores
// their entries (sorted by name, "data" among them). Banks of versions before 4 are written in their own layout,
// as those versions wrote them. Run by hand after a format change:
//   build-fuzz/fuzz/make_fuzz_corpus fuzz/corpus
#include "harness_support.h"

#include "app/user_prefs.h"
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "banks/catalogue_io.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "core/error_report.h"
#include "drills/drill_template.h"
#include "exchange/backup_archive.h"
#include "model/drill_file.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/container_password.h"
#include "model/number_text.h"
#include "model/practice_file.h"
#include "model/preference_store.h"
#include "model/practice_tables.h"
#include "practice/practice_index.h"
#include "practice/practice_save_load.h"
#include "practice/practice_table_block.h"
#include "practice/practice_templates.h"
#include "practice/practice_text.h"
#include "model/template_text.h"
#include "platform/folders.h"
#include "platform/picture_files.h"
#include "platform/registry.h"
#include "platform/rich_text.h"
#include "platform/zip_archive.h"
#include "render/rink_options.h"
#include "templates/template_check.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace pf;

namespace {

// Set once by main before any corpus is made; Put builds every seed path from it.
QString outRoot;

// Files one seed under its harness's folder. WriteFile ends the run on failure, so a path is
// printed only once its file exists. Two seeds of one harness with the same name would overwrite
// each other.
void Put(const QString& harness, const QString& name, const QByteArray& bytes) {
    const QString path = outRoot + "/" + harness + "/" + name;
    fuzz::WriteFile(path, bytes);
    std::printf("%s (%lld bytes)\n", qUtf8Printable(path), qlonglong(bytes.size()));
}

// The mode goes in front as a raw byte, not as a digit: WithMode(1, "ab") is the three bytes 01 61
// 62.
QByteArray WithMode(int mode, const QByteArray& bytes) { return QByteArray(1, char(mode)) + bytes; }

// --- Drills ---

void SetLine(int slot, int record, int16_t type, int16_t end, std::initializer_list<int16_t> points) {
    auto& line = gLines[slot][record];
    // Cleared first, so no column of a line drawn earlier in this record survives behind the new
    // end mark.
    line.fill(0);
    line[kLineType] = type;
    line[kLineEndType] = end;
    line[kLineWidth] = 2;
    line[kLineRed] = 200;
    int col = kLineFirstPoint;
    for (int16_t v : points) line[col++] = v;
    // The mark stands right behind the last coordinate: six values put it at kLineFirstPoint + 6,
    // an empty list puts it at kLineFirstPoint itself. The caller keeps the list short enough for
    // the mark to fit in the record.
    line[col] = kEndMark;
}

// Gives the object a box of 16 by 16 whose top left corner is its position: at 120, 90 the box
// ends at 136, 106. textNo names the row of gObjectTexts that belongs to a text object; 0 stands
// for the objects without one.
void SetObject(int slot, int record, int16_t type, int16_t x, int16_t y, int16_t textNo = 0) {
    auto& object = gObjects[slot][record];
    object.fill(0);
    object[kObjType] = type;
    object[kObjX] = object[kObjBoxLeft] = x;
    object[kObjY] = object[kObjBoxTop] = y;
    object[kObjBoxRight] = int16_t(x + 16);
    object[kObjBoxBottom] = int16_t(y + 16);
    object[kObjSize] = 1;
    object[kObjTextNo] = textNo;
}

// A new sheet on the shipped drill template, then a drawing with a line of
// each family, a free-hand stroke, players, a puck, a cone and a text.
void DrawDrill(int first, int sequences) {
    // Fills the slots first to first + sequences - 1, one per sequence, all with the same drawing
    // and a title numbered from 1.
    for (int q = 0; q < sequences; ++q) {
        int16_t slot = int16_t(first + q);
        // The template is opened before anything is set, so that the fields, lines and objects
        // below land on top of it.
        GuardedStep([&] { OpenDrillTempl(slot, "Patron Exerc #2_Couleur.pft", TemplateUse::NewSheet, false); });
        // Each slot of the drill carries the total number of sequences, not its own position.
        gFieldInts[slot][0][kHeaderSequences] = int16_t(sequences);
        gFieldStrs[slot][kRowCategory1][kFieldText] = "Attaque";
        gFieldStrs[slot][kRowCategory2][kFieldText] = "Passes";
        gFieldStrs[slot][kRowTitle][kFieldText] = QString("Triangle %1").arg(q + 1);
        gFieldStrs[slot][kRowDescription][kFieldText] =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
            "\\pard\\f0\\fs20 Patiner \\b fort\\b0\\par\r\n\\cf1 puis passer\\cf0\\par\r\n}\r\n";
        SetLine(slot, 1, 1, 1, {100, 100, 200, 150, 300, 100});
        SetLine(slot, 2, 3, 2, {120, 60, 220, 60});
        SetLine(slot, 3, 7, 0, {50, 50, 80, 20, 110, 50});
        // The free-hand stroke has no points in its line record. They stand as text in
        // gFreeLinePoints under the same record number, so both must use record 4.
        SetLine(slot, 4, 51, 3, {});
        gFreeLinePoints[slot][4] = "10,20,30,40,55.5,60,";
        SetLine(slot, 5, 5, 6, {300, 180, 340, 120});
        SetObject(slot, 3, kObjCircle, 120, 90);
        SetObject(slot, 5, kObjPuck, 310, 210);
        SetObject(slot, 6, kObjCone, 250, 40);
        // Text number 2 ties this object to row 2 of gObjectTexts, where item 0 is the font and
        // item 1 the words.
        SetObject(slot, 7, kObjText, 300, 200, 2);
        gObjectTexts[slot][2][0] = "Arial";
        gObjectTexts[slot][2][1] = "Go!";
    }
}

// The last argument stays false for drills; TemplateCorpora passes true there to get the text of a
// template member.
QString DrillText(int first, bool bankNumbers) { return ComposeDrillText(first, bankNumbers, false); }

// Saves the drill that starts in slot first and reads the file back. Every call writes the same
// path, so the bytes have to be taken before the next call, and the last file written stays there
// for PracticeCorpora to read.
QByteArray DrillFileBytes(int16_t first, bool withLogo) {
    if (withLogo) {
        QImage logo(24, 16, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        // A logo takes both the image and the state "1" in the rink information. The state goes
        // back to "0" after the write, so that texts composed later from this slot don't announce
        // a logo.
        gLogoImages[first] = logo;
        gRinkInfo[first][kInfoLogoState] = "1";
    }
    WriteDrill(first, 0, 1, DrillTextForm::Drill);
    gRinkInfo[first][kInfoLogoState] = "0";
    return fuzz::ReadFile(DrillFilePath(0, 1));
}

// Entries written in the order given, under the container password.
QByteArray ContainerOf(const std::vector<std::pair<QString, QByteArray>>& entries) {
    // The entries keep the caller's order, which is the point of this helper: WriteContainer takes
    // a header and members, while here "data" can stand anywhere among the files.
    const QString file = fuzz::FreshFolder("corpus-container") + "/container.zip";
    ZipArchive zip;
    zip.NewZip(file);
    for (const auto& [name, data] : entries) zip.AppendData(name, data);
    QString password;
    GZP(password);
    // Encryption and password have to be set before WriteZip, which writes the archive with them;
    // the file is read back only after that.
    zip.SetEncryption(1);
    zip.SetPassword(password);
    zip.WriteZip();
    return fuzz::ReadFile(file);
}

// Exchange files of two drills of the slots 1 and 2 in 7-Zip's order: one
// whole, one whose header announces no drill.
void ExchangeCorpora() {
    // Both members are the drill that starts in slot 1, first without and then with a logo. The
    // first is read back before the second call overwrites the file they share.
    const QByteArray first = DrillFileBytes(1, false), second = DrillFileBytes(1, true);
    // In byte order the capital D of "Dr1.tth" comes before the small d of "data", so the header
    // is the last entry and a reader can't count on finding it first. The second header leaves out
    // NumOf altogether.
    for (const auto& [name, header] : {std::pair{"seed_sorted", "Content=1@?@ExportVer=4@?@NumOf=2@?@PractName= @?@"},
                                       std::pair{"seed_sorted_no_count", "Content=1@?@ExportVer=4@?@PractName= @?@"}})
        Put("import_archive", name, ContainerOf({{"Dr1.tth", first}, {"Dr2.tth", second}, {"data", header}}));
}

void DrillCorpora() {
    // Starts from empty slots, so the texts hold only what DrawDrill puts there.
    EmptySlots(0, 20);
    DrawDrill(1, 1);
    const QByteArray one = DrillText(1, false).toUtf8();
    Put("drill_text", "one-sequence", one);
    Put("drill_text", "one-sequence-bank", DrillText(1, true).toUtf8());
    Put("drill_display", "one-sequence", one);
    // Modes 1 to 4 hand over the same drill text and differ only in how it is to be packed:
    // encrypted or not, with or without a logo. Mode 0 stands before a whole drill file.
    Put("drill_file", "text-one-sequence", WithMode(1, one));
    Put("drill_file", "text-with-logo", WithMode(2, one));
    Put("drill_file", "text-unencrypted", WithMode(3, one));
    Put("drill_file", "text-unencrypted-with-logo", WithMode(4, one));
    Put("drill_file", "file-one-sequence", WithMode(0, DrillFileBytes(1, false)));
    Put("drill_file", "file-with-logo", WithMode(0, DrillFileBytes(1, true)));
    // Emptied again before the longer drill, which takes slots 1 to 3, so nothing of the first one
    // is left in them.
    EmptySlots(0, 20);
    DrawDrill(1, 3);
    Put("drill_text", "three-sequences", DrillText(1, false).toUtf8());
    Put("drill_display", "three-sequences", DrillText(1, false).toUtf8());
    Put("drill_file", "file-three-sequences", WithMode(0, DrillFileBytes(1, false)));
    // Runs while slot 1 still starts the three-sequence drill, so that is the drill packed into
    // the exchange files.
    ExchangeCorpora();
}

// --- Templates ---

// The template of slot 1 in the text form of an older format version.
QByteArray OlderTemplate(const QString& version) {
    // The version decides the layout as a number, but is written into the third line exactly as
    // given. The values come from slot 1, which must hold an opened template.
    const float v = version.toFloat();
    QString out = "Puckforge Drills\r\n2.0\r\n" + version + "\r\n";
    auto line = [&out](const QString& s) { out += s + "\r\n"; };
    const auto& info = gRinkInfo[1];
    for (int i = 1; i <= 5; ++i) line(info[i]);
    // The oldest form has no columns 12 and 13 and ends after the field rows, hence its own loop
    // and early return.
    if (v < kTemplOldForm) {
        for (int row = 1; row <= kFieldRows; ++row) {
            const auto& ints = gFieldInts[1][row];
            line(QString::number(ints[1]));
            line(QString::number(ints[2]));
            for (int c = 3; c <= 11; ++c) line(QString::number(ints[c]));
            for (int c = 14; c <= 24; ++c) line(QString::number(ints[c]));
            line(QString::number(ints[25]));
            // One value per line is all this form has, so a text is cut at its first line break; a
            // second line would be read as the next value and shift all that follow.
            for (int s = 1; s <= 4; ++s) line(gFieldStrs[1][row][s].section("\r\n", 0, 0));
            for (int c = 1; c <= 5; ++c) line(QString::number(gFieldRules[1][row][c]));
        }
        return out.toUtf8();
    }
    // Items 1 to 5 are already written above. With a last item of 5 the loop runs not at all, with
    // 20 it adds fifteen lines and with 30 twenty-five.
    const int lastItem = v < kTemplCountedText ? 5 : v < kTemplFullRinkInfo ? 20 : 30;
    for (int i = 6; i <= lastItem; ++i) line(info[i]);
    for (int row = 1; row <= kFieldRows; ++row) {
        for (int c = 1; c <= 27; ++c) line(QString::number(gFieldInts[1][row][c]));
        for (int s = 1; s <= 3; ++s) line(gFieldStrs[1][row][s]);
        const QString text = gFieldStrs[1][row][kFieldText];
        // Before kTemplCountedText a text is a single line and loses what follows its first break.
        // From that version on LongTextLines writes it whole.
        if (v < kTemplCountedText) line(text.section("\r\n", 0, 0));
        else out += LongTextLines(text);
        for (int c = 1; c <= 5; ++c) line(QString::number(gFieldRules[1][row][c]));
    }
    return out.toUtf8();
}

void TemplateCorpora() {
    const QDir shipped(TemplatesFolder());
    int n = 0;
    // Sorted by name, so the numbers given to the shipped templates stay the same from run to run
    // as long as the folder does.
    for (const QString& name : shipped.entryList({"*.pft"}, QDir::Files, QDir::Name)) {
        if (name.startsWith("Fuzz")) continue;
        const QByteArray bytes = fuzz::ReadFile(shipped.filePath(name));
        Put("drill_template", QString("shipped-%1").arg(++n), WithMode(0, bytes));
        // Drops the three opening lines and keeps the next thirty, the rink items, then removes
        // the carriage returns left by splitting at the line feed. The number n was already raised
        // for the seed above, so both seeds of a template share it.
        Put("rink_options", QString("template-%1").arg(n),
            bytes.split('\n').mid(3, 30).join('\n').replace("\r", ""));
    }
    EmptySlots(0, 20);
    int16_t slot = 1;
    // OlderTemplate and ComposeDrillText below both read slot 1, so the template must be open
    // there before either is called.
    GuardedStep([&] { OpenDrillTempl(slot, "Patron Exerc #2_Couleur.pft", TemplateUse::NewSheet, false); });
    for (const QString& version : {"2.0", "2.14", "2.5", "2.6", "4"})
        Put("drill_template", "text-" + version, WithMode(0, OlderTemplate(version)));
    const QByteArray member = ComposeDrillText(1, false, true).toUtf8();
    // An odd mode marks text to be packed as a container member, an even one the text form; adding
    // 2 turns the new sheet into a transfer.
    Put("drill_template", "container-new-sheet", WithMode(1, member));
    Put("drill_template", "container-transfer", WithMode(3, member));
    Put("drill_template", "text-transfer", WithMode(2, OlderTemplate("4")));
}

// --- Practice plans ---

const QDateTime kWhen(QDate(2024, 3, 5), QTime(18, 30, 0));

// A practice from the shipped template with a typed header, the default
// table, and drills of one sequence in sections 2 and 3, a logo on section 3.
void BuildPractice(const QString& title) {
    // ResetPractice empties the practice index, so the list, its count and the next number are set
    // aside and put back. Without this the second practice would be saved into an empty index and
    // the "two-practices" seed would list only one.
    const int16_t count = gPracticeCount, next = gNextPractNum;
    std::vector<PractListRow> list;
    // Runs from 0 up to and including count: row 0 is carried over too, even when the index holds
    // no practice.
    for (int k = 0; k <= count; ++k) list.push_back(PractListAt(k));
    fuzz::ResetPractice();
    for (int k = 0; k <= count; ++k) PractListAt(k) = list[size_t(k)];
    gPracticeCount = count;
    gNextPractNum = next;
    // OpenPractTempl is given a local copy, so gPaths.DefPractTemplate keeps its value whatever
    // the call does with its argument.
    QString name = gPaths.DefPractTemplate;
    GuardedStep([&] { OpenPractTempl(name, PractTemplUse::Full); });
    gHeaderBoxStrs[1][2] = "Séance du mardi";
    gHeaderBoxStrs[2][2] = "Équipe junior";
    // A section's drill lives in the slot of the section's number, so the drills go straight into
    // slots 2 and 3, after the template has been opened.
    DrawDrill(2, 1);
    DrawDrill(3, 1);
    for (int s = 2; s <= 3; ++s) {
        // Section 2 gets content 1 and section 3 content 2; both hold a single sequence.
        gFieldInts[s][0][kHeaderContent] = int16_t(s - 1);
        gFieldInts[s][0][kHeaderSequences] = 1;
        gFieldInts[s][0][kHeaderSize] = 1;
    }
    QImage logo(24, 16, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    // As in DrillFileBytes, the image counts only together with its state "1". Here the state
    // stays set, so the saved practice has a logo.
    gLogoImages[3] = logo;
    gRinkInfo[3][kInfoLogoState] = "1";
    gPracticeName = title;
    // Leaves the practice marked as changed for the save that PracticeCorpora makes next.
    gPracticeChanged = 1;
}

// What an older version wrote in its practice text.
struct OlderLayout {
    QString writtenBy;            // line 2
    bool settings = false;        // lines 8..13
    bool points = false;          // free-hand points
    bool objectTexts = false;     // texts of the text objects
    // The last header picture written, the first object record written (5 leaves out the first
    // four) and the last rink item written.
    int pictures = 10, firstObject = 1, rinkInfo = 20;
};

// The layout of each format the program reads before 4.1.
OlderLayout LayoutOf(const QString& version) {
    // Goes through the practice reader's own version parser rather than toFloat, as versions also
    // come with a decimal comma, like "3,1".
    const float v = PracticeTextVersion(version);
    if (v < 2.5f) return {"2.4", false, false, false, 10, 5, 5};
    // Settings don't simply come in with a version: "4" has them, "4.01" has not and "4.02" has
    // them again. As an example, "2.5" gives no settings and no points, 10 pictures, objects from
    // record 5 and 20 rink items.
    return {"4.0", v == 4.0f || v >= 4.02f, v >= 3.1f, true, v < 4.0f ? 10 : 20, v < 2.6f ? 5 : 1, v < 4.0f ? 20 : 30};
}

// The practice in memory as the practice text of an older format, in the
// layout that version wrote (the program reads them, it writes 4.1).
QByteArray OlderPracticeText(const QString& version) {
    // Writes the practice in memory value by value, one per line. Readers go by position, so a
    // block left out or added by the layout moves everything after it.
    const OlderLayout layout = LayoutOf(version);
    QString out;
    auto line = [&out](const QString& value) { out += value + "\r\n"; };
    auto num = [&line](int value) { line(QString::number(value)); };
    const int n = SectionRecordCount();
    for (const QString& value : {version, layout.writtenBy, FileDate(kWhen), FileTime(kWhen), gPracticeName})
        line(value);
    num(DrillSectionCount());
    num(n);
    if (layout.settings) {
        for (int flag : {gPractHeaderOn, gPractHeaderBoxes, gHeadSectOn}) num(flag);
        for (int i = 0; i < 3; ++i) line(" 0");
    }
    for (int b = 1; b <= kHeaderBoxes; ++b) {
        for (int c = 1; c <= 14; ++c) num(gHeaderBoxInts[b][c]);
        line(gHeaderBoxStrs[b][1]);
        line(gHeaderBoxStrs[b][2]);
        for (int c = 1; c <= 5; ++c) num(gHeaderBoxExtras[b][c]);
    }
    for (int i = 1; i <= layout.pictures; ++i) line(gHeaderPictures[i]);
    for (int s = 1; s <= n; ++s) {
        for (int row = 0; row <= kFieldRows; ++row) {
            for (int c = 0; c < kFieldIntCols; ++c) num(gFieldInts[s][row][c]);
            for (int i = 0; i < kFieldStrItems; ++i)
                if (i == kFieldText) out += LongTextLines(gFieldStrs[s][row][i]);
                else line(gFieldStrs[s][row][i]);
            for (int c = 1; c <= 5; ++c) num(gFieldRules[s][row][c]);
        }
        // Unused records are skipped and each line ends with its own end mark, or at
        // kLineLastWritten if it has none. As no count is written, the further mark after the loop
        // is what closes the list.
        for (int k = 1; k <= kMaxLines; ++k) {
            if (gLines[s][k][kLineType] == 0) continue;
            for (int c = 0; c <= kLineLastWritten; ++c) {
                num(gLines[s][k][c]);
                if (gLines[s][k][c] == kEndMark) break;
            }
        }
        num(kEndMark);
        // Written for every record, used or empty, so that a stroke's points are found by the
        // record's position.
        if (layout.points)
            for (int k = 1; k <= kMaxLines; ++k) out += LongTextLines(gFreeLinePoints[s][k]);
        // Records 1 to 4 are written even when empty, because they are known by their place. Later
        // records are skipped when empty, so only the end mark tells where the list stops.
        for (int k = layout.firstObject; k <= kMaxObjects; ++k) {
            if (k > 4 && gObjects[s][k][kObjType] == 0) continue;
            for (int c = 0; c < kObjectCols; ++c) num(gObjects[s][k][c]);
        }
        num(kEndMark);
        if (layout.objectTexts)
            for (int t = 1; t <= kMaxObjectTexts; ++t)
                for (int i = 0; i < kObjectTextItems; ++i) line(gObjectTexts[s][t][i]);
        for (int i = 1; i <= layout.rinkInfo; ++i) line(gRinkInfo[s][i]);
    }
    return out.toUtf8();
}

void PracticeCorpora() {
    // Has to come first: it sets up the practice index and the default template that BuildPractice
    // opens.
    fuzz::SetUpPractices();
    // Two practices saved as a coach saves them: files, index.
    BuildPractice("Mardi soir");
    PractSavePractice(kContentPractice);
    // Row 1 of the list is the practice just saved, and its item 2 names the file. The text path
    // carries no practice number, so file and text are read before another practice is built and
    // saved.
    const QByteArray file = fuzz::ReadFile(PracticeFilePath(PractListAt(1)[2]));
    const QByteArray text = fuzz::ReadFile(PractTextPath());
    BuildPractice("Jeudi matin");
    PractSavePractice(kContentPractice);
    // Holds both practices because BuildPractice carried the first one's row over its reset.
    Put("practice_index", "two-practices", fuzz::ReadFile(gPaths.PractFilePath));
    Put("practice_index", "shipped-empty", fuzz::ReadFile(PathNoCase(InstalledDataFolder(), "practFil.tth")));
    // An index of a version before 4.01, dates in the user's short form.
    Put("practice_index", "before-4.01",
        "4\r\n\r\n2003-01-01\r\n10:00:00\r\n2\r\n7\r\nLundi\r\nPInf1.tth\r\n3/7/2003\r\n02:05 PM\r\n 4\r\n"
        "Mardi\r\nPInf7.tth\r\n2003-03-11\r\n08:00 AM\r\n 1\r\n");

    // The text of the saved practice through each way in, and older formats.
    for (int way = 0; way < 3; ++way) Put("practice_text", QString("saved-way-%1").arg(way), WithMode(way, text));
    // OlderPracticeText writes whatever practice is in memory, so a freshly built one is put
    // there. It isn't saved, and the index file on disk keeps its two rows.
    BuildPractice("Mardi soir");
    for (const QString& version : {"2.5", "2.6", "3,1", "4", "4.01", "4.02"})
        Put("practice_text", "format-" + QString(version).replace(',', '_'), WithMode(0, OlderPracticeText(version)));
    // These two versions go to a harness of their own and take no mode byte in front.
    for (const QString& version : {"2.1", "2.4"}) Put("old_practice", "format-" + version, OlderPracticeText(version));
    // The practice text as the export in the older text form converts it.
    Put("practice_export", "saved", text);
    for (const QString& version : {"2.4", "3", "3.1", "4"})
        Put("practice_export", "format-" + version, OlderPracticeText(version));
    Put("section_header_defaults", "shipped-fr", fuzz::ReadFile(PathNoCase(InstalledDataFolder(), "PractCorrectFr.tth")));
    Put("section_header_defaults", "shipped-en", fuzz::ReadFile(PathNoCase(InstalledDataFolder(), "PractCorrectEn.tth")));

    // Practice files: the saved file as it lies on the disk, and headers to
    // pack around a text. First byte: how the rest is given (0 the file, 1 a
    // header to pack, 2 the same unencrypted) plus 3 x header only; second
    // byte: sections to pack.
    auto practice = [](int mode, int headerOnly, int sections, const QByteArray& rest) {
        // Modes run from 0 to 2, so the header-only flag can be added as a 3 and split off again:
        // mode 1 with header only gives 4, mode 2 without it stays 2.
        return QByteArray(1, char(mode + 3 * headerOnly)) + char(sections) + rest;
    };
    Put("practice_file", "file-whole", practice(0, 0, 0, file));
    Put("practice_file", "file-header-only", practice(0, 1, 0, file));
    // Announces three sections, the number passed as the section byte of the two seeds below, and
    // serves again as a bare header for exchange_header.
    const QByteArray header = PracticeFileHeader(3, kContentPractice, 1).toUtf8();
    Put("practice_file", "header-three-sections", practice(1, 0, 3, header));
    Put("practice_file", "header-unencrypted", practice(2, 0, 3, header));
    Put("practice_file", "header-template", practice(1, 1, 1, PracticeFileHeader(1, kContentPracticeTemplate, 2).toUtf8()));
    Put("practice_file", "header-older-form", practice(2, 0, 2, "NumOfSections=2@?@"));

    // Practice templates: the shipped ones (text form) opened each way, and a
    // template in container form as the program packs one.
    const QByteArray shipped = fuzz::ReadFile(PractTemplatePath(gPaths.DefPractTemplate));
    // The way of opening is doubled to leave the lowest bit free: 0, 2 and 4 stand before a file
    // as it is, while the 1 used further down stands before a text to pack.
    for (int way = 0; way < 3; ++way) Put("practice_template", QString("shipped-way-%1").arg(way), WithMode(2 * way, shipped));
    // Clears the built practice, so that the template packed below holds only what the shipped
    // template brings.
    fuzz::ResetPractice();
    QString name = gPaths.DefPractTemplate;
    GuardedStep([&] { OpenPractTempl(name, PractTemplUse::Full); });
    gFieldInts[1][0][kHeaderSize] = 2;
    WriteTextFileAtomically(PractTextPath(), ComposePracticeText(TableBlockOfPractice(), kWhen));
    // Read back from disk, so the seed has exactly the bytes the program's own writer produced.
    Put("practice_template", "container-text", WithMode(1, fuzz::ReadFile(PractTextPath())));
    const QString packed = fuzz::FreshFolder("corpus") + "/Fuzz.pft";
    Zip_CreatePractFile(packed, 1, kContentPracticeTemplate);
    Put("practice_template", "container-file", WithMode(0, fuzz::ReadFile(packed)));

    Put("exchange_header", "practice-file", WithMode(0, file));
    // Reads the path DrillFileBytes writes to, so DrillCorpora must have run before. Mode 0 stands
    // before a whole file, mode 1 before a header text.
    Put("exchange_header", "drill-file", WithMode(0, fuzz::ReadFile(DrillFilePath(0, 1))));
    Put("exchange_header", "practice-header", WithMode(1, header));
    Put("exchange_header", "drill-header", WithMode(1, DrillFileHeader(1, false, false, kContentDrill).toUtf8()));
    Put("exchange_header", "export-header",
        WithMode(1, "Content=5@?@ExportVer=4.1@?@NumOf=12@?@PractName=Séance du mardi@?@Date=2024-03-05@?@"));
}

// --- Tips, the uninstaller's files ---

void ProgramFileCorpora() {
    const QByteArray tips = fuzz::ReadFile(PathNoCase(InstalledDataFolder(), "TIPOFDAY.TXT"));
    // The length 2 is needed because the second byte is zero: taken as a C string, the prefix
    // would end before it.
    Put("tip_of_day", "shipped-first-tip", QByteArray("\x01\x00", 2) + tips);
    Put("tip_of_day", "shipped-last-tip", QByteArray("\x7f\x00", 2) + tips);
    Put("tip_of_day", "shipped-never-stored", QByteArray("\x00\x00", 2) + tips);
    Put("uninstaller", "machine-store", WithMode(1, fuzz::ReadFile(MachineStoreFolder() + "/HKEY_LOCAL_MACHINE.reg")));
}

// --- Banks of versions before 4 ---

class OldBankWriter {
public:
    void Line(const QString& text) { out_ += text + "\r\n"; }
    void Num(int v) { Line(QString::number(v)); }
    // Counts the characters first, so the text may hold line breaks: "Ligne un\r\nligne deux" is
    // announced as 20. The break that closes the text is not counted, and an empty text becomes 0
    // and a blank line.
    void Long(const QString& text) {
        Num(int(text.size()));
        out_ += text + "\r\n";
    }
    // Latin-1 gives one byte per character, so the lengths written by Long are byte counts too. In
    // UTF-8 an accented letter would take two bytes and break them.
    QByteArray Bytes() const { return out_.toLatin1(); }

private:
    QString out_;
};

// Version 3.1 and later keep the free-hand points after the lines; the older
// layout has none, and before 2.6 no goal positions.
QByteArray OldBank(const QString& version, int drills) {
    // Both sides are the float nearest to 3.1, so version "3.1" itself passes the comparison.
    const bool freeTexts = version.toFloat() >= 3.1f;
    OldBankWriter w;
    w.Line(version);
    w.Line("Puckforge");
    w.Line("Banque");
    w.Line("");
    w.Num(drills);
    // Matches the two category lists that follow. Each starts with the category, goes on with the
    // names below it and is closed by 99999, as its length is not written.
    w.Num(2);
    for (const QStringList& list : {QStringList{"Attaque", "Passes", "Tirs"}, QStringList{"Défensive", "Un contre un"}}) {
        for (const QString& name : list) w.Line(name);
        w.Line("99999");
    }
    for (int d = 1; d <= drills; ++d) {
        // Twenty rink items: the picture name at 5, 970 at 20, and ten times the position
        // elsewhere.
        for (int i = 1; i <= 20; ++i) w.Line(i == 5 ? "RinkColor.bmp" : i == 20 ? "970" : QString::number(i * 10));
        for (int row = 1; row <= 25; ++row) {
            for (int c = 0; c <= 30; ++c) w.Num(row * 10 + c);
            // Only item 4 is written with its length; the others are plain lines. Rows 1 and 2
            // hold numbers as text, row 3 the title and row 10 a text of two lines.
            for (int item = 0; item <= 6; ++item) {
                if (item != 4) {
                    w.Line(item == 1 ? "Arial" : "");
                    continue;
                }
                w.Long(row == 1 ? "1" : row == 2 ? "2" : row == 3 ? QString("Exercice %1").arg(d)
                                                          : row == 10 ? "Ligne un\r\nligne deux" : "");
            }
            for (int c = 0; c <= 5; ++c) w.Num(c);
        }
        // Two line records, each closed by 9999: a line with two points and one of type 51 without
        // any. The single 9999 after them closes the list.
        for (int v : {1, 1, 2, 0, 0, 0, 100, 100, 200, 150, 9999, 51, 2, 2, 0, 0, 0, 9999}) w.Num(v);
        w.Num(9999);
        // One counted text for each of the fifty line records. The points stand second because the
        // type 51 line is the second record; the pairs of 0 and a blank line are empty texts.
        if (freeTexts) {
            w.Long("");
            w.Long("10,20,30,40,");
            for (int k = 3; k <= 50; ++k) {
                w.Num(0);
                w.Line("");
            }
        }
        // Four objects of 21 numbers each: the type in column 1, 110 in column 10, 1 in column 18
        // and zeros elsewhere. As with the lines, 9999 closes the list.
        for (int type : {12, 13, 1, 11}) {
            for (int c = 0; c <= 20; ++c) w.Num(c == 1 ? type : c == 10 ? 100 + c : c == 18 ? 1 : 0);
        }
        w.Num(9999);
        // Fifty texts of three lines each, the first with a font and a word, the rest blank.
        for (int t = 1; t <= 50; ++t) {
            w.Line(t == 1 ? "Arial" : "");
            w.Line(t == 1 ? "Allez" : "");
            w.Line("");
        }
    }
    return w.Bytes();
}

void OldBankCorpora() {
    Put("old_bank", "version-3.1", OldBank("3.1", 2));
    Put("old_bank", "version-2.6", OldBank("2.6", 1));
    Put("old_bank", "version-2.5", OldBank("2.5", 1));
    // With no drills the file ends after the category lists.
    Put("old_bank", "empty-3.2", OldBank("3.2", 0));
}

// --- Bank catalogues ---

void SaveIntoBank(const QString& cat1, const QString& cat2, const QString& title, int sequences) {
    // Works in slots 31 to 40, so a drill here may have at most ten sequences. The bank to save
    // into must have been chosen and loaded by the caller.
    EmptySlots(31, 40);
    DrawDrill(31, sequences);
    // Replaces the categories and titles DrawDrill gave, in every sequence of the drill.
    for (int s = 31; s < 31 + sequences; ++s) {
        gFieldStrs[s][kRowCategory1][kFieldText] = cat1;
        gFieldStrs[s][kRowCategory2][kFieldText] = cat2;
        gFieldStrs[s][kRowTitle][kFieldText] = title;
    }
    gFieldInts[31][0][kHeaderContent] = 1;
    SaveDrill(31);
}

QByteArray WithCounts(int bank, const QByteArray& catalogue) {
    // Puts the bank's drill count and special count, taken from the table of all banks, before its
    // own catalogue. Each is one byte, so a count has to stay below 256.
    return QByteArray(1, char(ReadInt16(gBanks[bank][kBankDrillCount]))) +
           char(ReadInt16(gBanks[bank][kBankSpecialCount])) + catalogue;
}

void CatalogueCorpora() {
    // A fixed clock keeps the dates in the catalogues the same whenever the seeds are made again.
    // It is taken away at the end of this function.
    SetCatalogueClock([] { return QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)); });
    gLanguage = 1;
    gEditState = c_ModeIdle;
    CreateBankTables();
    gDBListReady = true;
    GetDbAllInfo();
    // Read before the second bank is created, which is what makes it the catalogue of a new
    // library.
    Put("all_banks_catalogue", "new-library", fuzz::ReadFile(AllBanksCataloguePath()));
    CreateBank("Saison 2024");
    // The bank just created is number 2. It is made current and its drills are read before
    // anything is saved into it.
    gCurrentBank = gMainBank = 2;
    GetDBDrillInfo(2, 0);
    // Two drills share a first category and differ in the second, the third differs in both, and
    // one has two sequences.
    SaveIntoBank("Attaque", "Passes", "Triangle", 1);
    SaveIntoBank("Attaque", "Tirs", "Tir du poignet", 2);
    SaveIntoBank("Défensive", "Un contre un", "Écart à la bande", 1);
    Put("all_banks_catalogue", "two-banks-categories", fuzz::ReadFile(AllBanksCataloguePath()));
    Put("bank_catalogue", "three-drills", WithCounts(2, fuzz::ReadFile(BankCataloguePath(2))));
    Put("bank_catalogue", "empty-bank", WithCounts(1, fuzz::ReadFile(BankCataloguePath(1))));
    SetCatalogueClock(nullptr);
}

// --- Backups ---

// Backups of the library the catalogue and practice corpora left: as the
// backup window writes them, and one written without encryption.
void BackupCorpora() {
    const QString file = fuzz::FreshFolder("corpus-backup") + "/backup.pfa";
    const std::pair<const char*, BackupChoice> choices[] = {{"both", BackupChoice::DrillsAndPractices},
                                                             {"drills", BackupChoice::DrillsOnly},
                                                             {"practices", BackupChoice::PracticesOnly}};
    LibraryContent content, both;
    for (const auto& [name, choice] : choices) {
        // A text in return means the backup failed; the run stops rather than keep a seed that is
        // no backup.
        if (!WriteBackupFile(file, choice, &content).isEmpty()) std::abort();
        Put("backup_archive", name, fuzz::ReadFile(file));
        // Every round fills the same content, so the full one is set aside here. After the loop
        // content is what the last choice, practices only, left in it, and the unencrypted backup
        // is built from that.
        if (choice == BackupChoice::DrillsAndPractices) both = content;
    }
    ZipArchive plain;
    plain.NewZip(file);
    // A fixed date in the header, so it doesn't change with the day the seeds are made.
    plain.AppendString("data", ComposeBackupHeader(content.banks, content.practices, QDateTime(QDate(2024, 3, 5), QTime())));
    for (const auto& members : {content.drillMembers, content.practiceMembers})
        for (const ArchiveMember& member : members) plain.AppendData(member.name, fuzz::ReadFile(member.path));
    plain.WriteZip();
    Put("backup_archive", "unencrypted", fuzz::ReadFile(file));
    // The whole backup in 7-Zip's order.
    std::vector<std::pair<QString, QByteArray>> sorted{
        {"data", ComposeBackupHeader(both.banks, both.practices, QDateTime(QDate(2024, 3, 5), QTime())).toUtf8()}};
    for (const auto& members : {both.drillMembers, both.practiceMembers})
        for (const ArchiveMember& member : members) sorted.push_back({member.name, fuzz::ReadFile(member.path)});
    // Compares UTF-8 bytes, so capitals come before small letters and "data" moves from the front
    // to its place among the members.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first.toUtf8() < b.first.toUtf8(); });
    Put("backup_archive", "sorted", ContainerOf(sorted));
}

// --- Settings, rich text, surface options, numbers ---

void SettingsCorpora() {
    GenUserPrefs();
    RegUpdate("HKEY_CURRENT_USER\\Software\\Puckforge\\", "LastRun", "4.17");
    // Taken before the choices below, as they are saved into this same file.
    Put("settings_store", "first-run", fuzz::ReadFile(UserStoreFolder() + "/HKEY_CURRENT_USER.reg"));
    Put("preferences", "first-run", fuzz::ReadFile(UserStoreFolder() + "/HKEY_CURRENT_USER.reg"));
    // A coach's own choices: wider arrow heads, long dashes, surface options kept.
    SaveOnePref("ArrowAngle", 35);
    SaveOnePref("ArrowHeadLength", 14);
    SaveOnePref("DashOnLenght", 6);
    SaveOnePref("DashOffLenght", 3);
    SaveOnePref("UseRinkDefaults", 1);
    SaveOnePref("ShowBlueLines", 1);
    SaveOnePref("PlayingSurface", 2);
    SaveOnePrefStr("LignesColor", "255");
    Put("preferences", "own-choices", fuzz::ReadFile(UserStoreFolder() + "/HKEY_CURRENT_USER.reg"));
    Put("settings_store", "machine", fuzz::ReadFile(MachineStoreFolder() + "/HKEY_LOCAL_MACHINE.reg"));
}

void RichTextCorpora() {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontFamilies({"Arial"});
    bold.setFontPointSize(12);
    QTextCharFormat colour;
    colour.setForeground(QColor(200, 30, 40));
    colour.setFontItalic(true);
    colour.setFontUnderline(true);
    colour.setFontStrikeOut(true);
    colour.setFontFamilies({"Times New Roman"});
    cursor.insertText("Patiner fort ", bold);
    cursor.insertText("puis passer à l'ailier — 2 € ", colour);
    // Holds a three-byte and a four-byte UTF-8 sequence, the latter two units in a QString, then
    // braces and a backslash, which RTF uses for its own syntax and a writer must escape.
    cursor.insertText(QString::fromUtf8("\xe4\xb8\xad\xf0\x9f\x8f\x92 {brace} \\ back"));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    cursor.insertText("Centré\tavec tab");
    // U+2028 breaks the line within the paragraph, unlike insertBlock, which starts a new one.
    cursor.insertText(QString(QChar(0x2028)) + "ligne suivante");
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.insertBlock(right);
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture is registered under its name before it is inserted, so the document finds it in
    // memory and no file is needed.
    document.addResource(QTextDocument::ImageResource, QUrl("seed:1"), picture);
    QTextImageFormat image;
    image.setName("seed:1");
    cursor.insertImage(image);
    Put("rich_text", "formatted", WriteRtf(document).toUtf8());
    QTextDocument plain;
    plain.setPlainText("Une ligne\nune autre");
    Put("rich_text", "plain", WriteRtf(plain).toUtf8());
    // A description that is not RTF at all: no opening brace or control words, just two lines.
    Put("rich_text", "old-plain-description", "Description d'un ancien exercice\r\nsur deux lignes");
}

void RinkOptionCorpora() {
    RinkOptions options;
    Put("rink_options", "defaults", QByteArray(26, '\n') + RinkOptionsText(options).toUtf8());
    options.SmallRink = 0;
    options.RinkBandW = 1;
    options.FullRightLeft = 2;
    // 1.375 is exact in binary, so writing it out and reading it back can't change it by rounding.
    options.xReScale = 1.375f;
    options.PlayingSurface = 2;
    options.LignesAntiJeu = 1;
    options.LignesAntiJeuDistanc = 45;
    options.LignesColor = 0x00FF00;
    Put("rink_options", "half-rink", "12\n30\n602\n318\nRinkBW2.bmp\n401\n212\n22\n96\n371\n96\n0\n0\n0\n0\n5\n0\n0\n0\n970\n0\n0\n0\n0\n0\n0\n" +
                                         RinkOptionsText(options).toUtf8());
    Put("rink_options", "older-form", "12\n30\n602\n318\nRinkColor.bmp\n401\n212\n22\n96\n371\n96\n0\n0\n0\n0\n51\n0\n0\n0\n970\n0\n0\n0\n0\n0\n0\n1.5");
}

void NumberCorpora() {
    // Chosen for edges: 32767 is the largest 16-bit value and -32768.5 lies just past the
    // smallest. The halves 0.5 and 2.5 give 0 and 2 if ties go to even, but 1 and 3 if they go
    // away from zero.
    const char* numbers[] = {" 12", "-3.5", "0.5", "2.5", "3,1", "32767", "-32768.5", "2147483647.5", ".75", "+8",
                             "1e5", "  -0", "4.17", "007", "12abc", "1.5.6", "99999999999999999999"};
    // Seeds are named by position, so "3,1" is n5. A number put in before others renames all that
    // follow.
    int n = 0;
    for (const char* number : numbers) Put("number_text", QString("n%1").arg(++n), number);
    Put("number_text", "setting", SettingNumber(1234.5f).toUtf8());
    Put("number_text", "plain", PlainNumber(-0.0625).toUtf8());
}

// --- Pictures ---

// One picture of the picture harness: the byte that chooses its extension (and
// the format it is written back in), then the file.
QByteArray PicturePiece(int extension, int writtenBack, const QByteArray& file) {
    // The extension takes the low four bits and the format written back the high ones: extension 9
    // and format 1 give 25. The extension must therefore stay below 16.
    return QByteArray(1, char(extension + 16 * writtenBack)) + file;
}

void PictureCorpora() {
    QImage gradient(24, 16, QImage::Format_RGB32);
    // Red and green stay within a byte, at most 230 and 225. The product for blue does not, as 23
    // times 15 is 345, so it is cut to its low byte, here 89.
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x * 10, y * 15, (x * y) & 255));
    // The harness's extensions: bmp 0, png 1, jpg 2, gif 4, psd 5, wbm 7, pcx 8, tif 9.
    const struct {
        const char* name;
        int extension;
        PictureFormat format;
    } kinds[] = {{"tiff", 9, PictureFormat::Tif}, {"psd", 5, PictureFormat::Psd}, {"pcx", 8, PictureFormat::Pcx},
                 {"gif", 4, PictureFormat::Gif},  {"png", 1, PictureFormat::Png}, {"bmp", 0, PictureFormat::Bmp},
                 {"jpeg", 2, PictureFormat::Jpg}, {"wbmp", 7, PictureFormat::Wbmp}};
    const QByteArray separator = "%%picture%%";
    QList<QByteArray> goods;
    for (const auto& kind : kinds) {
        const QByteArray file = EncodePicture(gradient, kind.format);
        // An encoded file that happened to contain the separator would be split in the wrong
        // place, so the run stops instead of writing a misleading seed.
        if (file.isEmpty() || file.contains(separator)) std::abort();
        const int back = int(kind.format);
        // Cut at a quarter, read twice, then cut at a half and the whole file.
        const QByteArray quarter = PicturePiece(kind.extension, back, file.left(file.size() / 4));
        const QByteArray pieces[] = {quarter, quarter, PicturePiece(kind.extension, back, file.left(file.size() / 2)),
                                     PicturePiece(kind.extension, back, file)};
        QByteArray seed;
        // The separator goes between pieces only, so four pieces have three. The first piece is
        // never empty, as it has at least its leading byte.
        for (const QByteArray& piece : pieces) seed += (seed.isEmpty() ? QByteArray() : separator) + piece;
        Put("picture_files", QString("%1-cuts").arg(kind.name), seed);
        // The whole file once more, to be written back in the next format; the remainder by 8
        // brings the number after 7 back to 0.
        goods << PicturePiece(kind.extension, (back + 1) % 8, file);
    }
    // A cut TIFF, then a sound picture of each other kind.
    const QByteArray tiff = EncodePicture(gradient, PictureFormat::Tif);
    QByteArray mixed = PicturePiece(9, 1, tiff.left(tiff.size() / 4));
    // Starts at 1 because entry 0 is the TIFF itself, and takes the psd, pcx, gif and png
    // pictures.
    for (int n = 1; n < 5; ++n) mixed += separator + goods[n];
    Put("picture_files", "cut-tiff-then-others", mixed);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus <corpus folder>\n");
        return 2;
    }
    // Read before SetUpProgram, which is given argc and argv by address and may change them.
    outRoot = QString::fromLocal8Bit(argv[1]);
    fuzz::SetUpProgram(&argc, &argv);
    // The order matters, as all corpora share one program and one scratch library. The practices
    // read a drill file left by the drills, and the backups pack what the practices and the
    // catalogues saved.
    DrillCorpora();
    TemplateCorpora();
    PracticeCorpora();
    ProgramFileCorpora();
    OldBankCorpora();
    CatalogueCorpora();
    BackupCorpora();
    SettingsCorpora();
    RichTextCorpora();
    RinkOptionCorpora();
    NumberCorpora();
    PictureCorpora();
    return 0;
}
