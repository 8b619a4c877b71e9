/*
 * Builds and runs the modal preferences dialog: seven stacked page frames under a tab bar, with
 * radio groups described by one table, kGroups. Construction creates the pages, captions the
 * controls by object name, then selects the buttons that match the stored values. The first show
 * event opens the requested tab; after that a tab change swaps the visible frame and resizes the
 * window. Choices stay in the controls until Done_Click writes them to the preferences and to
 * gUserPrefs and refreshes the main window. CurrentTab, a number from 1, is the shared state that
 * keeps the frames and the tab bar in step.
 */
#include "prefs/options_form.h"

#include "platform/window_keys.h"
#include "platform/twips.h"
#include "core/views.h"
#include "editor/palette_view.h"
#include "workarea/work_area_procedures.h"
#include "app/help_links.h"
#include "banks/open_drill_windows.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "model/number_text.h"
#include "model/preference_store.h"
#include "model/user_pref_values.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "prefs/color_palette_page.h"
#include "prefs/options_form_texts.h"
#include "prefs/print_margins_page.h"
#include "print/print_drill.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolTip>

namespace pf {

namespace {

// Tab numbers start at 1 and also index Frame1; the tab bar's own index is one less, so this page
// is index 3 there.
constexpr int kColorsTab = 4;
constexpr int kStripLeft = 120, kStripTop = 120;
constexpr int kPageTop = 650, kPageWidth = 6500, kPageHeight = 2625, kColorsPageHeight = 5085;

// An option group of a page: its preference, how a stored value selects a
// button (button = value + offset) and which values select one.
struct ChoiceGroup {
    // A pointer to member, so that one constant table serves every Options object: BuildPages
    // stores the new group through it, and the helpers below read the group back.
    QButtonGroup* Options::*group;
    const char* name;
    int page;
    int firstButton, lastButton;
    int offset;
    const char* preference;
    int16_t defaultValue;
    // The value the program runs with when the preference is missing, when it
    // has one of its own: the page shows the setting in force.
    const int16_t* inForce = nullptr;
};

// FullView has buttons 2 to 4 and offset 0, so its default 1 matches no button: the page then
// shows no selection and Done leaves that preference as it is. With offset 1, a stored OpenWinPref
// of 0 selects button 1.
const ChoiceGroup kGroups[] = {
    {&Options::Option1, "Option1", 1, 1, 3, 1, "StartUpPref", 0},
    {&Options::Option2, "Option2", 2, 2, 4, 0, "FullView", 1},
    {&Options::Option3, "Option3", 3, 1, 5, 1, "OpenWinPref", 0},
    {&Options::Option8, "Option8", 6, 1, 3, 1, "InstrcDisplay", 0, &gUserPrefs.InstrcDisplay},
    {&Options::Option7, "Option7", 7, 1, 2, 0, "Puck_Ring", 1},
};

// An unknown name yields the Option1 row, so the names passed in must be spelled as in kGroups.
const ChoiceGroup& GroupNamed(const char* name) {
    for (const ChoiceGroup& g : kGroups)
        if (qstrcmp(g.name, name) == 0) return g;
    return kGroups[0];
}

// The value the selected button stands for; false when none is selected.
bool SelectedValue(const Options& window, const ChoiceGroup& g, int16_t& value) {
    // checkedId() is -1 when nothing is checked, which is below every firstButton and so gives
    // false; value is then left untouched.
    const int id = (window.*g.group)->checkedId();
    if (id < g.firstButton || id > g.lastButton) return false;
    // The reverse of SelectButton: button 3 of Option1 has offset 1 and gives 2.
    value = int16_t(id - g.offset);
    return true;
}

// button(id) is null for a value that has no button, so such a value selects nothing and cannot
// crash the window.
void SelectButton(Options& window, const ChoiceGroup& g, int16_t value) {
    int id = value + g.offset;
    if (qstrcmp(g.name, "Option7") == 0) id = value == 1 ? 1 : 2;  // any other value is the ring
    if (QAbstractButton* button = (window.*g.group)->button(id)) button->setChecked(true);
}

// The puck is painted from back to front: the side, the rounded bottom, then the lighter top face.
// The top ellipse spans y 4 to 14 and must come last, because it covers the side's straight upper
// edge at y 9.
QPixmap PuckPicture(bool ring) {
    QPixmap picture(36, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (ring) {
        p.setPen(QPen(QColor(30, 60, 200), 4));
        p.drawEllipse(QRectF(6, 4, 24, 16));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(5, 9, 26, 6));
        p.drawEllipse(QRectF(5, 12, 26, 8));
        p.setBrush(QColor(70, 70, 70));
        p.drawEllipse(QRectF(5, 4, 26, 10));
    }
    return picture;
}

// The label gets no text here; SetCaptions finds it later by this object name.
QLabel* PageLabel(QWidget* page, const char* name) {
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setGeometry(Twips(120, 90, 6260, 480));
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The requested tab is only remembered here, with 1 replacing a number outside 1 to 7. The pages
// are first laid out for tab 1, and Activation switches to the remembered tab when the window is
// shown.
Options::Options(QWidget* parent, int16_t tab)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      openingTab_(tab >= 1 && tab <= 7 ? tab : 1) {
    setObjectName("Options");
    setWindowTitle("Options");
    Form_Load();
    // Form_Load must come first: rect() has the window's real size only after OptionStrip_SetSize
    // has fixed it.
    if (parent) move(parent->geometry().center() - rect().center());
}

// The order matters. SetCaptions looks up controls that BuildPages made, ReadPreferences needs the
// button groups, and OptionStrip_SetSize moves the strip, Done and Cancel.
void Options::Form_Load() {
    ProcTrace trace("Form_Load");
    CurrentTab = 1;
    BuildPages();
    SetCaptions();
    ReadPreferences();
    OptionStrip_SetSize(1);
}

// Creates all seven pages at once, including those the user may never open, because Done_Click
// reads every option group and both special pages.
void Options::BuildPages() {
    OptionStripPanel = new QFrame(this);
    OptionStripPanel->setObjectName("OptionStripPanel");
    OptionStripPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    OptionStrip = new QTabBar(this);
    OptionStrip->setObjectName("OptionStrip");
    OptionStrip->setUsesScrollButtons(false);
    OptionStrip->setElideMode(Qt::ElideNone);
    OptionStrip->setDrawBase(false);
    QFont tabFont = OptionStrip->font();
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
    OptionStrip->setFont(tabFont);
    // Seven tabs across the strip: narrow ones, drawn as tabs.
    OptionStrip->setStyleSheet(
        "QTabBar::tab { padding: 3px 4px; margin-right: 1px; border: 1px solid #a0a0a0; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #e4e4e4; }"
        "QTabBar::tab:selected { background: #f6f6f6; margin-top: 0px; }"
        "QTabBar::tab:!selected { margin-top: 2px; }"
        "QTabBar::tab:disabled { width: 6px; }");
    for (int tab = 1; tab <= 7; ++tab) OptionStrip->addTab(QString());
    // Tab 2 has no caption and leads nowhere: its page of sheet positions is
    // never shown, though its choice is read and stored with the others.
    OptionStrip->setTabEnabled(1, false);
    // A hidden tab keeps its index, so index + 1 is still the right tab number for tabs 3 to 7.
    OptionStrip->setTabVisible(1, false);
    // Connected after the tabs are added, so adding them triggers nothing. The comparison with
    // CurrentTab ends the loop when the code itself moves the strip, since CurrentTab is updated
    // before setCurrentIndex.
    connect(OptionStrip, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index + 1 != CurrentTab) OptionStrip_Click(index + 1);
    });

