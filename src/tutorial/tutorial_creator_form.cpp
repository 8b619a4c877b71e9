#include "tutorial/tutorial_creator_form.h"

#include "core/call_trace.h"
#include "core/language.h"
#include "core/program_files.h"
#include "core/main_window_services.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/number_text.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/file_save.h"
#include "platform/folders.h"
#include "platform/rich_text.h"
#include "platform/window_support.h"
#include "sheet/description.h"
#include "sheet/rtf_scaling.h"
#include "tutorial/tutorial_box.h"
#include "tutorial/tutorial_box_form.h"
#include "tutorial/tutorial_creator.h"
#include "tutorial/tutorial_editor.h"
#include "tutorial/tutorial_player.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace pf {

namespace {

QPointer<TutCreator> gCreator;

const QString kNoFileName = QString::fromUtf8("Nom du fichier !!!") + "\n";
const char* const kFile1Back = "background: rgb(250,239,103);";
const char* const kFile2Back = "background: rgb(255,192,192);";
const char* const kChosenBack = "background: white;";
const char* const kShownFile = "background: rgb(0,255,0);";
const char* const kOtherFile = "background: rgb(0,64,0);";


int16_t Leading(const QString& text) { return ToInt16(ReadTypedNumber(text)); }
int16_t Whole(const QString& text) { return ToInt16(std::nearbyint(ReadTypedNumber(text.trimmed()))); }

// A check box of three states shows 0, 1 and 2; other values of a hand-edited
// file show as checked and stay as they were unless the box is changed.
Qt::CheckState StateOf(int16_t value) {
    return value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked;
}
int16_t ValueOf(const QCheckBox* box, int16_t shown) {
    const Qt::CheckState state = box->checkState();
    if (state == StateOf(shown)) return shown;
    return state == Qt::Unchecked ? 0 : state == Qt::Checked ? 1 : 2;
}

QString Decimal(int v) { return QString::number(v); }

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
    file->viewport()->installEventFilter(window);
    file->installEventFilter(window);
    return file;
}
QComboBox* Picker(QWidget* parent, const char* name, int x, int y, int width) {
    auto* picker = new QComboBox(parent);
    picker->setObjectName(name);
    picker->setEditable(true);
    picker->setInsertPolicy(QComboBox::NoInsert);
    picker->setGeometry(x, y, width, 24);
    return picker;
}

}  // namespace


