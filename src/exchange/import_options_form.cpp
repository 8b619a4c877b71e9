/*
 * Asks in a modal dialog how imported drills are to be shown or saved, and hands the answer back
 * as a DrillImportOption. The constructor builds the window in French and Form_Activate puts
 * English over it. Choosing automatic saving opens the bank list, and picking a bank there changes
 * the program's current bank at once. Label5 does double duty: its being shown marks the current
 * bank as a collection, and Importer_Click refuses the import on that. The answer stays in option_
 * until ShowImportDrillOptions reads it after the dialog closes.
 */
#include "exchange/import_options_form.h"

#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "platform/window_support.h"
#include "core/call_trace.h"
#include "core/language.h"
#include "core/views.h"
#include "exchange/import_windows.h"
#include "model/bank_tables.h"
#include "platform/beep.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace pf {

ImportDrill::ImportDrill(QWidget* owner) : QDialog(owner) {
    setObjectName("ImportDrill");
    SetBorder(*this, Border::ToolWindowNoControlBox);
    setFixedSize(TwipsToPixels(6600), TwipsToPixels(6090));
    setFont(WindowsFont("MS Sans Serif", 8.25));
    setWindowTitle("Importation d'exercices");
    Label1 = MakeLabel(this, "Label1", QRect(12, 8, 416, 24), "Options d'importation d'exercices");
    Label1->setFont(WindowsFont("MS Sans Serif", 13.5, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = MakeLabel(this, "Label2", QRect(12, 36, 416, 18),
                       QString::fromUtf8("- Choisissez les options désirées puis cliquez sur IMPORTER"));
    Label3 = MakeLabel(this, "Label3", QRect(12, 56, 416, 48),
                       QString::fromUtf8("- Si vous choisissez d'afficher les exercices durant l'importation, vous aurez la "
                                         "possibilité d'en modifier les catégories et le titre pour corriger les "
                                         "conflits avec les exercices déjà en banques."));
    Label3->setWordWrap(true);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(12, 106, 416, 112);
    // The face the program draws with is wider than the designed one: the
    // longest choice fits its line at this size.
    Frame1->setFont(WindowsFont("MS Sans Serif", 8.25));
    // Radio buttons exclude one another within one parent, so the display choices in Frame1 and
    // the overwrite choices in Frame2 are two independent groups, each with its own default.
    Option1 = MakeOption(Frame1, "Option1", QRect(8, 10, 400, 30));
    Option2 = MakeOption(Frame1, "Option2", QRect(8, 42, 400, 30));
    Option3 = MakeOption(Frame1, "Option3", QRect(8, 74, 400, 30));
    Option1->setText(QString::fromUtf8("Afficher chaque exercice importé pour enregistrement manuel."));
    Option2->setText(QString::fromUtf8("Afficher l'exercice seulement lorsqu'il y a conflit avec un exercice existant"));
    Option3->setText(QString::fromUtf8("Enregistrer les exercices automatiquement dans la banque d'exercices."));
    Option1->setChecked(true);
    Frame2 = new QGroupBox(QString::fromUtf8("Enregistrement automatique des exercices."), this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(12, 222, 416, 120);
    Option4 = MakeOption(Frame2, "Option4", QRect(8, 20, 400, 22));
    Option5 = MakeOption(Frame2, "Option5", QRect(8, 44, 400, 22));
    Option4->setText(QString::fromUtf8("Ne jamais écraser un exercice utilisant le même titre et catégories."));
    Option5->setText(QString::fromUtf8("Ecraser exercice utilisant le même titre et catégories."));
    Option4->setChecked(true);
    Label4 = MakeLabel(Frame2, "Label4", QRect(8, 72, 180, 20), QString::fromUtf8("Banque d'exercice à utiliser =>"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setFont(WindowsFont("Arial", 9.75));
    DatabaseName = MakeDropDownList(Frame2, "DatabaseName", QRect(192, 70, 214, 24));
    Label5 = MakeLabel(Frame2, "Label5", QRect(8, 96, 400, 20));
    // A label does not paint its own background by default; without this the white set in the
    // palette would not show.
    Label5->setAutoFillBackground(true);
    QPalette white = Label5->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, WindowsColour(0x40C0));
    Label5->setPalette(white);
    Importer = MakeButton(this, "Importer", QRect(100, 352, 110, 44), "IMPORTER");
    Importer->setFont(WindowsFont("MS Sans Serif", 9.75, true));
    Importer->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Importer->setDefault(true);
    Annuler = MakeButton(this, "Annuler", QRect(240, 358, 100, 32), "Annuler");
    SetCancelButton(*this, Annuler);
    // The clicked signal comes from the user and not from setChecked, so the defaults set above
    // run no handler.
    for (QRadioButton* option : {Option1, Option2})
        connect(option, &QRadioButton::clicked, this, [this] { OptionDisplay_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    // Likewise, activated is sent only for a choice by the user; filling the list or setting its
    // index in code does not reach DatabaseName_Click.
    connect(DatabaseName, &QComboBox::activated, this, [this](int) { DatabaseName_Click(); });
    connect(Importer, &QPushButton::clicked, this, [this] { Importer_Click(); });
    connect(Annuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    // Brings the bank controls into line with Option1, the default, which needs no bank.
    HideDBStuff();
    Form_Activate();
}

// Any language other than 2 keeps the constructor's French texts. Label5 is not handled here
// because DatabaseName_Click chooses its wording each time it is shown.
void ImportDrill::Form_Activate() {
    if (gLanguage == 2) {
        setWindowTitle("Drill Import");
        Label1->setText("Drill Import Options");
        Label2->setText("Select from the options below and click on IMPORT");
        Label3->setText("If you select to display the drills while importing, you will have the opportunity to "
                        "change the categories and title to resolve conflicts that may occur with drills already "
                        "stored in your database.");
        Option1->setText("Display every drill imported. Drills will be saved manually.");
        Option2->setText("Display drill only when there is a conflict with an existing drill.");
        Option3->setText("Save drills automatically in selected drill bank.");
        Frame2->setTitle("Saving drills automatically");
        Option4->setText("Never overwrite a drill using the same title and categories.");
        Option5->setText("Overwrite drills that are using the same title and categories.");
        Label4->setText("Select drill bank to use =>");
        Importer->setText("IMPORT");
        Annuler->setText("Cancel");
    }
    // The overwrite choices apply only to automatic saving, so they stay disabled until Option3 is
    // clicked. Option4 remains checked meanwhile.
    Frame2->setEnabled(false);
}

// Hiding Label5 also withdraws the mark that the bank is a collection; going back to Option3 sets
// it afresh through ShowDBStuff.
void ImportDrill::HideDBStuff() {
    DatabaseName->hide();
    Label4->hide();
    Label5->hide();
}

void ImportDrill::ShowDBStuff() {
    DatabaseName->clear();
    QStringList names;
    // Banks are numbered from 1, and those without a name are left out of the list.
    for (int b = 1; b <= gDBCount; ++b)
        if (!BankName(b).isEmpty()) names << BankName(b);
    // After sorting, a position in the list is no longer a bank number: with bank 1 "Zone" and
    // bank 2 "Attack", index 0 is bank 2. DatabaseName_Click therefore looks the bank up by name.
    names.sort(Qt::CaseInsensitive);
    DatabaseName->addItems(names);
    // indexOf gives -1 when the current bank is not listed; the first entry is then selected
    // instead.
    DatabaseName->setCurrentIndex(std::max(0, int(names.indexOf(BankName(gCurrentBank)))));
    DatabaseName->show();
    Label4->show();
    // Called by hand because setting the index does not send activated. It makes the selected bank
    // current and decides whether Label5 is shown.
    DatabaseName_Click();
}

void ImportDrill::OptionDisplay_Click() {
    Frame2->setEnabled(false);
    HideDBStuff();
}

void ImportDrill::Option3_Click() {
    Frame2->setEnabled(true);
    ShowDBStuff();
}

void ImportDrill::DatabaseName_Click() {
    ProcTrace trace("ImportDrill_DatabaseName_Click");
    const QString chosen = DatabaseName->currentText();
    for (int b = 1; b <= gDBCount; ++b) {
        // If two banks share a name, the one with the lower number is taken.
        if (BankName(b) != chosen) continue;
        MakeBankCurrent(int16_t(b));
        break;
    }
    // Tests the bank that is current after the loop rather than the chosen text, since that is the
    // bank Importer_Click works with.
    if (IsDrillCollection(gCurrentBank)) {
        Label5->setText(Tr("Vous ne pouvez modifier le contenu d'une collection d'exercices.",
                           "You can't modify the content of a drill collection."));
        Label5->show();
        Beep();
    } else {
        Label5->clear();
        // Must be hidden and not just emptied, because Importer_Click looks at its visibility and
        // not its text.
        Label5->hide();
    }
}

void ImportDrill::Importer_Click() {
    ProcTrace trace("ImportDrill_Importer_Click");
    // The first two tests cover the display choices, so the overwrite choice counts only when
    // Option3 is checked. With Option3 and Option4 checked, the result is kImportNeverOverwrite.
    option_ = Option1->isChecked()   ? kImportShowEach
              : Option2->isChecked() ? kImportShowConflicts
              : Option4->isChecked() ? kImportNeverOverwrite
                                     : kImportOverwrite;
    // isVisibleTo asks whether the label would show within this dialog, so the answer depends on
    // the hide and show calls made here and not on whether the dialog itself is on screen.
    if (Option3->isChecked() && Label5->isVisibleTo(this)) {
        MsgBox(Tr(QString::fromUtf8("Vous ne pouvez pas ajouter d'exercices à une collection d'exercices. "
                                    "Importation annulé!"),
                  "You can't add drills to a drill collection. Import cancelled!"),
               vbInformation, Tr(QString::fromUtf8("Importation annulé"), "Import cancelled"));
        // Replaces the option worked out above, so the caller sees a refused import just as it
        // sees a cancelled one.
        option_ = kImportCancelled;
    } else if (Option3->isChecked()) {
        // The main window's bank selector follows, so the saves go into that bank.
        if (gBankListText != BankName(gCurrentBank)) {
            ShowBankInList(BankName(gCurrentBank));
            ChangeDefaultDB();
        }
    }
    // Also reached after a refusal, so an accepted dialog does not by itself mean an import;
    // Option() has to be read.
    accept();
}

void ImportDrill::Annuler_Click() {
    option_ = kImportCancelled;
    reject();
}

// The dialog lives on the stack and outlasts ExecModal, so its option can still be read. The
// result of ExecModal is not needed, as cancelling is itself one of the options.
DrillImportOption ShowImportDrillOptions() {
    ProcTrace trace("ShowImportDrillOptions");
    ImportDrill dialog(MainWindowWidget());
    ExecModal(dialog);
    return dialog.Option();
}

}  // namespace pf
