// The print window on the real main window: the print dialog for a drill of
// three sequences and for a practice of 30 sections (content and orientation
// options, the page stepper, the margins in both units with their warnings,
// Print to a PDF when no printer is installed, the PDF's pages against the
// window's preview of the same pages), the quick preview's sequence stepper,
// every page picture, and a job stopped by an error half way.
//
// PUCKFORGE_SHOTS_DIR=folder keeps pictures of the windows there, to look at.
#include "mainwindow/main_form_fixture.h"
#include "platform/beep.h"
#include "platform/printer.h"
#include "platform/up_down.h"
#include "print/page_pictures.h"
#include "print/print_job.h"
#include "print/print_margins.h"
#include "print/print_window.h"
#include "edit_state_names.h"
#include "print_documents.h"
#include "print_window_fixture.h"
#include "window_clicks.h"
#include "zone_pixels.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace pf;
using namespace pf::test;

namespace {

void Up(UpDown* upDown) { ClickAt(upDown->UpButton()); }
void Down(UpDown* upDown) { ClickAt(upDown->DownButton()); }

void Shot(QWidget& w, const QString& name) {
    const QString dir = qEnvironmentVariable("PUCKFORGE_SHOTS_DIR");
    if (!dir.isEmpty()) w.grab().save(dir + "/" + name + ".png");
}

// The PDF's pages at the size of the preview pictures: turned into pictures
// four times as large and made smaller the way the preview is, so that the
// thin lines (which the PDF renderer draws a whole pixel wide) come out grey alike.
QList<QImage> PdfPagesSized(const QString& pdf, QSize size) {
    QTemporaryDir dir;
    QProcess run;
    run.start("pdftoppm", {"-png", "-scale-to-x", QString::number(size.width() * 4), "-scale-to-y",
                           QString::number(size.height() * 4), pdf, dir.path() + "/page"});
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
    QList<QImage> pages;
    for (const QString& file : QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages << QImage(dir.filePath(file))
                     .convertToFormat(QImage::Format_RGB32)
                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pages;
}

// The share of pixels whose grey differs by more than a quarter of the range.
double Apart(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return 1;
    int far = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) far += std::abs(qGray(x.pixel(col, row)) - qGray(y.pixel(col, row))) > 64;
    return double(far) / (x.width() * x.height());
}

void Keep(const QImage& picture, const QString& name) {
    const QString dir = qEnvironmentVariable("PUCKFORGE_SHOTS_DIR");
    if (!dir.isEmpty()) picture.save(dir + "/" + name + ".png");
}

// The printed page against the preview of the same page.
void ComparePages(const QImage& printed, const QImage& preview, const QString& name) {
    const double apart = Apart(printed, preview);
    qInfo("%s: %.4f of the pixels apart", qPrintable(name), apart);
    if (apart >= 0.02) {
        Keep(printed, name + "_printed");
        Keep(preview, name + "_preview");
    }
    QVERIFY2(apart < 0.02, qPrintable(QString("%1: %2 apart").arg(name).arg(apart)));
}

double Ink(const QImage& image, const QRect& r) {
    int ink = 0, all = 0;
    for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x, ++all)
            ink += qGray(image.pixel(x, y)) < 200;
    return all ? double(ink) / all : 0;
}

// Where a user sees `w` in its window.
QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The text of a control that does not show whole in its place, or "".
QString CutText(const QWidget* c) {
    const QFontMetrics metrics(c->font());
    if (auto* label = qobject_cast<const QLabel*>(c)) {
        if (label->text().isEmpty()) return {};
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        return fits ? QString() : label->text();
    }
    if (auto* option = qobject_cast<const QRadioButton*>(c))
        return option->sizeHint().width() <= option->width() ? QString() : option->text();
    if (auto* button = qobject_cast<const QPushButton*>(c)) {
        // Text and picture within the button's bevel.
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return metrics.horizontalAdvance(button->text()) + picture + 6 <= button->width() ? QString() : button->text();
    }
    if (auto* frame = qobject_cast<const QGroupBox*>(c))
        return metrics.horizontalAdvance(frame->title()) + 8 <= frame->width() ? QString() : frame->title();
    if (auto* box = qobject_cast<const QLineEdit*>(c))
        return metrics.horizontalAdvance(box->text()) + 4 <= box->width() ? QString() : box->text();
    return {};
}

