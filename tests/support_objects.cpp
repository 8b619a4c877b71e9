// The out-of-line parts of the shared test helpers.
#include "test_support.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"

#include <QDesktopServices>

namespace pf::test {

// Collects links opened under one scheme while a catcher lives, and sets the shared tables to one
// category and an empty bank 1.
UrlCatcher::UrlCatcher(const QString& scheme) : scheme_(scheme) {
    // Qt calls the method by this name, so it must stay an invokable slot.
    QDesktopServices::setUrlHandler(scheme_, this, "open");
}

UrlCatcher::~UrlCatcher() { QDesktopServices::unsetUrlHandler(scheme_); }

void UrlCatcher::open(const QUrl& url) { urls << url; }

void PrepareOneCategoryBank() {
    for (auto& row : gCategories) row.fill(QString());
    gCategories[1][0] = "Attaque";
    gCategories[1][1] = "Sortie de zone";
    // The end mark closes row 1 after its single sub-category; in column 0 of row 2 it closes the
    // category list itself.
    gCategories[1][2] = kCategoryEnd;
    gCategories[2][0] = kCategoryEnd;
    gCat1Count = 1;
    gDrillCount = 0;
    gLastDrillNum = 0;
    for (auto& row : gDrillIndex) row.fill(QString());
    gBanks[1][kBankFolder] = "PFDB1Fld";
    gBanks[1][kBankName] = "Banque 1";
    gBanks[1][kBankDrillCount] = " 0";
    gBankListText = "Banque 1";
    QDir().mkpath(DrillDBFolder() + "/PFDB1Fld");
    GetDBDrillInfo(1, 0);
}

}  // namespace pf::test
