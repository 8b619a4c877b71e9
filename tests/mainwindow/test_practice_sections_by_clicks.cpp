// A coach's section commands on the real main window, one after the other:
// drills of a third, a half, two thirds and a whole page loaded from the bank
// by Load drill and the drill-open window, Insert and Remove section, the
// section arrows and a typed section header. Every sequence keeps its
// sections on one page, and the printed pages show each drill in its place.
#include "practice_on_screen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

using namespace pf;
using namespace pf::test;

class PracticeSectionsByClicksTest : public QObject {
    Q_OBJECT
private slots:
    // A whole-page drill loaded at section 5 starts page 3, sections 5 and 6
    // left blank; a second drill loaded at the blank section 5 goes into the
    // free sections of page 2 and pushes nothing over the whole-page drill.
    void drillLoadedBeforeAWholePageDrill_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("layout");  // sections 4 to 12
        QTest::addColumn<int>("pages");
        QTest::newRow("third of a page") << kThird << "0/0 1/1 99/0 1/4 91/0 91/0 0/0 0/0 0/0" << 3;
        QTest::newRow("half a page") << kHalf << "0/0 1/2 91/0 1/4 91/0 91/0 0/0 0/0 0/0" << 3;
        QTest::newRow("two thirds") << kTwoThirds << "0/0 1/3 91/0 1/4 91/0 91/0 0/0 0/0 0/0" << 3;
        QTest::newRow("whole page") << kPage << "0/0 99/0 99/0 1/4 91/0 91/0 1/4 91/0 91/0" << 4;
    }
    void drillLoadedBeforeAWholePageDrill() {
        QFETCH(QString, second);
        QFETCH(QString, layout);
        QFETCH(int, pages);
        PracticeOnScreen p;
        p.LoadAt(5, kPage);
        QCOMPARE(Codes(4, 9), QString("0/0 99/0 99/0 1/4 91/0 91/0"));
        p.LoadAt(5, second);
        QCOMPARE(Codes(4, 12), layout);
        QCOMPARE(p.RuleBroken(), QString());
        QCOMPARE(gFieldStrs[3 * pages - 2][kRowTitle][kFieldText], kPage);
        if (second == kPage) p.PrintsAt(pages, {{3, 1, 3}, {4, 1, 3}}, "before_whole_page");
        else p.PrintsAt(pages, {{2, 2, second == kThird ? 1 : 2}, {3, 1, 3}}, "before_whole_page");
    }

    // A drill loaded just ahead of a half- or two-thirds-page drill that starts
    // at the second place of a page pushes it to the next page whole.
    void drillLoadedAheadOfATwoSectionDrill_data() {
        QTest::addColumn<QString>("ahead");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QString>("layout");  // sections 6 to 11
        QTest::addColumn<int>("pages");
        QTest::newRow("two thirds ahead of two thirds")
            << kTwoThirds << kTwoThirds << "1/1 1/3 91/0 99/0 1/3 91/0" << 4;
        QTest::newRow("half ahead of two thirds") << kHalf << kTwoThirds << "1/1 1/2 91/0 99/0 1/3 91/0" << 4;
        QTest::newRow("third ahead of half") << kThird << kHalf << "1/1 1/1 1/2 91/0 0/0 0/0" << 3;
    }
    void drillLoadedAheadOfATwoSectionDrill() {
        QFETCH(QString, ahead);
        QFETCH(QString, pushed);
        QFETCH(QString, layout);
        QFETCH(int, pages);
        PracticeOnScreen p;
        p.LoadAt(6, kThird);
        p.LoadAt(8, pushed);
        p.LoadAt(7, ahead);
        QCOMPARE(Codes(6, 11), layout);
        QCOMPARE(p.RuleBroken(), QString());
        QCOMPARE(int(gCurrentSection), 7);
        const int pushedAt = layout.split(' ').lastIndexOf(QRegularExpression("1/[23]")) + 6;
        QCOMPARE(gFieldStrs[pushedAt][kRowTitle][kFieldText], pushed);
        p.PrintsAt(pages, {{{2, 3, 1}, {3, 1, ahead == kThird ? 1 : 2}, {pages, pushedAt == 10 ? 1 : 2, 2}}},
                   "ahead_of_two_sections");
    }

    // Insert section on a drill of two sections at the first place of its
    // page opens two sections there: the drill goes to the next page whole.
    void insertOnATwoSectionDrill_data() {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("layout");  // sections 4 to 9
        QTest::newRow("two thirds") << kTwoThirds << "0/0 99/0 99/0 1/3 91/0 0/0";
        QTest::newRow("half") << kHalf << "0/0 99/0 99/0 1/2 91/0 0/0";
        QTest::newRow("whole page") << kPage << "0/0 99/0 99/0 1/4 91/0 91/0";
    }
    void insertOnATwoSectionDrill() {
        QFETCH(QString, drill);
        QFETCH(QString, layout);
        PracticeOnScreen p;
        p.LoadAt(4, drill);
        p.Press("PractInsert");
        QCOMPARE(Codes(4, 9), layout);
        QCOMPARE(p.RuleBroken(), QString());
        QCOMPARE(int(gCurrentSection), 4);
        QCOMPARE(gFieldStrs[7][kRowTitle][kFieldText], drill);
        p.PrintsAt(3, {{3, 1, drill == kPage ? 3 : 2}}, "insert_on_two_sections");
    }

    // Removing a drill of four half-page sequences, or loading another drill
    // over it, takes every one of its sequences.
    void removingADrillTakesAllItsSequences_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("layout");  // sections 4 to 15
        QTest::addColumn<int>("pages");
        QTest::newRow("remove section") << false << QString("0/0 ").repeated(11) + "0/0" << 1;
        QTest::newRow("a drill loaded over it") << true << "1/1 " + QString("0/0 ").repeated(10) + "0/0" << 2;
    }
    void removingADrillTakesAllItsSequences() {
        QFETCH(bool, replace);
        QFETCH(QString, layout);
        QFETCH(int, pages);
        PracticeOnScreen p;
        p.LoadAt(4, kFourHalves);
        // The first page of the drill is full, its later sequences on the pages after.
        QCOMPARE(Codes(4, 11), QString("1/1 2/2 91/0 3/2 91/0 92/0 4/2 91/0"));
        p.GoTo(4);
        if (replace) p.Load(kThird);
        else p.Press("PractRemove");
        QCOMPARE(Codes(4, 15), layout);
        QCOMPARE(p.RuleBroken(), QString());
        QCOMPARE(int(gCurrentSection), 4);
        p.PrintsAt(pages, replace ? QList<std::array<int, 3>>{{2, 1, 1}} : QList<std::array<int, 3>>{}, "drill_removed");
    }

    // « Time » typed on a section, then a drill loaded there: the drill's
    // first section is the one shown, and it has the section header, also when
    // the drill had to start the next page.
    void loadShowsTheDrillWithTheSectionHeader_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("shown");
        QTest::newRow("whole page from the second place") << 5 << kPage << 7;
        QTest::newRow("half page from the third place") << 6 << kHalf << 7;
        QTest::newRow("third of a page where it is loaded") << 5 << kThird << 5;
    }
    void loadShowsTheDrillWithTheSectionHeader() {
        QFETCH(int, section);
        QFETCH(QString, drill);
        QFETCH(int, shown);
        PracticeOnScreen p;
        p.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.form));
        p.GoTo(section);
        auto* time = static_cast<QLineEdit*>(p.form.Ctl("tbText(21)"));
        QVERIFY(time->isVisible());
        ClickAt(time);
        QTest::keyClicks(QApplication::focusWidget(), "10 min");
        p.Load(drill);
        QCOMPARE(int(gCurrentSection), shown);
        QCOMPARE(p.form.Ctl("tbText(3)")->property("text").toString(), drill);
        QCOMPARE(time->text(), QString("10 min"));
        QCOMPARE(gFieldStrs[shown][21][kFieldText], QString("10 min"));
        if (shown != section) QCOMPARE(gFieldStrs[section][21][kFieldText], QString());
    }

    // « Time » typed on the first section of a drill of several sequences;
    // from a later sequence, another drill or a template loaded over it: the
    // new item has the drill's section header, not the later section's.
    void loadFromALaterSequenceKeepsTheDrillsSectionHeader() {
        PracticeOnScreen p;
        p.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.form));
        p.LoadAt(4, kFourHalves);
        // Back from the drill-open window to the sheet.
        p.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.form));
        auto* time = static_cast<QLineEdit*>(p.form.Ctl("tbText(21)"));
        ClickAt(time);
        QTest::keyClicks(QApplication::focusWidget(), "10 min");
        p.GoTo(5);
        QCOMPARE(time->text(), QString());
        p.Load(kThird);
        QCOMPARE(int(gCurrentSection), 4);
        QCOMPARE(Codes(4, 6), QString("1/1 0/0 0/0"));
        QCOMPARE(time->text(), QString("10 min"));
    }
};

QTEST_MAIN(PracticeSectionsByClicksTest)
#include "test_practice_sections_by_clicks.moc"
