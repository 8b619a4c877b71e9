// The sheet's text fields and header boxes on the main window: the changed
// flags of typed keys and Esc, the line-spacing prompt of the ruled box, and
// the service words recognised when a single-line field loses the focus.
#include "sheet_fixture.h"
#include "tutorial_gate_fixture.h"
#include "mainwindow/user_input.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "platform/beep.h"
#include "sheet/service_words.h"
#include "sheet/sheet_fields.h"
#include "platform/folders.h"
#include "practice/practice_header_box.h"
#include "practice/practice_lifecycle.h"
#include "tutorial/tutorial_creator.h"
#include "tutorial/tutorial_creator_form.h"

using namespace pf;

namespace {

// Builds a whole service word from the prefix and the suffix of its kind, so the tests follow the
// words in use instead of spelling them out.
QString Service(ServiceWordAction::Kind kind) { return ServicePrefixForTest() + ServiceSuffixForTest(kind); }

// Types a text into the title field and moves the focus away, as a user does.
void TypeAndLeave(test::SheetFixture& f, const QString& text) {
    // The field needs the focus first, since it is losing it at the end that gets the text read as
    // a service word.
    f.Focus(f.Field(3));
    // A recognised word stays in the box, so without this a second call would type behind the
    // first word.
    f.Field(3)->clear();
    // Real key events are needed here: a word put in with setText is not acted on when the field
    // is left.
    QTest::keyClicks(f.Field(3), text);
    f.Focus(f.Field(2));
}

}  // namespace

// Each slot that touches the window builds its own SheetFixture, but the code under test keeps its
// state in globals such as gEditState, gLanguage and gSlotModified. The slots therefore set the
// flags they check just before the action, and several put a changed mode or language back at the
// end.
class SheetFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void spacingAnswers_data();
    void spacingAnswers();
    void ruledBoxAsksForTheSpacing();
    void keysMarkTheDrillOrThePractice_data();
    void keysMarkTheDrillOrThePractice();
    void lockedFieldMarksNothing();
    void tallHeaderBoxShowsItsTextAtTheTop_data();
    void tallHeaderBoxShowsItsTextAtTheTop();
    void escActsAsARightPressOnTheRink();
    void focusWhileALineIsDrawnBeeps();
    void serviceWords_data();
    void serviceWords();
    void serviceWordsOnTheWindow();
    void serviceWordOfALoadedDrillDoesNothing();
    void tutorialStepOutsideTheTutorialIsRefused();
    void reportTestShowsTheReportTwice();
    void ruledBoxTakesNoServiceWords();
};

// The answer is free text: a leading number is read, rounded with halves going to the even side,
// and held between 10 and 30. Text without a number counts as 0 and so ends at 10.
void SheetFieldsTest::spacingAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("spacing");
    QTest::newRow("5 is held at 10") << "5" << 10;
    QTest::newRow("45 is held at 30") << "45" << 30;
    QTest::newRow("12.5 goes to the even 12") << "12.5" << 12;
    QTest::newRow("13.5 goes to the even 14") << "13.5" << 14;
    QTest::newRow("no digits reads 0, held at 10") << "large" << 10;
    QTest::newRow("leading blanks") << "  20" << 20;
    // The limit has to be applied before the value is narrowed to 16 bits; narrowing first could
    // turn a huge number into any value.
    QTest::newRow("a number beyond 16 bits is held, not an overflow") << "99999999999" << 30;
    QTest::newRow("a negative number") << "-40" << 10;
    QTest::newRow("digits then letters") << "18 points" << 18;
}

void SheetFieldsTest::spacingAnswers() {
    QFETCH(QString, answer);
    QFETCH(int, spacing);
    QCOMPARE(int(ReadSpacingAnswer(answer)), spacing);
}

