#pragma once
// The fonts the rink texts name, resolved to the installed faces.
#include <QFont>
#include <QString>

namespace pf {

// The installed face for a font name the drills and the letters use
// ("Arial", "MS sans serif", "small fonts", ...); other names are kept.
QString InstalledFace(const QString& fontName);
// The name itself in capitals when the font is known here; otherwise the
// first known of "Arial", "Courier new" and "Times New roman", which is also
// written into the argument (the main window's font-name check).
QString CheckRinkFontName(QString& fontName);
// A font of the face at a size in points.
QFont RinkFont(const QString& fontName, double points, bool bold = false, bool italic = false,
               bool underline = false);

}  // namespace pf
