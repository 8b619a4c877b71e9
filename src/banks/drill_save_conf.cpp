/*
 * Asks whether a drill may be filed into a bank and reports the answer; nothing is saved here.
 * DrillSaveConf builds the form for one slot and runs it modally until accept() or reject() ends
 * it. The first activation fills the texts and the bank list, then UpdateDrillExist compares the
 * slot's categories and title with the current bank and sets the status line, the new-category
 * marks and the Save button. Choosing another bank makes it current and repeats that comparison;
 * nothing here puts the earlier bank back on Cancel.
 */
#include "banks/drill_save_conf.h"

#include "app/help_links.h"
#include "banks/bank_catalogue.h"
#include "banks/drill_identity.h"
#include "banks/drill_list_rows.h"
#include "banks/drill_opening.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/main_window_state.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace pf {

namespace {
constexpr uint32_t kStatusCollection = 0x000040C0;
// The bytes run blue, green, red from the high end: 0x0002D0EE has blue 02, green D0 and red EE,
// which gives the yellow.
constexpr uint32_t kStatusOverwrite = 0x0002D0EE;
// The overwrite question's yellow reads only on a dark band, not on the line's white.
constexpr uint32_t kStatusOverwriteBack = 0x00403020;
}  // namespace

DrillSaveConfForm::DrillSaveConfForm(QWidget* owner, int16_t slot) : FormWindow(owner), slot_(slot) {
    setObjectName("DrillSaveConf");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    // The height is given in twips, 15 to a pixel; the whole-number division makes it 243 pixels.
    setFixedSize(420, 3650 / 15);
    Label2 = MakeLabel(this, "Label2", QRect(8, 8, 404, 38));
    Label2->setAutoFillBackground(true);
    Label2->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    DatabaseName = MakeDropDownList(this, "DatabaseName", QRect(8, 54, 200, 22));
    Label3 = MakeLabel(this, "Label3", QRect(214, 57, 190, 18));
    // Index 0 of these arrays stays null, so loops over them must start at 1. The two rows lie at
    // 88 and 118 pixels.
    for (int k = 1; k <= 2; ++k) {
        const int top = 58 + 30 * k;
        Label1[k] = MakeLabel(this, QString("Label1(%1)").arg(k), QRect(8, top + 2, 90, 18));
        Text1[k] = MakeReadOnlyBox(this, QString("Text1(%1)").arg(k), QRect(100, top, 180, 22));
        NewCatLabel[k] = MakeLabel(this, QString("NewCatLabel(%1)").arg(k), QRect(286, top + 2, 126, 18));
        NewCatLabel[k]->setAlignment(Qt::AlignCenter);
        NewCatLabel[k]->setAutoFillBackground(true);
        QPalette mark = NewCatLabel[k]->palette();
        mark.setColor(QPalette::WindowText, WindowsColour(0x000000C0));
        mark.setColor(QPalette::Window, WindowsColour(0x00E0E0E0));
        NewCatLabel[k]->setPalette(mark);
        NewCatLabel[k]->hide();
    }
    Title = MakeLabel(this, "Title", QRect(8, 150, 90, 18));
    Text2 = MakeReadOnlyBox(this, "Text2", QRect(100, 148, 312, 22));
    for (QLineEdit* box : {Text1[1], Text1[2], Text2}) {
        QPalette grey = box->palette();
        grey.setColor(QPalette::Base, WindowsColour(0x00E7E8E9));
        box->setPalette(grey);
    }
    Command1 = MakeButton(this, "Command1", QRect(104, 192, 100, 30));
    Command1->setFont(WindowsFont("MS Sans Serif", 8.25, true));
    Command1->setDefault(true);
    Command2 = MakeButton(this, "Command2", QRect(216, 192, 100, 30));
    // The activated signal reports a choice made by the user, not setCurrentIndex from code, so
    // Form_Activate has to call DatabaseName_Click itself.
    connect(DatabaseName, &QComboBox::activated, this, [this] { Trapped([&] { DatabaseName_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void DrillSaveConfForm::Form_Activate() {
    ProcTrace trace("DrillSaveConf_Form_Activate");
    if (activated_) return;  // activated once
    activated_ = true;
    DatabaseName->show();
    Label3->show();
    ShowInBox(Text1[1], gFieldStrs[slot_][kRowCategory1][kFieldText]);
    ShowInBox(Text1[2], gFieldStrs[slot_][kRowCategory2][kFieldText]);
    ShowInBox(Text2, gFieldStrs[slot_][kRowTitle][kFieldText]);
    setWindowTitle(Tr("Enregistrer un exercice", "Save a Drill"));
    Label3->setText(Tr("<-- Banque d'exercices", "<-- Drill bank"));
    Label1[1]->setText(Tr("Catégorie #1", "Category #1"));
    Label1[2]->setText(Tr("Catégorie #2", "Category #2"));
    Title->setText(Tr("Titre", "Title"));
    for (int k = 1; k <= 2; ++k) {
        NewCatLabel[k]->setWordWrap(false);
        NewCatLabel[k]->setText(Tr("<- Nouvelle catégorie", "<- New category"));
        FitCaption(*NewCatLabel[k], NewCatLabel[k]->text());
    }
    Command1->setText(Tr("Enregistrer", "Save"));
    Command2->setText(Tr("Annuler", "Cancel"));
    QStringList names = BankNames();
    SortAsListBox(names);
    {
        const QSignalBlocker quiet(DatabaseName);
        DatabaseName->clear();
        DatabaseName->addItems(names);
        // Adding items to an empty combo box selects the first one. Going back to -1 keeps the box
        // from naming a bank that is not the current one.
        DatabaseName->setCurrentIndex(-1);
    }
    // The name must match whole and in the same case; a current bank without a name counts as not
    // found.
    const int entry = BankName(gCurrentBank).isEmpty()
                          ? -1
                          : DatabaseName->findText(BankName(gCurrentBank), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (entry >= 0) {
        DatabaseName->setCurrentIndex(entry);
        Trapped([&] { DatabaseName_Click(); });
    }
    // Also runs when the current bank is not in the list, so that the status line and the Save
    // button are set in that case too.
    UpdateDrillExist(slot_);
}

void DrillSaveConfForm::DatabaseName_Click() {
    int16_t bank = 0;
    // Bank numbers start at 1. The search stops at the first bank of that name, and a name that no
    // bank has leaves the current bank as it is.
    for (int b = 1; b <= gDBCount && bank == 0; ++b)
        if (BankName(b) == DatabaseName->currentText()) bank = int16_t(b);
    if (bank == 0) return;
    MakeBankCurrent(bank);
    UpdateDrillExist(slot_);
    // A disabled button cannot take the focus, so Cancel gets it when this bank refuses the save.
    if (Command1->isEnabled()) Command1->setFocus();
    else Command2->setFocus();
}

// The background colour shows only because the constructor turned on autoFillBackground for
// Label2.
void DrillSaveConfForm::SetStatus(uint32_t colour, const QString& text, uint32_t back) {
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::WindowText, WindowsColour(colour));
    palette.setColor(QPalette::Window, WindowsColour(back));
    Label2->setPalette(palette);
    Label2->setText(text);
}

void DrillSaveConfForm::UpdateDrillExist(int16_t ArrayNumber) {
    ProcTrace trace("UpdateDrillExist");
    // Hidden before the tests, because both refusals and the overwrite case leave without touching
    // the marks again.
    for (int k = 1; k <= 2; ++k) NewCatLabel[k]->hide();
    if (IsDrillCollection(gCurrentBank)) {
        SetStatus(kStatusCollection, Tr("Vous ne pouvez modifier le contenu d'une collection d'exercices.",
                                        "You can't modify the content of a drill collection."));
        Command1->setEnabled(false);
        SystemBeep();
        return;
    }
    if (!BankIndexWritable(gCurrentBank)) {
        SetStatus(kStatusCollection, Tr("Le catalogue de cette banque ne peut être utilisé : rien n'y est enregistré.",
                                        "The catalogue of this bank cannot be used: nothing is saved into it."));
        Command1->setEnabled(false);
        return;
    }
    int16_t row = 0, status = 0, n1 = 0, n2 = 0;
    // A row other than 0 means that the bank already holds a drill of this identity; status
    // matters only when row is 0.
    CheckDrillExist(gFieldStrs[ArrayNumber][kRowCategory1][kFieldText],
                    gFieldStrs[ArrayNumber][kRowCategory2][kFieldText], gFieldStrs[ArrayNumber][kRowTitle][kFieldText],
                    false, row, status, n1, n2);
    if (row != 0) {
        SetStatus(kStatusOverwrite,
                  Tr("Cet exercice existe déjà, voulez-vous enregistrer par-dessus ?",
                     "This drill already exists. Do you want to overwrite it ?"),
                  kStatusOverwriteBack);
    } else {
        SetStatus(0, Tr("Enregistrer cet exercice ?", "Save this drill ?"));
        // Status 2 marks both categories as new, status 1 only the second, and any other value
        // neither.
        NewCatLabel[1]->setVisible(status == 2);
        NewCatLabel[2]->setVisible(status == 2 || status == 1);
    }
    // Needed after a bank that refused the save: its check left the button disabled.
    Command1->setEnabled(true);
}

void DrillSaveConfForm::Command1_Click() {
    ProcTrace trace("DrillSaveConf_Command1_Click");
    Trapped([&] { accept(); });
}

void DrillSaveConfForm::Command2_Click() {
    ProcTrace trace("DrillSaveConf_Command2_Click");
    Trapped([&] { reject(); });
}

bool DrillSaveConf(int16_t slot) {
    ProcTrace trace("DrillSaveConf");
    DrillSaveConfForm window(MainWindowWidget(), slot);
    return ExecModal(window) == QDialog::Accepted;
}

}  // namespace pf