// What of the window's controls a user cannot see whole: a control out of the
// window or a text cut. `lowest` gets the bottom of the lowest control.
QStringList ControlsNotShownWhole(const QWidget& window, int& lowest) {
    QStringList faults;
    lowest = 0;
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(&window)) continue;
        const QRect place = InWindow(c);
        if (!window.rect().contains(place))
            faults << QString("%1 at %2,%3 %4x%5 out of %6x%7")
                          .arg(c->objectName())
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(window.width())
                          .arg(window.height());
        lowest = std::max(lowest, place.bottom() + 1);
        if (const QString cut = CutText(c); !cut.isEmpty()) faults << c->objectName() + " cuts \"" + cut + "\"";
    }
    return faults;
}

void LanguageRows() {
    QTest::addColumn<int>("language");
    QTest::newRow("fr") << 1;
    QTest::newRow("en") << 2;
}

// The print command's drill of one sequence: its first sequence alone.
void OneSequence() {
    for (int16_t slot : {int16_t(kDrillSlot + 1), int16_t(kDrillSlot + 2)}) gFieldInts[slot][0][kHeaderContent] = 0;
    gFieldInts[kDrillSlot][0][kHeaderSequences] = 1;
}

}  // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    void drillOfThreeSequences();
    void practiceOfThirtySections();
    void marginsInBothUnits_data();
    void marginsInBothUnits();
    void checkMarginsCorrectsToPassingValues();
    void printerChoice();
    void printerDialogOffersNoFile_data();
    void printerDialogOffersNoFile();
    void toolbarPrintReachesTheWindow();
    void englishCaptions();
    void windowFitsItsControls_data();
    void windowFitsItsControls();
    void templateListOfOneSequence_data();
    void templateListOfOneSequence();
    void quickPreviewStepsThroughSequences();
    void quickPreviewFitsItsControls_data();
    void quickPreviewFitsItsControls();
    void everyPagePicture_data();
    void everyPagePicture();
    void errorMidJobLeavesTheProgramUsable();
    void errorInPagePictureIsReported();
    void zoneCoversItsAxis_data();
    void zoneCoversItsAxis();
};

// One page holds the three small sequences; the playing surface only gives a
// page each. Print writes a PDF whose pages are the window's previews.
void TestPrintWindow::drillOfThreeSequences() {
    WindowFixture w;
    FillPrintedDrill();
    StorePref("PrintMode", "0");
    QList<QImage> previews;
    QString pages, stepped;
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        QVERIFY(p.PrintAsIs->isChecked());
        QVERIFY(p.Combo1->isHidden());  // no template list for several sequences
        QCOMPARE(p.TotalPagNum->text(), QString("1"));
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 1 de 1"));
        QCOMPARE(p.PrinterName->text(), QString::fromUtf8("(aucune imprimante: PDF)"));
        Shot(p, "print_window_fr");
        // The three rinks stand in the three thirds of the page, with the
        // default margins (0.25 inch left and top, 0.5 right).
        const QImage page = p.PreviewBox->Picture();
        const double ppi = page.height() / (PrintRun().gPrintPageHeight / 1440.0);
        const double unit = (PrintRun().gPrintPageWidth / 1440.0 - 0.75) / 792 * ppi, corner = 0.25 * ppi;
        for (int k = 0; k < 3; ++k) {
            const QRect rink(int(corner + 8 * unit), int(corner + (340 * k + 48) * unit), int(447 * unit), int(212 * unit));
            const double ink = Ink(page, rink);
            QVERIFY2(ink > 0.1, qPrintable(QString("rink %1: %2").arg(k + 1).arg(ink)));
        }
        // Playing surface only: a page a sequence.
        ClickAt(p.RinkOnly);
        QCOMPARE(p.TotalPagNum->text(), QString("3"));
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 1 de 3"));
        // The pages read down: the lower arrow shows the next page, the upper
        // one the page before, and each beeps past its end.
        const int beeps = BeepCount();
        Up(p.UpDown2);
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 1 de 3"));
        previews << p.PreviewBox->Picture();
        Down(p.UpDown2);
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 2 de 3"));
        previews << p.PreviewBox->Picture();
        Down(p.UpDown2);
        previews << p.PreviewBox->Picture();
        stepped = p.PreviewPageOf->text();
        Down(p.UpDown2);
        QCOMPARE(BeepCount(), beeps + 2);
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 3 de 3"));
        Up(p.UpDown2);
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 2 de 3"));
        Down(p.UpDown2);
        // Landscape: the preview page turns.
        const QSize portrait = p.PreviewBox->size();
        ClickAt(p.LandscMode);
        QVERIFY(p.PreviewBox->width() > p.PreviewBox->height());
        QCOMPARE(StoredPref("PrintOrient"), QString("2"));
        ClickAt(p.PortraitMode);
        QCOMPARE(p.PreviewBox->size(), portrait);
        pages = p.PageOfLabel->text();
        ClickAt(p.PrintIt);
    });
    QCOMPARE(stepped, QString("Page 3 de 3"));
    QCOMPARE(pages, QString::fromUtf8("1 à 3"));
    QCOMPARE(StoredPref("PrintMode"), QString("1"));
    // No printer: the pages went to a PDF of the export folder, and the user was told where.
    const QStringList pdfs = w.Pdfs();
    QCOMPARE(pdfs.size(), 1);
    QVERIFY(MessagesShown().last().contains(pdfs.first()));
    const QList<QImage> printed = PdfPagesSized(gPaths.DocumentsDir + "/Puckforge Export/" + pdfs.first(), previews.first().size());
    QCOMPARE(printed.size(), 3);
    for (int k = 0; k < 3; ++k) ComparePages(printed[k], previews[k], QString("drill_page%1").arg(k + 1));
    QVERIFY(!gBusy);
}

