#pragma once
// The printer page (the printer object's drawing): coordinates in twips from a
// movable scale origin, pen widths in device pixels, fonts in points. A page
// is drawn over QPainter onto a QPrinter (real printers and PDF) or onto
// pictures (previews, page pictures, tests); tests also put a recording page
// (recording_canvas.h) in its place.
#include "platform/box_canvas.h"
#include "platform/page_strokes.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

class QPrinter;

namespace pf {

// A point on the page, in single precision.
struct PagePt {
    float x = 0, y = 0;
    bool operator==(const PagePt&) const = default;
};

// The strokes that fill an arrow's head, as its renderer works them out: a
// cross stroke from each point of one barb to the point of the other barb at
// the same distance from the tip (a page unit further each time), then a ray
// from each point of the head's far end to the tip.
struct HeadStrokes {
    std::span<const PagePt> barb, otherBarb;  // as many points each
    std::span<const PagePt> rays;             // in the order they are drawn
    PagePt tip;
};

// Background modes of the page's device context (SetBkMode).
enum BackgroundMode : int16_t { kBkTransparent = 1, kBkOpaque = 2 };

struct PageState {
    int32_t ForeColor = 0;
    int16_t DrawWidth = 1;  // device pixels
    int16_t DrawMode = vbCopyPen;
    int16_t FillStyle = vbFSTransparent;
    int32_t FillColor = 0;
    QString FontName = QStringLiteral("Arial");
    float FontSize = 8;  // points
    bool FontBold = false, FontItalic = false, FontUnderline = false;
    bool FontTransparent = true;
    int16_t BkMode = kBkOpaque;
    float CurrentX = 0, CurrentY = 0;
    // The page's point at the top-left corner of the printable area is
    // (ScaleLeft, ScaleTop): a negative left margin moves (0, 0) in from it.
    float ScaleLeft = 0, ScaleTop = 0;
};

class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    const PageState& State() const { return st_; }
    int32_t ForeColor() const { return st_.ForeColor; }
    int16_t DrawWidth() const { return st_.DrawWidth; }
    int16_t DrawMode() const { return st_.DrawMode; }
    int16_t FillStyle() const { return st_.FillStyle; }
    int32_t FillColor() const { return st_.FillColor; }
    float FontSize() const { return st_.FontSize; }
    float ScaleLeft() const { return st_.ScaleLeft; }
    float ScaleTop() const { return st_.ScaleTop; }

    // Setters are virtual so a recording page can log them.
    virtual void SetForeColor(int32_t v) { st_.ForeColor = v; }
    virtual void SetDrawWidth(int16_t v) { st_.DrawWidth = v; }
    // Only copy pen is drawn: what needs another mode is done in a picture first.
    virtual void SetDrawMode(int16_t v) { st_.DrawMode = v; }
    virtual void SetFillStyle(int16_t v) { st_.FillStyle = v; }
    virtual void SetFillColor(int32_t v) { st_.FillColor = v; }
    virtual void SetFontName(const QString& v) { st_.FontName = v; }
    virtual void SetFontSize(float v) { st_.FontSize = v; }
    virtual void SetFontBold(bool v) { st_.FontBold = v; }
    virtual void SetFontItalic(bool v) { st_.FontItalic = v; }
    virtual void SetFontUnderline(bool v) { st_.FontUnderline = v; }
    virtual void SetFontTransparent(bool v) { st_.FontTransparent = v; }
    virtual void SetCurrentXY(float x, float y) { st_.CurrentX = x, st_.CurrentY = y; }
    virtual void SetScaleLeft(float v) { st_.ScaleLeft = v; }
    virtual void SetScaleTop(float v) { st_.ScaleTop = v; }
    // The Windows function on the page's device context: the mode before.
    virtual int16_t SetBkMode(int16_t mode) {
        const int16_t before = st_.BkMode;
        st_.BkMode = mode;
        return before;
    }

