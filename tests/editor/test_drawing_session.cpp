// A coach's drawing session on the real window: every line kind with every
// line end, curves, a zone, free-hand strokes, every object kind with letters,
// goals and texts, drawn by mouse and key events on the rink and clicks on the
// palette; the records are what the presses say, and the drill saved and
// opened again holds the same records.
#include "banks/bank_catalogue.h"
#include "drills/drill_display.h"
#include "drills/drill_save.h"
#include "edit_state_names.h"
#include "editor_window_fixture.h"
#include "model/bank_tables.h"
#include "model/preference_store.h"
#include "sheet/text_target.h"
#include "mainwindow/button_pictures.h"
#include "window_clicks.h"
#include "zone_pixels.h"

#include <QLineEdit>
#include <QtTest>

using namespace pf;
using test::kEditSlot;

namespace {

void SaveAndReopen() {
    gFieldStrs[kEditSlot][kRowCategory1][kFieldText] = "Attaque";
    gFieldStrs[kEditSlot][kRowCategory2][kFieldText] = "Sortie de zone";
    gFieldStrs[kEditSlot][kRowTitle][kFieldText] = "Sortie en L";
    gFieldInts[kEditSlot][0][kHeaderSequences] = 1;
    int16_t slot = kEditSlot;
    SaveDrill(slot);
    QCOMPARE(gSlotModified[kEditSlot], int16_t(0));
    ClearArrays(kEditSlot, kEditSlot + 8, true);
    gCurrentSlot = kEditSlot;
    DisplayDrill(1, kAllSequences);
}

struct LineCase {
    int button;   // LineSelect index
    int end;      // LineEnd index, 0 none chosen
    int16_t type, endType, width;
};

}  // namespace

class DrawingSessionTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindDrawnSavedAndReopened();
    void lettersTypedOnMarkers();
    void letterButtonsPutWhatTheyShow_data();
    void letterButtonsPutWhatTheyShow();
    void zoneCoversItsAxis_data();
    void zoneCoversItsAxis();
    void blackZoneLiesUnderTheLines();
    void letterShowsOnADarkPlayer_data();
    void letterShowsOnADarkPlayer();
    void textPanelCloseEndsThePlacing();
};