// Three sections a page, the header first; ten pages; complete template only.
void TestPrintWindow::practiceOfThirtySections() {
    WindowFixture w;
    FillPrintedPractice();
    gEditState = c_ModePractice;
    StorePref("PrintMode", "1");
    QList<QImage> previews;
    OpenPrintWindow(1, [&](PrintOptions& p) {
        QVERIFY(p.PrintAsIs->isChecked());
        QVERIFY(!p.RinkOnly->isEnabled());
        QVERIFY(p.Combo1->isHidden());
        QCOMPARE(p.TotalPagNum->text(), QString("10"));
        previews << p.PreviewBox->Picture();
        Down(p.UpDown2);
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 2 de 10"));
        previews << p.PreviewBox->Picture();
        Shot(p, "print_window_practice");
        // Pages 1 and 2 only.
        ScriptAnswer(QVariantMap{{"FromPage", 1}, {"ToPage", 2}, {"Copies", 2}});
        ClickAt(p.PrinterSetup);
        QCOMPARE(p.PageOfLabel->text(), QString::fromUtf8("1 à 2"));
        QCOMPARE(p.NumOfCopiesNum->text(), QString("2"));
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 1 de 10"));
        ClickAt(p.PrintIt);
    });
    QCOMPARE(gEditState, c_ModePractice);
    const QStringList pdfs = w.Pdfs();
    QCOMPARE(pdfs.size(), 1);
    // Two copies of pages 1 and 2.
    const QList<QImage> printed = PdfPagesSized(gPaths.DocumentsDir + "/Puckforge Export/" + pdfs.first(), previews.first().size());
    QCOMPARE(printed.size(), 4);
    for (int k = 0; k < 4; ++k) ComparePages(printed[k], previews[k % 2], QString("practice_page%1").arg(k + 1));
}

void TestPrintWindow::marginsInBothUnits_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("topAfterDown");
    QTest::addColumn<QString>("warning");
    QTest::newRow("inches") << 1 << "0.00"
                            << "Avertissement: Une valeur plus petite que 0.25 pour la marge du haut peut causer des "
                               "problèmes d'impression avec certaines imprimantes.";
    QTest::newRow("centimetres") << 2 << "0.00"
                                 << "Avertissement: Une valeur plus petite que .635 pour la marge du haut peut causer "
                                    "des problèmes d'impression avec certaines imprimantes.";
}

