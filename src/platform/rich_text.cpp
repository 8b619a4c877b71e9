/*
 * Turns RTF text into a QTextDocument and back, and offers a text edit whose selection and formats
 * are addressed by plain-text offsets. Reading walks the text once with a stack of group states,
 * holding characters and the latest paragraph break until something forces them into the document.
 * Writing makes two passes, one to collect fonts and colours and one to emit the differences
 * between runs. Pictures carry their RTF source as a format property, which links the reader, the
 * paste code and the writer.
 */
#include "platform/rich_text.h"

#include "core/text_codec.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>
#include <cmath>
#include <vector>

namespace pf {

namespace {

// The RTF text of a picture as it was read, written back unchanged.
constexpr int kRawPictProperty = QTextFormat::UserProperty + 1;
// Qt puts this character in a block's text where an inline picture stands, so the plain-text
// functions leave it out and count it as zero wide.
constexpr char16_t kObjectChar = 0xFFFC;
// Qt's line break inside a paragraph; it matches \line in RTF and a CR LF pair in plain text.
constexpr char16_t kLineSeparator = 0x2028;

// One resolver serves all boxes. It starts out empty, so callers test it before calling it.
FontResolver& Resolver() {
    static FontResolver resolver;
    return resolver;
}

// Red sits in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is
// not kept.
int32_t ColorNumber(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor FromColorNumber(int32_t n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }

QChar Windows1252Char(int byte) {
    return DecodeWindows1252(QByteArray(1, char(byte))).at(0);
}

// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int Windows1252Byte(QChar c) {
    const char16_t u = c.unicode();
    // ASCII and 0xA0 to 0xFF have the same numbers in Unicode and in the code page; the bytes
    // between them need the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    // Built once by decoding the bytes 0x80 to 0x9F, so that encoding agrees with the decoder. The
    // euro sign U+20AC, for example, is found under byte 0x80.
    static const QHash<char16_t, int> high = [] {
        QHash<char16_t, int> map;
        for (int b = 0x80; b <= 0x9F; ++b) {
            const char16_t decoded = Windows1252Char(b).unicode();
            if (decoded != b) map.insert(decoded, b);  // unassigned bytes stay out
        }
        return map;
    }();
    return high.value(u, -1);
}

// Each picture needs a name of its own, because a second resource added under the same URL would
// replace the first and change the picture already shown.
QUrl NewPictureUrl() {
    static std::atomic<int> counter{0};
    return QUrl(QStringLiteral("rtfpict:%1").arg(++counter));
}

// ---------------------------------------------------------------- pictures

struct Picture {
    QString kind;  // "pngblip", "jpegblip", "wmetafile", "emfblip", "dibitmap", ...
    // The goal sizes are in twips, with 0 for not given, and the scales are in percent.
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray data;
};

// Reads the control words and hex data at the first level of a {\pict ...} group.
Picture ParsePict(const QString& raw) {
    Picture pict;
    QByteArray hex;
    int depth = 0;
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == '{') { ++depth; continue; }
        if (c == '}') { --depth; continue; }
        // Text in nested groups, such as a picture's identifier, may look like hex digits and
        // would corrupt the image data if it were collected.
        if (depth != 1) continue;
        if (c == '\\' && i + 1 < raw.size() && raw[i + 1].isLetter()) {
            int j = i + 1;
            while (j < raw.size() && raw[j].isLetter()) ++j;
            const QString word = raw.mid(i + 1, j - i - 1);
            int k = j;
            if (k < raw.size() && raw[k] == '-') ++k;
            while (k < raw.size() && raw[k].isDigit()) ++k;
            const int value = raw.mid(j, k - j).toInt();
            if (word == u"picw") pict.picw = value;
            else if (word == u"pich") pict.pich = value;
            else if (word == u"picwgoal") pict.goalw = value;
            else if (word == u"pichgoal") pict.goalh = value;
            else if (word == u"picscalex") pict.scalex = value;
            else if (word == u"picscaley") pict.scaley = value;
            else if (word.endsWith(u"blip") || word == u"wmetafile" || word == u"dibitmap" ||
                     word == u"wbitmap" || word == u"macpict")
                pict.kind = word;
            // The loop adds one to i, so it stops on the delimiting space, which is then passed
            // over, or just before the next character, which may already be a hex digit.
            i = (k < raw.size() && raw[k] == ' ') ? k : k - 1;
        } else if (c == '\\') {
            ++i;  // a control symbol
        } else if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            hex.append(char(c.unicode()));
        }
    }
    // QByteArray::fromHex pairs digits from the end, so an odd count would shift all the bytes:
    // 89504 would become 08 95 04. Without the last digit it is 89 50.
    if (hex.size() % 2) hex.chop(1);
    pict.data = QByteArray::fromHex(hex);
    return pict;
}

