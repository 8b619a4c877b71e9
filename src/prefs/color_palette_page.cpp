/*
 * Lets the user edit a palette of twelve button colours. A picked button, a point on the chart or
 * typed components set the model's base colour, and the slider or the brightness box moves its
 * brightness; the model's next colour is painted in the second sample. Accept_Click stores that
 * colour in palette_ under editPick_, the button picked last. Whoever changes model_.base has to
 * call TakeBase before ChangeBright or UpdateLumiShades, which both read the values it derives.
 * The eventFilter turns mouse and key events of the chart and the boxes into handler calls.
 */
#include "prefs/color_palette_page.h"

#include "platform/twips.h"
#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "model/number_text.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "platform/window_support.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <cmath>

namespace pf {

namespace {

constexpr int kChartWidth = 207, kChartHeight = 189;  // the chart inside its one-pixel frame
// The width gives one column for each brightness from 0 to 240, so a column number equals a slider
// value.
constexpr int kShadesWidth = 241, kShadesHeight = 22;

QColor ToColor(const PaletteRgb& c) {
    // Rounds to a whole number and limits it to 0..255, because QColor becomes invalid when a
    // component lies outside that range.
    const auto part = [](float v) { return std::clamp(int(std::nearbyint(v)), 0, 255); };
    return QColor(part(c.red), part(c.green), part(c.blue));
}

// Hue across the width, saturation from full at the top to grey at the bottom,
// all at middle brightness.
QImage ColourChart() {
    QImage chart(210, 192, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter p(&chart);
    p.setPen(Qt::black);
    p.drawRect(0, 0, kChartWidth - 1, kChartHeight - 1);
    p.end();
    for (int y = 1; y < kChartHeight - 1; ++y) {
        // The divisors are the pixel count inside the frame less one, so both ends are reached
        // exactly: row 1 gives 255 and row 187 gives 255 - 255 * 186 / 186 = 0. The hue likewise
        // runs from 0 in column 1 to 359 in column 205.
        const int saturation = 255 - (255 * (y - 1)) / (kChartHeight - 3);
        for (int x = 1; x < kChartWidth - 1; ++x) {
            const int hue = (359 * (x - 1)) / (kChartWidth - 3);
            chart.setPixel(x, y, QColor::fromHsl(hue, saturation, 128).rgb());
        }
    }
    return chart;
}

// The chart keeps its colours while it is disabled, as a picture does.
class ChartBox : public QLabel {
public:
    ChartBox(const QImage& chart, QWidget* parent) : QLabel(parent), chart_(chart) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, chart_);
    }

private:
    // Held by reference: the box paints whatever the page's chart_ holds, so a temporary image
    // must not be passed in.
    const QImage& chart_;
};

QLineEdit* MakeNumberBox(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QFrame* MakeShape(QWidget* parent, const char* name, const QRect& place) {
    auto* shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setGeometry(place);
    return shape;
}

}  // namespace

ColorPalettePage::ColorPalettePage(const PaletteTable& palette, QWidget* parent)
    : QFrame(parent), palette_(palette) {
    Label4 = MakeLabel(this, "Label4", Twips(120, 45, 6300, 1260), QString(), LabelFlow::OneLine);
    QFont small = Label4->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    Label4->setFont(small);
    ColorButFrame = new QFrame(this);
    ColorButFrame->setObjectName("ColorButFrame");
    ColorButFrame->setGeometry(Twips(120, 1380, 840, 2010));
    SelectedSquare = new QFrame(ColorButFrame);
    SelectedSquare->setObjectName("SelectedSquare");
    SelectedSquare->resize(360 / 15, 360 / 15);
    SelectedSquare->setStyleSheet("border: 2px solid red; border-radius: 5px;");
    SelectedSquare->hide();
    for (int k = 1; k <= 12; ++k) {
        auto* button = new QPushButton(ColorButFrame);
        button->setObjectName(QString("ColorPick(%1)").arg(k));
        // Buttons count from 1 and fill two columns row by row: k = 5 gives column 0 and row 2,
        // placed at 150, 740 in twips.
        const int column = (k - 1) % 2, row = (k - 1) / 2;
        button->setGeometry(Twips(150 + 390 * column, 120 + 310 * row, 210, 210));
        button->setToolTip("Bouton de couleur");
        ColorPick[k] = button;
        connect(button, &QPushButton::clicked, this, [this, k] { ColorPick_Click(int16_t(k)); });
    }
    chart_ = ColourChart();
    Picture1 = new ChartBox(chart_, this);
    Picture1->setObjectName("Picture1");
    // The position is in twips but the size is in pixels, equal to the image. ChartPoint relies on
    // this when it uses a mouse position directly as a pixel position.
    Picture1->setGeometry(QRect(Twips(1080, 1380, 0, 0).topLeft(), QSize(210, 192)));
    Picture1->setToolTip("Tableau des couleurs");
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->setFocusPolicy(Qt::ClickFocus);
    Picture1->setEnabled(false);
    Picture1->installEventFilter(this);
    ColorCircle = new QLabel(Picture1);
    ColorCircle->setObjectName("ColorCircle");
    ColorCircle->resize(12, 10);
    {
        QPixmap mark(12, 10);
        mark.fill(Qt::transparent);
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(QRectF(1, 1, 10, 8));
        ColorCircle->setPixmap(mark);
    }
    // Without this the circle would catch presses made on top of it, and the chart beneath would
    // not see them.
    ColorCircle->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColorCircle->hide();
    Before = MakeLabel(this, "Before", Twips(4650, 1350, 690, 240), "Avant", LabelFlow::OneLine);
    Shape1 = MakeShape(this, "Shape1", Twips(4650, 1605, 690, 570));
    Label6 = MakeLabel(this, "Label6", Twips(5580, 1350, 690, 240), QString::fromUtf8("Après"),
                       LabelFlow::OneLine);
    Shape2 = MakeShape(this, "Shape2", Twips(5580, 1605, 690, 570));
    for (QLabel* label : {Before, Label6}) label->setAlignment(Qt::AlignCenter);
    Before->setGeometry(Shape1->x(), Before->y(), Shape1->width(), Before->height());
    Label6->setGeometry(Shape2->x(), Label6->y(), Shape2->width(), Label6->height());
    // The captions start a little left of the samples above: "Brightness:" fits whole.
    RedLabel = MakeLabel(this, "RedLabel", Twips(4440, 2325, 1110, 300), "Rouge", LabelFlow::OneLine);
    GreenLabel = MakeLabel(this, "GreenLabel", Twips(4440, 2685, 1110, 300), "Vert", LabelFlow::OneLine);
    BleuLabel = MakeLabel(this, "BleuLabel", Twips(4440, 3045, 1110, 300), "Bleu", LabelFlow::OneLine);
    Label5 = MakeLabel(this, "Label5", Twips(4440, 3405, 1110, 300), "Lumi:", LabelFlow::OneLine);
    RedNumber = MakeNumberBox(this, "RedNumber", Twips(5580, 2295, 690, 315));
    GreenNumber = MakeNumberBox(this, "GreenNumber", Twips(5580, 2655, 690, 315));
    BlueNumber = MakeNumberBox(this, "BlueNumber", Twips(5580, 3015, 690, 315));
    LumiNumber = MakeNumberBox(this, "LumiNumber", Twips(5580, 3375, 690, 315));
    for (QLineEdit* box : {RedNumber, GreenNumber, BlueNumber, LumiNumber}) box->installEventFilter(this);
    shades_ = QImage(kShadesWidth, kShadesHeight, QImage::Format_RGB32);
    shades_.fill(Qt::white);
    LumiShades = MakeLabel(this, "LumiShades", QRect(Picture1->x() - 12, 4290 / 15, kShadesWidth, kShadesHeight),
                           QString(), LabelFlow::OneLine);
    LumiShades->setPixmap(QPixmap::fromImage(shades_));
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName("Slider1");
    Slider1->setRange(0, 240);
    Slider1->setGeometry(LumiShades->x() - 8, LumiShades->y() + kShadesHeight, kShadesWidth + 16, 22);
    Slider1->setToolTip(QString::fromUtf8("Luminosité"));
    Slider1->setEnabled(false);
    // valueChanged also fires when the code calls setValue. The flag keeps such a change from
    // reaching Slider1_Scroll, which would replace the typed brightness with the slider's whole
    // number.
    connect(Slider1, &QSlider::valueChanged, this, [this] {
        if (!settingSlider_) Slider1_Scroll();
    });
    connect(Slider1, &QSlider::sliderReleased, this, &ColorPalettePage::Slider1_MouseUp);
    Accept = new QPushButton("Enregistrer modification", this);
    Accept->setObjectName("Accept");
    Accept->setGeometry(Twips(4650, 3840, 1800, 375));
    Accept->setEnabled(false);
    DefColorsBut = new QPushButton(QString::fromUtf8("Remettre couleurs par défaut"), this);
    DefColorsBut->setObjectName("DefColorsBut");
    DefColorsBut->setGeometry(Twips(4650, 4500, 1800, 375));
    connect(Accept, &QPushButton::clicked, this, &ColorPalettePage::Accept_Click);
    connect(DefColorsBut, &QPushButton::clicked, this, &ColorPalettePage::DefColorsBut_Click);
    PaintShape(Shape1, {});
    PaintShape(Shape2, {});
}

void ColorPalettePage::PageActivated() {
    // The model and editPick_ are kept when the page is shown again; the marks are hidden and
    // Accept waits for a new change.
    Accept->setEnabled(false);
    SelectedSquare->hide();
    ColorCircle->hide();
}

void ColorPalettePage::ColorPaletteConfig() {
    ProcTrace trace("ColorPaletteConfig");
    // The limit of 12 protects ColorPick, whose buttons are 1 to 12, from a larger count in the
    // preferences. Columns 1 to 3 of a palette row are red, green and blue.
    for (int k = 1; k <= gUserPrefs.ColorPickCount && k <= 12; ++k)
        ColorPick[k]->setStyleSheet(QString("background: rgb(%1,%2,%3); border: 1px solid black;")
                                        .arg(palette_[k][1])
                                        .arg(palette_[k][2])
                                        .arg(palette_[k][3]));
}

void ColorPalettePage::PaintShape(QFrame* shape, const PaletteRgb& colour) {
    shape->setStyleSheet(QString("background: %1; border: 1px solid black; border-radius: 6px;")
                             .arg(ToColor(colour).name()));
}

void ColorPalettePage::ChangeBright() {
    ProcTrace trace("ChangeBright");
    // The next colour is computed from the untouched base, so moving the brightness back and forth
    // does not pile up rounding.
    model_.ChangeBright();
    PaintShape(Shape2, model_.next);
    ShowColorValues();
}

void ColorPalettePage::ShowColorValues() {
    ProcTrace trace("ShowColorValues");
    RedNumber->setText(NumText(int(model_.next.red)));
    GreenNumber->setText(NumText(int(model_.next.green)));
    BlueNumber->setText(NumText(int(model_.next.blue)));
    // The box shows the whole part while model_.lumi keeps its fraction: pure red has 120.5 and
    // shows 120.
    LumiNumber->setText(NumText(int(std::floor(model_.lumi))));
}

// The upper half holds the colour at each brightness; the lower half marks
// the base colour's own brightness (the slider's selection start).
void ColorPalettePage::UpdateLumiShades() {
    ProcTrace trace("UpdateLumiShades");
    QPainter p(&shades_);
    // Column i holds brightness i, in line with the slider's range. Column 0 is not drawn and
    // keeps the white from the constructor.
    for (int i = 1; i <= 240; ++i) {
        p.setPen(ToColor(model_.AtBrightness(float(i))));
        p.drawLine(i, 1, i, 10);
    }
    // Wipes the previous triangle, since shades_ is reused from one call to the next.
    p.fillRect(0, 11, kShadesWidth, kShadesHeight - 11, Qt::white);
    const int mark = model_.selStart;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPoint triangle[3] = {{mark, 12}, {mark - 4, 20}, {mark + 4, 20}};
    p.drawPolygon(triangle, 3);
    // The painter has to let go of the image before it is converted for the label.
    p.end();
    LumiShades->setPixmap(QPixmap::fromImage(shades_));
}

void ColorPalettePage::SetSliderValue(int value) {
    // setValue emits valueChanged before it returns, so the flag needs to be up just for this
    // call.
    settingSlider_ = true;
    Slider1->setValue(value);
    settingSlider_ = false;
}

void ColorPalettePage::ColorPick_Click(int16_t k) {
    ProcTrace trace("ColorPick_Click");
    if (k < 1 || k > 12) return;
    GuardedStep([&] {
        // The square is 360 / 15 = 24 pixels wide and a button of 210 twips is 14, so moving it 5
        // pixels up and left leaves an even border.
        SelectedSquare->move(ColorPick[k]->x() - 75 / 15, ColorPick[k]->y() - 75 / 15);
        SelectedSquare->show();
        // Placed under the buttons, the square cannot cover the picked one and take its clicks.
        SelectedSquare->lower();
        ColorCircle->hide();
    });
    GuardedStep([&] {
        // The base is set here and measured by TakeBase in a later step. TakeBase also makes the
        // base's own brightness the chosen one, so the ChangeBright that follows yields the stored
        // colour unchanged.
        model_.base = {float(palette_[k][1]), float(palette_[k][2]), float(palette_[k][3])};
        editPick_ = k;
        PaintShape(Shape1, model_.base);
        PaintShape(Shape2, model_.base);
    });
    GuardedStep([&] { model_.TakeBase(); });
    Picture1->setEnabled(true);
    Slider1->setEnabled(true);
    GuardedStep([&] {
        ChangeBright();
        UpdateLumiShades();
    });
    // Nothing differs from the palette yet, so there is nothing to store until the colour is
    // edited.
    Accept->setEnabled(false);
}

// A point of the chart; points off the chart have no colour and are passed over.
void ColorPalettePage::ChartPoint(int x, int y) {
    // The offset is half of the 12 by 10 mark, which centres it on the point. The callers have
    // already turned away positions outside the chart, so the pixel read below stays within the
    // image.
    ColorCircle->move(x - 6, y - 5);
    ColorCircle->show();
    const QColor point = chart_.pixelColor(x, y);
    model_.base = SplitColorNumber(point.red() + 256.0 * point.green() + 65536.0 * point.blue());
    model_.next = model_.base;
    model_.TakeBase();
}

void ColorPalettePage::Picture1_MouseDown(int x, int y) {
    ProcTrace trace("Picture1_MouseDown");
    // The image is 210 by 192 but the chart takes up 207 by 189 of it, so a press in the white
    // margin at the right or bottom is ignored.
    if (x < 0 || y < 0 || x >= kChartWidth || y >= kChartHeight) return;
    GuardedStep([&] {
        ChartPoint(x, y);
        ChangeBright();
        Accept->setEnabled(true);
        UpdateLumiShades();
    });
}

void ColorPalettePage::Picture1_MouseMove(Qt::MouseButtons buttons, int x, int y) {
    ProcTrace trace("Picture1_MouseMove");
    // This is a test for equality, not for a bit: a drag with a second button held as well is
    // ignored.
    if (buttons != Qt::LeftButton) return;
    if (x < 0 || y < 0 || x >= kChartWidth || y >= kChartHeight) return;
    GuardedStep([&] {
        ChartPoint(x, y);
        ChangeBright();
        UpdateLumiShades();
    });
}

void ColorPalettePage::Number_KeyUp(QLineEdit* box) {
    ProcTrace trace(box->objectName() + "_KeyUp");
    ColorCircle->hide();
    // All three boxes are read again, but the limits below apply to the one just typed in, to
    // which part refers. Typing 300 in the green box makes both the model and the box 255.
    model_.base = {float(ReadTypedNumber(RedNumber->text())), float(ReadTypedNumber(GreenNumber->text())),
                   float(ReadTypedNumber(BlueNumber->text()))};
    float& part = box == RedNumber ? model_.base.red : box == GreenNumber ? model_.base.green : model_.base.blue;
    if (part > 255) {
        part = 255;
        box->setText("255");
    } else if (part < 0) {
        part = 0;
        box->setText("0");
    }
    model_.next = model_.base;
    model_.TakeBase();
    // The sample is painted directly instead of through ChangeBright, which would rewrite the
    // number boxes while the user is typing in one.
    PaintShape(Shape2, model_.next);
    UpdateLumiShades();
    Accept->setEnabled(true);
}

void ColorPalettePage::LumiNumber_KeyUp() {
    ProcTrace trace("LumiNumber_KeyUp");
    // Only the chosen brightness changes; base and baseLumi stay, so going to 240 and back to an
    // earlier value gives the earlier colour again.
    model_.lumi = float(ReadTypedNumber(LumiNumber->text()));
    if (model_.lumi > 240) {
        model_.lumi = 240;
        LumiNumber->setText("240");
    } else if (model_.lumi < 0) {
        model_.lumi = 0;
        LumiNumber->setText("0");
    }
    SetSliderValue(ToInt16(model_.lumi));
    ChangeBright();
    UpdateLumiShades();
    Accept->setEnabled(true);
}

void ColorPalettePage::Slider1_Scroll() {
    ProcTrace trace("Slider1_Scroll");
    GuardedStep([&] {
        // The strip of shades is not redrawn here, because it depends on the base colour alone and
        // the slider leaves that as it is.
        model_.lumi = float(Slider1->value());
        ChangeBright();
        Accept->setEnabled(true);
    });
}

void ColorPalettePage::Slider1_MouseUp() {
    if (Picture1->isEnabled()) Picture1->setFocus();
}

void ColorPalettePage::Accept_Click() {
    ProcTrace trace("Accept_Click");
    GuardedStep([&] {
        // The number boxes can enable Accept before a button has been picked. The return leaves
        // just this step, so Accept is still disabled below.
        if (editPick_ == 0) return;
        // Whole components within 0..255 whatever the boxes held.
        const QColor colour = ToColor(model_.next);
        // Column 0 of the row is written as 0; the components start at column 1, where
        // ColorPick_Click and ColorPaletteConfig read them.
        palette_[editPick_] = {0, int16_t(colour.red()), int16_t(colour.green()), int16_t(colour.blue())};
        ColorPick[editPick_]->setStyleSheet(QString("background: %1; border: 1px solid black;").arg(colour.name()));
    });
    Accept->setEnabled(false);
}

void ColorPalettePage::DefColorsBut_Click() {
    ProcTrace trace("DefColorsBut_Click");
    const int answer = MsgBox(Tr(QString::fromUtf8("Êtes-vous certain de vouloir remettre les couleurs défaut pour tous "
                                                   "les \rboutons de couleurs?"),
                                 "Are you sure that you want to restore the default colors for all color buttons?"),
                              vbOKCancel, Tr("Confirmez", "Please confirm"));
    if (answer != vbOK) return;
    // Both tables are indexed from 1 here. The model and the samples are not touched, so a colour
    // being edited stays on the page.
    for (int n = 1; n <= 12; ++n)
        palette_[n] = {0, kDefaultPalette[n].red, kDefaultPalette[n].green, kDefaultPalette[n].blue};
    ColorPaletteConfig();
}

bool ColorPalettePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Picture1_MouseDown(mouse->position().toPoint().x(), mouse->position().toPoint().y());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Picture1_MouseMove(mouse->buttons(), mouse->position().toPoint().x(), mouse->position().toPoint().y());
            return true;
        }
    } else if (watched == RedNumber || watched == GreenNumber || watched == BlueNumber || watched == LumiNumber) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            // Remembers the box in which a key went down, so that the release can be matched to
            // it.
            keyPressedIn_.insert(static_cast<QKeyEvent*>(event)->key(), box);
        } else if (event->type() == QEvent::KeyRelease) {
            // A key is a box's own only when its press landed there too: Tab
            // and Shift+Tab, the Shift held with it included, are pressed in
            // the box left and released in the box reached, and are neither's.
            const auto* key = static_cast<QKeyEvent*>(event);
            // take() also removes the entry, and the auto-repeat test comes first so that a
            // repeated release does not use it up. With Tab pressed in RedNumber and released in
            // GreenNumber, take() gives RedNumber, which is not the box, and no handler runs.
            if (!key->isAutoRepeat() && keyPressedIn_.take(key->key()) == box) NumberBoxKeyUp(box);
        }
    }
    // Key events are passed on, so the line edit still gets the key and its text is up to date by
    // the time of the release.
    return QFrame::eventFilter(watched, event);
}

void ColorPalettePage::NumberBoxKeyUp(QLineEdit* box) {
    if (box == LumiNumber) LumiNumber_KeyUp();
    else Number_KeyUp(box);
}

}  // namespace pf
