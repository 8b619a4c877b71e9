// The drill-bank commands of a coach, as the windows' buttons run them, and
// the library read again as the next start reads it (bank_commands.h).
#include "bank_commands.h"

#include "harness_support.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/bank_combo.h"
#include "banks/bank_manager.h"
#include "banks/bank_operations.h"
#include "banks/bank_transfer.h"
#include "banks/catalogue_io.h"
#include "banks/category_form.h"
#include "banks/drill_identity.h"
#include "banks/drill_save_conf.h"
#include "banks/library_change.h"
#include "core/error_report.h"
#include "core/language.h"
#include "drills/drill_save.h"
#include "model/bank_tables.h"
#include "model/drill_store.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <vector>

namespace pf::fuzz {

QStringList steps;
QStringList told;
bool reportIsItsMessage = false;

void RestartDialogScript() {
    told << MessagesShown();
    StartDialogScript();
}

namespace {

// A step of a window that traps run-time errors the standard way: what it
// cannot write is told by the error report.
void AsItsWindowTrapsIt(const std::function<void()>& step) {
    reportIsItsMessage = true;
    GuardedStep(step);
    reportIsItsMessage = false;
}

constexpr int16_t kSlot = 31;

const QStringList kNames = {
    "Passing", "passing", "PASSING", "Skating", "Passes", "passes", QString::fromUtf8("Défense"),
    QString::fromUtf8("défense"), QString::fromUtf8("DÉFENSE"), "Tirs", " Tirs", "Tirs ", "1", "2", "3", "0",
    "01", " 1", "99999", "Gardiens", QString::fromUtf8("Straße"), "STRASSE", QString::fromUtf8("Œuvre"),
    "Mes exercices", "Banque 2", "-", "",
};
const QStringList kTitles = {"Huit", "Triangle", "  triangle ", "TRIANGLE", QString::fromUtf8("Arrêt en T"), "1", "99999"};

// The named categories #1, and the categories #2 of them all.
QStringList Categories1() {
    QStringList names;
    for (int i = 1; i <= gCat1Count; ++i)
        if (!gCategories[i][0].isEmpty()) names << gCategories[i][0];
    return names;
}
QStringList Categories2(int i) {
    QStringList names;
    for (int j = 1; j <= kMaxCategories && gCategories[i][j] != kCategoryEnd; ++j)
        if (!gCategories[i][j].isEmpty()) names << gCategories[i][j];
    return names;
}
QStringList AllCategories2() {
    QStringList names;
    for (int i = 1; i <= gCat1Count; ++i) names << Categories2(i);
    return names;
}

QString Variant(Choices& in, const QString& name) {
    switch (in.Pick(4)) {
    case 0: return name.toLower();
    case 1: return name.toUpper();
    default: return name;
    }
}

QString OneOf(Choices& in, const QStringList& names) { return names.isEmpty() ? QString() : names[in.Pick(int(names.size()))]; }

// A name as a coach could type it: from the pool, a category #1 or #2 of the
// table in any letters, or the count of categories #1 (now or once one more).
QString AnyName(Choices& in, const QString& category1 = QString()) {
    switch (in.Pick(7)) {
    case 0: return Variant(in, OneOf(in, Categories1()));
    case 1: return Variant(in, OneOf(in, AllCategories2()));
    case 2: return QString::number(gCat1Count + in.Pick(2));
    case 3:
        if (!category1.isEmpty()) return Variant(in, category1);
        [[fallthrough]];
    default: return OneOf(in, kNames);
    }
}

int16_t AnyBank(Choices& in) { return int16_t(1 + in.Pick(gDBCount)); }
}  // namespace

// The answers of the dialogs a command asks, in turn; those it leaves are
// forgotten after it.
void Answers(std::initializer_list<QVariant> answers) {
    RestartDialogScript();
    for (const QVariant& answer : answers) ScriptAnswer(answer);
}
namespace {

void SaveADrill(Choices& in) {
    const QString cat1 = AnyName(in);
    const QString cat2 = AnyName(in, cat1);
    const QString title = OneOf(in, kTitles);
    int16_t first = kSlot, last = kSlot + 8;
    ClearArrays(first, last, true);
    gFieldInts[kSlot][0][kHeaderContent] = 1;
    gFieldInts[kSlot][0][kHeaderSequences] = 1;
    gFieldStrs[kSlot][kRowCategory1][kFieldText] = cat1;
    gFieldStrs[kSlot][kRowCategory2][kFieldText] = cat2;
    gFieldStrs[kSlot][kRowTitle][kFieldText] = title;
    gSlotModified[kSlot] = 1;
    Answers({int(vbOK)});  // over a drill of the same identity
    if (in.Pick(2) == 0) {
        steps << QString("save \"%1\" / \"%2\" / \"%3\" into %4").arg(cat1, cat2, title).arg(gCurrentBank);
        SaveDrill(kSlot);
        return;
    }
    // The Save window: a bank of its list chosen, then Save or Cancel.
    const int choice = in.Pick(gDBCount + 1);
    const bool save = in.Pick(4) != 0;
    steps << QString("Save window: \"%1\" / \"%2\" / \"%3\", list entry %4, %5")
                 .arg(cat1, cat2, title)
                 .arg(choice)
                 .arg(save ? "Save" : "Cancel");
    ScriptWindow([choice, save](QDialog& window) {
        auto& confirm = static_cast<DrillSaveConfForm&>(window);
        if (choice < confirm.DatabaseName->count()) {
            confirm.DatabaseName->setCurrentIndex(choice);
            confirm.DatabaseName_Click();
        }
        QPushButton* button = save && confirm.Command1->isEnabled() ? confirm.Command1 : confirm.Command2;
        button->click();
    });
    SaveDrill(kSlot, {.confirm = true});
}

// Selects the named entry of a list of the category editor as a click does.
bool Select(CategoryForm& form, QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list->setCurrentItem(found.first());
    if (list == form.List1) form.List1_Click();
    else form.List2_Click();
    return true;
}

// One command of the category editor, then the editor closed.
void EditOneCategory(Choices& in, int command) {
    CategoryForm form(nullptr);
    const QString category1 = OneOf(in, Categories1());
    const bool chose1 = !category1.isEmpty() && in.Pick(8) != 0 && Select(form, form.List1, category1);
    const int16_t n = chose1 ? FindCategory1(category1) : 0;
    const QString category2 = n != 0 ? OneOf(in, Categories2(n)) : QString();
    if (!category2.isEmpty() && in.Pick(8) != 0) Select(form, form.List2, category2);
    // A category #1 renamed as one of its categories #2; any other name may be
    // that of the category #1 chosen.
    const QString name = AnyName(in, command == 2 ? category2 : category1);
    static const char* const kButtons[] = {"NewCat1", "NewCat2", "RenameCat1", "RenameCat2", "DeleteCat1", "DeleteCat2"};
    steps << QString("%1 \"%2\" with \"%3\" / \"%4\" chosen")
                 .arg(kButtons[command], name, form.Text1->text(), form.Text2->text());
    switch (command) {
    case 0: Answers({name, int(vbOK)}); form.NewCat1_Click(); break;
    case 1: Answers({name, int(vbOK)}); form.NewCat2_Click(); break;
    case 2: Answers({name, int(vbOK)}); form.RenameCat1_Click(); break;
    case 3: Answers({name, int(vbOK)}); form.RenameCat2_Click(); break;
    case 4: Answers({}); form.DeleteCat1_Click(); break;
    default: Answers({}); form.DeleteCat2_Click(); break;
    }
    form.Form_QueryUnload();
}

// The editor's command as the main window runs it: what changed is kept, or
// the table given back when the catalogue cannot be written.
void EditCategory(Choices& in, int command) {
    LibraryChange change;
    EditOneCategory(in, command);
    KeepCategoryChanges(change);
}

void TransferADrill(Choices& in) {
    const int16_t source = AnyBank(in), target = AnyBank(in);
    if (BankName(source).isEmpty()) return;
    MakeBankCurrent(source);
    const TransferredDrill drill = ListedDrill(int16_t(1 + in.Pick(gDrillCount)));
    Answers({int(in.Pick(2) == 0 ? vbYes : vbNo)});
    const TransferKind kind = in.Pick(2) == 0 ? TransferKind::Copy : TransferKind::Move;
    steps << QString("%1 drill %2 from %3 to %4").arg(kind == TransferKind::Copy ? "copy" : "move").arg(drill.row).arg(source).arg(target);
    TransferDrill(source, target, drill, kind);
}

// One command of the bank manager on a bank chosen in its list: a new bank,
// a bank renamed or deleted (after its question); a name another bank has is
// given up when the manager says so.
void ManageBanks(Choices& in, int command) {
    DBChange manager(nullptr);
    manager.UpdateDBList();
    const int16_t bank = AnyBank(in);
    for (int row = 0; row < manager.List1->count(); ++row) {
        manager.List1->setCurrentRow(row);
        if (manager.SelectedBank() == bank) break;
    }
    const QString name = AnyName(in);
    switch (command) {
    case 0:
        steps << QString("new bank \"%1\"").arg(name);
        Answers({name, int(vbCancel)});
        manager.CreateNew_Click();
        break;
    case 1:
        steps << QString("bank %1 renamed \"%2\"").arg(manager.SelectedBank()).arg(name);
        Answers({name, int(vbCancel)});
        manager.Rename_Click();
        break;
    default:
        steps << QString("bank %1 deleted").arg(manager.SelectedBank());
        Answers({int(vbOK)});
        manager.Delete_Click();
        break;
    }
    manager.Form_QueryUnload();
    // The main window's bank, or the first left when it was deleted.
    if (BankName(gMainBank).isEmpty())
        for (int16_t b = 1; b <= gDBCount; ++b)
            if (!BankName(b).isEmpty()) {
                gMainBank = b;
                break;
            }
}

// The bank of the main window's list, as a click on it chooses it.
void UseBank(int16_t bank) {
    if (BankName(bank).isEmpty()) return;
    gBankListText = BankName(bank);
    ChangeDefaultDB();
}
}  // namespace

void RunBankCommand(Choices& in) {
    const int command = in.Pick(14);
    switch (command) {
    case 0: case 1: case 2: SaveADrill(in); break;
    case 3: case 4: case 5: case 6: case 7: case 8: EditCategory(in, command - 3); break;
    case 9: case 10: case 11: ManageBanks(in, command - 9); break;
    case 12: {
        const int16_t bank = AnyBank(in);
        if (BankName(bank).isEmpty()) break;
        MakeBankCurrent(bank);
        const int16_t row = int16_t(1 + in.Pick(gDrillCount));
        steps << QString("drill %1 of bank %2 deleted").arg(row).arg(bank);
        Answers({});
        AsItsWindowTrapsIt([&] { DeleteBankDrill(bank, row); });
        break;
    }
    default: in.Pick(2) == 0 ? TransferADrill(in) : UseBank(AnyBank(in)); break;
    }
    RestartDialogScript();
    UseBank(gMainBank);
}
namespace {

QStringList CategoryList(int i) {
    QStringList list;
    for (int j = 0; j <= kMaxCategories && gCategories[i][j] != kCategoryEnd; ++j) list << gCategories[i][j];
    while (list.size() > 1 && list.last().isEmpty()) list.removeLast();
    return list;
}

DrillIndexRow Trimmed(DrillIndexRow row) {
    for (QString& field : row) field = field.trimmed();
    return row;
}
}  // namespace

// The library in memory; the drill lists from the banks' catalogues, the
// one loaded checked against what they hold.
Library InMemory() {
    Library l{gLastDBNum, gDBCount, gCat1Count, {}, {}, {}};
    l.banks.assign(gBanks.begin() + 1, gBanks.begin() + gDBCount + 1);
    for (int i = 1; i <= gCat1Count; ++i) l.categories.push_back(CategoryList(i));
    for (int16_t b = 1; b <= gDBCount; ++b) {
        BankIndex index;
        if (!BankName(b).isEmpty()) {
            const QString problem = ReadBankIndex(b, index);
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "the catalogue of bank %d cannot be read: %s\n", b, qUtf8Printable(problem));
                std::abort();
            }
        }
        std::vector<DrillIndexRow> rows;
        for (size_t k = 1; k < index.rows.size(); ++k) rows.push_back(Trimmed(index.rows[k]));
        if (b == gCurrentBank && BankIndexWritable(b)) {
            std::vector<DrillIndexRow> loaded;
            for (int k = 1; k <= gDrillCount; ++k) loaded.push_back(Trimmed(gDrillIndex[k]));
            if (loaded != std::vector<DrillIndexRow>(rows.begin(), rows.begin() + std::min<size_t>(rows.size(), loaded.size())) ||
                loaded.size() > rows.size()) {
                std::fprintf(stderr, "the drill list of bank %d is not the one its catalogue holds\n", b);
                std::abort();
            }
        }
        l.indexes.push_back(rows);
    }
    return l;
}

