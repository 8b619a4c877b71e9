// The main window's services and the typed views of its controls, installed
// for the code below the window (core/views.h).
#include "mainwindow/main_form_services.h"

#include "app/instruction_view.h"
#include "banks/bank_list_view.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "core/views.h"
#include "editor/palette_view.h"
#include "exchange/import_panel_view.h"
#include "mainwindow/main_form.h"
#include "mainwindow/main_form_sheet_view.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/window_support.h"
#include "practice/practice_view.h"
#include "print/print_sheet_view.h"
#include "sheet/sheet_view.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace pf {

namespace {

// Carries calls from the code below the window to the live controls of the main form.
// InstallMainFormServices registers static adapter objects, and each adapter here looks its
// control up at the time of the call, through gMainForm or by name through Find and Element. The
// adapters hold no fields, so nothing in them goes stale when the window comes or goes. Without a
// window, commands do nothing and questions get a neutral answer such as null, an empty rectangle
// or a scale of 1. The import panel's methods also depend on each other, since several labels
// serve two different pages.
template <class W = QWidget>
W* Find(const QString& name) {
    return WindowControl<W>(name);
}

// For controls that come in numbered sets: the base name and the index are passed separately, as
// in Element<QLabel>("Section", n). Callers test the result for null.
template <class W = QWidget>
W* Element(const char* name, int n) {
    return WindowControl<W>(name, n);
}

// The rink text entry, the button box and the colour picks are reached through the form itself,
// the tool sample and goal picker by control name.
class MainFormPalette : public PaletteView {
public:
    void FocusPalette() override {
        if (gMainForm && gMainForm->ButtonBox) gMainForm->ButtonBox->setFocus();
    }

    // An absent entry and an empty one both give an empty string here; RinkTextFont tells them
    // apart by returning nullopt.
    QString RinkText() override { return Entry() ? Entry()->text() : QString(); }
    std::optional<QFont> RinkTextFont() override {
        if (!Entry()) return std::nullopt;
        return Entry()->font();
    }
    void SetRinkTextFont(const QFont& font) override {
        if (!Entry()) return;
        Entry()->setFont(font);
        Entry()->update();
    }
    void SetRinkTextColour(int red, int green, int blue) override {
        if (!Entry()) return;
        // The colour 255, 0, 0 becomes "color: rgb(255,0,0);". Setting it replaces the entry's
        // whole style sheet, so any further rule for this box has to be part of the same string.
        Entry()->setStyleSheet(QString("color: rgb(%1,%2,%3);").arg(red).arg(green).arg(blue));
        Entry()->update();
    }
    void ClearRinkText() override {
        // Clearing from code does not emit textEdited, so Text1_Change is not run for it.
        if (Entry()) Entry()->clear();
    }

    // Needs both the sample and its backing control; with either absent there is no place to
    // report. Only the horizontal extent of the backing is given, but the full rectangle of the
    // sample.
    std::optional<ToolSamplePlace> ToolSample() override {
        auto* sample = Find<PictureBox>("ModeBox");
        QWidget* back = Find("ModeBoxBack");
        if (!sample || !back) return std::nullopt;
        return ToolSamplePlace{sample->geometry(), back->x(), back->width(), sample->ScreenRatio()};
    }
    void HideToolSample() override {
        if (QWidget* sample = Find("ModeBox")) sample->hide();
    }
    void SetToolSample(const QRect& box, const QImage& picture) override {
        if (auto* sample = Find<PictureBox>("ModeBox")) {
            sample->setGeometry(box);
            sample->SetPicture(picture);
        }
        // The second picture box gets the same image even when ModeBox is absent, and keeps its
        // own position and size. Neither box is shown by this call.
        if (auto* copy = Find<PictureBox>("OLEPicture")) copy->SetPicture(picture);
    }

    void ShowModifyButton(bool shown) override {
        if (QWidget* button = Find("ModSelection")) {
            button->setVisible(shown);
            button->setEnabled(shown);
        }
    }

