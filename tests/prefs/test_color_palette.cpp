// The palette editor: the brightness arithmetic on its worked colours, the
// page's palette buttons, chart, number boxes, slider and brightness strip,
// accepting a colour and the default colours.
#include "prefs/color_palette_page.h"
#include "prefs_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace pf;

namespace {

// Tests the palette editor on two levels: first the colour arithmetic on bare numbers, then a
// ColorPalettePage worked through its buttons, boxes, slider and chart. The page gets a palette
// table, edits its own copy and hands it back through Palette(), which is compared with the table
// built here. Entries run from 1 to 12, each holding a 0 followed by red, green and blue. In the
// page's brightness model, base is the colour chosen or typed, and next is the one Accept stores.
PaletteTable DefaultTable() {
    PaletteTable table{};
    for (int n = 1; n <= 12; ++n) table[n] = {0, kDefaultPalette[n].red, kDefaultPalette[n].green, kDefaultPalette[n].blue};
    return table;
}

// Joins the parts into one text, so that a failed comparison shows the whole colour. A part that
// is not a whole number would print its decimals and fail too.
QString Rgb(const PaletteRgb& c) { return QString("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue); }

// The order is red, green, blue, brightness, so index 3 is the brightness. The texts keep the
// blank that the page puts before numbers it writes itself.
QStringList Boxes(const ColorPalettePage& page) {
    return {page.RedNumber->text(), page.GreenNumber->text(), page.BlueNumber->text(), page.LumiNumber->text()};
}

// Types into a box the way a user does, a key press and release a character.
void Type(QLineEdit* box, const QString& text) {
    // clear() sends no key event, so the page first hears of the change at the first typed
    // character.
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, text);
}

}  // namespace

class TestColorPalette : public QObject {
    Q_OBJECT
private slots:
    void brightnessOfTheWorkedColours_data() {
        QTest::addColumn<float>("red");
        QTest::addColumn<float>("green");
        QTest::addColumn<float>("blue");
        QTest::addColumn<float>("lumi");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<float>("at");
        QTest::addColumn<QString>("colour");
        // The ends of the scale are not pure black and white: white taken to 0 gives 1,1,1 and
        // black taken to 240 gives 253,253,253.
        QTest::newRow("white to 0") << 255.f << 255.f << 255.f << 240.5f << 240 << 0.f << "1,1,1";
        QTest::newRow("black to 240") << 0.f << 0.f << 0.f << 0.5f << 0 << 240.f << "253,253,253";
        QTest::newRow("red to 0") << 255.f << 0.f << 0.f << 120.5f << 120 << 0.f << "2,0,0";
        QTest::newRow("red to 240") << 255.f << 0.f << 0.f << 120.5f << 120 << 240.f << "255,252,252";
        QTest::newRow("red to 120") << 255.f << 0.f << 0.f << 120.5f << 120 << 120.f << "253,0,0";
        // At exactly its own brightness, 120.5, red comes back unchanged, while at 120 it already
        // drops to 253.
        QTest::newRow("red at its own") << 255.f << 0.f << 0.f << 120.5f << 120 << 120.5f << "255,0,0";
    }
    void brightnessOfTheWorkedColours() {
        QFETCH(float, red);
        QFETCH(float, green);
        QFETCH(float, blue);
        QFETCH(float, at);
        BrightnessModel model;
        model.base = {red, green, blue};
        QTEST(GetLumi(model.base), "lumi");
        // baseLumi and selStart come from the base colour, so TakeBase has to follow the
        // assignment of base. White's 240.5 is capped to 240, and selStart is the whole part:
        // 120.5 gives 120.
        model.TakeBase();
        QCOMPARE(model.baseLumi, std::min(GetLumi(model.base), 240.0f));
        QTEST(model.selStart, "selStart");
        QTEST(Rgb(model.AtBrightness(at)), "colour");
    }

    // The expected values fit half the sum of the largest and smallest part, scaled from 255 to
    // 240, plus 0.5. Here 128 * 240 / 255 + 0.5 = 120.97.
    void greyBrightness() { QVERIFY(qAbs(GetLumi({128, 128, 128}) - 120.97f) < 0.01f); }

    void colourNumbers_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("parts");
        // Red is the lowest byte and blue the highest: 0x0A0B0C splits into red 12, green 11 and
        // blue 10.
        QTest::newRow("a colour") << double(0x0A0B0C) << "12,11,10";
        QTest::newRow("white") << double(0xFFFFFF) << "255,255,255";
        // A point off the picture reports -1: split as any number (the clamps
        // would make it 255, 255, 1).
        QTest::newRow("no colour") << -1.0 << "131329,257,1";
    }
    void colourNumbers() {
        QFETCH(double, number);
        QTEST(Rgb(SplitColorNumber(number)), "parts");
    }

