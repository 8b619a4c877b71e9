/*
 * Carries out canvas calls on real canvases while keeping a log of them as CanvasCall entries. An
 * image, a picture box and a printer page each have a recording face, which holds the canvas that
 * paints and a reference to the one owner whose log they share. A property change goes to the
 * face's own state, to the inner canvas and to the log. A drawing is logged first, with a copy of
 * the face's state, and then painted by the inner canvas. Measurements and pixel reads are
 * answered by the inner canvas and leave no entry.
 */
#include "platform/recording_canvas.h"

namespace pf {

// Gives the call as one line, so a line from (0, 0) to (10, 5) in colour 255 reads
// Line(0,0,10,5,255). The pen and brush fields are not part of it.
QString CanvasCall::Text() const {
    QStringList parts;
    // Ten significant digits print any int32_t whole: 16777215 stays as it is, where six digits
    // would give 1.67772e+07. A float widened to double shows its rounding, so 0.1f comes out as
    // 0.1000000015.
    for (double a : args) parts << QString::number(a, 'g', 10);
    // A null string means the call has no text and adds nothing; an empty string that is not null
    // still prints as a pair of quotes. Quotes inside the text are not escaped.
    if (!text.isNull()) parts << '"' + text + '"';
    return name + '(' + parts.join(',') + ')';
}

namespace {

// A drawing of the picture box or the printer page with the state it ran under.
template <typename State>
CanvasCall BoxStyleCall(const char* name, QVector<double> args, const QString& text, const State& st) {
    CanvasCall c;
    c.name = QString::fromLatin1(name);
    c.args = std::move(args);
    c.text = text;
    // The state's names are mapped to the pen and brush names that the image entries use too, so
    // entries from different canvases can be compared. The antialias field is not set here and
    // keeps its default.
    c.penColor = st.ForeColor;
    c.penWidth = st.DrawWidth;
    c.penMode = st.DrawMode;
    // A state type without a DrawStyle member still compiles, because the test depends on the
    // template parameter; penStyle then keeps the default of CanvasCall.
    if constexpr (requires { st.DrawStyle; }) c.penStyle = st.DrawStyle;
    c.brushStyle = st.FillStyle;
    c.brushColor = st.FillColor;
    return c;
}

// The recording face keeps the current point its inner canvas moved to.
template <typename State>
void SyncCurrentPoint(State& face, const State& inner) {
    // Written straight into the state and not through SetCurrentXY, which would log a property
    // change that the caller never made.
    face.CurrentX = inner.CurrentX;
    face.CurrentY = inner.CurrentY;
}

// Builds the entry for a property change. The setter flag is what makes Drawings() and
// DrawingTexts() pass over it; its pen and brush fields stay at their defaults.
CanvasCall Setter(const QString& name, double value) {
    CanvasCall c;
    c.name = name;
    c.args = {value};
    c.setter = true;
    return c;
}

// A property change: kept by the face, passed on to its inner canvas, logged.
#define PF_REC_SET(Face, Name, Type)                             \
    void Set##Name(Type v) override {                            \
        Face::Set##Name(v);                                      \
        inner_.Set##Name(v);                                     \
        owner_.Log(Setter(QStringLiteral(#Name), double(v)));    \
    }

// The image canvas with its calls logged. It has no current point to copy back, so its drawings
// end with the call to the inner canvas.
class RecordingImage : public ImageCanvas {
public:
    explicit RecordingImage(RecordingCanvas& owner) : owner_(owner) {}

    // Each of these lines expands to an override that first calls the base class version by its
    // qualified name; an unqualified call would come back to the override without end. That base
    // call keeps st_ up to date, and Draw() copies st_ into later entries. A bool is logged as 1
    // or 0.
    PF_REC_SET(ImageCanvas, PenColor, int32_t)
    PF_REC_SET(ImageCanvas, PenWidth, int16_t)
    PF_REC_SET(ImageCanvas, PenMode, int16_t)
    PF_REC_SET(ImageCanvas, PenStyle, int16_t)
    PF_REC_SET(ImageCanvas, BrushColor, int32_t)
    PF_REC_SET(ImageCanvas, BrushStyle, int16_t)
    PF_REC_SET(ImageCanvas, BGColor, int32_t)
    PF_REC_SET(ImageCanvas, Antialias, bool)
    PF_REC_SET(ImageCanvas, FilterType, int16_t)
    PF_REC_SET(ImageCanvas, FloodFillStyle, int16_t)
    PF_REC_SET(ImageCanvas, FloodFillColor, int32_t)
    PF_REC_SET(ImageCanvas, MergeLeft, int32_t)
    PF_REC_SET(ImageCanvas, MergeTop, int32_t)
    PF_REC_SET(ImageCanvas, MergeTransparent, bool)
    PF_REC_SET(ImageCanvas, TextTransparent, bool)
    void SetTextFont(const QFont& f) override {
        ImageCanvas::SetTextFont(f);
        inner_.SetTextFont(f);
        // Only the size and the family are recorded, so fonts that differ just in weight or slant
        // give equal entries. Qt reports a point size of -1 for a font whose size was set in
        // pixels.
        CanvasCall c = Setter(QStringLiteral("TextFont"), f.pointSizeF());
        c.text = f.family();
        owner_.Log(c);
    }

    // The casts are needed here and below: turning an int variable into a double inside braces is
    // a narrowing conversion, which does not compile.
    void NewImage(int w, int h) override { Draw("NewImage", {double(w), double(h)}); inner_.NewImage(w, h); }
    void ScaleImage(double p) override { Draw("ScaleImage", {p}); inner_.ScaleImage(p); }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        Draw("DrawLine", {double(x1), double(y1), double(x2), double(y2)});
        inner_.DrawLine(x1, y1, x2, y2);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Draw("Rectangle", {double(x1), double(y1), double(x2), double(y2)});
        inner_.Rectangle(x1, y1, x2, y2);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Draw("Ellipse", {double(x1), double(y1), double(x2), double(y2)});
        inner_.Ellipse(x1, y1, x2, y2);
    }
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h) override {
        Draw("RoundRect", {double(x1), double(y1), double(x2), double(y2), double(w), double(h)});
        inner_.RoundRect(x1, y1, x2, y2, w, h);
    }
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Draw("Chord", {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3),
                       double(x4), double(y4)});
        inner_.Chord(x1, y1, x2, y2, x3, y3, x4, y4);
    }
    void DrawText(int x, int y, const QString& t) override {
        Draw("DrawText", {double(x), double(y)}, t);
        inner_.DrawText(x, y, t);
    }
    int TextWidth(const QString& t) override { return inner_.TextWidth(t); }
    int TextHeight(const QString& t) override { return inner_.TextHeight(t); }
    int32_t PixelColor(int x, int y) override { return inner_.PixelColor(x, y); }
    void FloodFill(int x, int y) override { Draw("FloodFill", {double(x), double(y)}); inner_.FloodFill(x, y); }
    void Crop(int x1, int y1, int x2, int y2) override {
        Draw("Crop", {double(x1), double(y1), double(x2), double(y2)});
        inner_.Crop(x1, y1, x2, y2);
    }
    void Rotate(double d) override { Draw("Rotate", {d}); inner_.Rotate(d); }
    void MergeImage(const QImage& p) override {
        // Only the size of the picture is logged, not its pixels. Where it goes is not in this
        // entry either: MergeLeft, MergeTop and MergeTransparent show up as property changes of
        // their own.
        Draw("MergeImage", {double(p.width()), double(p.height())});
        inner_.MergeImage(p);
    }
    QImage Picture() const override { return inner_.Picture(); }
    void SetPicture(const QImage& p) override {
        // A null QImage has width and height 0 and is logged as SetPicture(0,0).
        Draw("SetPicture", {double(p.width()), double(p.height())});
        inner_.SetPicture(p);
    }
    int ImageWidth() const override { return inner_.ImageWidth(); }
    int ImageHeight() const override { return inner_.ImageHeight(); }

private:
    // Copies the pen and brush values into the entry, so a later property change does not alter
    // what an earlier drawing shows. The default text is a null string, which Text() leaves out.
    void Draw(const char* name, QVector<double> args, const QString& text = QString()) {
        CanvasCall c;
        c.name = QString::fromLatin1(name);
        c.args = std::move(args);
        c.text = text;
        c.penColor = st_.PenColor;
        c.penWidth = st_.PenWidth;
        c.penMode = st_.PenMode;
        c.penStyle = st_.PenStyle;
        c.brushStyle = st_.BrushStyle;
        c.brushColor = st_.BrushColor;
        c.antialias = st_.Antialias;
        owner_.Log(c);
    }
    RecordingCanvas& owner_;
    ImageBox inner_;
};

