/*
 * Runs the dialog that lists the saved practices and answers the number of the one chosen.
 * ShowPracticeList builds the window, adjusts its captions and shows it; showing it sorts by the
 * stored preference and fills the list. Each visible row ends in its practice number, so a click
 * is turned back into an index entry by reading the row text. Opening closes the dialog with the
 * number in choice_, while deletion keeps it open and changes the index, the file on disk and the
 * list in that order.
 */
#include "platform/file_writes.h"
#include "platform/fit_caption.h"
#include "practice/practice_list_window.h"

#include "platform/window_support.h"

#include "core/call_trace.h"
#include "core/error_report.h"
#include "core/language.h"
#include "core/main_window_services.h"
#include "core/main_window_state.h"
#include "core/run_time_error.h"
#include "model/number_text.h"
#include "model/practice_tables.h"
#include "model/preference_store.h"
#include "platform/dialogs.h"
#include "practice/practice_index.h"
#include "practice/practice_save_load.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace pf {

namespace {

// Points at the dialog on ShowPracticeList's stack, so it holds a value just while exec() runs and
// is null otherwise.
OuvrirPractList* gShownList = nullptr;

// The absolute value keeps the count from going negative: a title of 40 characters in a column of
// 35 gets 5 blanks, and the columns after it shift right.
QString Blanks(int n) { return QString(std::abs(n), ' '); }

QString DateTimeText(const PractListRow& row) { return row[3] + "  " + row[4]; }

// Converts at 15 twips to the pixel, dropping any remainder: 7035 gives 469 and 4920 gives 328.
int Twips(int twips) { return twips / 15; }

void ShowFace(QPushButton* button, bool highlighted) {
    // The pressed sort button shows the 3D highlight colour, the other the button face.
    QPalette p = button->palette();
    // Both colours are read from the application palette and not from the button, so an earlier
    // highlight never carries over into the next one.
    p.setColor(QPalette::Button, QApplication::palette().color(highlighted ? QPalette::Light : QPalette::Button));
    button->setPalette(p);
    button->setAutoFillBackground(true);
}

// The caption of the Ouvrir button is what tells delete mode from open mode. These two words must
// match the texts set in SetUpForDelete, or a click meant to delete would close the dialog as an
// opening.
bool DeleteCaption(const QString& caption) { return caption == "EFFACER" || caption == "DELETE"; }

}  // namespace

// Puts the sorted column first and the practice number last, so that plain text comparison orders
// the keys and the number can be read back from the end. The padding before the number keeps other
// text out of the last six characters: a date text of 20 characters is followed by 80 blanks.
QString PracticeListKey(int k, int16_t sortBy) {
    const PractListRow& row = PractListAt(k);
    const QString& title = row[1];
    const QString& drills = row[5];
    const QString dateTime = DateTimeText(row);
    const QString number = QString::number(k);
    if (sortBy == 1)
        return title + Blanks(35 - int(title.size())) + drills + Blanks(10 - int(drills.size())) + dateTime +
               Blanks(100 - int(dateTime.size())) + number;
    if (sortBy == 2)
        return dateTime + Blanks(35 - int(title.size())) + drills + Blanks(10 - int(drills.size())) + title +
               Blanks(100 - int(dateTime.size())) + number;
    return QString();
}

QString PracticeListRow(int k) {
    const PractListRow& row = PractListAt(k);
    const QString dateTime = DateTimeText(row);
    return row[1] + Blanks(35 - int(row[1].size())) + row[5] + Blanks(7 - int(row[5].size())) + dateTime +
           Blanks(100 - int(dateTime.size())) + QString::number(k);
}

// Six characters hold the largest int16_t, 32767, with a blank to spare. A row ending in "    12"
// gives "12" once the blanks are removed, and so 12.
int16_t PracticeNumberOfRow(const QString& row) {
    QString tail = row.right(6);
    tail.remove(' ');
    return ReadInt16(tail);
}

QList<int16_t> SortedPracticeNumbers(int16_t sortBy) {
    QStringList keys;
    for (int k = 1; k <= gPracticeCount; ++k) {
        const QString key = PracticeListKey(k, sortBy);
        // A sort value other than 1 or 2 gives empty keys, which are dropped here, so the result
        // is then an empty list.
        if (!key.isEmpty()) keys << key;
    }
    // The whole key is compared without regard to case, so practices of equal title are ordered by
    // the columns that follow it.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<int16_t> numbers;
    for (const QString& key : keys) numbers << PracticeNumberOfRow(key);
    return numbers;
}

