/*
 * Draws the faces of buttons, toolbar entries and small status pictures with QPainter.
 * ButtonPicture goes from a control's name to a drawing: names of the form Name(number) select a
 * line, line end, object or letter, and other names are looked up in a table of words and colours.
 * MiscPicture goes from a number to a drawing and reuses the line and object pictures with shifted
 * indexes. The toolbar has its own table of drawing functions, which share a painter prepared by
 * ToolbarPicture. Pixmaps need a running QApplication, so none of these may be called before it
 * exists.
 */
#include "mainwindow/button_pictures.h"

#include "editor/palette_tools.h"
#include "practice/practice_button_captions.h"
#include "render/logo_merge.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QTransform>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>

namespace pf {

namespace {

const QColor kInk(30, 30, 30);
const QColor kBlue(20, 70, 170);
const QColor kRed(200, 30, 30);
const QColor kGreen(20, 130, 50);

// A new QPixmap has undefined contents, so it is filled before anything is painted on it.
QPixmap Blank(int w, int h, const QColor& fill = Qt::transparent) {
    QPixmap pixmap(w, h);
    pixmap.fill(fill);
    return pixmap;
}

// Draws two strokes from the tip back towards `from`, each 28 degrees off the line. Only the
// direction of `from` counts, as the length is reset to `size`; the two points must differ or
// there is no direction.
void ArrowHead(QPainter& p, QPointF tip, QPointF from, double size) {
    QLineF axis(tip, from);
    axis.setLength(size);
    QLineF left = axis, right = axis;
    left.setAngle(axis.angle() + 28);
    right.setAngle(axis.angle() - 28);
    p.drawLine(left);
    p.drawLine(right);
}

// Starts on the middle line, since the sine is 0 at x1, and steps one pixel at a time. The divisor
// 2.2 makes a full wave about 13.8 pixels long.
void Wave(QPainter& p, double x1, double x2, double y, double amp) {
    QPainterPath path(QPointF(x1, y));
    for (double x = x1; x <= x2; x += 1) path.lineTo(x, y + amp * std::sin((x - x1) / 2.2));
    p.drawPath(path);
}

// Line kinds 1..8 of the palette: skate, pass, backwards, with puck, shot,
// side step, curve and the highlighter, each in three widths.
QPixmap LinePicture(int index, int w, int h) {
    QPixmap pixmap = Blank(w, h, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Three indexes in a row share a kind and differ in pen width: index 8 gives kind 2 and width
    // 2.
    const int kind = (index - 1) / 3;
    const int width = (index - 1) % 3 + 1;
    QPen pen(kInk, width);
    const double y = h / 2.0, x1 = 3, x2 = w - 4;
    p.setPen(pen);
    // The highlighter is a filled band and returns here, before the arrow head that the straight
    // kinds share.
    if (index == 22) {
        p.fillRect(QRectF(3, y - 4, w - 6, 8), QColor(255, 240, 60));
        return pixmap;
    }
    switch (kind) {
    case 0: p.drawLine(QPointF(x1, y), QPointF(x2, y)); break;
    // The pen goes back to solid because the shared arrow head below uses it and would otherwise
    // be dashed too.
    case 1: pen.setStyle(Qt::DashLine); p.setPen(pen); p.drawLine(QPointF(x1, y), QPointF(x2, y)); pen.setStyle(Qt::SolidLine); p.setPen(pen); break;
    case 2:
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
        // Cross ticks 5 pixels apart, kept clear of both ends so that they do not run into the
        // arrow head.
        for (double x = x1 + 3; x < x2 - 3; x += 5) p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
        break;
    case 3: Wave(p, x1, x2 - 2, y, 3); break;
    case 4:
        p.drawLine(QPointF(x1, y - 2), QPointF(x2, y - 2));
        p.drawLine(QPointF(x1, y + 2), QPointF(x2, y + 2));
        break;
    case 5:
        // Each pass draws one tooth, up and down again, 6 pixels wide, and the next starts where
        // it ended.
        for (double x = x1; x < x2 - 4; x += 6) {
            p.drawLine(QPointF(x, y + 3), QPointF(x + 3, y - 3));
            p.drawLine(QPointF(x + 3, y - 3), QPointF(x + 6, y + 3));
        }
        break;
    case 6: {
        QPainterPath path(QPointF(x1, h - 4.0));
        // The curve passes only halfway to its control point, which is why that point lies above
        // the picture: at a height of 22 the top of the curve is at y = 7.
        path.quadTo(QPointF(w / 2.0, -4), QPointF(x2, h - 4.0));
        p.drawPath(path);
        // The curve comes down into its end, so it gets a slanted head of its own and returns
        // before the horizontal one.
        ArrowHead(p, QPointF(x2, h - 4.0), QPointF(x2 - 4, h - 12.0), 5);
        return pixmap;
    }
    }
    // The head grows with the pen, from 6 to 8 pixels, so that a thick line does not swallow it.
    ArrowHead(p, QPointF(x2, y), QPointF(x1, y), 5 + width);
    return pixmap;
}

// Line ends 1..7: none, arrow, arrow and stop, pressure, pivot, pivot and
// arrow, puck drop.
QPixmap LineEndPicture(int index, int w, int h) {
    QPixmap pixmap = Blank(w, h, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    // The line stops 6 pixels before the right edge to leave room for marks drawn past its end,
    // such as the stop bar at x2 + 3. Index 1 matches no case and stays a plain line.
    const double y = h / 2.0, x1 = 3, x2 = w - 6;
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    switch (index) {
    case 2: ArrowHead(p, QPointF(x2, y), QPointF(x1, y), 6); break;
    case 3: ArrowHead(p, QPointF(x2, y), QPointF(x1, y), 6); p.drawLine(QPointF(x2 + 3, y - 6), QPointF(x2 + 3, y + 6)); break;
    case 4: p.drawLine(QPointF(x2, y - 6), QPointF(x2, y + 6)); break;
    case 5: p.drawEllipse(QPointF(x2 - 1, y), 3.5, 3.5); break;
    // The circle sits 6 pixels behind the tip so that the arrow head stays visible in front of it.
    case 6: p.drawEllipse(QPointF(x2 - 6, y), 3.5, 3.5); ArrowHead(p, QPointF(x2, y), QPointF(x1, y), 6); break;
    case 7: p.setBrush(kInk); p.drawEllipse(QPointF(x2 + 1, y), 3, 3); break;
    }
    return pixmap;
}

// Sizes follow the smaller side, less a margin of 3: a 24 x 22 picture gives r = 8. An index
// without a case gives a plain white picture.
QPixmap ObjectPicture(int index, int w, int h) {
    QPixmap pixmap = Blank(w, h, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w / 2.0, h / 2.0);
    const double r = std::min(w, h) / 2.0 - 3;
    auto triangle = [&](double size) {
        QPolygonF t;
        // The base lies only 0.8 of the size below the centre while the top is a full size above
        // it.
        t << QPointF(c.x(), c.y() - size) << QPointF(c.x() - size, c.y() + size * 0.8)
          << QPointF(c.x() + size, c.y() + size * 0.8);
        p.drawPolygon(t);
    };
    switch (index) {
    case 1: p.setPen(QPen(kInk, 1)); p.setBrush(kBlue); p.drawEllipse(c, r, r); break;
    case 2: p.setPen(QPen(kInk, 1)); p.setBrush(kRed); triangle(r); break;
    case 3: p.setPen(Qt::NoPen); p.setBrush(Qt::black); p.drawEllipse(c, r * 0.6, r * 0.4); break;
    case 4: {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(255, 120, 0));
        QPolygonF cone;
        cone << QPointF(c.x(), c.y() - r) << QPointF(c.x() - r * 0.7, c.y() + r) << QPointF(c.x() + r * 0.7, c.y() + r);
        p.drawPolygon(cone);
        break;
    }
    // One white circle in three pen widths: indexes 5, 6 and 7 give 1, 2 and 3. The crosses and
    // the white triangles below use the same scheme with their own offsets.
    case 5: case 6: case 7: p.setPen(QPen(kInk, index - 4)); p.setBrush(Qt::white); p.drawEllipse(c, r, r); break;
    case 8: case 9: case 10:
        p.setPen(QPen(kInk, index - 7));
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        break;
    case 11: case 12: case 13: p.setPen(QPen(kInk, index - 10)); p.setBrush(Qt::white); triangle(r); break;
    case 14:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Three flat pucks 4 pixels apart, the middle one raised by 5 so that they read as a pile.
        for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(c.x() - 4 + 4 * k, c.y() + (k == 1 ? -3 : 2)), 3.0, 2.2);
        break;
    case 15: {
        QFont font("Liberation Serif", 11, QFont::Bold);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(pixmap.rect(), Qt::AlignCenter, "T");
        break;
    }
    case 16:
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r * 0.3, c.y() - r));
        p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r * 0.3, c.y() + r));
        // Angles are in sixteenths of a degree, counter-clockwise from the right, so this is the
        // right half of the ellipse. Its box is centred at c.x + 0.3 r, exactly where the two
        // straight lines end, which closes the shape.
        p.drawArc(QRectF(c.x() - r * 0.4, c.y() - r, r * 1.4, r * 2), -90 * 16, 180 * 16);
        break;
    }
    return pixmap;
}