    // A line in `color` (ForeColor when negative) and DrawWidth; the current
    // point moves to its end.
    virtual void Line(float x1, float y1, float x2, float y2, int32_t color = -1) = 0;
    // The strokes from each point to the next in `color`, as Line draws them
    // one by one.
    virtual void Polyline(std::span<const PagePt> points, int32_t color);
    // A filled head in `color` with DrawWidth: each cross stroke there and
    // back, then each ray to the tip, as Line draws them one by one.
    virtual void FilledHead(const HeadStrokes& head, int32_t color);
    // The outline of the box of two corners (Line ... B), not filled.
    virtual void Box(float x1, float y1, float x2, float y2, int32_t color = -1) = 0;
    // One dot of DrawWidth.
    virtual void PSet(float x, float y, int32_t color = -1) = 0;
    // A circle outlined in the colour, filled with FillColor while FillStyle is solid.
    virtual void Circle(float x, float y, float radius, int32_t color = -1) = 0;
    // The text with its top at the current point in ForeColor; the current
    // point moves to the left edge of the page, one text height down.
    virtual void Print(const QString& text) = 0;
    virtual float TextWidth(const QString& text) = 0;
    virtual float TextHeight(const QString& text) = 0;
    // The picture stretched over the box at (x, y) of the width and height.
    virtual void PaintPicture(const QImage& picture, float x, float y, float width, float height) = 0;
    // A rich text (RTF or plain) into a rectangle counted in twips from the
    // corner of the printable area (not from the scale origin), drawn within
    // it as FormatRange draws (rich_text_render.h).
    virtual void PaintRichText(const QString& rtf, const QRectF& rect) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;

    // The paper in twips, and the device's twips per pixel.
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;

protected:
    PageState st_;
};

// The page drawn with a QPainter; subclasses give the device.
class PainterPage : public PageCanvas {
public:
    ~PainterPage() override;

    void Line(float x1, float y1, float x2, float y2, int32_t color = -1) override;
    void Polyline(std::span<const PagePt> points, int32_t color) override;
    // A head whose strokes lie close enough for the pen to leave no gap
    // between them reaches the device as the outline of the ground they
    // cover: the same picture as its strokes, in a few pieces.
    void FilledHead(const HeadStrokes& head, int32_t color) override;
    void Box(float x1, float y1, float x2, float y2, int32_t color = -1) override;
    void PSet(float x, float y, int32_t color = -1) override;
    void Circle(float x, float y, float radius, int32_t color = -1) override;
    void Print(const QString& text) override;
    float TextWidth(const QString& text) override;
    float TextHeight(const QString& text) override;
    void PaintPicture(const QImage& picture, float x, float y, float width, float height) override;
    void PaintRichText(const QString& rtf, const QRectF& rect) override;
    // Lines waiting to be drawn are drawn in the scale they were given in.
    void SetScaleLeft(float v) override;
    void SetScaleTop(float v) override;

protected:
    // The painter on the current page, opened at the first drawing.
    virtual QPainter& Painter() = 0;
    // Device pixels per twip across and down.
    virtual double DeviceX() const = 0;
    virtual double DeviceY() const = 0;
    // Draws what waits and ends the painter.
    void Finish();

private:
    // What a pen is made of: its colour and its width in device pixels.
    struct PenKey {
        QRgb rgb = 0;
        int16_t width = 0;
        bool operator==(const PenKey&) const = default;
    };
    // A font of the state, its metrics and the widths of the texts measured in
    // it: the sheet's fields measure the same texts (their rules) in the same
    // few fonts page after page.
    struct PageFont {
        QString name;
        float size = 0;
        bool bold = false, italic = false, underline = false;
        QFont font;
        QFontMetricsF metrics{QFont()};
        QHash<QString, float> widths;
        uint64_t used = 0;  // when it last served
        bool Is(const PageState& st) const;
    };

