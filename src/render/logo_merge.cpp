#include "render/logo_merge.h"

#include "core/call_trace.h"
#include "model/number_text.h"
#include "platform/raster_ops.h"
#include "core/run_time_error.h"
#include "render/rink_options.h"
#include "model/drill_store.h"
#include "render/surface_services.h"

#include <QPainter>
#include <QPainterPath>

namespace pf {

namespace {

// Item 122 of the logo pictures is scratch for a rescaled copy; items 0..121
// are the slots' logos of the drill store.
constexpr int kScratchLogo = 122;
QImage gScratchLogo;

QImage& LogoPicture(int16_t index) {
    if (index < 0 || index > kScratchLogo) throw RunTimeError::SubscriptOutOfRange();
    return index == kScratchLogo ? gScratchLogo : gLogoImages[size_t(index)];
}

int16_t LogoColumn(int16_t slot, int16_t column) { return ReadInt16(RinkInfoField(slot, column)); }

void MergeOnSurface(const QImage& picture, int32_t left, int32_t top) {
    ImageCanvas& s = Surface();
    s.SetMergeLeft(left);
    s.SetMergeTop(top);
    s.SetMergeTransparent(true);
    s.MergeImage(picture);
}

// The logo with its white left out: the rink shows through where the logo is
// white (the logo manager tells the coach so), whatever colour its top-left
// corner has, so a logo of one colour shows whole.
QImage WhiteLeftOut(const QImage& logo) {
    QImage out = logo.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) == 0x00FFFFFFu) row[x] = 0;
    }
    return out;
}

void MergeLogoOnSurface(const QImage& logo, int32_t left, int32_t top) {
    ImageCanvas& s = Surface();
    s.SetMergeLeft(left);
    s.SetMergeTop(top);
    s.SetMergeTransparent(false);
    s.MergeImage(WhiteLeftOut(logo));
}

}  // namespace

void RescaleLogo(int16_t index, float percent) {
    ProcTrace trace("RescaleLogo");
    ImageCanvas& s2 = Surface2();
    s2.SetPicture(LogoPicture(index));
    s2.ScaleImage(percent);
    LogoPicture(index) = s2.Picture();
}

void GetLogoWidthHeight(int16_t index, int16_t& width, int16_t& height) {
    ProcTrace trace("GetLogoWidthHeight");
    ImageCanvas& s2 = Surface2();
    s2.SetPicture(LogoPicture(index));
    width = ToInt16(s2.ImageWidth());
    height = ToInt16(s2.ImageHeight());
}

void DrawLogoCutout(int16_t cacheSlot, int16_t slot, float scale, float zoomRatio,
                    int16_t& logoLeft, int16_t& logoTop, int16_t screenRatio) {
    ProcTrace trace("DrawLogoCutout");
    // On the screen, at its pixels a point: the logo as the printer's is, its
    // pixels and place times the ratio.
    auto mergeLogo = [screenRatio](const QImage& logo, int32_t x, int32_t y) {
        if (screenRatio <= 1) return MergeLogoOnSurface(logo, x, y);
        ImageCanvas& s2 = Surface2();
        s2.SetPicture(logo);
        s2.ScaleImage(ToInt16(double(screenRatio) * 100.0));
        MergeLogoOnSurface(s2.Picture(), ToInt16(double(x) * screenRatio), ToInt16(double(y) * screenRatio));
    };
    if (LogoColumn(slot, 21) == 0) return;
    if (gQuickPreview != 0 || gPreviewing) {
        if (!gPreviewing) return;
        int16_t index = slot;
        if (gQuickPreview == 0) {
            LogoPicture(kScratchLogo) = LogoPicture(slot);
            RescaleLogo(kScratchLogo, scale * 100.0f);
            index = kScratchLogo;
        }
        mergeLogo(LogoPicture(index), LogoColumn(slot, 12), LogoColumn(slot, 13));
        if (cacheSlot < 1 || cacheSlot > 21) throw RunTimeError::SubscriptOutOfRange();
        RinkImagStorage()[size_t(cacheSlot)] = Surface().Picture();
        return;
    }
    if (gZoomedIn != 0) {
        // The zoomed logo keeps the centre the unzoomed one has at its stored place.
        LogoPicture(kScratchLogo) = LogoPicture(slot);
        int16_t w = 0, h = 0;
        GetLogoWidthHeight(kScratchLogo, w, h);
        logoLeft = ToInt16(LogoColumn(slot, 12) + w / 2.0);
        logoTop = ToInt16(LogoColumn(slot, 13) + h / 2.0);
        RescaleLogo(kScratchLogo, zoomRatio * 100.0f);
        GetLogoWidthHeight(kScratchLogo, w, h);
        logoLeft = ToInt16(logoLeft - w / 2.0);
        logoTop = ToInt16(logoTop - h / 2.0);
        mergeLogo(LogoPicture(kScratchLogo), logoLeft, logoTop);
    } else {
        mergeLogo(LogoPicture(slot), LogoColumn(slot, 12), LogoColumn(slot, 13));
    }
}

