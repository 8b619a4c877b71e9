// The header of an exchange file (the "data" entry of a container), as the
// import and the template list recognise a file by it. The first byte chooses
// what the rest is: the whole file as it comes from a disk, or the header text
// inside a sound container, which must come out as it went in.
#include "harness_support.h"

#include "core/run_time_error.h"
#include "core/text_codec.h"
#include "exchange/exchange_header.h"
#include "exchange/exchange_header.h"
#include "model/file_container.h"

#include <cstdio>
#include <cstdlib>

using namespace pf;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::SetUpProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::StartInput();
    static const QString path = fuzz::FreshFolder("exchange") + "/Fuzz.pfe";
    const QByteArray rest = fuzz::Bytes(data + 1, size - 1);
    QString header;
    if (data[0] % 2 == 0) {
        fuzz::WriteFile(path, rest);
    } else {
        header = DecodeFileText(rest);
        fuzz::WriteContainer(path, header, {});
    }
    const QString read = ContainerHeaderText(path);
    if (data[0] % 2 != 0 && read != header) {
        std::fprintf(stderr, "a container header did not come out as it went in\n");
        std::abort();
    }
    int16_t content = 0, count = 0;
    float version = 0;
    QString name, date;
    try {
        GetImportFileInfo(read, content, version, count, name, date);
        int16_t special = 0, number = 0;
        GetCollectFileInfo(read, content, version, count, special, name, number, date);
    } catch (const RunTimeError&) {
        // A number beyond its range: the callers take the file as no exchange file.
    }
    RecogniseExchangeFile(path);
    return 0;
}
