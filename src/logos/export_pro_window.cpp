/*
 * Renders the sheet or the playing surface of the current slot into an image that the user can
 * scale, turn, crop, measure and save. ChooseSource puts the page into picture_; the controls then
 * change picture_ and redraw from it. A redraw runs DisplayImage, ResizeImageBox and showImageSize
 * in that order, because the last two read back what the first put into ImageView. A change of
 * picture or format also clears the file size, which is worked out again only on request. Source,
 * format and window position are kept as preferences between openings.
 */
#include "logos/export_pro_window.h"

#include "platform/fit_caption.h"

#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "drills/drill_save.h"
#include "exchange/export_file_dialog.h"
#include "logos/logo_control.h"
#include "model/drill_sequences.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "print/print_state.h"
#include "workarea/work_area_redisplay.h"
#include "workarea/work_area_state.h"
#include "model/slot_shown.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QShortcut>

#include <algorithm>

namespace pf {

namespace {

// The QPointer turns null by itself when the window is deleted on closing, so nobody has to reset
// it and no stale address is left behind.
QPointer<ExportPro>& Loaded() {
    static QPointer<ExportPro> window;
    return window;
}

// What the coach chose to export last: the whole drill or its rink alone.
PagePictureKind StoredSource() {
    int16_t source = 1;
    GetOnePref("ExportPlus_Templ_Rink", source, 1);
    // ChooseSource writes 1 for the drill and 2 for the rink. With nothing stored the default 1
    // gives the drill; a value other than 1 reads as the rink.
    return source == 1 ? PagePictureKind::Drill : PagePictureKind::Rink;
}

// The hourglass on this window and the main window while a long step runs.
class BusyPointer {
public:
    // The event loop stands still during the long step, so pending events are run here to let the
    // cursor change show first.
    BusyPointer() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
    }
    // Qt stacks override cursors, so an object takes off only the one it put on, also when its
    // block is left early.
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// The rectangle between two corners of a drag, both included.
QRect Between(const QPoint& a, const QPoint& b) {
    // QRect built from two points includes both, so corners (10,40) and (30,20) give left 10, top
    // 20 and a size of 21 x 21. A click without a drag gives 1 x 1.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The size label's two lines fill the room below the lists, down to the
// window's bottom edge; the button that asks for the size stands beside it.
constexpr QRect kFileSizePlace(334, 393, 210, 28);
constexpr QRect kCalcSizePlace(548, 396, 80, 22);

// The parent owns the button. A glyph reads the same in both languages, so SetTexts gives these
// buttons tool tips only.
QPushButton* GlyphButton(QWidget* parent, const QString& glyph, const QRect& place) {
    auto* b = new QPushButton(glyph, parent);
    b->setGeometry(place);
    QFont f("DejaVu Sans", 14);
    b->setFont(f);
    return b;
}

}  // namespace

// Null while no export window exists; callers must test for it.
ExportPro* LoadedExportPro() { return Loaded().data(); }

// The order matters: the three builders create the widgets that SetTexts and ConnectControls
// reach, the lists are filled before an entry is selected in them, and ShowStoredChoices comes
// last because it renders the first page through all of these.
ExportPro::ExportPro(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    ProcTrace trace("Form_Load_ExportPro");
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("ExportPro");
    // At 15 twips to the pixel, 11910 gives 794 wide and 6615 gives 441 high; the 20 pixels of the
    // title bar come off, which leaves 421.
    setFixedSize(794, 421);  // 11910 x 6615 twips with the title bar
    // Leaving the zoom and storing the displayed slot both come before ShowStoredChoices, which
    // renders gCurrentSlot for the first time.
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
    StoreDisplayedArray(gCurrentSlot);

    BuildPictureView();
    BuildPictureTools();
    BuildSaveControls();
    SetTexts();
    ImageScaleBox->addItems(ExportScaleEntries());
    FormatCombo->addItems(ExportFormatEntries());

    ConnectControls();
    ShowStoredChoices();
}

// The picture, its size above it and the message over it.
void ExportPro::BuildPictureView() {
    ActualSizeLabel = new QLabel(this);
    ActualSizeLabel->setGeometry(1, 3, 792, 19);
    ActualSizeLabel->setFrameShape(QFrame::Box);
    ActualSizeLabel->setAlignment(Qt::AlignCenter);
    ImageBox = new QScrollArea(this);
    ImageBox->setFrameShape(QFrame::NoFrame);
    ImageBox->setBackgroundRole(QPalette::Dark);
    ImageView = new QLabel;
    // The picture starts at the label's top left corner, so a mouse position in the label is also
    // a pixel position in the shown picture. The crop selection depends on this.
    ImageView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImageView->installEventFilter(this);
    // The label was made without a parent; setWidget hands it to the scroll area, which deletes
    // it.
    ImageBox->setWidget(ImageView);
    ImageBox->setGeometry(1, 25, 792, 325);
    // Created after ImageBox, so it lies above it in the stacking order of the window's children.
    MessageBox = new QLabel(this);
    // Twips divided as integers: the place comes to 283, 150 with a size of 227 x 51 pixels.
    MessageBox->setGeometry(4253 / 15, 2250 / 15, 3405 / 15, 765 / 15);
    MessageBox->setAutoFillBackground(true);
    MessageBox->setFont(QFont("Arial", 14));
    MessageBox->setAlignment(Qt::AlignCenter);
    MessageBox->hide();
}

// What the picture shows, its crop and its turns.
void ExportPro::BuildPictureTools() {
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(4, 354, 170, 62);
    // Both radio buttons have Frame1 as parent, which is what makes Qt treat them as one exclusive
    // pair.
    ComplTemplBut = new QRadioButton(Frame1);
    ComplTemplBut->setGeometry(8, 18, 158, 18);
    RinkOnlyBut = new QRadioButton(Frame1);
    RinkOnlyBut->setGeometry(8, 38, 158, 18);
    CropRectBut = GlyphButton(this, "\u25AD", QRect(180, 358, 34, 28));
    CropElipBut = GlyphButton(this, "\u25EF", QRect(218, 358, 34, 28));
    NormalBut = new QPushButton(this);
    NormalBut->setGeometry(180, 390, 110, 26);
    RotateClW = GlyphButton(this, "\u21BB", QRect(256, 358, 34, 28));
    RptateCntW = GlyphButton(this, "\u21BA", QRect(294, 358, 34, 28));
}

void ExportPro::BuildSaveControls() {
    // The scale and format lists stand high enough to leave the size label
    // below them room for its two lines.
    ScaleLabel = new QLabel(this);
    ScaleLabel->setGeometry(334, 351, 96, 16);
    ImageScaleBox = new QComboBox(this);
    ImageScaleBox->setEditable(true);
    // A percentage can be typed freely, but it must not become a list entry: that could shift the
    // indexes on which kScaleEntry100 relies.
    ImageScaleBox->setInsertPolicy(QComboBox::NoInsert);
    ImageScaleBox->setGeometry(334, 368, 90, 24);
    // The keyboard focus may be on the box or on its inner line edit, so both are watched for
    // Enter.
    ImageScaleBox->installEventFilter(this);
    ImageScaleBox->lineEdit()->installEventFilter(this);
    FormatLabel = new QLabel(this);
    FormatLabel->setGeometry(432, 351, 200, 16);
    FormatCombo = new QComboBox(this);
    FormatCombo->setGeometry(432, 368, 196, 24);
    FileSizeLabel = new QLabel(this);
    // No place is set here; ShowSizeCaption gives the label its geometry with the first caption,
    // during ShowStoredChoices.
    FileSizeLabel->setAlignment(Qt::AlignCenter);
    CalcSizeBut = new QPushButton(this);
    CalcSizeBut->setGeometry(kCalcSizePlace);
    Save = new QPushButton(this);
    Save->setGeometry(636, 358, 154, 30);
    QFont bold = Save->font();
    bold.setBold(true);
    Save->setFont(bold);
    CancelBut = new QPushButton(this);
    CancelBut->setGeometry(636, 392, 154, 26);
}

void ExportPro::ConnectControls() {
    // clicked comes from the user only, so the setChecked call in ShowStoredChoices does not
    // render the page a second time.
    connect(ComplTemplBut, &QRadioButton::clicked, this, [this] { ChooseSource(PagePictureKind::Drill); });
    connect(RinkOnlyBut, &QRadioButton::clicked, this, [this] { ChooseSource(PagePictureKind::Rink); });
    // A crop is not undone step by step: the page is rendered anew from the source that
    // ChooseSource stored last.
    connect(NormalBut, &QPushButton::clicked, this, [this] { ChooseSource(StoredSource()); });
    connect(CropRectBut, &QPushButton::clicked, this, [this] { ArmCrop(false); });
    connect(CropElipBut, &QPushButton::clicked, this, [this] { ArmCrop(true); });
    connect(RotateClW, &QPushButton::clicked, this, [this] {
        picture_.SetAngle(TurnedClockwise(picture_.Angle()));
        Refresh();
    });
    connect(RptateCntW, &QPushButton::clicked, this, [this] {
        picture_.SetAngle(TurnedCounterClockwise(picture_.Angle()));
        Refresh();
    });
    // activated is raised by a choice of the user, not by setCurrentIndex, so resetScale can
    // select an entry without starting another redraw.
    connect(ImageScaleBox, &QComboBox::activated, this, [this] { ScaleChosen(); });
    connect(FormatCombo, &QComboBox::activated, this, [this](int index) { FormatCombo_Click(index); });
    connect(CalcSizeBut, &QPushButton::clicked, this, [this] { showFileSize(); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(CancelBut, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Esc as a QDialog does. The shortcut works for the whole
    // window, whichever of its controls has the focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
}

// The source and the format chosen last, the window where it was.
void ExportPro::ShowStoredChoices() {
    const PagePictureKind source = StoredSource();
    (source == PagePictureKind::Drill ? ComplTemplBut : RinkOnlyBut)->setChecked(true);
    ChooseSource(source);
    int16_t format = 0;
    GetOnePref("ExportPlus_FormatSel", format, 0);
    // The stored number may lie outside the list, so it is clamped: -3 selects entry 0, and a
    // number past the end selects the last entry.
    FormatCombo->setCurrentIndex(std::clamp<int>(format, 0, kExportFormatCount - 1));
    // Selecting the entry in code raises no activated signal, so the handler is called by hand to
    // set formatIndex_.
    FormatCombo_Click(FormatCombo->currentIndex());
    clearFileSize();
    // Positions are stored in twips, 15 to the pixel, as closeEvent writes them. The default 1
    // divides to 0, so the first opening is at the screen's origin.
    move(GetPositionPref("ExportProLeft", 1) / 15, GetPositionPref("ExportProTop", 1) / 15);
    showImageSize();
}

// Needs the widgets of all three builders, with their places already set, since FitCaption at the
// end fits captions to those places.
void ExportPro::SetTexts() {
    setWindowTitle("Puckforge Export+");
    Frame1->setTitle(Tr("Exporter image de...", "Export image of..."));
    ComplTemplBut->setText(Tr("patron au complet", "complete template"));
    RinkOnlyBut->setText(Tr("surface de jeu seulement", "playing surface only"));
    ScaleLabel->setText(Tr(QString::fromUtf8("Échelle de l'image:"), "Image scale:"));
    FormatLabel->setText(Tr(QString::fromUtf8("Choisissez le format à utiliser:"), "Select file format to use:"));
    CalcSizeBut->setText(Tr("Calculer", "Calculate"));
    Save->setText(Tr("Enregistrer image", "Save image"));
    CancelBut->setText(Tr("Annuler", "Cancel"));
    NormalBut->setText(Tr(QString::fromUtf8("Image complète"), "Complete image"));
    NormalBut->setToolTip(Tr(QString::fromUtf8("Afficher l'image complète"), "Display complete image"));
    CropRectBut->setToolTip(Tr(QString::fromUtf8("Découper une section rectangulaire"), "Cut out a rectangular area"));
    CropElipBut->setToolTip(Tr(QString::fromUtf8("Découper une section elliptique"), "Cut out an elliptic area"));
    RotateClW->setToolTip(Tr("Rotation horaire de l'image", "Rotate image clockwise"));
    RptateCntW->setToolTip(Tr("Rotation anti-horaire de l'image", "Rotate image counter-clockwise"));
    MessageBox->setText(Tr("Un instant s.v.p...", "One moment please..."));
    // Captions longer than their places take smaller type.
    for (QWidget* w : std::initializer_list<QWidget*>{ComplTemplBut, RinkOnlyBut, ScaleLabel, FormatLabel})
        FitCaption(*w);
}

// Starts over with a fresh page: stores the choice, sets up the print request, renders the current
// slot and shows it at 100 percent. The radio buttons, the complete image button and the opening
// of the window all come through here.
void ExportPro::ChooseSource(PagePictureKind kind) {
    ProcTrace trace(kind == PagePictureKind::Drill ? "ComplTemplBut_Click" : "RinkOnlyBut_Click");
    SaveOnePref("ExportPlus_Templ_Rink", kind == PagePictureKind::Drill ? 1 : 2);
    // The request and the item are chosen before ExportPagePicture is called, so that the page is
    // rendered with them in force.
    ChoosePrintRequest(kind == PagePictureKind::Drill ? "DrillPicture_Pro" : "RinkPicture_Pro");
    ChoosePrintItem(gCurrentSlot);
    QImage page;
    {
        // The block ends the hourglass before the message box below can appear.
        BusyPointer busy;
        // In practice mode the section is drawn as in drill editing; the
        // current slot comes back to the one on display either way.
        const SlotSwitch back;
        // Locals are destroyed in reverse order: the drill drawing ends first, then SlotSwitch
        // brings the slot back, and the hourglass goes last.
        PracticeAsDrill asDrill;
        page = ExportPagePicture(kind, gCurrentSlot);
    }
    // There is no return after the message: the null page still goes into picture_, so the picture
    // of the earlier choice does not remain as the source.
    if (page.isNull())
        MsgBox(Tr(QString::fromUtf8("Cette séquence n'a rien à montrer dans cette image."),
                  "This drill sequence has nothing to show in this picture."),
               vbInformation, "Puckforge Export+");
    picture_.SetSource(page);
    clearFileSize();
    // Must precede DisplayImage, which draws at the scale held in picture_.
    resetScale();
    DisplayImage();
    ResizeImageBox();
    showImageSize();
}

// An index outside the list, such as -1 for no selection, leaves the format and the preference as
// they are. The size is cleared in either case, since it belongs to one format.
void ExportPro::FormatCombo_Click(int index) {
    if (index >= 0 && index < kExportFormatCount) {
        formatIndex_ = index;
        SaveOnePref("ExportPlus_FormatSel", int16_t(index));
    }
    clearFileSize();
}

void ExportPro::ScaleChosen() {
    // The scale is held between 10 and 500 percent: a text read as 5 is applied as 10, one read as
    // 900 as 500.
    picture_.SetScale(std::clamp(ScaleOfText(ImageScaleBox->currentText()), 10, 500));
    Refresh();
}

// The common tail of a change of scale or angle; the caller has already altered picture_. The
// scale stays, unlike after a new source or a crop.
void ExportPro::Refresh() {
    clearFileSize();
    DisplayImage();
    ResizeImageBox();
    showImageSize();
}

void ExportPro::DisplayImage() {
    BusyPointer busy;
    ImageBox->hide();
    MessageBox->show();
    // Without this the message would not be painted before the picture is computed, and the user
    // would see nothing happen.
    QCoreApplication::processEvents();
    const QImage shown = picture_.Shown();
    ImageView->setPixmap(QPixmap::fromImage(shown));
    // The scroll area does not resize its widget, so the label takes the picture's size itself.
    // That size decides whether scroll bars appear, and ResizeImageBox reads it next.
    ImageView->resize(shown.size());
    MessageBox->hide();
    ImageBox->show();
}

// Works from the label's size, so it has to follow DisplayImage; the place set in BuildPictureView
// holds only until the first call.
void ExportPro::ResizeImageBox() {
    const QSize size = ImageView->size();
    const PicturePlace p = PlaceOfPicture(size.width(), size.height());
    ImageBox->setGeometry(int(p.left), int(p.top), int(p.width), int(p.height));
}

void ExportPro::showImageSize() {
    // Reading the pixmap back saves computing the scaled and turned picture once more. With no
    // pixmap both numbers are 0.
    const QImage shown = ImageView->pixmap().toImage();
    ActualSizeLabel->setText(ImageSizeText(gLanguage, shown.width(), shown.height()));
}

// Called when the source, format, scale, angle or crop changes, since a size shown earlier would
// no longer match the file. The button comes back so the user can ask again.
void ExportPro::clearFileSize() {
    ShowSizeCaption(NoFileSizeText(gLanguage), false);
    CalcSizeBut->show();
}

// The size is that of the picture encoded in the chosen format, which takes time, so it is worked
// out on request and not after each change.
void ExportPro::showFileSize() {
    BusyPointer busy;
    ShowSizeCaption(FileSizeText(gLanguage, picture_.EncodedSize(Format().format)), true);
    CalcSizeBut->hide();
}

// With the button hidden, the two places join into one at 334, 393 of 294 x 28 pixels, the gap of
// 4 between them included.
void ExportPro::ShowSizeCaption(const QString& text, bool withoutButton) {
    // The size takes the button's place too once the button is hidden.
    FileSizeLabel->setGeometry(withoutButton ? kFileSizePlace.united(kCalcSizePlace) : kFileSizePlace);
    FileSizeLabel->setFont(QFont());  // the window's type, before it is fitted again
    FileSizeLabel->setText(text);
    FitCaption(*FileSizeLabel);
}

// Selecting the entry does not reach ScaleChosen, so the picture's scale is set separately; the
// two must stay in step.
void ExportPro::resetScale() {
    ImageScaleBox->setCurrentIndex(kScaleEntry100);
    picture_.SetScale(100);
}

void ExportPro::SaveClicked() {
    QString path;
    ExpImageGetFilename(path, kPictureOfFormat, QString::fromLatin1(Format().extension));
    // An empty path means no file was chosen, so nothing is written and nothing is said.
    if (path.isEmpty()) return;
    bool saved = false;
    {
        // The hourglass ends with this block, before a failure message or the sound. The window
        // stays open either way, so the user can save again in another format.
        BusyPointer busy;
        saved = picture_.Save(path);
    }
    if (!saved) {
        MsgBox(Tr("Impossible d'enregistrer l'image dans ce fichier : ", "The picture could not be saved to this file: ") +
                   path,
               vbExclamation);
        return;
    }
    PlayProgramSound(QStringLiteral("TutOpen.wav"));
}

// Arms a single selection; the eventFilter takes the next drag and disarms it on release. Pressing
// the other crop button before the drag just changes the shape.
void ExportPro::ArmCrop(bool ellipse) {
    selecting_ = ellipse ? Selecting::Ellipse : Selecting::Rectangle;
    ImageView->setCursor(Qt::CrossCursor);
}

// Handles two unrelated things: Enter in the scale box, and the crop drag over the picture while a
// selection is armed. The rest goes to the base class.
bool ExportPro::eventFilter(QObject* watched, QEvent* e) {
    // ImageView gets its filter before BuildSaveControls creates the scale box, so events can
    // arrive here while ImageScaleBox is still null.
    const bool scaleBox = ImageScaleBox && (watched == ImageScaleBox || watched == ImageScaleBox->lineEdit());
    if (scaleBox && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The box text is put in order first, because ScaleChosen reads it from the box.
            // Returning true keeps the key from the combo box, which could otherwise act on it
            // too.
            ImageScaleBox->setEditText(ScaleTextOnEnter(ImageScaleBox->currentText()));
            ScaleChosen();
            return true;
        }
    }
    if (watched != ImageView || selecting_ == Selecting::None) return QWidget::eventFilter(watched, e);
    // The cast holds only for mouse events, so the pointer may be used in the three mouse cases
    // and nowhere else.
    auto* mouse = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        selectFrom_ = mouse->position().toPoint();
        // Made at the first crop and reused afterwards. As a child of ImageView it shares the
        // coordinates of the mouse positions. An ellipse is also dragged out as a rectangle, the
        // one that encloses it.
        if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, ImageView);
        band_->setGeometry(QRect(selectFrom_, QSize()));
        band_->show();
        return true;
    case QEvent::MouseMove:
        if (band_) band_->setGeometry(Between(selectFrom_, mouse->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease: {
        const QRect selection = Between(selectFrom_, mouse->position().toPoint());
        const bool ellipse = selecting_ == Selecting::Ellipse;
        // Disarmed before the redraw, because DisplayImage runs pending events and a mouse event
        // among them must not start another selection. The shape was copied beforehand for this
        // reason.
        selecting_ = Selecting::None;
        ImageView->unsetCursor();
        if (band_) band_->hide();
        // The selection is in pixels of the picture as shown. If Crop returns false, the view, the
        // scale and the file size stay as they were; otherwise the cut-out is shown at 100
        // percent.
        if (picture_.Crop(selection, ellipse)) {
            clearFileSize();
            resetScale();
            DisplayImage();
            ResizeImageBox();
            showImageSize();
        }
        return true;
    }
    default: return QWidget::eventFilter(watched, e);
    }
}

void ExportPro::closeEvent(QCloseEvent* e) {
    // Pixels go back to twips, the reverse of ShowStoredChoices: 300 is stored as 4500 and read as
    // 300 again.
    SaveOnePrefStr("ExportProLeft", QString::number(x() * 15));
    SaveOnePrefStr("ExportProTop", QString::number(y() * 15));
    QWidget::closeEvent(e);
}

void ShowExportPro() {
    ProcTrace trace("ShowExportPro");
    // Loaded() is null again once the window has been closed, so a later call can build a new one,
    // which reads the stored choices afresh.
    ShowOrRaise(Loaded(), [](QWidget* owner) { return new ExportPro(owner); });
}

}  // namespace pf
