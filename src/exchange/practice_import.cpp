/*
 * Brings a practice from an exchange file into the practice sheet and shows it there, not saved.
 * The first line of the file decides the path: the text form is read here line by line, anything
 * else is opened as an archive whose practice member is extracted and loaded. The text readers
 * share one line stream, so each read or skip fixes where the next one starts. Each text section
 * is built as an OldBankDrill and then loaded into the slot of its number. The sheet is cleared
 * before the text is read, so a refusal ends in LeavePracticeImportReview.
 */
#include "exchange/practice_import.h"

#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/busy.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/run_time_error.h"
#include "drills/sheet_display.h"
#include "exchange/drill_import.h"
#include "exchange/exchange_archive.h"
#include "exchange/exchange_header.h"
#include "exchange/import_archive.h"
#include "exchange/import_files.h"
#include "exchange/text_drill_records.h"
#include "model/drill_changes.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/old_drill_bank.h"
#include "model/practice_tables.h"
#include "model/template_size.h"
#include "model/text_lines.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "sheet/description.h"
#include "practice/import_review_buttons.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "practice/practice_save_load.h"
#include "practice/practice_templates.h"
#include "workarea/work_area_redisplay.h"
#include "model/slot_shown.h"

#include <QFileInfo>
#include <memory>

namespace pf {

namespace {

void ShowImported() {
    MsgBox(Tr(QString::fromUtf8("La séance d'entraînement a été importée avec succès.\r(Elle n'a pas été enregistrée)"),
              "The practice has been successfully imported.\r(It has not been saved.)"),
           vbOKOnly, Tr(QString::fromUtf8("Importer une séance"), "Import a practice"));
}

void Refuse(ImportFault fault) { MsgBox(ImportFaultMessage(fault), vbExclamation, ImportReadingErrorTitle()); }

void ShowPracticeReadingError() {
    MsgBox(Tr(QString::fromUtf8("Une erreur s'est produite pendant la lecture de la séance d'entraînement. Elle n'a "
                                "pas été importée."),
              "An error occurred while reading the practice. It has not been imported."),
           vbExclamation, ImportReadingErrorTitle());
}

// --- Versions 2.1 to 4.1 ---

void ReadHeaderBoxes(TextLines& in) {
    ReadHeaderBoxLines(in);
    HeaderPictureItems pictures;
    for (int p = 1; p <= 10; ++p) {
        const QString line = in.ReadLine();
        // Entries 5 and 10 are kept as the text they are; the others are read as numbers and
        // written back as text.
        pictures[p] = p == 5 || p == 10 ? line : NumText(ReadNumber(line));
    }
    // The file gives ten entries only, so the second ten are set to "0".
    for (int p = 11; p <= 20; ++p) pictures[p] = "0";
    TakeHeaderPictures(pictures);
    EmptyHeaderLogos();
}

void SetRink(OldBankDrill& d, const char* g8, const char* g9, const char* g10, const char* g11) {
    d.rinkInfo[8] = g8;
    d.rinkInfo[9] = g9;
    d.rinkInfo[10] = g10;
    d.rinkInfo[11] = g11;
}

void ConvertRink(OldBankDrill& d, float v) {
    const QString& picture = d.rinkInfo[5];
    if (v < 2.5f) {
        if (picture == "RinkColor.bmp" || picture == "RinkBW.bmp") {
            d.rinkInfo[16] = "1";
            SetRink(d, "22", "95", "371", "95");
        } else if (picture == "RinkColor2.bmp" || picture == "RinkBW2.bmp") {
            d.rinkInfo[16] = "2";
            SetRink(d, "22", "96", "371", "96");
        }
        d.rinkInfo[6] = "401";
        d.rinkInfo[7] = "212";
    } else if (v < 2.6f) {
        // A 2.5 record brings its own item 16, and 1 and 2 get the same four values here, unlike
        // before 2.5, where 1 gets 95 in place of 96.
        const double kind = ReadNumber(d.rinkInfo[16]);
        if (kind == 1 || kind == 2) SetRink(d, "22", "96", "371", "96");
    }
}

// Reads section j in the order of the file: field rows, lines, free-line texts (from 3.1),
// objects, object texts, rink items. A block read for the wrong version would shift all that
// follows.
void ReadSection(TextLines& in, int j, float v) {
    auto d = std::make_unique<OldBankDrill>();
    // Items the file does not hold, such as 6 to 20 before 2.5, must read as "0".
    d->rinkInfo.fill(QStringLiteral("0"));
    for (int row = 0; row <= 25; ++row) {
        for (int c = 0; c <= 30; ++c) d->fieldInts[row][c] = in.ReadInt16Line();
        for (int item = 0; item <= 6; ++item) d->fieldStrs[row][item] = item == 4 ? in.ReadLongText() : in.ReadLine();
        for (int c = 1; c <= 5; ++c) d->fieldRules[row][c] = in.ReadInt16Line();
    }
    ReadOldLineRecords(in, *d, false);
    if (v >= 3.1f) ReadOldFreeLineTexts(in, *d);
    // Before 2.6 the first object record in the file is number 5, not 1.
    ReadOldObjectRecords(in, *d, v < 2.6f ? 5 : 1, false);
    ReadOldObjectTexts(in, *d);
    const int items = v < 2.5f ? 5 : 20;
    for (int i = 1; i <= items; ++i) d->rinkInfo[i] = in.ReadLine();
    ConvertRink(*d, v);
    // Section 1 is the practice header and always counts as filled; another section needs both
    // items 16 and 5. Before 2.5 item 16 is at least "0", so the picture name alone decides.
    const bool filled = j == 1 || (!d->rinkInfo[16].isEmpty() && !d->rinkInfo[5].isEmpty());
    if (filled && v < 2.6f) PlaceOldGoals(*d);
    LoadOldDrillIntoSlot(*d, int16_t(j));
    if (j == 1 && v < 4.0f) {
        MakeSingleSequence(j);
        SetSectionSize(j, GetTemplSize(ReadInt16(d->rinkInfo[20])));
    }
    // An unfilled section is loaded all the same, and its header emptied afterwards, since loading
    // first would be undone the other way round.
    if (!filled) EmptySlotHeader(j);
}

// --- The 2.0x form ---

const int kHeaderLayout[26][4] = {
    {}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {150, 10, 500, 16}, {150, 43, 500, 16}, {0, 0, 500, 16},
    {10, 94, 90, 16}, {105, 94, 160, 16}, {275, 94, 200, 16}, {320, 163, 450, 55}, {535, 94, 100, 16},
    {640, 94, 120, 16}, {10, 127, 150, 16}, {165, 127, 150, 16}, {470, 127, 150, 16}, {625, 127, 150, 16},
    {10, 160, 300, 16}, {480, 94, 40, 16}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1},
    {0, 0, 1, 1}, {0, 0, 1, 1}};

// Gives the width and height of field k in a practice section; k must be 1 to 25. Header fields
// take theirs from kHeaderLayout.
void SheetSize(int k, int16_t& width, int16_t& height) {
    static const int sizes[26][2] = {{}, {180, 23}, {180, 23}, {330, 15}, {220, 15}, {130, 25}, {130, 25},
                                     {130, 25}, {130, 25}, {310, 15}, {220, 185}, {100, 10}, {120, 10}, {100, 10},
                                     {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10},
                                     {100, 16}, {80, 16}, {90, 16}, {90, 16}, {10, 10}};
    width = int16_t(sizes[k][0]);
    height = int16_t(sizes[k][1]);
}

// Converts one 2.0x field record into row k of d. Header (j of 1) and section records differ in
// meaning but take the same number of lines, 35 when the text is a single line, so both branches
// must go on reading equally many.
void ReadField20x(TextLines& in, OldBankDrill& d, int j, int k) {
    auto& ints = d.fieldInts[k];
    auto& strs = d.fieldStrs[k];
    const bool header = j == 1;
    in.SkipLines(1);
    const int16_t a = ToInt16(in.ReadNumberLine());
    // The values 0 and 99 both leave the field hidden.
    const bool shown = a != 0 && a != 99;
    ints[3] = ToInt16(StrictNumberLine(in));
    const int16_t top = ToInt16(StrictNumberLine(in));
    ints[4] = header ? top : ToInt16(double(top) - Label20xTopOffset(k));
    ints[5] = std::max<int16_t>(ToInt16(in.ReadNumberLine()), 8);
    for (int c = 9; c <= 11; ++c) ints[c] = ToInt16(StrictNumberLine(in));
    in.SkipLines(2);
    const double boxLeft = StrictNumberLine(in);
    // The header takes its box position from kHeaderLayout further down, so the left and top in
    // the file are only read past.
    if (header) {
        in.ReadLine();
        ints[16] = ToInt16(StrictNumberLine(in));
    } else {
        ints[14] = ToInt16(boxLeft + Box20xLeftOffset(k));
        const QString line = in.ReadLine();
        // Fields 21 to 24 stand at 5 whatever the file says, so their line is not checked to be a
        // number.
        if (k >= 21 && k <= 24) {
            ints[15] = 5;
        } else {
            bool ok = false;
            const double value = line.trimmed().toDouble(&ok);
            if (!ok) throw RunTimeError::TypeMismatch();
            ints[15] = ToInt16(value - Box20xTopOffset(k));
        }
        in.ReadLine();
        ints[16] = k <= 2 || (k >= 5 && k <= 8) || k == 10 ? 10 : k >= 11 && k <= 13 ? 8 : 12;
    }
    for (int c = 20; c <= 22; ++c) ints[c] = ToInt16(StrictNumberLine(in));
    in.SkipLines(12);
    const QString caption = in.ReadLine();
    strs[2] = k == 22 ? QString::fromUtf8("Durée :              Minutes") : caption;
    in.SkipLines(1);
    // These two texts are read by Read20xStreamText, not as one line. Row 10 of the header has
    // been read before row 18, whose text then replaces the one row 10 left.
    const bool stream = (!header && k == 10) || (header && k == 18);
    const QString text = stream ? Read20xStreamText(in) : in.ReadLine();
    // The header's description is written in its row 18.
    if (header && k == 18) d.fieldStrs[10][4] = text;
    else strs[4] = text;
    in.SkipLines(4);

    // The remaining columns are not taken straight from the file but set from the field number,
    // the kind of section and whether the field is shown.
    ints[1] = ints[2] = header ? 0 : (shown ? -1 : 0);
    ints[6] = 1;
    ints[7] = 0;
    ints[8] = k == 5 || k == 10 ? 1 : 0;
    ints[12] = ints[13] = shown && !(header && k == 6) ? -1 : 0;
    ints[17] = header ? 1 : (k >= 5 && k <= 8 ? 1 : 0);
    ints[18] = ints[19] = 0;
    if (header) {
        ints[14] = int16_t(kHeaderLayout[k][0]);
        ints[15] = int16_t(kHeaderLayout[k][1]);
        ints[23] = int16_t(kHeaderLayout[k][2]);
        ints[24] = int16_t(kHeaderLayout[k][3]);
    } else {
        SheetSize(k, ints[23], ints[24]);
    }
    ints[25] = !header && (a == 2 || a == 4 || a == 5) ? 1 : 0;
    ints[26] = k == 10 ? -1 : 0;
    strs[1] = "Comic sans ms";
    strs[3] = "courier new";
    auto& rule = d.fieldRules[k];
    rule.fill(0);
    const bool ruled = header || k == 3 || k == 4 || k == 9 || (k >= 21 && k <= 24);
    if (!ruled) return;
    rule[1] = header ? ints[12] : -1;
    int16_t x1 = ints[14];
    if (!header && k >= 21) x1 = int16_t(k == 21 ? 111 : k == 22 ? 293 : k == 23 ? 510 : 660);
    rule[2] = x1;
    // The rule runs 5 below the box and is as wide as it. Header field 4, laid out as 150, 10,
    // 500, 16, gets y = 10 + 16 + 5 = 31 and runs from x 150 to 650.
    rule[3] = rule[5] = ToInt16(double(ints[15]) + ints[24] + 5);
    rule[4] = ToInt16(double(x1) + ints[23]);
}

}  // namespace