    void ShowGoalPicker() override {
        ShowAndEnable(Find("OrientationSelect"), true);
        ShowAndEnable(Find("OrientationX"), true);
    }
    void HideGoalPickerFrame() override { ShowAndEnable(Find("OrientationSelect"), false); }
    bool GoalPickerShown() override {
        QWidget* label = Find("OrientationLabel");
        // Asks whether the label would be visible if its window were, so the answer does not turn
        // false merely because the main window is hidden.
        return label && label->isVisibleTo(label->window());
    }
    // Goals count from 1 and the names from 0, so goal 3 frames OrientationTop and takes the frame
    // off the other three. A goal outside 1 to 4, such as 0, leaves all four unframed.
    void MarkGoalPicture(int goal) override {
        static const char* const kNames[] = {"OrientationLeft", "OrientationRight", "OrientationTop",
                                             "OrientationBottom"};
        for (int k = 1; k <= 4; ++k)
            if (auto* image = Find<QLabel>(QLatin1String(kNames[k - 1])))
                image->setFrameShape(k == goal ? QFrame::Box : QFrame::NoFrame);
    }

    void SetupColorPicks(int16_t row, int16_t button) override {
        if (gMainForm) gMainForm->SetupColorPicks(row, button);
    }
    void PaintColorPicks() override {
        if (gMainForm) gMainForm->PaintColorPicks();
    }
    void ShowDrawModeBox(bool freeHand) override {
        if (gMainForm) gMainForm->ShowDrawModeBox(freeHand);
    }

private:
    // Read anew for each use, because a stored pointer would outlive the window.
    static QLineEdit* Entry() { return gMainForm ? gMainForm->Text1 : nullptr; }
    // Accepts null so that the result of Find can be passed straight in.
    static void ShowAndEnable(QWidget* control, bool on) {
        if (!control) return;
        control->setEnabled(on);
        control->setVisible(on);
    }
};

// Serves two separate boxes: Palette() is the form's MessageBox, Import() its ImpMessageBox.
// Setting the first one's text also makes it visible, while setting the import text leaves
// visibility alone.
class MainFormInstructions : public InstructionView {
public:
    void SetInstructions(const QString& text) override {
        if (QPlainTextEdit* box = Palette()) {
            box->setPlainText(text);
            box->setVisible(true);
        }
    }
    void ClearInstructions() override {
        if (QPlainTextEdit* box = Palette()) box->clear();
    }
    void ShowInstructionBox(bool shown) override {
        if (QPlainTextEdit* box = Palette()) box->setVisible(shown);
    }
    void SetImportInstructions(const QString& text) override {
        if (QPlainTextEdit* box = Import()) box->setPlainText(text);
    }
    void ClearImportInstructions() override {
        if (QPlainTextEdit* box = Import()) box->clear();
    }
    void FocusImportInstructions() override {
        // The surrounding frame takes the focus, not the text box, and only when it and its
        // parents are really on screen.
        if (QWidget* frame = Find("ImpMessBox"); frame && frame->isVisible()) frame->setFocus();
    }

private:
    static QPlainTextEdit* Palette() { return gMainForm ? gMainForm->MessageBox : nullptr; }
    static QPlainTextEdit* Import() { return gMainForm ? gMainForm->ImpMessageBox : nullptr; }
};

// The import review panel: ImpMessBox, its captions and lists, and the
// review buttons beneath it.
class MainFormImportPanel : public ImportPanelView {
public:
    void SetTitle(const QString& caption) override {
        if (auto* title = Find<QLabel>("ImpTitle")) title->setText(caption);
    }
    void SetCounter(const QString& caption) override {
        if (auto* counter = Find<QLabel>("ImpExercNum")) counter->setText(caption);
    }
    void ShowCounter(bool shown) override {
        if (QWidget* counter = Find("ImpExercNum")) counter->setVisible(shown);
    }
    // Three outcomes: 0 gives a bold green "No conflict", -1 an empty line, and any other number,
    // such as 7, the red warning. Only the last shows and enables ViewConflict.
    void ShowConflict(int16_t found) override {
        auto* line = Find<QLabel>("ImpConflitText");
        QWidget* view = Find("ViewConflict");
        if (!line || !view) return;
        line->show();
        // Font and palette are copies; nothing changes on screen until both are handed back after
        // the branches. For -1 they go back as they came.
        QFont font = line->font();
        QPalette palette = line->palette();
        if (found == 0) {
            font.setBold(true);
            palette.setColor(QPalette::WindowText, QColor(0x00, 0xC0, 0x00));
            line->setText(Tr("Pas de conflit ", "No conflict "));
        } else if (found == -1) {
            line->clear();
        } else {
            font.setBold(false);
            font.setPointSize(10);
            palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
            line->setText(Tr("Conflit avec exercice existant.", "Conflict with existing Drill."));
        }
        line->setFont(font);
        line->setPalette(palette);
        const bool conflict = found != 0 && found != -1;
        view->setVisible(conflict);
        view->setEnabled(conflict);
    }
    void HideConflict() override {
        for (const char* name : {"ImpConflitText", "ViewConflict"})
            if (QWidget* w = Find(name)) w->hide();
    }
    // The panel's height changes only when resize is set: 70 with the sequence line, 50 without.
    // The caption is written even when the line is being hidden.
    void ShowSequenceLine(bool shown, int k, int n, bool resize) override {
        QWidget* box = Find("ImpMessBox");
        auto* label = Find<QLabel>("ImpSeqLabel");
        QWidget* upDown = Find("ImpSeqUpDown");
        if (!box || !label || !upDown) return;
        if (resize) box->resize(box->width(), shown ? 70 : 50);
        // The first arg fills %1 and the second %2, so k = 2 and n = 5 read "Sequence 2 of 5". A
        // new translation must keep both markers.
        label->setText(Tr(QString::fromUtf8("Séquence %1 de %2"), "Sequence %1 of %2").arg(k).arg(n));
        label->setVisible(shown);
        upDown->setVisible(shown);
    }
    void EnableSave(bool enabled) override {
        if (QWidget* save = Find("ImpSaveDrill")) save->setEnabled(enabled);
    }
    void EnablePrevious(bool enabled) override {
        if (QWidget* previous = Find("ImpPrev")) previous->setEnabled(enabled);
    }
    void EnableSheet() override {
        if (gMainForm && gMainForm->DrillBox) gMainForm->DrillBox->setEnabled(true);
    }
    void FocusSheet() override {
        if (gMainForm && gMainForm->DrillBox && gMainForm->DrillBox->isVisible()) gMainForm->DrillBox->setFocus();
    }
    QString SheetText(int n) override {
        // A tbText control may also be a multi-line box, as ShowTextBox allows for; the cast then
        // gives null and the answer is an empty string.
        auto* box = qobject_cast<QLineEdit*>(Element<QWidget>("tbText", n));
        return box ? box->text() : QString();
    }
    // Turns the import panel into a list of sections by reusing its labels: ImpConflitText becomes
    // the Return button and ImpExercNum the hint. EndCollectionPage sets the ordinary layout
    // again, so a property newly changed here usually needs its counterpart there.
    void ShowCollectionPage(const QString& caption, const QStringList& sections, bool hint) override {
        QWidget* box = Find("ImpMessBox");
        auto* list = Find<QListWidget>("CollectSpclList");
        auto* back = Find<QLabel>("ImpConflitText");
        auto* counter = Find<QLabel>("ImpExercNum");
        auto* title = Find<QLabel>("ImpTitle");
        // Tested before the first change, so that an absent control cannot leave the panel half
        // converted.
        if (!box || !list || !back || !counter || !title) return;
        for (const char* name : {"ViewConflict", "Line2"})
            if (QWidget* w = Find(name)) w->hide();
        // Must come before the list is placed, as the list's rectangle is worked out from this
        // one: x is 220 + 2 = 222 and the height 120 - 43 = 77, which ends 2 pixels above the
        // panel's bottom edge (41 + 77 = 118).
        box->setGeometry(220, box->y(), box->width(), 120);
        box->show();
        box->setEnabled(true);
        // Inside the panel's frame, below the Return label.
        list->setGeometry(box->x() + 2, box->y() + 41, box->width() - 4, box->height() - 43);
        // The list is placed by the panel's own coordinates rather than inside it, so it has to be
        // raised or the panel could cover it.
        list->raise();
        list->show();
        list->setEnabled(true);
        // Emptied first, otherwise showing a second collection would append its sections to those
        // of the first.
        list->clear();
        list->addItems(sections);
        list->setCursor(Qt::PointingHandCursor);
        back->setGeometry(295, 18, 80, 20);
        QFont backFont = back->font();
        backFont.setBold(true);
        backFont.setPointSize(10);
        backFont.setUnderline(true);
        back->setFont(backFont);
        QPalette palette = back->palette();
        palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
        // The Window colour shows only because setAutoFillBackground is switched on below; a plain
        // label leaves its background unpainted.
        palette.setColor(QPalette::Window, back->palette().color(QPalette::Button));
        back->setPalette(palette);
        back->setAutoFillBackground(true);
        back->setFrameShape(QFrame::Box);
        back->setAlignment(Qt::AlignCenter);
        back->setCursor(Qt::PointingHandCursor);
        back->setText(Tr("Retourner", "Return"));
        back->setToolTip(Tr(QString::fromUtf8("Cliquez ici pour retourner au mode précédent."),
                            "Click here to return to previous mode."));
        back->show();
        back->raise();
        // The caption and the hint wrap in the room left of the panel: the
        // collection's name never goes under it.
        const int room = box->x() - 8;
        // With the panel at 220 the room is 212, so two wrapped lines have to fit in 212 by 34
        // pixels.
        counter->setGeometry(counter->x(), 44, room, 34);
        counter->setWordWrap(true);
        QFont counterFont = counter->font();
        counterFont.setPointSize(8);
        counterFont.setBold(false);
        counter->setFont(counterFont);
        counter->setText(Tr(QString::fromUtf8("Faites votre sélection ci-dessous"), "Make your selection below"));
        // The hint's text is written in either case; the flag decides only whether it is seen.
        counter->setVisible(hint);
        QFont titleFont = title->font();
        titleFont.setUnderline(false);
        titleFont.setPointSize(10);
        title->setFont(titleFont);
        title->setGeometry(4, 0, room, 42);
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        title->setText(caption);
    }
    // Rows count from 0: a list of three sections accepts 0 to 2. Anything else, -1 included,
    // leaves the current selection as it is.
    void SelectSpecialSection(int k) override {
        if (auto* list = Find<QListWidget>("CollectSpclList"); list && k >= 0 && k < list->count())
            list->setCurrentRow(k);
    }
    // Puts back fixed values, not remembered ones, so a change to the panel's normal layout must
    // be repeated here. The label ImpConflitText keeps its text, weight and colours until another
    // call, such as ShowConflict, sets them.
    void EndCollectionPage() override {
        QWidget* box = Find("ImpMessBox");
        auto* back = Find<QLabel>("ImpConflitText");
        auto* counter = Find<QLabel>("ImpExercNum");
        auto* title = Find<QLabel>("ImpTitle");
        if (!box || !back || !counter || !title) return;
        // The title set below starts at 4 and is 380 wide, so it ends at 384, just short of the
        // panel at 388.
        box->setGeometry(388, box->y(), box->width(), 69);
        if (QWidget* list = Find("CollectSpclList")) list->hide();
        QFont titleFont = title->font();
        titleFont.setUnderline(true);
        titleFont.setPointSize(12);
        title->setFont(titleFont);
        title->setWordWrap(false);
        title->setGeometry(4, 0, 380, 20);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (const char* name : {"Line2", "ViewConflict", "ImpExercNum"})
            if (QWidget* w = Find(name)) w->show();
        back->setGeometry(146, 21, 205, 28);
        QFont backFont = back->font();
        backFont.setUnderline(false);
        back->setFont(backFont);
        back->setAutoFillBackground(false);
        back->unsetCursor();
        back->setToolTip(QString());
        back->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        back->setFrameShape(QFrame::NoFrame);
        counter->setGeometry(1, 20, 140, 18);
        counter->setWordWrap(false);
        QFont counterFont = counter->font();
        counterFont.setBold(true);
        counterFont.setPointSize(10);
        counter->setFont(counterFont);
    }
};

// Two ways to select a bank: ChooseBank lets the combo's signals through, so its listeners react
// as to a new choice, while ShowBank blocks them and only changes what is displayed.
class MainFormBankList : public BankListView {
public:
    bool HasBankList() override { return List(); }
    void ListBanks(const QStringList& names) override {
        QComboBox* list = List();
        if (!list) return;
        // Clearing and refilling would otherwise announce index changes that nobody made.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(names);
        // An empty combo selects its first entry when items are added; -1 takes that back, so no
        // bank appears chosen until one is named.
        list->setCurrentIndex(-1);
    }
    void ChooseBank(const QString& name) override {
        QComboBox* list = List();
        if (!list) return;
        const int entry = Entry(*list, name);
        // An unknown name leaves the current choice untouched, unlike ShowBank.
        if (entry >= 0) list->setCurrentIndex(entry);
    }
    void ShowBank(const QString& name) override {
        QComboBox* list = List();
        if (!list) return;
        const QSignalBlocker quiet(list);
        // For a name not in the list Entry gives -1, which blanks the combo.
        list->setCurrentIndex(Entry(*list, name));
    }

private:
    static QComboBox* List() { return gMainForm ? gMainForm->DatabaseName : nullptr; }
    static int Entry(const QComboBox& list, const QString& name) {
        // Whole names are compared, case included: "Juniors" finds neither "juniors" nor "Juniors
        // 2". Without the second flag MatchFixedString would ignore case.
        return list.findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    }
};

class MainFormPractice : public PracticeView {
public:
    void PlacePageMapArrows(int top) override {
        if (gMainForm) gMainForm->PlaceSectionArrows(top);
    }
    void ShowPageAndSection(int page, int section) override {
        if (auto* label = Find<QLabel>("PageLabel")) label->setText(QString("Page # %1").arg(page));
        if (auto* label = Find<QLabel>("SectionLabel")) label->setText(QString("Section # %1").arg(section));
    }
    // A height of 0 means the section is not used and hides it. A null picture with a real height
    // keeps the pixmap shown before.
    void SetPageMapSection(int n, int height, const QImage& picture) override {
        auto* image = Element<QLabel>("Section", n);
        if (!image) return;
        if (height == 0) {
            image->hide();
            return;
        }
        image->resize(image->width(), height);
        // Done after the resize, since the picture is stretched to the label's new size without
        // keeping its proportions.
        if (!picture.isNull()) image->setPixmap(QPixmap::fromImage(picture).scaled(image->size()));
        image->show();
    }
    void ShowLoadButtons() override {
        for (const auto& [name, left] : {std::pair{"LoadDrillInSeq", 210}, std::pair{"LoadTemplInSeq", 410}})
            if (QWidget* button = Find(name)) {
                button->move(left, 200);
                button->show();
            }
    }
    void ShowPracticeTitle(const QString& name, bool sectionHeaders) override {
        if (auto* title = Find<QLabel>("PractTitle")) title->setText(name);
        if (auto* box = Find<QCheckBox>("HeadSectOn")) box->setChecked(sectionHeaders);
    }
};

class MainFormPrintSheet : public PrintSheetView {
public:
    QImage PracticeTablePicture() override {
        FlexGrid* grid = Find<FlexGrid>("FlexGrid");
        // Renders the grid as it stands, at its current size; without a grid the result is a null
        // image.
        return grid ? grid->grab().toImage() : QImage();
    }
    int SheetWidth() override { return gMainForm ? gMainForm->DrillBox->width() : 0; }
};

}  // namespace

