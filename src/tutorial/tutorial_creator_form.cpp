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
    auto label = [this](QWidget* parent, const char* text, int x, int y, int w = 120) {
        auto* l = new QLabel(U(text), parent ? parent : this);
        l->setGeometry(x, y, w, 16);
        return l;
    };
    auto edit = [this](QWidget* parent, const char* name, int x, int y, int w = 44) {
        auto* e = new QLineEdit(parent ? parent : this);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 22);
        return e;
    };
    auto button = [this](QWidget* parent, const char* name, const char* text, int x, int y, int w, int h = 24) {
        auto* b = new QPushButton(U(text), parent ? parent : this);
        b->setObjectName(name);
        b->setGeometry(x, y, w, h);
        b->setAutoDefault(false);
        return b;
    };
    auto check = [this](QWidget* parent, const char* name, const char* text, int x, int y, int w = 70) {
        auto* c = new QCheckBox(U(text), parent ? parent : this);
        c->setObjectName(name);
        c->setGeometry(x, y, w, 20);
        return c;
    };
    auto picker = [this](const char* name, int x, int y, int w) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setGeometry(x, y, w, 24);
        return c;
    };
    auto fileBox = [this](const char* name, int y) {
        auto* f = new QPlainTextEdit(this);
        f->setObjectName(name);
        f->setReadOnly(true);
        f->setGeometry(8, y, 400, 40);
        f->viewport()->installEventFilter(this);
        f->installEventFilter(this);
        return f;
    };
    FileLocation = fileBox("FileLocation", 8);
    TutFile2 = fileBox("TutFile2", 52);
    Save = button(nullptr, "Save", "Enregistrer fichier", 416, 8, 140);
    DefaultBut = button(nullptr, "DefaultBut", "Default", 562, 8, 70);

    auto* steps = new QGroupBox(U("Numéro d'étape"), this);
    steps->setGeometry(416, 40, 216, 116);
    RecordNum = edit(steps, "RecordNum", 8, 20, 50);
    PrevRecord = button(steps, "PrevRecord", "-", 62, 19, 26);
    NextRecord = button(steps, "NextRecord", "+", 90, 19, 26);
    Charger = button(steps, "Charger", "Charger", 120, 19, 88);
    Copy = button(steps, "Copy", "Copier", 8, 50, 62);
    Paste = button(steps, "Paste", "Coller", 74, 50, 62);
    PasteDimOnly = button(steps, "PasteDimOnly", "Coller Dim", 140, 50, 68);
    Insert = button(steps, "Insert", "Ins", 8, 82, 44);
    Delete = button(steps, "Delete", "Eff", 56, 82, 44);
    Affich_1 = button(steps, "Affich_1", "", 122, 82, 40);
    Affich_2 = button(steps, "Affich_2", "", 168, 82, 40);

    label(nullptr, "Permettre seulement...", 8, 98, 200);
    Allow1Sel = picker("Allow1Sel", 8, 114, 400);
    Allow2Sel = picker("Allow2Sel", 8, 140, 400);
    label(nullptr, "Attendre pour...", 8, 170, 200);
    WaitForSel1 = picker("WaitForSel1", 8, 186, 400);
    WaitForSel2 = picker("WaitForSel2", 8, 212, 400);

    auto* big = new QGroupBox(U("Grande Boîte"), this);
    big->setGeometry(8, 244, 128, 76);
    label(big, "Largeur", 6, 22, 60);
    GBLarg = edit(big, "GBLarg", 70, 20, 50);
    label(big, "Hauteur", 6, 48, 60);
    GBHaut = edit(big, "GBHaut", 70, 46, 50);
    auto* text = new QGroupBox(U("Boîte Texte"), this);
    text->setGeometry(142, 244, 128, 76);
    label(text, "Largeur", 6, 22, 60);
    BTLarg = edit(text, "BTLarg", 70, 20, 50);
    label(text, "Hauteur", 6, 48, 60);
    BTHaut = edit(text, "BTHaut", 70, 46, 50);
    auto* position = new QGroupBox(U("Position"), this);
    position->setGeometry(276, 244, 132, 76);
    auto radio = [position](const char* name, const char* text, int x, int y) {
        auto* r = new QRadioButton(U(text), position);
        r->setObjectName(name);
        r->setGeometry(x, y, 62, 18);
        return r;
    };
    UpLeft = radio("UpLeft", "Haut g.", 4, 18);
    UpRight = radio("UpRight", "Haut d.", 68, 18);
    LowLeft = radio("LowLeft", "Bas g.", 4, 36);
    LowRight = radio("LowRight", "Bas d.", 68, 36);
    Center = radio("Center", "Centre", 4, 54);
    UpLeft->setChecked(true);
    for (QRadioButton* r : {UpLeft, UpRight, LowLeft, LowRight, Center})
        connect(r, &QRadioButton::clicked, this, [this] { positionTouched_ = true; });

    ButBack = check(nullptr, "ButBack", "Recul", 8, 328, 62);
    ButCont = check(nullptr, "ButCont", "Cont", 72, 328, 58);
    ButCancel = check(nullptr, "ButCancel", "Cancel", 132, 328, 66);
    ButMenu = check(nullptr, "ButMenu", "Menu", 200, 328, 62);
    label(nullptr, "But Offset", 270, 330, 70);
    ButOffset = edit(nullptr, "ButOffset", 340, 328, 50);

    label(nullptr, "X 1     Y1", 100, 354, 100);
    label(nullptr, "X 2     Y2", 210, 354, 100);
    Line1Visi = check(nullptr, "Line1Visi", "Ligne 1", 8, 372, 80);
    Line1X1 = edit(nullptr, "Line1X1", 100, 370);
    Line1Y1 = edit(nullptr, "Line1Y1", 148, 370);
    Line1X2 = edit(nullptr, "Line1X2", 210, 370);
    Line1Y2 = edit(nullptr, "Line1Y2", 258, 370);
    Line2Visi = check(nullptr, "Line2Visi", "Ligne 2", 8, 398, 80);
    Line2X1 = edit(nullptr, "Line2X1", 100, 396);
    Line2Y1 = edit(nullptr, "Line2Y1", 148, 396);
    Line2X2 = edit(nullptr, "Line2X2", 210, 396);
    Line2Y2 = edit(nullptr, "Line2Y2", 258, 396);

    label(nullptr, "Routine a executer a l'entré", 8, 430, 190);
    EntryInfo = edit(nullptr, "EntryInfo", 200, 428);
    label(nullptr, "Routine executer si Cancel", 8, 456, 190);
    CancelRout = edit(nullptr, "CancelRout", 200, 454);
    SoundOn = check(nullptr, "SoundOn", "Son Ouverture", 260, 430, 130);
    SoundOn->setTristate(true);
    label(nullptr, "Instruction spéciale - Sortie", 8, 482, 190);
    NextStepInfo = picker("NextStepInfo", 200, 480, 208);

    label(nullptr, "Visi", 424, 170, 40);
    label(nullptr, "Line#", 470, 170, 60);
    label(nullptr, "GoTo", 540, 170, 60);
    for (int k = 0; k < 5; ++k) {
        const int y = 188 + 26 * k;
        label(nullptr, QByteArray::number(k + 1).constData(), 416, y + 2, 10);
        MenuButVisi[size_t(k)] = check(nullptr, "MenuButVisi", "", 430, y, 24);
        MenuButVisi[size_t(k)]->setTristate(true);
        MenuButLine[size_t(k)] = edit(nullptr, "MenuButLine", 470, y, 60);
        MenuButGoTo[size_t(k)] = edit(nullptr, "MenuButGoTo", 540, y, 60);
    }
    label(nullptr, "Position Y (twips)", 416, 324, 120);
    RtfYVal = edit(nullptr, "RtfYVal", 540, 322, 60);
    Afficher = button(nullptr, "Afficher", "Afficher/Mémoriser", 416, 360, 216, 30);
    ResetPosi = button(nullptr, "ResetPosi", "Reset position", 416, 396, 216);

    connect(Afficher, &QPushButton::clicked, this, &TutCreator::Afficher_Click);
    connect(Charger, &QPushButton::clicked, this, &TutCreator::Charger_Click);
    connect(NextRecord, &QPushButton::clicked, this, &TutCreator::NextRecord_Click);
    connect(PrevRecord, &QPushButton::clicked, this, &TutCreator::PrevRecord_Click);
    connect(Copy, &QPushButton::clicked, this, &TutCreator::Copy_Click);
    connect(Paste, &QPushButton::clicked, this, &TutCreator::Paste_Click);
    connect(PasteDimOnly, &QPushButton::clicked, this, &TutCreator::PasteDimOnly_Click);
    connect(Insert, &QPushButton::clicked, this, &TutCreator::Insert_Click);
    connect(Delete, &QPushButton::clicked, this, &TutCreator::Delete_Click);
    connect(Affich_1, &QPushButton::clicked, this, &TutCreator::Affich_1_Click);
    connect(Affich_2, &QPushButton::clicked, this, &TutCreator::Affich_2_Click);
    connect(ResetPosi, &QPushButton::clicked, this, &TutCreator::ResetPosi_Click);
    connect(Save, &QPushButton::clicked, this, &TutCreator::Save_Click);
    connect(DefaultBut, &QPushButton::clicked, this, &TutCreator::DefaultBut_Click);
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
