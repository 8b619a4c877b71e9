// The page pictures: one Letter page composed as printed, without margins, and
// the part of it each kind keeps.
#include "print/page_pictures.h"

#include "core/call_trace.h"
#include "core/busy.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "print/print_drill.h"
#include "print/print_job.h"
#include "platform/sound.h"
#include "model/slot_shown.h"

#include <QBuffer>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <cmath>
#include <exception>

namespace pf {

namespace {

constexpr double kPictureDpi = 96;
constexpr float kStandardSheetHeight = 340;  // units of a sheet without a stored height
constexpr int kFooterUnits = 8;              // the strip under a rink picture

// 1440 twips give 96 pixels, which is 15 twips a pixel. The result is not rounded; that is left to
// the callers.
double Px(double twips) { return twips * kPictureDpi / 1440.0; }

float Info(int16_t slot, int column) { return float(ReadNumber(gRinkInfo[slot][column])); }

// While one lives, the print run's page is a Letter page; the page size of
// the run comes back however the scope ends.
class LetterPageScope {
public:
    LetterPageScope() : width_(PrintRun().gPrintPageWidth), height_(PrintRun().gPrintPageHeight) {
        PrintRun().gPrintPageWidth = kPicturePageWidth;
        PrintRun().gPrintPageHeight = kPicturePageHeight;
    }
    ~LetterPageScope() { PrintRun().gPrintPageWidth = width_, PrintRun().gPrintPageHeight = height_; }
    // A copy would put the page size back a second time, possibly after another scope had set its
    // own.
    LetterPageScope(const LetterPageScope&) = delete;
    LetterPageScope& operator=(const LetterPageScope&) = delete;

private:
    float width_, height_;
};

}  // namespace

// The slot's page on a Letter page without margins, in the printing state.
// The practice header's section is composed as its page prints: the header
// at the top of the practice's first page.
static QImage ComposeLetterPage(int16_t slot, bool drawingOnly, double dpi) {
    // The scopes stay alive until the page has been drawn and unwind in reverse order, also when
    // an exception leaves the function. CurrentPageMargins finds these margins instead of the
    // stored ones.
    PageMarginsScope noMargins(PageMargins{});
    const bool header = slot == 1 && gPractHeaderOn != 0;
    PrintingScope printing(header ? c_ModePrintPractice : c_ModePrintDrill);
    // SetPageFrame overwrites the run's page size; this scope makes sure the caller's size
    // returns.
    const LetterPageScope letter;
    ImagePage page(kPicturePageWidth, kPicturePageHeight, dpi);
    CallPrintItemHook(slot);
    // PrintDrill is not given the slot as an argument, so the slot has to be set in the shared
    // state before the call.
    gPrintItem = slot;
    const SlotSwitch drawn(slot);
    // PageEnd::None keeps the composition from moving on to a new page, and the picture is then
    // taken from the first one.
    PrintDrill(header ? 1 : 0, header, PageEnd::None, ContentMode::Sheet, page, drawingOnly);
    return page.Pages().first();
}

QImage LetterPagePicture(int16_t slot, double dpi) { return ComposeLetterPage(slot, false, dpi); }

namespace {

// Takes the area in twips of the page. The result is at least one pixel each way, and what reaches
// past the page's edge stays white.
QImage Crop(const QImage& page, double left, double top, double width, double height) {
    const QRect r(int(std::lround(Px(left))), int(std::lround(Px(top))), std::max(1, int(std::lround(Px(width)))),
                  std::max(1, int(std::lround(Px(height)))));
    QImage out(r.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QPoint(0, 0), page, r);
    return out;
}

// The rink box of the sheet with the footer strip under it.
QImage RinkPicture(int16_t slot, bool extended) {
    // Without a real rink box there is nothing to crop; the null image is reported by
    // WritePagePicture as nothing to show.
    const float boxW = Info(slot, kInfoBoxWidth), boxH = Info(slot, kInfoBoxHeight);
    if (boxW <= 2 || boxH <= 2) return {};
    const QImage page = ComposeLetterPage(slot, true, kPictureDpi);
    // The scale is only known once the page has been composed, so this read must stay after
    // ComposeLetterPage.
    const float sx = gPrint.ScaleX;  // the sheet's twips a unit on this page
    const float left = Info(slot, kInfoBoxLeft) * sx, top = Info(slot, kInfoBoxTop) * sx;
    // The extended kind gets two percent more height for its footer. With a box 200 units high at
    // 15 twips a unit, the picture is 208 pixels high, or 212 when extended.
    const float rinkHeight = boxH * sx * (extended ? 1.02f : 1.0f);
    QImage rink = Crop(page, left, top, boxW * sx, boxH * sx);
    QImage out(rink.width(), int(std::lround(Px(rinkHeight + kFooterUnits * sx))), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, rink);
    const double unit = Px(sx);  // pixels a unit
    const QString text = gLanguage == 1 ? kFooterFrench : kFooterEnglish;
    QFont font(extended ? QStringLiteral("Arial") : QStringLiteral("Courier New"));
    // The extended text grows with the rink scale: scale 1 gives 7 points and scale 3 gives 14. At
    // 96 dots an inch 7 points become 9 pixels.
    const double points = extended ? ((gRinkScale - 1) / 2 + 1) * 7 : 7;
    font.setPixelSize(std::max(1, int(std::lround(points * kPictureDpi / 72))));
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    const double scaleHeight = out.height() / unit;
    // The extended footer ends 10 units from the right edge; the plain one starts one unit from
    // the left.
    const double x = extended ? out.width() - metrics.horizontalAdvance(text) - 10 * unit : unit;
    // This is the top of the text, counted up from the bottom edge. For the box of 200 units it is
    // 198 in both kinds, 208 - 10 and 212 - 14. drawText wants the baseline, hence the ascent
    // added below.
    const double y = (scaleHeight - (extended ? 14 : 10)) * unit;
    p.drawText(QPointF(x, y + metrics.ascent()), text);
    return out;
}

// The whole sheet, from its first row (the categories) to its height, at the
// scale it was composed at on the page.
QImage SheetPicture(int16_t slot) {
    const QImage page = ComposeLetterPage(slot, false, kPictureDpi);
    const float height = Info(slot, kInfoTemplateHeight);
    // ScaleX is the one the composition has just set. A sheet without a stored height counts as
    // 340 units, which at 15 twips a unit is 340 pixels.
    return Crop(page, 0, 0, kPicturePageWidth, (height != 0 ? height : kStandardSheetHeight) * gPrint.ScaleX);
}

QImage DescriptionPicture(int16_t slot) {
    const auto& row = gFieldInts[slot][kRowDescription];
    // Checked before composing, so that a hidden or empty box costs no page.
    if (row[kBoxVisible] == 0 || row[kBoxWidth] <= 0 || row[kBoxHeight] <= 0) return {};
    const QImage page = ComposeLetterPage(slot, false, kPictureDpi);
    const float sx = gPrint.ScaleX;
    // The frame starts 2 units left of and above the box; the added 15 and 12 therefore leave 13
    // units at the right and 10 below.
    return Crop(page, (row[kBoxLeft] - 2) * sx, (row[kBoxTop] - 2) * sx, (row[kBoxWidth] + 15) * sx,
                (row[kBoxHeight] + 12) * sx);
}

// The extension chooses the format, and a path without one is written as BMP. The format is
// checked first, so an unsupported one gets its own message.
bool SavePicture(const QImage& picture, const QString& path, QString* error) {
    const QFileInfo info(path);
    const QByteArray format = info.suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format.isEmpty() ? QByteArray("bmp") : format)) {
        if (error) *error = Tr("Ce genre d'image ne peut pas être écrit: " + path, "This kind of picture cannot be written: " + path);
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first. If that fails, SaveWholeFile is not reached and a
    // file already at the path is not touched.
    if (!picture.save(&buffer, format.isEmpty() ? "BMP" : format.constData()) || !SaveWholeFile(path, bytes)) {
        if (error) *error = Tr("L'image n'a pas pu être écrite: " + path, "The picture could not be written: " + path);
        return false;
    }
    return true;
}

}  // namespace