QWidget* MainFormServices::Window() { return gMainForm; }

// Mixes two measures on purpose of the call: pos() is the corner of the frame, size() leaves the
// frame out. FrameGeometry gives the outer rectangle.
QRect MainFormServices::Geometry() { return gMainForm ? QRect(gMainForm->pos(), gMainForm->size()) : QRect(); }

QRect MainFormServices::FrameGeometry() { return gMainForm ? gMainForm->frameGeometry() : QRect(); }

// The strip from the top of the window frame down to the central widget, in screen coordinates.
// With the frame's top at 100 and the central widget at 160 it is 60 high. It is empty while the
// window is hidden.
QRect MainFormServices::CommandBand() {
    if (!gMainForm || !gMainForm->isVisible() || !gMainForm->centralWidget()) return {};
    const QRect outer = gMainForm->frameGeometry();
    // The central widget's position is relative to its parent, so it is converted before being
    // compared with the frame.
    const int bandBottom = gMainForm->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    return {outer.left(), outer.top(), outer.width(), bandBottom - outer.top()};
}

void MainFormServices::Activate() {
    if (gMainForm) gMainForm->activateWindow();
}

void MainFormServices::Focus() {
    if (!gMainForm) return;
    // Keyboard focus takes effect only in the active window, so activation is requested first.
    gMainForm->activateWindow();
    gMainForm->setFocus();
}

