// The main window by the keyboard: Alt and a letter open the menu bar's
// menus, Enter presses the focused button of a window that is no dialog, the
// description says how Ctrl+Tab leaves it, the palette tabs by columns, the
// help closes by Esc or Ctrl+W and gives the keyboard back, and the start-up
// choice asks before replacing a drill.
#include "coach_window_fixture.h"
#include "keyboard_walk.h"

#include "app/about_form.h"
#include "app/help_window.h"
#include "model/user_pref_values.h"
#include "drills/drill_save.h"
#include "model/drill_store.h"
#include "prefs/start_up_form.h"
#include "sheet/description.h"
#include "startup/startup.h"
#include "platform/rich_text_box.h"

#include <QMenuBar>
#include <QStyleOptionComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace pf;
using namespace pf::test;

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }

void Activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QString Instruction(const CoachWindow& w) { return static_cast<QPlainTextEdit*>(w.Ctl("MessageBox"))->toPlainText(); }

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
private slots:
    void menuTitlesOpenByAltAndALetter_data() { LanguageRows(); }
    void menuTitlesOpenByAltAndALetter();
    void enterPressesTheFocusedPaletteButton();
    void descriptionTellsHowToLeaveIt_data() { LanguageRows(); }
    void descriptionTellsHowToLeaveIt();
    void paletteTabsColumnByColumn();
    void helpClosesByKeysAndGivesTheKeyboardBack_data();
    void helpClosesByKeysAndGivesTheKeyboardBack();
    void startUpChoiceAsksBeforeReplacingADrill_data();
    void startUpChoiceAsksBeforeReplacingADrill();
    void fontBoxAppliesWhatTheMouseChooses();
};

namespace {

// A name of the font box chosen as a coach does: a click on the box's arrow
// (its text takes typing), then on the name's row in the open list.
void ChooseFont(QComboBox* fonts, const QString& name) {
    QStyleOptionComboBox option;
    option.initFrom(fonts);
    option.editable = true;
    const QRect arrow = fonts->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, fonts);
    ClickAt(fonts, arrow.center());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QAbstractItemView* view = fonts->view();
    const int row = fonts->findText(name, Qt::MatchFixedString);
    QVERIFY2(view->isVisible() && row >= 0, qPrintable(name));
    view->scrollTo(view->model()->index(row, 0));
    ClickAt(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
    QApplication::processEvents();
}

// The first word of the description chosen and given the first font of the
// box that is not `not`, then the whole text chosen again by Ctrl+A: a mixed
// choice, which the box shows as a font the text does not hold all through.
// False when the description does not take it so.
bool MixFonts(RichTextBox& description, QComboBox& fonts, const QString& notThis) {
    ClickAt(description.viewport(), QPoint(20, 10));
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int k = 0; k < 5; ++k) Key(Qt::Key_Right, Qt::ShiftModifier);
    QString other;
    for (int i = 0; i < fonts.count() && other.isEmpty(); ++i)
        if (fonts.itemText(i).compare(notThis, Qt::CaseInsensitive) != 0 && fonts.itemText(i) != "Arial")
            other = fonts.itemText(i);
    ChooseFont(&fonts, other);
    if (description.SelFontName() != other) return false;
    ClickAt(description.viewport(), QPoint(20, 10));
    Key(Qt::Key_A, Qt::ControlModifier);
    return !description.SelFontName().has_value();
}

}  // namespace

// A font chosen in the open font box applies, the one it shows included
// (a mixed choice shows a font it does not hold all through); the box left
// by the keyboard, Enter in its text or Tab, applies nothing.
void WindowKeysTest::fontBoxAppliesWhatTheMouseChooses() {
    CoachWindow w{2};
    Activate(w.form);
    auto* description = static_cast<RichTextBox*>(w.Ctl("RTF1"));
    QComboBox* fonts = w.form.FontList;
    // The list as on a computer that has Arial, the font a mixed choice shows.
    if (fonts->findText("Arial", Qt::MatchFixedString) < 0) fonts->addItem("Arial");
    ClickAt(w.Ctl("tbText(3)"));
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), description);
    Type("Power play");
    QVERIFY(MixFonts(*description, *fonts, QString()));
    const QString shown = fonts->currentText();
    ChooseFont(fonts, shown);
    QCOMPARE(description->SelFontName(), std::optional<QString>(shown));

    QVERIFY(MixFonts(*description, *fonts, shown));
    QCOMPARE(fonts->currentText(), shown);
    ClickAt(fonts->lineEdit());
    Key(Qt::Key_Return);
    QCOMPARE(description->SelFontName(), std::nullopt);
    Key(Qt::Key_Tab);
    QCOMPARE(description->SelFontName(), std::nullopt);
}