TutCreator::TutCreator(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TutCreator");
    setWindowTitle(U("Instruction spéciale"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    CreateControls();
    Form_Load();
}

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
    steps->setGeometry(416, 40, 216, 116);
    RecordNum = Edit(steps, "RecordNum", 8, 20, 50);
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
    UpLeft->setChecked(true);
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
        const int y = 188 + 26 * k;
        Caption(this, QByteArray::number(k + 1).constData(), 416, y + 2, 10);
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
    for (QLineEdit* box : {GBLarg, GBHaut, BTLarg, BTHaut, ButOffset, Line1X1, Line1Y1, Line1X2, Line1Y2, Line2X1,
                           Line2Y1, Line2X2, Line2Y2})
        connect(box, &QLineEdit::returnPressed, this, &TutCreator::Afficher_Click);
    connect(RecordNum, &QLineEdit::returnPressed, this, &TutCreator::Charger_Click);
    if (TutorialBoxForm* box = TheTutorialBox()) {
        connect(box, &TutorialBoxForm::BoxMoved, this, [this](int left, int top) {
            int16_t n = 0;
            if (!CurrentStep(n, true)) return;
            TutTables().gTutSteps[size_t(n)].BoxLeft = int16_t(left);
            TutTables().gTutSteps[size_t(n)].BoxTop = int16_t(top);
        });
        connect(box, &TutorialBoxForm::TextPointerAt, this, [this](int y) { RtfYVal->setText(Decimal(y)); });
    }
}

void TutCreator::Form_Load() {
    ProcTrace trace("TutCreator_Load");
    EnabledFile = 1;
    RecordNum->setText("000");
    FileLocation->setPlainText(kNoFileName);
    FileLocation->setStyleSheet(kFile1Back);
    TutFile2->setPlainText(kNoFileName);
    TutFile2->setStyleSheet(kFile2Back);
    ShowFileColours();
    GetEventCodes();
    const QString none = GetCodeString(0, 0);
    for (QComboBox* p : {Allow1Sel, Allow2Sel, WaitForSel1, WaitForSel2}) p->setEditText(none);
}

void TutCreator::AddSorted(QComboBox* picker, const QString& item) {
    int at = 0;
    while (at < picker->count() && QString::compare(picker->itemText(at), item, Qt::CaseInsensitive) <= 0) ++at;
    picker->insertItem(at, item);
}

void TutCreator::GetEventCodes() {
    ProcTrace trace("GetEventCodes");
    int faulty = 0;
    const QString path = ProgramFolder() + "/TutCodes.txt";
    if (!ReadTutCodes(path, codes_, faulty))
        MsgBox(faulty > 0 ? U("La ligne %1 de la liste des événements est illisible : ").arg(faulty) + path
                          : U("La liste des événements est introuvable : ") + path,
               vbOKOnly | vbExclamation, "Tutorial");
    for (const TutCodeEntry& entry : codes_) {
        const QString item = TutCodeItem(entry.description, entry.code, entry.subCode);
        for (QComboBox* p : {Allow1Sel, Allow2Sel, WaitForSel1, WaitForSel2}) AddSorted(p, item);
    }
    for (const TutNextStepItem& fixed : TutNextStepItems())
        AddSorted(NextStepInfo, TutCodeItem(U(fixed.description), fixed.value, 0));
}

QString TutCreator::GetCodeString(int16_t code, int16_t subCode) const {
    for (int i = 0; i < Allow1Sel->count(); ++i) {
        const QString item = Allow1Sel->itemText(i);
        if (GetSelectedCode(item) == code && GetSelectedSubCode(item) == subCode) return item;
    }
    return QString();
}

QString TutCreator::GetNextString(int16_t code) const {
    for (int i = 0; i < NextStepInfo->count(); ++i)
        if (GetSelectedCode(NextStepInfo->itemText(i)) == code) return NextStepInfo->itemText(i);
    return QString();
}

bool TutCreator::CurrentStep(int16_t& n, bool quiet) {
    const double read = std::nearbyint(ReadTypedNumber(RecordNum->text()));
    if (read < 0 || read >= double(TutTables().gTutSteps.size())) {
        if (!quiet)
            MsgBox(U("L'étape %1 n'existe pas : les étapes vont de 0 à %2.").arg(read).arg(TutTables().gTutSteps.size() - 1),
                   vbOKOnly | vbExclamation, "Tutorial");
        return false;
    }
    n = int16_t(read);
    return true;
}

void TutCreator::CopyTutToWindow(int16_t n) {
    ProcTrace trace("CopyTutToWindow");
    if (n < 0 || size_t(n) >= TutTables().gTutSteps.size()) return;
    TutorialStep& s = TutTables().gTutSteps[size_t(n)];
    s.Line1Width = 2;
    s.Line2Width = 2;
    shown_ = s;
    positionTouched_ = false;
    // A pair the list does not name is still shown, so that it is stored back as it was.
    auto pair = [this](int16_t code, int16_t sub) {
        const QString item = GetCodeString(code, sub);
        return item.isEmpty() ? TutCodeItem(U("Absent de TutCodes.txt"), code, sub) : item;
    };
    Allow1Sel->setEditText(pair(s.Allow1Code, s.Allow1SubCode));
    Allow2Sel->setEditText(pair(s.Allow2Code, s.Allow2SubCode));
    WaitForSel1->setEditText(pair(s.WaitFor1Code, s.WaitFor1SubCode));
    WaitForSel2->setEditText(pair(s.WaitFor2Code, s.WaitFor2SubCode));
    GBLarg->setText(Decimal(s.GBLarg));
    GBHaut->setText(Decimal(s.GBHaut));
    BTLarg->setText(Decimal(s.BTLarg));
    BTHaut->setText(Decimal(s.BTHaut));
    QRadioButton* positions[] = {UpLeft, UpRight, LowLeft, LowRight, Center};
    if (s.Position >= 1 && s.Position <= 5) positions[s.Position - 1]->setChecked(true);
    ButBack->setChecked(s.ButBack);
    ButCont->setChecked(s.ButCont);
    ButCancel->setChecked(s.ButCancel);
    ButMenu->setChecked(s.ButMenu);
    ButOffset->setText(Decimal(s.ButOffset));
    Line1Visi->setChecked(s.Line1Visi);
    Line1X1->setText(Decimal(s.Line1X1));
    Line1Y1->setText(Decimal(s.Line1Y1));
    Line1X2->setText(Decimal(s.Line1X2));
    Line1Y2->setText(Decimal(s.Line1Y2));
    Line2Visi->setChecked(s.Line2Visi);
    Line2X1->setText(Decimal(s.Line2X1));
    Line2Y1->setText(Decimal(s.Line2Y1));
    Line2X2->setText(Decimal(s.Line2X2));
    Line2Y2->setText(Decimal(s.Line2Y2));
    EntryInfo->setText(Decimal(s.EntryInfo));
    const int16_t v = s.NextStepInfo;
    const QString item = GetNextString(v);
    // A step number, or a value no item names, shows as the number itself.
    NextStepInfo->setEditText((v >= 1 && v <= 499) || v > 10000 || item.isEmpty() ? " " + Decimal(v) : item);
    SoundOn->setCheckState(StateOf(s.SoundOn));
    CancelRout->setText(Decimal(s.CancelRout));
    for (int k = 0; k < 5; ++k) {
        MenuButVisi[size_t(k)]->setCheckState(StateOf(s.MenuButVisi[size_t(k)]));
        MenuButLine[size_t(k)]->setText(Decimal(s.MenuButLine[size_t(k)]));
        MenuButGoTo[size_t(k)]->setText(Decimal(s.MenuButGoTo[size_t(k)]));
    }
}

bool TutCreator::PairFromPicker(QComboBox* picker, int16_t shownCode, int16_t shownSub, int16_t& code,
                                int16_t& sub) {
    const QString text = picker->currentText();
    code = GetSelectedCode(text);
    sub = GetSelectedSubCode(text);
    if (code == shownCode && sub == shownSub) return true;
    for (const TutCodeEntry& entry : codes_)
        if (entry.code == code && entry.subCode == sub) return true;
    MsgBox(U("L'événement « %1 » (%2, %3) n'est pas dans la liste des événements : l'étape n'est pas mémorisée.")
               .arg(text)
               .arg(code)
               .arg(sub),
           vbOKOnly | vbExclamation, "Tutorial");
    return false;
}

bool TutCreator::CopyWindowToTut(int16_t n) {
    ProcTrace trace("CopyWindowToTut");
    if (n < 0 || size_t(n) >= TutTables().gTutSteps.size()) return false;
    TutorialStep s = TutTables().gTutSteps[size_t(n)];
    // The values shown are those of the step unless it changed since (a paste, a drag).
    const TutorialStep& shown = shown_;
    try {
        if (!PairFromPicker(Allow1Sel, shown.Allow1Code, shown.Allow1SubCode, s.Allow1Code, s.Allow1SubCode) ||
            !PairFromPicker(Allow2Sel, shown.Allow2Code, shown.Allow2SubCode, s.Allow2Code, s.Allow2SubCode))
            return false;
        int left = s.BoxLeft, top = s.BoxTop;
        if (TutBoxPlace(left, top)) {
            s.BoxLeft = int16_t(left);
            s.BoxTop = int16_t(top);
        }
        s.GBLarg = Leading(GBLarg->text());
        s.GBHaut = Leading(GBHaut->text());
        if (positionTouched_ || (s.Position >= 1 && s.Position <= 5))
            s.Position = UpLeft->isChecked() ? 1 : UpRight->isChecked() ? 2 : LowLeft->isChecked() ? 3
                         : LowRight->isChecked() ? 4 : 5;
        if (gDescChanged == 1) {
            if (TutorialBoxForm* box = TheTutorialBox()) {
                QString rich = box->TutorialBoxText->TextRTF();
                ScaleRTFImages(1.0f, rich);
                s.BoxText = rich;
            }
        }
        s.BTLarg = Leading(BTLarg->text());
        s.BTHaut = Leading(BTHaut->text());
        s.ButBack = ButBack->isChecked();
        s.ButCont = ButCont->isChecked();
        s.ButCancel = ButCancel->isChecked();
        s.ButMenu = ButMenu->isChecked();
        s.ButOffset = Leading(ButOffset->text());
        s.Line1Visi = Line1Visi->isChecked();
        s.Line1X1 = Leading(Line1X1->text());
        s.Line1Y1 = Leading(Line1Y1->text());
        s.Line1X2 = Leading(Line1X2->text());
        s.Line1Y2 = Leading(Line1Y2->text());
        s.Line2Visi = Line2Visi->isChecked();
        s.Line2X1 = Leading(Line2X1->text());
        s.Line2Y1 = Leading(Line2Y1->text());
        s.Line2X2 = Leading(Line2X2->text());
        s.Line2Y2 = Leading(Line2Y2->text());
        if (!PairFromPicker(WaitForSel1, shown.WaitFor1Code, shown.WaitFor1SubCode, s.WaitFor1Code, s.WaitFor1SubCode) ||
            !PairFromPicker(WaitForSel2, shown.WaitFor2Code, shown.WaitFor2SubCode, s.WaitFor2Code, s.WaitFor2SubCode))
            return false;
        s.EntryInfo = Leading(EntryInfo->text().trimmed());
        const QString next = NextStepInfo->currentText().trimmed();
        const int16_t typed = Leading(next);
        s.NextStepInfo = typed > 0 && typed < 100 ? typed : GetSelectedCode(NextStepInfo->currentText());
        s.SoundOn = ValueOf(SoundOn, shown.SoundOn);
        s.CancelRout = Leading(CancelRout->text().trimmed());
        for (size_t k = 0; k < 5; ++k) {
            s.MenuButVisi[k] = ValueOf(MenuButVisi[k], shown.MenuButVisi[k]);
            s.MenuButLine[k] = Whole(MenuButLine[k]->text());
            s.MenuButGoTo[k] = Whole(MenuButGoTo[k]->text());
        }
    } catch (const RunTimeError&) {
        MsgBox(U("Un nombre de la fenêtre est trop grand pour l'étape : l'étape n'est pas mémorisée."),
               vbOKOnly | vbExclamation, "Tutorial");
        return false;
    }
    if (gDescChanged == 1) MarkDescriptionUnchanged();
    TutTables().gTutSteps[size_t(n)] = s;
    shown_ = s;
    positionTouched_ = false;
    return true;
}

void TutCreator::Afficher_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    SetUpTutBox(n, true);
}

