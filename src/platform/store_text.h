#pragma once
// The text of the settings store's files: a "[key path]" line opens each key,
// "name"="value" lines hold its values, each text between quotes with
// backslash, quote and line ends escaped. The uninstaller reads and writes the
// same files with this code.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace pf {

// The line of a value, without its line end.
QString StoreValueLine(const QString& name, const QString& value);
// The name and value of a value line; empty optional on any other line.
std::optional<std::pair<QString, QString>> ReadStoreValueLine(const QString& line);

// One store file in memory, read in one pass. Keys and value names are matched
// without regard to case. Lines that are neither a key nor a value the store
// can read (a comment, a "dword:" value, a value before the first key) are
// kept as they stand and in their place; a key written twice stays twice, and
// a value is found in whichever of its sections holds it last.
class StoreDocument {
public:
    // Line ends CR LF, LF or CR alone; each line is UTF-8 when it is valid
    // UTF-8, else Windows-1252 (a line an older program wrote).
    static StoreDocument Parse(const QByteArray& bytes);
    // UTF-8, CR LF line ends.
    QByteArray Compose() const;

    // The root key (path "") always exists; so does every key whose line or a
    // line of one of its subkeys is there, as in a registry file, where
    // "[Software\Puckforge\UserPrefs]" alone also makes "Software" and
    // "Software\Puckforge".
    bool HasKey(const QString& path) const;
    // Adds an empty key at the end; nothing when its line is there.
    void AddKey(const QString& path);
    const QString* Value(const QString& path, const QString& name) const;
    // Writes a value of an existing key: in the line that holds it, else after
    // the key's last line.
    void SetValue(const QString& path, const QString& name, const QString& value);

private:
    struct Line {
        enum class Kind { Key, Value, Kept } kind = Kind::Kept;
        QString text;       // the key's path, the value's name or the kept line
        QString value;
        int key = -1;       // index of the key line a value or kept line follows
    };
    void Index();
    static QString KeyName(const QString& path) { return path.toLower(); }
    static QString ValueName(const QString& path, const QString& name) { return path.toLower() + '\n' + name.toLower(); }

    std::vector<Line> lines_;
    QHash<QString, int> lastLineOfKey_;  // the line after which a new value of the key goes
    QSet<QString> keys_;                 // the keys with a line and the keys above them
    QHash<QString, int> valueLine_;      // the line that holds a value, the last one read
};

}  // namespace pf
