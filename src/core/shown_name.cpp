/*
 * Makes a name fit for one line of a message. The name is first cut into pieces that must stay
 * whole, and the shortening then adds or drops entire pieces, so the limit applies to the escaped
 * text.
 */
#include "core/shown_name.h"

#include <QStringList>

namespace pf {

namespace {

bool Invisible(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

QString Escape(QChar c) {
    if (c == '\n') return QStringLiteral("\\n");
    if (c == '\r') return QStringLiteral("\\r");
    if (c == '\t') return QStringLiteral("\\t");
    const ushort code = c.unicode();
    const int digits = code < 0x100 ? 2 : 4;
    return QLatin1String(code < 0x100 ? "\\x" : "\\u") + QString::number(code, 16).toUpper().rightJustified(digits, '0');
}

// The name as pieces that are shown whole: a letter (a surrogate pair is one),
// or the escape of an invisible character.
QStringList Pieces(const QString& name) {
    QStringList pieces;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // The bounds test comes first, so a high surrogate at the very end is not paired but
        // escaped below as a lone one.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            pieces << name.mid(i, 2);
            ++i;
        } else if (c.isSurrogate() || Invisible(c)) {
            pieces << Escape(c);
        } else {
            pieces << QString(c);
        }
    }
    return pieces;
}

}  // namespace

QString ShownName(const QString& name) {
    const QStringList pieces = Pieces(name);
    const QString whole = pieces.join(QString());
    if (whole.size() <= kShownNameLength) return whole;
    const QString ellipsis = QString::fromUtf8("…");
    // With a limit of 80 and an ellipsis of one, 79 remain: up to 39 for the head and the rest for
    // the tail.
    const qsizetype room = kShownNameLength - ellipsis.size();
    const qsizetype headRoom = room / 2;
    QString head, tail;
    for (qsizetype i = 0; i < pieces.size() && head.size() + pieces[i].size() <= headRoom; ++i) head += pieces[i];
    // The tail gets what the head left unused: a head stopped at 36 by a six-character escape
    // leaves it 43.
    for (qsizetype i = pieces.size() - 1; i >= 0 && tail.size() + pieces[i].size() <= room - head.size(); --i)
        tail.prepend(pieces[i]);
    return head + ellipsis + tail;
}

}  // namespace pf
