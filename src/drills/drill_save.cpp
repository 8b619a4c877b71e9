#include "drills/drill_save.h"

#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/drill_sequences.h"
#include "core/call_trace.h"
#include "core/globals.h"
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_notices.h"
#include "banks/drill_identity.h"
#include "banks/drill_save_conf.h"
#include "model/bank_tables.h"
#include "drills/sheet_record.h"
#include "model/file_container.h"
#include "model/drill_store.h"
#include "model/drill_text.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "core/run_time_error.h"
#include "platform/zip_archive.h"
#include "model/practice_tables.h"
#include "render/store_slots.h"
#include "render/rink_draw.h"
#include "sheet/description.h"
#include "sheet/rtf_scaling.h"
#include "editor/editor_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace pf {


int32_t gRGBValue = 0;

namespace {

// The colours a system colour index stands for (the standard desktop scheme).
constexpr int32_t kSystemColors[] = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0x000000, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF,
};

int32_t RealColor(int32_t color) {
    if (color >= 0) return color;
    const int index = color & 0xFF;
    if ((uint32_t(color) & 0xFFFFFF00u) == 0x80000000u && index < int(std::size(kSystemColors)))
        return kSystemColors[index];
    return color & 0xFFFFFF;
}

int16_t Flag(bool on) { return on ? -1 : 0; }

}  // namespace

void SplitColor(int32_t color, bool limit, int16_t& red, int16_t& green, int16_t& blue) {
    gRGBValue = RealColor(color);
    const double v = gRGBValue;
    const double b = std::fabs(std::floor(v / 65536));
    const double g = std::fabs(std::floor((v - b * 65536) / 256));
    const double r = std::fabs(std::floor(v - b * 65536 - g * 256));
    auto component = [limit](double c) { return ToInt16(limit && c > 255 ? 255 : c); };
    red = component(r);
    green = component(g);
    blue = component(b);
}

void StoreDisplayedArray(int16_t slot) {
    ProcTrace trace("StoreDisplayedArray");
    CheckSlot(slot);
    const auto& form = TheSheetRecord();
    for (int n = 1; n <= kFieldRows; ++n) {
        if (n == kRowDescription) continue;
        const auto& box = form.tbText[n];
        auto& ints = gFieldInts[slot][n];
        ints[kBoxFontSize] = ToInt16(box.fontSize);
        ints[kTextBold] = Flag(box.bold);
        ints[kTextItalic] = Flag(box.italic);
        ints[kTextUnderline] = Flag(box.underline);
        ints[kBoxBorderStyle] = int16_t(box.borderStyle);
        ints[kBoxMultiLine] = Flag(box.multiLine);
        // The free text is always stored black.
        SplitColor(n == kRowFreeText ? 0 : box.foreColor, true, ints[kTextRed], ints[kTextGreen],
                   ints[kTextBlue]);
        gFieldStrs[slot][n][kBoxFontName] = box.fontName;
        gFieldStrs[slot][n][kFieldText] = box.text;
    }
    if (gDescChanged == 1) {
        QString rich = form.RTF1.textRTF;
        ScaleRTFImages(1.0f, rich);
        gFieldStrs[slot][kRowDescription][kFieldText] = rich;
    }
    if (slot == 1 && gPractHeaderBoxes != 0) {
        for (int b = 1; b <= kHeaderBoxes; ++b) {
            const auto& box = form.HeaderBox[b];
            auto& ints = gHeaderBoxInts[b];
            ints[5] = ToInt16(box.fontSize);
            ints[6] = Flag(box.bold);
            ints[7] = Flag(box.italic);
            ints[8] = Flag(box.underline);
            SplitColor(box.foreColor, false, ints[9], ints[10], ints[11]);
            gHeaderBoxStrs[b][1] = box.fontName;
            gHeaderBoxStrs[b][2] = box.text;
        }
    }
    if (gDebugMode != 0)
        AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, form.VScroll.value,
                     gSheetScrollTop);
    gDescChanged = 0;
}