// Focusing box 19 opens a prompt instead of starting a text edit. The answer goes into the box's
// font size entry, which serves as its line spacing.
void SheetFieldsTest::ruledBoxAsksForTheSpacing() {
    test::SheetFixture f;
    QWidget* ruled = f.Ctl("tbText(19)");
    // A hidden or disabled widget cannot take the focus, and the prompt comes from the focus
    // event.
    ruled->show();
    ruled->setEnabled(true);
    // Starting from 0, outside the permitted 10 to 30, proves that the 12 found later was written
    // by the prompt.
    gFieldInts[test::kFirstWorkArea][19][kBoxFontSize] = 0;
    // The answer must be waiting before the focus moves, because the prompt opens and closes
    // inside that call.
    ScriptAnswer(QString("12.5"));
    f.Focus(ruled);
    QCOMPARE(DialogsShown().size(), 1);
    const ShownDialog& prompt = DialogsShown()[0];
    QCOMPARE(prompt.title, QString::fromUtf8("Description en mode lignes"));
    QVERIFY(prompt.text.startsWith(QString::fromUtf8("Vous ne pouvez modifier que la distance entre les lignes. Entrez, si vous le désirez, une nouvelle valeur(entre 10 et 30)")));
    // The line break in the prompt is a single carriage return, not a line feed.
    QVERIFY(prompt.text.contains(QString(". ") + QChar(13) + "Vous pouvez remettre"));
    QVERIFY(prompt.text.endsWith("le menu Outils."));
    QCOMPARE(int(gFieldInts[test::kFirstWorkArea][19][kBoxFontSize]), 12);
    QCOMPARE(int(gSlotModified[test::kFirstWorkArea]), 1);
    // No field became the target of typed text, so the box's own text stays out of reach of the
    // keyboard.
    QCOMPARE(int(gTextTarget), 0);

    // An empty answer changes nothing and marks nothing.
    gSlotModified[test::kFirstWorkArea] = 0;
    // Shown and enabled again so that the box can take the focus a second time, whatever state the
    // first prompt left it in.
    ruled->show();
    ruled->setEnabled(true);
    ScriptAnswer(QString());
    f.Focus(ruled);
    QCOMPARE(int(gFieldInts[test::kFirstWorkArea][19][kBoxFontSize]), 12);
    QCOMPARE(int(gSlotModified[test::kFirstWorkArea]), 0);
}

void SheetFieldsTest::keysMarkTheDrillOrThePractice_data() {
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("header");
    QTest::newRow("field, drill editing") << false << false;
    QTest::newRow("field, practice mode") << true << false;
    QTest::newRow("header box, drill editing") << false << true;
    QTest::newRow("header box, practice mode") << true << true;
}

// One key press must set exactly one of the two changed flags: the practice's in practice mode,
// the drill's otherwise. Fields and header boxes follow the same rule.
void SheetFieldsTest::keysMarkTheDrillOrThePractice() {
    QFETCH(bool, practice);
    QFETCH(bool, header);
    test::SheetFixture f;
    QLineEdit* box = header ? f.Header(7) : f.Field(3);
    box->show();
    box->setEnabled(true);
    f.Focus(box);
    // The mode changes only after the box has the focus, and both flags are cleared after that, so
    // whatever focusing does cannot be taken for the effect of the key.
    if (practice) gEditState = c_ModePractice;
    gSlotModified[test::kFirstWorkArea] = 0;
    gPracticeChanged = 0;
    QTest::keyClick(box, Qt::Key_A);
    QCOMPARE(int(gPracticeChanged), practice ? 1 : 0);
    QCOMPARE(int(gSlotModified[test::kFirstWorkArea]), practice ? 0 : 1);
    gEditState = c_ModeIdle;
}

void SheetFieldsTest::lockedFieldMarksNothing() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    // Locked after the focus has arrived, so the field is already the text target. Neither the
    // letter nor Esc may change that: in an unlocked field Esc would set the target to 0 and mark
    // the drill.
    f.Field(3)->setReadOnly(true);
    gSlotModified[test::kFirstWorkArea] = 0;
    QTest::keyClick(f.Field(3), Qt::Key_A);
    QTest::keyClick(f.Field(3), Qt::Key_Escape);
    QCOMPARE(int(gSlotModified[test::kFirstWorkArea]), 0);
    QCOMPARE(int(gTextTarget), 3);
}