// The size shown on screen, in pixels (15 twips a pixel).
QSizeF PictureDisplaySize(const Picture& pict, const QImage& image) {
    // The goal size wins over the decoded image's own size, and the scale applies to either. A
    // goal width of 1500 twips at 50 percent gives 1500 / 15 = 100, then 50 pixels.
    double w = pict.goalw > 0 ? pict.goalw / 15.0 : image.width();
    double h = pict.goalh > 0 ? pict.goalh / 15.0 : image.height();
    if (w <= 0) w = 32;
    if (h <= 0) h = 32;
    w *= (pict.scalex > 0 ? pict.scalex : 100) / 100.0;
    h *= (pict.scaley > 0 ? pict.scaley : 100) / 100.0;
    // At least one pixel each way, so that a tiny goal or scale cannot make the picture vanish.
    return {std::max(1.0, w), std::max(1.0, h)};
}

QImage PictureImage(const Picture& pict) {
    QImage image;
    // fromData returns a null image for data it cannot decode, so a damaged PNG or JPEG also ends
    // as the grey box below.
    if (pict.kind == u"pngblip" || pict.kind == u"jpegblip") image = QImage::fromData(pict.data);
    if (!image.isNull()) return image;
    // A metafile or a device bitmap: a grey box keeps the place and the size.
    image = QImage(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // With a one-pixel pen the outline covers pixels 0 to 15, the full edge of the 16 by 16 image.
    painter.drawRect(0, 0, 15, 15);
    return image;
}

void InsertPicture(QTextCursor& cursor, const QString& raw, const QTextCharFormat& around) {
    const Picture pict = ParsePict(raw);
    const QImage image = PictureImage(pict);
    const QSizeF size = PictureDisplaySize(pict, image);
    const QUrl url = NewPictureUrl();
    cursor.document()->addResource(QTextDocument::ImageResource, url, image);
    QTextImageFormat format;
    // The surrounding character format goes in first, so that the picture keeps the font and
    // colour of its run and the picture properties are then set on top.
    format.merge(around);
    format.setName(url.toString());
    format.setWidth(size.width());
    format.setHeight(size.height());
    // The raw group travels with the format, and PictureText writes it back in preference to the
    // decoded image, so formats that are shown as a grey box survive a save.
    format.setProperty(kRawPictProperty, raw);
    cursor.insertImage(format);
}

// A picture pasted or inserted by the program: written as PNG.
QString PngPictText(const QImage& image, const QSizeF& shown) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray hex = png.toHex();
    // picw and pich are in pixels, the goals in twips: a picture shown 100 pixels wide gets
    // \picwgoal1500, which PictureDisplaySize turns back into 100.
    QString text = QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n")
                       .arg(image.width())
                       .arg(image.height())
                       .arg(qRound(shown.width() * 15))
                       .arg(qRound(shown.height() * 15));
    // Lines of 128 digits hold 64 bytes each. The breaks between them are harmless, as ParsePict
    // collects letters and digits only.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        text += QString::fromLatin1(hex.mid(i, 128));
        text += QStringLiteral("\r\n");
    }
    text += '}';
    return text;
}

// ---------------------------------------------------------------- reader

enum class Dest { Text, Skip, FontTable, ColorTable, Pict };

// The state of one RTF group. OpenGroup copies it for the child and CloseGroup drops the copy,
// which is how a format set inside braces ends with them.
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
    // nonshppict belongs here because it repeats, for older readers, the picture already given in
    // shppict; reading both would insert the picture twice.
    static const QStringList words = {
        "info", "stylesheet", "filetbl", "revtbl", "listtable", "listoverridetable",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
        "footnote", "annotation", "nonshppict", "pgdsctbl", "xe", "tc", "txe", "fldinst",
        "themedata", "colorschememapping", "latentstyles", "datastore", "objdata"};
    return words.contains(word);
}

// Destinations under \* that we read through (their text is the document's).
bool ReadThroughStarred(const QString& word) {
    return word == u"shppict";
}

// Reads one RTF text into one document. Characters gather in text_ and are inserted with the
// format in force at that time, so any change of format, group or destination has to flush them
// first. A paragraph break is held back in pendingBreaks_ until something follows it.
class RtfReader {
public:
    RtfReader(const QString& rtf, QTextDocument& document)
        : s_(rtf), doc_(document), cursor_(&document) {}

    void Read() {
        // The base state lies below the outer group, so State() is valid even before the first
        // brace and after a surplus closing one.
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
                // Back at the base state, the outer group has closed, and anything after it is
                // ignored.
                if (stack_.size() == 1) break;  // the rich text ends with its outer group
            } else if (c == '\\') {
                i = ControlAt(i);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                Char(c);
                ++i;
            }
        }
        // Input that stops without its closing brace can still have text waiting here.
        FlushText();
        // The last paragraph mark ends the text: a rich text box always has one.
        if (pendingBreaks_ == 0) SetBlockAlign(State().align);
        pendingBreaks_ = 0;
    }