void DrawingSessionTest::everyKindDrawnSavedAndReopened() {
    test::EditorWindow w;
    test::PrepareOneCategoryBank();
    SaveOnePref("SkateReculWpuck", 0);
    SaveOnePref("WithPuckLine", 0);
    // Start from the two standard goals only.
    for (int n = 3; n <= kMaxObjects; ++n) gObjects[kEditSlot][n].fill(0);
    for (auto& line : gLines[kEditSlot]) line.fill(0);
    RedrawRink();
    const int goalsBefore = test::ObjectCount();
    QVERIFY(w.Rink()->width() > 420 && w.Rink()->height() > 200);

    // Straight kinds, each with its own end; 3 and 4 then in their second style.
    const QList<LineCase> lines = {
        {1, 1, 1, 0, 1},  {5, 2, 2, 1, 2},  {9, 3, 3, 2, 3},   {10, 4, 4, 3, 1}, {14, 5, 5, 4, 2},
        {18, 6, 6, 5, 3}, {2, 7, 1, 6, 2},  {7, 2, 9, 1, 1},   {12, 3, 10, 2, 3},
    };
    int y = 30;
    int n = 0;
    for (const LineCase& c : lines) {
        if (c.button == 7) w.Button("BackSkateToggle");
        if (c.button == 12) w.Button("WithPuckToggle");
        w.Button(QString("LineSelect(%1)").arg(c.button));
        if (c.end) w.Button(QString("LineEnd(%1)").arg(c.end));
        w.Click(30, y);
        w.Move(90, y + 6);
        w.Click(90, y + 6);
        w.Move(150, y);
        w.Click(150, y);
        w.Click(0, 0, Qt::RightButton);  // ends the line
        ++n;
        QCOMPARE(gEditState, c_ModeLineArmed);
        QCOMPARE(gLines[kEditSlot][n][kLineType], c.type);
        QCOMPARE(gLines[kEditSlot][n][kLineEndType], c.endType);
        QCOMPARE(gLines[kEditSlot][n][kLineWidth], c.width);
        QCOMPARE(test::LinePoints(n), (QList<int>{30, y, 90, y + 6, 150, y}));
        y += 18;
    }
    // A curve in three presses, drawn in the current colour.
    w.Button("ColorPick(3)");
    w.Button("LineSelect(20)");
    w.Button("LineEnd(2)");
    w.Click(200, 40);
    w.Move(300, 40);
    w.Click(300, 40);
    w.Move(250, 80);
    w.Click(250, 80);
    ++n;
    QCOMPARE(gLines[kEditSlot][n][kLineType], int16_t(7));
    QCOMPARE(gLines[kEditSlot][n][kLineEndType], int16_t(1));
    QCOMPARE(gLines[kEditSlot][n][kLineRed], gUserPrefs.ColorPicks[3][1]);
    QCOMPARE(gLines[kEditSlot][n][13], kEndMark);
    QCOMPARE(gLines[kEditSlot][n][7], int16_t(200));
    QCOMPARE(gLines[kEditSlot][n][10], int16_t(40));
    // A highlight zone: two ends, then its width.
    w.Button("LineSelect(22)");
    w.Click(200, 120);
    w.Move(300, 120);
    w.Click(300, 120);
    w.Move(300, 135);
    w.Click(300, 135);
    ++n;
    QCOMPARE(gLines[kEditSlot][n][kLineType], int16_t(8));
    QVERIFY(gLines[kEditSlot][n][kLineWidth] > 15);
    QCOMPARE(test::LinePoints(n).mid(0, 4), (QList<int>{200, 120, 300, 120}));
    // Free hand: a skating stroke and a shot.
    w.Button("FreeHandBut");
    w.Button("LineSelect(1)");
    w.Move(330, 40);
    w.Press(330, 40);
    for (int k = 1; k <= 60; ++k) w.Move(330 + k, 40 + (k % 20));
    w.Release(390, 40);
    ++n;
    QCOMPARE(gLines[kEditSlot][n][kLineType], int16_t(51));
    QVERIFY(gFreeLinePoints[kEditSlot][n].count(',') >= 6);
    w.Button("LineSelect(13)");
    w.Move(330, 100);
    w.Press(330, 100);
    w.Move(360, 120);
    w.Release(380, 130);
    ++n;
    QCOMPARE(gLines[kEditSlot][n][kLineType], int16_t(5));
    QCOMPARE(test::LinePoints(n), (QList<int>{330, 100, 380, 130}));
    w.Button("LineModeBut");

    // Every object kind; markers take the letters chosen first.
    w.Button("Object(1)");
    w.Button("Lettre(12)");
    struct ObjectCase {
        int button;
        int16_t kind, size;
    };
    const QList<ObjectCase> objects = {
        {1, 1, 1}, {2, 5, 1}, {3, 4, 1}, {4, 8, 1}, {5, 7, 1}, {7, 7, 3}, {8, 3, 1}, {10, 3, 3},
        {11, 9, 1}, {13, 9, 3}, {14, 10, 1},
    };
    int x = 40;
    for (const ObjectCase& c : objects) {
        w.Button(QString("Object(%1)").arg(c.button));
        w.Move(x, 190);
        w.Click(x, 190);
        QCOMPARE(gEditState, c_ModeObjectArmed);
        const auto& o = gObjects[kEditSlot][gObjectNo];
        QCOMPARE(o[kObjType], c.kind);
        QCOMPARE(o[kObjSize], c.size);
        QCOMPARE(o[kObjX], int16_t(x));
        QCOMPARE(o[kObjChar1], int16_t('A'));
        QCOMPARE(o[kObjChar2], int16_t('G'));
        x += 30;
    }
    w.Button("ConeTireToggle");
    w.Button("Object(4)");
    w.Click(x, 190);
    QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjType], int16_t(17));
    // Goals of two directions, each placed once per choice of the tool.
    w.Button("Object(16)");
    w.ClickControl("OrientationTop");
    w.Click(200, 170);
    QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjType], int16_t(14));
    QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjBoxLeft], int16_t(185));
    QCOMPARE(gEditState, c_ModeIdle);
    w.Button("Object(16)");
    w.ClickControl("OrientationRight");
    w.Click(260, 170);
    QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjType], int16_t(13));
    // A text object typed in the rink text box.
    w.Button("Object(15)");
    auto* text1 = qobject_cast<QLineEdit*>(w.Form().Ctl("Text1"));
    QVERIFY(text1->isVisible());
    QTest::keyClicks(text1, "Sortie rapide");
    w.Click(320, 160);
    const auto& text = gObjects[kEditSlot][gObjectNo];
    QCOMPARE(text[kObjType], int16_t(11));
    QCOMPARE(gObjectTexts[kEditSlot][text[kObjTextNo]][kTextBody], QString("Sortie rapide"));
    QVERIFY(text[kObjBoxRight] - text[kObjBoxLeft] > 40);
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
    QCOMPARE(test::ObjectCount(), goalsBefore + int(objects.size()) + 4);
    QCOMPARE(test::LineCount(), n);

    if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty())
        w.Form().grab().save(QString::fromLocal8Bit(dir) + "/drawing_session.png");

    // Saved and opened again, record by record.
    const test::DrawingRecords drawn = test::DrawingRecords::Of(kEditSlot);
    SaveAndReopen();
    const test::DrawingRecords reopened = test::DrawingRecords::Of(kEditSlot);
    for (int k = 1; k <= kMaxLines; ++k) {
        if (drawn.lines[k][kLineType] == 0) {
            QCOMPARE(reopened.lines[k][kLineType], int16_t(0));
            continue;
        }
        for (int c = 1; c < kLineCols; ++c)
            QVERIFY2(drawn.lines[k][c] == reopened.lines[k][c],
                     qPrintable(QString("line %1 column %2: %3, reopened %4")
                                    .arg(k).arg(c).arg(drawn.lines[k][c]).arg(reopened.lines[k][c])));
        QCOMPARE(reopened.freeLines[k], drawn.freeLines[k]);
    }
    for (int k = 1; k <= kMaxObjects; ++k) {
        if (drawn.objects[k][kObjType] == 0) {
            QCOMPARE(reopened.objects[k][kObjType], int16_t(0));
            continue;
        }
        QVERIFY2(drawn.objects[k] == reopened.objects[k], qPrintable(QString("object %1").arg(k)));
    }
    QCOMPARE(reopened.texts[text[kObjTextNo]][kTextBody], QString("Sortie rapide"));
}

