// The tutorial editor window: its controls at their places, their connections, its opening and closing.
#include "tutorial/tutorial_creator_form.h"

#include "core/call_trace.h"
#include "core/main_window_services.h"
#include "core/text_codec.h"
#include "platform/window_support.h"
#include "tutorial/tutorial_box.h"
#include "tutorial/tutorial_box_form.h"
#include "tutorial/tutorial_creator.h"
#include "tutorial/tutorial_player.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace pf {

namespace {

// Builds the tutorial editor as a window of fixed size and ties its controls to the step and file
// commands. The constructor first creates the controls, then connects them, and then runs
// Form_Load, which fills pickers and fields through the pointers set before. Buttons reach their
// handlers through Qt signals, while the two file boxes are read-only texts whose mouse presses
// arrive through eventFilter. Drags of the tutorial box come back as signals and go straight into
// the current work step. One editor exists at a time, held by a pointer that empties itself when
// Qt deletes the window.
QPointer<TutCreator> gCreator;

// The editor's controls, at their places in pixels.
QLabel* Caption(QWidget* parent, const char* text, int x, int y, int width) {
    return MakeLabel(parent, QString(), {x, y, width, 16}, U(text), LabelFlow::OneLine);
}
QLineEdit* Edit(QWidget* parent, const QString& name, int x, int y, int width = 44) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, width, 22);
    return edit;
}
QPushButton* Button(QWidget* parent, const char* name, const char* text, const QRect& place) {
    return MakeButton(parent, name, place, U(text));
}
QCheckBox* Check(QWidget* parent, const QString& name, const char* text, int x, int y, int width) {
    return MakeCheckBox(parent, name, {x, y, width, 20}, U(text));
}
// A file's name box, whose presses the window takes.
QPlainTextEdit* FileBox(QWidget* window, const char* name, int y) {
    auto* file = new QPlainTextEdit(window);
    file->setObjectName(name);
    file->setReadOnly(true);
    file->setGeometry(8, y, 400, 40);
    // Presses on the text go to the viewport and those on the frame to the box itself, so the
    // filter is needed on both.
    file->viewport()->installEventFilter(window);
    file->installEventFilter(window);
    return file;
}
QComboBox* Picker(QWidget* parent, const char* name, int x, int y, int width) {
    auto* picker = new QComboBox(parent);
    picker->setObjectName(name);
    picker->setEditable(true);
    // Typed text never becomes a list item, so the list stays as GetEventCodes filled it, while
    // the edit line can still show a text that is not in the list.
    picker->setInsertPolicy(QComboBox::NoInsert);
    picker->setGeometry(x, y, width, 24);
    return picker;
}

}  // namespace


TutCreator::TutCreator(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TutCreator");
    setWindowTitle(U("Instruction spéciale"));
    // An accepted close deletes the window with its paths and its copy of the saved steps; the
    // next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    CreateControls();
    Form_Load();
}

// ConnectControls comes last because it uses the pointers that the other calls set.
void TutCreator::CreateControls() {
    setFixedSize(640, 520);
    CreateFileControls();
    CreateStepBox();
    CreateEventPickers();
    CreateBoxSizes();
    CreatePositionBox();
    CreateButtonsAndLines();
    CreateRoutines();
    CreateMenuButtonRows();
    ConnectControls();
}

void TutCreator::CreateFileControls() {
    FileLocation = FileBox(this, "FileLocation", 8);
    TutFile2 = FileBox(this, "TutFile2", 52);
    Save = Button(this, "Save", "Enregistrer fichier", {416, 8, 140, 24});
    DefaultBut = Button(this, "DefaultBut", "Default", {562, 8, 70, 24});
}

