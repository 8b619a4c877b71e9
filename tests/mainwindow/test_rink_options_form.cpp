// The surface options dialog driven as a user would: texts in both languages,
// the controls and their handlers, the sample, OK with and without defaults,
// Cancel, and the redraw it asks for.
#include "core/language.h"
#include "model/preference_store.h"
#include "mainwindow/rink_options_form.h"
#include "platform/fit_caption.h"
#include "platform/picture_box.h"
#include "platform/raster_ops.h"
#include "platform/registry.h"
#include "render/rink_image.h"
#include "render/surface_services.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace pf;

namespace {

constexpr int16_t kSlot = 31;

// Writes the whole option set to the slot, so a test that wants to change one field starts from
// Stored(), edits the copy and stores it again.
void StoreOptions(const RinkOptions& o) { PutRinkInfo(kSlot, o); }

RinkOptions Stored() {
    RinkOptions o;
    GetRinkInfo(kSlot, o);
    return o;
}

// A preference as stored, or "(missing)".
QString Pref(const QString& name) {
    // A failed read becomes a marker text, so a test can tell a preference that was never written
    // from one stored as empty.
    const RegReading read = RegRetrieve(kUserPrefsKey, name);
    return read.ok() ? read.value : QStringLiteral("(missing)");
}

// The form must be shown first. QVERIFY here returns from this helper only: a hidden button marks
// the test as failed and is not clicked, but the calling test goes on. The click lands 6 pixels
// from the left edge, on the indicator of a check box or radio button, because the middle of a
// wide control can lie beyond its clickable text.
void Click(QAbstractButton* b) {
    QVERIFY(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

}  // namespace

class TestRinkOptionsForm : public QObject {
    Q_OBJECT
private slots:
    // The stores must exist before StoreOptions at the end writes to them. Language 1 is French,
    // and tests that need another language set it before they build the form.
    void init() {
        stores_ = std::make_unique<pf::test::ScratchStores>();
        dialogs_ = std::make_unique<pf::test::ScriptedDialogs>();
        calls_.clear();
        gLanguage = 1;
        gZoomedIn = 0;
        tutorial_ = false;
        // The hooks write their arguments into calls_ and do none of the real work, so a test can
        // compare both the calls and their order. They work through this object's members, which
        // is why cleanup() takes them out again.
        SetRinkOptionsHooks({
            [&](SheetRefill a, DrillBoxAfter b, RinkSurface c) {
                // A refill that is not full is recorded with 0 as its position, so
                // "Redisplay(1,0,1)" stands for a full refill at scroll position 1.
                calls_ << QStringLiteral("Redisplay(%1,%2,%3)").arg(a.full ? a.scrollPosition : 0).arg(int(b)).arg(int(c));
            },
            [&](RinkZoom a, bool b) { calls_ << QStringLiteral("Zoom(%1,%2)").arg(int(a)).arg(int(b)); },
            [&] { calls_ << "HideDrillBox"; },
            [&](int16_t a, int16_t b) { calls_ << QStringLiteral("TutBox(%1,%2)").arg(a).arg(b); },
            [&] { return tutorial_; },
        });
        // ShowBlue starts at 0, so a single click on the blue line box turns it on. FullRightLeft,
        // xReScale and CntrCircOff have no control in these tests; okWritesTheSlotOnly checks that
        // their values come through OK unchanged.
        RinkOptions o;
        o.SmallRink = 0;
        o.FullRightLeft = 2;
        o.xReScale = 1.5f;
        o.ShowBlue = 0;
        o.CntrCircOff = 2;
        StoreOptions(o);
    }
    void cleanup() {
        // The hooks go first, then the helpers in the reverse order of their creation, so the
        // stores outlast the dialogs that were set up after them.
        SetRinkOptionsHooks({});
        dialogs_.reset();
        stores_.reset();
    }

    void textsInBothLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QString>("firstType");
        QTest::addColumn<QString>("tip");
        QTest::newRow("French") << 1 << "Options de la surface de jeu" << "Utiliser" << "Afficher ligne(s) bleue(s)"
                                << "Hockey sur glace" << "Remettre position défaut";
        QTest::newRow("English") << 2 << "Playing surface options" << "Apply" << "Show blue line(s)"
                                 << "Ice Hockey" << "Apply default position";
    }
    void textsInBothLanguages() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, ok);
        QFETCH(QString, blue);
        QFETCH(QString, firstType);
        QFETCH(QString, tip);
        // The language is set before the form is built, and the texts are read without showing it.
        gLanguage = int16_t(language);
        RinkOptionsForm form(kSlot);
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(form.OKBut->text(), ok);
        QCOMPARE(form.BlueLines->text(), blue);
        QCOMPARE(form.LayoutType->itemText(0), firstType);
        QCOMPARE(form.DefPosition->toolTip(), tip);
        QCOMPARE(form.size(), QSize(449, 301));
        QCOMPARE(form.OKBut->geometry(), QRect(258, 192, 68, 26));
        QCOMPARE(form.Frame1->pos(), QPoint(6, 61));
        // Every caption is seen whole: the longer ones are drawn smaller, not
        // cut. (The lone "+" sign is narrower in ink than its advance.)
        for (const QWidget* control : form.findChildren<QWidget*>())
            if ((qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)) &&
                control != form.Label2)
                QVERIFY2(CaptionFits(*control), qPrintable(control->objectName()));
    }

    // CenterLineOff is a negative option: 1 in the slot shows as an unticked CenterLine box.
    // ShowBlue is a positive one, so the 0 from init() also shows as unticked.
    void loadShowsTheSlotsOptions() {
        RinkOptions o = Stored();
        o.RinkBandW = 1;
        o.RingetteFaceoff = 1;
        o.CenterLineOff = 1;
        StoreOptions(o);
        RinkOptionsForm form(kSlot);
        form.show();
        QCOMPARE(form.LayoutType->currentIndex(), 0);
        QVERIFY(form.Frame1->isVisible());
        QVERIFY(!form.Frame2->isVisible());
        QVERIFY(form.BandWRink->isChecked());
        QVERIFY(!form.BlueLines->isChecked());
        QVERIFY(form.FaceOffRingette->isChecked());
        QVERIFY(!form.CenterLine->isChecked());
        QVERIFY(form.WhiteBack->isChecked());
        // The sample: the small surface at half scale, lines grey.
        const QImage sample = form.RinkSample->Picture();
        QCOMPARE(sample.size(), QSize(401, 235));
        QCOMPARE(GetPixel(sample, 18, 60), 0x585858);
        // The same sample pixel is read before and after the click, which shows that the sample is
        // redrawn at once, without OK.
        Click(form.ColorRink);
        QCOMPARE(GetPixel(form.RinkSample->Picture(), 18, 60), 0x5C61FA);
        // The sample's half scale is still in the shared drawing state after the redraw.
        QCOMPARE(SurfDraw().gSurfScaleX, 0.5f);
    }

    // The list index is one less than PlayingSurface: index 0 is surface 1 and index 1 is surface
    // 2. Surface 3 has no entry of its own here, so the form opens on index 0 and OK replaces the
    // stored 3 with 1.
    void otherSurfaceOpensOnIceHockey() {
        RinkOptions o = Stored();
        o.PlayingSurface = 3;
        StoreOptions(o);
        RinkOptionsForm form(kSlot);
        form.show();
        QCOMPARE(form.LayoutType->currentIndex(), 0);
        Click(form.OKBut);
        QCOMPARE(Stored().PlayingSurface, int16_t(1));
    }

    void okWritesTheSlotOnly() {
        RinkOptionsForm form(kSlot);
        form.show();
        Click(form.BlueLines);
        Click(form.RingetteLine);
        // The centre line is ticked at the start, so this click turns it off and CenterLineOff
        // becomes 1.
        Click(form.CenterLine);
        Click(form.FaceOffRingette);
        Click(form.ColorBack);
        Click(form.OKBut);
        QVERIFY(!form.isVisible());
        const RinkOptions o = Stored();
        QCOMPARE(o.ShowBlue, int16_t(1));
        QCOMPARE(o.RingetteLineOn, int16_t(1));
        QCOMPARE(o.CenterLineOff, int16_t(1));
        QCOMPARE(o.RingetteFaceoff, int16_t(1));
        // No control is clicked for the goal crease itself; it is expected to be on after the
        // ringette choices above.
        QCOMPARE(o.RingetteGoalCreast, int16_t(1));
        QCOMPARE(o.ColorBack, int16_t(1));
        // What the dialog does not edit stays.
        QCOMPARE(o.FullRightLeft, int16_t(2));
        QCOMPARE(o.xReScale, 1.5f);
        QCOMPARE(o.CntrCircOff, int16_t(2));
        // UseAsDefault was not ticked, so OK must leave the default preferences unwritten. Only
        // the window position goes to the preferences, checked at the end.
        QCOMPARE(Pref("ShowBlueLines"), QString("(missing)"));
        QCOMPARE(Pref("UseRinkDefaults"), QString("(missing)"));
        QCOMPARE(calls_, QStringList({"Redisplay(1,0,1)"}));
        // Positions are stored at 15 units to the pixel, so a window at x 100 is stored as 1500.
        QCOMPARE(Pref("RinkOptionLeft"), QString::number(form.x() * 15));
    }

    void okWithDefaultsWritesThePreferences() {
        RinkOptionsForm form(kSlot);
        form.show();
        // The surface is switched before the clicks because the RH_ controls sit in the other
        // frame, and Click() refuses a button that is not visible.
        form.LayoutType->setCurrentIndex(1);
        Click(form.RH_ColorBack);
        Click(form.AntiJeuCheck);
        Click(form.UseAsDefault);
        Click(form.OKBut);
        QCOMPARE(Pref("PlayingSurface"), QString("2"));
        QCOMPARE(Pref("ShowColorBack"), QString("1"));
        QCOMPARE(Pref("ShowBandWRink"), QString("0"));
        QCOMPARE(Pref("LignesAntiJeu"), QString("1"));
        QCOMPARE(Pref("LignesAntiJeuDistanc"), QString("20"));
        // Colours are stored as decimal text: 16250871 is 0xF7F7F7, the same grey that the slot is
        // checked for below.
        QCOMPARE(Pref("SurfaceColor"), QString("16250871"));
        QCOMPARE(Pref("LignesColor"), QString("0"));
        QCOMPARE(Pref("UseRinkDefaults"), QString("1"));
        QCOMPARE(Stored().PlayingSurface, int16_t(2));
        QCOMPARE(Stored().SurfaceColor, 0xF7F7F7);
    }

    void cancelChangesNothing() {
        // The option text of the slot is compared as a whole, so a change to any option in it
        // would show, not just one to the blue lines.
        const QString before = RinkInfoField(kSlot, 27);
        RinkOptionsForm form(kSlot);
        form.show();
        Click(form.BlueLines);
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(RinkInfoField(kSlot, 27), before);
        QVERIFY(calls_.isEmpty());
        // Cancelling still saves the window position; only the options and the redraw are dropped.
        QVERIFY(Pref("RinkOptionTop") != "(missing)");
    }

    void farPositionIsKeptAtTheLimit() {
        RinkOptionsForm form(kSlot);
        form.show();
        // At 15 units to the pixel, 2500 gives 37500, more than a signed 16-bit number holds, so
        // 32767 is stored instead. A form opened later stands at 32767 / 15 = 2184 in whole
        // pixels. The top is far below the limit and is stored as it is.
        form.move(2500, 100);
        Click(form.Cancel);
        QCOMPARE(Pref("RinkOptionLeft"), QString("32767"));
        QCOMPARE(Pref("RinkOptionTop"), QString::number(form.y() * 15));
        RinkOptionsForm again(kSlot);
        QCOMPARE(again.x(), 32767 / 15);
    }

    // The rink has to be back at normal size before the sheet is redrawn, and is zoomed in again
    // afterwards. The tutorial box comes last, over the finished display. The recording hooks do
    // not change gZoomedIn, so it stays 1 for the whole of OK.
    void zoomedRinkAndTutorialRedraw() {
        gZoomedIn = 1;
        tutorial_ = true;
        RinkOptionsForm form(kSlot);
        form.show();
        Click(form.OKBut);
        QCOMPARE(calls_, QStringList({"Zoom(0,0)", "HideDrillBox", "Redisplay(1,0,1)", "Zoom(1,1)", "TutBox(1,0)"}));
        gZoomedIn = 0;
    }

    // The slot gets blue lines and a black and white rink, the opposite of the built-in defaults,
    // so the checks below would fail if the button did nothing. With no preferences in the fresh
    // stores, the values come from those defaults.
    void showDefaultWithoutPreferences() {
        RinkOptions o = Stored();
        o.ShowBlue = 1;
        o.RinkBandW = 1;
        StoreOptions(o);
        RinkOptionsForm form(kSlot);
        form.show();
        Click(form.ShowDefault);
        QCOMPARE(form.LayoutType->currentIndex(), 0);
        QVERIFY(form.ColorRink->isChecked());
        QVERIFY(!form.BlueLines->isChecked());
        QVERIFY(form.WhiteBack->isChecked());
        QVERIFY(form.FaceOffHockey->isChecked());
        QVERIFY(form.CenterLine->isChecked());
        // Asking for the defaults also ticks this box.
        QVERIFY(form.UseAsDefault->isChecked());
        const RinkOptions& w = form.WorkingCopy();
        QCOMPARE(w.LignesAntiJeu, int16_t(1));
        // This fallback distance is 100, whereas the DefPosition button in antiPlayPosition sets
        // 20.
        QCOMPARE(w.LignesAntiJeuDistanc, int16_t(100));
        QCOMPARE(w.LignesColor, 0);
        QCOMPARE(w.SurfaceColor, 0xFFFFFF);
        // The defaults read are written back.
        QCOMPARE(Pref("LignesAntiJeuDistanc"), QString("100"));
    }

    void rinkHockeyBackground() {
        RinkOptions o = Stored();
        o.PlayingSurface = 2;
        o.ColorBack = 1;
        // An arbitrary colour, unlike the grey floor, so the check after loading shows that the
        // stored colour was replaced.
        o.SurfaceColor = 0xABCDEF;
        StoreOptions(o);
        RinkOptionsForm form(kSlot);
        form.show();
        // A coloured background shown at load sets the grey floor.
        QVERIFY(form.Frame2->isVisible());
        QVERIFY(form.RH_ColorBack->isChecked());
        QCOMPARE(form.WorkingCopy().SurfaceColor, 0xF7F7F7);
        Click(form.RH_WhiteBack);
        QCOMPARE(form.WorkingCopy().ColorBack, int16_t(0));
        // Choosing the white background clears only ColorBack; the grey stays in SurfaceColor.
        QCOMPARE(form.WorkingCopy().SurfaceColor, 0xF7F7F7);
        // Switching to ice hockey and back keeps the working copy.
        form.LayoutType->setCurrentIndex(0);
        QVERIFY(form.Frame1->isVisible());
        form.LayoutType->setCurrentIndex(1);
        QCOMPARE(form.WorkingCopy().PlayingSurface, int16_t(2));
        QVERIFY(form.RH_WhiteBack->isChecked());
    }

    void lineColourFromTheColourDialog() {
        RinkOptions o = Stored();
        o.PlayingSurface = 2;
        StoreOptions(o);
        RinkOptionsForm form(kSlot);
        form.show();
        // The answer is set before the click, because the click opens the colour dialog and the
        // code after it runs only once that dialog has been answered.
        ScriptAnswer(QColor(0, 170, 0));
        QTest::mouseClick(form.LigneColorSample, Qt::LeftButton);
        QCOMPARE(form.WorkingCopy().LignesColor, 0x00AA00);
        // The sample's centre line is drawn in the new colour.
        QCOMPARE(GetPixel(form.RinkSample->Picture(), 100, 30), 0x00AA00);
        // An empty answer stands for a cancelled colour dialog: the green chosen before must stay.
        ScriptAnswer(QVariant());
        QTest::mouseClick(form.LigneColorSample, Qt::LeftButton);
        QCOMPARE(form.WorkingCopy().LignesColor, 0x00AA00);
        Click(form.RH_BandWLines);
        QVERIFY(!form.LigneColorSample->isEnabled());
        // With black and white lines the same pixel turns from green to black, and the colour
        // sample can no longer be used.
        QCOMPARE(GetPixel(form.RinkSample->Picture(), 100, 30), 0);
    }

    void antiPlayPosition() {
        RinkOptions o = Stored();
        o.PlayingSurface = 2;
        // 56 is two steps of 2 below the upper limit of 60: the first two clicks reach 60
        // silently, and the third leaves the value there and beeps.
        o.LignesAntiJeuDistanc = 56;
        StoreOptions(o);
        RinkOptionsForm form(kSlot);
        form.show();
        Click(form.AntiJeuCheck);
        QVERIFY(form.RH_UpDown->isEnabled());
        Click(form.RH_UpDownUp);
        Click(form.RH_UpDownUp);
        QCOMPARE(form.WorkingCopy().LignesAntiJeuDistanc, int16_t(60));
        QCOMPARE(form.BeepCount(), 0);
        Click(form.RH_UpDownUp);
        QCOMPARE(form.WorkingCopy().LignesAntiJeuDistanc, int16_t(60));
        QCOMPARE(form.BeepCount(), 1);
        Click(form.DefPosition);
        QCOMPARE(form.WorkingCopy().LignesAntiJeuDistanc, int16_t(20));
        // From 20, ten steps of 2 end exactly on 0 without a beep, so the count is still 1. The
        // eleventh click cannot go lower and makes it 2.
        for (int i = 0; i < 10; ++i) Click(form.RH_UpDownDown);
        QCOMPARE(form.WorkingCopy().LignesAntiJeuDistanc, int16_t(0));
        QCOMPARE(form.BeepCount(), 1);
        Click(form.RH_UpDownDown);
        QCOMPARE(form.WorkingCopy().LignesAntiJeuDistanc, int16_t(0));
        QCOMPARE(form.BeepCount(), 2);
        Click(form.AntiJeuCheck);
        QVERIFY(!form.RH_UpDown->isEnabled());
    }

    // With PUCKFORGE_SHOT_DIR set, a picture of the window in each frame, in each language.
    void screenshot() {
        const QString dir = qEnvironmentVariable("PUCKFORGE_SHOT_DIR");
        if (dir.isEmpty()) QSKIP("PUCKFORGE_SHOT_DIR not set");
        QDir().mkpath(dir);
        // The form is built anew inside the loop, after the language is set, so each picture shows
        // the texts of its own language.
        for (const int16_t language : {int16_t(1), int16_t(2)}) {
            gLanguage = language;
            const QString suffix = language == 1 ? "_fr.png" : "_en.png";
            RinkOptionsForm form(kSlot);
            form.show();
            QVERIFY(form.grab().save(dir + "/rink_options_ice" + suffix));
            form.LayoutType->setCurrentIndex(1);
            // AntiJeuCheck belongs to the second frame and can be clicked only after the switch
            // above.
            Click(form.AntiJeuCheck);
            QVERIFY(form.grab().save(dir + "/rink_options_rink" + suffix));
        }
    }

private:
    std::unique_ptr<pf::test::ScratchStores> stores_;
    std::unique_ptr<pf::test::ScriptedDialogs> dialogs_;
    QStringList calls_;
    bool tutorial_ = false;
};

QTEST_MAIN(TestRinkOptionsForm)
#include "test_rink_options_form.moc"