void DrawingSessionTest::lettersTypedOnMarkers() {
    test::EditorWindow w;
    for (int n = 3; n <= kMaxObjects; ++n) gObjects[kEditSlot][n].fill(0);
    w.Button("Object(5)");
    w.Button("Lettre(0)");
    w.Click(100, 100);
    const int16_t circle = gObjectNo;
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar1], int16_t(0));
    // Typed with the tool armed: the last two characters wait for the next marker.
    w.Run("key 1; key 2; key 3; key Backspace");
    QCOMPARE(NextDrawing().gCurLetters, QString("2"));
    w.Run("key X");
    w.Click(160, 100);
    QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjChar1], int16_t('2'));
    QCOMPARE(gObjects[kEditSlot][gObjectNo][kObjChar2], int16_t('X'));
    // Typed on the selected circle: the older letter goes; Backspace takes them back.
    w.Click(0, 0, Qt::RightButton);
    w.Click(100, 100);
    QCOMPARE(gEditState, c_ModeObjectSelected);
    gSlotModified[kEditSlot] = 0;
    w.Run("key a; key b; key c");
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar1], int16_t('B'));
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar2], int16_t('C'));
    QCOMPARE(int(gSlotModified[kEditSlot]), 1);
    // Keys that stand for no character change nothing.
    w.Run("key Left; key F2; key Return; key Space");
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar1], int16_t('B'));
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar2], int16_t('C'));
    w.Run("key Backspace");
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar2], int16_t(0));
    w.Run("key Backspace; key Backspace");
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar1], int16_t(0));
    // In modify mode the letter buttons give the letters, by language.
    w.Button("ModSelection");
    gLanguage = 2;
    w.Button("Lettre(7)");
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar1], int16_t('C'));
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar2], int16_t('o'));
    gLanguage = 1;
    w.Button("Lettre(10)");
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar1], int16_t('A'));
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar2], int16_t(0));
    // Tab takes the keyboard on to the description, which becomes the text
    // typed: the selection ends and the circle keeps its letter.
    w.Click(0, 0, Qt::RightButton);
    QCOMPARE(gEditState, c_ModeIdle);
    w.Click(100, 100);
    QCOMPARE(gEditState, c_ModeObjectSelected);
    w.Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Form().Ctl("RTF1"));
    QCOMPARE(int(gTextTarget), int(kDescriptionTarget));
    QCOMPARE(gEditState, c_ModeIdle);
    QCOMPARE(gObjects[kEditSlot][circle][kObjChar1], int16_t('A'));
}

