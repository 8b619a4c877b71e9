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
using enum pf::LayoutControl;

namespace {

// Takes the main window's place for the procedures under test and keeps what they send.
// Placements, pictures and tool tips go into maps keyed by control and index, so a second call for
// the same key replaces the first; the toolbar, caption and sequence calls go into one log, so
// their order can be checked. The getters answer fixed measurements, and the expected positions in
// the tests are worked out from them.
class RecordingSide : public MainFormSide {
public:
    double ToolbarHeight() override { return 28; }
    void SetDrillBoxLayout(const DrillBoxLayout& l) override { layout = l; }
    void PlaceControl(const ControlPlace& p) override { places[{p.control, p.index}] = p; }
    void PlaceLine(const LinePlace& l) override { lines << l; }
    // The expected toggle places depend on these widths: 369 - 12 - 1 for BackSkateToggle and 599
    // - 9 - 1 for ConeTireToggle. Changing a width here breaks those checks.
    int ControlWidth(LayoutControl control, int16_t) override { return control == ConeTireToggle ? 9 : 12; }
    void SetPicture(LayoutControl control, int16_t index, int16_t picture) override { pictures[{control, index}] = picture; }
    void SetToolTip(LayoutControl control, int16_t index, const QString& text) override { tips[{control, index}] = text; }
    void TakeButtonBoxBackColor(LayoutControl control) override { backColored << control; }
    // Button 28 alone gets a place and a width, so a procedure that measured from another button
    // would get zeros and miss the lefts expected in toolbarChain.
    double ToolbarButtonLeft(int16_t i) override { return i == 28 ? 400 : 0; }
    double ToolbarButtonWidth(int16_t i) override { return i == 28 ? 23 : 0; }
    // These widths are constant: EnBanque still answers 600 after it has been placed with a width
    // of 510.
    int16_t ToolbarChildWidth(ToolbarChild child) override { return child == ToolbarChild::DatabaseName ? 1500 : 600; }
    void PlaceToolbarChild(ToolbarChild child, int16_t left, int16_t top, int16_t width, int16_t height) override {
        log << QString("%1 %2 %3 %4 %5").arg(ChildName(child)).arg(left).arg(top).arg(width).arg(height);
    }
    void ShowToolbarChild(ToolbarChild child, bool visible, bool enabled) override {
        log << QString("Show %1 %2 %3").arg(ChildName(child)).arg(visible).arg(enabled);
    }
    void SetCaption(const QString& c) override { log << "Caption " + c; }
    void ShowMenu(SetUpMenu item) override { menus << item; }
    void ShowToolbarButton(int16_t index, bool, bool) override { log << QString("Button %1").arg(index); }
    void PlaceWorkImg(int16_t index, int16_t left, int16_t top) override { workImg << QPoint(left, top); }
    void PaintWorkAreaCaption(const QString& caption) override { log << "WorkAreaCaption " + caption; }
    void PaintWorkSeq(const WorkSeqView& v) override { log << "Seq " + v.count; }

    static QString ChildName(ToolbarChild child) {
        // Indexed by the enum's value, so the names must stay in the order of ToolbarChild and a
        // new member needs a name here, or the read runs past the array.
        static const char* const names[] = {"DatabaseName", "EnBanque", "WorkAreaButBox", "DrillSequenceBox", "SeqOptions"};
        return names[int(child)];
    }