void TutCreator::CreateStepBox() {
    auto* steps = new QGroupBox(U("Numéro d'étape"), this);
    // Places inside a group box count from the box's own corner: PrevRecord at 62, 19 lies at 478,
    // 59 in the window.
    steps->setGeometry(416, 40, 216, 116);
    RecordNum = Edit(steps, "RecordNum", 8, 20, 50);
    // Each row pairs a member pointer with its button's name, text and place, so the loop can set
    // the member itself. A button added here also needs a row in ConnectControls to do anything.
    const struct {
        QPushButton* TutCreator::*button;
        const char* name;
        const char* text;
        QRect place;
    } rows[] = {
        {&TutCreator::PrevRecord, "PrevRecord", "-", {62, 19, 26, 24}},
        {&TutCreator::NextRecord, "NextRecord", "+", {90, 19, 26, 24}},
        {&TutCreator::Charger, "Charger", "Charger", {120, 19, 88, 24}},
        {&TutCreator::Copy, "Copy", "Copier", {8, 50, 62, 24}},
        {&TutCreator::Paste, "Paste", "Coller", {74, 50, 62, 24}},
        {&TutCreator::PasteDimOnly, "PasteDimOnly", "Coller Dim", {140, 50, 68, 24}},
        {&TutCreator::Insert, "Insert", "Ins", {8, 82, 44, 24}},
        {&TutCreator::Delete, "Delete", "Eff", {56, 82, 44, 24}},
        {&TutCreator::Affich_1, "Affich_1", "", {122, 82, 40, 24}},
        {&TutCreator::Affich_2, "Affich_2", "", {168, 82, 40, 24}},
    };
    for (const auto& row : rows) this->*row.button = Button(steps, row.name, row.text, row.place);
}

void TutCreator::CreateEventPickers() {
    Caption(this, "Permettre seulement...", 8, 98, 200);
    Allow1Sel = Picker(this, "Allow1Sel", 8, 114, 400);
    Allow2Sel = Picker(this, "Allow2Sel", 8, 140, 400);
    Caption(this, "Attendre pour...", 8, 170, 200);
    WaitForSel1 = Picker(this, "WaitForSel1", 8, 186, 400);
    WaitForSel2 = Picker(this, "WaitForSel2", 8, 212, 400);
}

// The big box's and the text box's width and height.
void TutCreator::CreateBoxSizes() {
    struct SizeRow {
        const char* title;
        int left;
        QLineEdit* TutCreator::*width;
        const char* widthName;
        QLineEdit* TutCreator::*height;
        const char* heightName;
    };
    // One row builds a whole group: the loop makes the box and stores both edits in the members
    // the row points to.
    const SizeRow rows[] = {
        {"Grande Boîte", 8, &TutCreator::GBLarg, "GBLarg", &TutCreator::GBHaut, "GBHaut"},
        {"Boîte Texte", 142, &TutCreator::BTLarg, "BTLarg", &TutCreator::BTHaut, "BTHaut"},
    };
    for (const SizeRow& row : rows) {
        auto* box = new QGroupBox(U(row.title), this);
        box->setGeometry(row.left, 244, 128, 76);
        Caption(box, "Largeur", 6, 22, 60);
        this->*row.width = Edit(box, row.widthName, 70, 20, 50);
        Caption(box, "Hauteur", 6, 48, 60);
        this->*row.height = Edit(box, row.heightName, 70, 46, 50);
    }
}

void TutCreator::CreatePositionBox() {
    auto* position = new QGroupBox(U("Position"), this);
    position->setGeometry(276, 244, 132, 76);
    const struct {
        QRadioButton* TutCreator::*option;
        const char* name;
        const char* text;
        int x, y;
    } rows[] = {
        {&TutCreator::UpLeft, "UpLeft", "Haut g.", 4, 18},
        {&TutCreator::UpRight, "UpRight", "Haut d.", 68, 18},
        {&TutCreator::LowLeft, "LowLeft", "Bas g.", 4, 36},
        {&TutCreator::LowRight, "LowRight", "Bas d.", 68, 36},
        {&TutCreator::Center, "Center", "Centre", 4, 54},
    };
    for (const auto& row : rows) this->*row.option = MakeOption(position, row.name, {row.x, row.y, 62, 18}, U(row.text));
    // Radio buttons with the same parent exclude each other, so with one checked from the start
    // exactly one stays checked. CopyWindowToTut counts on it when it takes Center for granted
    // after testing the other four.
    UpLeft->setChecked(true);
    // The clicked signal comes from the user, not from setChecked. Showing a step therefore does
    // not count as a touch, and a Position outside 1 to 5 can be kept until the user picks one.
    for (QRadioButton* r : {UpLeft, UpRight, LowLeft, LowRight, Center})
        connect(r, &QRadioButton::clicked, this, [this] { positionTouched_ = true; });
}

