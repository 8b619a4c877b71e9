// The work-area procedures on a recorded main window: the fixed control
// places and tool variants, the toolbar chain, the set-up and the drill box.
#include "core/language.h"
#include "core/views.h"
#include "model/preference_store.h"
#include "workarea/work_area_procedures.h"
#include "workarea/work_area_state.h"
#include "test_support.h"
#include "tutorial/tutorial_player.h"
#include "window_state.h"

#include <QtTest>

using namespace pf;

namespace {

class RecordingSide : public MainFormSide {
public:
    double ToolbarHeight() override { return 28; }
    void SetDrillBoxLayout(const DrillBoxLayout& l) override { layout = l; }
    void PlaceControl(const ControlPlace& p) override { places[Key(p.name, p.index)] = p; }
    void PlaceLine(const LinePlace& l) override { ++lines; }
    int ControlWidth(const QString& name, int16_t) override { return name == "ConeTireToggle" ? 9 : 12; }
    void SetPicture(const QString& name, int16_t index, int16_t picture) override { pictures[Key(name, index)] = picture; }
    void SetToolTip(const QString& name, int16_t index, const QString& text) override { tips[Key(name, index)] = text; }
    void TakeButtonBoxBackColor(const QString& name) override { backColored << name; }
    double ToolbarButtonLeft(int16_t i) override { return i == 28 ? 400 : 0; }
    double ToolbarButtonWidth(int16_t i) override { return i == 28 ? 23 : 0; }
    int16_t ToolbarChildWidth(const QString& name) override { return name == "DatabaseName" ? 1500 : 600; }
    void PlaceToolbarChild(const QString& name, int16_t left, int16_t top, int16_t width, int16_t height) override {
        log << QString("%1 %2 %3 %4 %5").arg(name).arg(left).arg(top).arg(width).arg(height);
    }
    void SetCaption(const QString& c) override { log << "Caption " + c; }
    void ShowToolbarButton(int16_t index, bool, bool) override { log << QString("Button %1").arg(index); }
    void PlaceWorkImg(int16_t index, int16_t left, int16_t top) override { workImg << QPoint(left, top); }
    void PaintWorkAreaCaption(const QString& caption) override { log << "WorkAreaCaption " + caption; }
    void PaintWorkSeq(const WorkSeqView& v) override { log << "Seq " + v.count; }

    static QString Key(const QString& name, int16_t index) { return name + QString::number(index); }

    DrillBoxLayout layout;
    QMap<QString, ControlPlace> places;
    QMap<QString, int16_t> pictures;
    QMap<QString, QString> tips;
    QStringList backColored, log;
    QList<QPoint> workImg;
    int lines = 0;
};

}  // namespace

class TestWorkAreaProcedures : public QObject {
    Q_OBJECT
private slots:
    void init() {
        InstallView<MainFormSide>(&side_);
        side_ = RecordingSide();
        window_.active = true;
        gTutCreatorOn = false;
        gLanguage = 1;
        gSheetScrollTop = 0;
    }
    void cleanup() { InstallView<MainFormSide>(nullptr); }
    void positionButtonsDefaults();
    void positionButtonsSecondVariants();
    void toolbarChain();
    void inactiveWindowMovesNothing();
    void setUpRunsForTutorialCreator();
    void drillBoxOffset();

private:
    RecordingSide side_;
    test::WindowState window_;
};

void TestWorkAreaProcedures::positionButtonsDefaults() {
    test::ScratchStores stores;
    PositionButtons();
    QCOMPARE(side_.pictures.value("LineSelect7"), int16_t(16));
    QCOMPARE(side_.pictures.value("LineSelect12"), int16_t(26));
    QCOMPARE(side_.pictures.value("Object4"), int16_t(36));
    QCOMPARE(side_.tips.value("LineSelect9"), QString::fromUtf8("Patin arrière - 3"));
    QCOMPARE(side_.tips.value("Object4"), QString::fromUtf8("Cône"));
    QVERIFY(!side_.tips.contains("LineSelect10"));
    int16_t v = -1;
    GetOnePref("SkateReculWpuck", v, 5);
    QCOMPARE(v, int16_t(0));  // the missing value was written back
    QCOMPARE(side_.places.value("BackSkateToggle-1").left, 369 - 12 - 1);
    QCOMPARE(side_.places.value("BackSkateToggle-1").top, 52);
    QCOMPARE(side_.places.value("ConeTireToggle-1").left, 599 - 9 - 1);
    QCOMPARE(side_.places.value("Lettre0").left, 739);
    QCOMPARE(side_.lines, 15);
    QVERIFY(side_.backColored.contains("PractTitleLabel"));
    // The puck tools show pucks, as the missing preference says.
    QCOMPARE(side_.pictures.value("Object3"), int16_t(32));
    QCOMPARE(side_.pictures.value("Object14"), int16_t(33));
    QCOMPARE(side_.tips.value("Object3"), QString("Rondelle"));
}

