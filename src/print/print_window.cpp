// The print window: load, activation, the print dialog's handlers, its
// margins and page layout, and the printer choice.
#include "print/print_window.h"

#include "platform/picture_box.h"

#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/run_time_error.h"
#include "drills/drill_template.h"
#include "drills/template_list.h"
#include "model/drill_store.h"
#include "model/preference_store.h"
#include "model/timed_wait.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/up_down.h"
#include "print/page_pictures.h"
#include "print/print_job.h"
#include "print/print_margins.h"
#include "workarea/rink_services.h"
#include "model/slot_shown.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace pf {

namespace {

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QRect& place) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

UpDown* MakeUpDown(QWidget* parent, const QString& name, const QRect& place) {
    auto* upDown = new UpDown(parent);
    upDown->setObjectName(name);
    upDown->setGeometry(place);
    return upDown;
}

// Checks an option from code without running its handler.
void Select(QRadioButton* option, bool on) {
    // The blocker keeps this option silent until the function returns. Checking it may still
    // uncheck its neighbour, whose toggled(false) the connected handlers ignore. Without the
    // block, code that merely shows a state would save settings and recompose the page.
    const QSignalBlocker block(option);
    option->setChecked(on);
}

// Any language value other than 2 gives French captions.
bool French() { return gLanguage != 2; }

// Label, value box and marker line of each margin, in the order of PrintMarginSide;
// BuildPrintDialog uses the side as index here and in the width table below.
const char* const kSideNames[4][3] = {
    {"UpLabel", "UpValue", "upLine"},
    {"LeftLabel", "LeftValue", "leftLine"},
    {"RightLabel", "RightValue", "rightLine"},
    {"LowerLabel", "LowerValue", "lowerLine"},
};
const int kSideLabelWidth[4] = {525, 735, 615, 585};

}  // namespace

// ---- The preview page ------------------------------------------------------------------

QImage AtScreenPixels(const QWidget& box, const std::function<QImage(double ratio)>& compose) {
    // The composer is told how many screen pixels make one window pixel, and the picture is tagged
    // with the same ratio so that painting brings it back to window size. At a ratio of 2, a box
    // 200 pixels high needs a picture 400 pixels high, which is then drawn 200 high.
    const int ratio = ScreenPixelRatio(box);
    QImage page = compose(ratio);
    if (ratio > 1) page.setDevicePixelRatio(ratio);
    return page;
}

void PreviewPageBox::SetPicture(const QImage& picture, int offsetY) {
    picture_ = picture;
    offsetY_ = offsetY;
    update();
}

// Drops the picture alone; the scroll offset and margin lines stay, so an emptied page still shows
// its margins on white.
void PreviewPageBox::Clear() {
    picture_ = QImage();
    update();
}

// Positions are in box pixels, in the order paintEvent reads them; a negative one leaves its line
// undrawn.
void PreviewPageBox::SetMarginLines(int left, int right, int top, int bottom) {
    lines_ = {left, right, top, bottom};
    update();
}

QImage PreviewPageBox::Shown() const {
    QImage shown(size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter p(&shown);
    if (!picture_.isNull()) p.drawImage(QPoint(0, -offsetY_), picture_);
    return shown;
}

// The page is painted as it is: at the screen's pixels when it was composed at them.
void PreviewPageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) p.drawImage(QPointF(0, -offsetY_), picture_);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DotLine));
    if (lines_[0] >= 0) p.drawLine(lines_[0], 0, lines_[0], height());
    if (lines_[1] >= 0) p.drawLine(lines_[1], 0, lines_[1], height());
    if (lines_[2] >= 0) p.drawLine(0, lines_[2], width(), lines_[2]);
    if (lines_[3] >= 0) p.drawLine(0, lines_[3], width(), lines_[3]);
}

// ---- Load ------------------------------------------------------------------------------