void SheetFieldsTest::tallHeaderBoxShowsItsTextAtTheTop_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("practiceTemplate");
    QTest::newRow("French") << 1 << "Patron Seance #1_Couleur.pft";
    QTest::newRow("English") << 2 << "Pract Templ #1_Color.pft";
}

// The printed page puts a header box's text at the box's top: the screen does too.
void SheetFieldsTest::tallHeaderBoxShowsItsTextAtTheTop() {
    QFETCH(int, language);
    QFETCH(QString, practiceTemplate);
    // The fixture takes the language, which has to match the template name of the row.
    test::SheetFixture f{int16_t(language)};
    f.Request(c_ModePractice);
    NewPracticeSheet(practiceTemplate);
    // The entry is only stored here; DisplayHeaderBox below gives the widget its new height, so
    // the order matters.
    gHeaderBoxInts[3][13] = 80;  // the team's box made four times as tall
    DisplayHeaderBox(false);
    QLineEdit* team = f.Header(3);
    QVERIFY(team && team->isVisible());
    QCOMPARE(team->height(), 80);
    QWidget& window = *f.form;
    // A point 12 pixels above the bottom edge, well below the text: the click there shows that the
    // whole height of the box takes the mouse, not just the text row.
    const QPoint at = test::InWindow(window, *team, QPoint(12, team->height() - 12));
    QCOMPARE(test::WidgetAt(window, at), static_cast<QWidget*>(team));
    test::Click(window, at);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(team));
    test::Type("Juniors A");
    QCOMPARE(team->text(), QString("Juniors A"));
    test::Shoot(window, QString("practice_header_tall_box_%1").arg(language == 1 ? "fr" : "en"));
    // The rows the text darkens, inside the box's frame.
    const QImage box = team->grab().toImage();
    // The paper shade is sampled near the bottom right corner, inside the frame and away from text
    // that starts at the top left.
    const int paper = qGray(box.pixel(box.width() - 4, box.height() - 4));
    int first = -1, last = -1;
    // Three pixels are skipped on each side so that the frame does not count as text.
    for (int y = 3; y < box.height() - 3; ++y)
        for (int x = 3; x < box.width() - 3; ++x)
            if (std::abs(qGray(box.pixel(x, y)) - paper) > 96) {
                // One dark pixel is enough for a row, so the scan leaves it at once. first keeps
                // the topmost such row and last moves down to the lowest.
                if (first < 0) first = y;
                last = y;
                break;
            }
    QVERIFY2(first >= 0, "the text is drawn");
    // For an image 80 rows high the limit is 80 / 3 = 26, so the lowest dark row may be 25 at
    // most. Text centred in the box would lie around row 40 and fail.
    QVERIFY2(last < box.height() / 3, qPrintable(QString("text rows %1 to %2 of %3").arg(first).arg(last).arg(box.height())));
}

void SheetFieldsTest::escActsAsARightPressOnTheRink() {
    test::SheetFixture f;
    f.Focus(f.Field(3));
    gSlotModified[test::kFirstWorkArea] = 0;
    QTest::keyClick(f.Field(3), Qt::Key_Escape);
    // The right press ends the edit, and Esc marks the drill although nothing was typed.
    QCOMPARE(int(gTextTarget), 0);
    QCOMPARE(TextBack(f.Field(3)), kInactiveTextBack);
    QCOMPARE(int(gSlotModified[test::kFirstWorkArea]), 1);
}

void SheetFieldsTest::focusWhileALineIsDrawnBeeps() {
    test::SheetFixture f;
    gEditState = c_ModeDrawing;
    const int beeps = BeepCount();
    // The handler is called directly, so only its own beep is counted. BeepCount is a running
    // total, hence the comparison with the value taken before.
    tbText_GotFocus(3);
    QCOMPARE(BeepCount(), beeps + 1);
    // The beep comes with a refusal: field 3 does not become the text target while a line is being
    // drawn.
    QCOMPARE(int(gTextTarget), 0);
    gEditState = c_ModeIdle;
}