// Every title of the bar shows one letter of its own; Alt with it opens its
// menu, where the focus is.
void WindowKeysTest::menuTitlesOpenByAltAndALetter() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    Activate(w.form);
    ClickAt(w.Ctl("tbText(3)"));
    QMap<QChar, QString> letters;
    for (QAction* title : w.form.menuBar()->actions()) {
        if (!title->isVisible() || !title->menu()) continue;
        QVERIFY2(title->isEnabled(), qPrintable(title->text()));
        const QString caption = title->text();
        const qsizetype amp = caption.indexOf('&');
        QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption + " has no Alt+letter"));
        const QChar letter = caption.at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(letters.value(letter) + " and " + caption));
        letters.insert(letter, caption);
        QTest::keyClick(Focus(), QKeySequence::mnemonic(caption)[0].key(), Qt::AltModifier);
        QTRY_VERIFY2(title->menu()->isVisible(), qPrintable(caption));
        if (letter == 'f') Shoot(w.form, QString("keys_file_menu_%1").arg(language == 1 ? "fr" : "en"));
        // Esc closes the menu, a second Esc leaves the bar; the coach goes on typing.
        QTest::keyClick(title->menu(), Qt::Key_Escape);
        QTest::keyClick(Focus() ? Focus() : w.form.menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!title->menu()->isVisible());
        ClickAt(w.Ctl("tbText(3)"));
    }
    QCOMPARE(letters.value('f'), QString(language == 1 ? "&Fichier" : "&File"));
}

// In the main window, a dialog of no kind, Enter on a button that has the
// focus presses it as Space does.
void WindowKeysTest::enterPressesTheFocusedPaletteButton() {
    CoachWindow w{2};
    Activate(w.form);
    ClickAt(w.Ctl("tbText(3)"));
    QWidget* stop = nullptr;
    for (int k = 0; k < 80 && !stop; ++k) {
        Key(Qt::Key_Tab, qobject_cast<QTextEdit*>(Focus()) ? Qt::ControlModifier : Qt::NoModifier);
        if (qobject_cast<QPushButton*>(Focus()) && w.Ctl("ButtonBox")->isAncestorOf(Focus())) stop = Focus();
    }
    QVERIFY(stop);
    QSignalSpy clicks(static_cast<QPushButton*>(stop), &QPushButton::clicked);
    Key(Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
}

// The description takes Tab as a character; the instruction box says how to
// leave it while it is the text typed in, and no more after Ctrl+Tab.
void WindowKeysTest::descriptionTellsHowToLeaveIt() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    gUserPrefs.InstrcDisplay = 1;  // as on a fresh start
    Activate(w.form);
    ClickAt(w.Ctl("tbText(3)"));
    Key(Qt::Key_Tab);
    QCOMPARE(NameOf(Focus()), QString("RTF1"));
    QVERIFY(w.Ctl("MessageBox")->isVisible());
    const QString hint = Instruction(w);
    QVERIFY2(hint.contains("Ctrl+Tab") && hint.contains(language == 1 ? "case suivante" : "next box"), qPrintable(hint));
    Shoot(w.form, QString("keys_description_hint_%1").arg(language == 1 ? "fr" : "en"));
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(NameOf(Focus()), QString("tbText(3)"));
    QVERIFY2(!Instruction(w).contains("Ctrl+Tab"), qPrintable(Instruction(w)));
}

