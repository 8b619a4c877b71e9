// A drill collection that holds two drills of one identity (from two banks,
// as an older composer let it), and a special section of the same identity as
// one of them, installed and then found by a real start: the start says
// nothing, the collection's bank lists every drill it holds and each of them
// opens, the special sections after them.
#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_operations.h"
#include "drills/drill_save.h"
#include "exchange/drill_export.h"
#include "exchange/import_files.h"
#include "exchange/import_review.h"
#include "model/drill_text.h"
#include "core/main_window_state.h"
#include "model/bank_tables.h"
#include "model/number_text.h"
#include "repeated_starts.h"
#include "titled_saves.h"

#include <QTimer>

using namespace pf;

namespace {

void SaveDrillNamed(const QString& category1, const QString& category2, const QString& title) {
    test::FillDrillTitled(title);
    gFieldStrs[31][kRowCategory1][kFieldText] = category1;
    gFieldStrs[31][kRowCategory2][kFieldText] = category2;
    QVERIFY(SaveDrill(31));
}

int16_t BankNamed(const QString& name) {
    for (int b = 1; b <= gDBCount; ++b)
        if (BankName(b) == name) return int16_t(b);
    return 0;
}

}  // namespace

class TestCollectionAtStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetPracticeWaits(false); }
    void collectionOfOneIdentityTwiceIsReadByTheNextStart();
};

void TestCollectionAtStart::collectionOfOneIdentityTwiceIsReadByTheNextStart() {
    test::ErrorReportCatcher errors;
    RepeatedStarts starts;
    starts.Again();
    MakeBankCurrent(1);
    SaveDrillNamed("Passes", "Courtes", "Carre");
    SaveDrillNamed("Passes", "Courtes", "Rond");
    const int16_t other = CreateBank("Autre");
    QVERIFY(other != 0);
    MakeBankCurrent(other);
    SaveDrillNamed("PASSES", "courtes", "CARRE");
    SaveDrillNamed("Patinage", "Virages", "Huit");
    // Carre, Rond and the other bank's CARRE; Huit, then Carre again as the special sections.
    const std::vector<std::array<int16_t, 2>> rows{{1, 1}, {2, 1}, {1, other}, {2, other}, {1, 1}};
    ResetExportSelection(int(rows.size()));
    gExportSelection[0] = {3, 2};
    for (size_t i = 0; i < rows.size(); ++i) gExportSelection[i + 1] = rows[i];
    ScriptAnswer(starts.Root() + "/doubles");
    ExpCollection("Doubles", 7);
    const QString file = starts.Root() + "/DOUBLES.PFE";
    QVERIFY(QFile::exists(file));
    ClearDialogsShown();
    ScriptAnswer(int(vbOK));  // install it
    QTimer page;
    QObject::connect(&page, &QTimer::timeout, [] {
        if (gCollectInfoShown && gImportAction == kImportWaiting) gImportAction = kImportConflictLine;
    });
    page.start(5);
    ImpDrillCollection(file);
    page.stop();
    QCOMPARE(errors.Descriptions(), QStringList());
    QCOMPARE(MessagesShown().size(), 2);  // the question and the first collection's notice

    starts.Again();
    QCOMPARE(MessagesShown(), QStringList());
    QCOMPARE(errors.Descriptions(), QStringList());
    const int16_t bank = BankNamed("*Doubles*");
    QVERIFY(bank != 0);
    QVERIFY(IsDrillCollection(bank));
    MakeBankCurrent(bank);
    QCOMPARE(int(gDrillCount), 3);
    QCOMPARE(int(ReadNumber(gBanks[bank][kBankSpecialCount])), 2);
    const QStringList titles{"Carre", "Rond", "CARRE", "Huit", "Carre"};
    for (int r = 1; r <= int(titles.size()); ++r) {
        QCOMPARE(gDrillIndex[r][kIndexTitle], titles[r - 1]);
        ClearArrays(kFirstTransferSlot, kFirstTransferSlot + 8, true);
        QVERIFY2(ReadDrill(int16_t(r), kFirstTransferSlot, ReadProgress::Hidden, 0), qPrintable(titles[r - 1]));
        QCOMPARE(gFieldStrs[kFirstTransferSlot][kRowTitle][kFieldText], titles[r - 1]);
    }
    QCOMPARE(MessagesShown(), QStringList());
}

QTEST_MAIN(TestCollectionAtStart)
#include "test_collection_at_start.moc"
