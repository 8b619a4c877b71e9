/*
 * Runs the two windows that list every drill of the loaded bank in columns, one full and one
 * compact, from a single class whose differences sit in kTwins. The constructor builds the
 * controls and ends with Form_Load, which reads the stored place, column widths and options and
 * fills the list. RefreshList sorts and formats the rows; the drill number is later read back from
 * the text of the selected row to open or preview it. Sorting and dragging a column separator
 * store their result as preferences and fill the list again. Opening goes through
 * MayReplaceShownDrill first and OpenChosenDrill last.
 */
#include "platform/fit_caption.h"
#include "banks/full_drill_list.h"

#include "banks/drill_chooser.h"
#include "banks/drill_opening.h"
#include "banks/open_drill_windows.h"
#include "banks/open_windows.h"
#include "banks/catalogue_io.h"
#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "core/edit_state.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "workarea/work_area_state.h"
#include "model/bank_tables.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "tutorial/tutorial_player.h"

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

namespace pf {

// Where the two full-list windows part.
struct FullListTwin {
    int16_t number;
    const char* objectName;
    // Sizes and places are in twips, 15 to a pixel: 11745 by 4245 makes a window of 783 by 283
    // pixels.
    QSize twips;
    QRect listTwips;
    int titleTop, titleHeight;  // twips
    bool full;                  // label, quick-load, export, the full window's gates and focus
    const char *practiceFr, *practiceEn, *otherFr, *otherEn;
    const char *compFr, *compEn;
    // The number of the window that CompBut switches to; in kTwins each window names the other.
    int16_t compTarget;
    const char *catWinFr, *catWinEn;
    int16_t catWinTarget;
    const char* numOfSeqTipEn;
};

namespace {

// The constructor picks the entry by its compact flag, so the full window must stay at index 0 and
// the compact one at index 1.
const FullListTwin kTwins[2] = {
    {kOuvrirListAll, "OuvrirListAll", {11745, 4245}, {25, 1020, 11700, 3210}, 720, 285, true,
     "Charger un exercice ", "Load a Drill ", "Éditer un exercice ", "Edit a Drill ", "Compacte", "Compact",
     kOuvrirListAllComp, "Liste/Cat", "List by Cat", kOuvrirExercice, "Number of sequences included with the drill"},
    {kOuvrirListAllComp, "OuvrirListAllComp", {11745, 1920}, {75, 600, 11640, 1320}, 345, 240, false,
     "Charger un exercice", "Load a Drill", "Éditer un exercice", "Edit a Drill", "Fenêtre Large", "Large window",
     kOuvrirListAll, "Liste par Cat", "List by Cat", kOuvrirExerciceComp,
     "Number of sequences included with the drill"},
};

// The list font, the headings and the dragging of separators all count in this width; the headings
// stand over their columns only while the three agree.
constexpr int kCharPixels = 7;
constexpr int kEdgeMargin = 3;  // pixels kept free at the window's right edge
constexpr int kSeqTitleWidth = 48;
// Six pixels, taken out of the category column to its left so that heading and separator together
// fill that column's width.
constexpr int kSeparatorTwips = 90;

// The window's title, the text of the Ouvrir button, and two sentences that are joined into
// Label1.
struct FullWindowTexts {
    const char *caption, *open, *first, *second;
};

// The full window's captions on activation: quick-load, practice, other modes; French, English.
const FullWindowTexts kFullTexts[3][2] = {
    {{"Charger un exercice dans cette séquence", "CHARGER",
      "Choisissez l'exercice que vous désirez charger dans cette séquence. ",
      "Si l'exercice choisi contient plusieurs séquences, seulement la première séquence sera chargée."},
     {"Load a drill in this sequence", "LOAD", "Select the drill that you wish to load in this sequence.",
      "If the selected drill contains more than one sequence, only the first sequence will be loaded."}},
    {{"Charger un exercice ", "CHARGER",
      "Choisissez l'exercice désiré puis cliquez sur CHARGER (ou double-cliquez sur le titre). ",
      "Sélectionnez Laisser ouverte, si vous désirez examiner plusieurs exercices. "},
     {"Load a Drill ", "LOAD", "Select the drill that you want and then click LOAD ",
      "to load the drill in this section (or double click the title).Check the Keep Open box if you want this "
      "window to stay open."}},
    {{"Éditer un exercice ", "ÉDITER",
      "Choisissez l'exercice désiré puis cliquez sur ÉDITER (ou double-cliquez sur le titre). ",
      "Sélectionnez Laisser ouverte, si vous désirez examiner plusieurs exercices. "},
     {"Edit a Drill ", "EDIT", "Select the drill that you want and then click EDIT ",
      "to open the drill for editing (or double click the title).Check the Keep Open box if you want this "
      "window to stay open."}},
};


// A fixed-pitch font whose characters are exactly 7 pixels wide, as the
// column layout counts them.
QFont ListFont() {
    QFont font = WindowsFont("Courier New", 8.25);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QChar('M'));
    // The spacing makes up the difference to 7 pixels: a character measuring 6.6 gets 0.4 added,
    // and one wider than 7 is drawn closer.
    font.setLetterSpacing(QFont::AbsoluteSpacing, kCharPixels - advance);
    return font;
}

QString ListFilePath() { return gPaths.DesktopDir + "/Liste Exercices.txt"; }

}  // namespace