// A line picture with a puck at its start; `alone` leaves only the start of the line.
QPixmap WithPuckDot(QPixmap pixmap, bool alone = false) {
    // The pixmap is taken by value, so painting changes this function's own picture and not the
    // caller's.
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // This must come before the puck: on a picture 24 wide the puck is centred at x = 18, inside
    // the part painted white.
    if (alone) p.fillRect(QRectF(9, 0, pixmap.width() - 9, pixmap.height()), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(pixmap.width() - 6, pixmap.height() / 2.0), 3.5, 2.5);
    return pixmap;
}

// A ring, or a pile of three rings.
QPixmap RingPicture(bool pile) {
    QPixmap pixmap = Blank(24, 22, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.5));
    if (!pile) {
        p.drawEllipse(QPointF(12, 11), 6, 6);
        return pixmap;
    }
    for (QPointF c : {QPointF(8, 14), QPointF(16, 14), QPointF(12, 7)}) p.drawEllipse(c, 4, 4);
    return pixmap;
}

QPixmap TirePicture() {
    QPixmap pixmap = Blank(24, 22, Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The thick pen makes the band: 4 wide on a radius of 6.5, it covers radii 4.5 to 8.5 and
    // leaves a white hole.
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.drawEllipse(QPointF(12, 11), 6.5, 6.5);
    return pixmap;
}

QPixmap TextFace(const QString& text, int w, int h, const QColor& fill = QColor(236, 236, 236),
                 int pointSize = 8) {
    QPixmap pixmap = Blank(w, h, fill);
    QPainter p(&pixmap);
    p.setPen(QColor(120, 120, 120));
    // A one-pixel pen draws a rectangle one pixel larger than its given size, so the size is
    // reduced by 1 to keep the right and bottom edges in the picture.
    p.drawRect(0, 0, w - 1, h - 1);
    QFont font("Liberation Sans", pointSize, QFont::Bold);
    p.setFont(font);
    p.setPen(kInk);
    // Text wraps between words inside a small inset that keeps it off the frame; the font is not
    // shrunk to fit.
    p.drawText(pixmap.rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, text);
    return pixmap;
}

// The face of the practice and import buttons: a small symbol and a word.
struct PanelFace {
    // Matched whole and with case against the control's name.
    const char* control;
    // Both words are UTF-8 and must be decoded as such because of the accents.
    const char* french;
    const char* english;
    // Written as 0xAARRGGBB; the leading FF makes the face opaque.
    QRgb colour;
};
// Searched from the top, so the first row with a matching name wins. A new button needs only a row
// here, provided that its name does not have the Name(number) form, which is handled before the
// table.
const PanelFace kPanelFaces[] = {
    {"PractLoad", kLoadDrillWords.french, kLoadDrillWords.english, 0xFFD8E8FF},
    {"PractHeaderBut", kLoadHeaderWords.french, kLoadHeaderWords.english, 0xFFD8E8FF},
    {"PractSaveDrill", "Enregistrer exercice", "Save drill", 0xFFD8F0D8},
    {"PractInsert", "Insérer section", "Insert section", 0xFFD8F0D8},
    {"PractLoadTempl", kLoadTemplateWords.french, kLoadTemplateWords.english, 0xFFD8E8FF},
    {"PractRemove", "Enlever section", "Remove section", 0xFFF8D8D8},
    {"ImpSaveDrill", "Enregistrer", "Save", 0xFFD8F0D8},
    {"ImpStop", "Arrêter", "Stop", 0xFFF8D8D8},
    {"ImpSkip", "Sauter", "Skip", 0xFFFFF2C8},
    {"ImpPrev", "Précédent", "Previous", 0xFFFFF2C8},
    {"ImpPractStop", "Arrêter import.", "Stop import", 0xFFF8D8D8},
    {"ImpSavePractBut", "Enregistrer séance", "Save practice", 0xFFD8F0D8},
    {"DeleteSelection", "Effacer", "Delete", 0xFFF8D8D8},
    {"PlusLarge", "+ Large", "Wider", 0xFFECECEC},
    {"MoinsLarge", "- Large", "Thinner", 0xFFECECEC},
    {"ModSelection", "Modifier sélection", "Modify selection", 0xFFFFF2C8},
    {"EraseRinkBut", "Eff. patin.", "Clear rink", 0xFFF8D8D8},
    {"EraseText", "Eff. texte", "Clear text", 0xFFF8D8D8},
};

}  // namespace