// A service word is the prefix, then a suffix, then possibly more text. Only the tutorial step
// reads that rest, as a number; the other kinds leave step at 0. The editor words stand apart,
// without the prefix.
void SheetFieldsTest::serviceWords_data() {
    using K = ServiceWordAction;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    QTest::newRow("trace") << Service(K::TraceOn) << int(K::TraceOn) << 0;
    QTest::newRow("English") << Service(K::English) << int(K::English) << 0;
    QTest::newRow("English, text after it ignored") << Service(K::English) + "xyz" << int(K::English) << 0;
    QTest::newRow("French") << Service(K::French) << int(K::French) << 0;
    QTest::newRow("report test") << Service(K::ReportTest) << int(K::ReportTest) << 0;
    QTest::newRow("tutorial step 3") << Service(K::TutorialStep) + "3" << int(K::TutorialStep) << 3;
    // The blank before the number is skipped, so the step may be typed with or without one.
    QTest::newRow("tutorial step 12") << Service(K::TutorialStep) + " 12" << int(K::TutorialStep) << 12;
    QTest::newRow("tutorial step 0 starts nothing") << Service(K::TutorialStep) + "0" << int(K::TutorialStep) << 0;
    QTest::newRow("tutorial without a step") << Service(K::TutorialStep) << int(K::TutorialStep) << 0;
    // 40000 is above 32767, the largest 16-bit value, and gives step 0 rather than a wrapped
    // negative number.
    QTest::newRow("tutorial step beyond 16 bits") << Service(K::TutorialStep) + "40000" << int(K::TutorialStep) << 0;
    QTest::newRow("prefix, unknown suffix") << ServicePrefixForTest() + "??" << int(K::None) << 0;
    // The match is case-sensitive. The expected kind is computed because a prefix without
    // lowercase letters would be unchanged by toUpper and still be recognised.
    QTest::newRow("prefix in other letters") << ServicePrefixForTest().toUpper() + ServiceSuffixForTest(K::English)
                                             << int(ServicePrefixForTest().toUpper() == ServicePrefixForTest() ? K::English : K::None) << 0;
    QTest::newRow("suffix alone") << ServiceSuffixForTest(K::English) << int(K::None) << 0;
    QTest::newRow("first tutorial editor word") << QString("KIRmaplodgern") << int(K::TutorialEditor) << 0;
    QTest::newRow("second tutorial editor word") << QString("zorvikpma") << int(K::TutorialEditor) << 0;
    // Editor words must match as a whole, unlike the prefixed words, where trailing text is
    // ignored.
    QTest::newRow("editor word and one more character") << QString("KIRmaplodgerns") << int(K::None) << 0;
    QTest::newRow("editor word in other letters") << QString("kirmaplodgern") << int(K::None) << 0;
    QTest::newRow("an ordinary title") << QString("Sortie de zone") << int(K::None) << 0;
}

void SheetFieldsTest::serviceWords() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, step);
    const ServiceWordAction action = RecognizeServiceWord(text);
    QCOMPARE(int(action.kind), kind);
    QCOMPARE(int(action.step), step);
    // The build settings hold the words the tutorial editor answers to.
    QCOMPARE(TutorialEditorWordForTest(1), QString("KIRmaplodgern"));
    QCOMPARE(TutorialEditorWordForTest(2), QString("zorvikpma"));
    QCOMPARE(ServicePrefixForTest().size(), 8);
}

// Takes the words through the real window, from key presses to the loss of focus, and checks the
// effect of each one rather than only its recognition.
void SheetFieldsTest::serviceWordsOnTheWindow() {
    test::SheetFixture f;
    TypeAndLeave(f, Service(ServiceWordAction::English));
    QCOMPARE(int(gLanguage), 2);
    TypeAndLeave(f, Service(ServiceWordAction::French));
    QCOMPARE(int(gLanguage), 1);
    // The text stays in the box.
    QCOMPARE(f.Field(3)->text(), Service(ServiceWordAction::French));
    // The trace word changes a global setting, so the old value is kept and put back after the
    // check.
    const int16_t debugMode = gDebugMode;
    TypeAndLeave(f, Service(ServiceWordAction::TraceOn));
    QCOMPARE(int(gDebugMode), 1);
    gDebugMode = debugMode;
    TypeAndLeave(f, "zorvikpma");
    QVERIFY(TheTutCreator() && TheTutCreator()->isVisible());
    QVERIFY(gTutCreatorOn);
    // Closing the window must also clear gTutCreatorOn, otherwise the program would still count
    // the tutorial editor as open.
    TheTutCreator()->close();
    QVERIFY(!gTutCreatorOn);
}