void ImpPract20X(TextLines& in) {
    ProcTrace trace("ImpPract20X");
    in.SkipLines(1);
    const QString title = in.ReadLine();
    in.SkipLines(9);
    const int n = ToInt16(in.ReadNumberLine());
    // Each section goes into the slot of its number, so the count is checked before the template
    // is opened.
    if (n < 1 || n > kMaxImportSections) throw RunTimeError::SubscriptOutOfRange();
    QString templateName = gLastPractTemplate;
    OpenPractTempl(templateName, PractTemplUse::Full);
    gPracticeName = title;
    // All 101 records of 35 lines are read, even those beyond kHeaderBoxes, so that the stream
    // stands at the first section afterwards.
    for (int r = 0; r <= 100; ++r) {
        in.SkipLines(30);
        const QString text = in.ReadLine();
        if (r <= kHeaderBoxes) KeepHeaderBoxText(r, text);
        in.SkipLines(4);
    }
    for (int j = 1; j <= n; ++j) {
        // What the conversion does not write keeps what the clearing or the
        // template gave; the drill comes without a logo and unchanged.
        auto d = std::make_unique<OldBankDrill>(ReadSlot(int16_t(j)));
        d->modified = 0;
        d->logo = QImage();
        for (int k = 1; k <= 25; ++k) {
            d->fieldInts[0][kHeaderContent] = 1;
            ReadField20x(in, *d, j, k);
        }
        Read20xLines(in, *d, 50);
        Read20xObjects(in, *d);
        Place20xRink(*d);
        LoadOldDrillIntoSlot(*d, int16_t(j));
    }
}

