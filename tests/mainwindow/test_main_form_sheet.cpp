// The main window shows the sheet the work-area layout lays out: a drill saved
// and opened again appears with its texts, categories and rink in place, in
// both languages; typed texts survive a quick redisplay and are stored; the
// zoom and the scroll bar move the controls and leave the drawing as it was.
// With PUCKFORGE_SCREENSHOT_DIR set the window is saved as pictures.
#include "model/bank_tables.h"
#include "main_form_fixture.h"
#include "model/drill_fixture.h"
#include "workarea/rink_services.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"
#include "drills/drill_display.h"
#include "model/number_text.h"
#include "render/line_state.h"
#include "model/preference_store.h"
#include "platform/picture_box.h"
#include "platform/raster_ops.h"
#include "platform/rich_text.h"
#include "drills/sheet_record.h"
#include "render/goal_pictures.h"
#include "window_clicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

constexpr int16_t kConeType = 9;  // object type of a cone
constexpr int kWorkArea = 31;

QLineEdit* Box(MainForm& f, int n) { return static_cast<QLineEdit*>(f.Ctl(QString("tbText(%1)").arg(n))); }
QLabel* Label(MainForm& f, int n) { return static_cast<QLabel*>(f.Ctl(QString("lbText(%1)").arg(n))); }

QString DefaultTemplate(int16_t language) {
    return language == 1 ? "Patron Exerc #2_Couleur.pft" : "Drill Template #2_Color.pft";
}


// A drill of `sequences` sequences on the default template, with a skating
// line and a cone on each, saved into the bank, then the work area emptied.
void SaveDrillOnTemplate(int16_t language, int sequences) {
    for (int q = 0; q < sequences; ++q) {
        int16_t slot = int16_t(kWorkArea + q);
        OpenDrillTempl(slot, DefaultTemplate(language), TemplateUse::NewSheet, false);
        ApplyRinkDefaults(slot, false);
        gFieldInts[slot][0][0] = int16_t(q + 1);
        gFieldStrs[slot][kRowCategory1][kFieldText] = "Attaque";
        gFieldStrs[slot][kRowCategory2][kFieldText] = "Sortie de zone";
        gFieldStrs[slot][kRowTitle][kFieldText] = QString("Sortie %1").arg(q + 1);
        gFieldStrs[slot][kRowDescription][kFieldText] =
            "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 Sortie par la \\b bande\\b0\\par\r\n}";
        test::SetLine(slot, 1, 1, 1, {60, 60, 200, 120});
        test::SetObject(slot, 3, kConeType, int16_t(300 + 5 * q), 100);
        gObjects[slot][3][kObjRed] = 255;
        gObjects[slot][3][kObjGreen] = 128;
        gObjects[slot][3][kObjBlue] = 0;
        gObjects[slot][3][kObjSize] = 2;
    }
    gFieldInts[kWorkArea][0][1] = int16_t(sequences);
    int16_t slot = kWorkArea;
    SaveDrill(slot);
    ClearArrays(kWorkArea, kWorkArea + 8, true);
}

void OpenSavedDrill() {
    gCurrentSlot = kWorkArea;
    DisplayDrill(1, kAllSequences);
}

// The shown window with the French default template in the first work area,
// redisplayed with the flag.
void ShowDefaultTemplate(test::FormFixture& f, bool redisplay) {
    WriteMissingGoalPictures(f.stores.home());
    f.form->show();
    int16_t slot = kWorkArea;
    OpenDrillTempl(slot, DefaultTemplate(1), TemplateUse::NewSheet, false);
    ApplyRinkDefaults(slot, redisplay);
}

void Shoot(MainForm& form, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) form.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace

class MainFormSheetTest : public QObject {
    Q_OBJECT
private slots:
    void savedDrillShowsOnItsSheet_data();
    void savedDrillShowsOnItsSheet();
    void typedTextSurvivesQuickRedisplayAndIsStored();
    void zoomInAndOutOnTheWindow();
    void zoomButtonNamesItsNextClick_data();
    void zoomButtonNamesItsNextClick();
    void scrollingMovesTheSheet();
    void puckOrRingTools_data();
    void puckOrRingTools();
    void descriptionMenuItemNamesTheOtherMode_data();
    void descriptionMenuItemNamesTheOtherMode();
};

