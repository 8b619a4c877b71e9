// The practice text of a saved practice (PrTmp.tth) as the export in the
// older text form converts it: the fuzzed bytes are the text. What the
// conversion writes must read as that form's practice body does.
#include "harness_support.h"

#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/exchange_text.h"
#include "exchange/practice_export.h"
#include "model/number_text.h"
#include "model/text_lines.h"
#include "practice/practice_text.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

// The body of a PRACTICE text exchange file, read as its readers read it;
// false when it does not hold up.
bool ReadsAsTheTextForm(const QString& text) {
    try {
        TextLines in(text);
        ExchangeTextHeader header;
        if (!ReadExchangeTextHeader(in, header) || header.kind != kTextKindPractice) return false;
        for (int i = 0; i < 36 * 21 + 10; ++i) in.ReadLine();
        const int sections = int(ReadNumber(header.sixth));
        for (int s = 0; s < sections; ++s) {
            for (int row = 0; row <= 25; ++row) {
                for (int i = 0; i < 31; ++i) in.ReadLine();
                for (int i = 0; i <= 6; ++i) i == 4 ? (void)in.ReadLongText() : (void)in.ReadLine();
                for (int i = 0; i < 5; ++i) in.ReadLine();
            }
            for (int first = in.ReadInt16Line(); first != 9999; first = in.ReadInt16Line())
                for (int c = 1; c <= 75 && in.ReadInt16Line() != 9999; ++c) {
                }
            for (int p = 0; p < 50; ++p) in.ReadLongText();
            for (int first = in.ReadInt16Line(); first != 9999; first = in.ReadInt16Line())
                for (int c = 0; c < 20; ++c) in.ReadLine();
            for (int i = 0; i < 150 + 20; ++i) in.ReadLine();
        }
        return in.AtEnd();
    } catch (const RunTimeError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartInput();
    const QString text = DecodeFileText(fuzz::Bytes(data, size));
    TextLines first(text);
    const float version = first.AtEnd() ? 0.f : PracticeTextVersion(first.ReadLine());
    QString exchange;
    try {
        exchange = PracticeExchangeText(text, version, QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)));
    } catch (const RunTimeError&) {
        return 0;  // a text that ends early or holds values beyond their range is refused
    }
    if (!ReadsAsTheTextForm(exchange)) {
        std::fprintf(stderr, "the text form written does not read back\n");
        std::abort();
    }
    return 0;
}