void TestPrintWindow::marginsInBothUnits() {
    QFETCH(int, unit);
    QFETCH(QString, topAfterDown);
    QFETCH(QString, warning);
    WindowFixture w;
    FillPrintedDrill();
    gFieldInts[kDrillSlot + 1][0][kHeaderContent] = 0;  // a drill of one sequence
    gFieldInts[kDrillSlot][0][kHeaderSequences] = 1;
    StorePref("PrinterMargUnit", QString::number(unit));
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        QCOMPARE(p.SideValue[kPrintTop]->text(), unit == 1 ? QString("0.25") : QString("0.64"));
        QVERIFY(!p.Combo1->isHidden());  // one sequence: the template list is offered
        // Down to 0: the margin line moves to the page's edge, and a warning each click.
        Down(p.UpDown1[kPrintTop]);
        QCOMPARE(p.SideValue[kPrintTop]->text(), topAfterDown);
        QCOMPARE(MessagesShown().last(), warning);
        QCOMPARE(StoredPref("PrinterTopMarg"), QString("0"));
        const int shown = MessagesShown().size();
        Down(p.UpDown1[kPrintTop]);
        QCOMPARE(MessagesShown().size(), shown + 1);
        // Stepped back up in either unit: the same text as at opening.
        Up(p.UpDown1[kPrintTop]);
        QCOMPARE(p.SideValue[kPrintTop]->text(), unit == 1 ? QString("0.25") : QString("0.64"));
        // The left margin cannot leave less than 4 inches of width.
        for (int k = 0; k < 20; ++k) Up(p.UpDown1[kPrintLeft]);
        const double left = p.SideValue[kPrintLeft]->text().toDouble() / (unit == 1 ? 1 : 2.54);
        QVERIFY2(8.27 - 4 - left > 0.5, qPrintable(p.SideValue[kPrintLeft]->text()));
        // The other unit shows the same margins.
        ClickAt(unit == 1 ? p.CentiOption : p.InchOption);
        QCOMPARE(p.SideValue[kPrintRight]->text(), unit == 1 ? QString("1.27") : QString("0.50"));
        // Default values: half an inch at the bottom, not the 0.75 first stored.
        ClickAt(p.DefaultBut);
        QCOMPARE(p.SideValue[kPrintLower]->text(), unit == 1 ? QString("1.27") : QString("0.50"));
        QCOMPARE(p.SideValue[kPrintLeft]->text(), unit == 1 ? QString("0.64") : QString("0.25"));
        QCOMPARE(StoredPref("PrinterLowerMarg"), QString("50"));
        QCOMPARE(StoredPref("PrinterLeftMarg"), QString("25"));
        ClickAt(p.CancelPrint);
    });
    QVERIFY(w.Pdfs().isEmpty());
}

void TestPrintWindow::checkMarginsCorrectsToPassingValues() {
    // Letter portrait with the stored defaults passes.
    float left = 0.25f, right = 0.5f, top = 0.25f, lower = 0.75f;
    QCOMPARE(int(CheckMargins(left, right, top, lower, 1, false, 8.5f, 11)), 1);
    // 3.75 and 0.5 on Letter: one step more on the left is refused.
    left = 4.0f;
    right = 0.5f;
    QCOMPARE(int(CheckMargins(left, right, top, lower, 1, false, 8.5f, 11)), 0);
    // Corrected, the pair passes, also once stored in hundredths.
    left = 1.0f;
    right = 4.0f;
    QCOMPARE(int(CheckMargins(left, right, top, lower, 1, true, 8.5f, 11)), 0);
    float l = std::nearbyint(left * 100) / 100, r = std::nearbyint(right * 100) / 100;
    QCOMPARE(int(CheckMargins(l, r, top, lower, 1, false, 8.5f, 11)), 1);
    top = 5;
    lower = 5;
    QCOMPARE(int(CheckMargins(left, right, top, lower, 1, true, 8.5f, 11)), 0);
    QCOMPARE(int(CheckMargins(left, right, top, lower, 1, false, 8.5f, 11)), 1);
}

// Names that differ only in case: the later printer of the collection is
// chosen; its orientation and copies come back into the window. A cancelled
// dialog changes nothing.
void TestPrintWindow::printerChoice() {
    WindowFixture w;
    FillPrintedDrill();
    auto named = [](const QString& name) {
        Printer p;
        p.DeviceName = name;
        p.PaperSize = 1;  // Letter
        return p;
    };
    SetTestPrinters(QList<Printer>{named("Bureau"), named(QString::fromUtf8("Aréna")), named(QString::fromUtf8("ARÉNA"))});
    StorePref("PrintMode", "1");
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        QCOMPARE(p.PrinterName->text(), QString("Bureau"));
        ScriptAnswer(QVariant());
        ClickAt(p.PrinterSetup);
        QCOMPARE(p.PrinterName->text(), QString("Bureau"));
        QVERIFY(p.PortraitMode->isChecked());
        QVERIFY(!p.PreviewBox->Picture().isNull());
        QVERIFY(p.WaitingBox->isHidden());
        ScriptAnswer(QVariantMap{{"DeviceName", QString::fromUtf8("aréna")}, {"Orientation", int(vbPRORLandscape)}});
        ClickAt(p.PrinterSetup);
        QCOMPARE(p.PrinterName->text(), QString::fromUtf8("ARÉNA"));
        QVERIFY(p.LandscMode->isChecked());
        QVERIFY(p.PreviewBox->width() > p.PreviewBox->height());
        // Letter landscape: the preview page is 4100 twips wide and 3168 high.
        QCOMPARE(p.PreviewBox->size(), QSize(4100 / 15, 3168 / 15));
        QCOMPARE(p.PageOfLabel->text(), QString::fromUtf8("1 à 3"));
        ClickAt(p.CancelPrint);
    });
    QCOMPARE(gNewPrinterName, QString::fromUtf8("ARÉNA"));
    QCOMPARE(StoredPref("PrintOrient"), QString("2"));
}

