/*
 * Turns the bytes of a settings file into a list of lines and back, and looks up and changes
 * values in between. Parse cuts the decoded text into lines, sorts each into key, value or kept
 * line and has Index build the lookups; Compose writes the lines out in the same order. The
 * lookups go by lower-case names, and two of them hold positions in lines_, so an insertion has to
 * move those positions along with the key index stored in the lines. AddKey does this by indexing
 * afresh, SetValue by adjusting the numbers in place.
 */
#include "platform/store_text.h"

#include "core/text_codec.h"

namespace pf {

namespace {

// A text between quotes with backslash, quote and line ends escaped; the runs
// between them go in whole (a value may be megabytes long).
QString QuotedStoreText(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += '"';
    // The first character not yet copied; plain text goes out in one piece when an escape or the
    // end is reached, so a"b is written as a, then \", then b.
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char* escape = c == '\\' ? "\\\\" : c == '"' ? "\\\"" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : nullptr;
        if (!escape) continue;
        out += QStringView(text).mid(run, i - run);
        out += QLatin1String(escape);
        run = i + 1;
    }
    out += QStringView(text).mid(run);
    out += '"';
    return out;
}

// Reads one quoted text from pos on and leaves pos just behind its closing quote, where
// ReadStoreValueLine expects the equals sign. The result is empty when the opening or the closing
// quote is not there.
std::optional<QString> ReadQuotedStoreText(const QString& line, int& pos) {
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    QString out;
    qsizetype run = ++pos;
    for (; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == '"') {
            out += QStringView(line).mid(run, pos - run);
            ++pos;
            return out;
        }
        // The character after a backslash is consumed here, so an escaped quote does not end the
        // text; apart from n and r it stands for itself. A backslash at the very end of the line
        // escapes nothing, and the text counts as unclosed.
        if (c == '\\' && pos + 1 < line.size()) {
            out += QStringView(line).mid(run, pos - run);
            const QChar e = line[++pos];
            out += e == 'n' ? QChar('\n') : e == 'r' ? QChar('\r') : e;
            run = pos + 1;
        }
    }
    return std::nullopt;
}

// The lines of a text whose lines end in CR LF, LF or CR alone.
QStringList Lines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines << text.mid(start, i - start);
        // CR LF is one line end; without this step its LF would add an empty line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A text that ends in a line end gets no empty last line, so parsing and composing again does
    // not make the file grow.
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

bool IsKeyLine(const QString& line) { return line.startsWith('[') && line.endsWith(']') && line.size() >= 2; }

}  // namespace

QString StoreValueLine(const QString& name, const QString& value) {
    return QuotedStoreText(name) + "=" + QuotedStoreText(value);
}

std::optional<std::pair<QString, QString>> ReadStoreValueLine(const QString& line) {
    int pos = 0;
    const auto name = ReadQuotedStoreText(line, pos);
    if (!name || pos >= line.size() || line[pos] != '=') return std::nullopt;
    ++pos;
    const auto value = ReadQuotedStoreText(line, pos);
    if (!value) return std::nullopt;
    return std::pair{*name, *value};
}

StoreDocument StoreDocument::Parse(const QByteArray& bytes) {
    StoreDocument document;
    const QStringList lines = Lines(DecodeFileText(bytes));
    document.lines_.reserve(size_t(lines.size()));
    // Stays -1 up to the first key line; until then even a well-formed value line is kept as plain
    // text, having no key to belong to.
    int key = -1;
    for (const QString& text : lines) {
        Line line;
        line.key = key;
        if (IsKeyLine(text)) {
            line.kind = Line::Kind::Key;
            line.text = text.mid(1, text.size() - 2);
            key = int(document.lines_.size());
        } else if (const auto value = key >= 0 ? ReadStoreValueLine(text) : std::nullopt) {
            line.kind = Line::Kind::Value;
            line.text = value->first;
            line.value = value->second;
        } else {
            line.text = text;
        }
        document.lines_.push_back(std::move(line));
    }
    document.Index();
    return document;
}