private:
    GroupState& State() { return stack_.back(); }

    void OpenGroup() {
        FlushText();
        skip_ = 0;
        // Beyond the limit the braces are only counted, so that CloseGroup can match them up
        // without popping states that were not pushed.
        if (stack_.size() >= kMaxDepth) { ++tooDeep_; return; }  // damaged text: keep the last state
        GroupState child = State();
        child.starred = false;
        child.firstWord = true;
        if (child.dest == Dest::Pict) child.dest = Dest::Skip;  // picture properties
        stack_.push_back(child);
    }

    void CloseGroup(int at) {
        // The flush comes before the pop, since the waiting text belongs to the closing group and
        // must take its format.
        FlushText();
        skip_ = 0;
        if (tooDeep_ > 0) { --tooDeep_; return; }
        if (stack_.size() <= 1) return;
        const GroupState closed = stack_.back();
        stack_.pop_back();
        // Catches a font name that ended with the brace and had no semicolon.
        if (closed.dest == Dest::FontTable) CommitFontName();
        // A picture inside a skipped destination, such as nonshppict, is not inserted.
        if (closed.dest == Dest::Pict && State().dest != Dest::Pict && State().dest != Dest::Skip) {
            // A picture does not pass through text_, so the break held before it must be inserted
            // here, or the picture would land at the end of the previous paragraph.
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
            // The number may follow the word directly, with a minus sign. For "\fs24 Text" the
            // word is fs, the value 24, one space is taken as the delimiter, and the index
            // returned is that of the T.
            int k = j;
            if (k < n && s_[k] == '-') ++k;
            const int digits = k;
            while (k < n && s_[k].isDigit()) ++k;
            bool hasParam = k > digits;
            if (!hasParam) k = j;  // a lone "-" is not a parameter
            long long value = hasParam ? s_.mid(j, k - j).toLongLong() : 0;
            value = std::clamp(value, -1000000LL, 1000000LL);  // out of any range used below
            if (k < n && s_[k] == ' ') ++k;
            // Word needs this when the control word is \pict, to mark where the picture's source
            // begins.
            wordAt_ = i;
            Word(word, hasParam, int(value));
            return k;
        }
        if (c == '\'') {
            bool ok = false;
            const int byte = s_.mid(i + 2, 2).toInt(&ok, 16);
            // Both digits must be present: \'e9 gives the character of byte 0xE9. Bad digits give
            // no character, but all four positions are still stepped over.
            if (ok && i + 3 < n) Char(Windows1252Char(byte));
            return std::min(n, i + 4);
        }
        if (c == '*') {
            // firstWord stays set, because the word after \* is the one that names the
            // destination.
            State().starred = true;
            return i + 2;
        }
        if (c == '\r' || c == '\n') {
            // A backslash before a line end means the same as \par.
            Word(QStringLiteral("par"), false, 0);
            return i + 2;
        }
        if (c == '~') Char(QChar(0x00A0));
        else if (c == '_') Char(QChar(0x2011));
        else if (c == '\\' || c == '{' || c == '}') Char(c);
        // \- (optional hyphen), \| and \: are dropped
        return i + 2;
    }

    // Acts on one control word according to the destination of its group. Destinations are
    // recognised only as the first control word of a group; after that, table words go to the
    // reader's tables and the rest change paragraphs or the group's character format.
    void Word(const QString& w, bool hasParam, int value) {
        GroupState& st = State();
        const bool first = st.firstWord;
        st.firstWord = false;
        if (w != u"u") skip_ = 0;
        if (st.dest == Dest::Skip) return;
        if (first) {
            if (w == u"fonttbl") { FlushText(); st.dest = Dest::FontTable; return; }
            if (w == u"colortbl") { FlushText(); st.dest = Dest::ColorTable; colors_.clear(); return; }
            if (w == u"pict") { FlushText(); st.dest = Dest::Pict; st.pictStart = wordAt_; return; }
            // \* marks a destination that a reader may ignore when it does not know it, so the
            // whole group is skipped unless its text is wanted.
            if (SkippedDestination(w) || (st.starred && !ReadThroughStarred(w))) {
                FlushText();
                st.dest = Dest::Skip;
                return;
            }
        }
        // A toggle without a number switches on, and with 0 it switches off: \b and \b1 start
        // bold, \b0 ends it.
        const bool on = !hasParam || value != 0;
        switch (st.dest) {
        case Dest::FontTable:
            // \f starts the next table entry, so the name gathered so far is stored under the old
            // number before that number changes.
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
        // Tables are flattened: a row end becomes a paragraph, and the \cell word below becomes a
        // tab.
        if (w == u"par" || w == u"page" || w == u"row") { Paragraph(); return; }
        if (w == u"line") { Char(QChar(kLineSeparator)); return; }
        if (w == u"tab" || w == u"cell") { Char(QChar('\t')); return; }
        if (w == u"u") { UnicodeChar(value); return; }
        if (w == u"uc") { st.uc = std::clamp(value, 0, 10); return; }
        // The default font also becomes the group's font if none is set yet, and groups opened
        // later inherit it.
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
        // \plain resets the character format but leaves the alignment, which belongs to \pard. In
        // the chain below, \fs accepts 1 to 3276 half-points, up to 1638 points, and other sizes
        // leave the old one standing.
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
        const int code = value < 0 ? value + 65536 : value;
        if (code >= 0 && code < 0xFFFE) Char(QChar(char16_t(code)));
        // Set after Char has run, since Char would otherwise count this very character as one of
        // the fallbacks and drop it.
        skip_ = State().uc;
    }

    // One character of text, typed or escaped; the characters after \u are skipped.
    void Char(QChar c) {
        if (skip_ > 0) { --skip_; return; }
        GroupState& st = State();
        switch (st.dest) {
        case Dest::Text:
            // Tabs pass; other control characters have no place in the document's text.
            if (c.unicode() < 0x20 && c != '\t') return;
            text_ += c;
            return;
        case Dest::FontTable:
            if (c == ';') CommitFontName();
            else fontName_ += c;
            return;
        case Dest::ColorTable:
            // Entries are numbered by their semicolons. In "{\colortbl ;\red255\green0\blue0;}"
            // the first one stores an invalid colour as entry 0, the automatic colour, and the
            // second stores red as entry 1, which \cf1 selects.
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
        // Calling this twice is harmless: after a semicolon the name is empty, so the closing
        // brace adds nothing. The number is -1 until the first \f, and a name before it is
        // dropped.
        if (fontNumber_ >= 0 && !name.isEmpty()) fonts_.insert(fontNumber_, name);
        fontName_.clear();
    }

    QTextCharFormat Format() const {
        const GroupState& st = stack_.back();
        QTextCharFormat f;
        // Falls back in steps: the group's font, then the \deff font, also when the number is not
        // in the table, then no family at all, which leaves the document's default font.
        const int font = st.font >= 0 ? st.font : defaultFont_;
        QString name = fonts_.value(font);
        if (name.isEmpty()) name = fonts_.value(defaultFont_);
        if (!name.isEmpty()) f.setFontFamilies(QStringList{name});
        f.setFontPointSize(st.halfPoints / 2.0);
        f.setFontWeight(st.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(st.italic);
        f.setFontUnderline(st.underline);
        f.setFontStrikeOut(st.strike);
        // Entry 0, a number beyond the table and an invalid colour all leave the foreground unset,
        // so the text takes the automatic colour.
        if (st.color > 0 && st.color < int(colors_.size()) && colors_[st.color].isValid())
            f.setForeground(colors_[st.color]);
        return f;
    }

    void FlushBreaks() {
        // A fresh block format keeps the new paragraph from inheriting the alignment of the one
        // before.
        for (; pendingBreaks_ > 0; --pendingBreaks_) cursor_.insertBlock(QTextBlockFormat(), Format());
    }

    void FlushText() {
        if (text_.isEmpty()) return;
        // The held break goes in first, so that the text starts the new paragraph instead of
        // extending the old one.
        FlushBreaks();
        cursor_.insertText(text_, Format());
        text_.clear();
    }

    void SetBlockAlign(Qt::Alignment align) {
        QTextBlockFormat bf = cursor_.blockFormat();
        // An unset alignment also reads as left, so the property itself is checked and left is
        // still written explicitly the first time.
        if (bf.alignment() == align && bf.hasProperty(QTextFormat::BlockAlignment)) return;
        bf.setAlignment(align);
        cursor_.setBlockFormat(bf);
    }

    // Ends the current paragraph. The earlier break must be inserted before the alignment is set,
    // or an empty paragraph would restyle the one above it. For "a\par\par b" the first \par
    // leaves a break waiting, the second inserts it and makes the empty line, and b then starts
    // the third paragraph.
    void Paragraph() {
        FlushText();
        FlushBreaks();
        if (cursor_.block().length() == 1) cursor_.setBlockCharFormat(Format());  // an empty line keeps its size
        SetBlockAlign(State().align);
        pendingBreaks_ = 1;
    }

    // Held by reference, so the RTF text must outlive the reader.
    const QString& s_;
    QTextDocument& doc_;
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
    // Breaks read but not yet inserted; one left over at the end is discarded.
    int pendingBreaks_ = 0;
    // Opening braces beyond kMaxDepth that still await their closing ones.
    int tooDeep_ = 0;
    int wordAt_ = 0;            // where the control word being read starts
    static constexpr size_t kMaxDepth = 500;
};

// The test is exact and looks at the very start, so text with a space before the brace is taken as
// plain text.
bool IsRtf(const QString& text) { return text.startsWith(QLatin1String("{\\rtf")); }

// ---------------------------------------------------------------- writer

QString FontNameOf(const QTextCharFormat& f, const QTextDocument& doc) {
    // The first family is the stored name. A substitute added by ResolveFonts or SetSelFontName
    // comes second and so is not written to the RTF.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    const QString family = f.stringProperty(QTextFormat::FontFamily);  // set by pasted text
    if (!family.isEmpty()) return family;
    return doc.defaultFont().family();
}

double PointSizeOf(const QTextCharFormat& f, const QTextDocument& doc) {
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) return f.fontPointSize();
    const double def = doc.defaultFont().pointSizeF();
    // A font sized in pixels reports -1 points, hence the fallback of 10.
    return def > 0 ? def : 10.0;
}

bool BoldOf(const QTextCharFormat& f, const QTextDocument& doc) {
    // Weights above medium count as bold, so demi-bold text is written with \b as well.
    if (f.hasProperty(QTextFormat::FontWeight)) return f.fontWeight() > QFont::Medium;
    return doc.defaultFont().bold();
}

std::optional<QColor> ColorOf(const QTextCharFormat& f) {
    // No brush means the automatic colour, which is kept apart from an explicit black.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        return f.foreground().color();
    return std::nullopt;
}

// 0 left, 1 right, 2 centre (the box's alignment numbers), 3 justified.
int AlignmentCode(Qt::Alignment a) {
    // WriteRtf uses the result as an index into its table of paragraph words, so the numbers and
    // that table must stay in step.
    if (a & Qt::AlignHCenter) return 2;
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignJustify) return 3;
    return 0;
}