PrintOptions::PrintOptions(QWidget* parent) : QDialog(parent) {
    setObjectName("PrintOptions");
    SetBorder(*this, Border::ToolWindow);
    setModal(true);
    // The request is read once here; quick_ then decides which of the two layouts the window
    // places, activates and previews.
    quick_ = PrintRun().gPrintRequest == QLatin1String("QuickDrillPreview");
    PrintRun().gPrintOptions.Picture = PictureKind::None;
    // While Ready is false, the content, template and margin handlers store choices without
    // redrawing the page; ActivatePrintDialog sets it once the controls agree with the settings.
    PrintRun().gPrintOptions.Ready = false;
    // Has to exist before BuildPrintDialog, which sets its geometry.
    PreviewBox = new PreviewPageBox(this);
    PreviewBox->setObjectName("PreviewBox");
    // Both sets of controls are built in either mode, since SetCaptions writes to controls of
    // both.
    BuildPrintDialog();
    BuildQuickPreview();
    if (quick_) {
        PrintRun().gPrintOptions.KeepQuickViewPos = true;
        QuickDrillSetup();
        // The place is stored in twips, 15 to a pixel, so 3000 means pixel 200.
        int16_t top = 0, left = 0;
        GetOnePref("QuickViewTop", top, 0);
        GetOnePref("QuickViewLeft", left, 0);
        // The stored place is kept on the screen there is now: the window's
        // corner on it, with at least its Close button's width of it in view.
        QPoint place(left / 15, top / 15);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // On an area 1920 pixels wide starting at 0, x may be 0 to 1799. The inner max keeps
            // the upper bound from falling below the lower one on a very narrow screen, as
            // std::clamp requires.
            place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - 120)));
            place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - 60)));
        }
        move(place);
    } else {
        PrintRun().gPrintOptions.KeepQuickViewPos = false;
        resize(8400 / 15, 7080 / 15 - kTitleBarPixels);
        // Centred on the main window and 33 pixels below its top; with no main window geometry the
        // x place is left as it is.
        if (const QRect main = MainWindow().Geometry(); !main.isNull())
            move(main.x() + main.width() / 2 - width() / 2, main.y() + 500 / 15);
        else
            move(x(), 500 / 15);
    }
}