// The box's buttons and offset, and the two pointer lines' ends.
void TutCreator::CreateButtonsAndLines() {
    const struct {
        QCheckBox* TutCreator::*check;
        const char* name;
        const char* text;
        int x, width;
    } buttons[] = {
        {&TutCreator::ButBack, "ButBack", "Recul", 8, 62},
        {&TutCreator::ButCont, "ButCont", "Cont", 72, 58},
        {&TutCreator::ButCancel, "ButCancel", "Cancel", 132, 66},
        {&TutCreator::ButMenu, "ButMenu", "Menu", 200, 62},
    };
    for (const auto& b : buttons) this->*b.check = Check(this, b.name, b.text, b.x, 328, b.width);
    Caption(this, "But Offset", 270, 330, 70);
    ButOffset = Edit(this, "ButOffset", 340, 328, 50);

    Caption(this, "X 1     Y1", 100, 354, 100);
    Caption(this, "X 2     Y2", 210, 354, 100);
    using Ends = std::array<QLineEdit* TutCreator::*, 4>;
    const struct {
        QString name;
        const char* text;
        int y;
        QCheckBox* TutCreator::*shown;
        Ends ends;
    } lines[] = {
        {"Line1", "Ligne 1", 370, &TutCreator::Line1Visi, Ends{&TutCreator::Line1X1, &TutCreator::Line1Y1, &TutCreator::Line1X2, &TutCreator::Line1Y2}},
        {"Line2", "Ligne 2", 396, &TutCreator::Line2Visi, Ends{&TutCreator::Line2X1, &TutCreator::Line2Y1, &TutCreator::Line2X2, &TutCreator::Line2Y2}},
    };
    // The order must match that of the members in Ends, since the same index k picks the member,
    // the name and the left edge. For Line2 and k = 3 the edit is Line2Y2 at 258, 396.
    const char* const endNames[4] = {"X1", "Y1", "X2", "Y2"};
    const int endLefts[4] = {100, 148, 210, 258};
    for (const auto& line : lines) {
        this->*line.shown = Check(this, line.name + "Visi", line.text, 8, line.y + 2, 80);
        for (size_t k = 0; k < 4; ++k) this->*line.ends[k] = Edit(this, line.name + endNames[k], endLefts[k], line.y);
    }
}

void TutCreator::CreateRoutines() {
    Caption(this, "Routine à exécuter à l'entrée", 8, 430, 190);
    EntryInfo = Edit(this, "EntryInfo", 200, 428);
    Caption(this, "Routine executer si Cancel", 8, 456, 190);
    CancelRout = Edit(this, "CancelRout", 200, 454);
    SoundOn = Check(this, "SoundOn", "Son Ouverture", 260, 430, 130);
    // The third state stands for the value 2, which StateOf and ValueOf translate; with two states
    // it could not be shown.
    SoundOn->setTristate(true);
    Caption(this, "Instruction spéciale - Sortie", 8, 482, 190);
    NextStepInfo = Picker(this, "NextStepInfo", 200, 480, 208);
}

// The tutorial box's five menu buttons, the text's position and the buttons
// that show the step.
void TutCreator::CreateMenuButtonRows() {
    Caption(this, "Visi", 424, 170, 40);
    Caption(this, "Line#", 470, 170, 60);
    Caption(this, "GoTo", 540, 170, 60);
    for (int k = 0; k < 5; ++k) {
        // The five rows start at 188 and lie 26 pixels apart, so the last one is at 292.
        const int y = 188 + 26 * k;
        // The temporary byte array lives until the end of this statement, long enough for Caption
        // to turn the text into a QString.
        Caption(this, QByteArray::number(k + 1).constData(), 416, y + 2, 10);
        // The five boxes of a column share one object name; the array index is what tells them
        // apart.
        MenuButVisi[size_t(k)] = Check(this, "MenuButVisi", "", 430, y, 24);
        MenuButVisi[size_t(k)]->setTristate(true);
        MenuButLine[size_t(k)] = Edit(this, "MenuButLine", 470, y, 60);
        MenuButGoTo[size_t(k)] = Edit(this, "MenuButGoTo", 540, y, 60);
    }
    Caption(this, "Position Y (twips)", 416, 324, 120);
    RtfYVal = Edit(this, "RtfYVal", 540, 322, 60);
    Afficher = Button(this, "Afficher", "Afficher/Mémoriser", {416, 360, 216, 30});
    ResetPosi = Button(this, "ResetPosi", "Reset position", {416, 396, 216, 24});
}