void TestPrintWindow::printerDialogOffersNoFile_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

// The print job names its own PDF file: the printer dialog the print
// selection button opens offers no print to a file, nor a box for its name.
void TestPrintWindow::printerDialogOffersNoFile() {
    QFETCH(int, language);
    WindowFixture w{int16_t(language)};
    FillPrintedDrill();
    QStringList fileBoxes, entries;
    bool shown = false;
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        ScriptWindow([&](QDialog& d) {
            shown = d.isVisible();
            Shot(d, QString("printer_dialog_%1").arg(language == 1 ? "fr" : "en"));
            // A line edit of its own, outside the spin boxes and lists, is a box for a file name.
            for (QLineEdit* edit : d.findChildren<QLineEdit*>())
                if (edit->isVisibleTo(&d) && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) &&
                    !qobject_cast<QComboBox*>(edit->parentWidget()))
                    fileBoxes << edit->objectName();
            for (QComboBox* list : d.findChildren<QComboBox*>())
                for (int k = 0; k < list->count(); ++k) entries << list->itemText(k);
        });
        ClickAt(p.PrinterSetup);
        ClickAt(p.CancelPrint);
    });
    QVERIFY(shown);
    QVERIFY2(fileBoxes.isEmpty(), qPrintable(fileBoxes.join(", ")));
    QVERIFY2(entries.filter("PDF").isEmpty(), qPrintable(entries.filter("PDF").join(", ")));
}

// The toolbar's print button (and the print menu item behind it) opens the
// print dialog for the drill's first sequence.
void TestPrintWindow::toolbarPrintReachesTheWindow() {
    WindowFixture w;
    w.f.Request(c_ModeIdle);
    w.f.form->show();
    QString title;
    ScriptWindow([&](QDialog& d) { title = d.windowTitle(); });
    ClickAt(w.f.form->Toolbar1->widgetForAction(w.f.form->ToolbarButton(12)));
    QCOMPARE(title, QString::fromUtf8("Prévisionnement d'impression"));
    QCOMPARE(WindowsShown("PrintOptions"), 1);
    QVERIFY(w.Pdfs().isEmpty());  // closed without printing
    QVERIFY(!gBusy);
}

void TestPrintWindow::englishCaptions() {
    WindowFixture w(2);
    FillPrintedDrill();
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        QCOMPARE(p.windowTitle(), QString("Print Preview"));
        QCOMPARE(p.PrintIt->text(), QString("Print"));
        QCOMPARE(p.PrinterSetup->text(), QString("Print selection"));
        QCOMPARE(p.PreviewPageOf->text(), QString("Page 1 of 3"));
        QCOMPARE(p.PageOfLabel->text(), QString("1 to 3"));
        Shot(p, "print_window_en");
    });
}

// The window's inside ends a few pixels under its lowest control, at both
// orientations, in both languages: no bare strip under the preview page and
// the left column; every control and every text shows whole.
void TestPrintWindow::windowFitsItsControls_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("fr portrait") << 1 << false;
    QTest::newRow("fr landscape") << 1 << true;
    QTest::newRow("en portrait") << 2 << false;
    QTest::newRow("en landscape") << 2 << true;
}

