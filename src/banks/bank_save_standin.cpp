/*
 * Looks up or adds a drill's categories, asks for consent before a save, writes the catalogues to
 * disk and switches to the bank picked in the list. The functions share the global category, bank
 * and drill index tables, which the two catalogue writers copy to disk as they stand. A caller
 * therefore fills the tables first and writes afterwards. Errors leave as RunTimeError: a full
 * category table or a catalogue that cannot be written.
 */
#include "banks/bank_save_standin.h"

#include "core/standin_log.h"
#include "banks/banks_mainwindow_standin.h"
#include "model/timed_wait.h"

#include "core/call_trace.h"
#include "core/globals.h"
#include "model/preference_store.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "core/text_codec.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "core/run_time_error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTime>

namespace pf {

int16_t gLastDrillNum = 0;
int16_t gLastDBNum = 1;
QString gBankListText;
int16_t gDeleteDrillFormOpen = 0, gDBChangeOpen = 0, gDrillDBTransferOpen = 0, gExportListOpen = 0;
QStringList gNoticesSent;

namespace {
void Notice(const char* window, int16_t code, int16_t bank) {
    gNoticesSent << QString("%1 %2 %3").arg(window).arg(code).arg(bank);
}

bool SameName(const QString& a, const QString& b) { return a.toUpper() == b.toUpper(); }

// QSaveFile writes to a temporary file and replaces the target only on commit, so a write that
// fails halfway leaves the old catalogue intact. A failed open, write or commit raises the same
// error.
void WriteWhole(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw RunTimeError::PermissionDenied(path);
}

// One random-access record: seven fields of 60 characters, blank-filled.
QByteArray Record(const QStringList& fields) {
    QByteArray record;
    for (int f = 0; f < 7; ++f) {
        // A field the list lacks becomes a dash: the header record gives four values, so its last
        // three fields hold dashes.
        const QString text = f < fields.size() ? fields[f] : QString("-");
        QByteArray bytes = text.left(60).toLatin1();
        bytes.append(QByteArray(60 - bytes.size(), ' '));
        record += bytes;
    }
    return record;
}

QString Today() { return QDate::currentDate().toString("yyyy-MM-dd"); }
QString Now() { return QTime::currentTime().toString("HH:mm:ss"); }
}  // namespace

void DeleteDrillForm_dbmessage(int16_t code, int16_t bank) { Notice("DeleteDrillForm", code, bank); }
void DBChange_dbmessage(int16_t code, int16_t bank) { Notice("DBChange", code, bank); }
void DrillDBTransfer_dbmessage(int16_t code, int16_t bank) { Notice("DrillDBTransfer", code, bank); }
void ExportExerc_dbmessage(int16_t code, int16_t bank) { Notice("ExportExerc", code, bank); }

// Answers through its reference parameters: row is the drill's index row or 0, number1 and number2
// are the category numbers or 0. newKind is 1 when only category #2 was added, 2 when both were,
// and 0 when nothing was.
void CheckDrillExist(const QString& category1, const QString& category2, const QString& title,
                     int16_t addMissing, int16_t& row, int16_t& newKind, int16_t& number1,
                     int16_t& number2) {
    ProcTrace trace("CheckDrillExist");
    row = newKind = number1 = number2 = 0;
    for (int i = 1; i <= gCat1Count && number1 == 0; ++i)
        if (SameName(gCategories[i][0], category1)) number1 = int16_t(i);
    if (number1 != 0) {
        int j = 1;
        // When no name matches, j stops on the end mark. With names in cells 1 to 3 and the mark
        // in cell 4, j is 4, and the code below uses it as the limit for finding an emptied cell.
        for (; j <= kMaxCategories + 1 && gCategories[number1][j] != kCategoryEnd; ++j)
            if (SameName(gCategories[number1][j], category2)) {
                number2 = int16_t(j);
                break;
            }
        if (number2 == 0 && addMissing != 0) {
            int empty = 1;
            while (empty < j && !gCategories[number1][empty].isEmpty()) ++empty;
            if (empty >= j) {  // onto the end mark, which moves one cell on
                // Checked before the table is touched, so a full list raises the error unchanged.
                // Names go up to cell kMaxCategories, which leaves the cell after it for the end
                // mark.
                if (j > kMaxCategories) throw RunTimeError::SubscriptOutOfRange();
                gCategories[number1][j + 1] = kCategoryEnd;
                empty = j;
            }
            gCategories[number1][empty] = category2;
            number2 = int16_t(empty);
            newKind = 1;
        }
    } else if (addMissing != 0) {
        // A row whose category #1 name is empty is taken before the table grows, so the numbers of
        // the other categories stay the same.
        int i = 1;
        while (i <= gCat1Count && !gCategories[i][0].isEmpty()) ++i;
        if (i > gCat1Count) {
            if (gCat1Count >= kMaxCategories) throw RunTimeError::SubscriptOutOfRange();
            ++gCat1Count;
            i = gCat1Count;
            gCategories[i + 1][0] = kCategoryEnd;
        }
        gCategories[i][0] = category1;
        gCategories[i][1] = category2;
        // The mark right after the only name also cuts off names that a reused row may still hold
        // in later cells.
        gCategories[i][2] = kCategoryEnd;
        number1 = int16_t(i);
        number2 = 1;
        newKind = 2;
    }
    // A drill can only be matched by both numbers, so a category that was neither found nor added
    // means no row.
    if (number1 == 0 || number2 == 0) return;
    for (int r = 1; r <= gDrillCount; ++r) {
        if (ReadInt16(gDrillIndex[r][kIndexCategory1]) == number1 &&
            ReadInt16(gDrillIndex[r][kIndexCategory2]) == number2 &&
            SameName(gDrillIndex[r][kIndexTitle].trimmed(), title.trimmed())) {
            row = int16_t(r);
            return;
        }
    }
}

QString BankFolder(int16_t bank) {
    return PathNoCase(DrillDBFolder(), gBanks[bank][kBankFolder].trimmed());
}

QString BankCatalogue(int16_t bank) { return PathNoCase(BankFolder(bank), "PFDBInfo.tth"); }

void SaveDBInfo(int16_t bank, int16_t row, int16_t mode, int16_t lastNumber) {
    ProcTrace trace("SaveDBInfo");
    // Only mode 0 with a nonzero row writes anything.
    if (mode != 0 || row == 0) return;
    const QString path = BankCatalogue(bank);
    QByteArray bytes;
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) bytes = old.readAll();
    // Record 0 is the header and drill row n starts at byte n * 420. Row 3 occupies bytes 1260 to
    // 1679, so the file must be at least 1680 bytes long; a shorter one is filled with blanks.
    // Records of other rows keep the bytes read from the old file.
    const qsizetype needed = qsizetype(row + 1) * 420;
    if (bytes.size() < needed) bytes.append(QByteArray(needed - bytes.size(), ' '));
    bytes.replace(0, 420, Record({"4.17", Today(), Now(), QString::number(lastNumber)}));
    const auto& r = gDrillIndex[row];
    bytes.replace(qsizetype(row) * 420, 420,
                  Record({r[1], r[2], r[3], r[4], r[5], "-", "-"}));
    WriteWhole(path, bytes);
}