    using Key = std::pair<LayoutControl, int16_t>;
    DrillBoxLayout layout;
    // The second half of the key is the control's index; controls outside an array are looked up
    // with -1.
    std::map<Key, ControlPlace> places;
    std::map<Key, int16_t> pictures;
    std::map<Key, QString> tips;
    QList<LayoutControl> backColored;
    QList<SetUpMenu> menus;
    QStringList log;
    QList<QPoint> workImg;
    QList<LinePlace> lines;
};

// The value a recorded map holds for the key, the empty value when none.
template <class Map>
typename Map::mapped_type Got(const Map& map, const typename Map::key_type& key) {
    // Uses find because the map is const and a lookup must not add an entry. A missing key and a
    // stored 0 or empty text look alike in the result, so a test for absence has to ask the map
    // itself.
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

class TestWorkAreaProcedures : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The view is installed by address and side_ is then assigned, not rebuilt elsewhere, so
        // the pointer stays good while the records of the previous test are dropped.
        InstallView<MainFormSide>(&side_);
        side_ = RecordingSide();
        window_.active = true;
        gTutCreatorOn = false;
        // Language 1 gives the French texts the tests expect; the test of the second variants
        // switches to 2 for the English ones.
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
    // Has to exist before PositionButtons runs, because that reads preferences and writes a
    // missing one back.
    test::ScratchStores stores;
    PositionButtons();
    QCOMPARE(Got(side_.pictures, {LineSelect, 7}), int16_t(16));
    QCOMPARE(Got(side_.pictures, {LineSelect, 12}), int16_t(26));
    QCOMPARE(Got(side_.pictures, {Object, 4}), int16_t(36));
    QCOMPARE(Got(side_.tips, {LineSelect, 9}), QString::fromUtf8("Patin arrière - 3"));
    QCOMPARE(Got(side_.tips, {Object, 4}), QString::fromUtf8("Cône"));
    // Asks the map directly, since Got would return an empty text both for no tool tip and for an
    // empty one.
    QVERIFY(!side_.tips.contains({LineSelect, 10}));
    // Starts at -1, a value other than the expected 0, so a read that leaves v untouched fails the
    // check.
    int16_t v = -1;
    GetOnePref("SkateReculWpuck", v, 5);
    QCOMPARE(v, int16_t(0));  // the missing value was written back
    QCOMPARE(Got(side_.places, {BackSkateToggle, -1}).left, 369 - 12 - 1);
    QCOMPARE(Got(side_.places, {BackSkateToggle, -1}).top, 52);
    QCOMPARE(Got(side_.places, {ConeTireToggle, -1}).left, 599 - 9 - 1);
    QCOMPARE(Got(side_.places, {Lettre, 0}).left, 739);
    QCOMPARE(side_.lines.size(), 15);
    QVERIFY(side_.backColored.contains(PractTitleLabel));
    // The puck tools show pucks, as the missing preference says.
    QCOMPARE(Got(side_.pictures, {Object, 3}), int16_t(32));
    QCOMPARE(Got(side_.pictures, {Object, 14}), int16_t(33));
    QCOMPARE(Got(side_.tips, {Object, 3}), QString("Rondelle"));
}

void TestWorkAreaProcedures::positionButtonsSecondVariants() {
    test::ScratchStores stores;
    // The preferences must be saved before PositionButtons, which picks the variants from them.
    // Compared with the defaults, Object 4 goes from picture 36 to 37 and Object 3 from 32 to 34.
    SaveOnePref("SkateReculWpuck", -1);
    SaveOnePref("WithPuckLine", 1);
    SaveOnePref("ConeTireSelect", 7);
    SaveOnePref("Puck_Ring", 2);
    gLanguage = 2;
    PositionButtons();
    QCOMPARE(Got(side_.pictures, {LineSelect, 8}), int16_t(20));
    QCOMPARE(Got(side_.pictures, {LineSelect, 10}), int16_t(27));
    QCOMPARE(Got(side_.pictures, {Object, 4}), int16_t(37));
    QCOMPARE(Got(side_.tips, {LineSelect, 7}), QString("Skate backwards with puck - 1"));
    QCOMPARE(Got(side_.tips, {Object, 4}), QString("Tire object"));
    QCOMPARE(Got(side_.pictures, {Object, 3}), int16_t(34));
    QCOMPARE(Got(side_.tips, {Object, 14}), QString("Ring pile"));
}

void TestWorkAreaProcedures::toolbarChain() {
    PositionDBSeqStuff();
    // The whole log is compared, so an extra, missing or reordered call fails. Each left follows
    // from the one before plus the recorder's width and a gap: 6795 + 1500 + 50 = 8345, 8345 + 600
    // + 30 = 8975, then 8975 + 600 + 10 = 9585 and 9585 + 600 + 10 = 10195.
    QCOMPARE(side_.log, QStringList({"DatabaseName 6795 40 -1 -1", "EnBanque 8345 40 510 330",
                                     "WorkAreaButBox 8975 -1 -1 -1", "DrillSequenceBox 9585 -1 -1 -1",
                                     "SeqOptions 10195 20 220 400"}));
}

void TestWorkAreaProcedures::inactiveWindowMovesNothing() {
    // init has already turned gTutCreatorOn off, so neither condition for the set-up holds and
    // nothing may reach the log or the places.
    window_.active = false;
    SetUpProperVersion();
    QVERIFY(side_.log.isEmpty());
    QVERIFY(side_.places.empty());
}

void TestWorkAreaProcedures::setUpRunsForTutorialCreator() {
    test::ScratchStores stores;
    // The window is inactive here too, so it is gTutCreatorOn alone that lets the set-up run.
    window_.active = false;
    gTutCreatorOn = true;
    SetUpProperVersion();
    QVERIFY(side_.log.contains("Caption Puckforge"));
    QCOMPARE(side_.menus, QList<SetUpMenu>({SetUpMenu::mnuFilePrintPro, SetUpMenu::mnuCreatePack,
                                            SetUpMenu::mnuPictExport}));
    for (const char* child : {"WorkAreaButBox", "DrillSequenceBox", "DatabaseName"})
        QVERIFY2(side_.log.contains(QString("Show %1 1 1").arg(child)), child);
    QVERIFY(side_.log.contains("WorkAreaButBox -1 -1 1125 -1"));
    QVERIFY(side_.log.contains("WorkAreaCaption Aire de travail"));
    // Five pictures in one row, 14 apart: 1 + 4 * 14 = 57 for the last.
    QCOMPARE(side_.workImg, QList<QPoint>({{1, 11}, {15, 11}, {29, 11}, {43, 11}, {57, 11}}));
    QCOMPARE(Got(side_.places, {LeftArrow, -1}).left, 280);
    QCOMPARE(Got(side_.places, {RightArrow, -1}).left, 358);
    // indexOf gives -1 for a missing entry. Checking b29 against 0 and then the rising order
    // therefore proves that all three buttons were shown as well as their sequence.
    const int b29 = side_.log.indexOf("Button 29"), b17 = side_.log.indexOf("Button 17"), b18 = side_.log.indexOf("Button 18");
    QVERIFY(b29 >= 0 && b29 < b17 && b17 < b18);
    // The pattern has to match a whole entry, so it finds the line logged by PaintWorkSeq. Being
    // greater than b18 also proves that the line exists.
    QVERIFY(side_.log.indexOf(QRegularExpression("Seq .*")) > b18);
    QCOMPARE(Got(side_.pictures, {Object, 14}), int16_t(33));
    QCOMPARE(Got(side_.tips, {Object, 14}), QString("Paquet de rondelles"));
}

void TestWorkAreaProcedures::drillBoxOffset() {
    gSheetScrollTop = 100;
    SetDrillBoxOffset();
    // The form's top is minus the toolbar height of 28 and does not move with the scroll position,
    // while the drill box scale and the scroll bar take the 100.
    QCOMPARE(side_.layout.formScaleTop, -28.0);
    QCOMPARE(side_.layout.drillBoxScale.scaleTop, 100.0);
    QCOMPARE(side_.layout.vScroll.top, 100.0);
    // A failed QCOMPARE returns before this line; init clears the value again for the next test.
    gSheetScrollTop = 0;
}

QTEST_MAIN(TestWorkAreaProcedures)
#include "test_work_area_procedures.moc"
