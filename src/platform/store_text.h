#pragma once
// The value lines of the settings store's files: "name"="value", each text
// between quotes with backslash, quote and line ends escaped. The uninstaller
// reads and writes the same files with these two functions.
#include <QString>

#include <optional>
#include <utility>

namespace pf {

// The line of a value, without its line end.
QString StoreValueLine(const QString& name, const QString& value);
// The name and value of a value line; empty optional on any other line.
std::optional<std::pair<QString, QString>> ReadStoreValueLine(const QString& line);

}  // namespace pf