void TutCreator::Charger_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    CopyTutToWindow(n);
    SetUpTutBox(n, true);
}

void TutCreator::NextRecord_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    if (size_t(n) + 1 >= TutTables().gTutSteps.size()) {
        CurrentStep(++n);  // says that the step does not exist
        return;
    }
    RecordNum->setText(Decimal(n + 1));
    Charger_Click();
}

void TutCreator::PrevRecord_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    if (n > 0) RecordNum->setText(Decimal(n - 1));
    Charger_Click();
}

void TutCreator::Copy_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    TutTables().gTutSteps[0] = TutTables().gTutSteps[size_t(n)];
}

void TutCreator::Paste_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    PasteTutStep(TutTables().gTutSteps, n, false);
    Charger_Click();
}

void TutCreator::PasteDimOnly_Click() {
    int16_t n = 0;
    if (!CurrentStep(n)) return;
    PasteTutStep(TutTables().gTutSteps, n, true);
    Charger_Click();
}

void TutCreator::Insert_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    switch (InsertTutStep(TutTables().gTutSteps, n)) {
    case TutEditResult::Done:
    case TutEditResult::ClearedBlockEnd: break;
    case TutEditResult::OutsideTable:
        MsgBox(U("Impossible d'insérer une étape après l'étape %1 : elle serait hors du tableau des étapes.").arg(n),
               vbOKOnly | vbExclamation, "Tutorial");
        break;
    case TutEditResult::BlockFull:
        MsgBox(U("La dernière étape du bloc (%1) est utilisée : insérer une étape la perdrait. "
                 "Effacez une étape de ce bloc d'abord.")
                   .arg(TutBlockEnd(n + 1)),
               vbOKOnly | vbExclamation, "Tutorial");
        break;
    }
}