// What the last written control words left in force. Font and size start at -1 so that the first
// run states them; the other fields start at the RTF defaults and need no word until they change.
struct RunState {
    int font = -1, halfPoints = -1, color = 0;
    bool bold = false, italic = false, underline = false, strike = false;
};

void AppendText(QString& out, const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') { out += '\\'; out += c; }
        else if (u == '\t') out += QStringLiteral("\\tab ");
        else if (u == kLineSeparator) out += QStringLiteral("\\line ");
        else if (u == kObjectChar) continue;
        else if (u < 0x20) continue;
        else if (u < 0x80) out += c;
        else if (const int b = Windows1252Byte(c); b >= 0)
            out += QStringLiteral("\\'%1").arg(b, 2, 16, QChar('0'));
        else
            out += QStringLiteral("\\u%1?").arg(int(int16_t(u)));
    }
}

QString PictureText(const QTextImageFormat& image, const QTextDocument& doc) {
    // The stored source comes first, then the document's resource, then a file of that name. If
    // none gives an image, an empty text is returned and the picture is left out.
    const QString raw = image.property(kRawPictProperty).toString();
    if (!raw.isEmpty()) return raw;
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
    QImage picture = resource.value<QImage>();
    if (picture.isNull()) picture = QImage(image.name());  // an image file named by a pasted page
    if (picture.isNull()) return QString();
    // A width or height that is not set takes the picture's own.
    const QSizeF shown(image.width() > 0 ? image.width() : picture.width(),
                       image.height() > 0 ? image.height() : picture.height());
    return PngPictText(picture, shown);
}

}  // namespace

