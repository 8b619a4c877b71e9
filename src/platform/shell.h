#pragma once
// Opening links and files with the user's programs: web browser, mail client,
// the default program of a document. Links are built with QUrl and handed to
// QDesktopServices, never to a shell command line.
#include <QString>
#include <QUrl>
#include <functional>

namespace pf {

// False when no program could be started for the link.
bool ShellOpenUrl(const QUrl& url);
// Opens a local file with its default program; false when that failed.
bool ShellOpenFile(const QString& path);

// What hands a link to the desktop: it answers whether a program took it.
// A stand-in takes its place while set (tests); an empty one puts the
// desktop's back.
using ShellOpener = std::function<bool(const QUrl&)>;
void SetShellOpener(ShellOpener opener);

}  // namespace pf
