// The main window as a coach sees it in drill mode (a drill of two sequences
// with a skating line, a pass and a cone on the language's default template)
// and in practice mode (a new practice on the language's practice template),
// and its next section, empty, in French and in English. With PUCKFORGE_SCREENSHOT_DIR set each window is
// saved there as <mode>_<language>.png, so that two builds can be compared
// picture by picture:
//   PUCKFORGE_SCREENSHOT_DIR=/some/folder build/mainwindow_test_mode_pictures
#include "main_form_fixture.h"
#include "rink_as_stored.h"
#include "window_clicks.h"

#include "model/drill_fixture.h"
#include "drills/drill_template.h"
#include "model/drill_store.h"
#include "platform/folders.h"
#include "practice/practice_lifecycle.h"
#include "render/goal_pictures.h"
#include "workarea/rink_services.h"
#include "workarea/work_area_redisplay.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace pf;

namespace {

constexpr int16_t kWorkArea = 31;
constexpr int16_t kConeType = 9;
constexpr QRgb kConeRgb = 0xFFFF8000;

// Two sequences on the default template; the first one shown.
void PutDrillOnSheet(int16_t language) {
    const QString templ = language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
    for (int16_t q = 0; q < 2; ++q) {
        const int16_t slot = int16_t(kWorkArea + q);
        OpenDrillTempl(slot, templ, TemplateUse::NewSheet, false);
        ApplyRinkDefaults(slot, false);
        gFieldInts[slot][0][0] = int16_t(q + 1);
        gFieldInts[slot][0][1] = 2;
        gFieldStrs[slot][kRowCategory1][kFieldText] = language == 1 ? "Attaque" : "Offence";
        gFieldStrs[slot][kRowCategory2][kFieldText] = language == 1 ? "Sortie de zone" : "Breakouts";
        gFieldStrs[slot][kRowTitle][kFieldText] = language == 1 ? "Sortie" : "Breakout";
        test::SetLine(slot, 1, 1, 1, {60, 60, 200, 120});
        test::SetLine(slot, 2, 2, 1, {200, 120, 320, 60});
        test::SetObject(slot, 3, kConeType, int16_t(300 + 20 * q), 100);
        gObjects[slot][3][kObjRed] = 255;
        gObjects[slot][3][kObjGreen] = 128;
        gObjects[slot][3][kObjBlue] = 0;
        gObjects[slot][3][kObjSize] = 2;
    }
    gCurrentSlot = kWorkArea;
    gCurrentSequence = 1;
}

// The window shown and active in drill mode, as a coach finds it; false when
// it does not show.
bool ShownInDrillMode(test::FormFixture& f) {
    WriteMissingGoalPictures(f.stores.home());
    test::PrepareOneCategoryBank();
    f.form->show();
    if (!QTest::qWaitForWindowExposed(f.form.get())) return false;
    f.form->Form_Activate();
    f.Request(c_ModeIdle);
    return true;
}

void RedisplayAndSettle() {
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCoreApplication::processEvents();
}

void Shoot(MainForm& form, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QVERIFY(form.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png"));
}

QString LanguageSuffix(int language) { return language == 1 ? "fr" : "en"; }

}  // namespace

class ModePicturesTest : public QObject {
    Q_OBJECT
private slots:
    void drillMode_data();
    void drillMode();
    void practiceMode_data();
    void practiceMode();
};

void ModePicturesTest::drillMode_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("modeCaption");
    QTest::newRow("French") << 1 << "Mode Édition d'exercices";
    QTest::newRow("English") << 2 << "Drill Editing Mode";
}

void ModePicturesTest::drillMode() {
    QFETCH(int, language);
    test::FormFixture f{int16_t(language)};
    QVERIFY(ShownInDrillMode(f));
    PutDrillOnSheet(int16_t(language));
    RedisplayAndSettle();
    MainForm& form = *f.form;
    Shoot(form, "drill_" + LanguageSuffix(language));
    QTEST(static_cast<QLabel*>(form.Ctl("ModeLabel"))->text(), "modeCaption");
    QCOMPARE(static_cast<QLineEdit*>(form.Ctl("tbText(3)"))->text(), language == 1 ? "Sortie" : "Breakout");
    // The cone shows in its colour.
    const QImage rink = form.SheetRinkBox()->Picture().convertToFormat(QImage::Format_RGB32);
    int cone = 0;
    for (int y = 0; y < rink.height(); ++y)
        for (int x = 0; x < rink.width(); ++x) cone += (rink.pixel(x, y) | 0xFF000000u) == kConeRgb;
    QVERIFY(cone > 20);
    test::ExpectRinkAsStored(form);
}

void ModePicturesTest::practiceMode_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("modeCaption");
    QTest::addColumn<QString>("nextPage");
    QTest::newRow("French") << 1 << "Mode Séance d'entraînement" << "Page # 2";
    QTest::newRow("English") << 2 << "Practice Mode" << "Page # 2";
}

void ModePicturesTest::practiceMode() {
    QFETCH(int, language);
    test::FormFixture f{int16_t(language)};
    QVERIFY(ShownInDrillMode(f));
    gPaths.TemplatesDir = ProgramFolder() + "/Templates";
    f.Request(c_ModePractice);
    NewPracticeSheet(language == 1 ? "Patron Seance #1_Couleur.pft" : "Pract Templ #1_Color.pft");
    RedisplayAndSettle();
    MainForm& form = *f.form;
    Shoot(form, "practice_" + LanguageSuffix(language));
    QTEST(static_cast<QLabel*>(form.Ctl("ModeLabel"))->text(), "modeCaption");
    QVERIFY(!form.Ctl("FlexGrid")->isHidden());
    // The next section, the first of page 2, empty, as the click on its label shows it.
    test::ClickAt(form.Ctl("NextSectLabel"));
    QCoreApplication::processEvents();
    Shoot(form, "practice_next_" + LanguageSuffix(language));
    QVERIFY(form.Ctl("FlexGrid")->isHidden());
    QTEST(static_cast<QLabel*>(form.Ctl("PageLabel"))->text(), "nextPage");
}

QTEST_MAIN(ModePicturesTest)
#include "test_mode_pictures.moc"
