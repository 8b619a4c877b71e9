// Numbers as text: the leading-number rule every file and setting reader uses,
// the integer conversions, and the forms the writers give back, which must read
// back to the value written.
#include "harness_support.h"

#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "model/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace pf;

namespace {

[[noreturn]] void Fault(const char* what, const QString& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, qUtf8Printable(text));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = DecodeFileText(fuzz::Bytes(data, size));
    const double value = ReadNumber(text);
    if (!std::isfinite(value)) {
        // Beyond the double range (hundreds of digits): no integer may come of it.
        try {
            ReadInt32(text);
            Fault("a number beyond every range reads as an integer", text);
        } catch (const RunTimeError& error) {
            if (error.number() != 6) Fault("a number beyond every range fails other than by overflow", text);
        }
        return 0;
    }
    try {
        const int16_t small = ReadInt16(text);
        if (ReadInt16(NumText(int(small))) != small) Fault("a 16-bit number does not read back", text);
    } catch (const RunTimeError& error) {
        if (error.number() != 6) Fault("a 16-bit reading failed other than by overflow", text);
    }
    try {
        const int32_t large = ReadInt32(text);
        if (ReadInt32(NumText(int(large))) != large) Fault("a 32-bit number does not read back", text);
    } catch (const RunTimeError& error) {
        if (error.number() != 6) Fault("a 32-bit reading failed other than by overflow", text);
    }
    const float single = float(value);
    if (std::isfinite(single) && float(ReadNumber(SettingNumber(single))) != single)
        Fault("a setting number does not read back", SettingNumber(single));
    const double plain = ReadNumber(PlainNumber(value));
    if (std::fabs(plain - value) > std::fabs(value) * 1e-14) Fault("a plain number does not read back", PlainNumber(value));
    if (std::fabs(ReadNumber(NumText(value)) - value) > std::fabs(value) * 1e-14)
        Fault("a written number does not read back", NumText(value));
    return 0;
}