void MainFormSheetTest::savedDrillShowsOnItsSheet_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("sequences");
    QTest::addColumn<QString>("titleCaption");
    QTest::newRow("French, one sequence") << 1 << 1 << "Titre :";
    QTest::newRow("English, nine sequences") << 2 << 9 << "Title:";
}

void MainFormSheetTest::savedDrillShowsOnItsSheet() {
    QFETCH(int, language);
    QFETCH(int, sequences);
    QFETCH(QString, titleCaption);
    test::FormFixture f{int16_t(language)};
    WriteMissingGoalPictures(f.stores.home());
    test::PrepareOneCategoryBank();
    f.form->show();
    SaveDrillOnTemplate(int16_t(language), sequences);
    OpenSavedDrill();
    MainForm& form = *f.form;
    Shoot(form, QString("sheet_%1_%2seq").arg(language == 1 ? "fr" : "en").arg(sequences));

    QCOMPARE(Box(form, kRowTitle)->text(), QString("Sortie 1"));
    QCOMPARE(Box(form, kRowCategory1)->text(), QString("Attaque"));
    QCOMPARE(Box(form, kRowCategory2)->text(), QString("Sortie de zone"));
    QCOMPARE(Label(form, kRowTitle)->text(), titleCaption);
    QVERIFY(Box(form, kRowTitle)->isVisible());
    // Each field sits where its row puts it, in sheet units under the drill box.
    const auto& ints = gFieldInts[kWorkArea][kRowTitle];
    QCOMPARE(Box(form, kRowTitle)->geometry(),
             QRect(ints[kBoxLeft], ints[kBoxTop] - gSheetScrollTop, ints[kBoxWidth], ints[kBoxHeight]));
    QCOMPARE(Label(form, kRowTitle)->pos(), QPoint(ints[kLabelLeft], ints[kLabelTop] - gSheetScrollTop));
    // The categories are typed on the first sequence only, which the open shows.
    QVERIFY(!Box(form, kRowTitle)->isReadOnly());
    QVERIFY(form.Ctl("CatArrow(1)")->isVisible());

    // The description shows its rich text; typing in it counts as a change.
    auto* description = static_cast<RichTextBox*>(form.Ctl("RTF1"));
    QCOMPARE(description->Text(), QString("Sortie par la bande"));
    QCOMPARE(description->isVisible(), gFieldInts[kWorkArea][kRowDescription][kBoxVisible] != 0);
    gDescChanged = 0;
    description->setFocus();
    QTest::keyClicks(description, "x");
    QCOMPARE(int(gDescChanged), 1);
    QVERIFY(TheSheetRecord().RTF1.textRTF.startsWith("{\\rtf1"));

    // The rink box at the record's place, with the drawing on it.
    const RinkInfoTexts& info = gRinkInfo[kWorkArea];
    PictureBox* rink = form.SheetRinkBox();
    QVERIFY(rink->isVisible());
    QCOMPARE(rink->geometry(), QRect(ReadInt16(info[kInfoBoxLeft]), ReadInt16(info[kInfoBoxTop]) - gSheetScrollTop,
                                     ReadInt16(info[kInfoBoxWidth]), ReadInt16(info[kInfoBoxHeight])));
    // The surface is made at the box's size times the scale; the box keeps its
    // size and shows the surface's top left.
    const QImage picture = rink->Picture();
    QCOMPARE(picture.size(), rink->size());
    const QPoint cone{gObjects[kWorkArea][3][kObjX], gObjects[kWorkArea][3][kObjY]};
    // The cone is painted in its colour around its place.
    int orange = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            if (picture.pixel(cone + QPoint(dx, dy)) == qRgb(255, 128, 0)) ++orange;
    QVERIFY(orange > 20);
    // The rink's surface is drawn: the neutral zone, between the blue line and
    // the centre circle, is the colour rink's ice, not the box's plain white.
    QCOMPARE(QColor(picture.pixel(picture.width() * 2 / 5, picture.height() / 5)), QColor(246, 252, 255));
    auto* madeWith = static_cast<QLabel*>(form.Ctl("MadeWith"));
    QCOMPARE(madeWith->text(), QString(language == 1 ? "** Fait avec Puckforge **" : "** Made with Puckforge **"));
    QCOMPARE(madeWith->geometry().right() + 1, ReadInt16(info[kInfoBoxLeft]) + ReadInt16(info[kInfoBoxWidth]));
    QVERIFY(form.DrillSequenceBox->text().endsWith(QString("<b>1 / %1</b>").arg(sequences)));
    QVERIFY(form.DrillSequenceBox->text().contains(language == 1 ? QString::fromUtf8("Séq #") : QString("Seq #")));

    // Another sequence of the drill shows its own title and the first one's categories, locked.
    if (sequences > 1) {
        // The step to a later sequence, as the sequence commands make it.
        gCurrentSlot = gWorkAreaSlot = kWorkArea + 2;
        gCurrentSequence = 3;
        DisplayWorkSeq();
        RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
        QVERIFY(form.DrillSequenceBox->text().endsWith("<b>3 / 9</b>"));
        QCOMPARE(Box(form, kRowTitle)->text(), QString("Sortie 3"));
        QCOMPARE(Box(form, kRowCategory1)->text(), QString("Attaque"));
        QVERIFY(Box(form, kRowCategory1)->isReadOnly());
        QVERIFY(!form.Ctl("CatArrow(1)")->isVisible());
    }
}