void TutCreator::Delete_Click() {
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    switch (DeleteTutStep(TutTables().gTutSteps, n)) {
    case TutEditResult::OutsideTable:
        MsgBox(U("L'étape %1 ne peut pas être effacée : son bloc dépasse le tableau des étapes.").arg(n),
               vbOKOnly | vbExclamation, "Tutorial");
        return;
    case TutEditResult::ClearedBlockEnd:
        Charger_Click();
        MsgBox(U("L'étape %1 est la dernière de son bloc : aucune étape ne prend sa place, elle est maintenant vide.")
                   .arg(n),
               vbOKOnly | vbInformation, "Tutorial");
        return;
    default: Charger_Click(); return;
    }
}

bool TutCreator::MayDrop(const std::vector<TutorialStep>& kept, const char* what) {
    if (!FileOneChosen() || SameTutSteps(TutTables().gTutSteps, kept)) return true;
    return MsgBox(U(what), vbYesNo | vbQuestion, "Tutorial") == vbYes;
}

void TutCreator::Affich_1_Click() {
    const bool showingTwo = EnabledFile == 2;
    if (!MayDrop(showingTwo ? TutTables().gTutFile2Steps : TutTables().gTutFile1Steps,
                 showingTwo ? "Les modifications faites aux étapes du fichier 2 ne sont pas gardées. "
                              "Afficher le fichier 1 quand même ?"
                            : "Les modifications faites depuis le dernier affichage du fichier 1 seront perdues. "
                              "Continuer ?"))
        return;
    TutFile1ToWork();
    Charger_Click();
    EnabledFile = 1;
    ShowFileColours();
}

