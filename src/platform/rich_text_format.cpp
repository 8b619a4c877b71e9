/*
 * Translates between Qt's text formats and plain values: colour numbers, Windows-1252 bytes, font
 * name, size, weight and alignment. The functions share no state but one lookup table, built at
 * its first use. For a run that leaves a format unset, the font functions fall back to the
 * document's default font, while ColorOf reports no colour.
 */
#include "platform/rich_text_format.h"

#include "core/text_codec.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QTextDocument>

namespace pf {

// Red sits in the low byte: red 255, green 128, blue 0 gives 0x0080FF.
int32_t ColorNumber(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor FromColorNumber(int32_t n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }

QChar Windows1252Char(int byte) {
    return DecodeWindows1252(QByteArray(1, char(byte))).at(0);
}

int Windows1252Byte(QChar c) {
    const char16_t u = c.unicode();
    // These ranges have the same numbers in Windows-1252 and Unicode; the 32 bytes between them
    // need the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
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

QString FontNameOf(const QTextCharFormat& f, const QTextDocument& doc) {
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    const QString family = f.stringProperty(QTextFormat::FontFamily);  // set by pasted text
    if (!family.isEmpty()) return family;
    return doc.defaultFont().family();
}

double PointSizeOf(const QTextCharFormat& f, const QTextDocument& doc) {
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) return f.fontPointSize();
    const double def = doc.defaultFont().pointSizeF();
    // pointSizeF() is -1 for a font sized in pixels, hence the fixed 10 points.
    return def > 0 ? def : 10.0;
}

bool BoldOf(const QTextCharFormat& f, const QTextDocument& doc) {
    // Demi-bold and heavier count as bold; medium does not.
    if (f.hasProperty(QTextFormat::FontWeight)) return f.fontWeight() > QFont::Medium;
    return doc.defaultFont().bold();
}

std::optional<QColor> ColorOf(const QTextCharFormat& f) {
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        return f.foreground().color();
    return std::nullopt;
}

int AlignmentCode(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return 2;
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignJustify) return 3;
    return 0;
}

}  // namespace pf
