#include "platform/store_text.h"

namespace pf {

namespace {

QString QuotedStoreText(const QString& text) {
    QString out = "\"";
    out.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out + "\"";
}

std::optional<QString> ReadQuotedStoreText(const QString& line, int& pos) {
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        if (c == '\\' && pos + 1 < line.size()) {
            const QChar e = line[++pos];
            out += e == 'n' ? QChar('\n') : e == 'r' ? QChar('\r') : e;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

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

}  // namespace pf
