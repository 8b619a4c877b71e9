// The tutorial's rules without its window: where a step leads, what one wait
// pass decides from the event it reads, the opening animation of the box, and
// the editor's event list against the shipped scripts.
#include "test_support.h"
#include "platform/rtf_reader.h"
#include "tutorial/tutorial_box_layout.h"
#include "tutorial/tutorial_codes.h"
#include "tutorial/tutorial_gate.h"
#include "tutorial/tutorial_player.h"
#include "tutorial/tutorial_step.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace pf;

class TutorialRulesTest : public QObject {
    Q_OBJECT
private slots:
    void nextStep_data();
    void nextStep();
    void waitPass_data();
    void waitPass();
    void openingAlwaysEnds_data();
    void openingAlwaysEnds();
    void codeListNamesEveryPairTheScriptsUse_data();
    void codeListNamesEveryPairTheScriptsUse();
    void codeListTakesATrailingEmptyLine();
    void stepsNameWhatTheyAwait_data();
    void stepsNameWhatTheyAwait();
};

// NextStepInfo of the answered step -> the step after it (current is 40).
void TutorialRulesTest::nextStep_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("next");
    QTest::newRow("a step") << 12 << 12;
    QTest::newRow("the last step") << 499 << 499;
    QTest::newRow("no rule") << 0 << 41;
    QTest::newRow("500") << 500 << 41;
    QTest::newRow("go to the menu") << 1000 << 10;
    QTest::newRow("end of the introduction, in order") << 5000 << 41;
    QTest::newRow("tutorial over") << 9999 << 0;
    QTest::newRow("10000") << 10000 << 41;
    QTest::newRow("10010, the menu") << 10010 << 10;
    QTest::newRow("10151") << 10151 << 151;
    QTest::newRow("negative") << -3 << 41;
}

void TutorialRulesTest::nextStep() {
    QFETCH(int, value);
    QFETCH(int, next);
    CreateTutSteps();
    TutTables().gTutSteps[1] = {};
    TutTables().gTutSteps[1].NextStepInfo = int16_t(value);
    QCOMPARE(int(CalculateNextStep(40)), next);
}

// A step waiting for (76, 0) or (77, 2), or in mode 117 for its second pair;
// current step 40, the one shown before it 30.
void TutorialRulesTest::waitPass_data() {
    QTest::addColumn<int>("wait1");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("next");  // -1: the wait goes on
    QTest::newRow("link to 12") << 76 << 5012 << 0 << 0 << 12;
    QTest::newRow("link to 0 is an ordinary event") << 76 << 5000 << 0 << 0 << -1;
    QTest::newRow("menu") << 76 << 4000 << 0 << 0 << 10;
    QTest::newRow("continue") << 76 << 3000 << 0 << 0 << 41;
    QTest::newRow("cancel") << 76 << 2000 << 0 << 0 << 10;
    QTest::newRow("closed") << 76 << 9000 << 0 << 0 << 10;
    QTest::newRow("back") << 76 << 1000 << 0 << 0 << 30;
    QTest::newRow("nothing happened") << 76 << 0 << 0 << 0 << -1;
    QTest::newRow("awaited first pair") << 76 << 76 << 0 << 0 << 41;
    QTest::newRow("first code, other sub-code") << 76 << 76 << 1 << 0 << -1;
    QTest::newRow("awaited second pair") << 76 << 77 << 2 << 0 << 41;
    QTest::newRow("in the awaited mode") << 76 << 83 << 0 << 77 << 41;
    QTest::newRow("another event") << 76 << 83 << 0 << 0 << -1;
    QTest::newRow("999 waits for the buttons") << 999 << 76 << 0 << 0 << -1;
    QTest::newRow("999 and a button") << 999 << 3000 << 0 << 0 << 41;
    QTest::newRow("0 advances on any event") << 0 << 83 << 0 << 0 << 41;
}