OuvrirPractList::OuvrirPractList(QWidget* owner) : QDialog(owner) {
    setObjectName("OuvrirPractList");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(7035), Twips(4920));
    Label1 = new QLabel(this);
    Label1->setGeometry(8, 6, 450, 34);
    Label1->setWordWrap(true);
    Label1->setFont(QFont("Arial", 10));
    TitleBut = new QPushButton(this);
    TitleBut->setGeometry(8, 44, 240, 32);
    Command1 = new QPushButton(this);
    Command1->setGeometry(248, 44, 72, 32);
    DateBut = new QPushButton(this);
    DateBut->setGeometry(320, 44, 137, 32);
    PractList = new QListWidget(this);
    PractList->setGeometry(8, 76, 449, 190);
    PractList->setFont(QFont("Courier New", 8));
    List1 = new QListWidget(this);
    List1->hide();
    Ouvrir = new QPushButton(this);
    Ouvrir->setGeometry(8, 276, 150, 40);
    Ouvrir->setDefault(true);
    QFont bold = Ouvrir->font();
    bold.setBold(true);
    Ouvrir->setFont(bold);
    ExpVer3 = new QPushButton(this);
    ExpVer3->setGeometry(166, 276, 140, 40);
    ExpVer3->hide();
    CancelBut = new QPushButton(this);
    CancelBut->setGeometry(357, 276, 100, 40);
    SetCancelButton(*this, CancelBut);
    for (auto [name, w] : {std::pair{"Label1", static_cast<QWidget*>(Label1)}, {"TitleBut", TitleBut},
                           {"Command1", Command1}, {"DateBut", DateBut}, {"PractList", PractList},
                           {"List1", List1}, {"Ouvrir", Ouvrir}, {"ExpVer3", ExpVer3}, {"CancelBut", CancelBut}})
        w->setObjectName(name);
    connect(TitleBut, &QPushButton::clicked, this, [this] { TitleBut_Click(); });
    connect(DateBut, &QPushButton::clicked, this, [this] { DateBut_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(PractList, &QListWidget::itemClicked, this, [this] { PractList_Click(); });
    // Covers selection by keyboard. Clearing the list reports row -1, which must not enable the
    // buttons.
    connect(PractList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) PractList_Click();
    });
    connect(PractList, &QListWidget::itemDoubleClicked, this, [this] { PractList_DblClick(); });
    connect(Ouvrir, &QPushButton::clicked, this, [this] { Ouvrir_Click(); });
    connect(ExpVer3, &QPushButton::clicked, this, [this] { ExpVer3_Click(); });
    connect(CancelBut, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // Has to come last, since it writes captions into the controls created above.
    Form_Load();
}

void OuvrirPractList::Form_Load() {
    ProcTrace trace("OuvrirPractList.Form_Load");
    setWindowTitle(Tr("Ouvrir séance d'entraînement", "Open Practice"));
    CancelBut->setText(Tr("Annuler", "Cancel"));
    Label1->setText(Tr("Vous pouvez trier la liste par le Titre ou par la Date en cliquant sur l'entête de la colonne.",
                       "You can sort the list by Title or by Date by clicking on the column header."));
    TitleBut->setText(Tr("Titre de la séance", "Practice title"));
    Command1->setText(Tr("Nombre d'exercices", "Number of drills"));
    DateBut->setText(Tr("Date d'enregistrement\nAnnée/mois/jour", "Date last saved\nYear/Month/day"));
    Ouvrir->setText(Tr("Ouvrir", "OPEN"));
    for (QWidget* header : {static_cast<QWidget*>(TitleBut), static_cast<QWidget*>(Command1),
                            static_cast<QWidget*>(DateBut)})
        FitCaption(*header);
    Ouvrir->setEnabled(false);
}

// Must run after Form_Load, whose captions it replaces.
void OuvrirPractList::SetUpForDelete() {
    if (MainWindow().Window()) Ouvrir->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    setWindowTitle(Tr("EFFACER une séance d'entraînement", "Delete a practice"));
    Ouvrir->setText(Tr("EFFACER", "DELETE"));
    Label1->setText(Tr("Cliquez sur la séance que vous désirez effacer puis cliquez sur EFFACER.",
                       "Select the practice you want to delete then click on DELETE."));
}

void OuvrirPractList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// Any stored value other than 2 sorts by title. Going through the click handlers also colours the
// header buttons and fills the list.
void OuvrirPractList::Form_Activate() {
    ProcTrace trace("OuvrirPractList.Form_Activate");
    int16_t sortBy = 1;
    GetOnePref("PractListSortBy", sortBy, 1);
    if (sortBy == 2) DateBut_Click();
    else TitleBut_Click();
}

// The preference is saved before RefreshList because RefreshList takes the sort order from there
// and not from an argument.
void OuvrirPractList::SortBy(int16_t sortBy) {
    SaveOnePref("PractListSortBy", sortBy);
    ShowFace(TitleBut, sortBy == 1);
    ShowFace(DateBut, sortBy == 2);
    RefreshList();
    CancelBut->setFocus();
}

void OuvrirPractList::TitleBut_Click() { SortBy(1); }
void OuvrirPractList::DateBut_Click() { SortBy(2); }
void OuvrirPractList::Command1_Click() { CancelBut->setFocus(); }