void DrawLogoOnRink(int16_t cacheSlot, int16_t slot, int16_t factor) {
    ProcTrace trace("DrawLogoOnRink");
    QImage picture = LogoPicture(slot);
    if (factor > 1) {
        ImageCanvas& s2 = Surface2();
        s2.SetPicture(picture);
        s2.ScaleImage(ToInt16(double(factor) * 100.0));
        picture = s2.Picture();
    }
    MergeLogoOnSurface(picture, ToInt16(double(LogoColumn(slot, 12)) * factor),
                       ToInt16(double(LogoColumn(slot, 13)) * factor));
}

void AngleNetImage(int16_t cacheSlot, float angle, int16_t x, int16_t y, int16_t factor) {
    ProcTrace trace("AngleNetImage");
    gGoalPrintPict = TurnedNet(gGoalPrintPict, angle);
    MergeNet(gGoalPrintPict, x, y, factor);
}

QImage TurnedNet(const QImage& net, float angle) {
    ImageCanvas& s2 = Surface2();
    s2.SetPicture(net);
    s2.SetAntialias(true);
    s2.Rotate(angle);
    s2.SetAntialias(false);
    return s2.Picture();
}

void MergeNet(const QImage& net, int16_t x, int16_t y, int16_t factor) {
    MergeOnSurface(net, ToInt16(double(x) * factor), ToInt16(double(y) * factor));
}

QImage GoalNetPicture(float scale) {
    // A goal is 6 units deep and 12 wide in rink units; the frame is drawn a
    // little inside the picture so that turning it never clips the posts.
    const double s = std::max(0.25f, scale);
    const int w = std::max(4, int(std::nearbyint(8 * s))), h = std::max(6, int(std::nearbyint(14 * s)));
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double m = std::max(1.0, 1.6 * s);
    const QRectF frame(m, m, w - 2 * m, h - 2 * m);
    // Net: the back rounded to the left, open mouth on the right.
    QPainterPath net;
    net.moveTo(frame.right(), frame.top());
    net.lineTo(frame.left() + frame.width() * 0.45, frame.top());
    net.quadTo(frame.left(), frame.top(), frame.left(), frame.center().y());
    net.quadTo(frame.left(), frame.bottom(), frame.left() + frame.width() * 0.45, frame.bottom());
    net.lineTo(frame.right(), frame.bottom());
    p.save();
    p.setClipPath(net);
    p.fillPath(net, QColor(0xF4, 0xF4, 0xF4));
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), std::max(0.5, 0.25 * s)));
    const double step = std::max(2.0, 1.5 * s);
    for (double d = -h; d < w + h; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + h, h));
        p.drawLine(QPointF(d + h, 0), QPointF(d, h));
    }
    p.restore();
    p.setPen(QPen(QColor(0xD0, 0x10, 0x10), std::max(1.0, 0.8 * s), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(net);
    p.setBrush(QColor(0xD0, 0x10, 0x10));
    const double post = std::max(0.75, 0.8 * s);
    p.drawEllipse(QPointF(frame.right(), frame.top()), post, post);
    p.drawEllipse(QPointF(frame.right(), frame.bottom()), post, post);
    return img;
}

}  // namespace pf
