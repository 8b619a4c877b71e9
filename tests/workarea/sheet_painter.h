/*
 * Renders a WorkAreaWindow into a QImage for the tests to look at. PaintSheet draws shapes in
 * sheet units through a painter scaled by k and shifted by gSheetScrollTop, while field texts and
 * the "made with" label drop that transform and get their pixel positions by hand. The order of
 * drawing decides what covers what: shade and rule lines first, then fields, arrows, description
 * and rink picture, with the printed text on top. Three helpers turn the sheet's colour, font and
 * alignment values into Qt's.
 */
#pragma once
// A picture of the sheet as the main window's controls show it: the fields,
// rule lines, description, category arrows, rink box and "made with" label,
// at pixelsPerUnit pixels a sheet unit with the rink picture placed in the rink
// box; the tests look at a layout with it.
#include "workarea/drill_box_geometry.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace pf {


namespace {

// Red sits in the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue; bits above the
// third byte are dropped.
QColor Bgr(uint32_t c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

// The pixel size is cut to a whole number: size 10 at scale 1 is 13.33 and becomes 13. It is held
// at 1 or more because Qt refuses a pixel size of zero.
QFont FontOf(const SheetFont& f, double pixelsPerUnit) {
    QFont font(f.name.isEmpty() ? QString("Liberation Sans") : f.name);
    // Points at 96 dpi on a sheet shown one unit a pixel.
    font.setPixelSize(std::max(1, int(f.size * 96.0 / 72.0 * pixelsPerUnit)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

// 1 is right, 2 is centred and every other value falls to the left; the text is centred vertically
// in each case.
Qt::Alignment AlignOf(int16_t a) {
    return (a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

inline QImage PaintSheet(const WorkAreaWindow& w, const QImage& rinkPicture, double k, uint32_t backColor = 0xFFFFFF) {
    QImage image(int(kSheetWidth * k), int(kSheetHeight * k), QImage::Format_RGB32);
    image.fill(Bgr(backColor));
    QPainter p(&image);
    p.scale(k, k);
    // The shift follows the scale, so it counts in sheet units: what lies at gSheetScrollTop lands
    // on the image's first row.
    p.translate(0, -gSheetScrollTop);
    if (w.topShadeVisible) {
        p.fillRect(QRectF(-5, -8, 810, 40), Bgr(kTopShadeColor));
        p.setPen(Qt::black);
        p.drawRect(QRectF(-5, -8, 810, 40));
    }
    const SheetControls& s = w.sheet;
    for (int n = 1; n <= kSheetFieldCount; ++n) {
        const SheetRule& r = s.Line1[n];
        if (r.visible) {
            // A pen of width 0 is cosmetic: the line stays one pixel wide at any k.
            p.setPen(QPen(Bgr(r.color), 0));
            p.drawLine(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
        }
    }
    for (int n = 1; n <= kSheetFieldCount; ++n) {
        const SheetLabel& l = s.lbText[n];
        if (l.visible) {
            p.save();
            // FontOf has already multiplied the size by k; under the scaled painter the text would
            // be enlarged twice.
            p.resetTransform();
            p.setFont(FontOf(l.font, k));
            p.setPen(Bgr(l.color));
            // Drawing at a point sets the baseline, so the ascent is added to make the label's top
            // the top of its text. With top 40, scroll 10 and k 2 the text starts at pixel 60.
            p.drawText(QPointF(l.left * k, (l.top - gSheetScrollTop) * k + QFontMetricsF(p.font()).ascent()), l.caption);
            p.restore();
        }
        const SheetTextBox& b = s.tbText[n];
        // The description's own text box is passed over here; its text is drawn from RTF1 further
        // down.
        if (b.visible && n != kDescriptionField) {
            const QRectF rect(b.left, b.top, b.width, b.height);
            if (b.border == 1) {
                p.setPen(QPen(Qt::gray, 0));
                p.drawRect(rect);
            }
            p.save();
            p.resetTransform();
            p.setFont(FontOf(b.font, k));
            p.setPen(Bgr(b.color));
            // The side margins are 2 pixels whatever k is: a box 100 units wide at k 2 leaves 196
            // pixels for text.
            const QRectF px(rect.left() * k + 2, (rect.top() - gSheetScrollTop) * k, rect.width() * k - 4, rect.height() * k);
            p.drawText(px, AlignOf(b.alignment) | Qt::TextWordWrap, b.text);
            p.restore();
        }
    }
    for (int n = 1; n <= 2; ++n) {
        const SheetArrow& a = s.CatArrow[n];
        if (!a.visible) continue;
        // At least 12 units wide, so the triangle, inset by 3 on each side, keeps a base of 6.
        const QRectF r(a.left, a.top, std::max(a.width, 12), a.height);
        p.fillRect(r, QColor(230, 230, 230));
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(r);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(r.left() + 3, r.top() + r.height() * 0.4),
                                 QPointF(r.right() - 3, r.top() + r.height() * 0.4),
                                 QPointF(r.center().x(), r.top() + r.height() * 0.7)}));
        // Without this the black brush would fill the description's border rectangle below.
        p.setBrush(Qt::NoBrush);
    }
    if (s.RTF1.visible) {
        const QRectF r(s.RTF1.left, s.RTF1.top, s.RTF1.width, s.RTF1.height);
        if (s.RTF1.border == 1) {
            p.setPen(QPen(Qt::gray, 0));
            p.drawRect(r);
        }
        QTextDocument doc;
        if (Qt::mightBeRichText(s.RTF1.text)) doc.setHtml(s.RTF1.text);
        else doc.setPlainText(s.RTF1.text);
        // Scale 1, unlike the fields: the painter's transform still applies here and enlarges the
        // document by k itself.
        doc.setDefaultFont(FontOf(SheetFont{"Liberation Sans", 9}, 1));
        doc.setTextWidth(r.width());
        p.save();
        p.translate(r.topLeft());
        // The rectangle clips the document, so text running past the bottom of the box is cut off.
        doc.drawContents(&p, QRectF(0, 0, r.width(), r.height()));
        p.restore();
    }
    if (w.rinkBox.visible) {
        const QRectF r(w.rinkBox.left, w.rinkBox.top, w.rinkBox.width, w.rinkBox.height);
        // The picture is stretched to fill the box; its own proportions are not kept.
        p.drawImage(r, rinkPicture);
    }
    if (w.madeWith.visible) {
        p.save();
        p.resetTransform();
        SheetFont f{w.madeWith.fontName, w.madeWith.fontSize};
        p.setFont(FontOf(f, k));
        p.setPen(Qt::black);
        p.drawText(QPointF(w.madeWith.left * k, (w.madeWith.top - gSheetScrollTop) * k + QFontMetricsF(p.font()).ascent()),
                   w.madeWith.caption);
        p.restore();
    }
    // Drawn under the painter's transform, hence the font at scale 1; the lines are centred in a
    // band from 120 to 180 sheet units.
    if (!w.printedOnDrillBox.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(FontOf(SheetFont{"Liberation Sans", 12, true}, 1));
        p.drawText(QRectF(0, 120, kSheetWidth, 60), Qt::AlignCenter, w.printedOnDrillBox.join('\n'));
    }
    return image;
}

}  // namespace pf