// Places are designed in twips and relative to the parent frame. The captions come later from
// SetCaptions, and SetupMarginThings gives the preview page and the margin controls their final
// places. The signals are connected at the end, after the controls here are built.
void PrintOptions::BuildPrintDialog() {
    setFont(WindowsFont("MS Sans Serif", 8.25));
    auto* frame4 = MakeFrame(this, "Frame4", Twips(90, 0, 3345, 6060));
    Label8 = MakeLabel(frame4, "Label8", Twips(540, 150, 2175, 315), "Configuration");
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setFont(WindowsFont("MS Sans Serif", 12, true));
    Label2 = MakeLabel(frame4, "Label2", Twips(330, 510, 2610, 480));
    Label2->setWordWrap(true);
    Combo1 = MakeDropDownList(frame4, "Combo1", Twips(225, 960, 2835, 315));
    // Each pair of options gets a frame of its own, because radio buttons sharing a parent exclude
    // one another; in one frame, choosing an orientation would uncheck the content choice.
    Frame1 = MakeFrame(frame4, "Frame1", Twips(300, 1335, 2685, 690));
    PrintAsIs = MakeOption(Frame1, "PrintAsIs", Twips(90, 150, 2580, 250));
    RinkOnly = MakeOption(Frame1, "RinkOnly", Twips(90, 405, 2580, 250));
    PrintConfigFrame = MakeFrame(frame4, "PrintConfigFrame", Twips(150, 2205, 3030, 3030));
    PrintConfigFrame->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    PrintingOn = MakeFrame(PrintConfigFrame, "PrintingOn", Twips(90, 270, 2850, 720));
    PrinterName = MakeLabel(PrintingOn, "PrinterName", Twips(60, 330, 2715, 300));
    PrinterName->setAlignment(Qt::AlignCenter);
    PrinterName->setFrameShape(QFrame::Box);
    PrinterName->setAutoFillBackground(true);
    PrinterName->setStyleSheet("background-color: #E9E8E7; font-weight: normal;");
    PortLand = MakeFrame(PrintConfigFrame, "PortLand", Twips(105, 975, 2835, 570));
    PortraitMode = MakeOption(PortLand, "PortraitMode", Twips(75, 210, 1200, 270));
    LandscMode = MakeOption(PortLand, "LandscMode", Twips(1335, 210, 1400, 270));
    TotalPagesLabel = MakeLabel(PrintConfigFrame, "TotalPagesLabel", Twips(135, 1680, 1900, 255));
    TotalPagNum = MakeLabel(PrintConfigFrame, "TotalPagNum", Twips(2055, 1680, 800, 255));
    PrintingLabel = MakeLabel(PrintConfigFrame, "PrintingLabel", Twips(60, 1995, 1980, 255));
    PageOfLabel = MakeLabel(PrintConfigFrame, "PageOfLabel", Twips(2055, 1995, 900, 255));
    NumOfCopiesLabel = MakeLabel(PrintConfigFrame, "NumOfCopiesLabel", Twips(315, 2325, 1700, 255));
    NumOfCopiesNum = MakeLabel(PrintConfigFrame, "NumOfCopiesNum", Twips(2055, 2340, 800, 255));
    // The bold font of PrintConfigFrame passes down to its children; these labels are set back to
    // normal weight.
    for (QLabel* l : {TotalPagesLabel, TotalPagNum, PrintingLabel, PageOfLabel, NumOfCopiesLabel, NumOfCopiesNum})
        l->setStyleSheet("font-weight: normal;");
    PrinterSetup = MakeButton(PrintConfigFrame, "PrinterSetup", Twips(255, 2595, 2565, 345));
    // As wide as the printer frame reaches: "Imprimer" in large bold beside its
    // picture needs more than the designed 1350 twips.
    PrintIt = MakeButton(frame4, "PrintIt", Twips(1635, 5310, 1545, 645));
    QFont big = WindowsFont("MS Sans Serif", 12, true);
    big.setUnderline(true);
    PrintIt->setFont(big);
    PrintIt->setDefault(true);
    PrintIt->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    CancelPrint = MakeButton(frame4, "CancelPrint", Twips(315, 5460, 1020, 390));
    SetCancelButton(*this, CancelPrint);

    Frame2 = MakeFrame(this, "Frame2", Twips(3615, 120, 2580, 540));
    InchOption = MakeOption(Frame2, "InchOption", Twips(90, 200, 1000, 270));
    CentiOption = MakeOption(Frame2, "CentiOption", Twips(1100, 200, 1450, 270));
    DefaultBut = MakeButton(this, "DefaultBut", Twips(6240, 285, 1590, 315));
    Frame3 = new QWidget(this);
    Frame3->setObjectName("Frame3");
    Frame3->setGeometry(Twips(5040, 735, 1800, 675));
    PreviewPageLabel = MakeLabel(Frame3, "PreviewPageLabel", Twips(0, 60, 1500, 255));
    PreviewPageLabel->setAlignment(Qt::AlignCenter);
    PreviewPageOf = MakeLabel(Frame3, "PreviewPageOf", Twips(0, 330, 1500, 255), "Page 1 de 5");
    PreviewPageOf->setAlignment(Qt::AlignCenter);
    UpDown2 = MakeUpDown(Frame3, "UpDown2", Twips(1515, 150, 195, 465));
    PreviewBox->setGeometry(Twips(3690, 1935, 1815, 2295));
    WaitingBox = MakeLabel(this, "WaitingBox", Twips(5655, 3270, 465, 630));
    WaitingBox->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(28, 28));
    WaitingBox->hide();
    // The controls of a margin are made at the origin; PlaceMarginControls moves them once the
    // preview page has its size.
    for (int side = 0; side < 4; ++side) {
        SideLabel[side] = MakeLabel(this, kSideNames[side][0], Twips(0, 0, kSideLabelWidth[side], 255));
        SideValue[side] = MakeReadOnlyBox(this, kSideNames[side][1], Twips(0, 0, 550, 300));
        SideValue[side]->setAlignment(Qt::AlignCenter);
        UpDown1[side] = MakeUpDown(this, QString("UpDown1_%1").arg(side), Twips(0, 0, 195, 345));
        SideMark[side] = new QFrame(this);
        SideMark[side]->setObjectName(kSideNames[side][2]);
        static_cast<QFrame*>(SideMark[side])->setFrameShape(side == kPrintTop || side == kPrintLower ? QFrame::HLine
                                                                                                    : QFrame::VLine);
        connect(UpDown1[side], &UpDown::UpClick, this, [this, side] { UpDown1_Click(side, true); });
        connect(UpDown1[side], &UpDown::DownClick, this, [this, side] { UpDown1_Click(side, false); });
    }

    // activated comes from the user's choice and not from clear, addItems or setCurrentIndex in
    // code, so filling the list starts no re-layout.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // toggled is also emitted by the option being switched off; acting on the checked one alone
    // runs a handler once per change.
    connect(PrintAsIs, &QRadioButton::toggled, this, [this](bool on) { if (on) Content_Click(ContentMode::Sheet); });
    connect(RinkOnly, &QRadioButton::toggled, this, [this](bool on) { if (on) Content_Click(ContentMode::Rink); });
    connect(PortraitMode, &QRadioButton::toggled, this, [this](bool on) { if (on) Orientation_Click(vbPRORPortrait); });
    connect(LandscMode, &QRadioButton::toggled, this, [this](bool on) { if (on) Orientation_Click(vbPRORLandscape); });
    connect(InchOption, &QRadioButton::toggled, this, [this](bool on) { if (on) Unit_Click(1); });
    connect(CentiOption, &QRadioButton::toggled, this, [this](bool on) { if (on) Unit_Click(2); });
    connect(DefaultBut, &QPushButton::clicked, this, [this] { DefaultBut_Click(); });
    connect(UpDown2, &UpDown::UpClick, this, [this] { UpDown2_Click(PageStep::Previous); });
    connect(UpDown2, &UpDown::DownClick, this, [this] { UpDown2_Click(PageStep::Next); });
    connect(PrintIt, &QPushButton::clicked, this, [this] { PrintIt_Click(); });
    connect(CancelPrint, &QPushButton::clicked, this, [this] { CancelPrint_Click(); });
    connect(PrinterSetup, &QPushButton::clicked, this, [this] { PrinterSetup_Click(); });
}

