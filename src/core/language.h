#pragma once
// The language of the program's texts, which every window and message reads.
#include "core/shown_name.h"

#include <QString>
#include <cstdint>

namespace pf {

extern int16_t gLanguage;  // 1 French (the default), 2 English

inline bool IsFrench() { return gLanguage == 1; }
// The French or the English text, by the current language.
inline const QString& Tr(const QString& french, const QString& english) {
    return gLanguage == 1 ? french : english;
}
// A name between the language's quotes, shown short and on one line
// (ShownName): « name » or "name".
inline QString Quoted(const QString& text) {
    return Tr(QString::fromUtf8("« %1 »"), "\"%1\"").arg(ShownName(text));
}

}  // namespace pf