namespace {

// True when the drill file holds, as its drill text, the working text just written.
bool DrillFileHolds(const QString& drillFile, const QString& workingFile) {
    try {
        QFile working(workingFile);
        if (!working.open(QIODevice::ReadOnly)) return false;
        const QByteArray text = working.readAll();
        ZipArchive zip;
        OpenContainer(zip, drillFile);
        if (zip.NumEntries() < 2) return false;
        return zip.EntryData(zip.GetEntryByIndex(1)) == text;
    } catch (const RunTimeError&) {
        return false;
    }
}

void ShowSaveFailed() {
    MsgBox(Tr("L'exercice n'a pas pu être enregistré. Il reste marqué comme modifié.",
              "The drill could not be saved. It stays marked as modified."),
           vbOKOnly | vbCritical, Tr("Enregistrement", "Save"));
}

void ShowSaveRefused(const QString& french, const QString& english) {
    MsgBox(Tr(french, english), vbOKOnly | vbExclamation, Tr("Enregistrement", "Save"));
}

// The bank's catalogue keeps 60 bytes of a title: a longer one could not be
// told apart from another drill's once it is read back.
bool TitleFitsCatalogue(const QString& title) {
    if (FieldBytes(title) <= kCatalogueFieldBytes) return true;
    ShowSaveRefused(QString("Le titre de l'exercice est trop long : la banque d'exercices en garde %1 caractères "
                            "(moins pour les lettres accentuées). Raccourcissez-le pour enregistrer l'exercice.")
                        .arg(kCatalogueFieldBytes),
                    QString("The drill's title is too long: the drill bank keeps %1 characters of it (fewer for "
                            "accented letters). Shorten it to save the drill.")
                        .arg(kCatalogueFieldBytes));
    return false;
}

// What a save that does not end must give back, whichever way it ends
// (refused, failed or an error raised): a new row and new categories stay out
// of the bank, an existing row and the drill count are as they were.
struct BankSnapshot {
    decltype(gCategories) categories = gCategories;
    int16_t cat1Count = gCat1Count;
    int16_t drillCount = gDrillCount;
    int32_t lastDrillNum = gLastDrillNum;
    int16_t bank = gCurrentBank;
    QString drillCountText = IsBankRow(gCurrentBank) ? gBanks[gCurrentBank][kBankDrillCount] : QString();
    int16_t row = 0;
    DrillIndexRow oldRow{};
    QString newFile;  // the file of a new drill, which no catalogue names unless the save ends
    bool kept = false;
    void Restore() const {
        gCategories = categories;
        gCat1Count = cat1Count;
        gDrillCount = drillCount;
        gLastDrillNum = lastDrillNum;
        if (IsBankRow(bank)) gBanks[bank][kBankDrillCount] = drillCountText;
        if (row > 0 && row < int16_t(gDrillIndex.size())) gDrillIndex[row] = oldRow;
    }
    ~BankSnapshot() {
        if (kept) return;
        Restore();
        if (!newFile.isEmpty()) QFile::remove(newFile);
    }
};

// The next drill-file number of the current bank; a file left by an
// interrupted save is passed over, never written over. Past the top of the
// counter, the lowest number that no file and no row of the bank takes; 0
// when the bank has none left.
int32_t NextDrillFileNumber() {
    const QString folder = BankFolderPath(gCurrentBank);
    QSet<QString> named;
    for (size_t k = 1; k < gDrillIndex.size(); ++k) named.insert(gDrillIndex[k][kIndexFileName].trimmed().toUpper());
    const auto free = [&](int32_t n) {
        return !named.contains(DrillFileName(n).toUpper()) && !QFile::exists(PathNoCase(folder, DrillFileName(n)));
    };
    for (int32_t n = std::max<int32_t>(gLastDrillNum, 0) + 1; n <= kMaxDrillFileNumber; ++n)
        if (free(n)) return n;
    for (int32_t n = 1; n <= std::min(gLastDrillNum, kMaxDrillFileNumber); ++n)
        if (free(n)) return n;
    return 0;
}

// Both categories and a title, and a title the catalogue can hold.
bool SheetNamesTheDrill(int16_t slot) {
    const QString cat1 = gFieldStrs[slot][kRowCategory1][kFieldText].trimmed();
    const QString cat2 = gFieldStrs[slot][kRowCategory2][kFieldText].trimmed();
    const QString title = gFieldStrs[slot][kRowTitle][kFieldText].trimmed();
    if (cat1.isEmpty() || cat2.isEmpty() || title.isEmpty()) {
        MsgBox(Tr("Vous devez choisir deux catégories et un titre.",
                  "You must select 2 categories and enter a title."),
               vbOKCancel | vbExclamation, Tr("Enregistrement", "Save"));
        return false;
    }
    return TitleFitsCatalogue(gFieldStrs[slot][kRowTitle][kFieldText]);
}

// The end mark of the category lists is no category name.
bool CategoriesAreNames(int16_t slot) {
    if (gFieldStrs[slot][kRowCategory1][kFieldText] != kCategoryEnd &&
        gFieldStrs[slot][kRowCategory2][kFieldText] != kCategoryEnd)
        return true;
    ShowSaveRefused(QString("« %1 » marque la fin des listes de catégories et ne peut servir de nom de "
                            "catégorie : l'exercice n'est pas enregistré.")
                        .arg(kCategoryEnd),
                    QString("\"%1\" marks the end of the category lists and cannot be a category name: the "
                            "drill is not saved.")
                        .arg(kCategoryEnd));
    return false;
}

// The row of the drill in the active bank: its own when the bank holds it,
// else a new one with its categories and a free file name, recorded in the
// snapshot so that a save that does not end gives it back; row 0 when the
// category table, the bank or its file numbers are full.
struct DrillRow {
    int16_t row = 0;
    bool exists = false;
};
DrillRow ReserveDrillRow(int16_t slot, bool rowAfterLastFile, BankSnapshot& before) {
    DrillRow r;
    int16_t newKind = 0, number1 = 0, number2 = 0;
    // The cells as they stand: a category added here must be found again by the drill writer.
    CheckDrillExist(gFieldStrs[slot][kRowCategory1][kFieldText], gFieldStrs[slot][kRowCategory2][kFieldText],
                    gFieldStrs[slot][kRowTitle][kFieldText], true, r.row, newKind, number1, number2);
    if (number1 == 0 || number2 == 0) {
        // Never a drill under category number 0.
        ShowSaveRefused("Le tableau des catégories est plein : la nouvelle catégorie ne peut y être ajoutée, "
                        "l'exercice n'est pas enregistré.",
                        "The category table is full: the new category cannot be added, the drill is not saved.");
        return {};
    }
    r.exists = r.row != 0;
    int32_t fileNumber = 0;
    if (!r.exists) {
        r.row = rowAfterLastFile ? int16_t(gLastDrillNum + 1) : ++gDrillCount;
        if (r.row >= int16_t(gDrillIndex.size()) || r.row > kMaxDrillRows) {
            const int most = std::min<int>(int(gDrillIndex.size()) - 1, kMaxDrillRows);
            ShowSaveRefused(QString("Cette banque d'exercices est pleine : elle ne peut contenir plus de %1 "
                                    "exercices avant le prochain démarrage.")
                                .arg(most),
                            QString("This drill bank is full: it cannot hold more than %1 drills before the next "
                                    "start.")
                                .arg(most));
            return {};
        }
        fileNumber = NextDrillFileNumber();
        if (fileNumber == 0) {
            ShowSaveRefused(QString("Cette banque d'exercices n'a plus de numéro de fichier libre : l'exercice n'est "
                                    "pas enregistré. Enregistrez-le dans une autre banque."),
                            QString("This drill bank has no free file number left: the drill is not saved. Save it "
                                    "into another bank."));
            return {};
        }
    }
    before.row = r.row;
    before.oldRow = gDrillIndex[r.row];
    if (r.exists) return r;
    auto& index = gDrillIndex[r.row];
    index[kIndexCategory1] = NumText(int(number1));
    index[kIndexCategory2] = NumText(int(number2));
    index[kIndexTitle] = gFieldStrs[slot][kRowTitle][kFieldText];
    // The counter never goes down: a lower free number leaves it at its top.
    gLastDrillNum = std::max(gLastDrillNum, fileNumber);
    index[kIndexFileName] = DrillFileName(fileNumber);
    before.newFile = PathNoCase(BankFolderPath(gCurrentBank), index[kIndexFileName]);
    return r;
}

// The drill file written and read back; when it does not hold the drill the
// save ends there (the old file, if any, is whole).
bool WriteAndVerifyDrill(int16_t slot, const DrillRow& r) {
    gDrillIndex[r.row][kIndexSequences] = NumText(int(gFieldInts[slot][0][kHeaderSequences]));
    WriteDrill(slot, r.row, 0, DrillTextForm::Drill);
    if (DrillFileHolds(DrillFilePath(r.row, 0), SlotWorkingFile(slot, "Dr"))) return true;
    ShowSaveFailed();
    return false;
}

// The drill file holds every sequence of the drill: none of them is left
// marked as changed, or the next command would warn of a change never lost.
void MarkDrillSaved(int16_t slot) {
    const int sequences = std::clamp<int>(gFieldInts[slot][0][kHeaderSequences], 1, 9);
    for (int s = slot; s < std::min<int>(slot + sequences, kSlotCount); ++s) gSlotModified[s] = 0;
}

// The catalogues, the notices, the bank chosen in the main window again after
// a confirmed save, and the slot no longer modified.
void CommitDrillSave(int16_t slot, const DrillRow& r, bool confirmed, BankSnapshot& before) {
    // The bank's catalogue first, then the drill count: a crash between them
    // leaves the new drill out of a catalogue that still reads.
    SaveDBInfo(gCurrentBank, r.row, 0, gLastDrillNum);
    int16_t code = DbMessageBankChanged;
    if (!r.exists) {
        gBanks[gCurrentBank][kBankDrillCount] = NumText(int(gDrillCount));
        WriteDbAllInfo();
    }
    before.kept = true;
    if (r.exists) MainWindow().dbmessage(code, gCurrentBank);
    SendBankNotice(code, gCurrentBank);
    QCoreApplication::processEvents();
    if (confirmed) ChangeDefaultDB();
    MarkDrillSaved(slot);
    gDescChanged = 0;
}

}  // namespace