std::optional<WindowPlacement> MainFormServices::Placement() {
    if (!gMainForm) return std::nullopt;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    GetMainWinPlacement(*gMainForm, left, top, right, bottom);
    // The platform call reports edges, the rectangle wants sizes: left 100 and right 900 give a
    // width of 800.
    return WindowPlacement{QRect(left, top, right - left, bottom - top), gMainForm->isMaximized()};
}

// Passes width and height, not right and bottom, because QRect::right() is one less than left plus
// width.
void MainFormServices::Place(const WindowPlacement& p) {
    if (gMainForm)
        SetMainWinPlacement(*gMainForm, p.normal.left(), p.normal.top(), p.normal.width(), p.normal.height(),
                            p.maximized ? 1 : 0);
}

bool MainFormServices::IsActive() { return gMainForm && gMainForm->Active(); }
float MainFormServices::Scale() { return gMainForm ? gMainForm->Scale() : 1.0f; }
// Without a window 15 is assumed, which is 1440 twips per inch at 96 pixels per inch.
QSize MainFormServices::TwipsPerPixel() { return gMainForm ? gMainForm->TwipsPerPixel() : QSize(15, 15); }

void MainFormServices::AreaSetupMode(EditState request) {
    if (gMainForm) gMainForm->AreaSetupMode(request);
}

