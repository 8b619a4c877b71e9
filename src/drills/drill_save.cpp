#include "drills/drill_save.h"

#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "model/drill_sequences.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/error_report.h"
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_notices.h"
#include "banks/drill_identity.h"
#include "banks/drill_save_conf.h"
#include "model/bank_tables.h"
#include "platform/file_save.h"
#include "drills/sheet_record.h"
#include "model/drill_file.h"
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
#include <QDir>
#include <QSet>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace pf {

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
    const double v = RealColor(color);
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
            HeaderBoxLook look{.size = ToInt16(box.fontSize),
                               .bold = Flag(box.bold),
                               .italic = Flag(box.italic),
                               .underline = Flag(box.underline),
                               .fontName = box.fontName};
            SplitColor(box.foreColor, false, look.red, look.green, look.blue);
            KeepHeaderBoxLook(b, look);
            KeepHeaderBoxText(b, box.text);
        }
    }
    if (gDebugMode != 0)
        AddDebugLine(gEditState, gWorkAreaSlot, gCurrentSection, form.VScroll.value,
                     gSheetScrollTop);
    MarkDescriptionUnchanged();
}

namespace {

// True when the drill file holds, as its drill text, the text just written:
// the file opens whole, and its directory gives the text's size and the CRC-32
// that libzip took of the data it packed, so the text is not unpacked again
// (it is when the directory gives no CRC).
bool DrillFileHolds(const QString& drillFile, const QByteArray& text) {
    try {
        ZipArchive zip;
        OpenContainer(zip, drillFile);
        const ZipEntry entry = DrillTextEntry(zip);
        const ZipArchive::Stated stated = zip.EntryStated(entry);
        if (stated.size != text.size()) return false;
        if (stated.crc != 0)
            return stated.crc == crc32(0, reinterpret_cast<const Bytef*>(text.constData()), uInt(text.size()));
        return zip.EntryData(entry) == text;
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

using CategoryTable = std::remove_reference_t<decltype(gCategories)>;

// The bank as it stood before drills were saved into it, to give back when
// the save does not end: new rows and new categories out of the bank, the
// rows written over and the counts as they were, the new drill files removed
// (no catalogue names them).
struct BankSnapshot {
    int16_t cat1Count = gCat1Count;
    int16_t drillCount = gDrillCount;
    int32_t lastDrillNum = gLastDrillNum;
    int16_t bank = gCurrentBank;
    QString drillCountText = IsBankRow(gCurrentBank) ? gBanks[gCurrentBank][kBankDrillCount] : QString();
    std::unique_ptr<CategoryTable> categories;  // taken before the table first changes
    std::map<int16_t, DrillIndexRow> rows;      // each row as it was before it first changed
    QStringList newFiles;

    void KeepCategories() {
        if (!categories) categories = std::make_unique<CategoryTable>(gCategories);
    }
    void KeepRow(int16_t row) { rows.try_emplace(row, gDrillIndex[row]); }
    // What a save that ended adds to a snapshot of several.
    void Take(BankSnapshot& save) {
        if (!categories) categories = std::move(save.categories);
        for (auto& [row, old] : save.rows) rows.try_emplace(row, std::move(old));
        newFiles << save.newFiles;
        save = BankSnapshot();
    }
    void Restore() const {
        if (categories) gCategories = *categories;
        gCat1Count = cat1Count;
        gDrillCount = drillCount;
        gLastDrillNum = lastDrillNum;
        if (IsBankRow(bank)) SetBankDrillCount(bank, drillCountText);
        for (const auto& [row, old] : rows)
            if (row > 0 && row < int16_t(gDrillIndex.size())) gDrillIndex[row] = old;
        for (const QString& file : newFiles) RemoveFile(file);
    }
};

// A snapshot that gives the bank back when it goes, unless the save ended.
struct SaveSnapshot : BankSnapshot {
    bool kept = false;
    ~SaveSnapshot() {
        if (!kept) Restore();
    }
};

// The drill-file names that the index and the files of a bank's folder take,
// in folded case (a batch of saves asks the folder once).
QSet<QString> NamesTaken(const QString& folder) {
    QSet<QString> names;
    for (size_t k = 1; k < gDrillIndex.size(); ++k) names.insert(gDrillIndex[k][kIndexFileName].trimmed().toCaseFolded());
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort))
        names.insert(entry.toCaseFolded());
    return names;
}

}  // namespace