void TestPrintWindow::windowFitsItsControls() {
    QFETCH(int, language);
    QFETCH(bool, landscape);
    WindowFixture w{int16_t(language)};
    FillPrintedDrill();
    OneSequence();  // the template list shows too
    StorePref("PrintOrient", "1");
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        QVERIFY(p.Combo1->isVisible());
        if (landscape) ClickAt(p.LandscMode);
        QCOMPARE(p.PreviewBox->width() > p.PreviewBox->height(), landscape);
        int lowest = 0;
        const QStringList faults = ControlsNotShownWhole(p, lowest);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // The preview page and the left column reach down to the last rows of
        // the inside, as they do in the window's design.
        const int preview = InWindow(p.PreviewBox).bottom() + 1;
        const int column = InWindow(p.findChild<QGroupBox*>("Frame4")).bottom() + 1;
        QVERIFY2(p.height() - lowest <= 12 && p.height() - column <= 12,
                 qPrintable(QString("inside %1 high, controls down to %2, left column to %3, preview page to %4")
                                .arg(p.height())
                                .arg(lowest)
                                .arg(column)
                                .arg(preview)));
        Shot(p, QString("print_window_%1_%2").arg(language == 1 ? "fr" : "en", landscape ? "landscape" : "portrait"));
    });
}

// A drill of one sequence offers the drill templates, those of both languages
// and no practice template, sorted; the one chosen lays the preview out again.
void TestPrintWindow::templateListOfOneSequence_data() { LanguageRows(); }

void TestPrintWindow::templateListOfOneSequence() {
    QFETCH(int, language);
    WindowFixture w{int16_t(language)};
    FillPrintedDrill();
    OneSequence();
    StorePref("PrintMode", "0");
    QStringList listed;
    QImage before, after;
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        QVERIFY(p.Label2->isVisible());
        QVERIFY(p.Combo1->isVisible() && p.Combo1->isEnabled());
        QVERIFY(p.Combo1->currentText().isEmpty());
        for (int k = 0; k < p.Combo1->count(); ++k) listed << p.Combo1->itemText(k);
        before = p.PreviewBox->Picture();
        ChooseInCombo(p.Combo1, "Practice Section #1_Color");
        after = p.PreviewBox->Picture();
        QCOMPARE(p.Combo1->currentText(), QString("Practice Section #1_Color"));
    });
    QCOMPARE(listed, QStringList({"Drill Template #2_Color", "Patron Exerc #2_Couleur", "Practice Section #1_Color",
                                  "Section Seance #1_Couleur"}));
    QVERIFY2(Apart(before, after) > 0.005, "the preview shows the drill on the chosen template");
    QCOMPARE(gPrintItem, kPrintTemplateSlot);
}

// A drill of three sequences: the down arrow at the first beeps, the up arrow
// shows the second and the third, and once more beeps.
void TestPrintWindow::quickPreviewStepsThroughSequences() {
    WindowFixture w;
    FillPrintedDrill();
    for (int k = 0; k < 3; ++k) MoveDrillFromToArray(int16_t(kDrillSlot + k), int16_t(103 + k));
    gFieldInts[106][0][kHeaderContent] = 0;
    StorePref("QuickViewLeft", "1200");
    StorePref("QuickViewTop", "900");
    QStringList labels;
    QList<QImage> shown;
    QPoint place;
    ChoosePrintRequest("QuickDrillPreview");
    gPrintItem = gCurrentSlot = 103;
    ScriptWindow([&](QDialog& d) {
        auto& p = static_cast<PrintOptions&>(d);
        place = p.pos();
        labels << p.QuickPrevSeqLabel->text();
        shown << p.PreviewBox->Shown();
        const int beeps = BeepCount();
        Down(p.QuickPrevUpDown);
        QCOMPARE(BeepCount(), beeps + 1);
        Up(p.QuickPrevUpDown);
        labels << p.QuickPrevSeqLabel->text();
        shown << p.PreviewBox->Shown();
        Up(p.QuickPrevUpDown);
        labels << p.QuickPrevSeqLabel->text();
        Shot(p, "quick_preview");
        Up(p.QuickPrevUpDown);
        QCOMPARE(BeepCount(), beeps + 2);
        QTest::keyClick(&p, Qt::Key_Escape);
    });
    ShowPrintOptions();
    QCOMPARE(labels, QStringList({QString::fromUtf8("Séq # 1"), QString::fromUtf8("Séq #2"), QString::fromUtf8("Séq #3")}));
    QCOMPARE(place, QPoint(80, 60));
    QVERIFY(Apart(shown[0], shown[1]) > 0.005);  // another sequence shows
    QVERIFY(Ink(shown[0], QRect(0, 0, 400, 200)) > 0.05);
    QCOMPARE(int(gQuickPreview), 0);
    QVERIFY(!gPreviewing);
    QVERIFY(!StoredPref("QuickViewTop").isEmpty());
}