    MarginSet margins;
    GetOnePref("PrinterMargUnit", margins.unit, 1);
    // Margins out of range are brought into it and stored back at once, and
    // missing ones stored with their defaults.
    const PageMargins stored = StoredPageMargins();
    // The order top, left, right, lower is also the order of marginNames in Done_Click; change
    // both together or margins are stored under the wrong side.
    margins.inches = {stored.top, stored.left, stored.right, stored.lower};
    for (int page = 1; page <= 7; ++page) {
        QFrame* frame = nullptr;
        if (page == kColorsTab) frame = ColorPage = new ColorPalettePage(gUserPrefs.ColorPicks, this);
        else if (page == 5) frame = MarginPage = new PrintMarginsPage(margins, this);
        else frame = new QFrame(this);
        frame->setObjectName(QString("Frame1(%1)").arg(page));
        const int height = page == kColorsTab ? kColorsPageHeight : kPageHeight;
        frame->setGeometry(Twips(kStripLeft + 30, kPageTop, kPageWidth, height));
        // Qt shows child widgets along with their parent unless they were hidden explicitly, so
        // without this the pages would appear on top of each other.
        frame->hide();
        Frame1[page] = frame;
    }
    for (const ChoiceGroup& g : kGroups) {
        auto* group = new QButtonGroup(this);
        group->setObjectName(g.name);
        this->*g.group = group;
        QWidget* page = Frame1[g.page];
        if (g.page != 7) PageLabel(page, g.page == 1 ? "Label1" : g.page == 2 ? "Label2" : g.page == 3 ? "Label3" : "Label8");
        for (int k = g.firstButton; k <= g.lastButton; ++k) {
            const int row = k - g.firstButton;
            // Page 7's buttons start without a parent because their box, Frame7, does not exist
            // yet. A QButtonGroup does not own its buttons, so the setParent call further down is
            // what gives them an owner.
            auto* button = new QRadioButton(g.page == 7 ? nullptr : page);
            button->setObjectName(QString("%1(%2)").arg(g.name).arg(k));
            if (g.page != 7) button->setGeometry(Twips(360, 660 + 330 * row, 6000, 300));
            // The id is the button number itself, which SelectedValue and SelectButton convert
            // with the row's offset.
            group->addButton(button, k);
        }
    }
    Frm1ResetPos = new QPushButton(Frame1[3]);
    Frm1ResetPos->setObjectName("Frm1ResetPos");
    Frm1ResetPos->setGeometry(Twips(2760, 2220, 3600, 345));
    connect(Frm1ResetPos, &QPushButton::clicked, this, &Options::Frm1ResetPos_Click);
    // Page 7: the two symbols in their box, each with its picture.
    PageLabel(Frame1[7], "Label9");
    Frame7 = new QGroupBox(Frame1[7]);
    Frame7->setObjectName("Frame7");
    Frame7->setGeometry(Twips(360, 690, 4200, 1500));
    for (int k = 1; k <= 2; ++k) {
        QAbstractButton* button = Option7->button(k);
        button->setParent(Frame7);
        button->setGeometry(Twips(900, 330 + 540 * (k - 1), 3100, 375));
        auto* picture = new QLabel(Frame7);
        picture->setObjectName(k == 1 ? "Image1" : "Image2");
        picture->setGeometry(Twips(240, 330 + 540 * (k - 1), 540, 375));
        // Button 2 is the ring, in line with SelectButton, where a stored 1 means the puck.
        picture->setPixmap(PuckPicture(k == 2));
    }
    Done = new QPushButton(this);
    Done->setObjectName("Done");
    Done->setDefault(true);
    Cancel = new QPushButton(this);
    SetCancelButton(*this, Cancel);
    Cancel->setObjectName("Cancel");
    connect(Done, &QPushButton::clicked, this, &Options::Done_Click);
    connect(Cancel, &QPushButton::clicked, this, &Options::Cancel_Click);
}

// Works on whatever controls exist at the time, so a control added later stays without a caption.
// Rows are matched by object name, and a control without a row is skipped.
void Options::SetCaptions() {
    const bool french = gLanguage == 1;
    for (int tab = 1; tab <= 7; ++tab) OptionStrip->setTabText(tab - 1, QString::fromUtf8(OptionsTabCaption(tab, french)));
    // The table's rows by the name of the control each captions.
    QHash<QString, const OptionsText*> rows;
    for (const OptionsText& row : OptionsTexts()) {
        // A count of 0 still makes one pass, under the plain name. A count of 12 enters
        // ColorPick(1) to ColorPick(12), all pointing at the same row.
        const int elements = row.count > 0 ? row.count : 1;
        for (int k = 1; k <= elements; ++k)
            rows.insert(row.count > 0 ? QString::fromLatin1(row.control).arg(k) : QString::fromLatin1(row.control), &row);
    }
    // The search is recursive, so it also reaches the controls inside the pages and inside Frame7.
    for (QWidget* control : findChildren<QWidget*>()) {
        const OptionsText* row = rows.value(control->objectName());
        if (!row) continue;
        const QString text = QString::fromUtf8(french ? row->french : row->english);
        // Tested first because Picture1 is a label and the ColorPick controls are buttons: the
        // branches below would print the text on them.
        if (row->toolTip) control->setToolTip(text);
        else if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(control)) box->setTitle(text);
    }
    // Comes after the loop because the fitting is given each button's final caption in the chosen
    // language.
    for (QPushButton* button : {ColorPage->Accept, ColorPage->DefColorsBut, Frm1ResetPos})
        FitCaption(*button, button->text());
}

