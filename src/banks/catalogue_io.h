#pragma once
// What the two catalogue writers share: the date and time they record, the
// whole-file atomic write and read.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace pf {

// The date and time a catalogue records, in the program's fixed forms.
QString CatalogueDate();
QString CatalogueTime();
// The day of that date, for the name a damaged catalogue is kept under.
QDate CatalogueDay();
// Tests fix the clock; null gives back the real one.
void SetCatalogueClock(std::function<QDateTime()> clock);

// Writes the bytes to a temporary file beside the path and renames it over the
// old file, so a crash leaves the old file or the new one, never a mix. Raises
// error 61 when the disk is full, 70 when the file cannot be written otherwise.
void WriteCatalogueFile(const QString& path, const QByteArray& bytes);
// The whole file; false when it is missing or cannot be read.
bool ReadCatalogueFile(const QString& path, QByteArray& bytes);

}  // namespace pf
