/*
 * Fills a QTextDocument from RTF, or from plain text when the RTF signature is absent. RtfReader
 * goes through the text once with a stack of group states: braces push and pop them, control words
 * change the top one, and its destination decides whether characters go to the document, the font
 * table, the colour table or nowhere. Document text gathers in text_ and is inserted with the
 * format of the top state, so FlushText has to run before that state changes. A paragraph break is
 * held back until something follows it.
 */
#include "platform/rtf_reader.h"

#include "platform/rich_text_format.h"
#include "platform/rich_text_pictures.h"
#include "platform/rtf_writer.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace pf {

namespace {

// Skip and Pict both drop their characters; a Pict group is instead cut whole from the source at
// its closing brace.
enum class Dest { Text, Skip, FontTable, ColorTable, Pict };

// A child group starts as a copy of its parent, and its closing brace brings the parent's state
// back, so formats set inside a group end with it.
struct GroupState {
    Dest dest = Dest::Text;
    bool starred = false;       // \* seen: an unknown destination is skipped
    bool firstWord = true;      // the next control word may name a destination
    int font = -1, halfPoints = 24, color = 0, uc = 1;
    bool bold = false, italic = false, underline = false, strike = false;
    Qt::Alignment align = Qt::AlignLeft;
    int pictStart = 0;          // where the group's \pict is in the text
};

// Destinations whose text is not part of the document.
bool SkippedDestination(const QString& word) {
    static const QStringList words = {
        "info", "stylesheet", "filetbl", "revtbl", "listtable", "listoverridetable",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
        "footnote", "annotation", "nonshppict", "pgdsctbl", "xe", "tc", "txe", "fldinst",
        "themedata", "colorschememapping", "latentstyles", "datastore", "objdata"};
    return words.contains(word);
}

// Destinations under \* that we read through (their text is the document's).
bool ReadThroughStarred(const QString& word) {
    // \shppict wraps the \pict to be shown, while its twin \nonshppict is skipped, so the picture
    // is not inserted twice.
    return word == u"shppict";
}

class RtfReader {
public:
    RtfReader(const QString& rtf, QTextDocument& document)
        : s_(rtf), cursor_(&document) {}

    void Read() {
        // This base state is never popped, which keeps State() valid even with surplus closing
        // braces.
        stack_.push_back(GroupState{});
        int i = 0;
        const int n = int(s_.size());
        while (i < n) {
            const QChar c = s_[i];
            if (c == '{') {
                OpenGroup();
                ++i;
            } else if (c == '}') {
                CloseGroup(i);
                ++i;
                if (stack_.size() == 1) break;  // the rich text ends with its outer group
            } else if (c == '\\') {
                i = ControlAt(i);
            } else if (c == '\r' || c == '\n') {
                // Line breaks in the source only wrap it; \par makes the paragraphs.
                ++i;
            } else {
                Char(c);
                ++i;
            }
        }
        // Needed for a text cut off before its last brace, with characters still in the buffer.
        FlushText();
        // The last paragraph mark ends the text: a rich text box always has one.
        if (pendingBreaks_ == 0) SetBlockAlign(State().align);
        // A break still pending is dropped, so "A\par B\par" gives two blocks and not a third,
        // empty one.
        pendingBreaks_ = 0;
    }

private:
    GroupState& State() { return stack_.back(); }

    void OpenGroup() {
        // Flushed before the push, while the top state is still the one the text was read under.
        FlushText();
        skip_ = 0;
        // Groups past the limit are counted, so that their closing braces undo the count and do
        // not pop outer groups.
        if (stack_.size() >= kMaxDepth) { ++tooDeep_; return; }  // damaged text: keep the last state
        GroupState child = State();
        child.starred = false;
        child.firstWord = true;
        // With Skip in the nested groups, only the closing brace of the \pict group itself inserts
        // the picture.
        if (child.dest == Dest::Pict) child.dest = Dest::Skip;  // picture properties
        stack_.push_back(child);
    }

