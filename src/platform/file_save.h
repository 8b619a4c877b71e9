#pragma once
// Saving a file whole or not at all: the bytes go to a new file beside the
// target, which is renamed over the old one once it is complete, so a crash or
// a full disk leaves the old file whole. A save that is killed half-way leaves
// its new file behind; the next save of the same target removes it.
#include <QByteArray>
#include <QString>

namespace pf {

// Writes `bytes` as the file `target` (its folder must exist). False when it
// could not be written; the old file is then as it was.
bool SaveWholeFile(const QString& target, const QByteArray& bytes);

// Removes what earlier saves of files of the target's kind (its extension) left
// beside it when they were killed: "<name>.XXXXXX" of a plain save,
// ".<name>.XXXXXX" of an archive or settings store being written and libzip's
// ".<name>.XXXXXX.XXXXXX" (six letters or digits each).
void RemoveSaveLeftovers(const QString& target);

// The name of the new file a save of `target` writes before renaming it (made
// and closed, so that no other save takes it); empty when none can be made.
QString NewFileBeside(const QString& target);

}  // namespace pf