void SetRichTextFontResolver(FontResolver resolver) { Resolver() = std::move(resolver); }

void ReadRtf(const QString& rtf, QTextDocument& document) {
    document.clear();
    if (!IsRtf(rtf)) {
        QString plain = rtf;
        // The pairs go first; otherwise each CR LF would become two line breaks.
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
        // Other control characters are dropped, as the rich-text reader drops them.
        plain.removeIf([](QChar c) { return c.unicode() < 0x20 && c != '\t' && c != '\n'; });
        QTextCursor(&document).insertText(plain);
        return;
    }
    RtfReader(rtf, document).Read();
}

// Writes the document as one RTF group. The tables are collected before any text is written
// because runs refer to fonts and colours by number.
QString WriteRtf(const QTextDocument& document) {
    // The tables first: fonts and colours in the order the text uses them.
    QStringList fonts;
    std::vector<QColor> colors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!fonts.contains(FontNameOf(f, document))) fonts << FontNameOf(f, document);
            if (const auto c = ColorOf(f); c && std::find(colors.begin(), colors.end(), *c) == colors.end())
                colors.push_back(*c);
        }
    // A document without any text still needs an entry for \f0 and \deff0.
    if (fonts.isEmpty()) fonts << FontNameOf(document.begin().charFormat(), document);

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i) {
        out += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
        AppendText(out, fonts[i]);
        out += QStringLiteral(";}");
    }
    out += QStringLiteral("}\r\n");
    if (!colors.empty()) {
        // The empty first entry is the automatic colour, so real colours count from 1.
        out += QStringLiteral("{\\colortbl ;");
        for (const QColor& c : colors)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        out += QStringLiteral("}\r\n");
    }
    out += QStringLiteral("\\viewkind4\\uc1");

    RunState state;
    int lastAlign = -1;
    QString controls;  // control words waiting for the text they apply to
    auto flushControls = [&] {
        if (controls.isEmpty()) return;
        // The space ends the last control word and is swallowed on reading. Without it, \b before
        // "old" would read as \bold.
        out += controls + ' ';
        controls.clear();
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int align = AlignmentCode(block.blockFormat().alignment());
        // Alignment carries over from paragraph to paragraph in RTF, so it is written on a change.
        // \pard alone means left, and the others follow it to clear the old one.
        if (align != lastAlign) {
            static const char* const words[] = {"\\pard", "\\pard\\qr", "\\pard\\qc", "\\pard\\qj"};
            controls += QLatin1String(words[align]);
            lastAlign = align;
        }
        // Queues only the words in which this run differs from the last one: a run that is bold
        // and otherwise the same adds just \b.
        auto formatRun = [&](const QTextCharFormat& f) {
            RunState want;
            want.font = int(fonts.indexOf(FontNameOf(f, document)));
            // RTF sizes are in half-points, so 10.5 points is written as 21.
            want.halfPoints = int(std::nearbyint(PointSizeOf(f, document) * 2));
            const auto color = ColorOf(f);
            want.color = color ? int(std::find(colors.begin(), colors.end(), *color) - colors.begin()) + 1 : 0;
            want.bold = BoldOf(f, document);
            want.italic = f.fontItalic();
            want.underline = f.fontUnderline();
            want.strike = f.fontStrikeOut();
            QString words;
            if (want.color != state.color) words += QStringLiteral("\\cf%1").arg(want.color);
            if (want.bold != state.bold) words += want.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0");
            if (want.italic != state.italic) words += want.italic ? QStringLiteral("\\i") : QStringLiteral("\\i0");
            if (want.underline != state.underline)
                words += want.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
            if (want.strike != state.strike)
                words += want.strike ? QStringLiteral("\\strike") : QStringLiteral("\\strike0");
            if (want.font != state.font) words += QStringLiteral("\\f%1").arg(want.font);
            if (want.halfPoints != state.halfPoints) words += QStringLiteral("\\fs%1").arg(want.halfPoints);
            controls += words;
            state = want;
        };
        bool any = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            formatRun(f);
            any = true;
            if (f.isImageFormat()) {
                // No space is needed, as the picture's opening brace ends the last control word.
                out += controls;
                controls.clear();
                // Neighbouring pictures with an identical format share one fragment, each taking
                // one character of it.
                for (int k = 0; k < fragment.length(); ++k) out += PictureText(f.toImageFormat(), document);
                continue;
            }
            flushControls();
            AppendText(out, fragment.text());
        }
        // An empty paragraph has no fragments, so its own character format is written to keep the
        // height of the line.
        if (!any) formatRun(block.charFormat());
        out += controls;
        controls.clear();
        // The last paragraph gets a \par too. The reader discards the final break, so two
        // paragraphs give two \par words and come back as two.
        out += QStringLiteral("\\par\r\n");
    }
    out += '}';
    return out;
}