void DrawingSessionTest::letterButtonsPutWhatTheyShow_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// Each letter button puts inside the circle placed next the letters its face
// is drawn with.
void DrawingSessionTest::letterButtonsPutWhatTheyShow() {
    QFETCH(int, language);
    test::EditorWindow w{int16_t(language)};
    for (int n = 1; n <= 17; ++n) {
        w.Button("Object(1)");
        w.Button(QString("Lettre(%1)").arg(n));
        w.Click(40 + 16 * n, 60);
        w.Click(0, 0, Qt::RightButton);
        int placed = 0;
        for (int k = 3; k <= 100; ++k)
            if (gObjects[kEditSlot][k][kObjType] == 1) placed = k;
        QVERIFY(placed > 0);
        QString letters;
        for (int column : {kObjChar1, kObjChar2})
            if (gObjects[kEditSlot][placed][column]) letters += QChar(gObjects[kEditSlot][placed][column]);
        QCOMPARE(letters, LetterCaption(n, int16_t(language)));
        gObjects[kEditSlot][placed][kObjType] = 0;
        RedrawRink();
    }
}

void DrawingSessionTest::zoneCoversItsAxis_data() {
    QTest::addColumn<int>("drag");
    QTest::addColumn<int>("width");
    // Across a level axis the width is 1 + twice the pointer's distance from it.
    QTest::newRow("15 wide") << 7 << 15;
    QTest::newRow("41 wide") << 20 << 41;
    QTest::newRow("91 wide") << 45 << 91;
}

namespace {

// The rink of the drill with its lines taken away, as the editor shows it.
QImage RinkWithoutLines(test::EditorWindow& w) {
    for (auto& line : gLines[kEditSlot]) line.fill(0);
    RedrawRink();
    return w.Picture();
}

// A zone in the colour of the palette button, clicked as a coach does: its
// axis from (150, 110) to (260, 110), then its width `drag` pixels aside.
void ClickZone(test::EditorWindow& w, const QString& colour, int drag) {
    w.Button(colour);
    w.Button("LineSelect(22)");
    w.Click(150, 110);
    w.Move(260, 110);
    w.Click(260, 110);
    w.Move(260, 110 + drag);
    w.Click(260, 110 + drag);
}

}  // namespace

// A zone clicked along 110 pixels of the rink tints the ice all along its
// axis from click to click, whatever its width, under the rink's lines that
// cross it, and the rink then shows what a fresh redraw of the drill shows.
void DrawingSessionTest::zoneCoversItsAxis() {
    QFETCH(int, drag);
    QFETCH(int, width);
    test::EditorWindow w;
    const QImage before = RinkWithoutLines(w);
    ClickZone(w, "ColorPick(3)", drag);
    QCOMPARE(gLines[kEditSlot][1][kLineType], int16_t(8));
    QCOMPARE(gLines[kEditSlot][1][kLineWidth], int16_t(width));
    const QImage shown = w.Picture();
    test::ExpectZoneUnderMarkings(before, shown, 110, 150, 260, "the rink");
    for (int x : {140, 270}) QCOMPARE(shown.pixel(x, 110), before.pixel(x, 110));
    // Across the band, on a column of bare ice: tinted to its edge, not beyond.
    int ice = 205;
    while (ice < 260 && !test::IsIcePixel(before.pixel(ice, 110 - width / 2 + 1))) ++ice;
    QVERIFY(shown.pixel(ice, 110 - width / 2 + 1) != before.pixel(ice, 110 - width / 2 + 1));
    QCOMPARE(shown.pixel(ice, 110 - width / 2 - 2), before.pixel(ice, 110 - width / 2 - 2));
    if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty())
        w.Form().grab().save(QString::fromLocal8Bit(dir) + QString("/zone_%1.png").arg(width));
}

