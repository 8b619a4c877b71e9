#pragma once
// The printer object, the printers collection and the printer-dialog object.
// A printer is the set of values the program keeps of it (name, paper,
// orientation, colour...); a print sets up a QPrinter from them. The dialog
// itself goes through platform/dialogs.h, so tests script it.
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class QPrinter;

namespace pf {

// Values of the printer's settings as the program stores and compares them.
enum PrinterValue : int16_t {
    vbPRORPortrait = 1, vbPRORLandscape = 2,      // Orientation
    vbPRCMMonochrome = 1, vbPRCMColor = 2,        // ColorMode
    vbPRDPSimplex = 1, vbPRDPHorizontal = 2, vbPRDPVertical = 3,  // Duplex
};
// Paper sizes are the Windows paper numbers (1 Letter, 5 Legal, 9 A4...).
constexpr int16_t kPaperA4 = 9;
constexpr int32_t kPdPageNums = 2;
// The dialog offers no print to a file: the program names its own PDF files.
constexpr int32_t kPdHidePrintToFile = 0x100000;
// The error a printer dialog raises when the user cancels it and cancelling
// is to raise an error.
constexpr int kCancelSelected = 32755;

// The settings a printer and the printer dialog share.
struct PrinterSettings {
    QString DeviceName;
    QString DriverName;
    QString Port;
    int16_t PaperBin = 15;  // automatic
    int16_t Orientation = vbPRORPortrait;
    int16_t ColorMode = vbPRCMColor;
    int16_t Duplex = vbPRDPSimplex;
    int16_t PaperSize = kPaperA4;
    int16_t PrintQuality = -4;  // high
};

struct Printer : PrinterSettings {
    bool TrackDefault = false;
    // Sets up a device for a print on this printer; a printer that is not
    // installed prints to PDF.
    void ApplyTo(QPrinter& device) const;
    bool PrintsToPdf() const;
};

// Width and height in inches of the printer's page, for its paper and
// orientation (Letter when the paper number is unknown).
struct PageInches {
    float width = 8.5f;
    float height = 11.0f;
};
PageInches PageSizeInches(const Printer& printer);

// The printers collection: every installed printer with its own defaults.
QList<Printer> Printers();
// Tests stand in a collection of their own (std::nullopt gives back the
// system's); the first printer of it, or the system's default, becomes current.
void SetTestPrinters(std::optional<QList<Printer>> printers);

// The current printer: the system's default printer until the program chooses
// another; an empty name when none is installed.
Printer& CurrentPrinter();
// The name of the printer the user chose last (the default printer at the
// start), "" when there is none.
extern QString gNewPrinterName;
// Makes the printer of the collection whose name, in upper case, is
// `upperName` current (the last such one); false, and nothing changed, when
// there is none.
bool SelectPrinter(const QString& upperName);

// The printer-dialog object: the values shown in the printer dialog and the
// user's choice read back.
struct PrinterDialog : PrinterSettings {
    bool CancelError = false;
    int16_t Min = 0, Max = 0, FromPage = 0, ToPage = 0, Copies = 1;
    int32_t Flags = 0;  // 64: the print set-up form (printer, paper, orientation)
                        // kPdHidePrintToFile: no print to a file offered
                        // 2 (PD_PAGENUMS) on return: a page range was chosen
    // Shows the dialog. A cancel raises kCancelSelected when CancelError is
    // set and otherwise leaves every value as it was.
    void ShowPrinter();
};

}  // namespace pf