QString DocumentPlainText(const QTextDocument& document) {
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Breaks stand between paragraphs, with none after the last.
        if (block != document.begin()) out += QStringLiteral("\r\n");
        for (const QChar c : block.text()) {
            if (c == QChar(kLineSeparator)) out += QStringLiteral("\r\n");
            else if (c != QChar(kObjectChar)) out += c;
        }
    }
    return out;
}

QString RtfPlainText(const QString& rtf) {
    QTextDocument document;
    ReadRtf(rtf, document);
    return DocumentPlainText(document);
}

// ---------------------------------------------------------------- the box

namespace {

// Width in Text() of one character of the document.
int TextWidth(QChar c) {
    // These widths must match what DocumentPlainText writes, or SelStart and SelLength would drift
    // away from Text().
    if (c == QChar(kLineSeparator) || c == QChar::ParagraphSeparator) return 2;
    if (c == QChar(kObjectChar)) return 0;
    return 1;
}

// Turns a document position into an offset in Text(). With the paragraphs "ab" and "c", position
// 3, before the c, gives 2 + 2 = 4.
int ToTextOffset(const QTextDocument& doc, int position) {
    int offset = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int start = block.position();
        if (position <= start + text.size()) {
            for (int k = 0; k < position - start; ++k) offset += TextWidth(text[k]);
            return offset;
        }
        for (const QChar c : text) offset += TextWidth(c);
        offset += 2;  // the paragraph break
    }
    return offset;
}

// The reverse of ToTextOffset. With "ab" and "c", offset 4 gives position 3, and offset 3, inside
// the CR LF pair, is moved on to 3 as well. An offset just before a picture lands in front of it,
// and one past the end gives the last position.
int ToPosition(const QTextDocument& doc, int textOffset) {
    int offset = 0;
    int last = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int k = 0; k < text.size(); ++k) {
            if (offset >= textOffset) return block.position() + k;
            offset += TextWidth(text[k]);
        }
        last = block.position() + int(text.size());
        if (offset >= textOffset) return last;
        offset += 2;
    }
    return last;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    setContextMenuPolicy(Qt::PreventContextMenu);  // the program shows its own menu on MouseDown
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    document()->setDefaultFont(font);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // filling_ holds back Change while SetTextRTF loads a text, so that loading does not look
        // like an edit. SelChange is not held back.
        if (!filling_) emit Change();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::SelChange);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::SelChange);
}

QString RichTextBox::TextRTF() const { return WriteRtf(*document()); }

void RichTextBox::SetTextRTF(const QString& rtf) {
    filling_ = true;
    // Switching undo off also empties its history, so the user cannot step back into the text
    // shown before.
    document()->setUndoRedoEnabled(false);
    ReadRtf(rtf, *document());
    // Still under filling_, because adding fallback fonts changes the document too.
    ResolveFonts();
    document()->setUndoRedoEnabled(true);
    QTextCursor start(document());
    setTextCursor(start);
    filling_ = false;
}