// What the picture box and the printer page record alike: the current point,
// lines, points and circles, logged with the state they ran under and painted
// on the inner canvas, whose current point the face keeps.
template <typename Face, typename Inner>
class RecordingFace : public Face {
public:
    // Arguments after the owner go on to the constructor of the inner canvas: the picture box
    // passes none, the page three.
    template <typename... Args>
    explicit RecordingFace(RecordingCanvas& owner, Args... args) : owner_(owner), inner_(args...) {}

    void SetCurrentXY(float x, float y) override {
        Face::SetCurrentXY(x, y);
        inner_.SetCurrentXY(x, y);
        // One entry holds both coordinates: Setter() puts in x, and y is appended.
        CanvasCall c = Setter(QStringLiteral("CurrentXY"), x);
        c.args << y;
        owner_.Log(c);
    }
    void Line(float x1, float y1, float x2, float y2, int32_t color) override {
        // The colour passed in is the last argument, while penColor in the same entry holds
        // ForeColor; the two can differ.
        Draw("Line", {x1, y1, x2, y2, double(color)});
        inner_.Line(x1, y1, x2, y2, color);
        Sync();
    }
    void Circle(float x, float y, float r, int32_t color) override {
        Draw("Circle", {x, y, r, double(color)});
        inner_.Circle(x, y, r, color);
        Sync();
    }
    void PSet(float x, float y, int32_t color) override {
        Draw("PSet", {x, y, double(color)});
        inner_.PSet(x, y, color);
        Sync();
    }
    float TextWidth(const QString& t) override { return inner_.TextWidth(t); }
    float TextHeight(const QString& t) override { return inner_.TextHeight(t); }

protected:
    // Must follow each inner call that may move the current point; otherwise the next Print would
    // log an old position. The this-> is required because st_ belongs to a base class that depends
    // on a template parameter.
    void Sync() { SyncCurrentPoint(this->st_, inner_.State()); }
    void Draw(const char* name, QVector<double> args, const QString& text = QString()) {
        owner_.Log(BoxStyleCall(name, std::move(args), text, this->st_));
    }
    RecordingCanvas& owner_;
    Inner inner_;
};

