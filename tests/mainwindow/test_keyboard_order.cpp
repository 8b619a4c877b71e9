// The keyboard through the main window as a coach uses it: Tab and Shift+Tab
// go from text to text of the sheet in reading order (the drill sheet, the
// practice header and its table), then through the palette; what is typed
// after a Tab lands in the text that shows the focus.
#include "coach_window_fixture.h"
#include "keyboard_walk.h"

#include "core/program_files.h"
#include "model/practice_tables.h"
#include "platform/flex_grid.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "workarea/work_area_redisplay.h"

#include <QLineEdit>
#include <QTextEdit>

using namespace pf;
using namespace pf::test;

namespace {

QString PracticeTemplate(int language) {
    return language == 1 ? "Patron Seance #1_Couleur.pft" : "Pract Templ #1_Color.pft";
}

// The coach's window on a new practice's header page.
struct PracticeHeaderWindow : CoachWindow {
    explicit PracticeHeaderWindow(int16_t language) : CoachWindow(language) {
        SetPracticeWaits(false);
        gPaths.TemplatesDir = ProgramFolder() + "/Templates";
        f.Request(c_ModePractice);
        NewPracticeSheet(PracticeTemplate(language));
        QCoreApplication::processEvents();
        gPracticeChanged = 0;
    }
    ~PracticeHeaderWindow() { SetPracticeWaits(true); }
    // Section 2 made a drill on the language's drill template, and shown.
    void ShowDrillSection() {
        gFieldInts[2][0][kHeaderContent] = 1;
        QVERIFY(OpenDrillTempl(2, DefaultTemplate(gLanguage), TemplateUse::NewSheet, false));
        gFieldInts[2][0][kHeaderContent] = 1;
        gCurrentSection = gCurrentSlot = 2;
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        QCoreApplication::processEvents();
    }
    FlexGrid& Grid() const { return *static_cast<FlexGrid*>(Ctl("FlexGrid")); }
    QLineEdit& Box(int n) const { return *static_cast<QLineEdit*>(Ctl(QString("HeaderBox(%1)").arg(n))); }
};

QWidget* Focus() { return QApplication::focusWidget(); }

// The window made the active one, as the coach's click on it makes it (a
// screen without a window manager activates nothing by itself).
void Activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class KeyboardOrderTest : public QObject {
    Q_OBJECT
private slots:
    void everyStopTakesWhatIsTyped_data();
    void everyStopTakesWhatIsTyped();
    void titleThenDescription_data() { LanguageRows(); }
    void titleThenDescription();
    void headerCaptionsKeepTheirTexts_data() { LanguageRows(); }
    void headerCaptionsKeepTheirTexts();
    void tabAloneChangesNothing();
    void numberColumnTakesAClickNotATab();
};

void KeyboardOrderTest::everyStopTakesWhatIsTyped_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("sheet");  // 0 drill mode, 1 practice header, 2 a practice's drill section
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("firstStops");
    for (int language : {1, 2}) {
        const char* tongue = language == 1 ? "French" : "English";
        QTest::addRow("drill sheet, %s", tongue)
            << language << 0 << "tbText(3)" << QStringList{"RTF1"};
        QTest::addRow("practice drill section, %s", tongue)
            << language << 2 << "tbText(3)" << QStringList{"RTF1"};
        QTest::addRow("practice header, %s", tongue)
            << language << 1 << "HeaderBox(3)"
            << QStringList{"HeaderBox(5)", "HeaderBox(7)", "HeaderBox(9)", "HeaderBox(10)", "FlexTextBox"};
    }
}

// Round the window with Tab and back with Shift+Tab: every stop a control in
// sight that is no caption, a letter typed there shown in it, the texts first
// in reading order, the palette after them, and Shift+Tab the same way back.
void KeyboardOrderTest::everyStopTakesWhatIsTyped() {
    QFETCH(int, language);
    QFETCH(int, sheet);
    QFETCH(QString, start);
    QFETCH(QStringList, firstStops);
    const bool practice = sheet == 1;
    std::unique_ptr<CoachWindow> w(sheet == 0 ? new CoachWindow(int16_t(language))
                                              : new PracticeHeaderWindow(int16_t(language)));
    if (sheet == 2) static_cast<PracticeHeaderWindow&>(*w).ShowDrillSection();
    Activate(w->form);
    ClickAt(w->Ctl(start));
    QCOMPARE(NameOf(Focus()), start);
    const Walk ahead = Round(w->form, false);
    QVERIFY2(ahead.faults.isEmpty(), qPrintable(ahead.faults.join("; ") + " after " + ahead.stops.join(" ")));
    QCOMPARE(NameOf(Focus()), start);
    QCOMPARE(ahead.stops.mid(0, firstStops.size()), firstStops);
    // After the sheet's texts, the palette's controls.
    const qsizetype palette = ahead.stops.indexOf(firstStops.last()) + (practice ? 61 : 1);
    QVERIFY2(w->Ctl("ButtonBox")->isAncestorOf(w->Ctl(ahead.stops.value(palette))),
             qPrintable(ahead.stops.join(" ")));

    const Walk back = Round(w->form, true);
    QVERIFY2(back.faults.isEmpty(), qPrintable(back.faults.join("; ") + " after " + back.stops.join(" ")));
    QStringList reversed(ahead.stops.rbegin() + 1, ahead.stops.rend());
    reversed << start;
    QCOMPARE(back.stops, reversed);
}