// Tab through the palette goes down each column before the next one: a stop
// lies below the one before it or in a column to its right.
void WindowKeysTest::paletteTabsColumnByColumn() {
    CoachWindow w{1};
    Activate(w.form);
    QWidget* palette = w.Ctl("ButtonBox");
    ClickAt(w.Ctl("tbText(3)"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY2(palette->isAncestorOf(Focus()), qPrintable(NameOf(Focus())));
    QStringList faults;
    QWidget* before = Focus();
    int stops = 0;
    while (palette->isAncestorOf(Focus()) && stops < 200) {
        Key(Qt::Key_Tab);
        QWidget* now = Focus();
        if (!palette->isAncestorOf(now)) break;
        const QRect a(before->mapTo(palette, QPoint()), before->size()), b(now->mapTo(palette, QPoint()), now->size());
        const bool sameColumn = b.left() < a.left() + a.width() / 2 && a.left() < b.left() + b.width() / 2;
        if (sameColumn ? b.top() <= a.top() : b.left() <= a.left())
            faults << NameOf(before) + " then " + NameOf(now);
        before = now;
        ++stops;
    }
    QVERIFY(stops > 20);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void WindowKeysTest::helpClosesByKeysAndGivesTheKeyboardBack_data() {
    QTest::addColumn<bool>("fromDialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("main window, Esc") << false << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("main window, Ctrl+W") << false << int(Qt::Key_W) << int(Qt::ControlModifier);
    QTest::newRow("about box, Esc") << true << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("about box, Ctrl+W") << true << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// F1, then Esc or Ctrl+W in the help: the help closes and the window F1 was
// pressed in is the active one again, its control holding the keyboard.
void WindowKeysTest::helpClosesByKeysAndGivesTheKeyboardBack() {
    QFETCH(bool, fromDialog);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CoachWindow w{1};
    Activate(w.form);
    ClickAt(w.Ctl("tbText(3)"));
    std::unique_ptr<AboutForm> about;
    QWidget* from = &w.form;
    if (fromDialog) {
        // Modal, as Help > About shows it.
        about = std::make_unique<AboutForm>(&w.form);
        about->setWindowModality(Qt::ApplicationModal);
        about->show();
        Activate(*about);
        QTRY_COMPARE(QApplication::activeWindow(), about.get());
        from = about.get();
    }
    QWidget* focus = from->focusWidget();
    QTest::keyClick(focus ? focus : from, Qt::Key_F1);
    QPointer<HelpWindow> help = ShownHelpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!help);
    QTRY_COMPARE(QApplication::activeWindow(), from);
    if (focus) QCOMPARE(Focus(), focus);
}

void WindowKeysTest::startUpChoiceAsksBeforeReplacingADrill_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel keeps the drill") << int(vbCancel);
    QTest::newRow("OK replaces it") << int(vbOK);
}

// A drill typed before the chooser (in the tutorial), then Enter on "Last
// template used": the question, and the drill kept unless the coach says OK.
void WindowKeysTest::startUpChoiceAsksBeforeReplacingADrill() {
    QFETCH(int, answer);
    CoachWindow w{2};
    Activate(w.form);
    ClickAt(w.Ctl("tbText(3)"));
    Type("My power play");
    StoreDisplayedArray(gWorkAreaSlot);
    QVERIFY(gSlotModified[gWorkAreaSlot] != 0);
    ClearDialogsShown();
    ScriptAnswer(answer);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        auto* chooser = qobject_cast<StartUp*>(QApplication::activeModalWidget());
        if (!chooser || NameOf(Focus()) != "DrillLast") return;
        poll.stop();
        QTest::keyClick(Focus(), Qt::Key_Return);
    });
    poll.start(10);
    const int16_t choice = ShowStartUp(&w.form);
    QCOMPARE(int(choice), 1);
    StartChoice(w.form, choice);
    QCoreApplication::processEvents();
    QCOMPARE(MessagesShown().size(), 1);
    QVERIFY2(MessagesShown().first().contains("modified but has not been saved"), qPrintable(MessagesShown().first()));
    const QString title = gFieldStrs[gWorkAreaSlot][kRowTitle][kFieldText];
    QCOMPARE(title == "My power play", answer == vbCancel);
}

QTEST_MAIN(WindowKeysTest)
#include "test_window_keys.moc"