bool ImpImportPract_V3(const QString& path) {
    ProcTrace trace("ImpImportPract_V3");
    // Checked before anything is cleared, so a file that is too large leaves the sheet as it was.
    if (QFileInfo(path).size() > kMaxTextImportBytes) {
        Refuse(ImportFault::TooLarge);
        return false;
    }
    HideDrillBox();
    CreateHeaderTables();
    ClearDisplay();
    ClearArrays(1, 30, false);
    try {
        TextLines in = TextLines::FromFile(path);
        in.ReadLine();
        in.ReadLine();
        // Compared as float throughout: a double 4.1 would be greater than 4.1f, and a 4.1 file
        // would be refused as newer.
        const float v = float(in.ReadNumberLine());
        if (v > 4.1f) {
            ShowNewerFileRefusal(true);
            return false;
        }
        if (v < 2.1f) {
            ImpPract20X(in);
        } else {
            in.ReadLine();
            const QString title = in.ReadLine();
            const int n = in.ReadInt16Line();
            if (n < 1 || n > kMaxImportSections) throw RunTimeError::SubscriptOutOfRange();
            in.SkipLines(3);
            // The title replaces the current one only once the section count has been accepted.
            gPracticeName = title;
            UseFullPracticeHeader();
            ReadHeaderBoxes(in);
            for (int j = 1; j <= n; ++j) ReadSection(in, j, v);
            FillSectionHeaders(int16_t(n), false);
        }
    } catch (const std::exception&) {
        // Sections read before the failure stay in their slots; the false result tells the caller
        // to leave the review.
        ShowPracticeReadingError();
        return false;
    }
    ShowSection(1);
    MarkPracticeChanged();
    gPractNeedsTitle = 1;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    PractShowTitle();
    ShowImported();
    return true;
}