// A word that a loaded drill puts into the field does nothing when the user
// leaves the field without typing.
void SheetFieldsTest::serviceWordOfALoadedDrillDoesNothing() {
    test::SheetFixture f;
    gLanguage = 1;
    // setText puts the word in without key events, just as loading a drill would.
    f.Field(3)->setText(Service(ServiceWordAction::English));
    f.Focus(f.Field(3));
    f.Focus(f.Field(2));
    QCOMPARE(int(gLanguage), 1);
    // Typed, the same word acts.
    f.Focus(f.Field(3));
    // Deleting the last letter and typing it again leaves the same text but makes it typed. This
    // rebuilds the word only as long as the English word ends in n.
    QTest::keyClick(f.Field(3), Qt::Key_End);
    QTest::keyClick(f.Field(3), Qt::Key_Backspace);
    QTest::keyClick(f.Field(3), 'n');
    f.Focus(f.Field(2));
    QCOMPARE(int(gLanguage), 2);
    gLanguage = 1;
}

void SheetFieldsTest::tutorialStepOutsideTheTutorialIsRefused() {
    test::SheetFixture f;
    // The steps must exist before TutStepCount is read, since the refused number is derived from
    // it.
    CreateTutSteps();
    gPaths.TutorialFile = ProgramFolder() + "/PFtut_Fr.ptu";
    const int16_t last = TutStepCount();
    QCOMPARE(int(last), 500);
    // Records the steps that get started, so it must be in place before the first word is typed.
    const test::TutorialEndsAtFirstWait tutorial;
    const int beeps = BeepCount();
    // One past the last step, 501, is refused with a single beep and starts nothing.
    TypeAndLeave(f, Service(ServiceWordAction::TutorialStep) + QString::number(last + 1));
    QVERIFY(tutorial.steps.isEmpty());
    QCOMPARE(BeepCount(), beeps + 1);
    // Step 101 lies within the 500, so it starts, and it is the only step recorded.
    TypeAndLeave(f, Service(ServiceWordAction::TutorialStep) + QString::number(101));
    QCOMPARE(tutorial.steps, QList<int>{101});
    QVERIFY(!gTutorialOn);
}

void SheetFieldsTest::reportTestShowsTheReportTwice() {
    test::SheetFixture f;
    QList<int> reported;
    // The handler stands in for the report dialog: it notes each error number and answers
    // Continue, so nothing waits for a user.
    SetErrorReportHandler([&](const ErrorInfo& info) {
        reported << info.number;
        return ErrorChoice::Continue;
    });
    TypeAndLeave(f, Service(ServiceWordAction::ReportTest));
    // Removed before the check, because the handler refers to the local list and a failing
    // QCOMPARE leaves the function at once.
    SetErrorReportHandler(nullptr);
    // The one word gives two reports, number 0 first and then 20.
    QCOMPARE(reported, QList<int>({0, 20}));
}

void SheetFieldsTest::ruledBoxTakesNoServiceWords() {
    test::SheetFixture f;
    auto* ruled = static_cast<QPlainTextEdit*>(f.Ctl("tbText(19)"));
    ruled->setPlainText(Service(ServiceWordAction::English));
    // Calling the handler directly keeps the focus out of it, so the spacing prompt of this box
    // does not open. The language staying at 1 shows that the English word was not acted on.
    tbText_LostFocus(19);
    QCOMPARE(int(gLanguage), 1);
}

// These tests use real widgets, focus and key events, so they need the full application object
// that this macro creates.
QTEST_MAIN(SheetFieldsTest)
#include "test_sheet_fields.moc"