QString RichTextBox::Text() const { return DocumentPlainText(*document()); }

// Replaces the text as an ordinary edit: unlike SetTextRTF, it lets Change fire and can be undone.
void RichTextBox::SetText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(plain);
}

void RichTextBox::SetLocked(bool locked) {
    // setReadOnly sets interaction flags of its own, so the flags below must come after it.
    setReadOnly(locked);
    // A locked box still shows its caret and lets the user select and copy.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

void RichTextBox::SetBackColor(int32_t color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, FromColorNumber(color));
    setPalette(p);
}

int32_t RichTextBox::BackColor() const { return ColorNumber(palette().color(QPalette::Base)); }

int RichTextBox::SelStart() const { return ToTextOffset(*document(), textCursor().selectionStart()); }

// Collapses the selection to a caret, so a caller sets the start first and the length afterwards.
void RichTextBox::SetSelStart(int start) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(ToPosition(*document(), std::max(0, start)));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const {
    const QTextCursor cursor = textCursor();
    // Both ends are converted, not subtracted as positions: a selection across a paragraph break
    // counts two for it, and a picture counts nothing.
    return ToTextOffset(*document(), cursor.selectionEnd()) - ToTextOffset(*document(), cursor.selectionStart());
}

void RichTextBox::SetSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // The length is in characters of Text(), so it is added on that scale and then turned back
    // into a position; a length past the end stops there.
    const int end = ToPosition(*document(), ToTextOffset(*document(), start) + std::max(0, length));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const {
    // Qt marks a paragraph break in selected text with U+2029, which becomes CR LF below like a
    // line break.
    QString text = textCursor().selectedText();
    QString out;
    for (const QChar c : text) {
        if (c == QChar(kLineSeparator) || c == QChar::ParagraphSeparator) out += QStringLiteral("\r\n");
        else if (c != QChar(kObjectChar)) out += c;
    }
    return out;
}

void RichTextBox::SetSelText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    QTextCursor cursor = textCursor();
    // Replaces the selection if there is one; the caret ends up behind the new text.
    cursor.insertText(plain);
    setTextCursor(cursor);
}

template <class T, class Get>
std::optional<T> RichTextBox::Uniform(Get get) const {
    const QTextCursor cursor = textCursor();
    // Without a selection the answer is the format that the next typed character would get.
    if (!cursor.hasSelection()) return get(currentCharFormat());
    const int from = cursor.selectionStart(), to = cursor.selectionEnd();
    std::optional<T> value;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments that merely touch the selection's edge are not part of it.
            if (fragment.position() + fragment.length() <= from || fragment.position() >= to) continue;
            const T v = get(fragment.charFormat());
            // The first difference settles it: an empty result tells the caller that the selection
            // is mixed.
            if (value && !(*value == v)) return std::nullopt;
            value = v;
        }
    // A selection that covers nothing but paragraph breaks has no fragments to ask.
    if (!value) return get(currentCharFormat());
    return value;
}

std::optional<bool> RichTextBox::SelBold() const {
    return Uniform<bool>([this](const QTextCharFormat& f) { return BoldOf(f, *document()); });
}
std::optional<bool> RichTextBox::SelItalic() const {
    return Uniform<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}
std::optional<bool> RichTextBox::SelUnderline() const {
    return Uniform<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}
std::optional<bool> RichTextBox::SelStrikeThru() const {
    return Uniform<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}
std::optional<int32_t> RichTextBox::SelColor() const {
    return Uniform<int32_t>([](const QTextCharFormat& f) {
        const auto c = ColorOf(f);
        // The automatic colour is reported as 0, the same as black.
        return c ? ColorNumber(*c) : 0;
    });
}
std::optional<QString> RichTextBox::SelFontName() const {
    return Uniform<QString>([this](const QTextCharFormat& f) { return FontNameOf(f, *document()); });
}
std::optional<double> RichTextBox::SelFontSize() const {
    return Uniform<double>([this](const QTextCharFormat& f) { return PointSizeOf(f, *document()); });
}

std::optional<int> RichTextBox::SelAlignment() const {
    const QTextCursor cursor = textCursor();
    std::optional<int> value;
    // The paragraph holding the end of the selection counts too, even when the selection stops at
    // its very start.
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document()->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        const int code = AlignmentCode(block.blockFormat().alignment());
        const int v = code == 3 ? 0 : code;  // justified shows as left
        if (value && *value != v) return std::nullopt;
        value = v;
        if (block == last) break;
    }
    return value;
}

// Changes just the properties set in the given format, which is why each setter below starts from
// an empty one. Without a selection it applies to the text typed next.
void RichTextBox::MergeSel(const QTextCharFormat& format) { mergeCurrentCharFormat(format); }