// ---- Activation ------------------------------------------------------------------------

void PrintOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events can come again, for example when the window is restored; a second activation
    // would reset the choices already made.
    if (activated_) return;
    activated_ = true;
    SetCaptions();
    if (quick_) {
        QuickPrevSeqLabel->setText(French() ? QString::fromUtf8("Séq # 1") : QStringLiteral("Seq # 1"));
        QuickDrillPreview();
        return;
    }
    ActivatePrintDialog();
    TabInReadingOrder(*this);
}

void PrintOptions::SetCaptions() {
    const bool fr = French();
    setWindowTitle(quick_ ? QString() : fr ? QString::fromUtf8("Prévisionnement d'impression") : QString("Print Preview"));
    Label2->setText(fr ? QString::fromUtf8("Vous pouvez choisir un patron différent pour l'impression.")
                       : "You can select a different template for printing.");
    // Until another is chosen, the drill prints on the template it was drawn on.
    Combo1->setPlaceholderText(fr ? QString::fromUtf8("Patron de l'exercice") : QString("The drill's own template"));
    PrintAsIs->setText(fr ? "Imprimer le patron au complet" : "Print complete template");
    RinkOnly->setText(fr ? "Surface de jeu seulement" : "Playing surface only");
    PrintConfigFrame->setTitle(fr ? "Configuration de l'imprimante" : "Printer configuration");
    PrintingOn->setTitle(fr ? "Imprimante:" : "Printing on:");
    PortraitMode->setText("Portrait");
    LandscMode->setText(fr ? "Paysage" : "Landscape");
    TotalPagesLabel->setText(fr ? "Nombre total de page(s):" : "Total number of page(s):");
    PrintingLabel->setText(fr ? "Impression des page(s):" : "Printing page(s):");
    NumOfCopiesLabel->setText(fr ? "Nombre de copies:" : "Number of copies:");
    PrinterSetup->setText(fr ? QString::fromUtf8("Sélection d'impression") : "Print selection");
    PrintIt->setText(fr ? "Imprimer" : "Print");
    CancelPrint->setText(fr ? "Annuler" : "Cancel");
    Frame2->setTitle(fr ? "Marges" : "Margins");
    InchOption->setText(fr ? "Pouces" : "Inches");
    CentiOption->setText(fr ? QString::fromUtf8("Centimètres") : "Centimeters");
    DefaultBut->setText(fr ? QString::fromUtf8("Valeurs défaut") : "Default values");
    const char* sides[4][2] = {{"Haut", "Upper"}, {"Gauche", "Left"}, {"Droite", "Right"}, {"Bas", "Lower"}};
    for (int side = 0; side < 4; ++side) SideLabel[side]->setText(fr ? sides[side][0] : sides[side][1]);
    PreviewPageLabel->setText(fr ? QString::fromUtf8("Prévisionnement:") : "Previewing:");
    CloseQuickP->setText(fr ? "Fermer" : "Close");
    QuickPrevMessage->setText(fr ? QString::fromUtf8("Presser Échappe (ESC) pour fermer cette fenêtre, ou cliquez ici ->")
                                 : "Press Escape (ESC) to close this window, or click here ->");
    QuickPrevSeqLabel->setToolTip(fr ? QString::fromUtf8("Indique la séquence présentement affichée.")
                                     : "Indicates currently displayed drill sequence");
    QuickPrevUpDown->setToolTip(fr ? QString::fromUtf8(" Cliquez pour avancer/reculer le numéro de la séquence affichée")
                                   : " Click to increase/decrease sequence number");
    PrinterName->setText(CurrentPrinter().DeviceName);
}

