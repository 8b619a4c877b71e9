#pragma once
// The quoted texts of the settings store's files ("name"="value" lines):
// backslash, quote and line ends escaped. The uninstaller reads and writes the
// same files with these two functions.
#include <QString>

#include <optional>

namespace pf {

// The text between quotes, escaped.
QString QuotedStoreText(const QString& text);
// Reads one quoted text starting at pos (on the opening quote); pos ends after
// the closing quote. Empty optional on a malformed line.
std::optional<QString> ReadQuotedStoreText(const QString& line, int& pos);

}  // namespace pf