PictureKind PictureKindOf(const QString& request) {
    if (request == QLatin1String("DrillPicture")) return PictureKind::Drill;
    if (request == QLatin1String("DrillPicture_Pro")) return PictureKind::DrillPro;
    if (request == QLatin1String("RinkPicture")) return PictureKind::Rink;
    if (request == QLatin1String("RinkPicture_Pro")) return PictureKind::RinkPro;
    if (request == QLatin1String("DescPicture")) return PictureKind::Description;
    return PictureKind::None;
}

QImage ComposePagePicture(PictureKind kind, int16_t slot) {
    ProcTrace trace("ComposePagePicture");
    // The range test must come first, as the slot is the index of the content test.
    if (slot < 1 || slot > kLastSlot || gFieldInts[slot][0][kHeaderContent] == 0) return {};
    switch (kind) {
    case PictureKind::Drill:
    // Both drill kinds compose the same picture; they differ only in the files that
    // WritePagePicture writes.
    case PictureKind::DrillPro: return SheetPicture(slot);
    case PictureKind::Rink: return RinkPicture(slot, false);
    case PictureKind::RinkPro: return RinkPicture(slot, true);
    case PictureKind::Description: return DescriptionPicture(slot);
    case PictureKind::None: break;
    }
    return {};
}

QString PagePictureScratchFile() { return ScratchFolder() + "/TempImg.bmp"; }

bool WritePagePicture(PictureKind kind, int16_t slot, const QString& fileName, QString* error) {
    QImage picture;
    try {
        picture = ComposePagePicture(kind, slot);
    } catch (const std::exception& e) {
        const QString why = PrintErrorText(e);
        if (error) *error = Tr("L'image n'a pas pu être composée: " + why, "The picture could not be composed: " + why);
        return false;
    }
    if (picture.isNull()) {
        if (error) *error = Tr(QStringLiteral("Cette séquence n'a rien à montrer dans cette image."),
                               QStringLiteral("This drill sequence has nothing to show in this picture."));
        return false;
    }
    // The scratch file comes first and is written for each kind. If it fails, fileName is not
    // written; if fileName fails, the scratch file is already there.
    if (!SavePicture(picture, PagePictureScratchFile(), error)) return false;
    // For the Pro kinds the scratch file is the whole result: fileName is ignored and no sound is
    // played.
    const bool withFile = kind == PictureKind::Drill || kind == PictureKind::Rink || kind == PictureKind::Description;
    if (withFile && !SavePicture(picture, fileName, error)) return false;
    if (withFile) PlayProgramSound(QStringLiteral("TutOpen.wav"));
    return true;
}

bool RunPagePicture(PictureKind kind, int16_t slot, const QString& fileName) {
    ProcTrace trace("RunPagePicture");
    struct Busy {
        BusyScope busy;
        Busy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Busy() { QGuiApplication::restoreOverrideCursor(); }
    };
    QString error;
    bool written;
    {
        // The inner block ends the busy state and the hourglass before the message box opens, so
        // the user answers it with the normal cursor.
        Busy busy;
        written = WritePagePicture(kind, slot, fileName, &error);
    }
    if (!written) MsgBox(error, vbExclamation, Tr(QStringLiteral("Exporter une image"), QStringLiteral("Picture export")));
    return written;
}

}  // namespace pf
