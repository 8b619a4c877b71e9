#pragma once
// The installed face for a font name the program stores or its windows name:
// Windows names go through one alias table to the installed faces with the
// same metrics (Arial -> Liberation Sans...).
#include <QString>
#include <QStringList>

namespace pf {

// The face a Windows font name stands for here ("" when it has no alias).
QString FontAlias(const QString& name);
// The entry of `fontList` for the name, in upper case, directly or through its
// alias. A name the list lacks is replaced in `name` by the first fallback
// present ("Arial", "Courier new", "Times New roman").
QString CheckFontName(QString& name, const QStringList& fontList);

}  // namespace pf
