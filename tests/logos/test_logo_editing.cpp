// The logo editor, the stored logos and the targets: a logo loads from every
// picture format, shrinks to the editor, scales, brightens and contrasts from
// its original; stored logos keep their files and thumbnails; applying puts
// the logo on the covered sequences or the header area, deleting takes it off,
// and both mark the drill or the practice changed.
#include "core/edit_state.h"
#include "logo_fixture.h"
#include "logos/logo_editing.h"
#include "logos/logo_targets.h"
#include "logos/picture_ops.h"
#include "logos/stored_logos.h"
#include "platform/password_hash.h"
#include "platform/picture_files.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pf;

namespace {

// Each channel may differ by up to the tolerance, because a lossy format such as JPEG gives back a
// pure red or blue only roughly; alpha takes no part in the comparison.
bool Near(QRgb a, QRgb b, int tolerance = 40) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

// Tests that touch slots, header areas or stored files each build their own LogoFixture, since
// those live in global tables and in the program folder. The tests of LogoEditor and of the pure
// picture functions go without one, as the editor keeps its picture to itself.
class TestLogoEditing : public QObject {
    Q_OBJECT
private slots:
    // The edit mode is a global that decides which slots ApplyLogoToSurface covers, so the run
    // starts from idle, and a test that changes the mode sets it back at its end.
    void initTestCase() { gEditState = c_ModeIdle; }

    void loadsEveryFormat_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("colour");
        // The extension is the row's only input: the path built from it is all that tells
        // WritePictureFile which format to write. The black and white row is kept apart because
        // its format holds no colours to compare.
        for (const char* e : {"bmp", "png", "jpg", "gif", "tif", "psd", "pcx"}) QTest::newRow(e) << e << true;
        QTest::newRow("wbmp, black and white") << "wbm" << false;
    }
    void loadsEveryFormat() {
        QFETCH(QString, extension);
        QFETCH(bool, colour);
        test::LogoFixture f;
        QTemporaryDir dir;
        const QString path = dir.path() + "/logo." + extension;
        // The 60 x 40 picture is red for x 0 to 29 and blue for x 30 to 59. The samples at x 10
        // and 50 lie well inside the halves, where blending at the colour border can't reach them.
        QVERIFY(WritePictureFile(path, test::TwoColourPicture(60, 40)));
        LogoEditor editor;
        QVERIFY(editor.LoadFile(path));
        QCOMPARE(editor.Current().size(), QSize(60, 40));
        if (colour) {
            QVERIFY(Near(editor.Current().pixel(10, 20), qRgb(255, 0, 0)));
            QVERIFY(Near(editor.Current().pixel(50, 20), qRgb(0, 0, 255)));
        } else {
            // The mask drops the alpha byte, so black compares as 0 whatever alpha the loaded
            // format gives. Pixel (1, 1) is the one TwoColourPicture paints black.
            QCOMPARE(editor.Current().pixel(1, 1) & 0xFFFFFF, 0u);
        }
    }

    void unreadableFileChangesNothing() {
        test::LogoFixture f;
        QTemporaryDir dir;
        QFile bad(dir.path() + "/broken.png");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The bytes begin like a PNG signature and then break off into text, so neither the
        // extension nor the first bytes are enough for the load to succeed.
        bad.write("\x89PNG not really");
        bad.close();
        LogoEditor editor;
        // A good picture goes in first, so that a failed load has something to lose: both the
        // broken and the missing file must return false and leave the 30 x 30 picture in place.
        editor.LoadPicture(test::TwoColourPicture(30, 30));
        QVERIFY(!editor.LoadFile(bad.fileName()));
        QVERIFY(!editor.LoadFile(dir.path() + "/missing.bmp"));
        QCOMPARE(editor.Current().size(), QSize(30, 30));
    }

    // 500 x 250 comes in at 200 x 100 with the width slider at 100.
    void largePictureShrinksToTheEditor() {
        test::LogoFixture f;
        QTemporaryDir dir;
        QVERIFY(WritePictureFile(dir.path() + "/big.png", test::TwoColourPicture(500, 250)));
        LogoEditor editor;
        QVERIFY(editor.LoadFile(dir.path() + "/big.png"));
        QCOMPARE(editor.Current().size(), QSize(200, 100));
        // The slider counts half pixels of width: 200 pixels stand at 100, as 120 stand at 60.
        // Brightness and contrast rest at 50, where they change nothing.
        QCOMPARE(editor.WidthPosition(), 100);
        QCOMPARE(editor.Brightness(), 50);
        QCOMPARE(editor.Contrast(), 50);
    }

