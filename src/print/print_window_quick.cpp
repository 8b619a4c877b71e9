// The quick drill preview of the print window: one sequence at a time on a
// Letter page seen across its full width, with its scroll bar, its sequence
// stepper and its Close button.
#include "print/print_window.h"

#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "core/language.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/number_text.h"
#include "platform/beep.h"
#include "platform/up_down.h"
#include "print/page_pictures.h"
#include "print/print_drill.h"
#include "print/print_job.h"
#include "tutorial/tutorial_gate.h"
#include "workarea/work_area_procedures.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace pf {

namespace {

// QuickDpi fits the Letter page to this width, so changing it rescales both the composed picture
// and the pixel offset worked out from each scroll position.
constexpr int kQuickWidth = 790;   // pixels of the preview page across
constexpr int kQuickHeight = 303;  // pixels of the preview page down
// Starting scroll position in page twips, used when the window opens; stepping to another sequence
// starts at 400 instead.
constexpr int kFirstShownTwips = 500;

// Pixels a page twip: the Letter page's width fills the preview page.
double QuickDpi() { return kQuickWidth * kTwipsPerInch / kPicturePageWidth; }

}  // namespace

// Creates the quick preview's controls hidden and connects them; QuickDrillSetup and ShowVscroll
// bring them up later. The range and steps given to the scroll bar here are replaced once
// ShowVscroll knows the template height.
void PrintOptions::BuildQuickPreview() {
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(0, 400);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(100);
    VScroll1->hide();
    // One line, ending at the window's bottom edge.
    QuickPrevMessage = MakeLabel(this, "QuickPrevMessage", QRect(20, 316, 520, 27));
    QuickPrevMessage->setFont(WindowsFont("MS Sans Serif", 9.75));
    CloseQuickP = MakeButton(this, "CloseQuickP", QRect(566, 316, 82, 22));
    CloseQuickP->setFont(WindowsFont("Comic Sans MS", 9.75, true));
    QuickPrevSeqLabel = MakeLabel(this, "QuickPrevSeqLabel", QRect(660, 317, 67, 19), "Seq # 5");
    QuickPrevSeqLabel->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    QuickPrevSeqLabel->setAlignment(Qt::AlignCenter);
    QuickPrevSeqLabel->setAutoFillBackground(true);
    QuickPrevSeqLabel->setStyleSheet("background-color: white;");
    QuickPrevUpDown = new UpDown(this);
    QuickPrevUpDown->setObjectName("QuickPrevUpDown");
    QuickPrevUpDown->setGeometry(QRect(730, 311, 13, 28));
    for (QWidget* w : std::initializer_list<QWidget*>{QuickPrevMessage, CloseQuickP, QuickPrevSeqLabel, QuickPrevUpDown})
        w->hide();
    connect(CloseQuickP, &QPushButton::clicked, this, [this] { reject(); });
    connect(QuickPrevUpDown, &UpDown::UpClick, this, [this] { QuickPrevUpDown_Click(true); });
    connect(QuickPrevUpDown, &UpDown::DownClick, this, [this] { QuickPrevUpDown_Click(false); });
    // valueChanged also fires when code moves the bar, which is why ShowVscroll blocks signals
    // while it sets the range and value.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { VScroll1_Change(value); });
}

void PrintOptions::QuickDrillSetup() {
    ProcTrace trace("QuickDrillSetup");
    // Every control of the print dialog is hidden; the preview page stays.
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != PreviewBox && w != VScroll1) w->hide();
    // These four were hidden by the loop above along with the print dialog's controls, so showing
    // them has to come second.
    for (QWidget* w : std::initializer_list<QWidget*>{QuickPrevMessage, CloseQuickP, QuickPrevSeqLabel, QuickPrevUpDown})
        w->show();
    CloseQuickP->setDefault(true);
    // The print window's Cancel is hidden: Esc closes the preview.
    SetCancelButton(*this, CloseQuickP);
    setWindowTitle(QString());
    setFixedSize(800, 5450 / 15 - kTitleBarPixels);
    PreviewBox->setGeometry(0, 0, kQuickWidth, kQuickHeight);
    // Must be set before QuickDrillPreview runs, since that turns PreviewScrollTop into the
    // picture's offset.
    PrintRun().gPrintOptions.PreviewScrollTop = kFirstShownTwips;
    QApplication::processEvents();
}