// The values as stored, each with its default, which is stored where the
// value is missing; the choices made on the pages wait for Done. A missing
// setting the program already runs with is stored as in force, so that the
// page shows what the coach sees.
void Options::ReadPreferences() {
    for (const ChoiceGroup& g : kGroups) {
        int16_t value = 0;
        // The table holds only the address of the running value, so what is read here is the value
        // at the moment the window opens.
        GetOnePref(g.preference, value, g.inForce ? *g.inForce : g.defaultValue);
        SelectButton(*this, g, value);
    }
}

void Options::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events can come again, for instance when a minimised window is restored; the flag keeps
    // them from throwing the user back to the opening tab.
    if (activated_) return;
    activated_ = true;
    Activation();
}

void Options::Activation() {
    ColorPage->PageActivated();
    for (int page = 1; page <= 7; ++page) Frame1[page]->hide();
    const int tab = openingTab_;
    Frame1[tab]->show();
    // Set before setCurrentIndex, so the strip's signal finds nothing to do; the size is therefore
    // set directly below.
    CurrentTab = int16_t(tab);
    OptionStrip->setCurrentIndex(tab - 1);
    OptionStrip_SetSize(tab);
}

void Options::OptionStrip_Click(int tab) {
    ProcTrace trace("OptionStrip_Click");
    if (tab != CurrentTab && tab != 2 && tab >= 1 && tab <= 7) {
        // Needs the old CurrentTab, so the hiding precedes the assignment.
        Frame1[CurrentTab]->hide();
        CurrentTab = int16_t(tab);
        Frame1[tab]->show();
        OptionStrip_SetSize(tab);
    }
    // Puts the strip's mark back on the visible page after a refused request: asked for tab 2
    // while tab 3 is shown, it stays at index 2.
    if (OptionStrip->currentIndex() != CurrentTab - 1) OptionStrip->setCurrentIndex(CurrentTab - 1);
}

