// The printer object, the printers collection and the printer dialog.
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "core/run_time_error.h"
#include "test_support.h"

#include <QPageLayout>
#include <QPrinter>
#include <QtTest>

using namespace pf;

namespace {

// Only the name and colour mode are set; the other fields keep what a new Printer holds.
Printer NamedPrinter(const QString& name, int16_t colour = vbPRCMColor) {
    Printer p;
    p.DeviceName = name;
    p.ColorMode = colour;
    return p;
}

}  // namespace

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test, a failed one too, so a list set by one test does not
    // reach the next. nullopt takes the test list away, whereas an empty QList is itself a list,
    // one with no printers.
    void cleanup() { SetTestPrinters(std::nullopt); }

    void firstOfTheCollectionIsCurrent() {
        SetTestPrinters(QList<Printer>{NamedPrinter("Bureau"), NamedPrinter("Aréna")});
        QCOMPARE(CurrentPrinter().DeviceName, QString("Bureau"));
        // With no printers, CurrentPrinter must still return a Printer, known by its empty name.
        SetTestPrinters(QList<Printer>{});
        QVERIFY(CurrentPrinter().DeviceName.isEmpty());
    }

    void selectPrinterByUpperCaseName() {
        SetTestPrinters(QList<Printer>{NamedPrinter("Bureau"), NamedPrinter("Laser Aréna", vbPRCMMonochrome)});
        // The caller passes the name already in upper case, accents included: "LASER ARÉNA" finds
        // "Laser Aréna", yet "Bureau" is refused below although the list holds a printer so named.
        QVERIFY(SelectPrinter("LASER ARÉNA"));
        QCOMPARE(CurrentPrinter().DeviceName, QString("Laser Aréna"));
        QCOMPARE(int(CurrentPrinter().ColorMode), int(vbPRCMMonochrome));
        // A name the collection does not hold changes nothing.
        QVERIFY(!SelectPrinter("Bureau"));
        QVERIFY(!SelectPrinter("NOWHERE"));
        QCOMPARE(CurrentPrinter().DeviceName, QString("Laser Aréna"));
    }

    void dialogTakesTheChoice() {
        test::ScriptedDialogs dialogs;
        PrinterDialog dialog;
        dialog.DeviceName = "Bureau";
        dialog.PaperSize = 1;
        dialog.Flags = 64;
        // The answer is scripted before ShowPrinter, which takes it as the user's choice. It has
        // no PaperSize entry, so the 1 set above must survive.
        ScriptAnswer(QVariantMap{{"DeviceName", "Laser"}, {"Orientation", 2}, {"ColorMode", 1}});
        dialog.ShowPrinter();
        QCOMPARE(dialog.DeviceName, QString("Laser"));
        QCOMPARE(int(dialog.Orientation), 2);
        QCOMPARE(int(dialog.ColorMode), 1);
        QCOMPARE(int(dialog.PaperSize), 1);  // not changed by the user
        QCOMPARE(DialogsShown().size(), 1);
        QCOMPARE(DialogsShown()[0].kind, QString("Printer"));
        // The record keeps the name the dialog opened with, not the "Laser" chosen in it; its
        // style is the Flags value.
        QCOMPARE(DialogsShown()[0].text, QString("Bureau"));
        QCOMPARE(DialogsShown()[0].style, 64);
    }

    void cancelRaisesOnlyWhenAsked() {
        test::ScriptedDialogs dialogs;
        PrinterDialog dialog;
        dialog.DeviceName = "Bureau";
        // An invalid QVariant plays the cancel; each ShowPrinter call here gets its own scripted
        // answer.
        ScriptAnswer(QVariant());
        dialog.ShowPrinter();  // no error asked for: the values stay
        QCOMPARE(dialog.DeviceName, QString("Bureau"));
        dialog.CancelError = true;
        ScriptAnswer(QVariant());
        try {
            dialog.ShowPrinter();
            QFAIL("a cancel must raise the error");
        } catch (const RunTimeError& e) {
            QCOMPARE(e.number(), kCancelSelected);
        }
        QCOMPARE(dialog.DeviceName, QString("Bureau"));
    }

    void printerSetsUpTheDevice() {
        // No installed printer is expected to bear this name, so the device must fall back to PDF
        // output and still take orientation, colour and paper.
        Printer p = NamedPrinter("Not installed here", vbPRCMMonochrome);
        p.Orientation = vbPRORLandscape;
        p.PaperSize = 1;  // Letter
        QPrinter device;
        p.ApplyTo(device);
        QCOMPARE(device.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(device.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(device.colorMode(), QPrinter::GrayScale);
        QCOMPARE(device.pageLayout().pageSize().id(), QPageSize::Letter);
    }
};

QTEST_MAIN(PrinterTest)
#include "test_printer.moc"