void TutorialRulesTest::waitPass() {
    QFETCH(int, wait1);
    QFETCH(int, event);
    QFETCH(int, sub);
    QFETCH(int, mode);
    QFETCH(int, next);
    CreateTutSteps();
    TutorialStep s;
    s.WaitFor1Code = int16_t(wait1);
    s.WaitFor2Code = 77;
    s.WaitFor2SubCode = 2;
    TutTables().gTutSteps[1] = s;
    const TutPassOutcome outcome = TutWaitPass(s, int16_t(event), int16_t(sub), int16_t(mode), 40, 30);
    if (next < 0) {
        QCOMPARE(int(outcome.kind), int(TutPassOutcome::Wait));
    } else {
        QVERIFY(outcome.kind != TutPassOutcome::Wait);
        QCOMPARE(int(outcome.next), next);
    }
}

// Each frame grows by a fifth of the way, at least a pixel, and the last
// frame is no wider than the box: a box a few pixels from 10 wide opens too.
void TutorialRulesTest::openingAlwaysEnds_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frames");
    QTest::newRow("440 by 280") << 440 << 280 << 6;
    QTest::newRow("12 wide") << 12 << 200 << 3;
    QTest::newRow("10 wide") << 10 << 10 << 1;
    QTest::newRow("8 wide") << 8 << 100 << 3;
}

void TutorialRulesTest::openingAlwaysEnds() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frames);
    const std::vector<QSize> sizes = OpeningFrames(width, height);
    QCOMPARE(int(sizes.size()), frames);
    for (size_t k = 1; k < sizes.size(); ++k) QVERIFY(sizes[k].width() != sizes[k - 1].width());
}

void TutorialRulesTest::codeListNamesEveryPairTheScriptsUse_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("French") << "PFtut_Fr.ptu";
    QTest::newRow("English") << "PFtut_En.ptu";
}

// Every allowed and awaited pair of both shipped scripts is in TutCodes.txt,
// so that the editor shows it by name and stores it back.
void TutorialRulesTest::codeListNamesEveryPairTheScriptsUse() {
    QFETCH(QString, script);
    std::vector<TutCodeEntry> codes;
    int faulty = 0;
    QVERIFY(ReadTutCodes(QString(PUCKFORGE_SOURCE_DATA_DIR) + "/TutCodes.txt", codes, faulty));
    QSet<QPair<int, int>> listed;
    for (const TutCodeEntry& e : codes) listed.insert({e.code, e.subCode});
    QVERIFY(listed.contains({0, 0}));
    QVERIFY(listed.contains({999, 0}));
    std::vector<TutorialStep> steps(kTutFileSteps + 1);
    TutorialReadFailure failure;
    QVERIFY(ReadTutorialFile(QString(PUCKFORGE_SOURCE_DATA_DIR) + "/" + script, steps, failure));
    int used = 0;
    for (int n = 1; n <= kTutFileSteps; ++n) {
        const TutorialStep& s = steps[size_t(n)];
        if (s.BoxText.isEmpty()) continue;
        ++used;
        for (const QPair<int, int>& pair : {QPair<int, int>{s.Allow1Code, s.Allow1SubCode}, {s.Allow2Code, s.Allow2SubCode},
                                            {s.WaitFor1Code, s.WaitFor1SubCode}, {s.WaitFor2Code, s.WaitFor2SubCode}})
            QVERIFY2(listed.contains(pair), qPrintable(QString("step %1: %2/%3").arg(n).arg(pair.first).arg(pair.second)));
    }
    QVERIFY(used >= 30);
}