// A zone in the palette's black, the colour a coach starts with, lies under
// the rink's lines, which keep their colour across it, and under a line then
// drawn over it in the same black, which stays readable on it.
void DrawingSessionTest::blackZoneLiesUnderTheLines() {
    test::EditorWindow w;
    const QImage before = RinkWithoutLines(w);
    ClickZone(w, "ColorPick(1)", 20);
    QCOMPARE(gLines[kEditSlot][1][kLineType], int16_t(8));
    QCOMPARE(RgbColor(gLines[kEditSlot][1][kLineRed], gLines[kEditSlot][1][kLineGreen], gLines[kEditSlot][1][kLineBlue]), 0);
    const QImage zoned = w.Picture();
    test::ExpectZoneUnderMarkings(before, zoned, 110, 150, 260, "a black zone");
    w.Button("LineSelect(1)");
    w.Click(170, 70);
    w.Move(170, 150);
    w.Click(170, 150);
    w.Click(0, 0, Qt::RightButton);
    QCOMPARE(gLines[kEditSlot][2][kLineType], int16_t(1));
    const QImage lined = w.Picture();
    const QRgb line = lined.pixel(170, 110), zone = lined.pixel(160, 110);
    QVERIFY2(test::DarkestChannel(line) < 60, qPrintable(QColor(line).name()));
    QVERIFY2(test::ColourStep(line, zone) >= 90,
             qPrintable(QString("the line %1 on the zone %2").arg(QColor(line).name(), QColor(zone).name())));
}

void DrawingSessionTest::letterShowsOnADarkPlayer_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("type");
    QTest::newRow("circle") << "Object(1)" << int(kObjCircle);
    QTest::newRow("triangle") << "Object(2)" << int(kObjTriangle);
}

// A player placed in the palette's black with a letter: the letter shows in
// white inside the black circle or triangle, where a black one would not be
// seen.
void DrawingSessionTest::letterShowsOnADarkPlayer() {
    QFETCH(QString, tool);
    QFETCH(int, type);
    test::EditorWindow w;
    w.Button("ColorPick(1)");
    w.Button(tool);
    w.Button("Lettre(1)");
    w.Click(200, 60);
    w.Click(0, 0, Qt::RightButton);
    int placed = 0;
    for (int k = 3; k <= 100; ++k)
        if (gObjects[kEditSlot][k][kObjType] == type) placed = k;
    QVERIFY(placed > 0);
    QVERIFY(gObjects[kEditSlot][placed][kObjChar1] != 0);
    const QImage shown = w.Picture();
    const int cx = gObjects[kEditSlot][placed][kObjX], cy = gObjects[kEditSlot][placed][kObjY];
    int light = 0, dark = 0;
    for (int y = cy - 3; y <= cy + 3; ++y)
        for (int x = cx - 3; x <= cx + 3; ++x) {
            const int least = test::DarkestChannel(shown.pixel(x, y));
            if (least > 180) ++light;
            if (least < 60) ++dark;
        }
    QVERIFY2(light >= 4 && dark >= 4, qPrintable(QString("%1 light and %2 dark pixels at the centre").arg(light).arg(dark)));
}

// The text tool chosen on the palette shows the text panel with its close
// label; a click on the label ends the placing of the text, and the panel
// goes.
void DrawingSessionTest::textPanelCloseEndsThePlacing() {
    test::EditorWindow w;
    QWidget* close = w.f.form->Ctl("TextConfgExit");
    w.Button("Object(15)");
    QVERIFY(close->isVisible());
    QCOMPARE(gEditState, c_ModeObjectArmed);
    test::ClickAt(close);
    QCOMPARE(gEditState, c_ModeIdle);
    QVERIFY(!w.f.form->Ctl("TextConfigFrame")->isVisible());
}

QTEST_MAIN(DrawingSessionTest)
#include "test_drawing_session.moc"