void StoreDocument::Index() {
    lastLineOfKey_.clear();
    keys_.clear();
    valueLine_.clear();
    valueLine_.reserve(qsizetype(lines_.size()));
    QString key;  // the key the lines belong to, as it is looked up
    for (int i = 0; i < int(lines_.size()); ++i) {
        const Line& line = lines_[size_t(i)];
        if (line.kind == Line::Kind::Key) {
            key = KeyName(line.text);
            lastLineOfKey_.insert(key, i);
            // Enters the key and each key above it: a\b\c gives a\b\c, a\b and a, and the loop
            // ends when no backslash is left.
            for (qsizetype cut = key.size(); cut > 0; cut = key.lastIndexOf('\\', cut - 1)) keys_.insert(key.left(cut));
        } else if (line.kind == Line::Kind::Value) {
            lastLineOfKey_[key] = i;
            // A later line replaces an earlier one of the same key and name, so the last one read
            // wins.
            valueLine_.insert(key + '\n' + line.text.toLower(), i);
        } else if (line.key >= 0 && !line.text.trimmed().isEmpty()) {
            // Blank lines do not count, so a new value goes above the blank lines that part this
            // key from the next.
            lastLineOfKey_[key] = i;  // a kept line of the key
        }
    }
}

QByteArray StoreDocument::Compose() const {
    qsizetype size = 0;
    // An estimate: quotes, equals sign and line end take 7 characters at most, but escapes may
    // need more, and the text then grows by itself.
    for (const Line& line : lines_) size += line.text.size() + line.value.size() + 8;
    QString text;
    text.reserve(size);
    for (const Line& line : lines_) {
        if (line.kind == Line::Kind::Key) text += '[' + line.text + ']';
        else if (line.kind == Line::Kind::Value) text += StoreValueLine(line.text, line.value);
        else text += line.text;
        text += QStringLiteral("\r\n");
    }
    return EncodeFileText(text);
}

bool StoreDocument::HasKey(const QString& path) const { return path.isEmpty() || keys_.contains(KeyName(path)); }

void StoreDocument::AddKey(const QString& path) {
    // Asks for the key's own line, not keys_: a key that exists only through a subkey still gets a
    // line here.
    if (lastLineOfKey_.contains(KeyName(path))) return;
    Line line;
    line.kind = Line::Kind::Key;
    line.text = path;
    // The root goes before the first key, as it always has; other keys at the end.
    size_t at = lines_.size();
    if (path.isEmpty())
        for (size_t i = 0; i < lines_.size() && at == lines_.size(); ++i)
            if (lines_[i].kind == Line::Kind::Key) at = i;
    lines_.insert(lines_.begin() + qsizetype(at), line);
    for (size_t i = at + 1; i < lines_.size(); ++i)
        if (lines_[i].key >= int(at)) ++lines_[i].key;
    Index();
}

// The pointer goes into lines_, so it is to be used before the next AddKey or SetValue, which may
// move the lines.
const QString* StoreDocument::Value(const QString& path, const QString& name) const {
    const auto found = valueLine_.constFind(ValueName(path, name));
    return found == valueLine_.constEnd() ? nullptr : &lines_[size_t(*found)].value;
}

void StoreDocument::SetValue(const QString& path, const QString& name, const QString& value) {
    const auto found = valueLine_.constFind(ValueName(path, name));
    if (found != valueLine_.constEnd()) {
        lines_[size_t(*found)].value = value;
        return;
    }
    AddKey(path);
    // AddKey has made sure the key has a line, so this lookup finds one.
    const int after = lastLineOfKey_.value(KeyName(path));
    Line line;
    line.kind = Line::Kind::Value;
    line.text = name;
    line.value = value;
    line.key = lines_[size_t(after)].kind == Line::Kind::Key ? after : lines_[size_t(after)].key;
    lines_.insert(lines_.begin() + after + 1, line);
    // With a key at 0, its value at 1, a second key at 2 and its value at 3, a new value for the
    // first key goes to 2; the second key moves to 3, and its value's key index has to follow from
    // 2 to 3.
    for (size_t i = size_t(after) + 2; i < lines_.size(); ++i)
        if (lines_[i].key > after) ++lines_[i].key;
    // The index as Index() would make it, without going through every line
    // again (a first start writes each of its preferences into a store that
    // may hold many): the lines below the new one moved down by one.
    for (int& at : lastLineOfKey_)
        if (at > after) ++at;
    for (int& at : valueLine_)
        if (at > after) ++at;
    lastLineOfKey_[KeyName(path)] = after + 1;
    valueLine_.insert(ValueName(path, name), after + 1);
}

}  // namespace pf
