/*
 * Paints a simple picture of one slot straight from the drill store tables into a new image.
 * DrawRinkPicture checks the slot, then runs DrawSurface, DrawLines and DrawObjects on one
 * painter, so later passes cover earlier ones. Line points and object boxes are used as picture
 * pixels without scaling; the scale affects just pen widths, arrow heads and letter size. Pen,
 * brush and font stay set on the painter from one shape to the next.
 */
#include "render/rink_picture_standin.h"

#include "model/drill_store.h"
#include "model/number_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace pf::render_standin {

namespace {

// Keeps the low byte of each part, since QColor accepts 0 to 255: 300 becomes 44.
QColor ColorOf(int r, int g, int b) { return QColor(r & 255, g & 255, b & 255); }

// Positions are fractions of the picture: at 1000 by 400 the blue lines stand at x 330 and 670,
// and the centre circle has a radius of 56.
void DrawSurface(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, Qt::white);
    const QRectF board(2, 2, w - 4, h - 4);
    p.setPen(QPen(Qt::black, 2));
    p.drawRoundedRect(board, h * 0.18, h * 0.18);
    p.setPen(QPen(QColor(200, 30, 30), 3));
    p.drawLine(QPointF(w / 2.0, 2), QPointF(w / 2.0, h - 2));
    p.setPen(QPen(QColor(40, 60, 200), 4));
    p.drawLine(QPointF(w * 0.33, 2), QPointF(w * 0.33, h - 2));
    p.drawLine(QPointF(w * 0.67, 2), QPointF(w * 0.67, h - 2));
    p.setPen(QPen(QColor(200, 30, 30), 1));
    p.drawLine(QPointF(w * 0.06, 6), QPointF(w * 0.06, h - 6));
    p.drawLine(QPointF(w * 0.94, 6), QPointF(w * 0.94, h - 6));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.14, h * 0.14);
    for (double fx : {0.16, 0.84})
        for (double fy : {0.28, 0.72}) p.drawEllipse(QPointF(w * fx, h * fy), h * 0.13, h * 0.13);
}

void DrawLines(QPainter& p, int16_t slot, float scale) {
    for (int l = 1; l <= kMaxLines; ++l) {
        const auto& line = gLines[slot][l];
        if (line[kLineType] == 0) continue;
        QPolygonF points;
        if (line[kLineType] >= kFirstFreeHandType) {
            const QStringList parts = gFreeLinePoints[slot][l].split(u',', Qt::SkipEmptyParts);
            // The text is a flat run of x,y pairs; "10,20,30,40,50" gives two points, and the
            // unpaired 50 is dropped.
            for (int k = 0; k + 1 < parts.size(); k += 2) points << QPointF(ReadNumber(parts[k]), ReadNumber(parts[k + 1]));
        } else {
            // The points end at the first kEndMark in an x column or at the last written column,
            // whichever comes first.
            for (int c = kLineFirstPoint; c + 1 <= kLineLastWritten && line[c] != kEndMark; c += 2)
                points << QPointF(line[c], line[c + 1]);
        }
        QPen pen(ColorOf(line[kLineRed], line[kLineGreen], line[kLineBlue]), std::max(1.0f, line[kLineWidth] * scale));
        if (line[kLineType] == 2) pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawPolyline(points);
        if (points.size() >= 2) {  // an arrow head at the end
            const QPointF a = points[points.size() - 2], b = points.back();
            // Runs from the tip back along the last segment, so both barbs start at the tip. For a
            // line from (0,0) to (100,0) at scale 1 they end near (92.7, 3.4) and (92.7, -3.4).
            const QLineF dir(b, a);
            QLineF l1 = dir, l2 = dir;
            l1.setLength(8 * scale);
            l2.setLength(8 * scale);
            l1.setAngle(dir.angle() + 25);
            l2.setAngle(dir.angle() - 25);
            p.drawLine(l1);
            p.drawLine(l2);
        }
    }
}

void DrawObjects(QPainter& p, int16_t slot, float scale) {
    QFont font("Liberation Sans");
    // At scale 0.5 the size would be 4, so the floor of 6 applies; at scale 2 it is 18.
    font.setPixelSize(std::max(6, int(9 * scale)));
    font.setBold(true);
    p.setFont(font);
    for (int o = 1; o <= kMaxObjects; ++o) {
        const auto& obj = gObjects[slot][o];
        if (obj[kObjType] == 0) continue;
        const QRectF box(QPointF(obj[kObjBoxLeft], obj[kObjBoxTop]), QPointF(obj[kObjBoxRight], obj[kObjBoxBottom]));
        const QColor color = ColorOf(obj[kObjRed], obj[kObjGreen], obj[kObjBlue]);
        p.setPen(QPen(color, 2));
        const int16_t type = obj[kObjType];
        if (type == kObjCross) {
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
        } else if (type == kObjTriangle || type == kObjTriangleWhite) {
            p.setBrush(type == kObjTriangle ? color : QColor(Qt::white));
            p.drawPolygon(QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}));
        } else if (type >= kObjGoalLeft && type <= kObjGoalBottom) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
        } else {
            // Types without a branch of their own also end here, as white ellipses outlined in
            // their colour.
            p.setBrush(type == kObjCircle || type == kObjPuck ? color : QColor(Qt::white));
            p.drawEllipse(box);
        }
        p.setBrush(Qt::NoBrush);
        QString letters;
        // Codes up to 32, the space included, count as no letter.
        if (obj[kObjChar1] > 32) letters += QChar(obj[kObjChar1]);
        if (obj[kObjChar2] > 32) letters += QChar(obj[kObjChar2]);
        if (!letters.isEmpty()) {
            p.setPen(type == kObjCircle || type == kObjTriangle ? Qt::white : Qt::black);
            p.drawText(box, Qt::AlignCenter, letters);
        }
    }
}

}  // namespace

QImage DrawRinkPicture(int16_t slot, int width, int height, float rinkScale) {
    CheckSlot(slot);
    // A side of zero would make a null image, on which a painter cannot start.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSurface(p, width, height);
    DrawLines(p, slot, rinkScale);
    DrawObjects(p, slot, rinkScale);
    return image;
}

}  // namespace pf::render_standin
