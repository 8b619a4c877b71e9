// Random sequences of a coach's drill-bank commands, as the windows' buttons
// run them: drills saved under any pair of categories (a category #2 named as
// its category #1 or as another list's names, in other letters, names that
// read as the count of categories), the category editor's new, renamed and
// deleted categories, banks made, renamed and deleted, drills deleted,
// copied and moved between banks. After every command the library is read
// again as the next start reads it: no catalogue may be told damaged, and the
// tables read must be the ones the program held. The input is a stream of
// choices, a byte each: a command, then its names, banks and answers; the
// seeds are such streams, one for each form of a name the start once refused.
#include "bank_commands.h"
#include "harness_support.h"

#include "banks/all_banks_catalogue.h"
#include "banks/bank_catalogue.h"
#include "banks/catalogue_io.h"
#include "core/language.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdio>

using namespace pf;

namespace {
constexpr int kMaxSteps = 40;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    SetCatalogueClock([] { return QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)); });
    gLanguage = 2;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    fuzz::NewLibrary();
    ForgetReportedBanks();
    fuzz::steps.clear();
    fuzz::Choices in(data, size);
    for (int step = 0; step < kMaxSteps && in.More(); ++step) {
        fuzz::RunBankCommand(in);
        if (fuzz::ErrorReportsOfInput() != 0) fuzz::Fail("a command reports an error", QString::number(step));
        fuzz::CheckReadAgain();
    }
    // PUCKFORGE_FUZZ_SHOW=1 tells what an input did.
    if (qEnvironmentVariableIsSet("PUCKFORGE_FUZZ_SHOW"))
        std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(fuzz::steps.join("; ")),
                     ComposeAllBanksCatalogue().constData());
    return 0;
}
