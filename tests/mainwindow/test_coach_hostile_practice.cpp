// A coach opens, from the toolbar and the practice list, a saved practice
// whose drill section a hostile hand gave a rink box no layout can carry: the
// practice reader refuses it with its message, no error report comes up and
// the file stays as it was.
#include "../banks/bank_window_fixture.h"
#include "banks/full_drill_list.h"
#include "banks/open_drill_windows.h"
#include "model/practice_file.h"
#include "model/practice_tables.h"
#include "practice/practice_list_window.h"
#include "practice/practice_text.h"
#include "window_clicks.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

// The first drill section of the practice on show.
int DrillSection() {
    for (int s = 2; s <= kMaxSections; ++s)
        if (gFieldInts[s][0][kHeaderContent] == 1 && gRinkInfo[s][kInfoOptions].contains("xReScale=")) return s;
    return 0;
}

}  // namespace

class CoachHostilePracticeTest : public QObject {
    Q_OBJECT
private slots:
    void hostileRinkBoxIsRefusedFromThePracticeList_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("99999999") << "99999999";
        QTest::newRow("-5") << "-5";
        QTest::newRow("2147483648") << "2147483648";
    }
    void hostileRinkBoxIsRefusedFromThePracticeList() {
        QFETCH(QString, value);
        BankWindowFixture w{2};
        MainForm& form = *w.f.form;
        ErrorReportCatcher errors;
        gPaths.PractFilePath = ProgramFolder() + "/practFil.tth";
        w.Banks({"Bank 1"});
        w.SaveOnTemplates("Attack", "Breakout", "Breakout", {"Practice Section #1_Color.pft"});
        gCurrentSlot = gWorkAreaSlot = 31;
        gLastPractTemplate = "Pract Templ #1_Color.pft";
        gLastDrillTemplate = "Drill Template #2_Color.pft";
        gPractgSkipSect = 1;
        // A practice of one drill, saved as a coach saves it.
        w.f.Request(c_ModePractice);
        ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(1)));
        ClickAt(form.Ctl("NextSectBut"));
        ClickAt(form.Ctl("PractLoad"));
        auto* open = static_cast<OuvrirListAll*>(LoadedDrillOpenWindow(kOuvrirListAll));
        QVERIFY(open && open->isVisible());
        ClickRow(open->ListAll, int(Rows(open->ListAll).indexOf(QRegularExpression(".*Breakout.*"))));
        ClickAt(open->Ouvrir);
        ScriptAnswer(QString("Tuesday"));
        ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(4)));
        QCOMPARE(int(gPracticeChanged), 0);
        const int s = DrillSection();
        QVERIFY(s > 0);

        // The saved file with the drill's rink box made wider than any sheet.
        QStringList lines = QString::fromUtf8(ReadBytes(PractTextPath())).split("\r\n");
        QStringList block;
        for (int i = 1; i <= kRinkInfoItems; ++i) block << gRinkInfo[s][i];
        qsizetype at = 0;
        while (at + block.size() <= lines.size() && lines.mid(at, block.size()) != block) ++at;
        QVERIFY(at + block.size() <= lines.size());
        lines[at + kInfoBoxWidth - 1] = value;
        WriteBytes(PractTextPath(), lines.join("\r\n").toUtf8());
        const QString file = ProgramFolder() + "/" + PractListAt(1)[2];
        int16_t sections = SectionRecordCount(), content = 0;
        QVERIFY(Zip_CreatePractFile(file, sections, content));
        const QByteArray saved = ReadBytes(file);

        ClearDialogsShown();
        WhenShown<OuvrirPractList>(OpenPracticeList, [](OuvrirPractList& list) {
            ClickRow(list.PractList, 0);
            ClickAt(list.Ouvrir);
        });
        ClickAt(form.Toolbar1->widgetForAction(form.ToolbarButton(2)));
        QCoreApplication::processEvents();
        QCOMPARE(MessagesShown().value(0),
                 QString("An error has occurred while loading the practice from disk. The practice can't be loaded. "));
        QCOMPARE(errors.Descriptions(), QStringList());
        QCOMPARE(ReadBytes(file), saved);
        QCOMPARE(PendingScriptWindows(), 0);
    }
};

QTEST_MAIN(CoachHostilePracticeTest)
#include "test_coach_hostile_practice.moc"
