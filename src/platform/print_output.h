#pragma once
// Where a print job's pages go, every step of the job checked: a printer, or
// with none installed a PDF file, written beside its target and renamed over
// it only once whole, so that a full disk, a refused step or a job stopped half
// way leaves no cut file. A step that fails raises PrintFailure, whose text
// says why in the user's language; the job's message names the file or the
// printer.
#include "core/run_time_error.h"

#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace pf {

// The steps of a printed document that a device can refuse.
enum class DocumentStep { Begin, NewPage, End };

// A print job that cannot go on; its description is the reason, a sentence
// in the user's language.
class PrintFailure : public RunTimeError {
public:
    explicit PrintFailure(const QString& reason);
};

// The steps of a document on a painter and its printer; each raises
// PrintFailure when the device refuses it. The document is ended even when
// its end fails.
void BeginDocument(QPainter& painter, QPrinter& printer);
void NewDocumentPage(QPrinter& printer);
void EndDocument(QPainter& painter, QPrinter& printer);

// Test seam: asked before each step of a printed document; true makes that
// step fail as a device that refuses it would. Null (the default) lets every
// step through.
using DocumentStepFault = std::function<bool(DocumentStep step)>;
void SetDocumentStepFault(DocumentStepFault fault);

// The output of one job on `printer`, set up for the printer chosen: when that
// prints to PDF, the file `pdfTarget`.
class PrintOutput {
public:
    PrintOutput(QPrinter& printer, const QString& pdfTarget);
    // What a job that did not close left is removed.
    ~PrintOutput();
    PrintOutput(const PrintOutput&) = delete;
    PrintOutput& operator=(const PrintOutput&) = delete;

    bool ToPdf() const { return toPdf_; }
    const QString& PdfTarget() const { return target_; }
    // Before the first page: the PDF's folder made and the new file beside
    // the target handed to the printer. Raises PrintFailure.
    void Open();
    // Once the document has ended: the PDF checked whole, synced and put in
    // place of its target. Raises PrintFailure, and the target is left as it was.
    void Close();
    // The message of a job stopped for `reason`: the file or the printer, then the reason.
    QString FailureMessage(const QString& reason) const;

private:
    QPrinter& printer_;
    bool toPdf_;
    QString target_, newFile_;
};

// True when the PDF file is whole: it ends with its trailer, whose
// cross-reference table stands where the trailer says, and every object
// stands where the table says.
bool PdfIsWhole(const QString& path);

}  // namespace pf