    // 120 x 80 keeps its size (slider 60); the slider at 100 scales by 167 %.
    void widthSliderScalesFromTheOriginal() {
        LogoEditor editor;
        editor.LoadPicture(test::TwoColourPicture(120, 80));
        QCOMPARE(editor.WidthPosition(), 60);
        editor.ReleaseWidth(100);
        // Slider 100 asks for 200 pixels, and 200 / 120 = 166.7 %, kept as the whole percent 167.
        // That percent then gives both sides: 120 x 1.67 = 200.4, so 200, and 80 x 1.67 = 133.6,
        // so 134.
        QCOMPARE(editor.Scale(), 167);
        QCOMPARE(editor.Current().size(), QSize(200, 134));
        // Slider 30 asks for 60 pixels, which is 50 % of the original 120, so the height comes out
        // at half of 80.
        editor.ReleaseWidth(30);
        QCOMPARE(editor.Current().size(), QSize(60, 40));
    }

    void adjustmentsNeverPileUp() {
        LogoEditor editor;
        // One even grey makes any pixel stand for the whole picture, and scaling can't alter its
        // value. At 100 it lies below the middle of the range, which the contrast step further
        // down relies on.
        QImage grey(40, 40, QImage::Format_RGB32);
        grey.fill(qRgb(100, 100, 100));
        editor.LoadPicture(grey);
        editor.ReleaseBrightness(80);
        QVERIFY(qRed(editor.Current().pixel(5, 5)) > 200);
        // Were 40 applied to the picture already brightened to over 200, the result would be
        // lighter than one pass over the original grey. The comparison with BrightnessAdjusted on
        // the untouched picture tells the two apart.
        editor.ReleaseBrightness(40);
        const int darker = qRed(editor.Current().pixel(5, 5));
        QCOMPARE(darker, qRed(BrightnessAdjusted(grey, 40).pixel(5, 5)));  // from the original, once
        QVERIFY(darker < 100);
        editor.ReleaseWidth(40);  // 80 pixels, the brightness kept
        QCOMPARE(editor.Current().size(), QSize(80, 80));
        QCOMPARE(qRed(editor.Current().pixel(40, 40)), darker);
        editor.ReleaseContrast(100);
        QVERIFY(qRed(editor.Current().pixel(40, 40)) < darker);  // below the middle: darker still
        // Restoring brings back the loaded pixels as well as the slider: the 40 pixel width stands
        // at position 20 and the scale at 100 %, although the width had been doubled before.
        editor.RestoreOriginal();
        QCOMPARE(editor.Current(), grey);
        QCOMPARE(editor.WidthPosition(), 20);
        QCOMPARE(editor.Scale(), 100);
    }

    void brightnessAndContrastAtRest() {
        const QImage p = test::TwoColourPicture(20, 20).convertToFormat(QImage::Format_RGB32);
        // Position 50 has to be an exact identity, pixel for pixel, or a picture would change
        // without anyone moving a slider. At the ends the picture's colours no longer matter: even
        // the black pixel turns white at 100, and a blue one turns black at 0.
        QCOMPARE(BrightnessAdjusted(p, 50), p);
        QCOMPARE(ContrastAdjusted(p, 50), p);
        QCOMPARE(BrightnessAdjusted(p, 100).pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(BrightnessAdjusted(p, 0).pixel(15, 15), qRgb(0, 0, 0));
    }

    void thumbnailRule_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("percent");
        // In a 25 x 25 box a picture wider than high goes by its width, 25 / 100 = 25 %; others go
        // by their height, 25 / 20 = 125 %. Nothing caps the result at 100, so small pictures
        // grow.
        QTest::newRow("wide") << QSize(100, 50) << 25.0;
        QTest::newRow("small and high: enlarged") << QSize(10, 20) << 125.0;
        QTest::newRow("square: height rule") << QSize(50, 50) << 50.0;
    }
    void thumbnailRule() {
        QFETCH(QSize, picture);
        QTEST(ThumbnailPercent(picture, QSize(25, 25)), "percent");
    }