QString LetterCaption(int index, int16_t language) { return PaletteLetters(index, language); }

QPixmap ButtonPicture(const QString& control, int16_t language, int width, int height) {
    // Splits an array element into name and index: "LineSelect(4)" gives "LineSelect" and 4, the
    // thinnest dashed line. It is static so that the pattern is built once.
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto m = element.match(control);
    if (m.hasMatch()) {
        const QString array = m.captured(1);
        const int index = m.captured(2).toInt();
        if (array == "LineSelect") return LinePicture(index, width, height);
        if (array == "LineEnd") return LineEndPicture(index, width, height);
        if (array == "Object") return ObjectPicture(index, width, height);
        if (array == "Lettre") {
            // Index 0 has no palette letter and shows Ø. Captions longer than one character get 7
            // points instead of 9.
            const QString text = index == 0 ? QStringLiteral("Ø") : LetterCaption(index, language);
            return TextFace(text, width, height, Qt::white, text.size() > 1 ? 7 : 9);
        }
        // An unknown array name ends here with a null pixmap; the tables below are not tried.
        return QPixmap();
    }
    for (const PanelFace& face : kPanelFaces)
        if (control == QLatin1String(face.control))
            return TextFace(QString::fromUtf8(language == 2 ? face.english : face.french), width, height,
                            QColor::fromRgba(face.colour));
    if (control == "FilterLine") return TextFace(language == 2 ? "Filter" : "Filtrer", width, height);
    // The draw-mode buttons: free hand and straight lines.
    if (control == "FreeHandBut") return MiscPicture(1).scaled(width, height, Qt::KeepAspectRatio);
    // The 24 x 24 drawing keeps its proportions, so a button of 40 x 20 gets a picture of 20 x 20.
    if (control == "LineModeBut") return MiscPicture(2).scaled(width, height, Qt::KeepAspectRatio);
    // A null pixmap tells the caller that there is no drawing for this control.
    return QPixmap();
}