// The saves of a batch: the bank they go into, what it was before them and
// what the catalogues still need.
struct DrillSaveBatch::Saves {
    int16_t bank = gCurrentBank;
    BankSnapshot before;
    std::optional<QSet<QString>> namesTaken;  // once a new drill file was asked for
    int16_t lastRow = 0;                      // the highest row saved
    bool newRows = false, overwritten = false, confirmed = false;
    LeftoversSweptOnce sweptOnce;
};

namespace {

DrillSaveBatch::Saves* activeBatch = nullptr;

// The batch that a save into the current bank joins, if any.
DrillSaveBatch::Saves* BatchOfCurrentBank() {
    return activeBatch && activeBatch->bank == gCurrentBank ? activeBatch : nullptr;
}

// The next drill-file number of the current bank; a file left by an
// interrupted save is passed over, never written over. Past the top of the
// counter, the lowest number that no file and no row of the bank takes; 0
// when the bank has none left.
int32_t NextDrillFileNumber() {
    const QString folder = BankFolderPath(gCurrentBank);
    std::optional<QSet<QString>> names;
    DrillSaveBatch::Saves* batch = BatchOfCurrentBank();
    std::optional<QSet<QString>>& taken = batch ? batch->namesTaken : names;
    if (!taken) taken = NamesTaken(folder);
    const auto free = [&](int32_t n) { return !taken->contains(DrillFileName(n).toCaseFolded()); };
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
    QString file;  // the drill file
};
DrillRow ReserveDrillRow(int16_t slot, const SaveDrillOptions& how, BankSnapshot& before) {
    DrillRow r;
    int16_t newKind = 0, number1 = 0, number2 = 0;
    const QString& category1 = gFieldStrs[slot][kRowCategory1][kFieldText];
    const QString& category2 = gFieldStrs[slot][kRowCategory2][kFieldText];
    const QString& title = gFieldStrs[slot][kRowTitle][kFieldText];
    // The cells as they stand: a category added here must be found again by the drill writer.
    CheckDrillExist(category1, category2, title, false, r.row, newKind, number1, number2);
    if (number1 == 0 || number2 == 0) {
        before.KeepCategories();
        CheckDrillExist(category1, category2, title, true, r.row, newKind, number1, number2);
    }
    if (number1 == 0 || number2 == 0) {
        // Never a drill under category number 0.
        ShowSaveRefused("Le tableau des catégories est plein : la nouvelle catégorie ne peut y être ajoutée, "
                        "l'exercice n'est pas enregistré.",
                        "The category table is full: the new category cannot be added, the drill is not saved.");
        return {};
    }
    r.exists = r.row != 0 && !how.newRow;
    int32_t fileNumber = 0;
    if (!r.exists) {
        r.row = how.rowAfterLastFile ? int16_t(gLastDrillNum + 1) : ++gDrillCount;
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
    before.KeepRow(r.row);
    if (r.exists) {
        r.file = DrillFilePath(r.row, 0);
        return r;
    }
    auto& index = gDrillIndex[r.row];
    index[kIndexCategory1] = NumText(int(number1));
    index[kIndexCategory2] = NumText(int(number2));
    index[kIndexTitle] = title;
    // The counter never goes down: a lower free number leaves it at its top.
    gLastDrillNum = std::max(gLastDrillNum, fileNumber);
    index[kIndexFileName] = DrillFileName(fileNumber);
    // No file of the folder takes the name, in any case.
    r.file = BankFolderPath(gCurrentBank) + "/" + index[kIndexFileName];
    before.newFiles << r.file;
    return r;
}

// The save's message that it failed, unless the disk was full and the caller
// tells that itself (an import).
void ShowSaveFailedUnlessTold(bool callerTellsFullDisk) {
    if (!callerTellsFullDisk || !FullDiskLeftToCaller::Current()->Met()) ShowSaveFailed();
}

// The drill file written and read back; when it does not hold the drill the
// save ends there (the old file, if any, is whole).
bool WriteAndVerifyDrill(int16_t slot, const DrillRow& r, bool callerTellsFullDisk) {
    gDrillIndex[r.row][kIndexSequences] = NumText(int(gFieldInts[slot][0][kHeaderSequences]));
    QByteArray text;
    if (WriteDrillFile(slot, r.file, {}, &text) && DrillFileHolds(r.file, text)) return true;
    ShowSaveFailedUnlessTold(callerTellsFullDisk);
    return false;
}

// The drill file holds every sequence of the drill: none of them is left
// marked as changed, or the next command would warn of a change never lost.
void MarkDrillSaved(int16_t slot) {
    const int sequences = std::clamp<int>(gFieldInts[slot][0][kHeaderSequences], 1, 9);
    for (int s = slot; s < std::min<int>(slot + sequences, kSlotCount); ++s) MarkDrillUnchanged(int16_t(s));
}

// The catalogues of the drills a batch saved: the bank's first, then the
// drill count: a crash between them leaves the new drills out of a catalogue
// that still reads.
void WriteSavedRows(int16_t bank, int16_t lastRow, bool newRows) {
    SaveDrillRows(bank, std::max(lastRow, gDrillCount), gLastDrillNum);
    if (!newRows) return;
    SetBankDrillCount(bank, NumText(int(gDrillCount)));
    WriteDbAllInfo();
}

// The notices of a bank that changed, and the bank chosen in the main window
// again after a confirmed save.
void NoticeSavedDrills(int16_t bank, bool overwritten, bool confirmed) {
    int16_t code = DbMessageBankChanged;
    if (overwritten) MainWindow().dbmessage(code, bank);
    SendBankNotice(code, bank);
    QCoreApplication::processEvents();
    if (confirmed) ChangeDefaultDB();
}

// The catalogues, the notices and the slot no longer modified; in a batch the
// catalogues and notices wait for its end. False when a catalogue could not be
// written: the snapshot then gives the bank back.
bool CommitDrillSave(int16_t slot, const DrillRow& r, bool confirmed, SaveSnapshot& before) {
    if (DrillSaveBatch::Saves* batch = BatchOfCurrentBank()) {
        batch->lastRow = std::max(batch->lastRow, r.row);
        batch->newRows = batch->newRows || !r.exists;
        batch->overwritten = batch->overwritten || r.exists;
        batch->confirmed = batch->confirmed || confirmed;
        if (batch->namesTaken && !r.exists) batch->namesTaken->insert(gDrillIndex[r.row][kIndexFileName].toCaseFolded());
        batch->before.Take(before);
    } else {
        const bool listed = GuardedStep([&] {
            // Only the row saved: the rows after it are as the catalogue holds them.
            SaveDBInfo(gCurrentBank, r.row, 0, gLastDrillNum);
            if (!r.exists) {
                SetBankDrillCount(gCurrentBank, NumText(int(gDrillCount)));
                WriteDbAllInfo();
            }
        });
        if (!listed) return false;
        before.kept = true;  // the notices' handlers may read the bank again
        NoticeSavedDrills(gCurrentBank, r.exists, confirmed);
    }
    before.kept = true;
    MarkDrillSaved(slot);
    MarkDescriptionUnchanged();
    return true;
}

}  // namespace

DrillSaveBatch::DrillSaveBatch() {
    if (!activeBatch) activeBatch = saves_ = new Saves;
}

DrillSaveBatch::~DrillSaveBatch() {
    if (!saves_) return;
    GuardedStep([this] { Commit(); });
    activeBatch = nullptr;
    delete saves_;
}

void DrillSaveBatch::Commit() {
    if (!saves_ || saves_->lastRow == 0) return;
    Saves& saves = *saves_;
    const int16_t bank = saves.bank, lastRow = std::exchange(saves.lastRow, int16_t(0));
    try {
        WriteSavedRows(bank, lastRow, saves.newRows);
    } catch (...) {
        saves.before.Restore();
        saves.before = BankSnapshot();
        throw;
    }
    saves.before = BankSnapshot();
    NoticeSavedDrills(bank, saves.overwritten, saves.confirmed);
    saves.newRows = saves.overwritten = saves.confirmed = false;
}

void DrillSaveBatch::Cancel() {
    if (!saves_) return;
    saves_->before.Restore();
    saves_->before = BankSnapshot();
    saves_->lastRow = 0;
    saves_->newRows = saves_->overwritten = saves_->confirmed = false;
}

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
    // A full disk, of the bank's folder or of the scratch folder, or a folder
    // it may not write in, is told by the save's own message, never as an
    // error to report.
    const bool callerTellsFullDisk = FullDiskLeftToCaller::Current() != nullptr;
    std::optional<FullDiskLeftToCaller> fullDisk;
    if (!callerTellsFullDisk) fullDisk.emplace(FullDiskLeftToCaller::Refusals::AnyRefusedWrite);
    SaveSnapshot before;  // gives the bank back unless the save ends
    const DrillRow row = ReserveDrillRow(slot, how, before);
    if (row.row == 0) return false;
    if (!WriteAndVerifyDrill(slot, row, callerTellsFullDisk)) return false;
    if (CommitDrillSave(slot, row, how.confirm, before)) return true;
    ShowSaveFailedUnlessTold(callerTellsFullDisk);
    return false;
}

}  // namespace pf
