/*
 * Carries a document through its printing steps, to a printer or a PDF file, and turns a refused
 * step into a PrintFailure whose reason is in French or English. A PDF is written to a new file
 * beside the target, which takes the target's place only once Close has found it whole and synced
 * it to disk. Open must come before BeginDocument, because it gives the printer its output file
 * name; Close comes after EndDocument, when the file is complete. If the job stops in between, the
 * destructor removes the new file.
 */
#include "platform/print_output.h"

#include "core/language.h"
#include "platform/file_save.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include <unistd.h>

namespace pf {

namespace {

DocumentStepFault& Fault() {
    static DocumentStepFault fault;
    return fault;
}

// With no fault set this is false, and the real call alone decides the step.
bool Refused(DocumentStep step) { return Fault() && Fault()(step); }

bool PrintsToPdf(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

QString Quoted(const QString& name, bool french) {
    return french ? QString::fromUtf8("« ") + name + QString::fromUtf8(" »") : "\"" + name + "\"";
}

QString StepReason(DocumentStep step, const QPrinter& printer) {
    if (PrintsToPdf(printer)) {
        switch (step) {
        case DocumentStep::Begin:
            return Tr(QString::fromUtf8("Le fichier ne peut pas être ouvert en écriture."),
                      "The file cannot be opened for writing.");
        case DocumentStep::NewPage:
            return Tr(QString::fromUtf8("Une nouvelle page ne peut pas y être commencée."),
                      "A new page cannot be begun in it.");
        case DocumentStep::End:
            return Tr(QString::fromUtf8("Le fichier ne peut pas être terminé."), "The file cannot be completed.");
        }
    }
    switch (step) {
    case DocumentStep::Begin:
        return Tr("L'imprimante refuse de commencer le document.", "The printer refuses to begin the document.");
    case DocumentStep::NewPage:
        return Tr("L'imprimante refuse de commencer une nouvelle page.", "The printer refuses to begin a new page.");
    case DocumentStep::End:
        break;
    }
    return Tr("L'imprimante refuse de terminer le document.", "The printer refuses to end the document.");
}

QString NoSpaceReason() { return Tr("Le disque est plein.", "The disk is full."); }

QString SaveReason(SaveFailure failure) {
    if (failure == SaveFailure::NoSpace) return NoSpaceReason();
    return Tr(QString::fromUtf8("Le fichier ne peut pas être écrit dans ce dossier."),
              "The file cannot be written in that folder.");
}

// Why `folder` could not be made: a file standing where it or one of the
// folders above it should be, or the system refusing it.
QString FolderReason(const QString& folder) {
    // Climbs from the folder to the root. For /a/b/c where /a/b is a file, c does not exist and is
    // passed over, then b is found and named.
    for (QFileInfo in(folder); !in.isRoot() && !in.filePath().isEmpty(); in = QFileInfo(in.absolutePath()))
        if (in.exists() && !in.isDir()) {
            const QString blocked = QDir::toNativeSeparators(in.absoluteFilePath());
            return Tr(QString::fromUtf8("Un fichier porte déjà le nom du dossier ") + Quoted(blocked, true) + ".",
                      "A file already has the name of the folder " + Quoted(blocked, false) + ".");
        }
    const QString shown = QDir::toNativeSeparators(folder);
    return Tr(QString::fromUtf8("Le dossier ") + Quoted(shown, true) + QString::fromUtf8(" ne peut pas être créé."),
              "The folder " + Quoted(shown, false) + " cannot be made.");
}

// Why a PDF came out cut: a disk short of room, or a write refused otherwise
// (a size limit, a device error).
QString CutReason(const QString& folder) {
    // The limit is 1 MiB rather than zero, since a disk too full for the next write may still have
    // a few bytes free.
    constexpr qint64 kRoomOfAPage = 1 << 20;
    if (FreeBytesOn(folder) < kRoomOfAPage) return NoSpaceReason();
    return Tr(QString::fromUtf8("Le fichier n'a pas pu être écrit en entier."), "The file could not be written whole.");
}

// Reading access is enough here: fsync flushes the file's data, whichever handle wrote it.
bool SyncFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

// The unsigned number at `at` (after blanks), -1 when there is none.
qint64 NumberAt(const QByteArray& bytes, qsizetype& at) {
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\r' || bytes[at] == '\n')) ++at;
    const qsizetype first = at;
    qint64 value = 0;
    // At most 15 digits are taken, which keeps the value far inside 64 bits; a longer run leaves
    // its remaining digits at `at`.
    while (at < bytes.size() && at - first < 15 && bytes[at] >= '0' && bytes[at] <= '9')
        value = value * 10 + (bytes[at++] - '0');
    return at == first ? -1 : value;
}

// Walks the table's sections, each a first object number and a count followed by that many 20-byte
// entries. Every entry in use must point to where its object begins: in a section "0 3", the last
// entry is object 2, so the bytes at its offset must start with "2 ".
bool CrossReferenceHolds(const QByteArray& bytes, qsizetype at) {
    constexpr qsizetype kEntry = 20;  // "oooooooooo ggggg n" and a two-character line end
    at += 4;                          // "xref"
    bool any = false;
    for (;;) {
        qsizetype next = at;
        const qint64 first = NumberAt(bytes, next), count = NumberAt(bytes, next);
        // The word "trailer" is no number, so NumberAt gives -1 there; the table holds only if at
        // least one section came before.
        if (first < 0 || count < 0) return any;  // the trailer follows the last section
        while (next < bytes.size() && (bytes[next] == ' ' || bytes[next] == '\r' || bytes[next] == '\n')) ++next;
        // Checked before the loop, so a damaged, huge count ends here instead of being walked.
        if (next + count * kEntry > bytes.size()) return false;
        for (qint64 k = 0; k < count; ++k) {
            const QByteArray entry = bytes.mid(next + k * kEntry, kEntry);
            // Ten digits, a blank, five digits and a blank put the type letter at index 17.
            if (entry.size() != kEntry || (entry[17] != 'n' && entry[17] != 'f')) return false;
            // A free entry points to no object, so its offset is not followed.
            if (entry[17] == 'f') continue;
            const qint64 offset = entry.left(10).toLongLong();
            // The blank keeps object 1 from matching the start of "12 0 obj".
            const QByteArray object = QByteArray::number(first + k) + ' ';
            if (offset <= 0 || offset >= bytes.size() || bytes.mid(offset, object.size()) != object) return false;
        }
        at = next + count * kEntry;
        any = true;
    }
}

}  // namespace

PrintFailure::PrintFailure(const QString& reason) : RunTimeError(482, reason) {}

void SetDocumentStepFault(DocumentStepFault fault) { Fault() = std::move(fault); }

void BeginDocument(QPainter& painter, QPrinter& printer) {
    // A fault refuses before the painter begins, so nothing has been started on the printer.
    if (Refused(DocumentStep::Begin) || !painter.begin(&printer))
        throw PrintFailure(StepReason(DocumentStep::Begin, printer));
}

void NewDocumentPage(QPrinter& printer) {
    if (Refused(DocumentStep::NewPage) || !printer.newPage())
        throw PrintFailure(StepReason(DocumentStep::NewPage, printer));
}

void EndDocument(QPainter& painter, QPrinter& printer) {
    const bool refused = Refused(DocumentStep::End);
    // The painter is ended even when a fault refuses the step, so it does not stay active on the
    // printer.
    const bool ended = painter.end();
    if (refused || !ended || printer.printerState() == QPrinter::Error)
        throw PrintFailure(StepReason(DocumentStep::End, printer));
}

// Touches no file yet. The printer is held by reference and must outlive this object, and its
// output format is read once here, so it must be set beforehand.
PrintOutput::PrintOutput(QPrinter& printer, const QString& pdfTarget)
    : printer_(printer), toPdf_(PrintsToPdf(printer)), target_(QDir::cleanPath(pdfTarget)) {}

PrintOutput::~PrintOutput() {
    // The name is set only between Open and Close, so a finished job has nothing to remove here.
    if (!newFile_.isEmpty()) RemoveFile(newFile_);
}

void PrintOutput::Open() {
    if (!toPdf_) return;
    const QString folder = QFileInfo(target_).absolutePath();
    if (!MakeFolders(folder) || !QFileInfo(folder).isDir()) throw PrintFailure(FolderReason(folder));
    RemoveSaveLeftovers(target_);
    newFile_ = NewFileBeside(target_);
    if (newFile_.isEmpty()) throw PrintFailure(SaveReason(FailureOfLastError()));
    printer_.setOutputFileName(newFile_);
}

void PrintOutput::Close() {
    if (!toPdf_) return;
    // From here the destructor no longer knows the file, and Close itself must deal with it.
    const QString written = std::exchange(newFile_, QString());
    const QString folder = QFileInfo(target_).absolutePath();
    if (!PdfIsWhole(written)) {
        // The reason is found before the file is removed: removing it frees room and could hide a
        // full disk.
        const QString reason = CutReason(folder);
        RemoveFile(written);
        throw PrintFailure(reason);
    }
    if (!SyncFile(written)) {
        // Read before RemoveFile, whose own system calls could replace the last error.
        const QString reason = SaveReason(FailureOfLastError());
        RemoveFile(written);
        throw PrintFailure(reason);
    }
    const SaveFailure failure = ReplaceWithNewFile(written, target_);
    if (failure != SaveFailure::None) throw PrintFailure(SaveReason(failure));
}

QString PrintOutput::FailureMessage(const QString& reason) const {
    if (toPdf_) {
        // Names the target the user chose, not the new file beside it.
        const QString file = QDir::toNativeSeparators(target_);
        return Tr(QString::fromUtf8("Le fichier PDF n'a pas pu être écrit:\r\r") + file + "\r\r" + reason,
                  "The PDF file could not be written:\r\r" + file + "\r\r" + reason);
    }
    const QString name = printer_.printerName();
    return Tr(QString::fromUtf8("L'impression sur l'imprimante ") + Quoted(name, true) +
                  QString::fromUtf8(" n'a pas pu être faite:\r\r") + reason,
              "Printing on the printer " + Quoted(name, false) + " could not be done:\r\r" + reason);
}

// Checks the file from both ends: its header, the end mark, then the offset after the last
// "startxref", which must lead back to a plain "xref" table whose entries hold. A file cut short
// loses its end and fails.
bool PdfIsWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    // The array only refers to the mapped memory, so `file` must live until the checks are done.
    // An empty file is not mapped; it reads as empty and fails the header test.
    const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size))
                                    : file.readAll();
    // Looking at the last 64 bytes and trimming them allows for line ends after the mark.
    if (!bytes.startsWith("%PDF-") || !bytes.right(64).trimmed().endsWith("%%EOF")) return false;
    const qsizetype trailer = bytes.lastIndexOf("startxref");
    if (trailer < 0) return false;
    // Skips the nine letters of "startxref".
    qsizetype at = trailer + 9;
    const qint64 xref = NumberAt(bytes, at);
    // The table must lie before its own pointer; a missing number comes as -1 and is refused too.
    if (xref <= 0 || xref >= trailer || bytes.mid(xref, 4) != "xref") return false;
    return CrossReferenceHolds(bytes, qsizetype(xref));
}

}  // namespace pf
