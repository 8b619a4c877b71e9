#pragma once
// The printable guide: the help pages of one language as one PDF file. Each
// page of the help starts a new sheet, in the order of the contents; a link to
// another page reads as its text followed by the sheet it leads to; every
// sheet carries the guide's title and its number at its foot; the file's
// outline (the bookmarks of a PDF reader) names each help page.
#include <QByteArray>
#include <QList>
#include <QString>

namespace pf {

struct PdfOutlineEntry {
    QString title;
    int sheet = 0;  // 0 for the first sheet
};

// Writes the guide of the help folder to `pdfPath` (whole or not at all).
// False, with the reason in `error`, when the pages cannot be read or the file
// cannot be written.
bool WriteHelpGuide(const QString& folder, const QString& pdfPath, QString& error);

// The PDF file with an outline added as an update at its end, each entry
// leading to its sheet; empty when the file's structure is not one this
// program writes (a cross-reference table, a catalogue and a page tree).
QByteArray WithPdfOutline(const QByteArray& pdf, const QList<PdfOutlineEntry>& entries);

}  // namespace pf
