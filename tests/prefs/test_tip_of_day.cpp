// The tip of the day: its texts in both languages, the tips shown one after
// the other across openings, the start-up choice kept when it opens from the
// menu, a missing tips file, and the tips that ship with the program.
#include "prefs/tip_of_day.h"
#include "prefs_fixture.h"
#include "core/text_codec.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace pf;

namespace {

QByteArray Lines(const QStringList& tips) { return (tips.join("\r\n") + "\r\n").toUtf8(); }

QString Shown(const TipOfDay& tip) { return tip.TextBox->toPlainText(); }

}  // namespace

class TestTipOfDay : public QObject {
    Q_OBJECT
private slots:
    void texts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("missing");
        QTest::newRow("French") << 1 << "Astuce du jour" << "Savez-vous que ..." << "Astuce &suivante"
                                << QString::fromUtf8("&Afficher les astuces au démarrage")
                                << "Impossible de trouver le fichier des Astuces du Jour.";
        QTest::newRow("English") << 2 << "Tip of the day..." << "Did you know that..." << "Next Tip"
                                 << "Show Tips at startup" << "Can't find -Tip of the day- file !.";
    }
    void texts() {
        QFETCH(int, language);
        test::PrefsFixture f{int16_t(language)};
        TipOfDay tip;  // no tips file in the program folder
        QTEST(tip.windowTitle(), "caption");
        QTEST(tip.Label1->text(), "heading");
        QTEST(tip.cmdNextTip->text(), "next");
        QTEST(tip.chkLoadTipsAtStartup->text(), "check");
        QTEST(Shown(tip), "missing");
        QCOMPARE(tip.cmdOK->text(), QString("OK"));
        QVERIFY(tip.cmdOK->isDefault());
    }

    // Five tips, the fifth to show: OK stores 6, the next opening starts again
    // at the first tip and stores 2.
    void tipsFollowEachOtherAcrossOpenings() {
        test::PrefsFixture f;
        f.WriteProgramFile("TIPOFDAY.TXT", Lines({"un", "deux", "trois", "quatre", "cinq"}));
        test::StorePref("CurrentTip", "5");
        {
            TipOfDay tip;
            QCOMPARE(Shown(tip), QString("cinq"));
            tip.cmdOK->click();
            QCOMPARE(tip.result(), int(QDialog::Accepted));
        }
        QCOMPARE(test::StoredPref("CurrentTip"), QString("6"));
        {
            TipOfDay tip;
            QCOMPARE(Shown(tip), QString("un"));
            tip.cmdOK->click();
        }
        QCOMPARE(test::StoredPref("CurrentTip"), QString("2"));
    }

    void nextTipWrapsAround() {
        test::PrefsFixture f;
        f.WriteProgramFile("TIPOFDAY.TXT", Lines({"premier", "second"}));
        TipOfDay tip;
        QCOMPARE(Shown(tip), QString("premier"));
        QStringList seen;
        for (int k = 0; k < 3; ++k) {
            tip.cmdNextTip->click();
            seen << Shown(tip);
        }
        QCOMPARE(seen, (QStringList{"second", "premier", "second"}));
        tip.cmdOK->click();
        QCOMPARE(test::StoredPref("CurrentTip"), QString("3"));
    }

    // A missing number shows the first tip and is stored as 1; a stored 0 or a
    // negative number also starts at the first tip.
    void firstTipWhenNoneWasShown_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("absent") << QString();
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-4";
    }
    void firstTipWhenNoneWasShown() {
        QFETCH(QString, stored);
        test::PrefsFixture f;
        f.WriteProgramFile("TIPOFDAY.TXT", Lines({"A", "B"}));
        if (!stored.isEmpty()) test::StorePref("CurrentTip", stored);
        TipOfDay tip;
        QCOMPARE(Shown(tip), QString("A"));
        QCOMPARE(test::StoredPref("CurrentTip"), stored.isEmpty() ? QString("1") : stored);
    }

    // Opened from the menu while tips are off at start-up, the box shows the
    // user's choice and keeps it; only a click stores.
    void theStartUpChoiceIsKept() {
        test::PrefsFixture f;
        f.WriteProgramFile("TIPOFDAY.TXT", Lines({"A"}));
        test::StorePref("TipsAtStartup", "0");
        {
            TipOfDay tip;
            QVERIFY(!tip.chkLoadTipsAtStartup->isChecked());
            tip.cmdOK->click();
        }
        QCOMPARE(test::StoredPref("TipsAtStartup"), QString("0"));
        TipOfDay tip;
        QTest::mouseClick(tip.chkLoadTipsAtStartup, Qt::LeftButton, {}, QPoint(5, tip.chkLoadTipsAtStartup->height() / 2));
        QVERIFY(tip.chkLoadTipsAtStartup->isChecked());
        QCOMPARE(test::StoredPref("TipsAtStartup"), QString("1"));
        QTest::mouseClick(tip.chkLoadTipsAtStartup, Qt::LeftButton, {}, QPoint(5, tip.chkLoadTipsAtStartup->height() / 2));
        QCOMPARE(test::StoredPref("TipsAtStartup"), QString("0"));
    }

    void checkedWhenTipsShowAtStartUp() {
        test::PrefsFixture f;
        TipOfDay tip;
        QVERIFY(tip.chkLoadTipsAtStartup->isChecked());
    }

    // Without the file: the message, no step, and OK stores 0, which the next
    // opening turns into 1.
    void missingTipsFile() {
        test::PrefsFixture f;
        test::StorePref("CurrentTip", "3");
        {
            TipOfDay tip;
            QCOMPARE(tip.CurrentTipNumber(), int16_t(0));
            tip.cmdNextTip->click();
            QCOMPARE(Shown(tip), QString("Impossible de trouver le fichier des Astuces du Jour."));
            tip.cmdOK->click();
        }
        QCOMPARE(test::StoredPref("CurrentTip"), QString("0"));
        f.WriteProgramFile("TIPOFDAY.TXT", Lines({"A", "B"}));
        TipOfDay tip;
        QCOMPARE(Shown(tip), QString("A"));
        QVERIFY(!tip.LoadTips(QString()));
        QVERIFY(!tip.LoadTips(f.stores.home() + "/nothing.txt"));
    }

    // Every line is a tip, an empty one too; the line end after the last line
    // starts none. A line of two languages shows the current one.
    void linesOfTheFile_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("CR LF") << "a\r\n\r\nc\r\n" << QStringList{"a", "", "c"};
        QTest::newRow("LF, no last line end") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("empty file") << "" << QStringList{};
        QTest::newRow("one empty line") << "\r\n" << QStringList{""};
    }
    void linesOfTheFile() {
        QFETCH(QString, text);
        QTEST(TipsOfText(text), "tips");
    }

    void emptyLineShowsAnEmptyTip() {
        test::PrefsFixture f;
        f.WriteProgramFile("TIPOFDAY.TXT", Lines({"A", "", "C"}));
        test::StorePref("CurrentTip", "2");
        TipOfDay tip;
        QCOMPARE(Shown(tip), QString());
        tip.cmdNextTip->click();
        QCOMPARE(Shown(tip), QString("C"));
    }

    void tipInTheCurrentLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("French") << 1 << QString::fromUtf8("Échap termine le tracé.");
        QTest::newRow("English") << 2 << "Esc ends the line.";
    }
    void tipInTheCurrentLanguage() {
        QFETCH(int, language);
        test::PrefsFixture f{int16_t(language)};
        f.WriteProgramFile("TIPOFDAY.TXT", QString::fromUtf8("Échap termine le tracé.\tEsc ends the line.\r\n").toUtf8());
        TipOfDay tip;
        QTEST(Shown(tip), "shown");
    }

    // Esc is OK's; the close box stores nothing, so the same tip opens again.
    void escapeStoresCloseBoxDoesNot() {
        test::PrefsFixture f;
        f.WriteProgramFile("TIPOFDAY.TXT", Lines({"A", "B", "C"}));
        {
            TipOfDay tip;
            tip.show();
            QTest::keyClick(&tip, Qt::Key_Escape);
            QVERIFY(!tip.isVisible());
        }
        QCOMPARE(test::StoredPref("CurrentTip"), QString("2"));
        {
            TipOfDay tip;
            tip.show();
            tip.close();
        }
        QCOMPARE(test::StoredPref("CurrentTip"), QString("2"));
        TipOfDay tip;
        QCOMPARE(Shown(tip), QString("B"));
        tip.show();
        test::Shoot(tip, "tip_of_day");
    }

    // The tips that ship: one a line, a French and an English text each.
    void shippedTips() {
        QFile file(PUCKFORGE_SOURCE_DATA_DIR "/TIPOFDAY.TXT");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(DecodeFileText(bytes), QString::fromUtf8(bytes));  // UTF-8
        const QStringList tips = TipsOfText(QString::fromUtf8(bytes));
        QVERIFY(tips.size() >= 20);
        for (const QString& tip : tips) {
            const QStringList halves = tip.split('\t');
            QVERIFY2(halves.size() == 2, qPrintable(tip));
            QVERIFY2(!halves[0].trimmed().isEmpty() && !halves[1].trimmed().isEmpty(), qPrintable(tip));
            QVERIFY2(halves[0] != halves[1], qPrintable(tip));
        }
    }
};

QTEST_MAIN(TestTipOfDay)
#include "test_tip_of_day.moc"
