#include "platform/shell.h"

#include <QDesktopServices>

namespace pf {

namespace {
ShellOpener& StandIn() {
    static ShellOpener opener;
    return opener;
}
}  // namespace

void SetShellOpener(ShellOpener opener) { StandIn() = std::move(opener); }

bool ShellOpenUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    if (StandIn()) return StandIn()(url);
    return QDesktopServices::openUrl(url);
}

bool ShellOpenFile(const QString& path) { return ShellOpenUrl(QUrl::fromLocalFile(path)); }

}  // namespace pf