void TutCreator::Affich_2_Click() {
    if (EnabledFile != 1) return;
    int16_t n = 0;
    if (!CurrentStep(n) || !CopyWindowToTut(n)) return;
    SetUpTutBox(n, true);
    TutWorkToFile1();
    TutFile2ToWork();
    Charger_Click();
    EnabledFile = 2;
    ShowFileColours();
}

void TutCreator::ShowFileColours() {
    Affich_1->setStyleSheet(EnabledFile == 1 ? kShownFile : kOtherFile);
    Affich_2->setStyleSheet(EnabledFile == 2 ? kShownFile : kOtherFile);
}

void TutCreator::ResetPosi_Click() { MoveTutBox(10, 50); }

void TutCreator::ApplyDefaultStep(int16_t n) {
    TutGetDefault(n);
    CopyTutToWindow(n);
    SetUpTutBox(n, true);
}

void TutCreator::DefaultBut_Click() {
    int16_t n = 0;
    if (CurrentStep(n)) ApplyDefaultStep(n);
}

void TutCreator::CreateTutFile(const QString&) {
    ClearTutTable(TutTables().gTutSteps);
    DefaultBut_Click();
}

void TutCreator::Save_Click() {
    ProcTrace trace("Save");
    // What is saved is file 1, and the window shows it: edits of file 2's steps are not kept.
    if (EnabledFile == 2) {
        Affich_1_Click();
        if (EnabledFile == 2) return;
    }
    Afficher_Click();
    if (!FileOneChosen()) {
        MsgBox(gLanguage == 1 ? U("Nom de fichier nécessaire") : "File name required", vbOKOnly | vbInformation,
               gLanguage == 1 ? "Erreur" : "Error");
        return;
    }
    if (const int tooLong = TutStepWithTooLongText(TutTables().gTutSteps)) {
        MsgBox(U("Le texte de l'étape %1 a plus de %2 caractères : le fichier n'est pas enregistré.")
                   .arg(tooLong)
                   .arg(kTutLongestText),
               vbOKOnly | vbExclamation, "Tutorial");
        return;
    }
    TutWorkToFile1();
    if (!SaveWholeFile(file1Path_, TutorialFileBytes(TutTables().gTutSteps))) {
        MsgBox(U("Le fichier n'a pas pu être enregistré : ") + file1Path_, vbOKOnly | vbCritical, "Tutorial");
        return;
    }
    savedFile1_ = TutTables().gTutFile1Steps;
    Beep();
}