void MainFormServices::dbmessage(int16_t code, int16_t bank) {
    if (gMainForm) gMainForm->dbmessage(code, bank);
}

void MainFormServices::Form_Resize() {
    if (gMainForm) gMainForm->Form_Resize();
}

void MainFormServices::SetAddInsSize() {
    if (gMainForm) gMainForm->SetAddInsSize();
}

void MainFormServices::SetMenuCaption(WindowMenu item, const QString& caption) {
    // Every item other than DescLine addresses the cell resize entry, so a new WindowMenu value
    // needs its own case here.
    if (gMainForm) gMainForm->Menu(item == WindowMenu::DescLine ? "mnuDescLine" : "mnuFlexCellResize")->setText(caption);
}

void MainFormServices::AreaTemplateMenu() {
    if (gMainForm) gMainForm->AreaTemplateMenu();
}

void MainFormServices::ShowDrillCount(const QString& count) {
    if (gMainForm) gMainForm->EnBanque->setText(count);
}

void MainFormServices::AppendDebugLine(const QString& line) {
    if (gMainForm) gMainForm->AppendDebugLine(line);
}

void MainFormServices::ShowDrillCollections(const QStringList& captions, bool shown) {
    if (gMainForm) gMainForm->ShowDrillCollections(captions, shown);
}

