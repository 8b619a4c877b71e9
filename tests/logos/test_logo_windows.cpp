// The logo manager and the picture export as a coach uses them: opened from
// the main window's buttons, driven by clicks on what is drawn at the point
// and by key presses. The manager's layouts and side panels, a logo loaded
// from a file and applied to the rink free or locked, the unlock, the
// permanent lock's question, the stored logos' menu and the move mode; the
// export's texts, estimate, save and scale box.
#include "editor/editor_window_fixture.h"
#include "edit_state_names.h"
#include "logo_fixture.h"
#include "tutorial_user.h"
#include "templates/template_drivers.h"
#include "banks/drill_save_conf.h"
#include "drills/sheet_record.h"
#include "platform/beep.h"
#include "platform/fit_caption.h"
#include "logos/export_pro_window.h"
#include "logos/logo_control.h"
#include "logos/logo_control_window.h"
#include "logos/logo_lock_confirm_window.h"
#include "print/print_window.h"
#include "logos/picture_ops.h"
#include "logos/stored_logos.h"
#include "model/number_text.h"
#include "platform/password_hash.h"
#include "platform/picture_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace pf;

namespace {

constexpr char kPassword[] = "Rondelle-42";

QPoint CentreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

// A click where the user's pointer lands: on whatever is drawn at that point.
QWidget* ClickAt(const QPoint& global, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = QApplication::widgetAt(global);
    if (target) QTest::mouseClick(target, button, {}, target->mapFromGlobal(global));
    QCoreApplication::processEvents();
    return target;
}

QWidget* Click(const QWidget* w) { return ClickAt(CentreOf(w)); }

void ClickTool(LogoControl& m, int button) {
    QWidget* w = m.Toolbar1->widgetForAction(m.ToolButton[size_t(button)]);
    QVERIFY(w && w->isVisible() && w->isEnabled());
    Click(w);
}

// An entry of an open pop-up menu, clicked where it is drawn.
void ClickMenuEntry(QMenu* menu, QAction* entry) {
    QTRY_VERIFY(menu->isVisible());
    ClickAt(menu->mapToGlobal(menu->actionGeometry(entry).center()));
}

// An entry of the window's menu bar: its menu opened by a click on its title.
void ClickMenuBarEntry(LogoControl& m, QMenu* menu, QAction* entry) {
    ClickAt(m.MenuBar->mapToGlobal(m.MenuBar->actionGeometry(menu->menuAction()).center()));
    ClickMenuEntry(menu, entry);
}

void Shoot(QWidget& window, const QString& name) {
    const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// The lines of text drawn in an area of a window's picture: the bands of rows
// holding a dark pixel, counted over the part of the area inside the picture.
int TextLinesIn(const QImage& shot, const QRect& area) {
    const QRect seen = area & shot.rect();
    int lines = 0;
    bool inLine = false;
    for (int y = seen.top(); y <= seen.bottom(); ++y) {
        bool dark = false;
        for (int x = seen.left(); x <= seen.right() && !dark; ++x) dark = qGray(shot.pixel(x, y)) < 110;
        if (dark && !inLine) ++lines;
        inLine = dark;
    }
    return lines;
}

struct ManagerWindow {
    test::EditorWindow w;
    QTemporaryDir dir;
    QString logoPath;

    explicit ManagerWindow(int16_t language = 1) : w(language) {
        logoPath = dir.path() + "/club.png";
        QImage logo(40, 40, QImage::Format_RGB32);  // white is transparent on the surface
        logo.fill(Qt::white);
        QPainter(&logo).fillRect(4, 4, 32, 32, QColor(200, 0, 0));
        WritePictureFile(logoPath, logo);
        gLastUsedLogoDir = dir.path();
    }
    LogoControl& Open() {
        Click(w.f.form->Ctl("RinkLogoBut(0)"));
        LogoControl* m = LoadedLogoControl();
        if (m && !QTest::qWaitForWindowExposed(m)) qWarning("logo manager not exposed");
        return *m;
    }
    void LoadLogo(LogoControl& m) {
        ScriptAnswer(logoPath);
        ClickTool(m, 1);
    }
};

}  // namespace

class TestLogoWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { test::MemorySecretStore::Off(); }