void WriteDbAllInfo() {
    ProcTrace trace("WriteDbAllInfo");
    LogStandIn("WriteDbAllInfo");
    // The file is a plain run of lines, so their order is the format: these six lines, then the
    // categories, then the banks.
    QStringList lines = {"4.17", Today(), Now(), QString::number(gLastDBNum), QString::number(gDBCount),
                         QString::number(gCat1Count)};
    for (int i = 1; i <= gCat1Count; ++i) {
        int j = 0;
        // Cell 0, the category #1 name, goes first, then its category #2 names and the end mark,
        // which shows where the list stops. A category with two names under it takes four lines.
        for (; j <= 200 && gCategories[i][j] != kCategoryEnd; ++j) lines << gCategories[i][j];
        if (j <= 200) lines << kCategoryEnd;
    }
    for (int b = 1; b <= gDBCount; ++b) {
        for (int c = 1; c < kBankCols; ++c) lines << gBanks[b][c];
        lines << QString() << QString() << QString();
    }
    WriteWhole(DrillDBFolder() + "/PFDBAll.tth", EncodeFileText(lines.join("\r\n") + "\r\n"));
}

void ChangeDefaultDB() {
    ProcTrace trace("ChangeDefaultDB");
    // Until the list is ready its text is not used, and the current bank stays as it is.
    if (gDBListReady == 0) return;
    for (int b = 1; b <= gDBCount; ++b) {
        if (!gBankListText.isEmpty() && gBanks[b][kBankName] == gBankListText) {
            gCurrentBank = gMainBank = int16_t(b);
            SaveOnePref("LastUsedDB", int16_t(b));
            GetDBDrillInfo(gCurrentBank, 0);
            ShowNumOfDrills();
            gDBChanged = 1;
            return;
        }
    }
    // With no bank of that name, the main bank becomes current again, while the saved preference
    // and the loaded drill list are left alone.
    gCurrentBank = gMainBank;
}

bool IsDrillCollection(int16_t bank) { return ReadNumber(gBanks[bank][5]) != 0; }

int16_t DrillSaveConf(int16_t slot) {
    ProcTrace trace("DrillSaveConf");
    int16_t row = 0, kind = 0, n1 = 0, n2 = 0;
    // Called with addMissing 0, so asking the question adds no category, even if the user then
    // cancels.
    CheckDrillExist(gFieldStrs[slot][kRowCategory1][kFieldText], gFieldStrs[slot][kRowCategory2][kFieldText],
                    gFieldStrs[slot][kRowTitle][kFieldText], 0, row, kind, n1, n2);
    const bool drillExists = row != 0;
    const QString what = QString("%1 / %2 / %3")
                             .arg(gFieldStrs[slot][kRowCategory1][kFieldText],
                                  gFieldStrs[slot][kRowCategory2][kFieldText],
                                  gFieldStrs[slot][kRowTitle][kFieldText]);
    if (IsDrillCollection(gCurrentBank)) {
        MsgBox(what + "\r" + Tr("Vous ne pouvez modifier le contenu d'une collection d'exercices.",
                                "You can't modify the content of a drill collection."),
               vbOKOnly | vbExclamation, gBanks[gCurrentBank][kBankName]);
        // The same answer as Cancel: the caller only learns that it must not save.
        return 0;
    }
    const QString question =
        drillExists ? Tr("Cet exercice existe déjà, voulez-vous enregistrer par dessus ?",
                         "This drill already exist. Do you want to overwrite it ?")
                    : Tr("Enregistrer cet exercice ?", "Save this drill ?");
    return MsgBox(what + "\r" + question, vbOKCancel | vbQuestion, gBanks[gCurrentBank][kBankName]) == vbOK
               ? 1
               : 0;
}

}  // namespace pf