    void CloseGroup(int at) {
        FlushText();
        skip_ = 0;
        if (tooDeep_ > 0) { --tooDeep_; return; }
        if (stack_.size() <= 1) return;
        const GroupState closed = stack_.back();
        stack_.pop_back();
        // Catches a font entry that ends at its brace without a semicolon; after a semicolon the
        // name is empty and nothing happens.
        if (closed.dest == Dest::FontTable) CommitFontName();
        if (closed.dest == Dest::Pict && State().dest != Dest::Pict && State().dest != Dest::Skip) {
            // FlushText leaves breaks pending when there is no text, so they are made here to put
            // the picture in its own paragraph. Format() now gives the parent's format, the group
            // being popped.
            FlushBreaks();
            // Kept from its \pict: text before it in the group is the document's, read already.
            InsertPicture(cursor_, "{" + s_.mid(closed.pictStart, at + 1 - closed.pictStart), Format());
        }
    }

    // Reads the control word or symbol at i and returns the index after it.
    int ControlAt(int i) {
        const int n = int(s_.size());
        if (i + 1 >= n) return n;
        const QChar c = s_[i + 1];
        if (c.isLetter() && c.unicode() < 0x80) {
            int j = i + 1;
            while (j < n && s_[j].isLetter() && s_[j].unicode() < 0x80) ++j;
            const QString word = s_.mid(i + 1, j - i - 1);
            int k = j;
            if (k < n && s_[k] == '-') ++k;
            const int digits = k;
            while (k < n && s_[k].isDigit()) ++k;
            bool hasParam = k > digits;
            // The "-" then stays in the text: "\b-x" turns bold on and shows "-x".
            if (!hasParam) k = j;  // a lone "-" is not a parameter
            long long value = hasParam ? s_.mid(j, k - j).toLongLong() : 0;
            value = std::clamp(value, -1000000LL, 1000000LL);  // out of any range used below
            // One space belongs to the control word; a second one is text.
            if (k < n && s_[k] == ' ') ++k;
            // Set before the call, because Word copies it into pictStart.
            wordAt_ = i;
            Word(word, hasParam, int(value));
            return k;
        }
        if (c == '\'') {
            bool ok = false;
            const int byte = s_.mid(i + 2, 2).toInt(&ok, 16);
            // Both digits must be there: \'e9 gives U+00E9. With bad digits nothing is added, yet
            // all four characters are consumed.
            if (ok && i + 3 < n) Char(Windows1252Char(byte));
            return std::min(n, i + 4);
        }
        if (c == '*') {
            State().starred = true;
            return i + 2;
        }
        // A backslash before a line break means \par. For "\r\n" the "\n" left over is ignored by
        // Read.
        if (c == '\r' || c == '\n') {
            Word(QStringLiteral("par"), false, 0);
            return i + 2;
        }
        if (c == '~') Char(QChar(0x00A0));
        else if (c == '_') Char(QChar(0x2011));
        else if (c == '\\' || c == '{' || c == '}') Char(c);
        // \- (optional hyphen), \| and \: are dropped
        return i + 2;
    }