void TutCreator::ConnectControls() {
    // Pairs of button member and handler, connected by the one loop below. The handlers take no
    // argument, so Qt drops the checked flag of the signal.
    const std::pair<QPushButton* TutCreator::*, void (TutCreator::*)()> clicks[] = {
        {&TutCreator::Afficher, &TutCreator::Afficher_Click},
        {&TutCreator::Charger, &TutCreator::Charger_Click},
        {&TutCreator::NextRecord, &TutCreator::NextRecord_Click},
        {&TutCreator::PrevRecord, &TutCreator::PrevRecord_Click},
        {&TutCreator::Copy, &TutCreator::Copy_Click},
        {&TutCreator::Paste, &TutCreator::Paste_Click},
        {&TutCreator::PasteDimOnly, &TutCreator::PasteDimOnly_Click},
        {&TutCreator::Insert, &TutCreator::Insert_Click},
        {&TutCreator::Delete, &TutCreator::Delete_Click},
        {&TutCreator::Affich_1, &TutCreator::Affich_1_Click},
        {&TutCreator::Affich_2, &TutCreator::Affich_2_Click},
        {&TutCreator::ResetPosi, &TutCreator::ResetPosi_Click},
        {&TutCreator::Save, &TutCreator::Save_Click},
        {&TutCreator::DefaultBut, &TutCreator::DefaultBut_Click},
    };
    for (const auto& [button, handler] : clicks) connect(this->*button, &QPushButton::clicked, this, handler);
    // Enter in a size, offset or line field stores the window and redraws the preview, as the
    // Afficher button does. Enter in RecordNum does the opposite: it loads the step and replaces
    // what the fields show.
    for (QLineEdit* box : {GBLarg, GBHaut, BTLarg, BTHaut, ButOffset, Line1X1, Line1Y1, Line1X2, Line1Y2, Line2X1,
                           Line2Y1, Line2X2, Line2Y2})
        connect(box, &QLineEdit::returnPressed, this, &TutCreator::Afficher_Click);
    connect(RecordNum, &QLineEdit::returnPressed, this, &TutCreator::Charger_Click);
    // The link is made only here, so a tutorial box has to exist when the editor is built; without
    // one the editor opens without following drags. Both connections end with the editor, which is
    // their context object.
    if (TutorialBoxForm* box = TheTutorialBox()) {
        connect(box, &TutorialBoxForm::BoxMoved, this, [this](int left, int top) {
            int16_t n = 0;
            // Quiet, because a drag sends many moves and a wrong number in RecordNum would
            // otherwise bring up a message for them.
            if (!CurrentStep(n, true)) return;
            // Written straight into the work step, not through the window. CopyWindowToTut starts
            // from that step, so the new place is still there when the fields are stored.
            TutTables().gTutSteps[size_t(n)].BoxLeft = int16_t(left);
            TutTables().gTutSteps[size_t(n)].BoxTop = int16_t(top);
        });
        // For display only: CopyWindowToTut does not read RtfYVal.
        connect(box, &TutorialBoxForm::TextPointerAt, this, [this](int y) { RtfYVal->setText(QString::number(y)); });
    }
}

void TutCreator::Form_Load() {
    ProcTrace trace("TutCreator_Load");
    EnabledFile = 1;
    RecordNum->setText("000");
    ShowNoFileChosen();
    // Must come before GetCodeString, which searches the items of Allow1Sel and would find nothing
    // in an empty picker.
    GetEventCodes();
    const QString none = GetCodeString(0, 0);
    for (QComboBox* p : {Allow1Sel, Allow2Sel, WaitForSel1, WaitForSel2}) p->setEditText(none);
}

void TutCreator::closeEvent(QCloseEvent* event) {
    ProcTrace trace("TutCreator_QueryUnload");
    // Ignoring the event keeps the window open with its edits. TutCreatClosed is called only once
    // the close is certain.
    if (!MayClose()) {
        event->ignore();
        return;
    }
    TutCreatClosed();
    event->accept();
}

bool TutCreator::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the filter is installed before FileLocation and TutFile2
    // receive their pointers; an earlier event of another type must not reach the viewport()
    // calls.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == FileLocation->viewport() || watched == FileLocation) {
            FileLocation_MouseDown();
            // True consumes the press, so the text box does not also start a selection with it.
            return true;
        }
        if (watched == TutFile2->viewport() || watched == TutFile2) {
            TutFile2_MouseDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowTutCreator() {
    // The pointer is null before the first opening and again once Qt has deleted the window,
    // whether on close or together with its owner. An editor still open is only shown and raised,
    // with its edits as they were.
    if (!gCreator) gCreator = new TutCreator(MainWindow().Window());
    gCreator->show();
    gCreator->raise();
}

TutCreator* TheTutCreator() { return gCreator; }

}  // namespace pf