// Brings the settings into the window in a fixed order: content and margins, templates, page
// count, orientation. Ready is set after that, and the layout precedes the preview because
// PrintPreview takes its resolution from the preview box's height.
void PrintOptions::ActivatePrintDialog() {
    ProcTrace trace("PrintOptions_Activate");
    PrintOptionsState& o = PrintRun().gPrintOptions;
    const bool practice = JobIsPractice();
    int16_t mode = 1;
    GetOnePref("PrintMode", mode, 1);
    // The numbers are those of ContentMode, as PrintIt_Click and CancelPrint_Click store them; a
    // value other than 1 or 2 falls to the whole sheet.
    o.Content = mode == 1 ? ContentMode::Rink : mode == 2 ? ContentMode::RinkAndDescription : ContentMode::Sheet;
    ReadMargins();
    ShowMargins();
    Select(InchOption, o.MarginUnit == 1);
    Select(CentiOption, o.MarginUnit == 2);

    GetTemplateList();
    ErasePreviewBox();
    Combo1->clear();
    QStringList names = TemplateNamesOfKind(kTemplKindDrill);
    names.sort(Qt::CaseInsensitive);
    Combo1->addItems(names);
    // No entry is current, so the placeholder shows and Combo1_Click has nothing to apply until a
    // template is picked.
    Combo1->setCurrentIndex(-1);

    // OriginalItem stays the source for each template tried, while JobItem changes to the re-laid
    // copy.
    o.OriginalItem = o.JobItem = gPrintItem;
    if (practice) o.Content = ContentMode::Sheet;
    CountJobPages();
    o.Copies = std::max<int16_t>(1, o.DialogCopies);

    Select(RinkOnly, o.Content == ContentMode::Rink && !practice);
    // Two options stand for three modes: RinkAndDescription and Sheet both show as PrintAsIs,
    // while o.Content keeps the difference.
    Select(PrintAsIs, !(o.Content == ContentMode::Rink && !practice));
    const bool templates = !practice && o.SeqCount < 2;
    Label2->setVisible(templates);
    Combo1->setVisible(templates);
    Combo1->setEnabled(templates);
    RinkOnly->setEnabled(!practice);

    int16_t orient = 1;
    GetOnePref("PrintOrient", orient, 1);
    CurrentPrinter().Orientation = orient == 1 ? vbPRORPortrait : vbPRORLandscape;
    SelectOrientation();
    ShowPages();
    o.Ready = true;
    SetupMarginThings();
    PrintPreview();
}

void PrintOptions::ShowMargins() {
    for (int side = 0; side < 4; ++side)
        SideValue[side]->setText(ShownMargin(WindowMargin(side), PrintRun().gPrintOptions.MarginUnit));
}

void PrintOptions::ShowPages() {
    const PrintOptionsState& o = PrintRun().gPrintOptions;
    TotalPagNum->setText(QString::number(o.TotalPages));
    PageOfLabel->setText(QString::number(o.FirstPage) + (French() ? QString::fromUtf8(" à ") : QString(" to ")) +
                         QString::number(o.LastPage));
    NumOfCopiesNum->setText(QString::number(o.Copies));
}

// Goes through Select because Orientation_Click calls SetupMarginThings, which calls this method;
// a live signal would lay the window out a second time from inside.
void PrintOptions::SelectOrientation() {
    const bool portrait = CurrentPrinter().Orientation == vbPRORPortrait;
    Select(PortraitMode, portrait);
    Select(LandscMode, !portrait);
}

// ---- The page and its margins ----------------------------------------------------------

void PrintOptions::SetupMarginThings() {
    // Adopts the current printer's paper and orientation and lays the window out around them. The
    // page has to be set before the margins are checked, and the margins corrected before they are
    // saved and drawn.
    ProcTrace trace("SetupMarginThings");
    // A quick preview uses the Letter page and skips printer, margins and layout.
    if (gQuickPreview != 0) {
        PrintRun().gPrintPageWidth = kPicturePageWidth;
        PrintRun().gPrintPageHeight = kPicturePageHeight;
        return;
    }
    const Printer& printer = CurrentPrinter();
    PrinterName->setText(printer.DeviceName.isEmpty()
                             ? (French() ? QString::fromUtf8("(aucune imprimante: PDF)") : QString("(no printer: PDF)"))
                             : printer.DeviceName);
    ShowPages();
    SetPrinterPage();
    // A result of 0 means that margins were corrected in place, so their boxes are rewritten. Top
    // 4 and lower 3 fit an 11 inch height, but after a turn to 8.5 the top becomes 3.49.
    if (CheckWindowMargins(true) == 0) ShowMargins();
    SaveMargins();
    SelectOrientation();
    const bool portrait = printer.Orientation == vbPRORPortrait;
    // The designed size counts the title bar; an inside that high would leave
    // a bare strip under the left column and the preview page.
    setFixedSize((portrait ? 8000 : 9000) / 15, 6500 / 15 - kTitleBarPixels);
    const float pw = PrintRun().gPrintPageWidth, ph = PrintRun().gPrintPageHeight;
    // The height in portrait, or the width in landscape, is fixed at 4100 twips and the other side
    // follows the paper's proportions: Letter portrait gives 12240 * 4100 / 15840, rounded to
    // 3168.
    const int boxW = portrait ? int(std::lround(pw * 4100 / ph)) : 4100;
    const int boxH = portrait ? 4100 : int(std::lround(ph * 4100 / pw));
    PreviewBox->setGeometry(Twips(3690, 1935, boxW, boxH));
    Frame3->move(Twips(portrait ? 4100 : 4880, 735, 0, 0).topLeft());
    PlaceMarginControls();
}