// Composes the page of gPrintItem and shows it from PreviewScrollTop. Callers set both first:
// QuickDrillSetup or QuickPrevUpDown_Click supplies the scroll position. The page goes into
// quickPage_, so scrolling afterwards only moves the picture.
void PrintOptions::QuickDrillPreview() {
    ProcTrace trace("QuickDrillPreview");
    PrintOptionsState& o = PrintRun().gPrintOptions;
    gQuickPreview = 1;
    gPreviewing = true;
    ErasePreviewBox();
    o.OriginalItem = o.JobItem = gPrintItem;
    o.Content = ContentMode::Sheet;
    GetNumOfPages(gPrintItem, o.TotalPages, o.SeqCount, 0, o.SeqOnPage, o.FirstSeqSlot);
    o.FirstPage = 1;
    // Copied from the total that GetNumOfPages has just filled in, so it cannot move above that
    // call.
    o.LastPage = o.TotalPages;
    o.PreviewPage = 1;
    o.Copies = 1;
    o.Ready = true;
    SetupMarginThings();
    CloseQuickP->setFocus();
    previewed_.To(gPrintItem);
    try {
        // The ratio r raises the dots an inch on dense screens: at r = 2 the page is composed with
        // twice the pixels across.
        quickPage_ = AtScreenPixels(*PreviewBox, [&](double r) { return LetterPagePicture(gPrintItem, QuickDpi() * r); });
    } catch (const std::exception& e) {
        // A failed page leaves an empty picture, so the previous sequence cannot stay on show
        // under the new one's number.
        quickPage_ = QImage();
        ReportPreviewError(e);
    }
    // The template height decides whether there is anything to scroll: zero hides the bar.
    const int16_t height = int16_t(ReadNumber(gRinkInfo[gPrintItem][kInfoTemplateHeight]));
    if (height != 0) ShowVscroll(height);
    else VScroll1->hide();
    PreviewBox->SetPicture(quickPage_, int(std::lround(o.PreviewScrollTop * QuickDpi() / kTwipsPerInch)));
}

void PrintOptions::ShowVscroll(int templateHeight) {
    if (!VScroll1->isVisible()) {
        VScroll1->setGeometry(width() - 18, PreviewBox->y(), 18, PreviewBox->height());
        // Converts the template height from pixels to twips, the unit of the bar's value. At 15
        // twips a pixel, a height of 300 gives 4500, with steps of 150 and 450.
        const int maxValue = templateHeight * MainWindow().TwipsPerPixel().height();
        const QSignalBlocker block(VScroll1);
        // The lower bound of 400 also serves as the smallest upper bound, so a short template
        // gives a bar that cannot move rather than a reversed range.
        VScroll1->setRange(400, std::max(400, maxValue));
        VScroll1->setSingleStep(std::max(1, maxValue / 30));
        VScroll1->setPageStep(std::max(1, maxValue / 10));
        VScroll1->setValue(402);
    }
    VScroll1->setEnabled(true);
    VScroll1->show();
}

// Takes the bar's value as twips from the top of the page, records it and converts it to a pixel
// offset. Changes that arrive while the bar is hidden are ignored.
void PrintOptions::VScroll1_Change(int value) {
    if (!VScroll1->isVisible()) return;
    PrintRun().gPrintOptions.PreviewScrollTop = int16_t(value);
    // The page already composed is shown from the new place: nothing is drawn again.
    PreviewBox->SetPicture(quickPage_, int(std::lround(value * QuickDpi() / kTwipsPerInch)));
}

// Moves the preview one sequence up or down within the drill, provided the tutorial gate allows
// it. The new slot becomes gPrintItem and the current slot before the page is composed again.
void PrintOptions::QuickPrevUpDown_Click(bool up) {
    if (!CheckTutOK(134, 0)) return;
    QApplication::processEvents();
    int16_t first = gCurrentSlot;
    GoToSeq1(gCurrentSlot, first);
    const int16_t s = int16_t(gCurrentSlot + (up ? 1 : -1));
    // Going up stops at the drill's sequence limit, at the last slot or at a slot whose header is
    // empty. The kLastSlot test has to precede the gFieldInts lookup, which would otherwise index
    // past that slot. Going down stops at the drill's first slot.
    const bool refused = up ? s > first + kMaxSequences - 1 || s > kLastSlot || gFieldInts[s][0][kHeaderContent] == 0
                            : s < first;
    if (refused) {
        Beep();
        return;
    }
    PrintRun().gPrintOptions.PreviewScrollTop = 400;
    gPrintItem = s;
    previewed_.To(s);
    CheckCatTitlPosi(s);
    QuickDrillPreview();
    // Numbers count from the drill's first slot: with first = 12, slot 14 reads as sequence 3.
    QuickPrevSeqLabel->setText((gLanguage == 2 ? QStringLiteral("Seq #") : QString::fromUtf8("Séq #")) +
                               QString::number(gPrintItem - first + 1));
}

}  // namespace pf