void Options::OptionStrip_SetSize(int tab) {
    ProcTrace trace("OptionStrip_SetSize");
    const bool colours = tab == kColorsTab;
    windowTwips_ = QSize(7000, colours ? 6770 : 4250);
    stripTwips_ = QSize(6600, colours ? 5850 : 3300);
    doneTwips_ = QPoint(2805, colours ? 5990 : 3450);
    // Twips become pixels at 15 to one, rounded down: 7000 gives 466. This must precede the
    // strip's layout, which uses width().
    setFixedSize(windowTwips_.width() / 15, windowTwips_.height() / 15);
    const QRect strip = Twips(kStripLeft, kStripTop, stripTwips_.width(), stripTwips_.height());
    // The panel starts 24 pixels down while the tab bar is 26 high, so the tabs overlap the
    // panel's edge by 2 pixels.
    OptionStripPanel->setGeometry(strip.adjusted(0, 24, 0, 0));
    // The tabs may run past the strip's right edge to the window's.
    OptionStrip->setGeometry(strip.left(), strip.top(), width() - strip.left() - 2, 26);
    Done->setGeometry(Twips(doneTwips_.x(), doneTwips_.y(), 1005, 375));
    Cancel->setGeometry(Twips(3870, colours ? 6015 : 3475, 1005, 375));
    if (colours) ColorPage->ColorPaletteConfig();
}

