/*
 * Turns a text document into RTF or plain text. WriteRtf walks the blocks twice: the first pass
 * collects the fonts and colours for the header tables, the second writes the text and refers to
 * those tables by index. During the second pass a running state is compared with each fragment's
 * format, so control words are written only where something changes.
 */
#include "platform/rtf_writer.h"

#include "platform/rich_text_format.h"
#include "platform/rich_text_pictures.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pf {

namespace {

// The formatting last written. Font and size start at -1 so that the first run states both; the
// other members start at the RTF defaults, so plain black text needs no words for them.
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

}  // namespace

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
    // A document without any text has no fragments, yet \deff0 needs a font 0 to refer to.
    if (fonts.isEmpty()) fonts << FontNameOf(document.begin().charFormat(), document);

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i) {
        out += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
        AppendText(out, fonts[i]);
        out += QStringLiteral(";}");
    }
    out += QStringLiteral("}\r\n");
    if (!colors.empty()) {
        // The empty entry before the first semicolon is colour 0, the automatic colour, so the
        // collected colours count from 1.
        out += QStringLiteral("{\\colortbl ;");
        for (const QColor& c : colors)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        out += QStringLiteral("}\r\n");
    }
    out += QStringLiteral("\\viewkind4\\uc1");

    RunState state;
    int lastAlign = -1;
    QString controls;  // control words waiting for the text they apply to
    // The space ends the last control word and is not part of the text. Without it \fs20 before
    // the text "5" would read as \fs205; with nothing pending, a space would show up as text.
    auto flushControls = [&] {
        if (controls.isEmpty()) return;
        out += controls + ' ';
        controls.clear();
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int align = AlignmentCode(block.blockFormat().alignment());
        // Paragraph settings carry over \par in RTF, so alignment is written only when it changes.
        // The start value -1 forces a \pard on the first paragraph. \pard resets to left, and it
        // leaves character formatting alone, so the run state stays valid across paragraphs.
        if (align != lastAlign) {
            static const char* const words[] = {"\\pard", "\\pard\\qr", "\\pard\\qc", "\\pard\\qj"};
            controls += QLatin1String(words[align]);
            lastAlign = align;
        }
        auto formatRun = [&](const QTextCharFormat& f) {
            RunState want;
            want.font = int(fonts.indexOf(FontNameOf(f, document)));
            // RTF counts sizes in half points: 10.5 pt becomes \fs21.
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
                out += controls;
                controls.clear();
                // Equal pictures side by side share one fragment, one object character each, so
                // the picture is written once per character.
                for (int k = 0; k < fragment.length(); ++k) out += PictureRtf(f.toImageFormat(), document);
                continue;
            }
            flushControls();
            AppendText(out, fragment.text());
        }
        // An empty paragraph has no fragment to take a format from; the block's own character
        // format stands in, which keeps the height of the empty line.
        if (!any) formatRun(block.charFormat());
        out += controls;
        controls.clear();
        out += QStringLiteral("\\par\r\n");
    }
    out += '}';
    return out;
}

// The line break goes before each block but the first, so the text does not end in an extra CR LF,
// unlike the RTF, where each paragraph is closed by \par.
QString DocumentPlainText(const QTextDocument& document) {
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) out += QStringLiteral("\r\n");
        for (const QChar c : block.text()) {
            if (c == QChar(kLineSeparator)) out += QStringLiteral("\r\n");
            else if (c != QChar(kObjectChar)) out += c;
        }
    }
    return out;
}

}  // namespace pf
