/*
 * Makes a command that changes several library files all or nothing. The constructor copies the
 * bank, category and drill tables, and the destructor rolls back unless Done() came first. A
 * rollback puts the files back, then the tables and chosen banks, then the saved preference, menu
 * and bank list, and at last notifies the windows. before_ is also the sign of a live outermost
 * change, so Done() and Undo() do nothing once it is null.
 */
#include "banks/library_change.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_notices.h"
#include "core/language.h"
#include "model/preference_store.h"
#include "model/drill_store.h"
#include "sheet/sheet_helpers.h"

namespace pf {

// The member initialisers take the copy, so building a Tables is what fixes the state that
// PutBack() returns to.
struct LibraryChange::Tables {
    std::vector<BankRow> banks = gBanks;
    std::vector<DrillIndexRow> drillIndex = gDrillIndex;
    std::unique_ptr<std::remove_reference_t<decltype(gCategories)>> categories =
        std::make_unique<std::remove_reference_t<decltype(gCategories)>>(gCategories);
    int16_t dbCount = gDBCount, lastDBNum = gLastDBNum, cat1Count = gCat1Count;
    int16_t drillCount = gDrillCount, drillCapacity = gDrillCapacity, drillIndexBank = gDrillIndexBank;
    int32_t lastDrillNum = gLastDrillNum;
    int16_t currentBank = gCurrentBank, mainBank = gMainBank;
    bool collectMenuShown = DrillCollectMenuShown();

    void PutBack() const {
        gBanks = banks;
        gDrillIndex = drillIndex;
        gCategories = *categories;
        gDBCount = dbCount;
        gLastDBNum = lastDBNum;
        gCat1Count = cat1Count;
        gDrillCount = drillCount;
        gDrillCapacity = drillCapacity;
        gDrillIndexBank = drillIndexBank;
        gLastDrillNum = lastDrillNum;
        // The banks are chosen after the rows and counts are back, since these numbers refer to
        // the restored rows.
        SelectBank(currentBank);
        ChooseMainBank(mainBank);
    }
};

namespace {

// A number past the end reads as an unnamed bank, as the two tables compared may differ in length.
QString RowName(const std::vector<BankRow>& rows, int b) {
    return b < int(rows.size()) ? rows[size_t(b)][kBankName] : QString();
}

// The notices of the banks the undone command had changed, as the windows
// that show them would have had them for a change the other way.
void NoticeBanksBack(const std::vector<BankRow>& during, int16_t countDuring, bool categoriesChanged) {
    // The larger count is used so that a bank the command had added is still visited: with 4 banks
    // now and 5 during the command, bank 5 gets its deletion notice.
    const int rows = std::max<int>(gDBCount, countDuring);
    for (int b = 1; b <= rows; ++b) {
        const QString was = RowName(during, b), is = BankName(b);
        if (!was.isEmpty() && is.isEmpty()) SendBankNotice(DbMessageBankDeleted, int16_t(b));
        else if (was.isEmpty() && !is.isEmpty()) SendBankNotice(DbMessageBankCreated, int16_t(b));
        else if (was != is) SendBankNotice(DbMessageBankRenamed, int16_t(b));
        else if (!is.isEmpty() && b < int(during.size()) && during[size_t(b)] != gBanks[size_t(b)])
            SendBankNotice(DbMessageBankChanged, int16_t(b));
    }
    if (categoriesChanged) SendBankNotice(DbMessageCategoryRenamed, gCurrentBank);
}

}  // namespace

LibraryChange::LibraryChange() : files_(DrillDBFolder()) {
    // In a nested change the current FileUndo is the outer one, so no tables are copied here.
    if (FileUndo::Current() == &files_) before_ = std::make_unique<Tables>();
}

LibraryChange::~LibraryChange() {
    if (before_) Undo();
}

void LibraryChange::Done() {
    if (!before_) return;
    files_.Done();
    before_.reset();
}

void LibraryChange::Undo() {
    if (!before_) return;
    files_.Undo();
    // What the command left is copied before PutBack() overwrites it, because the notices compare
    // both states.
    const std::vector<BankRow> during = gBanks;
    const int16_t countDuring = gDBCount;
    const bool categoriesChanged = gCategories != *before_->categories;
    before_->PutBack();
    const bool collectMenuShown = before_->collectMenuShown;
    before_.reset();
    const int16_t current = gCurrentBank;
    SaveOnePref("LastUsedDB", gMainBank);
    PutBackDrillCollectMenu(collectMenuShown);
    {
        // The bank list chooses the main bank again, as its choice by the user does.
        const BankSwitch back(gMainBank, current);
        UpdateDBCombo();
    }
    NoticeBanksBack(during, countDuring, categoriesChanged);
}

QString NotDoneText(const QString& french, const QString& english, const RunTimeError& error) {
    // The two placeholders are filled after the caller's text is joined on, so that text must hold
    // no %1 or %2 of its own.
    return Tr(french + QString::fromUtf8(" (%1 %2). Rien n'a été changé."), english + " (%1 %2). Nothing was changed.")
        .arg(error.number())
        .arg(error.description());
}

}  // namespace pf