void ImpImportPract(const QString& path) {
    ProcTrace trace("ImpImportPract");
    BeginBusy();
    HideDrillBox();
    MainWindow().AreaSetupMode(c_ModePractImport);
    bool imported = false;
    if (IsTextExchangeSignature(FirstLineOf(path))) {
        imported = ImpImportPract_V3(path);
    } else {
        ImportArchive archive;
        int16_t content = 0, n = 0;
        // Stays 4 when the header cannot be read.
        float version = 4;
        QString name, date;
        ImportFault fault = archive.Open(path) ? ImportFault::None : ImportFault::Unreadable;
        if (fault == ImportFault::None) {
            try {
                GetImportFileInfo(archive.Header(), content, version, n, name, date);
            } catch (const RunTimeError&) {
                fault = ImportFault::TooManyItems;
            }
        }
        // The practice file, by its name wherever it stands.
        const int member = archive.MemberNamed("PInf*");
        // Tested before the missing member, so a newer file is refused as newer even if it holds
        // no PInf* member.
        if (fault == ImportFault::None && version > 4.1f) {
            ShowNewerFileRefusal(true);
        } else {
            if (fault == ImportFault::None && member == 0) fault = ImportFault::MissingMember;
            QString extracted;
            if (fault == ImportFault::None) {
                EmptyExchangeFolder();
                fault = archive.ExtractMember(member, ExchangeFolder(), MemberKind::Text, extracted);
            }
            archive.Close();
            if (fault != ImportFault::None) {
                Refuse(fault);
            } else {
                int16_t conversion = 0;
                if (PractLoadPract(0, conversion, extracted)) {
                    gPracticeName = name;
                    ShowSection(1);
                    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
                    PractShowTitle();
                    gPractNeedsTitle = 1;
                    // Comes after loading and redisplay, so that no change mark from them remains.
                    // The text import marks its practice changed instead.
                    MarkPracticeUnchanged();
                    MarkDescriptionUnchanged();
                    ShowImported();
                    imported = true;
                }
            }
        }
    }
    EndBusy();
    // A refused practice ends the review: the practice shown before comes back.
    if (!imported) LeavePracticeImportReview();
}

}  // namespace pf