class RecordingBox : public RecordingFace<BoxCanvas, RasterBox> {
public:
    explicit RecordingBox(RecordingCanvas& owner) : RecordingFace(owner) {}

    PF_REC_SET(BoxCanvas, ForeColor, int32_t)
    PF_REC_SET(BoxCanvas, BackColor, int32_t)
    PF_REC_SET(BoxCanvas, DrawWidth, int16_t)
    PF_REC_SET(BoxCanvas, DrawMode, int16_t)
    PF_REC_SET(BoxCanvas, DrawStyle, int16_t)
    PF_REC_SET(BoxCanvas, FillStyle, int16_t)
    PF_REC_SET(BoxCanvas, FillColor, int32_t)
    void SetFont(const QFont& f) override {
        BoxCanvas::SetFont(f);
        inner_.SetFont(f);
        CanvasCall c = Setter(QStringLiteral("Font"), f.pointSizeF());
        c.text = f.family();
        owner_.Log(c);
    }

    void LineBox(float x1, float y1, float x2, float y2, int32_t color, bool filled) override {
        // The filled flag becomes the last number: a filled box reads LineBox(0,0,10,5,255,1).
        Draw("LineBox", {x1, y1, x2, y2, double(color), filled ? 1.0 : 0.0});
        inner_.LineBox(x1, y1, x2, y2, color, filled);
        Sync();
    }
    int32_t Point(float x, float y) override { return inner_.Point(x, y); }
    void FloodFill(int x, int y, int32_t border) override {
        // Logs three numbers, as the border colour is an argument here; the image canvas logs two
        // and gets its flood fill colour through a property.
        Draw("FloodFill", {double(x), double(y), double(border)});
        inner_.FloodFill(x, y, border);
    }
    void Cls() override { Draw("Cls", {}); inner_.Cls(); Sync(); }
    void PaintPicture(const QImage& p, float x, float y) override {
        Draw("PaintPicture", {x, y, double(p.width()), double(p.height())});
        inner_.PaintPicture(p, x, y);
    }
    // The position must be read before the inner canvas prints, so that the entry tells where the
    // text starts. Sync() then takes over the point where printing left off.
    void Print(const QString& t) override { Draw("Print", {st_.CurrentX, st_.CurrentY}, t); inner_.Print(t); Sync(); }
    QImage Picture() const override { return inner_.Picture(); }
    void SetPicture(const QImage& p) override {
        Draw("SetPicture", {double(p.width()), double(p.height())});
        inner_.SetPicture(p);
    }
    int ScaleWidth() const override { return inner_.ScaleWidth(); }
    int ScaleHeight() const override { return inner_.ScaleHeight(); }
    RasterBox& Inner() { return inner_; }
};

class RecordingPage : public RecordingFace<PageCanvas, ImagePage> {
public:
    // The three numbers are handed on unchanged to the constructor of ImagePage, so every recorded
    // page starts from the same values.
    explicit RecordingPage(RecordingCanvas& owner) : RecordingFace(owner, 12240.0f, 15840.0f, 96.0) {}