QString OuvrirListAll::HiddenKeySequence() { return QStringLiteral("LISTE"); }

// quickLoad_ is computed from twin_, so twin_ has to be declared before it in the class. The
// compact window ignores a request for quick-load.
OuvrirListAll::OuvrirListAll(QWidget* owner, bool compact, bool quickSequenceLoad)
    : FormWindow(owner), twin_(kTwins[compact ? 1 : 0]), quickLoad_(twin_.full && quickSequenceLoad) {
    setObjectName(twin_.objectName);
    SetBorder(*this, Border::ToolWindow);
    // The window deletes itself after closing, so no pointer to it may be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twin_.twips.width() / 15, twin_.twips.height() / 15);
    const QRect list = twin_.listTwips;
    ListAll = MakeList(this, "ListAll", Twips(list.x(), list.y(), list.width(), list.height()));
    ListAll->setFont(ListFont());
    // Mouse presses reach the list's viewport while keys reach the list itself, so both need the
    // filter.
    ListAll->viewport()->installEventFilter(this);
    ListAll->installEventFilter(this);
    connect(ListAll, &QListWidget::itemSelectionChanged, this, [this] {
        // While RefreshList empties and fills the list, filling_ keeps selection changes from
        // counting as a choice.
        if (!filling_ && SelectedItem(ListAll)) ListAll_Click();
    });
    connect(ListAll, &QListWidget::itemDoubleClicked, this, [this] { ListAll_DblClick(); });
    const QRect title = Twips(0, twin_.titleTop, 0, twin_.titleHeight);
    // The left edges and widths given here are provisional; PosiColumnTitles sets them from the
    // column widths when the window is activated.
    Cat1But = MakeButton(this, "Cat1But", QRect(0, title.y(), 10, title.height()));
    Cat1_2Sep = MakeButton(this, "Cat1_2Sep", QRect(0, title.y(), kSeparatorTwips / 15, title.height()));
    Cat2But = MakeButton(this, "Cat2But", QRect(0, title.y(), 10, title.height()));
    Cat2_TSep = MakeButton(this, "Cat2_TSep", QRect(0, title.y(), kSeparatorTwips / 15, title.height()));
    Titlebut = MakeButton(this, "Titlebut", QRect(0, title.y(), 10, title.height()));
    for (QPushButton* separator : {Cat1_2Sep, Cat2_TSep}) {
        SetButtonColour(*separator, 0x808080);
        separator->setCursor(Qt::SizeHorCursor);
        // The separators are buttons in looks only: eventFilter takes their mouse events, so
        // dragging never ends in a click.
        separator->installEventFilter(this);
    }
    NumOfSeq = MakeLabel(this, "NumOfSeq", QRect(0, title.y(), 40, title.height()), "# seq");
    const int row = compact ? 2 : 8;
    const int height = compact ? 19 : 30;
    // The compact window makes neither Label1 nor CreateFile, so code using them must stay behind
    // twin_.full or a null test.
    if (compact) {
        Ouvrir = MakeButton(this, "Ouvrir", QRect(5, row, 40, height), U("▶"));
        PreviewDrill = MakeButton(this, "PreviewDrill", QRect(50, row, 26, height), QString());
        Annuler = MakeButton(this, "Annuler", QRect(82, row, 70, height), "Annuler");
        KeepOpen = MakeCheckBox(this, "KeepOpen", QRect(160, row, 170, height), U("Laisser fenêtre ouverte"));
        CompBut = MakeButton(this, "CompBut", QRect(560, row, 100, height));
        CatWinBut = MakeButton(this, "CatWinBut", QRect(668, row, 108, height));
    } else {
        Label1 = MakeLabel(this, "Label1", QRect(4, 1, 334, 46));
        Label1->setFont(WindowsFont("MS Sans Serif", 7));
        CreateFile = MakeButton(this, "CreateFile", QRect(338, row, 48, height), U("Créer fichier"));
        CreateFile->hide();
        FitCaption(*CreateFile);
        // Stays hidden and disabled until ListAll_KeyDown sees the hidden key sequence.
        CreateFile->setEnabled(false);
        PreviewDrill = MakeButton(this, "PreviewDrill", QRect(390, row, 32, height), QString());
        Ouvrir = MakeButton(this, "Ouvrir", QRect(428, row, 82, height));
        Ouvrir->setFont(WindowsFont("MS Sans Serif", 8.25, true));
        Annuler = MakeButton(this, "Annuler", QRect(516, row, 70, height), "Annuler");
        KeepOpen = MakeCheckBox(this, "KeepOpen", QRect(592, 2, 188, 18), U("Laisser fenêtre ouverte"));
        CompBut = MakeButton(this, "CompBut", QRect(592, 22, 92, 22));
        CatWinBut = MakeButton(this, "CatWinBut", QRect(688, 22, 92, 22));
    }
    Ouvrir->setDefault(true);
    SetCancelButton(*this, Annuler);
    PreviewDrill->setIcon(EyeIcon());
    PreviewDrill->hide();
    connect(Cat1But, &QPushButton::clicked, this, [this] { SortBy(1); });
    connect(Cat2But, &QPushButton::clicked, this, [this] { SortBy(2); });
    connect(Titlebut, &QPushButton::clicked, this, [this] { SortBy(3); });
    connect(Ouvrir, &QPushButton::clicked, this, [this] { Ouvrir_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    // The clicked signal is not sent by setChecked, so KeepOpen_Click can untick the box without
    // calling itself.
    connect(KeepOpen, &QCheckBox::clicked, this, [this] { KeepOpen_Click(); });
    connect(PreviewDrill, &QPushButton::clicked, this, [this] { PreviewDrill_Click(); });
    connect(CompBut, &QPushButton::clicked, this, [this] { CompBut_Click(); });
    connect(CatWinBut, &QPushButton::clicked, this, [this] { CatWinBut_Click(); });
    if (CreateFile) connect(CreateFile, &QPushButton::clicked, this, [this] { CreateFile_Click(); });
    // Comes last because it sets texts and states on the controls made above.
    Form_Load();
}

OuvrirListAll::~OuvrirListAll() = default;

int16_t OuvrirListAll::WindowNumber() const { return twin_.number; }

void OuvrirListAll::Form_Load() {
    ProcTrace trace("OuvrirListAll_Form_Load");
    for (QWidget* control : {static_cast<QWidget*>(KeepOpen), static_cast<QWidget*>(CompBut),
                             static_cast<QWidget*>(CatWinBut)})
        control->setVisible(!quickLoad_);
    float left = 0, top = 0;
    GetOpenWinPos(twin_.number, left, top);
    MoveToStoredPlace(*this, left, top);
    const bool english = gLanguage == 2;
    Cat1But->setText(english ? "Category #1" : U("Catégorie #1"));
    Cat2But->setText(english ? "Category #2" : U("Catégorie #2"));
    Titlebut->setText(english ? "Title" : "Titre");
    CompBut->setText(U(english ? twin_.compEn : twin_.compFr));
    CatWinBut->setText(U(english ? twin_.catWinEn : twin_.catWinFr));
    NumOfSeq->setToolTip(english ? U(twin_.numOfSeqTipEn) : U("Nombre de séquences incluses avec l'exercice"));
    PreviewDrill->setToolTip(Tr("Cliquez ici, ou faites un clic droit sur le titre, pour voir l'exercice",
                                "Click here or right-click the item to view the selected drill"));
    if (english) {
        Annuler->setText("Cancel");
        KeepOpen->setText("Keep window Open");
    }
    // Widths count characters. The defaults add up to 105, the total that Separator_MouseUp keeps
    // when a column changes.
    int16_t cat1 = 30, cat2 = 30, title = 45;
    GetOnePref("OpenDrillCat1W", cat1, 30);
    GetOnePref("OpenDrillCat2W", cat2, 30);
    GetOnePref("OpenDrillTitleW", title, 45);
    columns_ = {cat1, cat2, title};
    rememberedRow_ = 0;
    Trapped([&] { RefreshList(false); });
    ShowEye();
    int16_t keep = 1;
    GetOnePref("OpenWinKeep", keep, 1);
    KeepOpen->setChecked(keep != 0);
    // setChecked does not call the handler, so it is called here: it unticks the box again when
    // CheckTutOK refuses, and otherwise stores the value.
    KeepOpen_Click();
}

void OuvrirListAll::Form_Activate() {
    ProcTrace trace("OuvrirListAll_Form_Activate");
    if (twin_.full)
        for (QWidget* control : {static_cast<QWidget*>(KeepOpen), static_cast<QWidget*>(CompBut),
                                 static_cast<QWidget*>(CatWinBut)})
            control->setVisible(!quickLoad_);
    // Stored at each activation, so the preference names the drill-open window last brought to the
    // front.
    SaveOnePref("LastOpenWin", twin_.number);
    gOpenWinKind = twin_.number;
    PosiColumnTitles();
    const bool english = gLanguage == 2;
    const bool practice = gEditState == c_ModePractice;
    if (twin_.full) {
        // Quick-load wins over practice mode. In practice mode with French the entry is
        // kFullTexts[1][0], whose button reads CHARGER.
        const FullWindowTexts& t = kFullTexts[quickLoad_ ? 0 : practice ? 1 : 2][english ? 1 : 0];
        setWindowTitle(U(t.caption));
        Ouvrir->setText(U(t.open));
        // Only the French texts for editing get a line break between the two sentences; the others
        // run on.
        const bool drillModeFrench = !quickLoad_ && !practice && !english;
        SetCaption(Label1, U(t.first) + (drillModeFrench ? "\r" : "") + U(t.second));
    } else {
        setWindowTitle(U(practice ? (english ? twin_.practiceEn : twin_.practiceFr)
                                  : (english ? twin_.otherEn : twin_.otherFr)));
    }
    NumOfSeq->show();
    if (!twin_.full) ShowEye();
}

void OuvrirListAll::Form_QueryUnload() {
    // Stored in twips: a window at x = 100 pixels is kept as 1500.
    SaveOpenWinPos(twin_.number, float(x() * 15), float(y() * 15));
    // Cleared only if it still names this window, so that another window activated in the meantime
    // keeps its own number.
    if (gOpenWinKind == twin_.number) gOpenWinKind = 0;
}

// Builds one sort key for each drill, sorts the keys as text, then turns each key back into its
// drill number to format the row. With ToFile the same order also goes to the export file.
void OuvrirListAll::RefreshList(bool ToFile) {
    ProcTrace trace("OuvrirListAll_RefreshList");
    int16_t order = 1;
    GetOnePref("LastSortedBy", order, 1);
    Ouvrir->setEnabled(false);
    filling_ = true;
    ListAll->clear();
    SetButtonColour(*Cat1But, order == 1 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Cat2But, order == 2 ? kActiveSortColour : kOtherSortColour);
    SetButtonColour(*Titlebut, order == 3 ? kActiveSortColour : kOtherSortColour);
    const int count = gDrillCount;
    QStringList keys;
    keys.reserve(count);
    for (int n = 1; n <= count; ++n) keys << FullListSortKey(n, columns_, order);
    SortAsListBox(keys);
    QStringList lines;
    // Pending events of the full window are handled here with the list empty and filling_ still
    // set, so a selection change among them is ignored.
    if (twin_.full) QApplication::processEvents();
    QStringList rows;
    rows.reserve(keys.size());
    for (const QString& key : keys) {
        // The same function reads the number from keys here and from list rows when a drill is
        // opened or previewed, so both texts must carry it in the form it expects.
        const int n = DrillNumberOfRow(key);
        rows << FullListRow(n, columns_);
        if (ToFile) lines << FullListExportLine(n, columns_);
    }
    ListAll->addItems(rows);
    // Must come before setCurrentRow below: the selection that call makes then runs ListAll_Click,
    // which enables Ouvrir again. rememberedRow_ is a position, not a drill, so a new sort order
    // can put another drill on it; position 12 in a list of 10 falls back to row 0.
    filling_ = false;
    ListAll->update();
    // The row the list shows as current is chosen, the first one when none
    // was: Enter opens it, the arrow keys choose another.
    if (ListAll->count() > 0) ListAll->setCurrentRow(rememberedRow_ < ListAll->count() ? rememberedRow_ : 0);
    if (ToFile) {
        // Each line ends in CR LF, the last one included; an empty bank gives an empty file.
        const QByteArray bytes = lines.isEmpty() ? QByteArray() : (lines.join("\r\n") + "\r\n").toUtf8();
        SaveWholeFileOrRaise(ListFilePath(), bytes);
    }
    ShowEye();
}

void OuvrirListAll::PosiColumnTitles() {
    const int left = ListAll->x();
    const int separator = kSeparatorTwips / 15;
    // A width of 30 characters is 210 pixels: 204 for the heading and 6 for the separator.
    Cat1But->setGeometry(left, Cat1But->y(), kCharPixels * columns_.cat1 - separator, Cat1But->height());
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 here and below.
    Cat1_2Sep->move(Cat1But->geometry().right() + 1, Cat1But->y());
    Cat2But->setGeometry(Cat1_2Sep->geometry().right() + 1, Cat1But->y(),
                         kCharPixels * columns_.cat2 - separator, Cat1But->height());
    Cat2_TSep->move(Cat2But->geometry().right() + 1, Cat1But->y());
    Titlebut->setGeometry(Cat2_TSep->geometry().right() + 1, Cat1But->y(), kCharPixels * columns_.title,
                          Cat1But->height());
    // The last column's title follows the title's heading, up to the window's
    // edge (short of its frame), its caption centred over the counts and
    // fitted to that room.
    const int seqLeft = Titlebut->geometry().right() + 1;
    // With the default widths in the compact window, the headings end at 5 + 735 = 740, which
    // leaves 783 - 3 - 740 = 40 pixels. The lower bound of 1 keeps the width positive when there
    // is no room.
    NumOfSeq->setGeometry(seqLeft, Cat1But->y(), std::clamp(width() - kEdgeMargin - seqLeft, 1, kSeqTitleWidth),
                          Cat1But->height());
    NumOfSeq->setAlignment(Qt::AlignCenter);
    FitCaption(*NumOfSeq);
}

void OuvrirListAll::SaveColumnWidths() {
    SaveOnePref("OpenDrillCat1W", int16_t(columns_.cat1));
    SaveOnePref("OpenDrillCat2W", int16_t(columns_.cat2));
    SaveOnePref("OpenDrillTitleW", int16_t(columns_.title));
}

void OuvrirListAll::ShowEye() { PreviewDrill->setVisible(SelectedItem(ListAll) != nullptr); }

void OuvrirListAll::SortBy(int order) {
    // Stored first, because RefreshList takes the order from this preference and not from a
    // parameter.
    SaveOnePref("LastSortedBy", int16_t(order));
    Trapped([&] { RefreshList(false); });
    // The full window hides KeepOpen in quick-load, and the focus is then left where it is.
    if (!twin_.full || KeepOpen->isVisible()) KeepOpen->setFocus();
}

// Reached by mouse, by arrow keys and by the selection RefreshList makes, so Ouvrir is enabled
// whenever a row is selected.
void OuvrirListAll::ListAll_Click() {
    ProcTrace trace("ListAll_Click");
    Trapped([&] {
        Ouvrir->setEnabled(true);
        rememberedRow_ = std::max(0, SelectedRow(ListAll));
        ShowEye();
    });
}

void OuvrirListAll::ListAll_DblClick() {
    ProcTrace trace("ListAll_DblClick");
    // An extra gate for the full window; Ouvrir_Click still applies its own check afterwards.
    if (twin_.full && !CheckTutOK(555, 0)) return;
    Trapped([&] {
        rememberedRow_ = std::max(0, SelectedRow(ListAll));
        Ouvrir_Click();
    });
}

void OuvrirListAll::ListAll_MouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton && SelectedItem(ListAll))
        Trapped([&] { QuickDrillPreview(int16_t(DrillNumberOfRow(SelectedItem(ListAll)->text()))); });
    ShowEye();
}

