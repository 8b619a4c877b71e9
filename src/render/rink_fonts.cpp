/*
 * Resolves the font names used by rink texts to installed faces. Names are compared in capitals,
 * first with a fixed alias table and then with the installed families. Checking a name may replace
 * it in the caller's variable, while building a font only translates it.
 */
#include "render/rink_fonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace pf {
namespace {

// Windows font names and the installed metric twins that stand in for them.
const struct { const char* name; const char* face; } kFontAliases[] = {
    {"ARIAL", "Liberation Sans"},
    {"TIMES NEW ROMAN", "Liberation Serif"},
    {"COURIER NEW", "Liberation Mono"},
    {"MS SANS SERIF", "Liberation Sans"},
    {"SMALL FONTS", "DejaVu Sans Condensed"},
    {"COMIC SANS MS", "DejaVu Sans"},
};

// The installed families in capitals, read once: the font list does not
// change while the program runs.
const QSet<QString>& InstalledFamilies() {
    static const QSet<QString> families = [] {
        QSet<QString> upper;
        for (const QString& family : QFontDatabase::families()) upper.insert(family.toUpper());
        return upper;
    }();
    return families;
}

// An alias counts as known without a look at whether its substitute face is installed.
bool IsKnown(const QString& name) {
    const QString upper = name.toUpper();
    for (const auto& a : kFontAliases)
        if (upper == QLatin1String(a.name)) return true;
    return InstalledFamilies().contains(upper);
}

}  // namespace

QString InstalledFace(const QString& fontName) {
    const QString upper = fontName.toUpper();
    for (const auto& a : kFontAliases)
        if (upper == QLatin1String(a.name)) return QString::fromLatin1(a.face);
    return fontName;
}

QString CheckRinkFontName(QString& fontName) {
    if (IsKnown(fontName)) return fontName.toUpper();
    // An unknown name leaves "Arial" in the argument and returns "ARIAL", since the alias table
    // lists it.
    for (const char* fallback : {"Arial", "Courier new", "Times New roman"}) {
        fontName = QString::fromLatin1(fallback);
        if (IsKnown(fontName)) return fontName.toUpper();
    }
    return QFontDatabase::families().value(0);
}

QFont RinkFont(const QString& fontName, double points, bool bold, bool italic, bool underline) {
    QFont font(InstalledFace(fontName));
    // Qt accepts only point sizes above 0, so a size of zero or less is raised to a tiny one.
    font.setPointSizeF(std::max(points, 0.01));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace pf
