// New drills from the New button's menu: the template chosen becomes a sheet
// with its rink, the menu follows a mode changed while the window was
// inactive, and a template file no longer of the mode is refused.
#include "coach_window_fixture.h"

#include "drills/template_list.h"
#include "platform/folders.h"

#include <QFile>

using namespace pf;
using namespace pf::test;

class CoachNewMenuTest : public QObject {
    Q_OBJECT
private slots:
    void newDrillFromTheTemplateMenuShowsItsRink_data();
    void newDrillFromTheTemplateMenuShowsItsRink();
    void newMenuFollowsAModeChangeMadeWhileInactive_data();
    void newMenuFollowsAModeChangeMadeWhileInactive();
    void newMenuRefusesAFileNotOfTheMode_data();
    void newMenuRefusesAFileNotOfTheMode();
};

void CoachNewMenuTest::newDrillFromTheTemplateMenuShowsItsRink_data() { LanguageRows(); }

// The New button's menu lists the drill templates; the one chosen becomes a
// new sheet with its rink, ready to draw on.
void CoachNewMenuTest::newDrillFromTheTemplateMenuShowsItsRink() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    // The templates as start-up lists them, and the window's activation that fills the menu.
    GetTemplateList();
    w.form.Form_Activate();
    // The button's arrow opens its menu and waits there; the entry is clicked
    // once the menu is up.
    const QString name = QFileInfo(DefaultTemplate(int16_t(language))).completeBaseName();
    QVERIFY(NewButtonMenu(w, name).contains(name));
    PictureBox* rink = w.form.SheetRinkBox();
    QVERIFY(rink->isVisible());
    // The red centre line, where the screen shows it.
    const QPoint centre = rink->mapTo(&w.form, QPoint(rink->width() / 2, rink->height() / 3));
    QCOMPARE(WidgetAt(w.form, centre), static_cast<QWidget*>(rink));
    const QImage shown = w.form.grab(QRect(centre - QPoint(4, 0), QSize(9, 1))).toImage();
    int red = 0;
    for (int x = 0; x < shown.width(); ++x) red += qRed(shown.pixel(x, 0)) > 180 && qGreen(shown.pixel(x, 0)) < 120;
    QVERIFY2(red > 0, "no centre line where the rink should be");
    Shoot(w.form, QString("new_from_template_%1").arg(language == 1 ? "fr" : "en"));
}

void CoachNewMenuTest::newMenuFollowsAModeChangeMadeWhileInactive_data() { LanguageRows(); }

// The mode changes while another window of the program is active, as when the
// tutorial ends from its own box, and the main window hears of no activation
// afterwards: the New button's menu offers the templates of the mode the
// window is in when it opens.
void CoachNewMenuTest::newMenuFollowsAModeChangeMadeWhileInactive() {
    QFETCH(int, language);
    CoachWindow w{int16_t(language)};
    GetTemplateList();
    w.form.Form_Activate();
    const QStringList drillTemplates = TemplateNamesOfKind(kTemplKindDrill);
    const QStringList practiceTemplates = TemplateNamesOfKind(kTemplKindPractice);
    QVERIFY(!drillTemplates.isEmpty() && !practiceTemplates.isEmpty());
    // Practice mode while the window is active.
    QVERIFY(w.form.Active());
    w.f.Request(c_ModePractice);
    QCOMPARE(NewButtonMenu(w), practiceTemplates);
    // Another window of the program becomes active, and the mode changes meanwhile.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w.form.Active());
    w.f.Request(c_ModeIdle);
    QCOMPARE(NewButtonMenu(w, QString(), QString("new_menu_after_mode_change_%1").arg(language == 1 ? "fr" : "en")),
             drillTemplates);
    // Back in practice mode, the practice templates again.
    w.f.Request(c_ModePractice);
    QCOMPARE(NewButtonMenu(w), practiceTemplates);
}

void CoachNewMenuTest::newMenuRefusesAFileNotOfTheMode_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("replacement");  // a template file, or empty for bytes no template holds
    QTest::addColumn<QString>("message");
    QTest::newRow("French, a practice template")
        << 1 << "Patron Seance #1_Couleur.pft"
        << QString::fromUtf8("« Patron Exerc #2_Couleur » n'est pas un patron d'exercice lisible. Rien n'a été changé.");
    QTest::newRow("English, a practice template")
        << 2 << "Pract Templ #1_Color.pft"
        << "\"Drill Template #2_Color\" is not a readable drill template. Nothing was changed.";
    QTest::newRow("English, an unreadable file")
        << 2 << "" << "\"Drill Template #2_Color\" is not a readable drill template. Nothing was changed.";
}

// A drill template of the menu whose file has since become another kind of
// file: the entry clicked says so, and the drill on the sheet stays as it was,
// with no error report.
void CoachNewMenuTest::newMenuRefusesAFileNotOfTheMode() {
    QFETCH(int, language);
    QFETCH(QString, replacement);
    QFETCH(QString, message);
    CoachWindow w{int16_t(language)};
    ErrorReportCatcher errors;
    GetTemplateList();
    w.form.Form_Activate();
    const QString name = QFileInfo(DefaultTemplate(int16_t(language))).completeBaseName();
    QVERIFY(TemplateNamesOfKind(kTemplKindDrill).contains(name));
    const QString folder = ProgramFolder() + "/Templates";
    QFile file(folder + "/" + name + ".pft");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (replacement.isEmpty()) {
        file.write(QByteArray("PK\x03\x04", 4) + QByteArray(64, '\x7f'));
    } else {
        QFile practice(folder + "/" + replacement);
        QVERIFY(practice.open(QIODevice::ReadOnly));
        file.write(practice.readAll());
    }
    file.close();
    gFieldStrs[kWorkArea][kRowTitle][kFieldText] = "Sortie de zone";
    const QImage before = w.Rink();
    ClearDialogsShown();
    QVERIFY(NewButtonMenu(w, name).contains(name));
    QCOMPARE(MessagesShown(), QStringList{message});
    QCOMPARE(errors.Descriptions(), QStringList{});
    QVERIFY(w.form.SheetRinkBox()->isVisible());
    QCOMPARE(w.Rink(), before);
    QCOMPARE(gFieldStrs[kWorkArea][kRowTitle][kFieldText], QString("Sortie de zone"));
    QCOMPARE(gEditState, c_ModeIdle);
}

QTEST_MAIN(CoachNewMenuTest)
#include "test_coach_new_menu.moc"