void MainFormSheetTest::typedTextSurvivesQuickRedisplayAndIsStored() {
    test::FormFixture f;
    ShowDefaultTemplate(f, true);
    int16_t slot = kWorkArea;
    gSlotModified[kWorkArea] = 0;
    QLineEdit* title = Box(*f.form, kRowTitle);
    title->setFocus();
    QTest::keyClicks(title, "Repli");
    QCOMPARE(int(gSlotModified[kWorkArea]), 1);
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);  // as a scroll or a resize does
    QCOMPARE(title->text(), QString("Repli"));
    StoreDisplayedArray(slot);
    QCOMPARE(gFieldStrs[kWorkArea][kRowTitle][kFieldText], QString("Repli"));
    // A full redisplay shows the stored text.
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCOMPARE(title->text(), QString("Repli"));
    // In practice mode typing changes the plan.
    gEditState = c_ModePractice;
    gPracticeChanged = 0;
    QTest::keyClicks(title, "s");
    QCOMPARE(int(gPracticeChanged), 1);
    gEditState = c_ModeIdle;
}

void MainFormSheetTest::zoomInAndOutOnTheWindow() {
    test::FormFixture f;
    ShowDefaultTemplate(f, false);
    test::SetLine(kWorkArea, 1, 1, 1, {60, 60, 200, 120});
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    PictureBox* rink = f.form->SheetRinkBox();
    // Places in sheet units: the zoom-out brings the scroll bar back at 2 at least.
    const QRect normal = rink->geometry().translated(0, gSheetScrollTop);
    const auto line = gLines[kWorkArea][1];

    ZoomInOutRink(RinkZoom::In, true);
    QVERIFY(gZoomedIn != 0);
    QVERIFY(rink->width() > normal.width());
    QVERIFY(rink->Picture().width() >= rink->width());
    QVERIFY(!Box(*f.form, kRowTitle)->isVisible());
    QCOMPARE(f.form->DrillBox->grab().toImage().pixel(2, 2), qRgb(224, 224, 224));
    // A resize redisplays in the quick form: the zoomed rink stays where it is.
    const QRect zoomed = rink->geometry();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCOMPARE(rink->geometry(), zoomed);
    Shoot(*f.form, "sheet_fr_zoomed");

    ZoomInOutRink(RinkZoom::Out, true);
    QCOMPARE(int(gZoomedIn), 0);
    QCOMPARE(rink->geometry().translated(0, gSheetScrollTop), normal);
    QVERIFY(gLines[kWorkArea][1] == line);
    QVERIFY(Box(*f.form, kRowTitle)->isVisible());
    QCOMPARE(f.form->DrillBox->grab().toImage().pixel(2, 200), qRgb(255, 255, 255));
}

void MainFormSheetTest::zoomButtonNamesItsNextClick_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("zoomedTip");
    QTest::addColumn<QString>("normalTip");
    QTest::newRow("French") << 1 << "Patinoire largeur normale" << "Zoom sur la patinoire";
    QTest::newRow("English") << 2 << "View rink normal size." << "Zoom in on rink";
}