// Tab from the title reaches the description, which takes what is typed, Tab
// included; Ctrl+Tab leaves it for the palette, Ctrl+Shift+Tab for the title.
void KeyboardOrderTest::titleThenDescription() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    Activate(w.form);
    auto* description = static_cast<QTextEdit*>(w.Ctl("RTF1"));
    ClickAt(w.Ctl("tbText(3)"));
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), static_cast<QWidget*>(description));
    QVERIFY(!description->visibleRegion().isEmpty());
    Type("Passes");
    Key(Qt::Key_Tab);
    Type("2 lignes");
    QCOMPARE(description->toPlainText(), QString("Passes\t2 lignes"));
    QCOMPARE(int(gSlotModified[gCurrentSlot]), 1);
    Shoot(w.form, QString("keyboard_description_%1").arg(language == 1 ? "fr" : "en"));
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY2(w.Ctl("ButtonBox")->isAncestorOf(Focus()), qPrintable(NameOf(Focus())));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focus(), static_cast<QWidget*>(description));
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(NameOf(Focus()), QString("tbText(3)"));
    QCOMPARE(description->toPlainText(), QString("Passes\t2 lignes"));
    Shoot(w.form, QString("keyboard_title_%1").arg(language == 1 ? "fr" : "en"));
}

// What is typed after each Tab goes into the box beside its caption, and the
// captions keep their texts; from the notes Tab opens the table's first cell
// that takes a text, past the row numbers.
void KeyboardOrderTest::headerCaptionsKeepTheirTexts() {
    QFETCH(int, language);
    PracticeHeaderWindow w{int16_t(language)};
    Activate(w.form);
    QStringList captions;
    for (int n : {1, 2, 4, 6, 8}) captions << w.Box(n).text();
    ClickAt(&w.Box(3));
    const QStringList typed = {"Lions", "9 decembre", "Arena", "60", "Patinage"};
    for (const QString& text : typed) {
        Type(text);
        if (text == typed.last())
            Shoot(w.form, QString("keyboard_header_boxes_%1").arg(language == 1 ? "fr" : "en"));
        Key(Qt::Key_Tab);
    }
    QStringList shown;
    for (int n : {3, 5, 7, 9, 10}) shown << w.Box(n).text();
    QCOMPARE(shown, typed);
    QStringList after;
    for (int n : {1, 2, 4, 6, 8}) after << w.Box(n).text();
    QCOMPARE(after, captions);
    QCOMPARE(NameOf(Focus()), QString("FlexTextBox"));
    QCOMPARE(QPoint(w.Grid().Row(), w.Grid().Col()), QPoint(2, 2));
    Shoot(w.form, QString("keyboard_table_%1").arg(language == 1 ? "fr" : "en"));
}

// Tab and Shift+Tab through the header and into the table, typing nothing,
// leave the practice unchanged.
void KeyboardOrderTest::tabAloneChangesNothing() {
    PracticeHeaderWindow w{1};
    Activate(w.form);
    QStringList before;
    for (int n = 1; n <= 10; ++n) before << w.Box(n).text();
    ClickAt(&w.Box(3));
    WalkTabs(w.form, 12, false, false);
    QCOMPARE(NameOf(Focus()), QString("FlexTextBox"));
    WalkTabs(w.form, 12, true, false);
    QCOMPARE(NameOf(Focus()), QString("HeaderBox(3)"));
    QStringList after;
    for (int n = 1; n <= 10; ++n) after << w.Box(n).text();
    QCOMPARE(after, before);
    QCOMPARE(int(gPracticeChanged), 0);
}

// The row numbers are no Tab stop: Tab from the last column of a row goes to
// the next row's first text cell, so what is typed after a Tab never replaces
// a number. A click on a number edits it, as on any cell: after "Erase entire
// table content" the numbers can be typed back.
void KeyboardOrderTest::numberColumnTakesAClickNotATab() {
    PracticeHeaderWindow w{2};
    Activate(w.form);
    FlexGrid& grid = w.Grid();
    QCOMPARE(grid.TextMatrix(1, 1), QString("#"));
    ClickAt(&w.Box(10));
    for (int k = 0; k < 4; ++k) Key(Qt::Key_Tab);
    QCOMPARE(QPoint(grid.Row(), grid.Col()), QPoint(2, 5));
    Type("Stick on ice");
    Key(Qt::Key_Tab);
    QCOMPARE(QPoint(grid.Row(), grid.Col()), QPoint(3, 2));
    Type("15");
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QPoint(grid.Row(), grid.Col()), QPoint(2, 5));
    QCOMPARE(grid.TextMatrix(2, 5), QString("Stick on ice"));
    QCOMPARE(grid.TextMatrix(3, 2), QString("15"));
    QStringList numbers;
    for (int r = 2; r <= 16; ++r) numbers << grid.TextMatrix(r, 1);
    QStringList expected;
    for (int n = 1; n <= 15; ++n) expected << QString(" %1").arg(n);
    QCOMPARE(numbers, expected);

    // The numbers erased, then one typed back by a click on its cell.
    for (int r = 2; r <= 16; ++r) grid.SetTextMatrix(r, 1, QString());
    const QRect number = grid.visualItemRect(grid.item(4, 1));
    ClickAt(grid.viewport(), number.center());
    QWidget* editor = w.Ctl("FlexTextBox");
    QVERIFY(editor->isVisible() && Focus() == editor);
    QCOMPARE(QPoint(grid.Row(), grid.Col()), QPoint(4, 1));
    Type("3");
    Key(Qt::Key_Tab);
    QCOMPARE(grid.TextMatrix(4, 1), QString("3"));
    QCOMPARE(QPoint(grid.Row(), grid.Col()), QPoint(4, 2));
}

QTEST_MAIN(KeyboardOrderTest)
#include "test_keyboard_order.moc"