// Collects typed keys until a space, which compares them with the hidden sequence and starts
// afresh. Typing "liste" and a space shows CreateFile, since Qt reports letter keys as capitals;
// "xliste" does not match.
void OuvrirListAll::ListAll_KeyDown(int keyCode) {
    if (!twin_.full) return;
    if (keyCode == Qt::Key_Space) {
        if (typedKeys_ == HiddenKeySequence()) {
            CreateFile->show();
            CreateFile->setEnabled(true);
        }
        typedKeys_.clear();
    } else if (keyCode > 0 && keyCode < 0x10000) {
        typedKeys_ += QString(QChar(keyCode)).remove(' ');
    }
    ShowEye();
}

void OuvrirListAll::Ouvrir_Click() {
    ProcTrace trace("OuvrirListAll_Ouvrir_Click");
    const HandlerScope scope(*this);
    if (!CheckTutOK(127, 0)) return;
    Trapped([&] {
        if (!SelectedItem(ListAll)) return;
        // Asked while the window is still open, so a refusal leaves it with its selection for
        // another try.
        if (!MayReplaceShownDrill(quickLoad_)) return;
        // Read before close(), as the row belongs to a window that deletes itself.
        const int16_t drill = int16_t(DrillNumberOfRow(SelectedItem(ListAll)->text()));
        // Quick-load closes the window whatever KeepOpen says, because the box is hidden then.
        if (!KeepOpen->isChecked() || quickLoad_) close();
        else Annuler->setText(Tr("Fermer", "Close"));
        OpenChosenDrill(drill, quickLoad_);
    });
    if (!twin_.full) MainWindow().Focus();
}

