#pragma once
// The drill-bank commands of a coach, as the windows' buttons run them:
// drills saved under any pair of categories (a category #2 named as its
// category #1 or as another list's names, in other letters, names that read
// as the count of categories), the category editor's new, renamed and deleted
// categories, banks made, renamed and deleted, drills deleted, copied and
// moved between banks; each chosen by the input's bytes. And the library read
// again as the next start reads it.
#include "model/bank_tables.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace pf::fuzz {

// The commands of the input so far, told with a finding.
extern QStringList steps;
// The messages the commands showed, kept each time a command scripts its
// dialogs anew (which forgets those shown before); the caller empties it.
extern QStringList told;
// The dialogs' script started anew, the messages shown so far kept in `told`.
void RestartDialogScript();
// Set while a command runs whose window traps run-time errors the standard
// way (the drill delete window): its error report is how it tells a failure.
extern bool reportIsItsMessage;

// The input as a stream of choices; an empty stream ends the sequence.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    int Pick(int n) { return n <= 0 || !More() ? 0 : data_[at_++] % n; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// The answers of the dialogs a command asks, in turn; those it leaves are
// forgotten after it.
void Answers(std::initializer_list<QVariant> answers);

// One bank command, chosen and filled in by the input; the main window's bank
// chosen again after it.
void RunBankCommand(Choices& in);

// Everything the catalogues carry, as the tables hold it: the categories up to
// each list's end, emptied places at the end of a list aside (the next
// category #2 takes the first of them either way).
struct Library {
    int16_t lastDBNum = 0, dbCount = 0, cat1Count = 0;
    std::vector<BankRow> banks;
    std::vector<QStringList> categories;
    std::vector<std::vector<DrillIndexRow>> indexes;
    bool operator==(const Library&) const = default;
};

// The library in memory; the drill lists from the banks' catalogues, the
// one loaded checked against what they hold.
Library InMemory();
// A finding: what broke and the steps that led there.
[[noreturn]] void Fail(const char* what, const QString& detail);
// The library read again as the next start reads it: told damaged by no
// message, and the same as the program held it. The problem, empty when none;
// the bank loaded is loaded again.
QString ReadAgainProblem();
// The same, a problem a finding.
void CheckReadAgain();
// A new library with its one empty bank, started once since.
void NewLibrary();

}  // namespace pf::fuzz
