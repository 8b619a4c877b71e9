#include "sheet/description.h"

#include "core/views.h"
#include "sheet/sheet_view.h"
#include "workarea/work_area_redisplay.h"
#include "core/call_trace.h"
#include "core/edit_state.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "workarea/work_area_state.h"
#include "editor/editor_state.h"
#include "model/drill_store.h"
#include "model/practice_tables.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/rich_text.h"
#include "sheet/sheet_fields.h"
#include "sheet/sheet_text_boxes.h"
#include "sheet/text_format_panel.h"
#include "sheet/text_target.h"
#include "tutorial/tutorial_player.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pf {

int16_t gDescChanged = 0;

namespace {

RichTextBox* Description() { return View<SheetView>().Description(); }
QWidget* RuledBox() { return View<SheetView>().Field(kRowFreeText); }

bool ReviewOrCollection() {
    return gEditState == C_ModeImport || gPractImportReview != 0 || gCollectInfoShown != 0;
}

QClipboard* Clipboard() { return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr; }

void SetDescLineCaption(bool linesOnly) {
    MainWindow().SetMenuCaption(WindowMenu::DescLine, DescLineCaption(linesOnly, gLanguage, QString()));
}

void ShowField(int16_t field, int16_t shown) {
    gFieldInts[gCurrentSlot][field][kBoxVisible] = shown;
    gFieldInts[gCurrentSlot][field][kBoxEnabled] = shown;
}

void LockRuledBox(bool locked) {
    QWidget* box = RuledBox();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) memo->setReadOnly(locked);
    else if (auto* line = qobject_cast<QLineEdit*>(box)) line->setReadOnly(locked);
}

void SetRuledBoxText(const QString& text) {
    QWidget* box = RuledBox();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) memo->setPlainText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(text);
}

bool BackToNormalForm() {
    const QString question =
        gLanguage == 1
            ? QString::fromUtf8("Voulez-vous retirer les lignes de la section Description et la remettre en mode normale ?")
            : QString("Do you want to remove the lines from the Description section and put it back into normal mode ?");
    if (MsgBox(question, vbOKCancel | vbInformation) != vbOK) return false;
    ShowField(kRowDescription, -1);
    ShowField(kRowFreeText, 0);
    MarkSheetTyped();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    LockRuledBox(true);
    SetDescLineCaption(false);
    return true;
}

bool ConfirmLinesOnly() {
    const QString question =
        gLanguage == 1
            ? QString::fromUtf8("Cette action va remplacer le contenu de la section Description "
                                "par des lignes horizontales. Aucun texte ne peut être ajouté à cette section en mode ligne. "
                                "Lorsque imprimé ces lignes pourront servir pour écrire du texte manuellement. ") +
                  QChar(13) +
                  QString::fromUtf8("Vous serez en mesure, si vous le désirez, de remettre la section Description "
                                    "en mode normal de la même façon.")
            : QString("The action will replace the content of the Description area by horizontal lines. "
                      "No text can be added while the section is in this mode."
                      "When printed these lines can be used to manually write text in the section.") +
                  QChar(13) + "You will be able to put the Description section in normal mode using the same menu option.";
    return MsgBox(question, vbOKCancel | vbInformation) == vbOK;
}

int16_t AskFirstSpacing() {
    const QString prompt =
        gLanguage == 1
            ? QString::fromUtf8("Entrez une valeur pour la distance désirée entre les lignes (un chiffre entre 10 et 30).")
            : QString("Enter a value for the distance between the lines (a number between 10 and 30).");
    const QString answer = InputBox(prompt, " ", "14");
    return answer.isEmpty() ? kLeastLineSpacing : ReadSpacingAnswer(answer);
}

// The ruled box takes the description's place, in a plain black font whose
// size is the distance between the lines.
void BuildRuledBox(int16_t spacing) {
    const auto& description = gFieldInts[gCurrentSlot][kRowDescription];
    auto& ruled = gFieldInts[gCurrentSlot][kRowFreeText];
    for (int column : {kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, kBoxMultiLine}) ruled[column] = description[column];
    for (int column = kTextBold; column <= kTextBlue; ++column) ruled[column] = 0;
    ruled[kBoxBorderStyle] = 0;
    ruled[kBoxFontSize] = spacing;
    gFieldStrs[gCurrentSlot][kRowFreeText][kBoxFontName] = "Courier new";
    gFieldStrs[gCurrentSlot][kRowFreeText][kFieldText] = LinesOnlyText();
    ShowField(kRowFreeText, -1);
}

void ToLinesOnlyForm() {
    if (!ConfirmLinesOnly()) return;
    const int16_t spacing = AskFirstSpacing();
    ShowField(kRowDescription, 0);
    if (RichTextBox* box = Description()) {
        box->hide();
        box->setEnabled(false);
    }
    BuildRuledBox(spacing);
    SetTextBack(RuledBox(), kInactiveTextBack);
    SetRuledBoxText(LinesOnlyText());
    LockRuledBox(true);
    MarkSheetTyped();
    RedisplayWorkArea(SheetRefill::FieldsOnly(), DrillBoxAfter::Shown, RinkSurface::Kept);
    SetDescLineCaption(true);
}

}  // namespace

QString LinesOnlyText() {
    const QString line = QString(50, '_');
    const QString four = line + line + line + line;
    const QString eight = four + four;
    return eight + eight;
}

