#include "platform/font_names.h"

#include "core/call_trace.h"

namespace pf {

namespace {

struct FontAliasRow {
    const char* windowsName;
    const char* face;
};
// The fonts the windows name, and the installed faces with the same metrics.
constexpr FontAliasRow kFontAliases[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Small Fonts", "DejaVu Sans"},
    {"Comic Sans MS", "DejaVu Sans"},
};

// The entry of the font list that serves for a name, directly or through its alias.
QString FindFont(const QStringList& fontList, const QString& name) {
    const QString alias = FontAlias(name);
    for (const QString& candidate : {name, alias}) {
        if (candidate.isEmpty()) continue;
        for (const QString& entry : fontList)
            if (entry.compare(candidate, Qt::CaseInsensitive) == 0) return entry;
    }
    return QString();
}

}  // namespace

QString FontAlias(const QString& name) {
    for (const FontAliasRow& row : kFontAliases)
        if (name.compare(QLatin1String(row.windowsName), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.face);
    return QString();
}

QString CheckFontName(QString& name, const QStringList& fontList) {
    ProcTrace trace("CheckFontName");
    QString found = FindFont(fontList, name);
    if (!found.isEmpty()) return found.toUpper();
    for (const char* fallback : {"Arial", "Courier new", "Times New roman"}) {
        name = QString::fromLatin1(fallback);
        found = FindFont(fontList, name);
        if (!found.isEmpty()) return found.toUpper();
    }
    return fontList.size() > 1 ? fontList[1] : QString();
}

}  // namespace pf