// Red is in the lowest byte, the reverse of QRgb: 0xFF8000 gives red 0, green 128 and blue 255.
// The masks drop the top byte.
QPixmap ColourSwatch(int32_t colour) {
    QPixmap pixmap = Blank(16, 12, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 11);
    return pixmap;
}

namespace {

// The toolbar's pictures, each drawn with an ink pen of 1.5 on a clear 24 by 24.
void Page(QPainter& p, const QColor& fill) {
    // The fifth corner cuts off the upper right of the sheet. The outline takes the pen in force,
    // so the callers draw the page first and change the pen for their mark afterwards.
    QPolygonF sheet;
    sheet << QPointF(5, 2) << QPointF(15, 2) << QPointF(19, 6) << QPointF(19, 22) << QPointF(5, 22);
    p.setBrush(fill);
    p.drawPolygon(sheet);
}

void DrawNewPage(QPainter& p) {
    Page(p, Qt::white);
    p.setPen(QPen(kGreen, 2));
    p.drawLine(9, 12, 15, 12);
    p.drawLine(12, 9, 12, 15);
}

void DrawFolder(QPainter& p) {
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(2, 7, 20, 14));
    p.drawRect(QRectF(2, 4, 8, 3));
}

void DrawDiskette(QPainter& p) {
    p.setBrush(kBlue);
    p.drawRect(QRectF(3, 3, 18, 18));
    // The label and shutter are painted over the blue body, so the body has to come first.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.drawRect(QRectF(6, 14, 12, 7));
}