void TestWorkAreaProcedures::positionButtonsSecondVariants() {
    test::ScratchStores stores;
    SaveOnePref("SkateReculWpuck", -1);
    SaveOnePref("WithPuckLine", 1);
    SaveOnePref("ConeTireSelect", 7);
    SaveOnePref("Puck_Ring", 2);
    gLanguage = 2;
    PositionButtons();
    QCOMPARE(side_.pictures.value("LineSelect8"), int16_t(20));
    QCOMPARE(side_.pictures.value("LineSelect10"), int16_t(27));
    QCOMPARE(side_.pictures.value("Object4"), int16_t(37));
    QCOMPARE(side_.tips.value("LineSelect7"), QString("Skate backwards with puck - 1"));
    QCOMPARE(side_.tips.value("Object4"), QString("Tire object"));
    QCOMPARE(side_.pictures.value("Object3"), int16_t(34));
    QCOMPARE(side_.tips.value("Object14"), QString("Ring pile"));
}

void TestWorkAreaProcedures::toolbarChain() {
    PositionDBSeqStuff();
    QCOMPARE(side_.log, QStringList({"DatabaseName 6795 40 -1 -1", "EnBanque 8345 40 510 330",
                                     "WorkAreaButBox 8975 -1 -1 -1", "DrillSequenceBox 9585 -1 -1 -1",
                                     "SeqOptions 10195 20 220 400"}));
}

void TestWorkAreaProcedures::inactiveWindowMovesNothing() {
    window_.active = false;
    SetUpProperVersion();
    QVERIFY(side_.log.isEmpty());
    QVERIFY(side_.places.isEmpty());
}

void TestWorkAreaProcedures::setUpRunsForTutorialCreator() {
    test::ScratchStores stores;
    window_.active = false;
    gTutCreatorOn = true;
    SetUpProperVersion();
    QVERIFY(side_.log.contains("Caption Puckforge"));
    QVERIFY(side_.log.contains("WorkAreaButBox -1 -1 1125 -1"));
    QVERIFY(side_.log.contains("WorkAreaCaption Aire de travail"));
    QCOMPARE(side_.workImg, QList<QPoint>({{1, 11}, {15, 11}, {29, 11}, {43, 11}, {57, 11}}));
    QCOMPARE(side_.places.value("LeftArrow-1").left, 280);
    QCOMPARE(side_.places.value("RightArrow-1").left, 358);
    const int b29 = side_.log.indexOf("Button 29"), b17 = side_.log.indexOf("Button 17"), b18 = side_.log.indexOf("Button 18");
    QVERIFY(b29 >= 0 && b29 < b17 && b17 < b18);
    QVERIFY(side_.log.indexOf(QRegularExpression("Seq .*")) > b18);
    QCOMPARE(side_.pictures.value("Object14"), int16_t(33));
    QCOMPARE(side_.tips.value("Object14"), QString("Paquet de rondelle"));
}

void TestWorkAreaProcedures::drillBoxOffset() {
    gSheetScrollTop = 100;
    SetDrillBoxOffset();
    QCOMPARE(side_.layout.formScaleTop, -28.0);
    QCOMPARE(side_.layout.drillBoxScale.scaleTop, 100.0);
    QCOMPARE(side_.layout.vScroll.top, 100.0);
    gSheetScrollTop = 0;
}

QTEST_MAIN(TestWorkAreaProcedures)
#include "test_work_area_procedures.moc"
