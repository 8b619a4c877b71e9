// The records handed out for a new line or object of the shown drill, and the
// message when the drill holds no more.
#include "rink_slot_fixture.h"

#include "core/language.h"
#include "platform/dialogs.h"

#include <QTest>

using namespace pf;
using namespace pf::test;

// Fills records of the shown drill, asks for the next free one and reads the answer from gLineNo
// or gObjectNo. Zero there means that none is left, and it goes together with exactly one dialog.
// init starts the dialog script and empties the list of dialogs shown, so each row counts only its
// own messages.
class TestFreeSlots : public QObject {
    Q_OBJECT
private slots:
    void init() {
        CreateDrillStore();
        ClearShownSlot();
        StartDialogScript();
        ClearDialogsShown();
    }
    void cleanup() { StopDialogScript(); }

    void lines_data() {
        QTest::addColumn<int>("usedFrom");
        QTest::addColumn<int>("usedTo");
        QTest::addColumn<int>("expected");
        // The range 0 to -1 makes the fill loop run no times.
        QTest::newRow("empty drill") << 0 << -1 << 1;
        QTest::newRow("first ones used") << 1 << 3 << 4;
        QTest::newRow("only 50 free") << 1 << 49 << 50;
        QTest::newRow("full") << 1 << 50 << 0;
    }
    void lines() {
        QFETCH(int, usedFrom);
        QFETCH(int, usedTo);
        for (int n = usedFrom; n <= usedTo; ++n) PutLine(int16_t(n), 1, {1, 2, 3, 4});
        // 77 is no expected answer, so a call that left gLineNo alone would fail.
        gLineNo = 77;
        GetNextEmptyLine();
        QTEST(int(gLineNo), "expected");
        QCOMPARE(DialogsShown().size(), gLineNo == 0 ? 1 : 0);
    }

    // A withdrawn line keeps its other columns but counts as free.
    void withdrawn_line_is_free() {
        for (int16_t n = 1; n <= 50; ++n) PutLine(n, 1, {1, 2, 3, 4});
        gLines[kTestSlot][17][kLineType] = 0;
        GetNextEmptyLine();
        QCOMPARE(int(gLineNo), 17);
    }

    void objects_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<int>("expected");
        // Records 3 to 100, which leaves just the goals' records 1 and 2 free.
        QList<int> from3;
        for (int n = 3; n <= 100; ++n) from3 << n;
        QList<int> all = from3;
        all << 1 << 2;
        QTest::newRow("marker skips the goals' records") << 1 << QList<int>{} << 3;
        QTest::newRow("goal takes record 1") << 12 << QList<int>{} << 1;
        QTest::newRow("goal takes record 2") << 15 << QList<int>{1} << 2;
        QTest::newRow("goal after both goals") << 13 << QList<int>{1, 2, 3} << 4;
        QTest::newRow("unset goal is ordinary") << 16 << QList<int>{} << 3;
        // Two records are free here, yet a marker gets 0 and the message, because 1 and 2 are kept
        // for goals.
        QTest::newRow("marker: only 1 and 2 free") << 1 << from3 << 0;
        QTest::newRow("goal: only 1 and 2 free") << 14 << from3 << 1;
        QTest::newRow("full") << 12 << all << 0;
    }
    void objects() {
        QFETCH(int, kind);
        QFETCH(QList<int>, used);
        for (int n : used) PutObject(int16_t(n), 1, 10, 10, 5, 5, 15, 15);
        gCurKind = int16_t(kind);
        gObjectNo = 77;
        GetNextEmptyObj();
        QTEST(int(gObjectNo), "expected");
        QCOMPARE(DialogsShown().size(), gObjectNo == 0 ? 1 : 0);
    }

    void messages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("lines, French") << 1 << true << "Avis" << "Nombre maximal de lignes pour un exercice. ( 50)";
        QTest::newRow("lines, English") << 2 << true << "Notice" << "Maximum number of lines for 1 drill. ( 50)";
        QTest::newRow("objects, French") << 1 << false << "Avis" << "Nombre maximal d'Objets pour un exercice. ( 100)";
        QTest::newRow("objects, English") << 2 << false << "Notice" << "Maximum number of objects for 1 drill. ( 100)";
    }
    void messages() {
        QFETCH(int, language);
        QFETCH(bool, lines);
        gLanguage = int16_t(language);
        // Both tables are filled, so whichever call the row chooses finds nothing free.
        for (int16_t n = 1; n <= 50; ++n) PutLine(n, 1, {1, 2, 3, 4});
        for (int16_t n = 1; n <= 100; ++n) PutObject(n, 1, 10, 10, 5, 5, 15, 15);
        if (lines) GetNextEmptyLine();
        else GetNextEmptyObj();
        // Put back before the checks: a failing check returns at once and would leave the next
        // tests in the row's language.
        gLanguage = 1;
        QCOMPARE(DialogsShown().size(), 1);
        QTEST(DialogsShown()[0].title, "title");
        QTEST(DialogsShown()[0].text, "text");
        QCOMPARE(DialogsShown()[0].style, int(vbExclamation));
    }
};

QTEST_MAIN(TestFreeSlots)
#include "test_free_slots.moc"
