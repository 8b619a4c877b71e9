/*
 * Gives the catalogue writers one clock, replaceable through SetCatalogueClock, and whole-file
 * reading and writing.
 */
#include "banks/catalogue_io.h"

#include "core/run_time_error.h"
#include "platform/file_save.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pf {

namespace {
// A static inside the function is built on first use, so the order in which files initialise their
// globals does not matter.
std::function<QDateTime()>& Clock() {
    static std::function<QDateTime()> clock;
    return clock;
}
QDateTime Now() { return Clock() ? Clock()() : QDateTime::currentDateTime(); }
}  // namespace

QString CatalogueDate() { return Now().toString("yyyy-MM-dd"); }
QString CatalogueTime() { return Now().toString("HH:mm:ss"); }
QDate CatalogueDay() { return Now().date(); }
void SetCatalogueClock(std::function<QDateTime()> clock) { Clock() = std::move(clock); }

void WriteCatalogueFile(const QString& path, const QByteArray& bytes) {
    MakeFolders(QFileInfo(path).absolutePath());
    SaveWholeFileOrRaise(path, bytes);
}

// The error is checked after readAll, which can return part of a file; on false, `bytes` may hold
// that part.
bool ReadCatalogueFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

}  // namespace pf