void OuvrirPractList::RefreshList() {
    ProcTrace trace("OuvrirPractList.RefreshList");
    GuardedStep([&] {
        int16_t sortBy = 1;
        GetOnePref("PractListSortBy", sortBy, 1);
        List1->clear();
        PractList->clear();
        // The order is worked out once for both lists, so a given row of the hidden List1 and of
        // PractList stands for the same practice.
        const QList<int16_t> order = SortedPracticeNumbers(sortBy);
        for (int16_t k : order) List1->addItem(PracticeListKey(k, sortBy));
        for (int16_t k : order) PractList->addItem(PracticeListRow(k));
        PractList->setCurrentRow(-1);
        // No row is selected after a refill, so the buttons stay disabled until the next
        // selection.
        Ouvrir->setEnabled(false);
        ExpVer3->setEnabled(false);
    });
}

void OuvrirPractList::PractList_Click() {
    Ouvrir->setEnabled(true);
    ExpVer3->setEnabled(true);
}

void OuvrirPractList::PractList_DblClick() { Ouvrir_Click(); }

void OuvrirPractList::Ouvrir_Click() {
    ProcTrace trace("OuvrirPractList.Ouvrir_Click");
    GuardedStep([&] {
        QListWidgetItem* item = PractList->currentItem();
        if (!item || item->text().isEmpty()) return;
        choice_.practice = PracticeNumberOfRow(item->text());
        // Outside delete mode the chosen number is the whole answer: the dialog closes and the
        // caller does the work.
        if (!DeleteCaption(Ouvrir->text())) {
            accept();
            return;
        }
        const int16_t k = choice_.practice;
        // The number was parsed from text, so it is checked against the index before it is used as
        // a position.
        if (k < 1 || k > gPracticeCount) return;
        const QString question =
            PractListAt(k)[1] + kCr +
            Tr("Êtes-vous certain de vouloir effacer cette séance d'entraînement ?",
               "Are you sure that you want to delete this practice ?");
        if (MsgBox(question, vbOKCancel | vbQuestion, Tr("EFFACER - Confirmation", "DELETE - Confirm")) != vbOK)
            return;
        CancelBut->setText(Tr("Terminé", "Done"));
        Remove(k);
        // The dialog stays open for further deletions, and the number just removed now belongs to
        // the following entry or to none.
        choice_.practice = 0;
    });
}

// The index loses the entry before the file goes: a crash between the two
// leaves a stray file, never an entry without its file. An index that cannot
// be written keeps the entry, in memory as on disk.
void OuvrirPractList::Remove(int16_t k) {
    // The name and the row are copied first, because the shift below overwrites entry k.
    const QString file = PractListAt(k)[2];
    const PractListRow removed = PractListAt(k);
    // Closes the gap: with 5 practices and k = 2, entries 3 to 5 move to 2 to 4, entry 5 is
    // blanked and the count becomes 4.
    for (int j = k; j < gPracticeCount; ++j) PractListAt(j) = PractListAt(j + 1);
    PractListAt(gPracticeCount) = PractListRow{};
    --gPracticeCount;
    if (!GuardedStep([] { PractWriteFileInfo(); })) {
        ++gPracticeCount;
        // Reopens the gap from the top down, so that no entry is overwritten before it has been
        // copied: 4 goes to 5, 3 to 4, 2 to 3, then the removed row returns to 2.
        for (int j = gPracticeCount; j > k; --j) PractListAt(j) = PractListAt(j - 1);
        PractListAt(k) = removed;
        RefreshList();
        return;
    }
    GuardedStep([&] {
        const QString path = PracticeFilePath(file);
        // The name is checked first, so RemoveFile is not called for one that is no practice file
        // name. A failure is reported, but the entry stays out of the index.
        if (!IsPracticeFileName(file) || !RemoveFile(path))
            throw RunTimeError(53, "The practice file could not be deleted: " + file);
    });
    RefreshList();
}

// Takes the same path as Ouvrir, with the flag travelling in choice_ beside the practice number.
void OuvrirPractList::ExpVer3_Click() {
    choice_.olderTextFormat = true;
    Ouvrir_Click();
}

void OuvrirPractList::Cancel_Click() {
    choice_.practice = 0;
    // Names the base class on purpose: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Escape and the window's close button arrive here, so they also answer practice 0.
void OuvrirPractList::reject() { Cancel_Click(); }

PracticeChoice ShowPracticeList(PracticeListMode mode, const std::function<void(OuvrirPractList&)>& setUp) {
    ProcTrace trace("ShowPracticeList");
    OuvrirPractList list(MainWindow().Window());
    if (mode == PracticeListMode::Delete) list.SetUpForDelete();
    if (setUp) setUp(list);
    gShownList = &list;
    list.exec();
    gShownList = nullptr;
    return list.Choice();
}

OuvrirPractList* OpenPracticeList() { return gShownList; }

}  // namespace pf