// A list that ends with an empty line reads whole; a line without its tabs
// stops the reading at that line.
void TutorialRulesTest::codeListTakesATrailingEmptyLine() {
    test::ScratchStores stores;
    const QString path = stores.root() + "/TutCodes.txt";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0\t0\tAucune restriction\r\n999\t0\tRien de permis\r\n\r\n");
    file.close();
    std::vector<TutCodeEntry> codes;
    int faulty = -1;
    QVERIFY(ReadTutCodes(path, codes, faulty));
    QCOMPARE(int(codes.size()), 2);
    QCOMPARE(codes[1].description, QString("Rien de permis"));
    QVERIFY(file.open(QIODevice::Append));
    file.write("76 Clic\r\n");
    file.close();
    codes.clear();
    QVERIFY(!ReadTutCodes(path, codes, faulty));
    QCOMPARE(faulty, 4);
    QCOMPARE(int(codes.size()), 2);
}

namespace {

std::vector<TutorialStep> ShippedSteps(const QString& script) {
    std::vector<TutorialStep> steps(kTutFileSteps + 1);
    TutorialReadFailure failure;
    if (!ReadTutorialFile(QString(PUCKFORGE_SOURCE_DATA_DIR) + "/" + script, steps, failure)) steps.clear();
    return steps;
}

}  // namespace

void TutorialRulesTest::stepsNameWhatTheyAwait_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("awaited");   // the event code the step waits for
    QTest::addColumn<QString>("named");  // what the text names, as the screen shows it
    QTest::addColumn<QString>("absent");
    const QString fr = "PFtut_Fr.ptu", en = "PFtut_En.ptu";
    // The header takes the whole first page, and the drill a page of its own:
    // the steps name the page and section the palette then shows.
    QTest::newRow("French, to page 2") << fr << 152 << 66 << "Page # 2 et Section # 1" << "section 4";
    QTest::newRow("English, to page 2") << en << 152 << 66 << "Page # 2 and Section # 1" << "section 4";
    QTest::newRow("French, Load drill") << fr << 153 << 70 << QString::fromUtf8("« Charger exercice »")
                                        << "Charger cette";
    QTest::newRow("English, Load drill") << en << 153 << 70 << QString::fromUtf8("“Load drill”") << "sequence";
    QTest::newRow("French, drill part, the arrow button") << fr << 114 << 127 << QString::fromUtf8("le bouton ▶")
                                                          << "Ouvrir.";
    QTest::newRow("English, drill part, the arrow button") << en << 114 << 127 << QString::fromUtf8("the ▶ button")
                                                           << "Open button";
    QTest::newRow("French, the arrow button") << fr << 154 << 127 << QString::fromUtf8("le bouton ▶") << "Ouvrir";
    QTest::newRow("English, the arrow button") << en << 154 << 127 << QString::fromUtf8("the ▶ button") << "Open";
    QTest::newRow("French, to page 3") << fr << 155 << 66 << QString::fromUtf8("la première de la page 3") << "section 7";
    QTest::newRow("English, to page 3") << en << 155 << 66 << "the first one of page 3" << "section 7";
    QTest::newRow("French, Load template") << fr << 156 << 71 << QString::fromUtf8("« Charger patron »")
                                           << "Charger cette";
    QTest::newRow("English, Load template") << en << 156 << 71 << QString::fromUtf8("“Load template”") << "sequence";
}

// The steps name the buttons they wait for as the screen shows them (the
// practice palette's, the open window's ▶), and the sections the sheet shows.
void TutorialRulesTest::stepsNameWhatTheyAwait() {
    QFETCH(QString, script);
    QFETCH(int, step);
    QFETCH(int, awaited);
    QFETCH(QString, named);
    QFETCH(QString, absent);
    const std::vector<TutorialStep> steps = ShippedSteps(script);
    QVERIFY(!steps.empty());
    const TutorialStep& s = steps[size_t(step)];
    QCOMPARE(int(s.WaitFor1Code), awaited);
    const QString text = RtfPlainText(s.BoxText);
    QVERIFY2(text.contains(named), qPrintable(text));
    QVERIFY2(!text.contains(absent), qPrintable(text));
}

QTEST_MAIN(TutorialRulesTest)
#include "test_tutorial_rules.moc"