    // Choosing a button: its colour in the samples and the boxes, the frame
    // around it, the chart and slider enabled, the thumb where it was.
    void choosingAPaletteButton() {
        test::PrefsFixture f;
        ColorPalettePage page(DefaultTable(), nullptr);
        // The thumb is put at 30 first, so that the check below can tell that choosing a colour of
        // brightness 138 does not move it.
        page.Slider1->setValue(30);
        QVERIFY(!page.Picture1->isEnabled());
        page.ColorPick[4]->click();  // (249, 45, 85)
        QCOMPARE(page.EditPick(), int16_t(4));
        // The last box shows the whole part of the brightness: (249 + 45) / 2 * 240 / 255 + 0.5 =
        // 138.85, hence 138.
        QCOMPARE(Boxes(page), (QStringList{" 249", " 45", " 85", " 138"}));
        QVERIFY(page.Picture1->isEnabled() && page.Slider1->isEnabled());
        QVERIFY(!page.Accept->isEnabled());
        QCOMPARE(page.Slider1->value(), 30);
        QVERIFY(!page.SelectedSquare->isHidden());
        QCOMPARE(page.SelectedSquare->pos(), page.ColorPick[4]->pos() - QPoint(5, 5));
        // The thumb moved afterwards changes the colour from its own brightness.
        page.Slider1->setValue(240);
        QCOMPARE(Boxes(page)[3], QString(" 240"));
        QVERIFY(page.Accept->isEnabled());
        QCOMPARE(Rgb(page.Brightness().next), Rgb(page.Brightness().AtBrightness(240)));
    }