bool SaveDrill(int16_t slot, SaveDrillOptions how) {
    ProcTrace trace("SaveDrill");
    CheckSlot(slot);
    if (!SheetNamesTheDrill(slot)) return false;
    if (how.confirm && !DrillSaveConf(slot)) return false;
    if (!BankIndexWritable(gCurrentBank)) {
        ShowSaveRefused("Le catalogue de cette banque d'exercices ne peut être utilisé : l'exercice n'y est pas "
                        "enregistré.",
                        "The catalogue of this drill bank cannot be used: the drill is not saved into it.");
        return false;
    }
    if (how.categoriesFromFirst) {
        int16_t first = slot;
        GoToSeq1(slot, first);
        for (int r = kRowCategory1; r <= kRowCategory2; ++r)
            gFieldStrs[slot][r][kFieldText] = gFieldStrs[first][r][kFieldText];
    }
    if (!CategoriesAreNames(slot)) return false;
    BankSnapshot before;  // gives the bank back unless the save ends
    const DrillRow row = ReserveDrillRow(slot, how.rowAfterLastFile, before);
    if (row.row == 0) return false;
    if (!WriteAndVerifyDrill(slot, row)) return false;
    CommitDrillSave(slot, row, how.confirm, before);
    return true;
}

}  // namespace pf