void DrawDisketteAndPencil(QPainter& p) {
    p.setBrush(kBlue);
    p.drawRect(QRectF(2, 5, 15, 16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 5, 9, 5));
    // The pencil is drawn last so that it crosses over the diskette.
    p.setPen(QPen(kRed, 3));
    p.drawLine(QPointF(13, 19), QPointF(22, 4));
}

void DrawCrossedPage(QPainter& p) {
    Page(p, Qt::white);
    p.setPen(QPen(kRed, 2.5));
    p.drawLine(7, 8, 17, 18);
    p.drawLine(17, 8, 7, 18);
}

// The tray of the import and export pictures.
void Tray(QPainter& p) {
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(3, 15, 18, 6));
}

void DrawArrowIntoTray(QPainter& p) {
    Tray(p);
    p.setPen(QPen(kGreen, 3));
    p.drawLine(12, 2, 12, 14);
    // The tip lies one pixel beyond the shaft, so the blunt end of the thick line does not stick
    // out past the head.
    ArrowHead(p, QPointF(12, 15), QPointF(12, 2), 6);
}

void DrawArrowOutOfTray(QPainter& p) {
    Tray(p);
    p.setPen(QPen(kBlue, 3));
    p.drawLine(12, 14, 12, 3);
    ArrowHead(p, QPointF(12, 2), QPointF(12, 14), 6);
}

void DrawPrinter(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 2, 10, 7));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(2, 9, 20, 9));
    // The paper coming out overlaps the grey body and is therefore drawn after it.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 15, 12, 7));
}

void DrawListPage(QPainter& p) {
    Page(p, Qt::white);
    for (int y = 7; y <= 17; y += 5) p.drawLine(8, y, 16, y);
}

void DrawSmallRink(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 5, 22, 14), 5, 5);
    p.setPen(QPen(kRed, 1.5));
    p.drawLine(12, 5, 12, 19);
    p.setPen(QPen(kBlue, 1.5));
    p.drawLine(8, 5, 8, 19);
    p.drawLine(16, 5, 16, 19);
}

void DrawArrowOntoPage(QPainter& p) {
    Page(p, QColor(230, 230, 255));
    p.setPen(QPen(kRed, 2.5));
    p.drawLine(2, 12, 11, 12);
    ArrowHead(p, QPointF(12, 12), QPointF(2, 12), 5);
}

void DrawRinkWithLine(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 4, 22, 16), 5, 5);
    p.setPen(QPen(kBlue, 2));
    p.drawLine(5, 16, 17, 8);
    ArrowHead(p, QPointF(18, 8), QPointF(5, 16), 5);
}

void DrawStackedSheets(QPainter& p) {
    // Runs from the back sheet to the front, so the white one at (3, 2) covers the grey ones
    // shifted by 3 and 6 pixels.
    for (int k = 2; k >= 0; --k) {
        p.setBrush(k == 0 ? Qt::white : QColor(220, 220, 220));
        p.drawRect(QRectF(3 + 3 * k, 2 + 3 * k, 13, 15));
    }
}

void DrawDoor(QPainter& p) {
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(5, 2, 12, 20));
    p.setBrush(Qt::yellow);
    p.drawEllipse(QPointF(14, 12), 1.5, 1.5);
}

void DrawQuestionMark(QPainter& p) {
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    QFont font("Liberation Sans", 12, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, "?");
}

void DrawCylinders(QPainter& p) {
    p.setBrush(QColor(200, 170, 90));
    // The bands are 6 high and start 6 apart, at y = 3, 9 and 15, so they touch like a stack.
    for (int k = 0; k < 3; ++k) p.drawRoundedRect(QRectF(4, 3 + 6 * k, 16, 6), 3, 3);
}

void DrawMagnifier(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(210, 235, 255));
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(kInk, 3.5));
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
}