void OuvrirListAll::PreviewDrill_Click() {
    if (!CheckTutOK(555, 0)) return;
    if (twin_.full) Ouvrir->setFocus();
    // The button borrows the right-click path, so both preview the selected row in the same way.
    ListAll_MouseDown(Qt::RightButton);
}

void OuvrirListAll::KeepOpen_Click() {
    if (!CheckTutOK(555, 0)) {
        KeepOpen->setChecked(false);
        return;
    }
    SaveOnePref("OpenWinKeep", KeepOpen->isChecked() ? 1 : 0);
}

void OuvrirListAll::Annuler_Click() {
    ProcTrace trace("OuvrirListAll_Annuler_Click");
    if (!CheckTutOK(twin_.full ? 555 : 0, 0)) return;
    Trapped([&] { close(); });
}

// The target comes from twin_, so one handler leads from full to compact and back.
void OuvrirListAll::CompBut_Click() {
    if (CheckTutOK(555, 0)) SwitchDrillOpenWindow(this, twin_.compTarget);
}

void OuvrirListAll::CatWinBut_Click() {
    if (CheckTutOK(555, 0)) SwitchDrillOpenWindow(this, twin_.catWinTarget);
}

void OuvrirListAll::CreateFile_Click() {
    if (!CheckTutOK(555, 0)) return;
    // Fills the visible list again as well, so the file has the order and column widths on screen.
    Trapped([&] { RefreshList(true); });
    MsgBox(U("Fichier: Liste Exercices.txt  a été créé sur le bureau!"), vbOKOnly, U("Terminé"));
}