    PF_REC_SET(PageCanvas, ForeColor, int32_t)
    PF_REC_SET(PageCanvas, DrawWidth, int16_t)
    PF_REC_SET(PageCanvas, DrawMode, int16_t)
    PF_REC_SET(PageCanvas, FillStyle, int16_t)
    PF_REC_SET(PageCanvas, FillColor, int32_t)
    PF_REC_SET(PageCanvas, FontSize, float)
    PF_REC_SET(PageCanvas, FontBold, bool)
    PF_REC_SET(PageCanvas, FontItalic, bool)
    PF_REC_SET(PageCanvas, FontUnderline, bool)
    PF_REC_SET(PageCanvas, FontTransparent, bool)
    PF_REC_SET(PageCanvas, ScaleLeft, float)
    PF_REC_SET(PageCanvas, ScaleTop, float)
    void SetFontName(const QString& v) override {
        PageCanvas::SetFontName(v);
        inner_.SetFontName(v);
        // The name travels in the text field and the 0 is only a filler, so the entry reads
        // FontName(0,"Serif") for a font called Serif.
        CanvasCall c = Setter(QStringLiteral("FontName"), 0);
        c.text = v;
        owner_.Log(c);
    }
    int16_t SetBkMode(int16_t mode) override {
        inner_.SetBkMode(mode);
        owner_.Log(Setter(QStringLiteral("BkMode"), mode));
        // The caller gets the result of the base class; what the inner page returns is dropped.
        return PageCanvas::SetBkMode(mode);
    }

    void Box(float x1, float y1, float x2, float y2, int32_t color) override {
        Draw("Box", {x1, y1, x2, y2, double(color)});
        inner_.Box(x1, y1, x2, y2, color);
        Sync();
    }
    void Print(const QString& t) override {
        // FontSize is logged as a third number because BoxStyleCall() copies no font properties.
        // The picture box logs only the position for its Print.
        Draw("Print", {st_.CurrentX, st_.CurrentY, st_.FontSize}, t);
        inner_.Print(t);
        Sync();
    }
    void PaintPicture(const QImage& p, float x, float y, float w, float h) override {
        // The first four numbers are the target position and size, the last two the picture's own
        // size in pixels.
        Draw("PaintPicture", {x, y, w, h, double(p.width()), double(p.height())});
        inner_.PaintPicture(p, x, y, w, h);
    }
    void PaintRichText(const QString& rtf, const QRectF& r) override {
        // The rectangle is logged by its edges, not its size: one at (10, 20) that is 100 wide and
        // 50 high gives 10, 20, 110, 70.
        Draw("PaintRichText", {r.left(), r.top(), r.right(), r.bottom()}, rtf);
        inner_.PaintRichText(rtf, r);
    }
    void NewPage() override { Draw("NewPage", {}); inner_.NewPage(); }
    void EndDoc() override { Draw("EndDoc", {}); inner_.EndDoc(); }
    float Width() const override { return inner_.Width(); }
    float Height() const override { return inner_.Height(); }
    float TwipsPerPixelX() const override { return inner_.TwipsPerPixelX(); }
    float TwipsPerPixelY() const override { return inner_.TwipsPerPixelY(); }
    QList<QImage> Pages() { return inner_.Pages(); }
};

#undef PF_REC_SET

}  // namespace

// The faces receive *this while the owner is still being built. That works because their
// constructors only store the reference; logging from them could reach members that do not exist
// yet.
RecordingCanvas::RecordingCanvas()
    : image_(std::make_unique<RecordingImage>(*this)),
      box_(std::make_unique<RecordingBox>(*this)),
      page_(std::make_unique<RecordingPage>(*this)) {}

RecordingCanvas::~RecordingCanvas() = default;

// The references returned here and below point into this object and must not be used after it is
// gone.
ImageCanvas& RecordingCanvas::Image() { return *image_; }
BoxCanvas& RecordingCanvas::Box() { return *box_; }
PageCanvas& RecordingCanvas::Page() { return *page_; }
// The cast holds because the constructor puts a RecordingPage into page_; another kind of page
// there would make it undefined behaviour.
QList<QImage> RecordingCanvas::PagePictures() { return static_cast<RecordingPage&>(*page_).Pages(); }

// Returns copies in the order of the log, without the property changes. Nothing is lost for
// checking pens and brushes, since each drawing carries the state it ran under.
QList<CanvasCall> RecordingCanvas::Drawings() const {
    QList<CanvasCall> out;
    for (const CanvasCall& c : calls_)
        if (!c.setter) out << c;
    return out;
}

// Uses the same filter as Drawings(), but two drawings that differ only in pen or brush give the
// same text here; compare the entries themselves to tell them apart.
QStringList RecordingCanvas::DrawingTexts() const {
    QStringList out;
    for (const CanvasCall& c : calls_)
        if (!c.setter) out << c.Text();
    return out;
}

}  // namespace pf