void RTFModified() {
    gDescChanged = 1;
    if (gEditState == c_ModePractice) gPracticeChanged = 1;
    else if (gEditState != C_ModeImport) gSlotModified[gCurrentSlot] = 1;
}

void RTF1_GotFocus() {
    ProcTrace trace("RTF1_GotFocus");
    GuardedStep([] {
        if (ReviewOrCollection() || gDescTrackChanges == 0) return;
        if (!CheckTutOK(82, 0)) {
            FocusWhenVisible(View<SheetView>().Sheet());
            return;
        }
        CheckTextBoxExit();
        const auto activate = [] {
            SetTextBack(Description(), kActiveTextBack);
            gTextTarget = kDescriptionTarget;
        };
        switch (gEditState) {
        case 0: break;
        case c_ModeDrawing: Beep(); break;
        case c_ModePractice: activate(); break;
        default:
            MainWindow().AreaSetupMode(c_ModeIdle);
            activate();
            break;
        }
        if (gTextTarget != 0) ShowTextConfigStuff();
        if (gDebugMode != 0) AddSheetDebugLine();
    });
}

void RTF1_Change() {
    ProcTrace trace("RTF1_Change");
    if (gDescTrackChanges != 0) RTF1_KeyPress(0);
}

void RTF1_KeyPress(int16_t KeyAscii) {
    ProcTrace trace("RTF1_KeyPress");
    GuardedStep([&] {
        RichTextBox* box = Description();
        if (box && box->Locked()) return;
        if (KeyAscii == 27) {
            FocusWhenVisible(View<SheetView>().Sheet());
            RinkBox_MouseDown(1, 2, 0, 0, 0);
            return;
        }
        RTFModified();
    });
}

void RTF1_MouseDown(int16_t Button, int16_t, float, float) {
    if (!CheckTutOK(82, 0)) {
        if (QWidget* sheet = View<SheetView>().Sheet()) sheet->setFocus();
        return;
    }
    if (gEditState == C_ModeImport || gPractImportReview != 0 || Button != 2) return;
    MainWindow().ShowPopUpMenu(PopUpMenu::Description);
}

void RTF1_SelChange() {
    ProcTrace trace("RTF1_SelChange");
    if (!CheckTutOK(82, 0)) {
        FocusWhenVisible(View<SheetView>().Sheet());
        return;
    }
    if (gEditState != C_ModeImport && gPractImportReview == 0 && gTextTarget != 0) ShowTextConfigStuff();
}

void mnuRTFUndo_Click() {
    if (RichTextBox* box = Description()) box->undo();
    RTFModified();
}

// Copying changes nothing, so it marks nothing.
void mnuRTFCopy_Click() {
    ProcTrace trace("mnuRTFCopy_Click");
    RichTextBox* box = Description();
    if (box && Clipboard()) Clipboard()->setText(box->SelText());
}

void mnuRTFCut_Click() {
    ProcTrace trace("mnuRTFCut_Click");
    if (RichTextBox* box = Description()) {
        if (Clipboard()) Clipboard()->setText(box->SelText());
        box->SetSelText(QString());
    }
    RTFModified();
}

void mnuRTFPaste_Click() {
    ProcTrace trace("mnuRTFPaste_Click");
    RichTextBox* box = Description();
    if (box && Clipboard()) box->SetSelText(Clipboard()->text());
    RTFModified();
}

void mnuRtfDelete_Click() {
    ProcTrace trace("mnuRtfDelete_Click");
    if (RichTextBox* box = Description()) box->SetSelText(QString());
    RTFModified();
}

void mnuRTFFont_Click() {
    ProcTrace trace("mnuRTFFont_Click");
    const int16_t keptState = gEditState;
    RichTextBox* box = Description();
    if (!box) return;
    FontChoice choice;
    choice.minSize = 6;
    choice.maxSize = 40;
    choice.bold = box->SelBold();
    choice.italic = box->SelItalic();
    choice.underline = box->SelUnderline();
    choice.strikeThru = box->SelStrikeThru();
    choice.name = box->SelFontName();
    choice.size = box->SelFontSize();
    choice.color = box->SelColor();
    // A cancel changes nothing.
    if (!ChooseTextFont(choice)) return;
    box->SetSelBold(*choice.bold);
    box->SetSelItalic(*choice.italic);
    box->SetSelUnderline(*choice.underline);
    box->SetSelStrikeThru(*choice.strikeThru);
    if (!choice.name->isEmpty()) box->SetSelFontName(*choice.name);
    box->SetSelFontSize(*choice.size == 0 ? 8 : *choice.size);
    box->SetSelColor(*choice.color);
    GuardedStep([] { RTFModified(); });
    gEditState = keptState;
}

void mnuDescLine_Click() {
    ProcTrace trace("mnuDescLine_Click");
    if (!CheckTutOK(24, 0)) return;
    if (gZoomedIn != 0) ZoomInOutRink(RinkZoom::Out, true);
    QWidget* ruled = RuledBox();
    if (ruled && !ruled->isHidden()) {
        BackToNormalForm();
        return;
    }
    RichTextBox* box = Description();
    if (!box || box->isHidden()) {
        Beep();
        return;
    }
    ToLinesOnlyForm();
}

}  // namespace pf
