// Single preferences read with a default, window positions, the rights test and
// the version tag.
#include "core/language.h"
#include "model/preference_store.h"
#include "core/run_time_error.h"
#include "test_support.h"

#include <QLocale>
#include <QtTest>

using namespace pf;

// Checks what the preference functions hand back together with the text they leave in the store,
// since a right value can come with a wrong write. Apart from the version tag test, each test
// makes its own ScratchStores, seeds entries with StorePref where it needs them, calls the
// function and reads the raw text back with StoredPref. The tests that change the default locale
// or gLanguage put them back before they compare, because both are shared by the whole process.
class TestPreferenceStore : public QObject {
    Q_OBJECT
private slots:
    void missingPreferenceStoresTheFirstDefault() {
        test::ScratchStores stores;
        int16_t value = 0;
        // The first read finds no entry and stores its default as "5". The second read finds that
        // entry, so its own default of 7 has no effect.
        GetOnePref("NewPref", value, 5);
        QCOMPARE(int(value), 5);
        QCOMPARE(test::StoredPref("NewPref"), QString("5"));
        GetOnePref("NewPref", value, 7);
        QCOMPARE(int(value), 5);
        QCOMPARE(test::StoredPref("NewPref"), QString("5"));
    }

    void storedTextReadsByTheNumberRule_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("value");
        // Halves go to the even neighbour: 3.5 gives 4 and 2.5 gives 2. Trailing text is dropped,
        // so "12abc" gives 12, and text without a leading number gives 0.
        QTest::newRow("3.5") << "3.5" << 4;
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("12abc") << "12abc" << 12;
        QTest::newRow("abc") << "abc" << 0;
        // An entry that is present but empty reads 0; if it counted as missing, the default of 99
        // would come back.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-5" << -5;
    }
    void storedTextReadsByTheNumberRule() {
        QFETCH(QString, stored);
        QFETCH(int, value);
        test::ScratchStores stores;
        QVERIFY(test::StorePref("P", stored));
        int16_t read = 99;
        GetOnePref("P", read, 99);
        QCOMPARE(int(read), value);
        QCOMPARE(test::StoredPref("P"), stored);  // a stored value is never rewritten
    }

    // A stored number beyond 16 bits ("CurrentTip"="1999999") would only raise an
    // overflow in whatever reads it: it counts as missing, and the default takes its place.
    void storedNumberBeyond16BitsGivesTheDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("1999999") << "1999999";
        QTest::newRow("40000") << "40000";
        QTest::newRow("-32769") << "-32769";
        QTest::newRow("1e9 digits") << QString(40, '9');
    }
    void storedNumberBeyond16BitsGivesTheDefault() {
        QFETCH(QString, stored);
        test::ScratchStores stores;
        QVERIFY(test::StorePref("CurrentTip", stored));
        int16_t read = 0;
        GetOnePref("CurrentTip", read, 1);
        QCOMPARE(int(read), 1);
        QCOMPARE(test::StoredPref("CurrentTip"), QString("1"));
        // GetOnePref has just replaced the entry with "1", so the number is stored again for
        // ReadOnePref to meet it. Its default of 7 differs from the 1 still held in read.
        QVERIFY(test::StorePref("CurrentTip", stored));
        ReadOnePref("CurrentTip", read, 7);
        QCOMPARE(int(read), 7);
        QVERIFY(test::StorePref("CurrentTip", "32767"));
        GetOnePref("CurrentTip", read, 1);
        QCOMPARE(int(read), 32767);
    }

    void textPreferencesAreTrimmedWhenStored() {
        test::ScratchStores stores;
        SaveOnePrefStr("Folder", "  My Drills  ");
        QCOMPARE(test::StoredPref("Folder"), QString("My Drills"));
        QString text;
        // The first read hands the default back with its blanks, but the stored copy is trimmed,
        // so the next read gives "Patron".
        GetOnePrefStr("Template", text, "  Patron  ");
        QCOMPARE(text, QString("  Patron  "));
        QCOMPARE(test::StoredPref("Template"), QString("Patron"));
        GetOnePrefStr("Template", text, "Other");
        QCOMPARE(text, QString("Patron"));
    }

    void withoutUserPrefsKeyWritesAreLost() {
        test::ScratchStores stores(false);
        int16_t value = 0;
        GetOnePref("NewPref", value, 5);
        QCOMPARE(int(value), 5);
        QCOMPARE(test::StoredPref("NewPref"), QString("<missing>"));
        SaveOnePref("NewPref", 6);
        QCOMPARE(test::StoredPref("NewPref"), QString("<missing>"));
    }

    void openWindowPositions() {
        test::ScratchStores stores;
        float left = -1, top = -1;
        GetOpenWinPos(3, left, top);
        QCOMPARE(left, 0.0f);
        QCOMPARE(top, 0.0f);
        QCOMPARE(test::StoredPref("OuvrirListAllLeft"), QString("0"));
        QCOMPARE(test::StoredPref("OuvrirListAllTop"), QString("0"));

        // With only Left present, Top reads 0 but is not stored, unlike above, where both were
        // missing and both were written.
        QVERIFY(test::StorePref("OuvrirExerciceCompLeft", "300"));
        GetOpenWinPos(2, left, top);
        QCOMPARE(left, 300.0f);
        QCOMPARE(top, 0.0f);
        QCOMPARE(test::StoredPref("OuvrirExerciceCompTop"), QString("<missing>"));
    }

    void windowPositionIsWrittenWithAPoint() {
        test::ScratchStores stores;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SaveOpenWinPos(1, 1234.5f, 60.0f);
        // Put back before the checks because a failing QCOMPARE returns at once and would leave
        // the German locale to later tests. With its decimal comma the entry would read "1234,5".
        QLocale::setDefault(QLocale::c());
        QCOMPARE(test::StoredPref("OuvrirExerciceLeft"), QString("1234.5"));
        QCOMPARE(test::StoredPref("OuvrirExerciceTop"), QString("60"));
        float left = 0, top = 0;
        GetOpenWinPos(1, left, top);
        QCOMPARE(left, 1234.5f);
        QCOMPARE(top, 60.0f);
    }

    void adminTestWritesTheProbe() {
        test::ScratchStores stores;
        int16_t admin = 0;
        CheckAdmin(admin);
        QCOMPARE(int(admin), -1);
        const RegReading read = RegRetrieve(kMachineProductKey, "TestItem");
        QCOMPARE(read.status, QString("OK"));
        QCOMPARE(read.value, QString("55"));
    }

    void adminTestWithoutMachineKeyIsFalse() {
        test::ScratchStores stores(true, false);
        // Starting from -1, the answer for true, shows that CheckAdmin itself writes the 0.
        int16_t admin = -1;
        CheckAdmin(admin);
        QCOMPARE(int(admin), 0);
        QCOMPARE(RegRetrieve(kMachineProductKey, "TestItem").status, QString("Error 1"));
    }

    void versionTag_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tag");
        QTest::newRow("French") << 1 << "C" << "4F17";
        QTest::newRow("English") << 2 << "C" << "4E17";
        // The decimal comma must not reach the tag. Only the language changes it: F for 1, E for 2
        // and no letter for 3.
        QTest::newRow("French, decimal comma") << 1 << "fr_FR" << "4F17";
        QTest::newRow("other language") << 3 << "C" << "417";
    }
    void versionTag() {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(QString, tag);
        QLocale::setDefault(QLocale(locale));
        gLanguage = int16_t(language);
        const QString result = GetVersionTag();
        gLanguage = 1;
        QLocale::setDefault(QLocale::c());
        QCOMPARE(result, tag);
    }
};

QTEST_MAIN(TestPreferenceStore)
#include "test_preference_store.moc"