void PrintOptions::PlaceMarginControls() {
    const PrintOptionsState& o = PrintRun().gPrintOptions;
    const QRect box = PreviewBox->geometry();
    // A box 211 pixels wide for a 12240 twip page puts a left margin of 0.25 inch, 360 twips, at
    // pixel 6. The width's scale serves the height too, as the box keeps the paper's proportions.
    const double k = box.width() / double(PrintRun().gPrintPageWidth);  // pixels a page twip
    const auto px = [&](double twips) { return int(std::lround(twips * k)); };
    const double ox = std::nearbyint(o.MarginLeft * kTwipsPerInch), oy = std::nearbyint(o.MarginTop * kTwipsPerInch);
    // A margin as large as the page or larger has its line held two pixels inside the box.
    const int left = ox >= PrintRun().gPrintPageWidth ? box.width() - 2 : px(ox);
    const double right = PrintRun().gPrintPageWidth - o.MarginRight * kTwipsPerInch - 20;
    const int top = oy >= PrintRun().gPrintPageHeight ? box.height() - 2 : px(oy);
    const double bottom = PrintRun().gPrintPageHeight - o.MarginLower * kTwipsPerInch - 20;
    // If the right or lower line would not lie more than one twip past its opposite, it is drawn
    // on top of that one rather than crossing it.
    PreviewBox->SetMarginLines(left, right - ox > 1 ? px(right) : left, top, bottom - oy > 1 ? px(bottom) : top);

    const int L = box.left(), T = box.top(), W = box.width(), H = box.height();
    const int t = 15;  // twips a pixel of the window
    SideMark[kPrintLeft]->setGeometry(L + 50 / t, T - 200 / t, 1, 200 / t);
    SideMark[kPrintRight]->setGeometry(L + W - 100 / t, T - 200 / t, 1, 200 / t);
    SideMark[kPrintTop]->setGeometry(L + W, T + 50 / t, 200 / t, 1);
    SideMark[kPrintLower]->setGeometry(L + W, T + H - 50 / t, 200 / t, 1);
    const QPoint labels[4] = {{L + W + 150 / t, T - 100 / t},
                              {L - 150 / t, T - 720 / t},
                              {L + W - 700 / t, T - 720 / t},
                              {L + W + 150 / t, T + H - 500 / t}};
    for (int side = 0; side < 4; ++side) {
        SideLabel[side]->move(labels[side]);
        SideValue[side]->move(labels[side] + QPoint(50 / t, 220 / t));
        UpDown1[side]->move(labels[side] + QPoint(590 / t, 200 / t));
    }
}

void PrintOptions::ErasePreviewBox() { PreviewBox->Clear(); }

void PrintOptions::PrintPreview() {
    ProcTrace trace("PrintPreview");
    PrintOptionsState& o = PrintRun().gPrintOptions;
    // Cleared first, so a failed composition leaves a blank page instead of the previous one.
    ErasePreviewBox();
    gPreviewing = true;
    if (quick_) {
        QuickDrillPreview();
        return;
    }
    PreviewPageOf->setText("Page " + QString::number(o.PreviewPage) + (French() ? " de " : " of ") +
                           QString::number(o.TotalPages));
    // Box pixels per inch of paper: 273 pixels for 15840 twips, which are 11 inches, give about
    // 24.8. The lambda multiplies this by the screen ratio that AtScreenPixels passes in.
    const double dpi = PreviewBox->height() * kTwipsPerInch / PrintRun().gPrintPageHeight;
    try {
        PreviewBox->SetPicture(AtScreenPixels(*PreviewBox, [&](double r) { return JobPagePicture(o.PreviewPage, dpi * r); }));
    } catch (const std::exception& e) {
        ReportPreviewError(e);
    }
    // Reached after a reported failure as well, so a pen scale left by a broken composition does
    // not carry over.
    gLineState.PenScale = 1;
}

// ---- Handlers --------------------------------------------------------------------------