void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s: %s\nafter: %s\n", what, qUtf8Printable(detail), qUtf8Printable(steps.join("; ")));
    std::abort();
}

// The library read again as the next start reads it: told damaged by no
// message, and the same as the program held it.
QString ReadAgainProblem() {
    const Library before = InMemory();
    const int16_t mainBank = gMainBank, current = gCurrentBank;
    StartDialogScript();
    CreateBankTables();
    GetDbAllInfo();
    if (!MessagesShown().isEmpty()) return "the start tells the library written by the program: " + MessagesShown().join(" | ");
    if (fuzz::ErrorReportsOfInput() != 0) return "the start reports an error";
    gCurrentBank = gMainBank = mainBank;
    GetDBDrillInfo(mainBank, 0);
    const Library after = InMemory();
    if (current != mainBank) {
        gCurrentBank = current;
        GetDBDrillInfo(current, 0);
    }
    if (after == before) return QString();
    QStringList differ;
    if (after.banks != before.banks) differ << "bank rows";
    if (after.categories != before.categories) differ << "categories";
    if (after.indexes != before.indexes) differ << "drill lists";
    if (after.cat1Count != before.cat1Count || after.dbCount != before.dbCount || after.lastDBNum != before.lastDBNum)
        differ << "counts";
    return "the library read again is not the one written: " + differ.join(", ");
}

void CheckReadAgain() {
    if (const QString problem = ReadAgainProblem(); !problem.isEmpty()) Fail(qPrintable(problem), QString());
}

void NewLibrary() {
    QDir(DrillDBFolder()).removeRecursively();
    QDir().mkpath(DrillDBFolder());
    CreateBankTables();
    gLastDBNum = 0;
    GetDbAllInfo();  // a new library with its one empty bank
    // and a start since, which leaves the copy DBAutoBack.tth beside it
    CreateBankTables();
    GetDbAllInfo();
    gCurrentBank = gMainBank = 1;
    gDBListReady = true;
    GetDBDrillInfo(1, 0);
    gBankListText = BankName(1);
}

}  // namespace pf::fuzz