void RichTextBox::SetSelBold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    MergeSel(f);
}
void RichTextBox::SetSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    MergeSel(f);
}
void RichTextBox::SetSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    MergeSel(f);
}
void RichTextBox::SetSelStrikeThru(bool on) {
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    MergeSel(f);
}
void RichTextBox::SetSelColor(int32_t color) {
    QTextCharFormat f;
    f.setForeground(FromColorNumber(color));
    MergeSel(f);
}

void RichTextBox::SetSelFontName(const QString& name) {
    QStringList families{name};
    if (Resolver()) {
        // The chosen name stays first so that it is the one saved; the installed face is added
        // behind it for display, and only when it differs.
        const QString shown = Resolver()(name);
        if (!shown.isEmpty() && shown.compare(name, Qt::CaseInsensitive) != 0) families << shown;
    }
    QTextCharFormat f;
    f.setFontFamilies(families);
    MergeSel(f);
}

void RichTextBox::SetSelFontSize(double points) {
    // Written this way round, the test also refuses a size that is not a number.
    if (!(points > 0)) return;
    QTextCharFormat f;
    // 1638 points are 3276 half-points, the largest size the reader accepts.
    f.setFontPointSize(std::min(points, 1638.0));
    MergeSel(f);
}

void RichTextBox::SetSelAlignment(int alignment) {
    // Numbers other than 1 and 2 give left.
    setAlignment(alignment == 2 ? Qt::AlignHCenter : alignment == 1 ? Qt::AlignRight : Qt::AlignLeft);
}

// Each stored font name gets the installed face that shows it as a fallback.
void RichTextBox::ResolveFonts() {
    if (!Resolver()) return;
    struct Run { int from, to; QString name, shown; };
    std::vector<Run> runs;  // gathered first: merging formats joins fragments
    QHash<QString, QString> resolved;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString name = FontNameOf(fragment.charFormat(), *document());
            // The resolver is asked once per font name, however many runs use it.
            if (!resolved.contains(name)) resolved.insert(name, Resolver()(name));
            const QString shown = resolved.value(name);
            if (shown.isEmpty() || shown.compare(name, Qt::CaseInsensitive) == 0) continue;
            runs.push_back({fragment.position(), fragment.position() + fragment.length(), name, shown});
        }
    // Merging a format does not change the text's length, so the positions gathered above stay
    // valid from run to run.
    for (const Run& run : runs) {
        QTextCursor cursor(document());
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontFamilies(QStringList{run.name, run.shown});
        cursor.mergeCharFormat(f);
    }
}

void RichTextBox::FormatRange(QPainter& painter, const QRectF& rect) const {
    // Works on a copy, so that the width and margin set for the painter do not disturb the text on
    // screen.
    std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setTextWidth(rect.width());
    copy->setDocumentMargin(0);
    // Only whole lines are drawn: the first line that does not fit ends the text.
    double bottom = 0;
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        // Asking for the rectangle first makes the layout reach this block, so that its lines
        // exist when they are counted below.
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        bool fits = true;
        for (int k = 0; k < lines->lineCount() && fits; ++k) {
            const QTextLine line = lines->lineAt(k);
            const double end = top + line.y() + line.height();
            if (end > rect.height() + 0.5) fits = false;
            else bottom = end;
        }
        if (!fits) break;
    }
    painter.save();
    painter.translate(rect.topLeft());
    copy->drawContents(&painter, QRectF(0, 0, rect.width(), bottom));
    painter.restore();
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    // Closing the box's own menu gives the focus back; that is not a new focus.
    if (event->reason() != Qt::PopupFocusReason) emit GotFocus();
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // The signal goes out before the box handles the key. Keys that produce no text, such as the
    // arrows, send nothing.
    if (event->key() == Qt::Key_Escape) emit KeyPress(27);
    else if (text.size() == 1) emit KeyPress(text[0].unicode());
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
    // Buttons are numbered 1 left, 2 right and 4 middle. The modifiers are added as bits, Shift 1,
    // Ctrl 2 and Alt 4, so Shift with Ctrl gives 3.
    const int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1;
    const Qt::KeyboardModifiers m = event->modifiers();
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    const QPoint at = event->position().toPoint();
    // Sent before the base class moves the caret, so a listener still sees the old selection.
    emit MouseDown(button, shift, at.x(), at.y());
    QTextEdit::mousePressEvent(event);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

// A picture on the clipboard (an element dropped from the rink) goes in at the caret.
void RichTextBox::insertFromMimeData(const QMimeData* source) {
    // Content that offers text as well as an image goes to the base class.
    if (source->hasImage() && !source->hasText()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (image.isNull()) return;
        const QUrl url = NewPictureUrl();
        document()->addResource(QTextDocument::ImageResource, url, image);
        QTextImageFormat format;
        format.merge(currentCharFormat());
        format.setName(url.toString());
        format.setWidth(image.width());
        format.setHeight(image.height());
        // Gives the pasted picture an RTF source at once, at its own pixel size, so it is saved by
        // the same route as one that was read.
        format.setProperty(kRawPictProperty, PngPictText(image, image.size()));
        textCursor().insertImage(format);
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

}  // namespace pf