    void storedLogoSlots() {
        test::LogoFixture f;
        QCOMPARE(StoredLogoPath(3), ProgramFolder() + "/StoredLogo3.bmp");
        // All slots must start out empty, or the checks for full slots further down would prove
        // nothing.
        for (int n = 0; n < kStoredLogoSlots; ++n) QVERIFY(!StoredLogoFull(n));
        QVERIFY(StoreLogo(1, test::TwoColourPicture(100, 50)));
        QVERIFY(StoreLogo(4, QImage()));  // the empty holder: the slot counts as full
        QVERIFY(StoredLogoFull(1));
        QVERIFY(StoredLogoFull(4));
        QCOMPARE(ReadPictureFile(StoredLogoPath(1)).size(), QSize(100, 50));
        QCOMPARE(StoredLogoThumbnail(1, QSize(25, 25)).size(), QSize(25, 12));  // 12.5 to the even neighbour
        // An empty slot gives a null picture for its thumbnail, which callers can test for.
        QVERIFY(StoredLogoThumbnail(2, QSize(25, 25)).isNull());
        DeleteStoredLogo(1);
        QVERIFY(!StoredLogoFull(1));
        QVERIFY(!QFile::exists(StoredLogoPath(1)));
    }

    // Drill editing: the nine slots of the work area get the logo, centred on
    // each rink; a second apply keeps the place; the drill is changed.
    void applyToTheSurfaceCoversTheDrill() {
        test::LogoFixture f;
        gEditState = c_ModeIdle;
        // The drill says it has 3 sequences, yet all nine slots are filled: while a drill is
        // edited the apply covers slots 31 to 39 whatever that count is. Slot 40 lies just past
        // them and must stay untouched.
        for (int s = 31; s <= 39; ++s) test::RinkSlot(s, 600, 300, s - 30, 3);
        test::RinkSlot(40, 600, 300);
        const QImage logo = test::TwoColourPicture(40, 21);
        ApplyLogoToSurface(logo, {}, 31);
        for (int s = 31; s <= 39; ++s) {
            QCOMPARE(gRinkInfo[s][kInfoLogoState], QString("1"));
            // Centred means half of what the rink box leaves over: (600 - 40) / 2 = 280 and (300 -
            // 21) / 2 = 139.5. The odd height shows that halves are kept, and the stored text of a
            // positive number begins with a blank.
            QCOMPARE(gRinkInfo[s][kInfoLogoX], QString(" 280"));
            QCOMPARE(gRinkInfo[s][kInfoLogoY], QString(" 139.5"));
            QCOMPARE(gLogoImages[size_t(s)], logo);
            QCOMPARE(gSlotModified[size_t(s)], int16_t(1));
        }
        QCOMPARE(gRinkInfo[40][kInfoLogoState], QString("0"));
        // Centring this 80 x 80 logo anew would put it at 260, so 280 shows that the first logo's
        // place was kept. The lock with a password turns the state from 1 to 2.
        ApplyLogoToSurface(test::TwoColourPicture(80, 80), {true, "pw"}, 31);
        QCOMPARE(gRinkInfo[35][kInfoLogoX], QString(" 280"));
        QCOMPARE(gRinkInfo[35][kInfoLogoState], QString("2"));
        QVERIFY(PasswordMatches(gRinkInfo[35][kInfoLogoLock], "pw"));
    }

    void applyInAPracticeCoversTheDrillsSequences() {
        test::LogoFixture f;
        gEditState = c_ModePractice;
        gPracticeChanged = 0;
        // Slots 4 to 7 get sequences 1 to 4 of a drill of 3, so slot 7 falls outside the drill and
        // must keep state 0. In a practice the sequence count sets the limit, unlike in drill
        // editing.
        for (int s = 4; s <= 7; ++s) test::RinkSlot(s, 400, 200, s - 3, 3);
        // A lock asked for with an empty password gives state 3, which no password opens.
        ApplyLogoToSurface(test::TwoColourPicture(10, 10), {true, ""}, 4);
        QCOMPARE(gRinkInfo[6][kInfoLogoState], QString("3"));
        QCOMPARE(gRinkInfo[7][kInfoLogoState], QString("0"));
        QCOMPARE(gPracticeChanged, int16_t(1));
        gEditState = c_ModeIdle;
    }

    // The delete offers the whole drill; without it the later sequences keep theirs.
    void deleteSurfaceLogo() {
        test::LogoFixture f;
        gEditState = c_ModeIdle;
        for (int s = 31; s <= 39; ++s) test::RinkSlot(s, 600, 300, s - 30, 9);
        ApplyLogoToSurface(test::TwoColourPicture(10, 10), {}, 31);
        QCOMPARE(OtherSlotsWithLogo(31), int16_t(8));
        DeleteSurfaceLogo(31, false);
        QCOMPARE(gRinkInfo[31][kInfoLogoState], QString("0"));
        QCOMPARE(gRinkInfo[32][kInfoLogoState], QString("1"));
        // Slot 31 has already lost its logo here; asking for the whole drill still has to clear
        // the eight others.
        DeleteSurfaceLogo(31, true);
        for (int s = 31; s <= 39; ++s) QCOMPARE(gRinkInfo[s][kInfoLogoState], QString("0"));
        QCOMPARE(OtherSlotsWithLogo(31), int16_t(0));
    }