// An image the toolbar does not use: a plain square.
void DrawSquare(QPainter& p) { p.drawRect(QRectF(4, 4, 16, 16)); }

// Image numbers with their drawings. Gaps are allowed, such as 14 to 16: a number without a row
// gets the plain square. Row order does not matter while the numbers stay unique.
const std::pair<int, void (*)(QPainter&)> kToolbarDrawings[] = {
    {1, DrawNewPage},              // new
    {2, DrawFolder},               // open
    {3, DrawDiskette},             // save
    {4, DrawDisketteAndPencil},    // save as
    {5, DrawCrossedPage},          // delete
    {6, DrawArrowIntoTray},        // import
    {7, DrawArrowOutOfTray},       // export
    {8, DrawPrinter},              // print
    {9, DrawListPage},             // categories
    {10, DrawSmallRink},           // surface options
    {11, DrawArrowOntoPage},       // transfer
    {12, DrawRinkWithLine},        // drill mode
    {13, DrawStackedSheets},       // practice mode
    {17, DrawDoor},                // exit
    {18, DrawQuestionMark},        // help
    {19, DrawCylinders},           // drill banks
    {20, DrawMagnifier},           // zoom
};

}  // namespace

// Each call makes a new painter, so a drawing may change pen and brush without restoring them.
// Before a drawing sets a brush, shapes are outlines only, which is how the square looks.
QPixmap ToolbarPicture(int image) {
    QPixmap pixmap = Blank(24, 24);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.5));
    const auto* row = std::find_if(std::begin(kToolbarDrawings), std::end(kToolbarDrawings),
                                   [image](const auto& r) { return r.first == image; });
    (row != std::end(kToolbarDrawings) ? row->second : DrawSquare)(p);
    return pixmap;
}

namespace {

// A part of a printed page in the page map: filled with a drill, empty, or the
// practice header.
QPixmap PageMapPicture(int height, bool filled, bool header) {
    QPixmap pixmap = Blank(36, height, filled ? QColor(205, 225, 250) : Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(kInk, 1));
    p.drawRect(0, 0, 35, height - 1);
    // The header is tested first and wins over the drill mark: a part that is both filled and a
    // header gets the blue ground with text lines and no ellipse.
    if (header) {
        p.setPen(QPen(QColor(60, 60, 140), 2));
        p.drawLine(8, 6, 28, 6);
        p.setPen(QPen(QColor(60, 60, 140), 1));
        // Lines go on until 4 pixels from the bottom: a height of 27 holds two, at 12 and 18, and
        // a height of 75 holds ten.
        for (int y = 12; y < height - 4; y += 6) p.drawLine(5, y, 31, y);
    } else if (filled) {
        p.setPen(QPen(QColor(40, 90, 170), 1));
        p.drawEllipse(QRectF(11, height / 2.0 - 6, 14, 12));
    }
    return pixmap;
}

// The empty practice-header logo: a frame with a cross.
QPixmap EmptyLogoPicture() {
    QPixmap pixmap = Blank(48, 48, Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    p.drawRect(0, 0, 47, 47);
    p.drawLine(0, 0, 47, 47);
    p.drawLine(47, 0, 0, 47);
    return pixmap;
}

}  // namespace

// The numbers are fixed names for pictures, not an order. One without a case shows its own number
// on a face, so the result is not null.
QPixmap MiscPicture(int n) {
    switch (n) {
    case 5: return EmptyLogoPicture();
    case 6: return PageMapPicture(27, true, true);
    case 7: return PageMapPicture(27, true, false);
    case 8: return PageMapPicture(27, false, false);
    case 9: return PageMapPicture(37, true, false);
    case 10: return PageMapPicture(37, false, false);
    case 11: return PageMapPicture(50, true, false);
    case 12: return PageMapPicture(75, true, false);
    case 22: return PageMapPicture(75, true, true);
    case 1: {  // free hand
        QPixmap pixmap = Blank(24, 24, Qt::white);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 2));
        Wave(p, 3, 21, 12, 5);
        return pixmap;
    }
    case 2: {  // straight line
        QPixmap pixmap = Blank(24, 24, Qt::white);
        QPainter p(&pixmap);
        p.setPen(QPen(kInk, 2));
        p.drawLine(3, 20, 21, 4);
        return pixmap;
    }
    // The shift gives line indexes 7 to 9, which LinePicture draws as kind 2 in widths 1 to 3.
    case 16: case 17: case 18: return LinePicture(n - 9, 24, 22);  // backwards skating, styles 1..3
    case 19: case 20: case 21: return WithPuckDot(LinePicture(n - 12, 24, 22));  // ... with a puck
    // Here the shift gives indexes 10 to 12, the wavy line in its three widths.
    case 24: case 25: case 26: return LinePicture(n - 14, 24, 22);  // skating with a puck, with its line
    case 27: case 28: case 29: return WithPuckDot(LinePicture(n - 17, 24, 22), true);  // ... puck alone
    case 32: return ObjectPicture(3, 24, 22);   // puck
    case 33: return ObjectPicture(14, 24, 22);  // puck pile
    case 34: case 35: return RingPicture(n == 35);
    case 36: return ObjectPicture(4, 24, 22);  // cone
    case 37: return TirePicture();
    // The delete and export pictures of the drill choosers' buttons.
    case 3: return QApplication::style()->standardIcon(QStyle::SP_TrashIcon).pixmap(24, 24);
    // This picture comes from the current Qt style, so its look varies with the platform.
    case 4: return QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(24, 24);
    case 23: return TextFace("~", 24, 24);
    case 30: return TextFace("Image PLUS", 45, 46, QColor(255, 242, 200));
    case 31: return TextFace("Image+", 45, 17, QColor(255, 242, 200), 7);
    default: return TextFace(QString::number(n), 24, 24);
    }
}