bool TutCreator::ChooseFile(bool fileOne, QString& path) {
    ProcTrace trace(fileOne ? "FileLocation_MouseDown" : "TutFile2_MouseDown");
    for (;;) {
        QString chosen = GetOpenOrNewFileName(U("Choisissez le fichier"), gLastUsedExpDir, "Tutoriel (*.ptu)");
        // Cancel leaves the file as it was.
        if (chosen.isEmpty()) return false;
        const QFileInfo info(chosen);
        gLastUsedExpDir = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
        const QString stem = info.fileName().contains('.') ? info.fileName().left(info.fileName().lastIndexOf('.'))
                                                           : info.fileName();
        path = info.absolutePath() + "/" + stem.trimmed() + ".ptu";
        if (QFileInfo(path).isFile()) return true;
        const QString question = fileOne && gLanguage != 1 ? "This file does not exist, do you want to create it ?"
                                                           : U("Ce fichier n'existe pas, voulez-vous le créer ?");
        if (MsgBox(question, vbOKCancel | vbExclamation, "Tutorial") == vbOK) return true;
    }
}

void TutCreator::FileLocation_MouseDown() {
    if (FileOneChosen() && !SameTutSteps(EnabledFile == 1 ? TutTables().gTutSteps : TutTables().gTutFile1Steps, savedFile1_) &&
        MsgBox(U("Les étapes modifiées du fichier 1 ne sont pas enregistrées. Choisir un autre fichier quand même ?"),
               vbYesNo | vbQuestion, "Tutorial") != vbYes)
        return;
    QString path;
    if (!ChooseFile(true, path)) return;
    ClearTutTable(TutTables().gTutSteps);
    if (QFileInfo(path).isFile()) {
        ClearTutTable(TutTables().gTutFile1Steps);
        TutorialReadFailure failure;
        if (!ReadTutorialFile(path, TutTables().gTutFile1Steps, failure))
            MsgBox(U("Lecture du fichier arrêtée à l'étape %1, après %2 valeurs : %3")
                       .arg(failure.step)
                       .arg(failure.valuesRead)
                       .arg(failure.reason),
                   vbOKOnly | vbExclamation, "Tutorial");
        TutFile1ToWork();
        savedFile1_ = TutTables().gTutFile1Steps;
    } else {
        RecordNum->setText("01");
        CreateTutFile(path);
        TutWorkToFile1();
        ClearTutTable(savedFile1_);
    }
    file1Path_ = path;
    FileLocation->setStyleSheet(kChosenBack);
    FileLocation->setPlainText(QDir::toNativeSeparators(path));
    RecordNum->setText("01");
    Charger_Click();
    EnabledFile = 1;
    ShowFileColours();
}

void TutCreator::TutFile2_MouseDown() {
    QString path;
    if (!ChooseFile(false, path)) return;
    ClearTutTable(TutTables().gTutFile2Steps);
    if (QFileInfo(path).isFile()) {
        TutorialReadFailure failure;
        if (!ReadTutorialFile(path, TutTables().gTutFile2Steps, failure))
            MsgBox(U("Lecture du fichier arrêtée à l'étape %1, après %2 valeurs : %3")
                       .arg(failure.step)
                       .arg(failure.valuesRead)
                       .arg(failure.reason),
                   vbOKOnly | vbExclamation, "Tutorial");
    }
    file2Path_ = path;
    TutFile2->setStyleSheet(kChosenBack);
    TutFile2->setPlainText(QDir::toNativeSeparators(path));
    RecordNum->setText("01");
    Charger_Click();
}

bool TutCreator::MayClose() {
    if (!FileOneChosen()) return true;
    const std::vector<TutorialStep>& file1 = EnabledFile == 1 ? TutTables().gTutSteps : TutTables().gTutFile1Steps;
    if (SameTutSteps(file1, savedFile1_)) return true;
    return MsgBox(U("Les étapes modifiées ne sont pas enregistrées. Fermer quand même ?"), vbYesNo | vbQuestion,
                  "Tutorial") == vbYes;
}

void TutCreator::closeEvent(QCloseEvent* event) {
    ProcTrace trace("TutCreator_QueryUnload");
    if (!MayClose()) {
        event->ignore();
        return;
    }
    HideTutBox();
    gTutCreatorOn = false;
    event->accept();
}

bool TutCreator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == FileLocation->viewport() || watched == FileLocation) {
            FileLocation_MouseDown();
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
    if (!gCreator) gCreator = new TutCreator(MainWindow().Window());
    gCreator->show();
    gCreator->raise();
}

TutCreator* TheTutCreator() { return gCreator; }

}  // namespace pf