bool MainFormServices::DrillCollectionsShown() {
    // Reports the menu entry's visible property, not whether the menu is open at the moment.
    return gMainForm && gMainForm->Menu("mnuDrillCollect")->isVisible();
}

void MainFormServices::ShowPopUpMenu(PopUpMenu which) {
    if (!gMainForm) return;
    // popup returns at once and the choice arrives later through the entries' own signals, so
    // callers cannot expect a result here.
    if (QMenu* menu = gMainForm->PopUpMenu(which == PopUpMenu::Description ? "mnuRTFPopUp" : "mnuFlexPopUp"))
        menu->popup(QCursor::pos());
}

// Function-local statics live until the program ends, so the registered pointers stay valid, and a
// second call registers the same objects again. The one sheet object answers for seven interfaces,
// each of which has to be installed under its own type. No window is needed yet.
void InstallMainFormServices() {
    static MainFormServices services;
    static MainFormSheet sheet;
    static MainFormTextPanel panel;
    static MainFormPracticeTable practiceTable;
    static MainFormPalette palette;
    static MainFormInstructions instructions;
    static MainFormImportPanel importPanel;
    static MainFormBankList bankList;
    static MainFormPractice practice;
    static MainFormPrintSheet printSheet;
    InstallMainWindowServices(&services);
    InstallView<SheetBoxView>(&sheet);
    InstallView<SheetRinkView>(&sheet);
    InstallView<DescriptionView>(&sheet);
    InstallView<SheetTextBoxView>(&sheet);
    InstallView<PracticeHeaderView>(&sheet);
    InstallView<CategoryPickerView>(&sheet);
    InstallView<SheetPrintedTextView>(&sheet);
    InstallView<TextPanelView>(&panel);
    InstallView<PracticeTableView>(&practiceTable);
    InstallView<PaletteView>(&palette);
    InstallView<InstructionView>(&instructions);
    InstallView<ImportPanelView>(&importPanel);
    InstallView<BankListView>(&bankList);
    InstallView<PracticeView>(&practice);
    InstallView<PrintSheetView>(&printSheet);
}

}  // namespace pf