// The quick preview's inside ends under its Close button and message, which
// show whole.
void TestPrintWindow::quickPreviewFitsItsControls_data() { LanguageRows(); }

void TestPrintWindow::quickPreviewFitsItsControls() {
    QFETCH(int, language);
    WindowFixture w{int16_t(language)};
    FillPrintedDrill();
    for (int k = 0; k < 3; ++k) MoveDrillFromToArray(int16_t(kDrillSlot + k), int16_t(103 + k));
    ChoosePrintRequest("QuickDrillPreview");
    gPrintItem = gCurrentSlot = 103;
    ScriptWindow([&](QDialog& d) {
        auto& p = static_cast<PrintOptions&>(d);
        QVERIFY(p.CloseQuickP->isVisible() && p.QuickPrevMessage->isVisible());
        int lowest = 0;
        const QStringList faults = ControlsNotShownWhole(p, lowest);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QVERIFY2(p.height() - lowest <= 12,
                 qPrintable(QString("inside %1 high, controls down to %2").arg(p.height()).arg(lowest)));
        Shot(p, QString("quick_preview_%1").arg(language == 1 ? "fr" : "en"));
    });
    ShowPrintOptions();
}

void TestPrintWindow::everyPagePicture_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("ownFile");
    for (const char* r : {"DrillPicture", "RinkPicture", "DescPicture"}) QTest::newRow(r) << QString(r) << true;
    for (const char* r : {"DrillPicture_Pro", "RinkPicture_Pro"}) QTest::newRow(r) << QString(r) << false;
}

void TestPrintWindow::everyPagePicture() {
    QFETCH(QString, request);
    QFETCH(bool, ownFile);
    WindowFixture w;
    FillPrintedDrill();
    QFile::remove(PagePictureScratchFile());
    const QString file = w.f.stores.root() + "/picture.png";
    ChoosePrintRequest(request);
    gPrintItem = kDrillSlot;
    ShowPrintOptions(file);
    QCOMPARE(WindowsShown("PrintOptions"), 0);  // no window for a picture
    QVERIFY(!gBusy);
    QVERIFY(MessagesShown().isEmpty());
    const QImage scratch(PagePictureScratchFile());
    QVERIFY(!scratch.isNull());
    QCOMPARE(QFile::exists(file), ownFile);
    if (ownFile) QCOMPARE(QImage(file).size(), scratch.size());
    QVERIFY(Ink(scratch, scratch.rect()) > 0.02);
    const PictureKind kind = PictureKindOf(request);
    if (kind == PictureKind::Rink || kind == PictureKind::RinkPro) {
        // The rink box (447 x 212 units, about a pixel a unit) with the footer under it.
        QVERIFY(std::abs(scratch.width() - 461) <= 2);
        QVERIFY(scratch.height() > 212 * 1.03 + 4);
        const int strip = int(212 * 1.03);
        const QRect footer = kind == PictureKind::Rink ? QRect(0, strip - 4, scratch.width() / 2, 12)
                                                       : QRect(scratch.width() / 2, strip - 8, scratch.width() / 2, 14);
        QVERIFY(Ink(scratch, footer) > 0.01);
    }
    if (kind == PictureKind::Description) QVERIFY(scratch.width() < 360 && scratch.height() < 230);
}

// A printer error on the second sequence: the job ends, the user is told, no
// PDF is left, and the program goes on: the print button opens the window again.
void TestPrintWindow::errorMidJobLeavesTheProgramUsable() {
    WindowFixture w;
    FillPrintedDrill();
    StorePref("PrintMode", "1");
    const EditState state = gEditState;
    int items = 0;
    SetPrintItemHook([&](int16_t) {
        if (++items == 2) throw RunTimeError(482, "Printer error");
    });
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        items = -100;  // the previews compose freely
        ClickAt(p.PrintIt);
        items = 0;
    });
    QVERIFY(!gBusy);
    QCOMPARE(gEditState, state);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY2(MessagesShown().last().contains("Printer error"), qPrintable(MessagesShown().join("|")));
    // The pages composed before the error are not left as a PDF.
    QCOMPARE(w.Pdfs(), QStringList());
    QVERIFY(QDir(gPaths.DocumentsDir + "/Puckforge Export").entryList(QDir::Files | QDir::Hidden).isEmpty());
    SetPrintItemHook({});
    w.f.form->show();
    ScriptWindow([](QDialog& d) { ClickAt(static_cast<PrintOptions&>(d).CancelPrint); });
    ClickAt(w.f.form->Toolbar1->widgetForAction(w.f.form->ToolbarButton(12)));
    QCOMPARE(WindowsShown("PrintOptions"), 2);
}

