#pragma once
// The save dialogs of the exports: where an exchange file, a drill collection
// or a backup goes (ExpGetFilename), and where a picture or a logo goes
// (ExpImageGetFilename). Both start in the folder last used for their kind and
// remember the folder chosen; they write nothing else.
#include <QString>
#include <cstdint>

namespace pf {

enum ExportFileMode : int16_t { kExportExchange = 0, kExportBackup = 1, kExportCollection = 2 };

// path := the file to write, or "" when the user cancelled. A file that exists
// is replaced only after the user agreed.
void ExpGetFilename(QString& path, int16_t mode);
// The path with the kind's extension: the file name (never its folder) cut at
// its last dot, trimmed, in capitals, then ".PFE" (modes 0 and 2) or ".PFA";
// a name without a dot gets ".pfe" or ".pfa".
QString ForceExportExtension(const QString& path, int16_t mode);

enum PictureFileMode : int16_t { kPictureExport = 1, kLogoFile = 2, kPictureOfFormat = 3 };
// path := the picture file to write, or "" when cancelled; mode 3 names the
// format by its extension (without dot). An extension the mode does not take
// is refused and the dialog shown again.
void ExpImageGetFilename(QString& path, int16_t mode, const QString& extension);
// A file-type list of the form "Name|pattern|Name|pattern" in the form of the
// platform's dialog ("Name (pattern);;...").
QString DialogFilter(const QString& pairs);

}  // namespace pf