void PrintOptions::Combo1_Click() {
    // Lays the original drill out on the chosen template in kPrintTemplateSlot and makes that slot
    // the one to print. Copying from OriginalItem rather than JobItem keeps a second choice from
    // building on the first.
    ProcTrace trace("Combo1_Click");
    PrintOptionsState& o = PrintRun().gPrintOptions;
    const QString name = Combo1->currentText();
    if (name.isEmpty()) return;
    // A fresh copy each time, so that templates do not pile up.
    MoveDrillFromToArray(o.OriginalItem, kPrintTemplateSlot);
    OpenDrillTempl(kPrintTemplateSlot, name + ".pft", TemplateUse::Transfer, false);
    ApplyRinkDefaults(kPrintTemplateSlot, false);
    gPrintItem = o.JobItem = kPrintTemplateSlot;
    if (o.Ready) PrintPreview();
}

// Stores the mode at once, but counts pages and redraws only when the window is ready. The count
// comes before SetupMarginThings, which shows it.
void PrintOptions::Content_Click(ContentMode mode) {
    PrintOptionsState& o = PrintRun().gPrintOptions;
    o.Content = mode;
    if (!o.Ready) return;
    CountJobPages();
    o.Copies = std::max<int16_t>(1, o.DialogCopies);
    SetupMarginThings();
    PrintPreview();
}

void PrintOptions::Orientation_Click(int16_t orientation) {
    // The page arrows are hidden while the layout moves them and the page is recomposed.
    Frame3->hide();
    // Set before SetupMarginThings, which takes the paper's size and orientation from the printer.
    CurrentPrinter().Orientation = orientation;
    SaveOnePref("PrintOrient", orientation == vbPRORLandscape ? 2 : 1);
    SetupMarginThings();
    PrintPreview();
    Frame3->show();
}

// The pages read down: the lower arrow shows the next page, the upper one the
// page before; past either end a beep.
void PrintOptions::UpDown2_Click(PageStep step) {
    PrintOptionsState& o = PrintRun().gPrintOptions;
    const bool next = step == PageStep::Next;
    // With 3 pages, next on page 3 beeps and stays there, as does previous on page 1; the page is
    // redrawn either way.
    if (next ? o.PreviewPage < o.TotalPages : o.PreviewPage >= 2) o.PreviewPage = int16_t(o.PreviewPage + (next ? 1 : -1));
    else Beep();
    SetupMarginThings();
    PrintPreview();
}

// Prints nothing itself: it records the choice and closes the window, and ShowPrintOptions starts
// the job once the window is gone.
void PrintOptions::PrintIt_Click() {
    SaveOnePref("PrintMode", int16_t(PrintRun().gPrintOptions.Content));
    PrintRun().gPrintOptions.Ready = false;
    printChosen_ = true;
    accept();
}

void PrintOptions::CancelPrint_Click() {
    SaveOnePref("PrintMode", int16_t(PrintRun().gPrintOptions.Content));
    PrintRun().gPrintOptions.Ready = false;
    gQuickPreview = 0;
    reject();
}

// Both accept and reject end here, so closing the window either way resets the preview globals.
// The place is read before QDialog::done hides the window.
void PrintOptions::done(int result) {
    PrintOptionsState& o = PrintRun().gPrintOptions;
    if (o.KeepQuickViewPos) {
        // Back to twips, held to what int16_t can store: a window beyond pixel 2184 is recorded
        // there, and a negative place as 0.
        SaveOnePref("QuickViewTop", int16_t(std::clamp(y() * 15, 0, 32767)));
        SaveOnePref("QuickViewLeft", int16_t(std::clamp(x() * 15, 0, 32767)));
        o.KeepQuickViewPos = false;
    }
    o.Ready = false;
    gQuickPreview = 0;
    gPreviewing = false;
    gLineState.PenScale = 1;
    QDialog::done(result);
}

// The margins stay in inches, so the boxes are rewritten and the unit saved, with no new check or
// preview needed.
void PrintOptions::Unit_Click(int16_t unit) {
    PrintRun().gPrintOptions.MarginUnit = unit;
    ShowMargins();
    SaveMargins();
}

// The defaults pass through SetupMarginThings as well, which corrects them and saves them again if
// the paper is too small.
void PrintOptions::DefaultBut_Click() {
    DefaultMargins();
    ShowMargins();
    SaveMargins();
    SetupMarginThings();
    PrintPreview();
}