    QPainter& Scaled();
    PenKey PenKeyOf(int32_t color) const;
    QPen PenOf(const PenKey& key) const;
    QPen PenOf(int32_t color) const { return PenOf(PenKeyOf(color)); }
    const PageFont& FontOf() const;
    void WaitWithPen(int32_t color);
    // A stroke between points of whole twips, with the pen waiting.
    void Take(const QPointF& a, const QPointF& b);
    bool Waiting() const { return !pending_.Empty() || !headOutlines_.Empty(); }
    // The side-by-side strokes from first[k] to last[k] as one outline, when
    // the pen covers what lies between them; false when it would not.
    bool WaitAsOutline(std::span<const PagePt> first, std::span<const PagePt> last);
    void Flush();

    // Consecutive lines of one pen go to the device in one call, with the
    // outlines of the heads drawn with it.
    PointRuns pending_, headOutlines_;
    std::vector<QPointF> firstEnds_, lastEnds_;  // of the strokes a head outline is made of
    std::vector<PagePt> raySide_, rayTips_;      // the rays of one side of a head
    PenKey pendingPen_;
    // The ends of the stroke taken last, in whole twips; none (NaN) once the
    // pen or the scale changed.
    static constexpr std::array<QPointF, 2> kNoStroke = {QPointF(NAN, NAN), QPointF(NAN, NAN)};
    std::array<QPointF, 2> lastStroke_ = kNoStroke;
    PieceMaker pieces_;                      // what the device gets of them
    QPolygonF run_;                          // one of them on its way to a path
    mutable QHash<QString, QString> faces_;  // font name: the face that shows it
    // The fonts of the state made so far, the last one used at `font_`: a
    // document's sections use a few dozen (the letters and texts of the rink
    // at their sizes, the sheet's boxes), each made and measured in once.
    mutable std::array<PageFont, 64> fonts_;
    mutable size_t font_ = 0;
    mutable uint64_t fontUses_ = 0;
};

// A printer's pages (or a PDF's): the document begins at the first drawing.
// Its beginning, each new page and its end are checked (print_output.h): a
// step the device refuses raises PrintFailure.
class PrinterPage : public PainterPage {
public:
    explicit PrinterPage(QPrinter& printer);
    ~PrinterPage() override;

    void PaintPicture(const QImage& picture, float x, float y, float width, float height) override;
    void NewPage() override;
    void EndDoc() override;
    // Ends a document that failed, unchecked. A printer still gets the pages
    // drawn so far: a job handed to the system's spooler cannot be taken back.
    void Abandon();
    // Begun and not ended yet.
    bool DocumentOpen() const { return painter_.isActive(); }
    float Width() const override { return width_; }
    float Height() const override { return height_; }
    float TwipsPerPixelX() const override;
    float TwipsPerPixelY() const override;

protected:
    QPainter& Painter() override;
    double DeviceX() const override;
    double DeviceY() const override;

private:
    const QImage& Kept(const QImage& picture);
    int Resolution() const;

    QPrinter& printer_;
    QPainter painter_;
    int resolution_ = 0;  // of the document begun
    float width_ = 0, height_ = 0;
    // The pictures of the document so far, newest first, by the fingerprint of their pixels.
    std::vector<std::pair<size_t, QImage>> kept_;
    qsizetype keptBytes_ = 0;
};

// Pages as pictures of a page size in twips, at a resolution in dots per inch.
class ImagePage : public PainterPage {
public:
    ImagePage(float widthTwips, float heightTwips, double dpi);
    ~ImagePage() override;

    void NewPage() override;
    void EndDoc() override;
    float Width() const override { return width_; }
    float Height() const override { return height_; }
    float TwipsPerPixelX() const override { return float(1440.0 / dpi_); }
    float TwipsPerPixelY() const override { return float(1440.0 / dpi_); }

    // Every page begun, the last one as drawn so far.
    QList<QImage> Pages();

protected:
    QPainter& Painter() override;
    double DeviceX() const override { return dpi_ / 1440.0; }
    double DeviceY() const override { return dpi_ / 1440.0; }

private:
    void StartPage();
    float width_, height_;
    double dpi_;
    QList<QImage> pages_;
    QPainter painter_;
};

}  // namespace pf