void OuvrirListAll::Separator_MouseDown(QPushButton* separator, int pointerX) {
    // Remembers where inside the separator it was gripped, so that it does not jump to the pointer
    // when the drag starts.
    pointerTwips_ = (pointerX - separator->x()) * 15;
}

void OuvrirListAll::Separator_MouseMove(QPushButton* separator, int pointerX, Qt::MouseButtons buttons) {
    if (buttons != Qt::LeftButton) return;
    const int pointerTwips = (pointerX - separator->x()) * 15;
    // Gripped 2 pixels in at x = 205, with the pointer now at 217: the offset is 12 pixels, 10
    // more than at the press, so the separator moves to 215.
    separator->move(separator->x() + (pointerTwips - pointerTwips_) / 15, separator->y());
}

void OuvrirListAll::Separator_MouseUp(QPushButton* separator) {
    const double charTwips = kCharPixels * 15;
    // Rounds to whole characters and keeps 3 to 50. A first separator released at x = 215 gives
    // 3225 / 105 = 30.7, so 31 characters.
    auto width = [&](double twips) { return std::clamp(int(std::nearbyint(twips / charTwips)), 3, 50); };
    if (separator == Cat1_2Sep) columns_.cat1 = width(Cat1_2Sep->x() * 15.0);
    else columns_.cat2 = width((Cat2_TSep->x() - (Cat1_2Sep->geometry().right() + 1)) * 15.0);
    // The title takes the rest of the 105 characters: 31 and 30 leave 44, and even two columns of
    // 50 leave 5.
    columns_.title = 105 - columns_.cat1 - columns_.cat2;
    PosiColumnTitles();
    // The rows are text padded to the old widths, so they have to be built again.
    Trapped([&] { RefreshList(false); });
    if (!twin_.full || KeepOpen->isVisible()) KeepOpen->setFocus();
    SaveColumnWidths();
}

bool OuvrirListAll::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == ListAll->viewport() && type == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        ListAll_MouseDown(button);
        if (button == Qt::RightButton) return true;  // previews the chosen row, chooses nothing
    } else if (watched == ListAll && type == QEvent::KeyPress) {
        // The key is only noted; the event goes on to the list, which still moves its selection.
        ListAll_KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == Cat1_2Sep || watched == Cat2_TSep) {
        auto* separator = static_cast<QPushButton*>(watched);
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Window coordinates are needed because the separator moves during the drag, and a
            // position relative to it would shift with it.
            const int x = separator->mapTo(this, mouse->position().toPoint()).x();
            if (type == QEvent::MouseButtonPress) Separator_MouseDown(separator, x);
            else if (type == QEvent::MouseMove) Separator_MouseMove(separator, x, mouse->buttons());
            else Separator_MouseUp(separator);
            return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}

}  // namespace pf