    void managerTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("password");
        QTest::newRow("French") << 1 << "Gestionnaire de logo Puckforge" << "Charger"
                                << "Placer le logo sur la surface de jeu" << "Entrer mot de passe";
        QTest::newRow("English") << 2 << "Puckforge Logo Manager" << "Load" << "Apply logo to the playing surface"
                                 << "Enter password below:";
    }
    void managerTexts() {
        QFETCH(int, language);
        ManagerWindow mw{int16_t(language)};
        LogoControl& m = mw.Open();
        QTEST(m.windowTitle(), "caption");
        QTEST(m.mnuLoadLogo->title(), "load");
        // In the narrow window every menu's title shows on the bar, none behind its overflow button.
        for (QMenu* menu : {m.mnuLoadLogo, m.mnuSaveLogo, m.mnuDeleteLogo, m.mnuEdit, m.mnuHelp}) {
            const QRect title = m.MenuBar->actionGeometry(menu->menuAction());
            QVERIFY2(!title.isEmpty() && title.right() < m.MenuBar->width(), qPrintable(menu->title()));
        }
        QTEST(m.ToolButton[2]->toolTip(), "tip");
        QVERIFY(gLogoControlOpen);
        QCOMPARE(m.Layout(), LogoWindowLayout::Normal);
        // A drill's first sequence: apply offered, the header's commands not.
        QVERIFY(m.ToolButton[2]->isEnabled());
        QVERIFY(!m.ToolButton[3]->isEnabled());
        QVERIFY(!m.mnuLoadRinkImage->isEnabled());
        mw.LoadLogo(m);
        Shoot(m, QString("logo-manager-normal-%1").arg(language == 1 ? "fr" : "en"));
        ClickTool(m, 5);
        Shoot(m, QString("logo-manager-edit-%1").arg(language == 1 ? "fr" : "en"));
        ClickTool(m, 2);
        Shoot(m, QString("logo-manager-saveandedit-%1").arg(language == 1 ? "fr" : "en"));
        // The password's caption is seen whole above its box.
        QVERIFY(m.Label2->isVisible());
        QTEST(m.Label2->text(), "password");
        QVERIFY(CaptionFits(*m.Label2));
        QVERIFY(m.Label2->geometry().bottom() < m.PassText->y());
        // So are the captions of the panel's buttons, inside the buttons.
        for (QWidget* w : std::initializer_list<QWidget*>{m.SaveRinkFree, m.ViewPass, m.SaveRinkPass})
            QVERIFY2(CaptionFits(*w), qPrintable(w->property("text").toString()));
        m.close();
    }

    // Esc steps back: panel, then edit part, then the window, which keeps
    // its logo and its position.
    void escapeStepsBack() {
        ManagerWindow mw;
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 5);
        QCOMPARE(m.Layout(), LogoWindowLayout::Edit);
        QVERIFY(m.CloseEdit->isVisible());
        ClickTool(m, 2);
        QCOMPARE(m.Layout(), LogoWindowLayout::SaveAndEdit);
        QCOMPARE(m.PanelShown(), SidePanel::Options);
        QVERIFY(m.CancelBut->isVisible());
        QVERIFY(!m.Toolbar1->isVisible());
        QTest::keyClick(&m, Qt::Key_Escape);
        QCOMPARE(m.Layout(), LogoWindowLayout::Edit);
        QTest::keyClick(&m, Qt::Key_Escape);
        QCOMPARE(m.Layout(), LogoWindowLayout::Normal);
        QTest::keyClick(&m, Qt::Key_Escape);
        QTRY_VERIFY(!LoadedLogoControl());
        QVERIFY(!gLogoControlOpen);
        QCOMPARE(ReadPictureFile(ProgramFolder() + "/lastLogo.bmp").size(), QSize(40, 40));
        QVERIFY(test::StoredPref("LogoMngrLeft") != "<missing>");
        // The next opening has the logo back.
        LogoControl& again = mw.Open();
        QCOMPARE(again.Editor().Current().size(), QSize(40, 40));
        QCOMPARE(again.WidthVal->text(), QString("40"));
        again.close();
    }

    // The load button's file dialog offers every picture the manager reads first.
    void loadDialogOffersTheCompatibleFiles_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstType");
        QTest::newRow("French") << 1 << "Charger une image " << "Tous les fichiers compatibles (";
        QTest::newRow("English") << 2 << "Load an image" << "All compatible files (";
    }
    void loadDialogOffersTheCompatibleFiles() {
        QFETCH(int, language);
        QFETCH(QString, firstType);
        ManagerWindow mw{int16_t(language)};
        LogoControl& m = mw.Open();
        ClearDialogsShown();
        ScriptAnswer(QString());  // cancelled
        ClickTool(m, 1);
        QCOMPARE(DialogsShown().last().kind, QString("Open"));
        QTEST(DialogsShown().last().title, "title");
        QVERIFY2(DialogsShown().last().text.startsWith(firstType), qPrintable(DialogsShown().last().text));
        m.close();
    }

    // Loaded twice, a damaged picture says so twice, and a sound logo loads
    // after it: a TIFF cut at a quarter once ended the program at its second
    // load.
    void unreadablePictureSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << "bad.jpg" << QByteArray("not a picture");
        QImage gradient(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < gradient.height(); ++y)
            for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x, y, (x * y) & 255));
        const QByteArray tiff = EncodePicture(gradient, PictureFormat::Tif);
        QTest::newRow("a TIFF cut at a quarter") << "bad.tif" << tiff.left(tiff.size() / 4);
    }
    void unreadablePictureSaysSo() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        ManagerWindow mw(2);
        LogoControl& m = mw.Open();
        QFile bad(mw.dir.path() + "/" + name);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(bytes);
        bad.close();
        for (int load = 1; load <= 2; ++load) {
            ScriptAnswer(bad.fileName());
            ClickTool(m, 1);
            QCOMPARE(MessagesShown().size(), load);
            QCOMPARE(MessagesShown().last(), "This picture cannot be read: " + name);
        }
        const QString sound = mw.dir.path() + "/sound.png";
        QVERIFY(WritePictureFile(sound, test::TwoColourPicture(30, 20)));
        ScriptAnswer(sound);
        ClickTool(m, 1);
        QCOMPARE(MessagesShown().size(), 2);
        QCOMPARE(m.WidthVal->text() + " x " + m.HeightVal->text(), QString("30 x 20"));
        m.close();
    }

    // Applied free: the nine slots carry it, the rink shows it at its centre,
    // the drill is changed.
    void applyFreeToTheRink() {
        ManagerWindow mw;
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 2);
        QCOMPARE(m.PanelShown(), SidePanel::Options);
        Click(m.SaveRinkFree);
        QCOMPARE(m.Layout(), LogoWindowLayout::Normal);
        for (int s = 31; s <= 39; ++s) QCOMPARE(gRinkInfo[s][kInfoLogoState], QString("1"));
        QCOMPARE(gSlotModified[31], int16_t(1));
        const QImage rink = mw.w.Picture();
        const double x = ReadNumber(gRinkInfo[31][kInfoLogoX]) + 20, y = ReadNumber(gRinkInfo[31][kInfoLogoY]) + 20;
        const QRgb centre = rink.pixel(int(x), int(y));  // the logo at its own size
        QVERIFY2(qRed(centre) > 150 && qGreen(centre) < 80, qPrintable(QString::number(centre, 16)));
        QVERIFY(m.mnuLoadRinkImage->isEnabled());
        QVERIFY(m.ToolButton[6]->isEnabled());
        m.close();
    }

    // Locked with a password: only its hash is kept; the next apply asks for
    // it; a wrong one says so, the right one opens the options.
    void lockWithPasswordAndUnlock() {
        ManagerWindow mw(2);
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 2);
        QTest::keyClicks(m.PassText, kPassword);
        Click(m.SaveRinkPass);
        QCOMPARE(gRinkInfo[31][kInfoLogoState], QString("2"));
        QVERIFY(!gRinkInfo[31][kInfoLogoLock].contains(kPassword));
        QVERIFY(PasswordMatches(gRinkInfo[31][kInfoLogoLock], kPassword));
        QVERIFY(!test::LogoFixture::UserStoreBytes().contains(kPassword));
        ClickTool(m, 2);
        QCOMPARE(m.PanelShown(), SidePanel::Unlock);
        QVERIFY(!m.UnlockPassCheck->isVisible());  // no secret store runs: nothing to remember
        Shoot(m, "logo-manager-unlock-en");
        QTest::keyClicks(m.UnlockPassText, "rondelle-42");
        Click(m.UnlockPassEnter);
        QCOMPARE(MessagesShown().last(), QString("Incorrect password !"));
        QCOMPARE(m.PanelShown(), SidePanel::Unlock);
        m.UnlockPassText->clear();
        QTest::keyClicks(m.UnlockPassText, kPassword);
        QTest::keyClick(m.UnlockPassText, Qt::Key_Return);
        QCOMPARE(m.PanelShown(), SidePanel::Options);
        m.close();
        QVERIFY(!test::LogoFixture::UserStoreBytes().contains(kPassword));
    }

    void rememberedPasswordsWithASecretStore() {
        test::MemorySecretStore store;
        ManagerWindow mw(2);
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 2);
        QVERIFY(m.RemPass->isVisible());
        Click(m.RemPass);
        QTest::keyClicks(m.PassText, kPassword);
        Click(m.SaveRinkPass);
        QCOMPARE(store.secrets.value("LogoMngrPass"), QString(kPassword));
        // The next options panel comes filled, and its reveal shows nothing.
        ClickTool(m, 2);
        Click(m.UnlockPassCheck);
        QTest::keyClicks(m.UnlockPassText, kPassword);
        Click(m.UnlockPassEnter);
        QCOMPARE(m.PanelShown(), SidePanel::Options);
        QCOMPARE(m.PassText->text(), QString(kPassword));
        QTest::mousePress(m.ViewPass, Qt::LeftButton);
        QCOMPARE(m.PassText->echoMode(), QLineEdit::Password);
        QTest::mouseRelease(m.ViewPass, Qt::LeftButton);
        QCOMPARE(store.secrets.value("LogoMngrUnlockPass"), QString(kPassword));
        m.close();
        QVERIFY(!test::LogoFixture::UserStoreBytes().contains(kPassword));
    }

    // No password: the question first; "Do not ask again" is kept only when
    // the user locks.
    void permanentLockAsksFirst() {
        ManagerWindow mw(2);
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 2);
        QTest::mousePress(m.ViewPass, Qt::LeftButton);
        QCOMPARE(m.PassText->text(), QString("No password!"));
        QCOMPARE(m.PassText->font().pointSize(), 8);
        QTest::mouseRelease(m.ViewPass, Qt::LeftButton);
        QCOMPARE(m.PassText->text(), QString());
        QCOMPARE(m.PassText->font().pointSize(), 12);
        ScriptWindow([](QDialog& d) {
            auto& confirm = static_cast<LogoLockConfirm&>(d);
            Shoot(confirm, "logo-lock-confirm-en");
            QCOMPARE(confirm.windowTitle(), QString("Please confirm"));
            Click(confirm.LockCheck);
            Click(confirm.LockCancel);
        });
        Click(m.SaveRinkPass);
        QCOMPARE(gRinkInfo[31][kInfoLogoState], QString("0"));
        QCOMPARE(m.PanelShown(), SidePanel::Options);
        QVERIFY(test::StoredPref("LogoMngrLockConfirm") != "1");
        ScriptWindow([](QDialog& d) { Click(static_cast<LogoLockConfirm&>(d).LockOk); });
        Click(m.SaveRinkPass);
        QCOMPARE(gRinkInfo[31][kInfoLogoState], QString("3"));
        QCOMPARE(gRinkInfo[35][kInfoLogoState], QString("3"));
        ClickTool(m, 6);
        QCOMPARE(m.PanelShown(), SidePanel::Permanent);
        Shoot(m, "logo-manager-permanent-en");
        m.close();
    }

    void storedLogoMenu() {
        ManagerWindow mw(2);
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickAt(CentreOf(m.LogoStore[2]), Qt::RightButton);
        QVERIFY(!m.mnuLogoStoreLoad->isEnabled());
        ClickMenuEntry(m.mnuLogoStore, m.mnuLogoStoreHere);
        QVERIFY(StoredLogoFull(2));
        QCOMPARE(m.LogoStore[2]->pixmap().size(), QSize(25, 25));
        ClickAt(CentreOf(m.LogoStore[2]));
        QVERIFY(m.mnuLogoStoreDelete->isEnabled());
        ScriptAnswer(int(vbCancel));
        ClickMenuEntry(m.mnuLogoStore, m.mnuLogoStoreDelete);
        QVERIFY(StoredLogoFull(2));
        ClickAt(CentreOf(m.LogoStore[2]));
        ScriptAnswer(int(vbOK));
        ClickMenuEntry(m.mnuLogoStore, m.mnuLogoStoreDelete);
        QCOMPARE(MessagesShown().last(), QString("Are you sure you want to delete the logo stored in this location ?"));
        QVERIFY(!StoredLogoFull(2));
        QVERIFY(m.LogoStore[2]->pixmap().isNull());
        m.close();
    }

    // The move panel shows Cancel; a right click on the rink ends the move.
    void moveModeEndsOnTheRink() {
        ManagerWindow mw(2);
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 2);
        Click(m.SaveRinkFree);
        ClickTool(m, 6);
        QCOMPARE(m.PanelShown(), SidePanel::Move);
        QVERIFY(gLogoMoveMode);
        QVERIFY(m.CancelBut->isVisible());
        QVERIFY(!m.DoneBut->isVisible());
        Shoot(m, "logo-manager-move-en");
        mw.w.Click(100, 100, Qt::RightButton);
        QVERIFY(!gLogoMoveMode);
        QCOMPARE(m.Layout(), LogoWindowLayout::Normal);
        m.close();
    }

    // Reached while a line is being drawn on the rink, the manager gives the
    // activation back to the main window with a beep, and the line goes on.
    void managerWaitsWhileALineIsDrawn() {
        ManagerWindow mw;
        LogoControl& m = mw.Open();
        QWidget* main = mw.w.f.form.get();
        main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), main);
        gEditState = c_ModeDrawing;
        const int beeps = BeepCount();
        m.activateWindow();
        QTRY_COMPARE(BeepCount(), beeps + 1);
        QTRY_COMPARE(QApplication::activeWindow(), main);
        QCOMPARE(gEditState, c_ModeDrawing);
        gEditState = c_ModeIdle;
        m.close();
    }

    // A logo applied, the drill saved, the move panel opened and left
    // without a move: nothing of the work area is left unsaved, so New asks
    // nothing.
    void moverOnASavedDrillLeavesItSaved() {
        ManagerWindow mw(2);
        test::PrepareOneCategoryBank();
        for (auto [row, text] : {std::pair{1, "Attaque"}, std::pair{2, "Sortie de zone"}, std::pair{3, "Passe"}}) {
            gFieldStrs[test::kEditSlot][row][kFieldText] = text;
            TheSheetRecord().tbText[row].text = text;
        }
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 2);
        Click(m.SaveRinkFree);
        ScriptWindow([](QDialog& window) { Click(static_cast<DrillSaveConfForm&>(window).Command1); });
        Click(test::ToolbarWidget(mw.w.Form(), 4));
        QCOMPARE(gDrillCount, int16_t(1));
        m.activateWindow();
        ClickTool(m, 6);
        QCOMPARE(m.PanelShown(), SidePanel::Move);
        Click(m.CancelBut);
        QTest::keyClick(&m, Qt::Key_Escape);
        QTRY_VERIFY(!LoadedLogoControl());
        ClearDialogsShown();
        Click(test::ToolbarWidget(mw.w.Form(), 1));
        QCOMPARE(MessagesShown(), QStringList());
    }

    // The shipped practice templates lay out both logo areas of the header:
    // the commands for both sides are offered at once, and the two logos
    // applied there are printed in the header's top corners.
    void headerTakesTwoLogos_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("French") << 1;
        QTest::newRow("English") << 2;
    }
    void headerTakesTwoLogos() {
        QFETCH(int, language);
        ManagerWindow mw{int16_t(language)};
        MainForm& form = mw.w.Form();
        gLastPractTemplate = language == 1 ? "Patron Seance #1_Couleur.pft" : "Pract Templ #1_Color.pft";
        Click(test::ToolbarWidget(form, 20));
        QCOMPARE(gEditState, c_ModePractice);
        QCOMPARE(int(gCurrentSlot), 1);
        QVERIFY(gPractHeaderOn != 0);
        const auto redIn = [](const QImage& page, const QRect& part) {
            int red = 0;
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QRgb c = page.pixel(x, y);
                    red += qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
                }
            return red;
        };
        // The header page as the print window previews it: its top band, left and right.
        const auto previewCorners = [&](const QString& shot) {
            QImage page;
            ScriptWindow([&](QDialog& window) {
                page = static_cast<PrintOptions&>(window).PreviewBox->Picture();
                if (!shot.isEmpty()) Shoot(window, shot);
            });
            Click(test::ToolbarWidget(form, 12));
            const QRect top(0, 0, page.width(), page.height() / 8);
            return std::pair{redIn(page, top.adjusted(0, 0, -page.width() / 2, 0)),
                             redIn(page, top.adjusted(page.width() / 2, 0, 0, 0))};
        };
        QCOMPARE(previewCorners(QString()), (std::pair{0, 0}));
        LogoControl& m = mw.Open();
        QVERIFY(m.mnuApplyLeft->isEnabled());
        QVERIFY(m.mnuApplyRight->isEnabled());
        mw.LoadLogo(m);
        for (int side : {4, 3}) {  // the left side, then the right one
            ClickTool(m, side);
            QCOMPARE(m.PanelShown(), SidePanel::Options);
            Click(m.SaveRinkFree);
        }
        QCOMPARE(gHeaderPictures[5], QString("Yes"));
        QCOMPARE(gHeaderPictures[10], QString("Yes"));
        QVERIFY(m.mnuDeleteLeft->isEnabled());
        QVERIFY(m.mnuDeleteRight->isEnabled());
        m.close();
        const auto [left, right] = previewCorners(QString("print_header_two_logos_%1").arg(language == 1 ? "fr" : "en"));
        QVERIFY2(left > 4 && right > 4, qPrintable(QString("red in the corners: %1, %2").arg(left).arg(right)));
    }

    void headerWithoutRoomSaysWhy_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("French") << 1 << QStringList{QString::fromUtf8("« Charger entête »"), QString::fromUtf8("« Patron Seance #1_Couleur »")};
        QTest::newRow("English") << 2 << QStringList{"\"Load header\"", "\"Pract Templ #1_Color\""};
    }
    // On a practice header with no room for logos (the tutorial's sheet) the
    // header commands are greyed and their tips say which button loads a
    // header that has room, and such a header; on that header they work.
    void headerWithoutRoomSaysWhy() {
        QFETCH(int, language);
        QFETCH(QStringList, named);
        ManagerWindow mw{int16_t(language)};
        MainForm& form = mw.w.Form();
        gLastPractTemplate = "TutPt.ptt";
        Click(test::ToolbarWidget(form, 20));
        QCOMPARE(gEditState, c_ModePractice);
        LogoControl& m = mw.Open();
        for (QAction* greyed : {m.mnuApplyLeft, m.mnuApplyRight, m.mnuLoadHead_Left, m.mnuLoadHead_Right,
                                m.ToolButton[3], m.ToolButton[4]}) {
            QVERIFY(!greyed->isEnabled());
            for (const QString& words : named)
                QVERIFY2(greyed->toolTip().contains(words), qPrintable(greyed->toolTip()));
        }
        m.close();
        ScriptWindow(test::ChooseTemplate(language == 1 ? "Patron Seance #1_Couleur" : "Pract Templ #1_Color"));
        Click(form.Ctl("PractHeaderBut"));
        LogoControl& again = mw.Open();
        QVERIFY(again.mnuApplyRight->isEnabled());
        QVERIFY(!again.mnuApplyRight->toolTip().contains(named[0]));
        QCOMPARE(again.ToolButton[3]->toolTip(), QString(language == 1 ? QString::fromUtf8("Placer logo sur côté DROIT de l'entête de séance")
                                                                       : QString("Apply logo to RIGHT side of the practice header")));
    }

    void deleteOffersTheWholeDrill() {
        ManagerWindow mw(2);
        LogoControl& m = mw.Open();
        mw.LoadLogo(m);
        ClickTool(m, 2);
        Click(m.SaveRinkFree);
        gSlotModified[31] = 0;
        ClickMenuBarEntry(m, m.mnuDeleteLogo, m.mnuDeleteFromRink);
        QCOMPARE(m.PanelShown(), SidePanel::Delete);
        Shoot(m, "logo-manager-delete-en");
        ScriptAnswer(int(vbYes));
        Click(m.DeleteLogoOK);
        QCOMPARE(MessagesShown().last(), QString("Also delete the logo of the drill's other sequences ?"));
        for (int s = 31; s <= 39; ++s) QCOMPARE(gRinkInfo[s][kInfoLogoState], QString("0"));
        QCOMPARE(gSlotModified[31], int16_t(1));
        QVERIFY(!m.mnuDeleteFromRink->isEnabled());
        m.close();
    }

    void exportTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("sizeStart");
        QTest::newRow("French") << 1 << "Enregistrer image" << QString::fromUtf8("Image affichée grandeur réelle.");
        QTest::newRow("English") << 2 << "Save image" << "Image is shown actual size.";
    }
    void exportTexts() {
        QFETCH(int, language);
        ManagerWindow mw{int16_t(language)};
        Click(mw.w.f.form->Ctl("ExportProBut"));
        ExportPro* e = LoadedExportPro();
        QVERIFY(e);
        QVERIFY(QTest::qWaitForWindowExposed(e));
        QCOMPARE(e->windowTitle(), QString("Puckforge Export+"));
        QTEST(e->Save->text(), "save");
        QVERIFY(e->ActualSizeLabel->text().startsWith(QTest::currentDataTag() == QString("French")
                                                          ? QString::fromUtf8("Image affichée grandeur réelle.")
                                                          : QString("Image is shown actual size.")));
        QVERIFY(e->ComplTemplBut->isChecked());
        QCOMPARE(test::StoredPref("ExportPlus_Templ_Rink"), QString("1"));
        // The button that shows the whole picture again speaks the program's language.
        QCOMPARE(e->NormalBut->text(), language == 1 ? QString::fromUtf8("Image complète") : QString("Complete image"));
        // Each caption lies inside its control, and the scale's caption ends before the format's.
        for (QWidget* w : std::initializer_list<QWidget*>{e->ComplTemplBut, e->RinkOnlyBut, e->ScaleLabel, e->FormatLabel})
            QVERIFY2(CaptionFits(*w), qPrintable(w->property("text").toString()));
        QVERIFY(e->ScaleLabel->geometry().right() < e->FormatLabel->x());
        Shoot(*e, QString("export-pro-%1").arg(language == 1 ? "fr" : "en"));
        e->close();
    }

    // "Calculate" clicked: the label shows its caption and the kilobytes on two
    // lines, both drawn inside the window, clear of the lists above them.
    void exportSizeShowsBothLines_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("French") << 1 << "Taille du fichier: ";
        QTest::newRow("English") << 2 << "File size: ";
    }
    void exportSizeShowsBothLines() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        ManagerWindow mw{int16_t(language)};
        Click(mw.w.f.form->Ctl("ExportProBut"));
        ExportPro* e = LoadedExportPro();
        QVERIFY(e && QTest::qWaitForWindowExposed(e));
        QCOMPARE(e->FileSizeLabel->text(), caption);
        QCOMPARE(TextLinesIn(e->grab().toImage(), e->FileSizeLabel->geometry()), 1);
        QCOMPARE(Click(e->CalcSizeBut), static_cast<QWidget*>(e->CalcSizeBut));
        QVERIFY(!e->CalcSizeBut->isVisible());
        const QStringList lines = e->FileSizeLabel->text().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], caption);
        QVERIFY2(QRegularExpression("^[0-9]+Kb$").match(lines[1]).hasMatch(), qPrintable(lines[1]));
        const QRect label = e->FileSizeLabel->geometry();
        QVERIFY2(e->rect().contains(label), qPrintable(QString("%1,%2 %3x%4").arg(label.x()).arg(label.y()).arg(label.width()).arg(label.height())));
        QVERIFY(CaptionFits(*e->FileSizeLabel));
        for (QWidget* list : std::initializer_list<QWidget*>{e->ImageScaleBox, e->FormatCombo})
            QVERIFY(!label.intersects(list->geometry()));
        QCOMPARE(TextLinesIn(e->grab().toImage(), label), 2);
        Shoot(*e, QString("export-pro-size-%1").arg(language == 1 ? "fr" : "en"));
        e->close();
    }

    // The complete sheet as a picture: the whole sheet from its first row, the
    // categories typed there included; the save dialog opens where pictures go.
    void exportCompleteSheetFromItsCategories_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("French") << 1;
        QTest::newRow("English") << 2;
    }
    void exportCompleteSheetFromItsCategories() {
        QFETCH(int, language);
        ManagerWindow mw{int16_t(language)};
        MainForm& form = mw.w.Form();
        gPaths.DocumentsDir = mw.dir.path() + "/Documents";
        for (const char* folder : {"/Puckforge Images", "/Puckforge Logos"}) QDir().mkpath(gPaths.DocumentsDir + folder);
        gLastUsedImageDir = gPaths.DocumentsDir + "/Puckforge Images";
        gLastUsedLogoDir = gPaths.DocumentsDir + "/Puckforge Logos";
        for (const auto& [n, text] : {std::pair{1, QString("Attaque")}, {2, QString("Sortie de zone")},
                                      {3, QString("Deux temps")}}) {
            QWidget* box = form.Ctl(QString("tbText(%1)").arg(n));
            ClickAt(box->mapToGlobal(QPoint(20, box->height() / 2)));
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        Click(form.Ctl("ExportProBut"));
        ExportPro* e = LoadedExportPro();
        QVERIFY(e && QTest::qWaitForWindowExposed(e));
        QVERIFY(e->ComplTemplBut->isChecked());
        // About a pixel a sheet unit: the category row lies in the picture's
        // first 40 rows, above the title, and the sheet's 970 units are all there.
        const QImage shown = e->Picture().Shown();
        const double unit = shown.width() / 792.0;
        QVERIFY2(std::abs(shown.height() - 970 * unit) < 4, qPrintable(QString::number(shown.height())));
        const auto& category = gFieldInts[test::kEditSlot][kRowCategory1];
        QVERIFY(category[kBoxTop] < 32);  // the sheet's top band
        const QRect categoryBox(int(category[kBoxLeft] * unit), int(category[kBoxTop] * unit),
                                int(category[kBoxWidth] * unit), int(category[kBoxHeight] * unit));
        QVERIFY2(TextLinesIn(shown, categoryBox) >= 1, "no category text in the picture");
        if (const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR"); !dir.isEmpty())
            shown.save(QString::fromLocal8Bit(dir) + QString("/complete_sheet_%1.png").arg(language == 1 ? "fr" : "en"));
        ScriptAnswer(QString());  // the save dialog cancelled
        Click(e->Save);
        QCOMPARE(DialogsShown().last().kind, QString("Save"));
        QCOMPARE(QDir(DialogsShown().last().folder), QDir(gPaths.DocumentsDir + "/Puckforge Images"));
        e->close();
        gPaths.DocumentsDir.clear();
    }

    // PNG chosen, the estimate asked, the picture saved: the file is a PNG of
    // the size shown and of the size estimated.
    void exportEstimateAndSave() {
        ManagerWindow mw(2);
        test::StorePref("ExportPlus_Templ_Rink", "2");
        Click(mw.w.f.form->Ctl("ExportProBut"));
        ExportPro* e = LoadedExportPro();
        QVERIFY(e && QTest::qWaitForWindowExposed(e));
        QVERIFY(e->RinkOnlyBut->isChecked());
        e->FormatCombo->setFocus();
        while (e->FormatCombo->currentIndex() < 6) QTest::keyClick(e->FormatCombo, Qt::Key_Down);
        QCOMPARE(e->Format().extension, "png");
        QCOMPARE(test::StoredPref("ExportPlus_FormatSel"), QString("6"));
        Click(e->RotateClW);
        QCOMPARE(e->Picture().Angle(), 270);
        Click(e->CalcSizeBut);
        QVERIFY(!e->CalcSizeBut->isVisible());
        QVERIFY(e->FileSizeLabel->text().endsWith("Kb"));
        const QString path = mw.dir.path() + "/rink";
        ScriptAnswer(path);
        Click(e->Save);
        QVERIFY(QFile::exists(path + ".png"));
        const QImage shown = e->Picture().Shown();
        QCOMPARE(QFileInfo(path + ".png").size(), e->Picture().EncodedSize(PictureFormat::Png));
        QCOMPARE(e->FileSizeLabel->text(),
                 "File size: \n" + QString::number(RoundHalfEven(QFileInfo(path + ".png").size() / 1000.0)) + "Kb");
        QCOMPARE(ReadPictureFile(path + ".png").size(), shown.size());
        QVERIFY(shown.height() > shown.width());  // turned a quarter
        // The scale typed and entered.
        e->ImageScaleBox->lineEdit()->selectAll();
        QTest::keyClicks(e->ImageScaleBox->lineEdit(), "50");
        QTest::keyClick(e->ImageScaleBox->lineEdit(), Qt::Key_Return);
        QCOMPARE(e->ImageScaleBox->currentText(), QString("50%"));
        QCOMPARE(e->Picture().Scale(), 50);
        QVERIFY(e->CalcSizeBut->isVisible());
        e->ImageScaleBox->lineEdit()->selectAll();
        QTest::keyClicks(e->ImageScaleBox->lineEdit(), "600");
        QTest::keyClick(e->ImageScaleBox->lineEdit(), Qt::Key_Return);
        QCOMPARE(e->ImageScaleBox->currentText(), QString("100%"));
        e->close();
    }
};

QTEST_MAIN(TestLogoWindows)
#include "test_logo_windows.moc"
