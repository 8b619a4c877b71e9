/*
 * Turns what Qt reports of the installed printers into Printer values, keeps one of them as the
 * current printer, and writes its settings back onto a QPrinter for a job. Printers() is the
 * source for both the default and a choice by name; a test collection, once set, replaces the
 * system's there. The test collection and the current printer are the only state shared between
 * calls.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "core/run_time_error.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace pf {

namespace {

// Nullopt means the system's printers are used; a list that is set but empty stands for a machine
// with none.
std::optional<QList<Printer>>& TestPrinters() {
    static std::optional<QList<Printer>> printers;
    return printers;
}

std::optional<Printer>& Current() {
    static std::optional<Printer> printer;
    return printer;
}

int16_t DuplexValue(QPrinter::DuplexMode mode) {
    switch (mode) {
    case QPrinter::DuplexLongSide: return vbPRDPHorizontal;  // pages turn like a book's
    case QPrinter::DuplexShortSide: return vbPRDPVertical;
    default: return vbPRDPSimplex;
    }
}

// Settings not read here, such as Orientation and PaperBin, keep the defaults of PrinterSettings.
Printer FromInfo(const QPrinterInfo& info) {
    Printer printer;
    printer.DeviceName = info.printerName();
    printer.DriverName = info.makeAndModel();
    printer.ColorMode = info.defaultColorMode() == QPrinter::GrayScale ? vbPRCMMonochrome : vbPRCMColor;
    printer.Duplex = DuplexValue(info.defaultDuplexMode());
    // A size without a Windows number gives 0, and PaperSize then stays at A4.
    const int paper = info.defaultPageSize().windowsId();
    if (paper > 0) printer.PaperSize = int16_t(paper);
    return printer;
}

Printer DefaultPrinter() {
    const QList<Printer> all = Printers();
    if (all.isEmpty()) return Printer{};
    // The system's default name has no meaning for a test collection, so its first printer is
    // taken.
    if (!TestPrinters()) {
        const QString name = QPrinterInfo::defaultPrinterName();
        for (const Printer& p : all)
            if (p.DeviceName == name) return p;
    }
    return all.first();
}

}  // namespace

bool Printer::PrintsToPdf() const {
    // Asks the system, not Printers(), so a test printer that is not really installed prints to
    // PDF.
    return DeviceName.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(DeviceName);
}

void Printer::ApplyTo(QPrinter& device) const {
    if (PrintsToPdf())
        device.setOutputFormat(QPrinter::PdfFormat);
    else
        device.setPrinterName(DeviceName);
    device.setPageOrientation(Orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setColorMode(ColorMode == vbPRCMMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    device.setDuplex(Duplex == vbPRDPHorizontal ? QPrinter::DuplexLongSide
                     : Duplex == vbPRDPVertical ? QPrinter::DuplexShortSide
                                                : QPrinter::DuplexNone);
    // An unknown paper number gives an invalid size, and the device then keeps the paper it has.
    const QPageSize paper(QPageSize::id(PaperSize));
    if (paper.isValid()) device.setPageSize(paper);
}

PageInches PageSizeInches(const Printer& printer) {
    QPageSize paper(QPageSize::id(printer.PaperSize));
    if (!paper.isValid()) paper = QPageSize(QPageSize::Letter);
    const QSizeF inches = paper.size(QPageSize::Inch);
    PageInches page{float(inches.width()), float(inches.height())};
    // Sizes are given upright: Letter, 8.5 by 11, becomes 11 by 8.5 in landscape.
    if (printer.Orientation == vbPRORLandscape) std::swap(page.width, page.height);
    return page;
}

QList<Printer> Printers() {
    if (TestPrinters()) return *TestPrinters();
    QList<Printer> all;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) all << FromInfo(info);
    return all;
}

void SetTestPrinters(std::optional<QList<Printer>> printers) {
    TestPrinters() = std::move(printers);
    // Comes after the list is replaced, since DefaultPrinter reads it; an earlier choice is
    // dropped.
    Current() = DefaultPrinter();
}

QString gNewPrinterName;

Printer& CurrentPrinter() {
    if (!Current()) Current() = DefaultPrinter();
    // The caller gets the shared value itself, so changes made through it last until another
    // printer is selected.
    return *Current();
}

bool SelectPrinter(const QString& upperName) {
    // The whole collection is walked: of names that differ only in case, the
    // last one is chosen.
    bool found = false;
    for (const Printer& p : Printers()) {
        if (p.DeviceName.toUpper() != upperName) continue;
        // Replaces all the settings, so changes made to the previous printer are not carried over.
        Current() = p;
        found = true;
    }
    return found;
}

void PrinterDialog::ShowPrinter() {
    // The dialog works on a copy, so a cancel cannot leave half-changed values here.
    PrinterDialog chosen = *this;
    if (ChoosePrinter(chosen)) *this = chosen;
    else if (CancelError) throw RunTimeError(kCancelSelected, "Cancel was selected.");
}

}  // namespace pf