    void typedComponents_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("green");
        QTest::addColumn<QString>("boxText");
        // The box is rewritten when the number leaves 0 to 255, as with 300, which becomes 255.
        // Otherwise the typed text stays, even where it reads as something else: "12ab" counts as
        // 12 and "1 2" as 12.
        QTest::newRow("too large") << "300" << 255.f << "255";
        QTest::newRow("negative") << "-5" << 0.f << "0";
        QTest::newRow("letters after") << "12ab" << 12.f << "12ab";
        QTest::newRow("blanks inside") << "1 2" << 12.f << "1 2";
        QTest::newRow("emptied") << "" << 0.f << "";
    }
    void typedComponents() {
        QFETCH(QString, typed);
        test::PrefsFixture f;
        ColorPalettePage page(DefaultTable(), nullptr);
        page.show();
        page.ColorPick[1]->click();
        page.GreenNumber->setText(" 7");
        Type(page.GreenNumber, typed);
        // Typing an empty text sends no key at all, so a Backspace in the empty box supplies the
        // key release that makes the page read it, as 0.
        if (typed.isEmpty()) QTest::keyClick(page.GreenNumber, Qt::Key_Backspace);
        QTEST(page.Brightness().base.green, "green");
        QTEST(page.GreenNumber->text(), "boxText");
        // A typed part goes into the new colour as it stands, with no brightness change applied to
        // it.
        QCOMPARE(page.Brightness().next.green, page.Brightness().base.green);
        QVERIFY(page.Accept->isEnabled());
    }

    // A brightness above 240 is taken as 240; after each key the box shows the
    // whole brightness with its blank.
    void typedBrightness() {
        test::PrefsFixture f;
        ColorPalettePage page(DefaultTable(), nullptr);
        page.show();
        page.ColorPick[3]->click();
        // The box is rewritten between the keys, so each digit has to land behind the last one: 2,
        // then 25, then 250, which is capped to 240.
        Type(page.LumiNumber, "250");
        QCOMPARE(page.LumiNumber->text(), QString(" 240"));
        QCOMPARE(page.Slider1->value(), 240);
        QCOMPARE(page.Brightness().lumi, 240.0f);
        QVERIFY(page.Accept->isEnabled());
    }

    // Accepting stores the new colour in the page's palette and its button;
    // without a chosen button nothing is stored.
    void accepting() {
        test::PrefsFixture f;
        ColorPalettePage page(DefaultTable(), nullptr);
        page.show();
        // No palette button is chosen yet. Accept is enabled all the same, but the click leaves
        // the palette as it was and disables Accept again.
        Type(page.RedNumber, "10");
        QVERIFY(page.Accept->isEnabled());
        page.Accept->click();
        QCOMPARE(page.Palette(), DefaultTable());
        QVERIFY(!page.Accept->isEnabled());
        page.ColorPick[2]->click();
        page.Slider1->setValue(60);
        page.Accept->click();
        const PaletteRgb dark = page.Brightness().next;
        // The stored parts are the new colour's with any fraction cut off by the cast.
        QCOMPARE(page.Palette()[2], (std::array<int16_t, 4>{0, int16_t(dark.red), int16_t(dark.green), int16_t(dark.blue)}));
        QVERIFY(page.ColorPick[2]->styleSheet().contains(QColor(int(dark.red), int(dark.green), int(dark.blue)).name()));
        QCOMPARE(gUserPrefs.ColorPicks[2][1], kDefaultPalette[2].red);  // the program's palette waits for Done
    }

    // Chart: a press takes the point's colour; a drag only with the left
    // button; points off the chart are passed over.
    void chart() {
        test::PrefsFixture f;
        ColorPalettePage page(DefaultTable(), nullptr);
        page.show();
        page.ColorPick[1]->click();
        // The expected colour is read from the page's own chart, so the test does not depend on
        // how the chart is painted.
        const QColor point = page.ChartImage().pixelColor(50, 20);
        QTest::mousePress(page.Picture1, Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(Rgb(page.Brightness().base), QString("%1,%2,%3").arg(point.red()).arg(point.green()).arg(point.blue()));
        QVERIFY(page.Accept->isEnabled());
        QVERIFY(!page.ColorCircle->isHidden());
        // The circle's corner lies 6 left of and 5 above the point: (50, 20) gives (44, 15), and
        // (150, 100) gives (144, 95).
        QCOMPARE(page.ColorCircle->pos(), QPoint(44, 15));
        QCOMPARE(Boxes(page)[0], QString(" %1").arg(point.red()));
        page.Picture1_MouseMove(Qt::RightButton, 150, 100);
        QCOMPARE(page.ColorCircle->pos(), QPoint(44, 15));
        page.Picture1_MouseMove(Qt::LeftButton, 150, 100);
        QCOMPARE(page.ColorCircle->pos(), QPoint(144, 95));
        const PaletteRgb before = page.Brightness().base;
        // A drag past the right edge and a press left of the chart must both keep the last colour
        // taken.
        page.Picture1_MouseMove(Qt::LeftButton, 500, 100);
        page.Picture1_MouseDown(-3, 10);
        QCOMPARE(Rgb(page.Brightness().base), Rgb(before));
    }

    // The strip's upper half holds the colour at each brightness.
    void brightnessStrip() {
        test::PrefsFixture f;
        ColorPalettePage page(DefaultTable(), nullptr);
        page.ColorPick[8]->click();
        // Column i of the strip stands for brightness i, so a pixel is compared with the model's
        // colour at the same number. Column 0 stays white instead of showing brightness 0.
        for (int i : {1, 60, 139, 240}) {
            const PaletteRgb c = page.Brightness().AtBrightness(float(i));
            QCOMPARE(page.LumiShadesImage().pixelColor(i, 5), QColor(int(c.red), int(c.green), int(c.blue)));
        }
        QCOMPARE(page.LumiShadesImage().pixelColor(0, 5), QColor(Qt::white));
    }

    void defaultColours_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // The cast to int matches the column's type, which Qt Test checks when the value is
        // streamed in.
        QTest::newRow("French, OK") << 1 << int(vbOK)
                                    << QString::fromUtf8("Êtes-vous certain de vouloir remettre les couleurs défaut pour "
                                                         "tous les \rboutons de couleurs?")
                                    << "Confirmez";
        QTest::newRow("English, Cancel") << 2 << int(vbCancel)
                                         << "Are you sure that you want to restore the default colors for all color buttons?"
                                         << "Please confirm";
    }
    void defaultColours() {
        QFETCH(int, language);
        QFETCH(int, answer);
        test::PrefsFixture f{int16_t(language)};
        PaletteTable changed = DefaultTable();
        // One colour differs from the defaults, so that a restored palette can be told from one
        // left alone.
        changed[5] = {0, 1, 2, 3};
        ColorPalettePage page(changed, nullptr);
        // The answer is scripted before the click because the question is asked while the click is
        // handled.
        ScriptAnswer(answer);
        page.DefColorsBut->click();
        QCOMPARE(DialogsShown().size(), 1);
        QTEST(DialogsShown()[0].text, "text");
        QTEST(DialogsShown()[0].title, "title");
        QCOMPARE(DialogsShown()[0].style, int(vbOKCancel));
        QCOMPARE(page.Palette(), answer == vbOK ? DefaultTable() : changed);
        QCOMPARE(test::StoredPref("5Red"), QString("<missing>"));  // stored at Done only
    }
};

QTEST_MAIN(TestColorPalette)
#include "test_color_palette.moc"