// A refused step beeps and leaves the margin alone. A down click then warns when the margin is
// below its threshold: top going from 0.5 to 0.25 is silent, from 0.25 to 0 it warns.
void PrintOptions::UpDown1_Click(int side, bool up) {
    if (StepWindowMargin(side, up)) ShowMargins();
    else Beep();
    if (!up) {
        const QString warning = NarrowWarning(side);
        if (!warning.isEmpty()) MsgBox(warning, vbInformation | vbOKOnly, NarrowWarningTitle(side));
    }
    SaveMargins();
    if (PrintRun().gPrintOptions.Ready) {
        SetupMarginThings();
        PrintPreview();
    }
}

// ---- The printer choice ----------------------------------------------------------------

void PrintOptions::PrinterSetup_Click() {
    ProcTrace trace("PrinterSetup_Click");
    PrintOptionsState& o = PrintRun().gPrintOptions;
    const QRect box = PreviewBox->geometry();
    WaitingBox->move(box.center() - QPoint(WaitingBox->width() / 2, WaitingBox->height() / 2));
    ErasePreviewBox();
    WaitingBox->show();
    WaitingBox->raise();
    WaitInterval(1000);
    // A step that fails (a value the driver refuses) is skipped; the others go on.
    const auto step = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const RunTimeError&) {
        }
    };
    PrinterDialog dialog;
    // Assigns the printer settings part of the dialog alone, so it opens with the current
    // printer's choices; pages and copies are filled in below.
    static_cast<PrinterSettings&>(dialog) = CurrentPrinter();
    CurrentPrinter().TrackDefault = true;
    dialog.CancelError = false;
    dialog.Min = 1;
    dialog.Max = o.TotalPages;
    dialog.FromPage = o.FirstPage;
    dialog.ToPage = o.LastPage;
    dialog.Copies = o.Copies;
    dialog.Flags = 0x100106;
    if (ChoosePrinter(dialog)) {
        step([&] {
            gNewPrinterName = dialog.DeviceName.toUpper();
            // Compared in upper case, so a name differing in case alone does not select the
            // printer again.
            if (gNewPrinterName != CurrentPrinter().DeviceName.toUpper()) SelectPrinter(gNewPrinterName);
        });
        step([&] {
            o.Copies = o.DialogCopies = std::max<int16_t>(1, dialog.Copies);
        });
        // Applied after the printer has been selected, so that colour and paper go to the one
        // chosen, each in a step of its own so that one refusal does not stop the other.
        step([&] { CurrentPrinter().ColorMode = dialog.ColorMode; });
        step([&] { CurrentPrinter().PaperSize = dialog.PaperSize; });
        // The pages are counted again for the printer chosen; the range stays within them.
        const int16_t first = o.FirstPage, last = o.LastPage;
        CountJobPages();
        if (dialog.Flags & kPdPageNums) {
            // With 5 pages, 4 to 9 becomes 4 to 5, and 4 to 2 becomes 4 to 4, since the last page
            // is held at or above the first.
            o.FirstPage = std::clamp<int16_t>(dialog.FromPage, 1, o.TotalPages);
            o.LastPage = std::clamp<int16_t>(dialog.ToPage, o.FirstPage, o.TotalPages);
        } else {
            o.FirstPage = 1;
            o.LastPage = o.TotalPages;
        }
        Q_UNUSED(first);
        Q_UNUSED(last);
        o.PreviewPage = o.FirstPage;
        step([&] {
            CurrentPrinter().Orientation = dialog.Orientation;
            SaveOnePref("PrintOrient", dialog.Orientation == vbPRORLandscape ? 2 : 1);
        });
    }
    // Runs after a cancelled dialog too, because the page was erased above.
    SetupMarginThings();
    PrintPreview();
    WaitingBox->hide();
}

// ---- Opening ---------------------------------------------------------------------------

void ShowPrintOptions(const QString& pictureFile) {
    // Serves two kinds of request: a picture request is composed and written at once, while any
    // other opens the modal window and prints if printing was chosen there.
    ProcTrace trace("ShowPrintOptions");
    PrintRun().gPrintOptions.PictureFileName = pictureFile;
    // Whatever the window or the picture shows, the slot current before comes back.
    const SlotSwitch back;
    const PictureKind kind = PictureKindOf(PrintRun().gPrintRequest);
    if (kind != PictureKind::None) {
        // A page picture: no window is shown; the picture is composed and written.
        PrintRun().gPrintOptions.Picture = kind;
        RunPagePicture(kind, gPrintItem, pictureFile);
        PrintRun().gPrintOptions.Picture = PictureKind::None;
        return;
    }
    // The choice is carried out of the block so that the window is destroyed before printing
    // starts; the fields the job needs live on in PrintRun().
    bool print = false;
    {
        PrintOptions window(MainWindow().Window());
        ExecModal(window);
        print = window.PrintChosen();
    }
    if (print) PrintItNow();
}

}  // namespace pf