    // The header area is white with the logo centred; a logo larger than the
    // area is never cut: the picture grows in the area's proportions to hold it.
    void applyToTheHeader() {
        test::LogoFixture f;
        gPracticeChanged = 0;
        gHeaderPictures[kHeaderLeftWidth] = "60";
        gHeaderPictures[kHeaderLeftHeight] = "40";
        // The 20 x 10 logo sits at x 20 to 39 and y 15 to 24 of the 60 x 40 area, red up to x 29
        // and blue from x 30. That makes (5, 5) white margin, while the other two samples hit one
        // half each.
        ApplyLogoToHeader(LogoTarget::Left, test::TwoColourPicture(20, 10), {true, "pw"});
        QCOMPARE(gLeftImage.size(), QSize(60, 40));
        QCOMPARE(gLeftImage.pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(gLeftImage.pixel(25, 20), qRgb(255, 0, 0));
        QCOMPARE(gLeftImage.pixel(35, 20), qRgb(0, 0, 255));
        QCOMPARE(gHeaderPictures[kHeaderLeftPresent], QString("Yes"));
        QCOMPARE(gHeaderPictures[kHeaderLeftLock], QString("1"));
        QVERIFY(PasswordMatches(gHeaderPictures[kHeaderLeftLockCheck], "pw"));
        QCOMPARE(gPracticeChanged, int16_t(1));
        // To hold a height of 100 in the area's 60 : 40 proportions, the picture grows to 100 x 60
        // / 40 = 150 wide. The logo then fills x 25 to 124, so the samples at 24 and 125 are the
        // last white columns beside it. Applying without a lock also clears the earlier check
        // value.
        ApplyLogoToHeader(LogoTarget::Left, test::TwoColourPicture(100, 100), {});
        QCOMPARE(gLeftImage.size(), QSize(150, 100));
        QCOMPARE(gLeftImage.pixel(24, 50), qRgb(255, 255, 255));
        QCOMPARE(gLeftImage.pixel(26, 1), qRgb(0, 0, 0));      // the logo's own corner
        QCOMPARE(gLeftImage.pixel(25, 99), qRgb(255, 0, 0));
        QCOMPARE(gLeftImage.pixel(124, 0), qRgb(0, 0, 255));
        QCOMPARE(gLeftImage.pixel(125, 50), qRgb(255, 255, 255));
        QCOMPARE(gHeaderPictures[kHeaderLeftLockCheck], QString());
        DeleteHeaderLogo(LogoTarget::Left);
        QCOMPARE(gHeaderPictures[kHeaderLeftPresent], QString());
        QCOMPARE(gHeaderPictures[kHeaderLeftLock], QString("0"));
    }

    void commandsFollowTheSlot() {
        test::LogoFixture f;
        gPractHeaderOn = 0;
        test::RinkSlot(31, 600, 300, 1, 2);
        test::RinkSlot(32, 600, 300, 2, 2);
        // A first sequence without a logo can take one, but there is nothing yet to load or move.
        LogoCommands c = AvailableLogoCommands(31);
        QVERIFY(c.applySurface && !c.loadSurface && !c.moveSurface && !c.applyLeft);
        gRinkInfo[32][kInfoLogoState] = "1";
        c = AvailableLogoCommands(32);  // a later sequence: move only
        QVERIFY(!c.applySurface && !c.deleteSurface && c.moveSurface);
        // Practice header: a left area at x 2 is no area.
        gPractHeaderOn = 1;
        test::RinkSlot(1, 600, 300);
        // The side is marked as having a logo, yet its position alone rules out all of its
        // commands. The right side has a proper position but no logo, so it offers apply and not
        // load.
        gHeaderPictures[kHeaderLeftX] = "2";
        gHeaderPictures[kHeaderLeftY] = "30";
        gHeaderPictures[kHeaderLeftPresent] = "Yes";
        gHeaderPictures[kHeaderRightX] = "500";
        gHeaderPictures[kHeaderRightY] = "30";
        c = AvailableLogoCommands(1);
        QVERIFY(!c.applyLeft && !c.loadLeft && !c.deleteLeft);
        QVERIFY(c.applyRight && !c.loadRight);
        gPractHeaderOn = 0;
    }
};

QTEST_GUILESS_MAIN(TestLogoEditing)
#include "test_logo_editing.moc"