void TestPrintWindow::errorInPagePictureIsReported() {
    WindowFixture w;
    FillPrintedDrill();
    SetPrintItemHook([](int16_t) { throw RunTimeError(7, "Out of memory"); });
    ChoosePrintRequest("DrillPicture");
    const QString file = w.f.stores.root() + "/x.png";
    gPrintItem = kDrillSlot;
    ShowPrintOptions(file);
    QVERIFY(!gBusy);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(!QFile::exists(file));
    QVERIFY(MessagesShown().last().contains("Out of memory"));
}

void TestPrintWindow::zoneCoversItsAxis_data() {
    QTest::addColumn<int>("width");
    for (int width : {15, 40, 90}) QTest::addRow("%d wide", width) << width;
}

namespace {
// A drill of one sequence whose drawing is a yellow zone along (100, 100)-(210, 100), or nothing.
void FillZoneDrill(int width) {
    DocSheet(kDrillSlot, 1);
    gFieldInts[kDrillSlot][0][kHeaderSequences] = 1;
    for (auto& l : gLines[kDrillSlot]) l.fill(0);
    for (auto& o : gObjects[kDrillSlot]) o.fill(0);
    if (width > 0) DocLine(kDrillSlot, 1, 8, 0, int16_t(width), 0x00FFFF, {100, 100, 210, 100});
}

QImage PreviewOf(int width) {
    FillZoneDrill(width);
    QImage page;
    OpenPrintWindow(kDrillSlot, [&](PrintOptions& p) {
        page = p.PreviewBox->Picture();
        ClickAt(p.CancelPrint);
    });
    return page;
}

QImage RinkPictureOf(int width, const QString& file) {
    FillZoneDrill(width);
    ChoosePrintRequest("RinkPicture");
    gPrintItem = kDrillSlot;
    ShowPrintOptions(file);
    return QImage(PagePictureScratchFile()).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Whether a row of the picture with the zone is tinted all along the axis,
// from click to click (pixels `from` to `to`), under the rink's lines, and
// left as it was `margin` pixels beyond each click.
void ExpectBandOverAxis(const QImage& plain, const QImage& zoned, int row, double from, double to, double margin,
                        const QString& where, int within) {
    // The preview's page is smaller than the drawing: its markings are too
    // faint there to be told from the ice, and only the page picture crosses one.
    test::ExpectZoneUnderMarkings(plain, zoned, row, int(std::ceil(from)), int(std::floor(to)), where, within,
                                  where != "preview");
    for (const double x : {from - margin, to + margin})
        QVERIFY2(plain.pixel(int(x), row) == zoned.pixel(int(x), row), qPrintable(where + QString(": x %1 tinted").arg(x)));
}

// The zone of a drill covers its axis from click to click, whatever its width,
// under the rink's lines, in the print window's preview and on the rink's
// page picture alike.
void TestPrintWindow::zoneCoversItsAxis() {
    QFETCH(int, width);
    WindowFixture w;
    StorePref("PrintMode", "0");
    const QImage plain = PreviewOf(0), zoned = PreviewOf(width);
    // The rink box stands 8 and 48 units from the printable area's corner.
    const double ppi = plain.height() / (PrintRun().gPrintPageHeight / 1440.0);
    const double unit = (PrintRun().gPrintPageWidth / 1440.0 - 0.75) / 792 * ppi, corner = 0.25 * ppi;
    ExpectBandOverAxis(plain, zoned, int(corner + (48 + 100) * unit), corner + 108 * unit, corner + 218 * unit,
                       15 * unit, "preview", 48);
    const QString file = w.f.stores.root() + "/rink.png";
    const QImage rinkPlain = RinkPictureOf(0, file), rinkZoned = RinkPictureOf(width, file);
    const double k = rinkPlain.width() / 447.0;  // the picture is the rink box
    ExpectBandOverAxis(rinkPlain, rinkZoned, int(100 * k), 100 * k, 210 * k, 15 * k, "page picture", 40);
}

QTEST_MAIN(TestPrintWindow)
#include "test_print_window.moc"
