// The start-up mode chooser: its texts in both languages, the six choices and
// their codes, the practice whistle and its repeats, the sound switch and its
// preference, and a window that can be left only by a choice.
#include "prefs/start_up_form.h"
#include "prefs_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace pf;

namespace {

int Count(const QString& sound) { return int(SoundsPlayed().count(sound)); }

void ClickPicture(QWidget* picture) { QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center()); }

// The whistles of a cycle come every few milliseconds in these tests.
struct ShortWaits {
    ShortWaits() { StartUp::SoundIntervalMs() = 5; }
    ~ShortWaits() { StartUp::SoundIntervalMs() = 8000; }
};

}  // namespace

class TestStartUpForm : public QObject {
    Q_OBJECT
private slots:
    void texts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("drillFrame");
        QTest::addColumn<QString>("practiceFrame");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("French") << 1 << QString::fromUtf8("Choisissez dans quel mode démarrer Puckforge")
                                << QString::fromUtf8("Édition d'exercice") << QString::fromUtf8("Séance d'entraînement")
                                << QStringList{QString::fromUtf8("Ouvrir le dernier patron utilisé"),
                                               "Ouvrir un exercice existant", "Choisir un patron d'exercice",
                                               QString::fromUtf8("Ouvrir le dernier patron utilisé"),
                                               QString::fromUtf8("Ouvrir une séance existante"),
                                               QString::fromUtf8("Choisir un patron de séance ")};
        QTest::newRow("English") << 2 << "Choose in which mode to start Puckforge" << "Drill Editing" << "Practice mode"
                                 << QStringList{"Last template used", "Choose from drill bank", "Choose from templates",
                                                "Last used template", "Choose from existing practice",
                                                "Choose from templates"};
    }
    void texts() {
        QFETCH(int, language);
        QFETCH(QStringList, buttons);
        test::PrefsFixture f{int16_t(language)};
        StartUp chooser;
        QCOMPARE(chooser.windowTitle(), QString("Puckforge"));
        QTEST(chooser.Label1->text(), "heading");
        QTEST(chooser.Frame1->title(), "drillFrame");
        QTEST(chooser.Frame2->title(), "practiceFrame");
        const QList<QPushButton*> shown = {chooser.DrillLast, chooser.DrillNew, chooser.DrillTempl,
                                           chooser.PractLast, chooser.PractNew, chooser.PractTempl};
        for (int k = 0; k < 6; ++k) QCOMPARE(shown[k]->text(), buttons[k]);
        // Drill choices in the drill frame, top to bottom; practice ones likewise.
        for (int k = 0; k < 6; ++k) QCOMPARE(shown[k]->parentWidget(), k < 3 ? chooser.Frame1 : chooser.Frame2);
        QVERIFY(chooser.DrillLast->y() < chooser.DrillNew->y() && chooser.DrillNew->y() < chooser.DrillTempl->y());
        QCOMPARE(chooser.Label2->text(), QString("On/Off"));
        QVERIFY(!(chooser.windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Each button leaves its code and closes the window with the shot sound.
    void eachChoiceLeavesItsCode_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::newRow("DrillLast") << "DrillLast" << 1;
        QTest::newRow("DrillNew") << "DrillNew" << 2;
        QTest::newRow("DrillTempl") << "DrillTempl" << 3;
        QTest::newRow("PractLast") << "PractLast" << 4;
        QTest::newRow("PractNew") << "PractNew" << 5;
        QTest::newRow("PractTempl") << "PractTempl" << 6;
    }
    void eachChoiceLeavesItsCode() {
        QFETCH(QString, button);
        test::PrefsFixture f;
        StartUp chooser;
        chooser.show();
        chooser.findChild<QPushButton*>(button)->click();
        QTEST(int(chooser.Choice()), "code");
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(SoundsPlayed(), (QStringList{"pract.WAV", "shoot.WAV"}));
        QCOMPARE(chooser.ButtonClicked, int16_t(1));
    }

    // Without a stored choice the sound is on, and 1 is stored.
    void soundOnWhenNothingIsStored() {
        test::PrefsFixture f;
        StartUp chooser;
        QCOMPARE(chooser.StartUpSound, int16_t(1));
        QCOMPARE(test::StoredPref("PlaySound"), QString("1"));
        QVERIFY(!chooser.SoundOn->isHidden() && chooser.SoundOn->isEnabled());
        QVERIFY(chooser.SoundOff->isHidden() && !chooser.SoundOff->isEnabled());
        chooser.show();
        QCOMPARE(SoundsPlayed(), QStringList{"pract.WAV"});
        QVERIFY(chooser.Waiting());
    }

    // The whistle at once and after each of ten waits, then silence; the
    // window stays until a choice.
    void elevenWhistlesThenSilence() {
        test::PrefsFixture f;
        ShortWaits waits;
        StartUp chooser;
        chooser.show();
        QTRY_COMPARE(Count("pract.WAV"), 11);
        QTest::qWait(40);
        QCOMPARE(Count("pract.WAV"), 11);
        QVERIFY(!chooser.Waiting());
        QVERIFY(chooser.isVisible());
        chooser.PractNew->click();
        QCOMPARE(chooser.Choice(), int16_t(5));
    }

    // A choice ends the wait: no whistle follows; the shot only with the sound on.
    void choiceEndsTheWait_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("sound on") << "1" << QStringList{"pract.WAV", "shoot.WAV"};
        QTest::newRow("sound off") << "0" << QStringList{};
    }
    void choiceEndsTheWait() {
        QFETCH(QString, stored);
        test::PrefsFixture f;
        test::StorePref("PlaySound", stored);
        ShortWaits waits;
        StartUp chooser;
        chooser.show();
        chooser.DrillNew->click();
        QTest::qWait(40);
        QTEST(SoundsPlayed(), "sounds");
        QVERIFY(!chooser.Waiting());
    }

    // Off during a wait: stored, the click sound, the other picture, and no
    // further whistle.
    void switchingOffEndsTheCycle() {
        test::PrefsFixture f;
        ShortWaits waits;
        StartUp::SoundIntervalMs() = 30;
        StartUp chooser;
        chooser.show();
        ClickPicture(chooser.SoundOn);
        QCOMPARE(test::StoredPref("PlaySound"), QString("0"));
        QCOMPARE(chooser.StartUpSound, int16_t(0));
        QVERIFY(chooser.SoundOn->isHidden() && !chooser.SoundOn->isEnabled());
        QVERIFY(!chooser.SoundOff->isHidden() && chooser.SoundOff->isEnabled());
        QVERIFY(!chooser.Waiting());
        QTest::qWait(80);
        QCOMPARE(SoundsPlayed(), (QStringList{"pract.WAV", "click.WAV"}));
    }

    // On again after the cycle ended: the whistle at once and up to ten more.
    void switchingOnStartsACycle() {
        test::PrefsFixture f;
        test::StorePref("PlaySound", "0");
        ShortWaits waits;
        StartUp chooser;
        chooser.show();
        QTest::qWait(20);
        QVERIFY(SoundsPlayed().isEmpty());
        ClickPicture(chooser.SoundOff);
        QCOMPARE(test::StoredPref("PlaySound"), QString("1"));
        QCOMPARE(SoundsPlayed().mid(0, 2), (QStringList{"click.WAV", "pract.WAV"}));
        QTRY_COMPARE(Count("pract.WAV"), 11);
        QVERIFY(!chooser.SoundOn->isHidden());
    }

    void onOffLabelToggles() {
        test::PrefsFixture f;
        StartUp chooser;
        chooser.show();
        ClickPicture(chooser.Label2);
        QCOMPARE(chooser.StartUpSound, int16_t(0));
        QVERIFY(!chooser.SoundOff->isHidden());
        ClickPicture(chooser.Label2);
        QCOMPARE(chooser.StartUpSound, int16_t(1));
        QVERIFY(!chooser.SoundOn->isHidden());
        QCOMPARE(Count("click.WAV"), 2);
        QCOMPARE(test::StoredPref("PlaySound"), QString("1"));
    }

    // Esc leaves the window as its cancel: no choice is made and no whistle
    // follows; until then only the buttons choose.
    void escLeavesWithoutAChoice() {
        test::PrefsFixture f;
        ShortWaits waits;
        StartUp::SoundIntervalMs() = 20;
        StartUp chooser;
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        test::Shoot(chooser, gLanguage == 1 ? "start_up_fr" : "start_up_en");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &chooser, Qt::Key_Escape);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.Choice(), int16_t(0));
        const int whistles = Count("pract.WAV");
        QTest::qWait(100);
        QCOMPARE(Count("pract.WAV"), whistles);
    }

    void shippedSounds() {
        for (const char* name : {"pract.WAV", "shoot.WAV", "click.WAV", "FlexClear.WAV", "TutOpen.WAV"}) {
            QFile file(QString(PUCKFORGE_SOURCE_DATA_DIR) + "/" + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            const QByteArray head = file.read(44);
            QVERIFY2(head.startsWith("RIFF") && head.mid(8, 8) == "WAVEfmt ", name);
            QVERIFY2(file.size() > 1000, name);
        }
    }
};

QTEST_MAIN(TestStartUpForm)
#include "test_start_up_form.moc"