void Options::Frm1ResetPos_Click() {
    ProcTrace trace("Frm1ResetPos_Click");
    // Only a note for Done_Click; leaving by Cancel drops it with the window.
    resetPositions_ = true;
    Frm1ResetPos->setEnabled(false);  // done at Done
}

void Options::Cancel_Click() { reject(); }

// Applies the pages one after another and closes last. A group with no selected button leaves its
// preference unchanged.
void Options::Done_Click() {
    ProcTrace trace("Done_Click");
    int16_t value = 0;
    if (SelectedValue(*this, GroupNamed("Option1"), value)) SaveOnePref("StartUpPref", value);
    if (SelectedValue(*this, GroupNamed("Option2"), value)) {
        // Set before Form_Resize is called, so the main window is laid out with the new value.
        gUserPrefs.FullView = value;
        SaveOnePref("FullView", value);
        MainWindow().Form_Resize();
    }
    if (SelectedValue(*this, GroupNamed("Option3"), value)) SaveOnePref("OpenWinPref", value);
    if (resetPositions_) {
        // A drill-open window stores its place when it closes: close it first.
        CloseOpenWin();
        for (int16_t window = 1; window <= 4; ++window) SaveOpenWinPos(window, 0, 0);
    }
    // The page's palette becomes the program's, on the main window's buttons
    // and in the preferences.
    for (int n = 1; n <= 12; ++n) gUserPrefs.ColorPicks[n] = ColorPage->Palette()[n];
    View<PaletteView>().PaintColorPicks();
    const auto write = [](const QString& name, int number) { RegAdd(kUserPrefsKey, name, QString::number(number)); };
    write("NumOfColorPicks", gUserPrefs.ColorPickCount);
    static const char* const kParts[] = {"Red", "Green", "Blue"};
    // The value names join number and part, from 1Red to 12Blue, 36 in all. Parts occupy columns 1
    // to 3 of a row, hence part - 1 for the name.
    for (int n = 1; n <= 12; ++n)
        for (int part = 1; part <= 3; ++part) write(QString::number(n) + kParts[part - 1], gUserPrefs.ColorPicks[n][part]);
    const MarginSet& margins = MarginPage->Margins();
    SaveOnePref("PrinterMargUnit", margins.unit);
    const char* const marginNames[4] = {"PrinterTopMarg", "PrinterLeftMarg", "PrinterRightMarg", "PrinterLowerMarg"};
    // Stored as whole hundredths of an inch, whichever unit is saved above: 0.75 becomes 75.
    for (int side = 0; side < 4; ++side) SaveOnePref(marginNames[side], ToInt16(margins.inches[side] * 100.0f));
    if (SelectedValue(*this, GroupNamed("Option8"), value)) {
        // The running value changes first, so the two instruction calls below work under the new
        // setting.
        gUserPrefs.InstrcDisplay = value;
        SaveOnePref("InstrcDisplay", value);
        ShowInstruction("-");
        ClearInstruction();
    }
    if (SelectedValue(*this, GroupNamed("Option7"), value)) {
        // Saved before ShowPuckRingTools is called, so the new choice is already stored by then.
        SaveOnePref("Puck_Ring", value);
        ShowPuckRingTools();
    }
    accept();
}

void ShowOptions(QWidget* owner, int16_t tab) {
    // Without an owner the main window becomes the parent. The object lives on the stack and is
    // gone once the modal run returns; the result is not needed, as Done_Click has applied
    // everything itself.
    Options window(owner ? owner : MainWindow().Window(), tab);
    ExecModal(window);
}

}  // namespace pf
