// The editor's step panel: the event pickers and the step's fields, filled from the step and stored back into it.
#include "tutorial/tutorial_creator_form.h"

#include "core/call_trace.h"
#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/number_text.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/rich_text.h"
#include "sheet/description.h"
#include "sheet/rtf_scaling.h"
#include "tutorial/tutorial_box.h"
#include "tutorial/tutorial_box_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace pf {

namespace {

// Turns a step into window fields and back. GetEventCodes fills the pickers, CopyTutToWindow shows
// a step and remembers it in shown_, and CopyWindowToTut builds a complete step from the fields
// and puts it in the table only when none is refused. Comparing with shown_ lets values that the
// controls cannot express go back unchanged. CurrentStep turns RecordNum into an index that the
// work table holds, and the commands call it before they touch a step.
int16_t Leading(const QString& text) { return ToInt16(ReadTypedNumber(text)); }
// Rounds to the nearest whole number, halves to the even one by default: 2.5 gives 2 and 3.5 gives
// 4.
int16_t Whole(const QString& text) { return ToInt16(std::nearbyint(ReadTypedNumber(text.trimmed()))); }

// A check box of three states shows 0, 1 and 2; other values of a hand-edited
// file show as checked and stay as they were unless the box is changed.
Qt::CheckState StateOf(int16_t value) {
    // Mapped by hand because Qt numbers its states differently: there 1 is partially checked and 2
    // is checked.
    return value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked;
}
int16_t ValueOf(const QCheckBox* box, int16_t shown) {
    const Qt::CheckState state = box->checkState();
    // A stored 5 shows as checked and comes back as 5 if the box still is; unchecking it gives 0,
    // and the third state gives 2.
    if (state == StateOf(shown)) return shown;
    return state == Qt::Unchecked ? 0 : state == Qt::Checked ? 1 : 2;
}

QString Decimal(int v) { return QString::number(v); }

}  // namespace

void TutCreator::AddSorted(QComboBox* picker, const QString& item) {
    // Equal items are passed over, so a duplicate lands after the earlier one; case does not
    // count.
    int at = 0;
    while (at < picker->count() && QString::compare(picker->itemText(at), item, Qt::CaseInsensitive) <= 0) ++at;
    picker->insertItem(at, item);
}

void TutCreator::GetEventCodes() {
    ProcTrace trace("GetEventCodes");
    int faulty = 0;
    const QString path = ProgramFolder() + "/TutCodes.txt";
    // A positive faulty is the number of the unreadable line, zero means the list was not found.
    // Either way the editor opens with the entries codes_ holds.
    if (!ReadTutCodes(path, codes_, faulty))
        MsgBox(faulty > 0 ? U("La ligne %1 de la liste des événements est illisible : ").arg(faulty) + path
                          : U("La liste des événements est introuvable : ") + path,
               vbOKOnly | vbExclamation, "Tutorial");
    for (const TutCodeEntry& entry : codes_) {
        const QString item = TutCodeItem(entry.description, entry.code, entry.subCode);
        // The four pickers get the same items, which is why GetCodeString needs to search only
        // Allow1Sel.
        for (QComboBox* p : {Allow1Sel, Allow2Sel, WaitForSel1, WaitForSel2}) AddSorted(p, item);
    }
    for (const TutNextStepItem& fixed : TutNextStepItems())
        AddSorted(NextStepInfo, TutCodeItem(U(fixed.description), fixed.value, 0));
}

QString TutCreator::GetCodeString(int16_t code, int16_t subCode) const {
    for (int i = 0; i < Allow1Sel->count(); ++i) {
        const QString item = Allow1Sel->itemText(i);
        // The codes are read back out of the item's text, so TutCodeItem and the two GetSelected
        // functions must agree on its format. With duplicates the first item wins.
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
    // Compared as doubles before the cast: 70000 is refused here instead of wrapping round to a
    // valid step. The number is already rounded, so "01" gives 1 and "2.6" gives 3. On false n is
    // left untouched.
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
    // s is a reference, so showing a step sets both widths in the table itself; the window has no
    // control for them.
    s.Line1Width = 2;
    s.Line2Width = 2;
    // CopyWindowToTut later compares the fields with this copy to tell what the user changed.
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
    // Position 3 checks LowLeft, at index 2. Any other value than 1 to 5 leaves the buttons as the
    // previous step had them, and CopyWindowToTut then keeps the stored value unless one is
    // clicked.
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
    // The item is used only for values outside 1 to 499 and not above 10000. Step 42 therefore
    // shows as " 42" even if an item carries the code 42.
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
    // Both outputs are written before the check. The caller passes fields of its own working copy
    // and drops that copy when the result is false.
    code = GetSelectedCode(text);
    sub = GetSelectedSubCode(text);
    // An unchanged pair passes even if the list lacks it, so a step with an unknown event can
    // still be edited; only a new pair has to be in codes_.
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
    // Works on a copy, so a refused event or number, however late it is found, leaves the step in
    // the table untouched.
    TutorialStep s = TutTables().gTutSteps[size_t(n)];
    // The values shown are those of the step unless it changed since (a paste, a drag).
    const TutorialStep& shown = shown_;
    // A number beyond the 16-bit range, such as 40000 in GBLarg, ends in RunTimeError and refuses
    // the whole step.
    try {
        if (!PairFromPicker(Allow1Sel, shown.Allow1Code, shown.Allow1SubCode, s.Allow1Code, s.Allow1SubCode) ||
            !PairFromPicker(Allow2Sel, shown.Allow2Code, shown.Allow2SubCode, s.Allow2Code, s.Allow2SubCode))
            return false;
        int left = s.BoxLeft, top = s.BoxTop;
        // The box's present place replaces the stored one only when TutBoxPlace can give it;
        // otherwise the step keeps its own.
        if (TutBoxPlace(left, top)) {
            s.BoxLeft = int16_t(left);
            s.BoxTop = int16_t(top);
        }
        s.GBLarg = Leading(GBLarg->text());
        s.GBHaut = Leading(GBHaut->text());
        // A Position outside 1 to 5 has no button, so it is replaced only after the user has
        // clicked one.
        if (positionTouched_ || (s.Position >= 1 && s.Position <= 5))
            s.Position = UpLeft->isChecked() ? 1 : UpRight->isChecked() ? 2 : LowLeft->isChecked() ? 3
                         : LowRight->isChecked() ? 4 : 5;
        // The text is read back from the tutorial box only after an edit; otherwise the step keeps
        // the text it has.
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
        // A typed 1 to 99 is taken as a step number directly. Anything else, such as " 250" or a
        // list item, is read by GetSelectedCode from the untrimmed text.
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
    // Reset only once nothing can be refused any more, so after a failed store the edited text is
    // still taken at the next try.
    if (gDescChanged == 1) MarkDescriptionUnchanged();
    TutTables().gTutSteps[size_t(n)] = s;
    // The stored values become the new basis for comparison, as if the step had just been loaded.
    shown_ = s;
    positionTouched_ = false;
    return true;
}

}  // namespace pf