// The toolbar's zoom button, clicked where it shows: pressed and telling how
// to go back while zoomed, released and offering the zoom again after; a
// command that leaves the zoom (practice mode) releases it too.
void MainFormSheetTest::zoomButtonNamesItsNextClick() {
    QFETCH(int, language);
    QFETCH(QString, zoomedTip);
    QFETCH(QString, normalTip);
    test::FormFixture f{int16_t(language)};
    ShowDefaultTemplate(f, true);
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QWidget* button = f.form->Toolbar1->widgetForAction(f.form->ToolbarButton(17));
    const auto seen = [&] {
        return QString("%1 %2").arg(f.form->ToolbarPressed(17) ? "pressed" : "up", button->toolTip());
    };
    test::ClickAt(button);
    QVERIFY(gZoomedIn != 0);
    QCOMPARE(seen(), "pressed " + zoomedTip);
    test::ClickAt(button);
    QCOMPARE(int(gZoomedIn), 0);
    QCOMPARE(seen(), "up " + normalTip);
    test::ClickAt(button);
    QVERIFY(gZoomedIn != 0);
    test::ClickAt(f.form->Toolbar1->widgetForAction(f.form->ToolbarButton(20)));
    QCOMPARE(int(gZoomedIn), 0);
    QCOMPARE(seen(), "up " + normalTip);
}

void MainFormSheetTest::scrollingMovesTheSheet() {
    test::FormFixture f;
    ShowDefaultTemplate(f, true);
    QVERIFY(f.form->VScroll->isVisible());
    const int before = gSheetScrollTop;
    const int top = Box(*f.form, kRowTitle)->y();
    const int rinkTop = f.form->SheetRinkBox()->y();
    f.form->VScroll->setValue(100);
    QCOMPARE(int(gSheetScrollTop), 100);
    QCOMPARE(Box(*f.form, kRowTitle)->y(), top - (100 - before));
    QCOMPARE(f.form->SheetRinkBox()->y(), rinkTop - (100 - before));
}

void MainFormSheetTest::puckOrRingTools_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("puckRing");
    QTest::addColumn<QString>("puckTip");
    QTest::addColumn<QString>("pileTip");
    QTest::newRow("missing: the puck, written back") << QString() << 1 << "Rondelle" << "Paquet de rondelles";
    QTest::newRow("1: the puck") << "1" << 1 << "Rondelle" << "Paquet de rondelles";
    QTest::newRow("2: the ring") << "2" << 2 << "Anneau" << "Paquet d'anneaux";
}

// The button layout shows the puck or the ring on the two puck tools.
void MainFormSheetTest::puckOrRingTools() {
    QFETCH(QString, stored);
    QFETCH(int, puckRing);
    QFETCH(QString, puckTip);
    QFETCH(QString, pileTip);
    test::FormFixture f;
    if (!stored.isEmpty()) SaveOnePrefStr("Puck_Ring", stored);
    PositionButtons();
    QCOMPARE(int(gLineEnds.PuckRing), puckRing);
    QCOMPARE(f.form->Ctl("Object(3)")->toolTip(), puckTip);
    QCOMPARE(f.form->Ctl("Object(14)")->toolTip(), pileTip);
    QString written;
    GetOnePrefStr("Puck_Ring", written, "none");
    QCOMPARE(written, stored.isEmpty() ? QString("1") : stored);
}

void MainFormSheetTest::descriptionMenuItemNamesTheOtherMode_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("linesOnlyShown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("French, normal") << 1 << false << "Description avec LIGNE seulement";
    QTest::newRow("French, lines only") << 1 << true << "Description mode normal";
    QTest::newRow("English, normal") << 2 << false << "Description with LINES only";
    QTest::newRow("English, lines only") << 2 << true << "Description Normal mode";
}

void MainFormSheetTest::descriptionMenuItemNamesTheOtherMode() {
    QFETCH(int, language);
    QFETCH(bool, linesOnlyShown);
    QFETCH(QString, caption);
    test::FormFixture f{int16_t(language)};
    ShowDefaultTemplate(f, false);
    gFieldInts[kWorkArea][kLinesOnlyField][kBoxVisible] = linesOnlyShown ? 1 : 0;
    RedisplayWorkArea(SheetRefill::Full(), DrillBoxAfter::Shown, RinkSurface::Rebuilt);
    QCOMPARE(TheWorkAreaWindow().sheet.tbText[kLinesOnlyField].visible, linesOnlyShown);
    QCOMPARE(f.form->Menu("mnuDescLine")->text(), caption);
}

QTEST_MAIN(MainFormSheetTest)
#include "test_main_form_sheet.moc"
