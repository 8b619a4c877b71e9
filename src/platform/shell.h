#pragma once
// Opening links and files with the user's programs: web browser, mail client,
// the default program of a document. Links are built with QUrl and handed to
// QDesktopServices, never to a shell command line.
#include <QString>
#include <QUrl>

namespace pf {

// False when no program could be started for the link.
bool ShellOpenUrl(const QUrl& url);
// Opens a local file with its default program; false when that failed.
bool ShellOpenFile(const QString& path);

}  // namespace pf