QPixmap WorkButPicture(int n) {
    // Tested before the number scheme below, which would otherwise show 21 as a current area 16.
    // The 24 x 24 folder is placed at 8 to centre it in 40.
    if (n == 21) {
        QPixmap pixmap = Blank(40, 40, QColor(236, 236, 236));
        QPainter p(&pixmap);
        p.drawPixmap(8, 8, ToolbarPicture(2));
        return pixmap;
    }
    // Work areas 1..5, then the same numbers marked as the current work area.
    const bool current = n > 5;
    // For example, 3 gives a white face reading 3, and 8 gives the same digit on pink.
    QPixmap face = TextFace(QString::number(current ? n - 5 : n), 12, 18, current ? QColor(255, 225, 225) : Qt::white);
    if (current) {
        QPainter p(&face);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        // The pen is 2 wide and centred one pixel inside the edge, so the red frame fully covers
        // the grey one drawn by TextFace.
        p.drawRect(1, 1, 10, 16);
    }
    return face;
}

// Directions 0 to 3 point the arrow left, right, up and down, with the net's mouth turned the
// opposite way. Larger values wrap round; negative ones must not be passed, as -1 % 4 is -1 and
// lies outside the tables.
QPixmap GoalDirectionPicture(int direction, int size) {
    QPixmap face = Blank(size, size, Qt::white);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // The net's mouth opens to the right; a left goal's mouth faces the rink to its right.
    static const int kTurn[] = {0, 180, 90, 270};
    QImage net = GoalNetPicture(2.0f);
    net = net.transformed(QTransform().rotate(kTurn[direction % 4]));
    // Scaling follows the turn, so a net lying either way fits the same square of two thirds of
    // the face: 20 pixels for a size of 30.
    const QImage shown = net.scaled(size * 2 / 3, size * 2 / 3, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage((size - shown.width()) / 2, (size - shown.height()) / 2, shown);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    const QPointF c(size / 2.0, size / 2.0);
    static const QPointF kDirs[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // The shaft runs from the centre over 0.42 of the size, which keeps the tip inside the face:
    // 12.6 of the 15 pixels available at size 30.
    const QPointF d = kDirs[direction % 4] * (size * 0.42);
    // A quarter of the shaft turned by a right angle. The head's strokes run from the tip to 0.7
    // of the shaft, this far to either side, so the head scales with the face.
    const QPointF n(-d.y() * 0.25, d.x() * 0.25);
    p.drawLine(c, c + d);
    p.drawLine(c + d, c + d * 0.7 + n);
    p.drawLine(c + d, c + d * 0.7 - n);
    return face;
}

}  // namespace pf