    void Word(const QString& w, bool hasParam, int value) {
        GroupState& st = State();
        const bool first = st.firstWord;
        st.firstWord = false;
        if (w != u"u") skip_ = 0;
        if (st.dest == Dest::Skip) return;
        // A destination name counts only as the first control word of its group.
        if (first) {
            if (w == u"fonttbl") { FlushText(); st.dest = Dest::FontTable; return; }
            // Flushed first, as buffered text still needs the colours that are cleared here.
            if (w == u"colortbl") { FlushText(); st.dest = Dest::ColorTable; colors_.clear(); return; }
            if (w == u"pict") { FlushText(); st.dest = Dest::Pict; st.pictStart = wordAt_; return; }
            // An unknown group marked with \* is dropped; without the mark its text is read as the
            // document's.
            if (SkippedDestination(w) || (st.starred && !ReadThroughStarred(w))) {
                FlushText();
                st.dest = Dest::Skip;
                return;
            }
        }
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || value != 0;
        switch (st.dest) {
        case Dest::FontTable:
            // The next \f also ends an entry that had no semicolon.
            if (w == u"f") { CommitFontName(); fontNumber_ = value; fontName_.clear(); }
            else if (w == u"u") UnicodeChar(value);
            return;
        case Dest::ColorTable:
            if (w == u"red") { red_ = value; colorSet_ = true; }
            else if (w == u"green") { green_ = value; colorSet_ = true; }
            else if (w == u"blue") { blue_ = value; colorSet_ = true; }
            return;
        case Dest::Pict:
        case Dest::Skip:
            return;
        case Dest::Text:
            break;
        }
        // Tables are flattened: cells end in tabs and a row ends as a paragraph.
        if (w == u"par" || w == u"page" || w == u"row") { Paragraph(); return; }
        if (w == u"line") { Char(QChar(kLineSeparator)); return; }
        if (w == u"tab" || w == u"cell") { Char(QChar('\t')); return; }
        if (w == u"u") { UnicodeChar(value); return; }
        if (w == u"uc") { st.uc = std::clamp(value, 0, 10); return; }
        // A font already chosen by \f in this group is kept.
        if (w == u"deff") { defaultFont_ = value; if (st.font < 0) st.font = value; return; }
        if (w == u"pard") { st.align = Qt::AlignLeft; return; }
        if (w == u"ql") { st.align = Qt::AlignLeft; return; }
        if (w == u"qr") { st.align = Qt::AlignRight; return; }
        if (w == u"qc") { st.align = Qt::AlignHCenter; return; }
        if (w == u"qj") { st.align = Qt::AlignJustify; return; }
        static const QHash<QString, char16_t> specials = {
            {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
            {"bullet", 0x2022}, {"endash", 0x2013}, {"emdash", 0x2014}, {"enspace", 0x2002},
            {"emspace", 0x2003}};
        if (const auto it = specials.find(w); it != specials.end()) { Char(QChar(*it)); return; }
        // Character formats: the text before them keeps the old ones.
        FlushText();
        // \plain resets character formats but leaves the alignment, which \pard resets.
        if (w == u"plain") {
            st.font = defaultFont_; st.halfPoints = 24; st.color = 0;
            st.bold = st.italic = st.underline = st.strike = false;
        } else if (w == u"f") st.font = value;
        else if (w == u"fs") { if (value > 0 && value <= 3276) st.halfPoints = value; }
        else if (w == u"b") st.bold = on;
        else if (w == u"i") st.italic = on;
        else if (w == u"ul" || w == u"uld" || w == u"uldb" || w == u"ulw" || w == u"uldash" ||
                 w == u"ulth" || w == u"ulwave")
            st.underline = on;
        else if (w == u"ulnone") st.underline = false;
        else if (w == u"strike" || w == u"striked") st.strike = on;
        else if (w == u"cf") st.color = value;
        // anything else (\rtf1 \ansi \ansicpg \deflang \viewkind \lang ...) changes nothing here
    }

    void UnicodeChar(int value) {
        // Codes above 32767 are written as negative 16-bit numbers: -4064 is 61472, or 0xF020.
        const int code = value < 0 ? value + 65536 : value;
        if (code >= 0 && code < 0xFFFE) Char(QChar(char16_t(code)));
        // Set after Char, which would otherwise skip the character itself.
        skip_ = State().uc;
    }

    // One character of text, typed or escaped; the characters after \u are skipped.
    void Char(QChar c) {
        if (skip_ > 0) { --skip_; return; }
        GroupState& st = State();
        switch (st.dest) {
        case Dest::Text:
            if (c.unicode() < 0x20 && c != '\t') return;
            text_ += c;
            return;
        case Dest::FontTable:
            if (c == ';') CommitFontName();
            else fontName_ += c;
            return;
        case Dest::ColorTable:
            // Each semicolon closes an entry, even an empty one, to keep the indexes in step: in
            // "\colortbl;\red255\green0\blue0;" entry 0 has no colour and \cf1 is red. colorSet_
            // tells an empty entry from black.
            if (c == ';') {
                colors_.push_back(colorSet_ ? QColor(std::clamp(red_, 0, 255), std::clamp(green_, 0, 255),
                                                     std::clamp(blue_, 0, 255))
                                            : QColor());
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        default:
            return;
        }
    }

    void CommitFontName() {
        const QString name = fontName_.trimmed();
        if (fontNumber_ >= 0 && !name.isEmpty()) fonts_.insert(fontNumber_, name);
        // Cleared so that a second commit, at the closing brace, adds nothing.
        fontName_.clear();
    }

    QTextCharFormat Format() const {
        const GroupState& st = stack_.back();
        QTextCharFormat f;
        const int font = st.font >= 0 ? st.font : defaultFont_;
        QString name = fonts_.value(font);
        // A font number missing from the table falls back to the \deff font; if that is missing
        // too, no family is set.
        if (name.isEmpty()) name = fonts_.value(defaultFont_);
        if (!name.isEmpty()) f.setFontFamilies(QStringList{name});
        // Odd sizes keep their half: \fs23 is 11.5 points.
        f.setFontPointSize(st.halfPoints / 2.0);
        f.setFontWeight(st.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(st.italic);
        f.setFontUnderline(st.underline);
        f.setFontStrikeOut(st.strike);
        // Colour 0, an index past the table and an entry without colour all leave the foreground
        // unset.
        if (st.color > 0 && st.color < int(colors_.size()) && colors_[st.color].isValid())
            f.setForeground(colors_[st.color]);
        return f;
    }

    void FlushBreaks() {
        // The new block starts with a blank block format; its alignment is set when its own \par
        // is reached.
        for (; pendingBreaks_ > 0; --pendingBreaks_) cursor_.insertBlock(QTextBlockFormat(), Format());
    }

    void FlushText() {
        if (text_.isEmpty()) return;
        // Breaks go in first, so that the text lands in the new paragraph.
        FlushBreaks();
        cursor_.insertText(text_, Format());
        text_.clear();
    }

    void SetBlockAlign(Qt::Alignment align) {
        QTextBlockFormat bf = cursor_.blockFormat();
        // alignment() reports left for a block that has none set, so the property is checked too
        // and left is stored explicitly.
        if (bf.alignment() == align && bf.hasProperty(QTextFormat::BlockAlignment)) return;
        bf.setAlignment(align);
        cursor_.setBlockFormat(bf);
    }

    void Paragraph() {
        FlushText();
        // Makes the break of the \par before this one, so "a\par\par b" keeps its empty paragraph
        // in the middle.
        FlushBreaks();
        if (cursor_.block().length() == 1) cursor_.setBlockCharFormat(Format());  // an empty line keeps its size
        // The alignment in force at the \par holds for the whole paragraph, even if it was set
        // after the text began.
        SetBlockAlign(State().align);
        pendingBreaks_ = 1;
    }

    // A reference: the source text must outlive the reader.
    const QString& s_;
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    QHash<int, QString> fonts_;
    std::vector<QColor> colors_;
    QString text_;
    QString fontName_;
    int fontNumber_ = -1;
    int defaultFont_ = 0;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    int skip_ = 0;
    int pendingBreaks_ = 0;
    int tooDeep_ = 0;
    int wordAt_ = 0;            // where the control word being read starts
    static constexpr size_t kMaxDepth = 500;
};

// The match is exact and at the very start; a leading space makes the text plain.
bool IsRtf(const QString& text) { return text.startsWith(QLatin1String("{\\rtf")); }

}  // namespace

void ReadRtf(const QString& rtf, QTextDocument& document) {
    document.clear();
    if (!IsRtf(rtf)) {
        QString plain = rtf;
        // The pair is replaced first, or each "\r\n" would become two line breaks.
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
        // Other control characters are dropped, as the rich-text reader drops them.
        plain.removeIf([](QChar c) { return c.unicode() < 0x20 && c != '\t' && c != '\n'; });
        QTextCursor(&document).insertText(plain);
        return;
    }
    RtfReader(rtf, document).Read();
}

// Goes through a throwaway document, so plain text passed in gets the same clean-up of control
// characters as in ReadRtf.
QString RtfPlainText(const QString& rtf) {
    QTextDocument document;
    ReadRtf(rtf, document);
    return DocumentPlainText(document);
}

}  // namespace pf
