#include "platform/shell.h"

#include <QDesktopServices>

namespace pf {

bool ShellOpenUrl(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

bool ShellOpenFile(const QString& path) { return ShellOpenUrl(QUrl::fromLocalFile(path)); }

}  // namespace pf
